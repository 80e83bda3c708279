// The marketing window's pointer handling: hints, the hype steps with their skill and cost limits, starting a
// campaign (charge, price push, news) and its 90-day block, and closing by the button, Escape and a new game.
#include "objects/company/MarketingCampaign.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::WorldTest;

// Fixture: a started game, a flat-priced test coin, ten million dollars, no marketing skill, and
// the marketing window open.
class MarketingPointer : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    world.globalState.profile.playerSecret = "a rig in the attic";
    world.textInput.stop();
    world.phone.visible = false;
    // A coin of the test's own: flat price, no network, so the costs follow the plan alone.
    Coin* coin = world.globalState.coinMarket.addCoin("TST", "Test coin", "SHA-256d", "TST", 0, false);
    // Two points at the same price, at 0 and 1e11, keep the coin at 1000 over every date the tests
    // use.
    coin->prices.addValue(0, kPrice);
    coin->prices.addValue(1e11, kPrice);
    // A rate of 1 makes local cash equal to USD, so cash can be compared directly with
    // planCostUSD.
    world.globalState.finance.exchangeRate = 1;
    world.globalState.setMoneyUSD(1e7);
    setLevel(0);
    world.onButtonMarketing();
    ASSERT_TRUE(window().isVisible());
  }
  static constexpr double kPrice = 1000;
  MarketingUI& window() { return world.marketingUI; }
  Coin& coin() { return *world.globalState.coinMarket.getCoin("TST"); }
  // Gives the founder the first level skills of the ladder and removes the rest. For example,
  // level 2 adds basic and advanced and erases expert. The assert checks that the game reads the
  // same level.
  void setLevel(int level) {
    Person* founder = world.globalState.findFounder();
    ASSERT_NE(founder, nullptr);
    const int ladder[] = {skillMarketingBasic, skillMarketingAdv, skillMarketingExpert};
    for (int i = 0; i < 3; i++) {
      if (i < level)
        founder->addSkill(ladder[i]);
      else
        founder->skills.erase(ladder[i]);
    }
    ASSERT_EQ(marketingLevel(world.globalState), level);
  }
  // The pointer over one of the window's controls for the ticker, as its drawing would leave it.
  bool act(const std::string& control, int button, const std::string& ticker = "TST") {
    window().resetMouse();
    if (control == "close") window().closeButton.state = BUTTON_HOVER;
    if (control == "down") window().coinUnderHypeDown = ticker;
    if (control == "up") window().coinUnderHypeUp = ticker;
    if (control == "start") window().coinUnderStart = ticker;
    world.mouseHints.clear();
    WindowContext context = world.windowContext();
    return world.marketingUI.onPointer(SDL_Point{300, 200}, button, context);
  }
  // Returns the left-button verb, or an empty string when no hint set one.
  std::string verb() const {
    auto it = world.mouseHints.actionVerbs.find(hintLeftButton);
    return it == world.mouseHints.actionVerbs.end() ? "" : it->second;
  }
  double plan() { return window().plannedChange("TST"); }
};

// A hover names the control's action and message. Only the start control, with its target already
// met, is emphasised, and no hover changes the plan or closes the window.
TEST_F(MarketingPointer, HoverNamesTheActionAndChangesNothing) {
  const struct {
    const char* control;
    const char* verb;
    const char* message;
    bool emphasised;
  } cases[] = {
      {"close", "Close", "", false},
      {"down", "Hype down", "Spread pieces of negative opinion that create FUD", false},
      {"up", "Hype up", "Spread optimistic takes that instill confidence", false},
      {"start", "Start campaign", "Target already achieved.", true},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(act(c.control, hintHover)) << c.control;
    EXPECT_EQ(verb(), c.verb) << c.control;
    EXPECT_EQ(world.mouseHints.message, c.message) << c.control;
    EXPECT_EQ(world.mouseHints.emphasised, c.emphasised) << c.control;
    EXPECT_EQ(plan(), 0);
    EXPECT_TRUE(window().isVisible());
  }
  // The last case is the start control, so its left-button detail still holds the ticker.
  EXPECT_EQ(world.mouseHints.actionDetails[hintLeftButton], "TST") << "the start names the coin";
  // Over nothing the event is still taken: the window is modal.
  EXPECT_TRUE(act("", hintLeftClick));
  EXPECT_EQ(verb(), "");
}

