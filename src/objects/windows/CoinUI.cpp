// The coin creation window's life cycle: texts and choices, showing, placing, the field values and closing.
#include "objects/windows/CoinUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"

// algorithm, source coin, what the label names in brackets
const CoinAlgorithmChoice kCoinAlgorithmChoices[kCoinAlgorithmCount] = {
    {"SHA-256d", "BTC", "adapt Bitcoin code"},
    {"Ethash", "ETH", "CPU, GPU, FPGA"},
    {"CryptoNight", "XMR", "CPU, FPGA"},
    {"Script", "LTC", "adapt Litecoin code"},
    {"Farming", "XCH", "use HDD, SSD, M.2"},
};
// The note given to translate with each choice's bracketed hardware text; the algorithm name
// itself stays untranslated.
const char* const kCoinAlgorithmComment = "for custom mining algorithm";

namespace {

// The window is centred above the hint bar with no bound at the top.
const PanelPlacement kCoinPlacement{120, INT_MIN};


}  // namespace

CoinUI::CoinUI() {
  TRACE("CoinUI::CoinUI");
  resetMouse();
}

CoinUI::~CoinUI() = default;

// Labels are built in the order of kCoinAlgorithmChoices because draw pairs label i with choice i,
// e.g. "SHA-256d (adapt Bitcoin code)" with only the bracketed part translated.
void CoinUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("CoinUI::init");
  initFrame(state, manager);
  titleText = keptText(manager, "twentyone1", translate("Creating a new crypto currency", "title of screen with coin parameters"));
  tickerLabel = keptText(manager, "contextMenu", translate("Ticker symbol (BTC, ETH, XMR...)"));
  nameLabel = keptText(manager, "contextMenu", translate("Crypto currency name"));
  algorithmLabel = keptText(manager, "contextMenu", translate("Algorithm"));
  createText = keptText(manager, "contextMenu", translate("Create new crypto currency", "imperative"));
  // Keeps one label per choice when init runs again; without it a second init would append a
  // second set after the first.
  choiceLabels.clear();
  for (const CoinAlgorithmChoice& choice : kCoinAlgorithmChoices)
    choiceLabels.push_back(keptText(manager, "thin16silver",
                                    std::string(choice.algorithm) + " (" + translate(choice.hardware, kCoinAlgorithmComment) + ")"));
}

void CoinUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin) {
  TRACE("CoinUI::show");
  // init runs only while no assets are stored; the company is stored on every opening.
  if (!assets) init(state, manager);
  company = state;
  openFrame(origin, kPanelWidth, kPanelHeight);
  resetMouse();
}

void CoinUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  TRACE("CoinUI::prepare");
  prepareFrame(view, pointer, seconds, kCoinPlacement);
  Font* font = assets ? assets->getFont("thin16") : nullptr;
  if (view && font) {
    // Each field text is made once from the current value, and setTicker and setName update it
    // afterwards; without a camera or the font both stay null.
    if (!tickerText) tickerText = std::make_unique<CachedText>(view, font, kFieldTextColour, tickerValue);
    if (!nameText) nameText = std::make_unique<CachedText>(view, font, kFieldTextColour, nameValue);
  }
  // Cleared at the end so draw, which follows prepare, fills the flags for this frame alone; draw
  // sets hoveredAlgorithm but never clears it.
  resetMouse();
}

bool CoinUI::close() {
  TRACE("CoinUI::close");
  hideFrame();
  resetMouse();
  return true;
}

void CoinUI::resetMouse() {
  mouseOverTicker = false;
  mouseOverName = false;
  mouseOverCreate = false;
  hoveredAlgorithm.clear();
  resetCloseButton();
}

void CoinUI::setTicker(const std::string& text) {
  TRACE("CoinUI::setTicker");
  // Stored even before the text exists, so the first prepare builds the text from this value.
  tickerValue = text;
  if (tickerText) tickerText->setText(text);
}

void CoinUI::setName(const std::string& text) {
  TRACE("CoinUI::setName");
  nameValue = text;
  if (nameText) nameText->setText(text);
}

std::string CoinUI::getSelectedSourceTicker() const {
  // Compares by content, so "Ethash" gives "ETH".
  for (const CoinAlgorithmChoice& choice : kCoinAlgorithmChoices)
    if (selectedAlgorithm == choice.algorithm) return choice.sourceTicker;
  return "";
}
