// The coin creation window's pointer handling: hints, the ticker and name entries with their limits, choosing
// the algorithm, refusing a taken ticker, creating the coin, and closing by the button, Escape and a new game.
#include "objects/company/CoinCreation.h"
#include "objects/catalogue/Skill.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::WorldTest;

class CoinUIPointer : public WorldTest {
protected:
  // A new Eastern Europe game with the coin market open and the creation window over it.
  void SetUp() override {
    WorldTest::SetUp();
    // Game 3 is the Eastern Europe scenario, the only one besides the custom one where coin
    // creation is allowed.
    startGame(3);
    // The story's secret is answered and the phone put away, as a player does first.
    world.globalState.profile.playerSecret = "a rig in the attic";
    world.textInput.stop();
    world.phone.visible = false;
    // The market is shown first because the creation window belongs to it; the point given to the
    // creation window becomes its zoom origin.
    world.coinMarketUI.show(&world.globalState, nullptr);
    world.coinMarketUI.coinUI.show(&world.globalState, world.assets, SDL_Point{300, 200});
  }
  CoinUI& window() { return world.coinMarketUI.coinUI; }
  // Puts the pointer over one of the window's controls, as its drawing would.
  void pointAt(const std::string& control) {
    // Only one control is hovered per event because the previous flags are cleared first.
    window().resetMouse();
    if (control == "close") window().closeButton.state = BUTTON_HOVER;
    if (control == "ticker") window().mouseOverTicker = true;
    if (control == "name") window().mouseOverName = true;
    if (control == "create") window().mouseOverCreate = true;
    // A control named "algorithm X" hovers algorithm X; substr(10) drops the ten-character prefix.
    if (control.rfind("algorithm ", 0) == 0) window().hoveredAlgorithm = control.substr(10);
  }
  std::string leftVerb() const {
    // find is used so that a missing verb reads as empty rather than adding an entry to the map.
    auto it = world.mouseHints.actionVerbs.find(hintLeftButton);
    return it == world.mouseHints.actionVerbs.end() ? "" : it->second;
  }
  bool act(const std::string& control, int button) {
    pointAt(control);
    world.mouseHints.clear();
    WindowContext context = world.windowContext();
    // The event point is where the "Created" floating text appears, at x 310.
    return world.coinMarketUI.onCreationPointer(SDL_Point{310, 210}, button, context);
  }
  size_t coinCount() const { return world.globalState.coinMarket.coins.size(); }
};

TEST_F(CoinUIPointer, OpensWithTheDefaults) {
  EXPECT_TRUE(world.coinMarketUI.coinUI.isVisible());
  EXPECT_EQ(window().ticker(), "COOL");
  EXPECT_EQ(window().name(), "Cool Coin");
  EXPECT_EQ(window().selectedAlgorithm, "SHA-256d");
  EXPECT_EQ(window().getSelectedSourceTicker(), "BTC");
  EXPECT_EQ(window().panel.w, 480);
  EXPECT_EQ(window().panel.h, 400);
  // The zoom origin comes from the point passed to show in SetUp.
  EXPECT_EQ(window().zoom.zoomOrigin.x, 300);
}

