// The marketing window's pointer handling (MarketingUI::onPointer): its close button, stepping a coin's planned
// change and starting a campaign.
#include "objects/windows/MarketingUI.h"

#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"
#include "objects/company/MarketingCampaign.h"
#include "objects/catalogue/Skill.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/windows/CoinChart.h"

int marketingLevel(const GlobalState& company) {
  // Combines the three marketing skills into one grade; no person is passed, so the company as a
  // whole is asked.
  return company.getSkillLevel(nullptr, skillMarketingBasic, skillMarketingAdv, skillMarketingExpert);
}

// The position is ignored: the tickers that this frame's draw left under the buttons decide what
// the event means.
bool MarketingUI::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("MarketingUI::onPointer");
  MarketingUI& window = *this;
  GlobalState& globalState = context.company;
  MouseActionHints& mouseHints = context.hints;
  AssetManager* assets = context.assets;
  const bool left = button == hintLeftClick;
  // The close button comes first; when it takes the event, no row control sees it.
  if (takeCloseButton(window.closeButton.state != BUTTON_IDLE, button, mouseHints, assets, closeSoundWithClick,
                      [&] { window.close(); }))
    return true;
  // Hype down is checked before hype up, so its hints and its ticker are the ones used when both
  // are set.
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
    // A ticker that the market no longer finds still consumes the event and only shows an error
    // hint.
    if (!coin) {
      mouseHints.set("SYSTEM ERROR: Cannot find coin.", button);
      return true;
    }
    const double plan = window.plannedChange(ticker);
    // The step is checked against the current plan and its cost before anything changes. The cost
    // limit is reported before a missing skill, and either one blocks the click.
    const HypeStepCheck check = checkHypeStep(down, plan, window.planCostUSD(*coin), marketingLevel(globalState));
    if (check.costLimit) {
      mouseHints.set(translate("Single campaign limit reached", "monetary limit for one marketing campaign"), button);
      return true;
    }
    if (check.skill != 0) {
      context.host.requireSkill(check.skill, button);
      return true;
    }
    // Any other button only shows the hints above; only a left click changes the plan.
    if (!left) return true;
    if (assets) assets->playSoundButtonClick();
    // The step size comes from the chart's grid step for the size of the current plan, so the
    // steps get larger as the plan grows in either direction.
    const double step = computeChartGridStep(std::fabs(plan));
    // Hype up adds the step. Hype down is worked out by stepHypeDown from the coin's current
    // price, the plan and the step.
    window.setPlannedChange(ticker, down ? stepHypeDown(coin->getPrice(globalState.datum), plan, step) : plan + step);
    return true;
  }
  if (!window.coinUnderStart.empty()) {
    Coin* coin = globalState.coinMarket.getCoin(window.coinUnderStart);
    if (!coin) return true;
    mouseHints.setVerb(hintLeftButton, translate("Start campaign", "marketing campaign"));
    mouseHints.setDetails(hintLeftButton, coin->ticker);
    const double plan = window.plannedChange(coin->ticker);
    // A plan of 0 has nothing to start, so the click only shows a hint.
    if (plan == 0) {
      mouseHints.set(translate("Target already achieved.", "marketing campaign"), button);
      return true;
    }
    // The dollar cost is turned into the local currency and compared with local cash. The same
    // local amount is what startCampaign charges.
    const double cost = globalState.getLocalAmount(window.planCostUSD(*coin));
    if (cost > globalState.getLocalCash()) {
      mouseHints.notEnoughMoney(button);
      return true;
    }
    // A left click starts the campaign; other buttons only leave the hints.
    if (left) startCampaign(*coin, plan, cost, context);
  }
  // Every event is consumed, even when no control is under the pointer.
  return true;
}

void MarketingUI::startCampaign(Coin& coin, double plan, double localCost, WindowContext& context) {
  TRACE("MarketingUI::startCampaign");
  GlobalState& globalState = context.company;
  AssetManager* assets = context.assets;
  const double now = globalState.datum;
  // The scope qualifier calls the free function; an unqualified name would find this member
  // function of the same name.
  const double change = ::startCampaign(coin, now, plan);
  // A coin whose row offers no campaign (or a plan of 0) starts nothing and charges nothing.
  if (change == 0) return;
  if (assets) assets->playSoundButtonMajor();
  // The money is taken only after a campaign has actually started, as a negative local amount
  // through the hook.
  if (context.hooks.addMoney) context.hooks.addMoney(-localCost);
  std::string title;
  std::string text;
  if (change > 0) {
    title = translate("[COIN] price soars");
    text = translate("As the public sentiment for [COIN] grows, the demand has raised the price by [AMOUNT].");
  } else {
    title = translate("[COIN] price sinks");
    text = translate("Following speculations about weak security of its network, the [COIN] price has dropped by [AMOUNT] "
                     "today. The claims made by a few prominent journalists are yet to be verified.");
  }
  // The title names the coin by its ticker, while the text uses the coin's full name.
  replaceAll(title, "[COIN]", coin.ticker);
  replaceAll(text, "[COIN]", coin.name);
  // The amount reported is the change returned by the campaign, which is not necessarily the
  // planned change.
  replaceAll(text, "[AMOUNT]", globalState.getLocalCoinPriceAsString(change));
  // The news carries the day of the campaign, the company's current time.
  if (context.hooks.news) context.hooks.news(CompanyNews{title, text, phoneEventCoinPrice, "pack.png", "buttons/marketing-press"});
}
