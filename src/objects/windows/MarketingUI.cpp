// The marketing window's life cycle: its fixed texts, showing, placing, the planned changes and closing.
#include "objects/windows/MarketingUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"

namespace {

// Centred above the hint bar, never above y = 5; a screen lower than the panel shows its bottom part.
const PanelPlacement kMarketingPlacement{120, 5};


}  // namespace

MarketingUI::MarketingUI() {
  TRACE("MarketingUI::MarketingUI");
  // Starts with no ticker under any button, so a pointer event that arrives before the first draw
  // does nothing.
  resetMouse();
}

MarketingUI::~MarketingUI() = default;

void MarketingUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("MarketingUI::init");
  initFrame(state, manager);
  // Each fixed text comes from a named font collection and is kept here for the window's lifetime;
  // init runs only once, when show finds no assets yet.
  titleText = keptText(manager, "twentyone1", translate("Marketing and public relations"));
  descriptionText = keptText(manager, "thin12silver",
                             translate("Pay influencers, PR agencies and celebrities to promote your goals. In order to be "
                                       "effective, a cooldown period is required between campaigns. The final cost is cheaper "
                                       "when the media in your region has global reach."),
                             kDescriptionWrap);
  targetHeader = keptText(manager, "contextMenu", translate("Campaign target", "marketing campaign"));
  costHeader = keptText(manager, "contextMenu", translate("Cost", "price of marketing campaign"));
  outcomeHeader = keptText(manager, "contextMenu", translate("Desired outcome", "marketing campaign, target price for a coin"));
  hypeUpText = keptText(manager, "contextMenu", translate("Hype up", "marketing campaign, promote a coin"));
  hypeDownText = keptText(manager, "contextMenu", translate("Hype down", "marketing campaign, tell bad things about a coin"));
  startText = keptText(manager, "contextMenu", translate("Start campaign", "marketing campaign"));
}

void MarketingUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin) {
  TRACE("MarketingUI::show");
  // Planned changes are dropped before anything else, so every opening starts with each coin at a
  // change of 0.
  desiredChanges.clear();
  if (!assets) init(state, manager);
  company = state;
  openFrame(origin, kPanelWidth, kPanelHeight);
  // Zero widths make the next drawRow size the amount columns again for the longest amount in the
  // company's current local currency.
  nameColumnWidth = 0;
  changeColumnWidth = 0;
  costColumnWidth = 0;
  costColumnX = 0;
  notices.clear();
  // The description is wrapped at kDescriptionWrap, so the panel widens to fit it plus a margin on
  // each side.
  if (descriptionText) expandIf(panel.w, descriptionText->width + 2 * margin);
  resetMouse();
}

void MarketingUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  TRACE("MarketingUI::prepare");
  prepareFrame(view, pointer, seconds, kMarketingPlacement);
  // A screen shorter than the panel pins its bottom edge to the screen's bottom. For example,
  // renderHeight 480 and panel height 530 give y = -50, so the top 50 pixels are off screen.
  if (view && view->renderHeight < panel.h) panel.y = view->renderHeight - panel.h;
  if (view && assets) {
    // Both row texts need the camera, so they are made here on first use. A missing font leaves
    // the text null, and a later prepare tries again.
    if (!valueText) {
      if (Font* font = assets->getFont("chat")) {
        valueText = std::make_unique<CachedText>(view, font, SDL_Color{255, 255, 255, 255}, "");
        valueText->shadowOffset = 1;
      }
    }
    if (!messageText) {
      if (Font* font = assets->getFont("thin16")) messageText = std::make_unique<CachedText>(view, font, kNoticeColour, "");
    }
  }
  // The tickers under the buttons are cleared before every draw, which fills them again for this
  // frame's pointer handling.
  resetMouse();
}

bool MarketingUI::close() {
  TRACE("MarketingUI::close");
  hideFrame();
  resetMouse();
  return true;
}

void MarketingUI::resetMouse() {
  coinUnderHypeUp.clear();
  coinUnderHypeDown.clear();
  coinUnderStart.clear();
  resetCloseButton();
}

double MarketingUI::plannedChange(const std::string& ticker) const {
  // Looks the ticker up without inserting it, unlike drawRow, whose operator[] adds a 0 entry for
  // each coin it draws.
  auto found = desiredChanges.find(ticker);
  return found == desiredChanges.end() ? 0 : found->second;
}

double MarketingUI::planCostUSD(Coin& coin) const {
  // Before the first show there is no company, and the cost reads as 0.
  if (!company) return 0;
  // The cost depends on the company's current time, the planned change and the media reach of the
  // scenario's region.
  return coin.getHypeCost(company->datum, plannedChange(coin.ticker), company->scenario.region.mediaReach);
}