TEST_F(CoinUIPointer, HoverPassNamesTheActionAndChangesNothing) {
  const size_t coins = coinCount();
  const struct {
    const char* control;
    const char* verb;
  } cases[] = {{"close", "Close"},          {"ticker", "Edit"},          {"name", "Edit"},
               {"algorithm Ethash", "Select"}, {"create", "Create a new coin"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(act(c.control, hintHover)) << c.control;
    EXPECT_EQ(leftVerb(), c.verb) << c.control;
    // Hovering only names the action; it neither emphasises a hint nor changes the window or its
    // choices.
    EXPECT_FALSE(world.mouseHints.emphasised) << c.control;
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(world.textInput.active);
    EXPECT_EQ(window().selectedAlgorithm, "SHA-256d");
  }
  EXPECT_EQ(coinCount(), coins);
  EXPECT_EQ(world.globalState.coinMarket.getCustomCoin(), nullptr);
  // Over nothing: no verb, and the event is still taken.
  EXPECT_TRUE(act("", hintLeftClick));
  EXPECT_EQ(leftVerb(), "");
}

TEST_F(CoinUIPointer, TickerEntryKeepsOneToFiveLettersOrDigits) {
  ASSERT_TRUE(act("ticker", hintLeftClick));
  TextInput& entry = world.textInput;
  ASSERT_TRUE(entry.active);
  EXPECT_EQ(entry.prompt, "Ticker symbol:");
  EXPECT_EQ(entry.text, "COOL");
  EXPECT_EQ(entry.minLength, 1);
  EXPECT_EQ(entry.maxLength, 5);
  // A sixth character cannot be typed.
  entry.addText("S");
  entry.addText("X");
  EXPECT_EQ(entry.text, "COOLS");
  struct Case {
    const char* typed;
    bool accepted;
  };
  // The empty text, "../", a space and seven letters are refused; only letters A-Z and digits
  // pass.
  const Case cases[] = {{"", false}, {"../", false}, {"A B", false}, {"TOOLONG", false}, {"BTC", true}, {"Z9", true}};
  for (const Case& c : cases) {
    // The ticker is reset each time so a refusal shows as "KEEP" staying.
    window().setTicker("KEEP");
    // The entry is made active because save leaves it open on a refusal and closes it on success.
    entry.active = true;
    entry.text = c.typed;
    entry.save();
    EXPECT_EQ(window().ticker(), c.accepted ? c.typed : "KEEP") << c.typed;
    EXPECT_EQ(entry.active, !c.accepted) << c.typed;
  }
}

TEST_F(CoinUIPointer, NameEntryNeedsOneCharacter) {
  ASSERT_TRUE(act("name", hintLeftClick));
  TextInput& entry = world.textInput;
  ASSERT_TRUE(entry.active);
  EXPECT_EQ(entry.prompt, "Currency name:");
  EXPECT_EQ(entry.text, "Cool Coin");
  EXPECT_EQ(entry.maxLength, 70);
  // An empty name is refused: the entry stays open and the old name is kept.
  entry.text = "";
  entry.save();
  EXPECT_TRUE(entry.active);
  EXPECT_EQ(window().name(), "Cool Coin");
  entry.text = "Hollow Mark";
  entry.save();
  EXPECT_FALSE(entry.active);
  EXPECT_EQ(window().name(), "Hollow Mark");
}

TEST_F(CoinUIPointer, ClickedAlgorithmIsChosenWithItsSource) {
  const struct {
    const char* algorithm;
    const char* source;
  } cases[] = {{"Ethash", "ETH"}, {"CryptoNight", "XMR"}, {"Script", "LTC"}, {"Farming", "XCH"}, {"SHA-256d", "BTC"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(act(std::string("algorithm ") + c.algorithm, hintLeftClick));
    EXPECT_EQ(window().selectedAlgorithm, c.algorithm);
    EXPECT_EQ(window().getSelectedSourceTicker(), c.source);
  }
  // An algorithm not in the list has no source.
  window().selectedAlgorithm = "Unknown";
  EXPECT_EQ(window().getSelectedSourceTicker(), "");
}

TEST_F(CoinUIPointer, TakenOrMalformedTickerIsRefusedAndTheWindowStays) {
  const struct {
    const char* ticker;
    const char* message;
  } cases[] = {{"BTC", "That ticker symbol is already taken."}, {"../x", "Use only letters A-Z and digits 0-9."}};
  for (const auto& c : cases) {
    window().setTicker(c.ticker);
    const size_t coins = coinCount();
    // Both the hover pass and the click show the refusal, emphasised; neither adds a coin.
    for (int button : {hintHover, hintLeftClick}) {
      ASSERT_TRUE(act("create", button));
      EXPECT_EQ(world.mouseHints.message, c.message) << c.ticker;
      EXPECT_TRUE(world.mouseHints.emphasised);
    }
    EXPECT_EQ(coinCount(), coins);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(world.globalState.coinMarket.getCustomCoin(), nullptr);
  }
}

TEST_F(CoinUIPointer, CreateMakesTheCoinAndShowsItInTheMarket) {
  window().setTicker("HOLW");
  window().setName("Hollow Mark");
  window().selectedAlgorithm = "Ethash";
  // The market is moved to another row so that the switch to the new coin can be seen.
  world.coinMarketUI.setCurrentCoin(2);
  // The floating texts are cleared so that the last one is the one this creation makes.
  world.floatingTexts.clear();
  const double now = world.globalState.datum;
  ASSERT_TRUE(act("create", hintLeftClick));
  Coin* coin = world.globalState.coinMarket.getCustomCoin();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->ticker, "HOLW");
  EXPECT_EQ(coin->name, "Hollow Mark");
  EXPECT_EQ(coin->algo, "Ethash");
  EXPECT_EQ(coin->nick, "Custom_HOLW");
  EXPECT_EQ(coin->source, "ETH");
  EXPECT_EQ(coin->ssd, world.globalState.coinMarket.getCoin("ETH")->start);
  EXPECT_EQ(coin->start, now);
  // A created coin is not tradeable until it is launched from the market.
  EXPECT_FALSE(coin->isTradeable());
  // Creating the coin records the custom coin skill among the scenario's skills.
  EXPECT_TRUE(world.globalState.knowledge.scenarioSkills.count(techCustomCoin));
  // The market shows the new coin in its list (workload coins are not listed).
  EXPECT_EQ(world.coinMarketUI.currentCoin, marketListIndex(world.globalState.coinMarket, "HOLW"));
  EXPECT_EQ(world.coinMarketUI.getCurrentCoin(), coin);
  EXPECT_TRUE(world.coinMarketUI.isVisible());
  EXPECT_FALSE(window().isVisible());
  ASSERT_FALSE(world.floatingTexts.empty());
  EXPECT_EQ(world.floatingTexts.back().text, "Created");
  EXPECT_EQ(world.floatingTexts.back().x, 310);
  // The values stay for a next opening, and the same ticker is now taken.
  world.coinMarketUI.coinUI.show(&world.globalState, world.assets, SDL_Point{0, 0});
  EXPECT_EQ(window().ticker(), "HOLW");
  const size_t coins = coinCount();
  ASSERT_TRUE(act("create", hintLeftClick));
  EXPECT_EQ(coinCount(), coins);
  EXPECT_EQ(world.mouseHints.message, "That ticker symbol is already taken.");
}

TEST_F(CoinUIPointer, CloseButtonEscapeAndNewGameCloseOnlyTheCreationWindow) {
  // A hover over the close button closes nothing.
  ASSERT_TRUE(act("close", hintHover));
  EXPECT_TRUE(window().isVisible());
  ASSERT_TRUE(act("close", hintLeftClick));
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(world.coinMarketUI.isVisible());

  world.coinMarketUI.coinUI.show(&world.globalState, world.assets, SDL_Point{0, 0});
  // Escape closes only the creation window while the market stays open.
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(world.coinMarketUI.isVisible());

  world.coinMarketUI.coinUI.show(&world.globalState, world.assets, SDL_Point{0, 0});
  // Both resetUI and closeScreens also close the creation window.
  world.resetUI();
  EXPECT_FALSE(window().isVisible());
  world.coinMarketUI.coinUI.show(&world.globalState, world.assets, SDL_Point{0, 0});
  world.closeScreens();
  EXPECT_FALSE(window().isVisible());
}

}  // namespace