// Each case is the level, the plan before and after one click, and the skill asked for when
// refused. Up steps are 0.1 below 5, 1 from 5, 2 at 20, 5 at 50 and 10 at 150. Level 0 stops down
// at -0.1, level 1 stops up at 1.1, and level 2 stops up at 10.5.
TEST_F(MarketingPointer, StepsFollowTheSizeOfThePlanAndTheMarketingGrade) {
  world.globalState.scenario.region.mediaReach = 1e300;  // costs stay below the campaign limit
  const struct {
    const char* control;
    int level;
    double from;
    double to;
    int skillAsked;  // 0: none
  } cases[] = {
      {"up", 0, 0, 0.1, 0},
      {"up", 0, 1, 1.1, 0},
      {"up", 1, 1.1, 1.1, skillMarketingAdv},
      {"up", 2, 4.9, 5.0, 0},
      {"up", 2, 5, 6, 0},
      {"up", 2, 10.5, 10.5, skillMarketingExpert},
      {"up", 3, 20, 22, 0},
      {"up", 3, 50, 55, 0},
      {"up", 3, 150, 160, 0},
      {"up", 3, 200, 220, 0},
      {"down", 0, 0, -0.1, 0},
      {"down", 0, -0.1, -0.1, skillMarketingBasic},
      {"down", 1, -0.1, -0.2, 0},
      {"down", 1, -1.5, -1.5, skillMarketingAdv},
      {"down", 2, -1.5, -1.6, 0},
      {"down", 2, -15, -15, skillMarketingExpert},
      {"down", 3, -15, -16, 0},
      {"down", 3, -150, -160, 0},
  };
  for (const auto& c : cases) {
    setLevel(c.level);
    window().setPlannedChange("TST", c.from);
    // Cleared each case, so a skill shown by an earlier case cannot pass as this one's.
    world.requiredSkillShown = 0;
    act(c.control, hintLeftClick);
    EXPECT_NEAR(plan(), c.to, 1e-9) << c.control << " from " << c.from << " level " << c.level;
    EXPECT_EQ(world.requiredSkillShown, c.skillAsked) << c.control << " from " << c.from << " level " << c.level;
    // The hint is emphasised exactly when a click was refused for lacking a skill.
    EXPECT_EQ(world.mouseHints.emphasised, c.skillAsked != 0);
  }
  // A right click or the hover pass never steps.
  window().setPlannedChange("TST", 0);
  act("up", hintRightClick);
  act("down", hintHover);
  EXPECT_EQ(plan(), 0);
}

// At level 3 a plan of 20 already costs more than kCampaignCostLimitUSD at the default media
// reach, so up is refused. A plan of -20 is refused the same way going down.
TEST_F(MarketingPointer, APlanCostingMoreThanOneCampaignMayStopsGrowing) {
  setLevel(3);
  window().setPlannedChange("TST", 20);
  ASSERT_GT(window().planCostUSD(coin()), kCampaignCostLimitUSD);
  act("up", hintLeftClick);
  EXPECT_EQ(world.mouseHints.message, "Single campaign limit reached");
  EXPECT_EQ(plan(), 20);
  window().setPlannedChange("TST", -20);
  act("down", hintLeftClick);
  EXPECT_EQ(world.mouseHints.message, "Single campaign limit reached");
  EXPECT_EQ(plan(), -20);
}

// Up and down on a ticker the market lacks show an emphasised error. Start on it sets neither a
// verb nor a message.
TEST_F(MarketingPointer, AnUnknownTickerIsASystemError) {
  for (const char* control : {"down", "up"}) {
    act(control, hintLeftClick, "NOPE");
    EXPECT_EQ(world.mouseHints.message, "SYSTEM ERROR: Cannot find coin.") << control;
    EXPECT_TRUE(world.mouseHints.emphasised);
  }
  act("start", hintLeftClick, "NOPE");
  EXPECT_EQ(verb(), "");
  EXPECT_EQ(world.mouseHints.message, "");
}

