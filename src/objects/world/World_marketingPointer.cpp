// The marketing window's pointer handling: its close button, stepping a coin's planned change and starting a campaign.
#include "objects/world/World.h"

#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/MarketingCampaign.h"
#include "objects/company/Skill.h"
#include "objects/windows/CoinChart.h"

void World::showMarketingUI(SDL_Point position) {
  TRACE("World::showMarketingUI");
  marketingUI.show(&globalState, assets, position);
}

int World::getMarketingLevel() const {
  return globalState.getSkillLevel(nullptr, skillMarketingBasic, skillMarketingAdv, skillMarketingExpert);
}

// Handles three cases in priority order: the close button when it is not idle, then a hype-down or
// hype-up step for the hovered coin, then starting a campaign. Every path returns true, so the
// window always consumes the pass.
bool World::onMouseActionMarketing(SDL_Point, int button) {
  TRACE("World::onMouseActionMarketing");
  MarketingUI& window = marketingUI;
  const bool left = button == hintLeftClick;
  if (window.closeButton.state != BUTTON_IDLE) {
    mouseHints.addClose(hintLeftButton, false);
    if (left) {
      if (assets) assets->playSoundWindowClose(true);
      window.close();
    }
    return true;
  }
  // When both a down and an up coin are set, the down step wins.
  const bool down = !window.coinUnderHypeDown.empty();
  if (down || !window.coinUnderHypeUp.empty()) {
    if (down) {
      mouseHints.setVerb(hintLeftButton, translate("Hype down", "imperative, try to reduce price of a coin"));
      mouseHints.setPlain(translate("Spread pieces of negative opinion that create FUD", "fud = Fear, Uncertainty, Doubt"));
    } else {
      mouseHints.setVerb(hintLeftButton, translate("Hype up", "imperative, try to reduce price of a coin"));
      mouseHints.setPlain(translate("Spread optimistic takes that instill confidence", "Creating marketing and PR hype for a coin"));
    }
    const std::string& ticker = down ? window.coinUnderHypeDown : window.coinUnderHypeUp;
    Coin* coin = globalState.coinMarket.getCoin(ticker);
    if (!coin) {
      mouseHints.set("SYSTEM ERROR: Cannot find coin.", button);
      return true;
    }
    const double plan = window.plannedChange(ticker);
    // The step is judged from its direction, the current plan, the plan's USD cost and the
    // marketing level, which getMarketingLevel reads from the three marketing skills. The result
    // can report a cost limit or a required skill.
    const HypeStepCheck check = checkHypeStep(down, plan, window.planCostUSD(*coin), getMarketingLevel());
    if (check.costLimit) {
      mouseHints.set(translate("Single campaign limit reached", "monetary limit for one marketing campaign"), button);
      return true;
    }
    if (check.skill != 0) {
      requireSkill(check.skill, button);
      return true;
    }
    if (!left) return true;
    if (assets) assets->playSoundButtonClick();
    // The step size comes from the chart grid step for the plan's absolute value. Up adds it to
    // the plan; down lets stepHypeDown derive the new plan from the coin's current price.
    const double step = computeChartGridStep(std::fabs(plan));
    window.setPlannedChange(ticker, down ? stepHypeDown(coin->getPrice(globalState.datum), plan, step) : plan + step);
    return true;
  }
  if (!window.coinUnderStart.empty()) {
    Coin* coin = globalState.coinMarket.getCoin(window.coinUnderStart);
    if (!coin) return true;
    mouseHints.setVerb(hintLeftButton, translate("Start campaign", "marketing campaign"));
    mouseHints.setDetails(hintLeftButton, coin->ticker);
    const double plan = window.plannedChange(coin->ticker);
    // A plan of exactly zero refuses the start.
    if (plan == 0) {
      mouseHints.set(translate("Target already achieved.", "marketing campaign"), button);
      return true;
    }
    // The USD cost is converted to local money before it is compared with local cash, and that
    // local amount is what gets charged.
    const double cost = globalState.getLocalAmount(window.planCostUSD(*coin));
    if (cost > globalState.getLocalCash()) {
      mouseHints.notEnoughMoney(button);
      return true;
    }
    if (left) startMarketingCampaign(*coin, plan, cost);
  }
  return true;
}

// startCampaign returns the price change. A change of zero ends the call with no sound, no charge
// and no news.
void World::startMarketingCampaign(Coin& coin, double plan, double localCost) {
  TRACE("World::startMarketingCampaign");
  const double now = globalState.datum;
  const double change = startCampaign(coin, now, plan);
  // A coin whose row offers no campaign (or a plan of 0) starts nothing and charges nothing.
  if (change == 0) return;
  if (assets) assets->playSoundButtonMajor();
  addMoney(-localCost);
  std::string title;
  std::string text;
  // The sign of the change picks the soaring or sinking story. The title uses the ticker, the body
  // uses the coin's name and the formatted amount.
  if (change > 0) {
    title = translate("[COIN] price soars");
    text = translate("As the public sentiment for [COIN] grows, the demand has raised the price by [AMOUNT].");
  } else {
    title = translate("[COIN] price sinks");
    text = translate("Following speculations about weak security of its network, the [COIN] price has dropped by [AMOUNT] "
                     "today. The claims made by a few prominent journalists are yet to be verified.");
  }
  replaceAll(title, "[COIN]", coin.ticker);
  replaceAll(text, "[COIN]", coin.name);
  replaceAll(text, "[AMOUNT]", globalState.getLocalCoinPriceAsString(change));
  // The news entry is tagged as a coin-price phone event and given the press image from the pack
  // atlas.
  NewsItem& news = addNewsItem(now, title, text, phoneEventCoinPrice);
  news.atlas = "pack.png";
  news.image = "buttons/marketing-press";
}
