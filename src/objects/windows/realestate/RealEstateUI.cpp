// The real-estate window's life cycle: its fixed texts, opening (the market topped up), placing and closing.
#include "objects/windows/realestate/RealEstateUI.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/company/RealEstateMarket.h"

namespace {

// Centred left of the side panel, above the hint bar, never above y = 10.
const PanelPlacement kRealEstatePlacement{110, 10};
// fontScale is a percentage.
constexpr int kPercent = 100;
constexpr SDL_Color kWhite{255, 255, 255, 255};

// Returns null when there are no assets or the font is not found. The window owns the empty text
// it returns.
std::unique_ptr<CachedText> ownedText(Camera* view, AssetManager* assets, const char* font, SDL_Color colour) {
  Font* loaded = assets ? assets->getFont(font) : nullptr;
  return loaded ? std::make_unique<CachedText>(view, loaded, colour, "") : nullptr;
}

}  // namespace

// Integer division truncates. For example, 150 gives 150*154/100 = 231, and 75 gives 11550/100 =
// 115.
int realEstateRowHeight(int fontScale) { return fontScale * RealEstateUI::kBaseRowHeight / kPercent; }

// Clears the pointer state so hovered() reports widgetNone before the first draw.
RealEstateUI::RealEstateUI() {
  TRACE("RealEstateUI::RealEstateUI");
  resetMouse();
}

RealEstateUI::~RealEstateUI() = default;

// The six fixed labels are translated once here. Only the values change per row.
void RealEstateUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("RealEstateUI::init");
  initFrame(state, manager);
  titleText = keptText(manager, "twentyone1", translate("Real estate market"));
  areaLabel = keptText(manager, "chatGray", translate("Total area:", "real estate. area of a lot, ex. 2000sqm"));
  indoorLabel = keptText(manager, "chatGray", translate("Indoors:", "real estate. indoor area, ex. 50sqm"));
  powerLabel = keptText(manager, "chatGray", translate("Electric power:", "price for electric power per kWh"));
  rentLabel = keptText(manager, "contextMenu", translate("Rent", "real estate. imperative"));
  buyLabel = keptText(manager, "contextMenu", translate("Buy", "real estate. imperative"));
}

void RealEstateUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin, ObjectRegistry& registry, int fontScale) {
  TRACE("RealEstateUI::show");
  // init runs only while the window has no assets yet.
  if (!assets) init(state, manager);
  company = state;
  if (manager) manager->playSoundWindowOpen();
  openFrame(origin, kPanelWidth, kPanelHeight);
  // The list, button width and row height restart here on every opening, because drawing only
  // grows them.
  list = SDL_Rect{20, 20, 50, 50};
  buttonWidth = 20;
  // Uses the asset manager's setting when there is a manager, otherwise the parameter.
  rowHeight = realEstateRowHeight(manager ? manager->fontScale : fontScale);
  if (company) openRealEstateMarket(*company, realEstateDoor(registry));
  scrollBar.resetPosition();
  resetMouse();
}

void RealEstateUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  TRACE("RealEstateUI::prepare");
  prepareFrame(view, pointer, seconds, kRealEstatePlacement);
  // areaValue serves as the sign that all seven value texts exist. They are made together on the
  // first prepare that has both a camera and assets.
  if (view && assets && !areaValue) {
    areaValue = ownedText(view, assets, "thin16", kWhite);
    indoorValue = ownedText(view, assets, "thin16", kWhite);
    powerValue = ownedText(view, assets, "thin16", kLightText);
    thumbnailArea = ownedText(view, assets, "thin16", kLightText);
    rentValue = ownedText(view, assets, "thin16", kWhite);
    priceValue = ownedText(view, assets, "thin16", kWhite);
    largePrice = ownedText(view, assets, "chat", kLightText);
  }
  const int titleWidth = titleText ? titleText->width : 0;
  const int titleHeight = titleText ? titleText->height : 0;
  expandIf(list.w, spacing + titleWidth + 35);
  expandIf(panel.w, list.w + 2 * margin);
  list.x = panel.x + margin;
  list.y = panel.y + margin;
  // Leaves room for the title (at least 35 px), the gap and both margins. For example, with a
  // panel 600 high, a gap of 5, a margin of 10 and a title 30 high: 600-5-20-35 = 540.
  list.h = panel.h - gap - 2 * margin - std::max(titleHeight, 35);
  expandIf(list.w, panel.w - 2 * margin);
  // Clears last frame's hover state so that draw fills it in again.
  resetMouse();
}

bool RealEstateUI::close() {
  TRACE("RealEstateUI::close");
  hideFrame();
  return true;
}

// Hides the window without the close sound and drops any pointer state.
void RealEstateUI::startNewGame() {
  TRACE("RealEstateUI::startNewGame");
  hideFrame();
  resetMouse();
}

void RealEstateUI::resetMouse() {
  pointerOverList = false;
  offerUnderBuy = nullptr;
  offerUnderRent = nullptr;
  drawnRent.clear();
  drawnBuy.clear();
  resetCloseButton();
}

// Priority order: the close button first, then Buy, Rent, the scroll bar and the list.
RealEstateUI::Widget RealEstateUI::hovered() const {
  if (closeButton.state != BUTTON_IDLE) return widgetClose;
  if (offerUnderBuy) return widgetBuy;
  if (offerUnderRent) return widgetRent;
  if (scrollBar.isMouseInside()) return widgetScrollBar;
  if (pointerOverList) return widgetList;
  return widgetNone;
}