// The hover pass charges nothing. The click charges the plan's cost and marks the coin blocked
// until now + kCampaignCooldownSeconds. It lifts the price from 1000 to 1000.5 and adds one news
// item with the amount filled in.
TEST_F(MarketingPointer, StartChargesPushesThePricePublishesAndBlocksForNinetyDays) {
  const double now = world.globalState.datum;
  window().setPlannedChange("TST", 0.5);
  const double cost = window().planCostUSD(coin());
  ASSERT_GT(cost, 0);
  const double cash = world.globalState.getLocalCash();
  const size_t news = world.globalState.feed.news.size();

  act("start", hintHover);
  EXPECT_EQ(world.globalState.getLocalCash(), cash) << "the hover pass charges nothing";
  act("start", hintLeftClick);
  EXPECT_NEAR(world.globalState.getLocalCash(), cash - cost, 0.01);
  EXPECT_DOUBLE_EQ(coin().campaign, now + kCampaignCooldownSeconds);
  EXPECT_DOUBLE_EQ(coin().getPrice(now), kPrice + 0.5);
  ASSERT_EQ(world.globalState.feed.news.size(), news + 1);
  const NewsItem& item = world.globalState.feed.news.back();
  EXPECT_EQ(item.title, "TST price soars");
  EXPECT_EQ(item.text.find("As the public sentiment for Test coin grows"), 0u) << item.text;
  EXPECT_EQ(item.text.find("[AMOUNT]"), std::string::npos);
  EXPECT_EQ(item.image, "buttons/marketing-press");
  EXPECT_EQ(item.atlas, "pack.png");
  EXPECT_DOUBLE_EQ(plan(), 0.5) << "the plan stays until the window is shown again";

  // Within the 90 days a second start charges nothing and pushes nothing.
  world.globalState.datum = now + kCampaignCooldownSeconds - 60;
  act("start", hintLeftClick);
  EXPECT_NEAR(world.globalState.getLocalCash(), cash - cost, 0.01);
  EXPECT_EQ(coin().priceAdjustments.size(), 1u);
  EXPECT_EQ(world.globalState.feed.news.size(), news + 1);

  // Afterwards a negative one runs and tells of the sinking price.
  world.globalState.datum = now + kCampaignCooldownSeconds;
  window().setPlannedChange("TST", -0.1);
  act("start", hintLeftClick);
  EXPECT_EQ(coin().priceAdjustments.size(), 2u);
  EXPECT_DOUBLE_EQ(coin().getPrice(world.globalState.datum), kPrice + 0.4);
  EXPECT_EQ(world.globalState.feed.news.back().title, "TST price sinks");
  EXPECT_NE(world.globalState.feed.news.back().text.find("the Test coin price has dropped by"), std::string::npos);
}

// One dollar short of the cost is refused and leaves no adjustment and no block. Exactly the cost
// is accepted, leaving the cash at 0.
TEST_F(MarketingPointer, ACampaignBeyondTheCashIsRefused) {
  window().setPlannedChange("TST", 5);
  world.globalState.setMoneyUSD(window().planCostUSD(coin()) - 1);
  act("start", hintLeftClick);
  EXPECT_EQ(world.mouseHints.message, "Not enough money.");
  EXPECT_TRUE(coin().priceAdjustments.empty());
  EXPECT_DOUBLE_EQ(coin().campaign, 0);
  world.globalState.setMoneyUSD(window().planCostUSD(coin()));
  act("start", hintLeftClick);
  EXPECT_EQ(coin().priceAdjustments.size(), 1u) << "exactly the cash is enough";
  EXPECT_NEAR(world.globalState.getLocalCash(), 0, 0.01);
}

TEST_F(MarketingPointer, ClosedByItsButtonEscapeAndANewGameAndShowForgetsThePlans) {
  window().setPlannedChange("TST", 3);
  world.onButtonMarketing();
  // Showing the window again resets the plan from 3 to 0.
  EXPECT_EQ(plan(), 0) << "showing again discards the plans";

  // Hovering the close button does not close; only the left click does.
  act("close", hintHover);
  EXPECT_TRUE(window().isVisible());
  act("close", hintLeftClick);
  EXPECT_FALSE(window().isVisible());

  world.onButtonMarketing();
  // Escape returns true and closes this window without opening the pause menu.
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(world.pauseWindow.isVisible()) << "Escape closed the window, not opened the pause menu";

  world.onButtonMarketing();
  world.closeScreens();
  EXPECT_FALSE(window().isVisible());

  world.onButtonMarketing();
  world.resetUI();  // a new or loaded game
  EXPECT_FALSE(window().isVisible());
}

// While the window is open, the world's pointer dispatch passes events to it, even at a point over
// no control.
TEST_F(MarketingPointer, TheWindowTakesEveryPointerEventWhileOpen) {
  // The game's dispatch hands the events to the window: over nothing they go no further.
  EXPECT_TRUE(world.onMouseAction(SDL_Point{5, 5}, hintLeftClick));
  EXPECT_TRUE(window().isVisible());
  window().coinUnderHypeUp = "TST";
  world.onMouseAction(SDL_Point{5, 5}, hintHover);
  EXPECT_EQ(verb(), "Hype up");
  world.onMouseAction(SDL_Point{5, 5}, hintLeftClick);
  // A hover over the up control followed by a click steps the plan by one 0.1 step at level 0.
  EXPECT_NEAR(plan(), 0.1, 1e-12);
}

}  // namespace
