// The pointer over the coin market window: buying and selling with their refusals, price moves, coin rows, the launch,
// the amount entry, Escape, the wheel and a new player's first sale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WorldTestSupport.h"
#include "objects/catalogue/Skill.h"

using namespace world_test;

namespace {

class WorldCoinMarket : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    // An exchange rate of 1 makes local cash equal to the dollars given to setMoneyUSD, so cases
    // compare cash() with those numbers directly. A 6% fee means 1060 buys exactly ten coins at
    // 100 (10 × 100 × 1.06).
    world.globalState.finance.exchangeRate = 1;
    world.globalState.finance.conversionFee = 0.06;
    world.globalState.finance.playerCurrency = "$";
    // The window is opened here so every test's pointer events reach the market's handlers.
    world.onButtonCoinmarket();
  }
  CoinMarketUI& market() { return world.coinMarketUI; }
  double now() const { return world.globalState.datum; }
  // The coin with a flat price, chosen in the window; its holding and the cash as given.
  Coin& choose(const std::string& ticker, double priceUSD, double wallet = 0) {
    Coin* coin = world.globalState.coinMarket.getCoin(ticker);
    EXPECT_NE(coin, nullptr) << ticker;
    // Both points carry the same value, so the price at now(), and anywhere between the points, is
    // priceUSD.
    coin->prices.points = {{now() - 86400 * 365, priceUSD}, {now() + 86400 * 365, priceUSD}};
    coin->start = now() - 86400 * 365;
    // Trades above a tenth of a dollar add adjustments; clearing them keeps one loop case's trade
    // from moving the next case's price.
    coin->priceAdjustments.clear();
    coin->wallet = wallet;
    // setCurrentCoin takes a position among listed coins, not an index into coins, so only the
    // shown coins before this one are counted.
    int listed = 0;
    for (const Coin& c : world.globalState.coinMarket.coins) {
      if (&c == coin) break;
      listed += c.isShownInMarket();
    }
    market().setCurrentCoin(listed);
    return *coin;
  }
  // One pointer event over the window with only the given flag set, as the frame's drawing leaves it.
  void over(bool CoinMarketHover::*flag, int button) {
    // resetMouse clears the hover flags left by the previous event, so exactly one control counts
    // as hovered.
    market().resetMouse();
    // Without pointerInside the handler treats the event as outside the panel, as the dispatch
    // test shows.
    market().pointerInside = true;
    market().hover.*flag = true;
    world.mouseHints.clear();
    // The pulse starts at 1 so a refused click can be detected by its growing above 1.
    world.mouseHints.pulseScale = 1.0f;
    WindowContext context = world.windowContext();
    EXPECT_TRUE(world.coinMarketUI.onMarketPointer({100, 100}, button, context));
  }
  // A left click of the window's pointer handling with the hover state as the test left it.
  void marketClick() {
    WindowContext context = world.windowContext();
    // The hover flags are not reset here, so the caller must set them first; the point is
    // arbitrary because the flags decide the target.
    world.coinMarketUI.onMarketPointer({0, 0}, hintLeftClick, context);
  }
  // Buying or selling, with the amounts entered and the purchasable supply as given.
  void trading(bool buying, double coins, double fiat, double buyLimit = 1e9) {
    buying ? market().setOptionBuy() : market().setOptionSell();
    // buyLimit is the purchasable supply; the default of 1e9 keeps it out of play unless a case
    // sets it.
    market().buyLimit = buyLimit;
    market().coinAmount = coins;
    market().fiatAmount = fiat;
  }
  const std::string& message() const { return world.mouseHints.message; }
  double cash() const { return world.globalState.getLocalCash(); }
};

// NaN and infinity check that amounts which are not finite are refused rather than traded.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST_F(WorldCoinMarket, PurchaseRefusalsAndThePurchasesTheyLetThrough) {
  struct Case {
    const char* what;
    double price, cash, wallet, buyLimit, coinsIn, fiatIn;
    const char* message;  // empty: the purchase is made
  } cases[] = {
      {"a fiat amount below a cent", 100, 1000, 0, 1e9, 0, 0.0099, "Minimum 0.01 $"},
      {"exactly a cent", 100, 1000, 0, 1e9, 0, 0.01, ""},
      {"nothing entered", 100, 1000, 0, 1e9, 0, 0, "Minimum 0.01 $"},
      {"a negative amount of money", 100, 1000, 0, 1e9, 0, -50, "Minimum 0.01 $"},
      {"a negative amount of coins", 100, 1000, 0, 1e9, -2, 0, "Minimum 0.01 $"},
      {"coins that are not a number", 100, 1000, 0, 1e9, kNaN, 0, "Minimum 0.01 $"},
      {"infinitely many coins", 100, 1000, 0, 1e9, kInf, 0, "Minimum 0.01 $"},
      {"more than the cash", 100, 1000, 0, 1e9, 0, 1000.01, "Not enough money."},
      {"all the cash", 100, 1000, 0, 1e9, 0, 1000, ""},
      {"exactly 100000 coins", 0.001, 1000, 0, 1e9, 100000, 0, ""},
      {"more than 100000 coins", 0.001, 1000, 0, 1e9, 100000.5, 0, "Maximum 100k BTC per transaction"},
      {"every purchasable coin already held", 100, 1000, 10, 10, 1, 0, "No more coins on the market. Wait until more get mined."},
      {"fewer purchasable coins than asked", 100, 1000, 9.5, 10, 1, 0, "Only 0.50000000 is available for sale"},
  };
  // Cases: 0.001 per coin makes 100000 coins cost 100 plus the fee, within 1000 of cash. With a
  // wallet of 10 and a limit of 10 nothing is left to buy; with 9.5 held, 0.5 remains, shown to
  // eight decimals.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Coin& coin = choose("BTC", c.price, c.wallet);
    world.globalState.setMoneyUSD(c.cash);
    trading(true, c.coinsIn, c.fiatIn, c.buyLimit);
    double coins = 0, fiat = 0;
    // The coins and money the entries amount to are read before the click, because a purchase
    // clears the entries and the expected wallet and cash are built from these values.
    market().getCoinFiat(coin, coins, fiat);
    // The hover pass already shows what a click would meet, and changes nothing.
    over(&CoinMarketHover::tradeButton, hintHover);
    EXPECT_EQ(message(), c.message);
    EXPECT_TRUE(market().isBuying());
    over(&CoinMarketHover::tradeButton, hintLeftClick);
    // A non-empty expected message means a refusal.
    if (*c.message) {
      EXPECT_EQ(message(), c.message);
      // A refused click makes the hint pulse; the window stays in buying and nothing changes
      // hands.
      EXPECT_GT(world.mouseHints.pulseScale, 1.0f);
      EXPECT_TRUE(market().isBuying());
      EXPECT_EQ(coin.wallet, c.wallet);
      EXPECT_EQ(cash(), c.cash);
    } else {
      // A completed purchase returns to choosing buy or sell and clears the coin entry.
      EXPECT_TRUE(market().isPickingOption());
      EXPECT_EQ(market().coinAmount, 0);
      EXPECT_DOUBLE_EQ(coin.wallet, c.wallet + coins);
      EXPECT_NEAR(cash(), c.cash - fiat, 1e-9);
    }
  }
}

// Not-a-number coins fail the per-transaction maximum here, whereas a purchase reports the
// minimum. 500 dollars at 100 plus the fee needs more than 2 coins, so it is refused as an
// insufficient amount.
TEST_F(WorldCoinMarket, SaleRefusalsAndTheSalesTheyLetThrough) {
  struct Case {
    const char* what;
    double wallet, coinsIn, fiatIn;
    const char* message;
  } cases[] = {
      {"more than 100000 coins", 200000, 100000.5, 0, "Maximum 100k BTC per transaction"},
      {"coins that are not a number", 10, kNaN, 0, "Maximum 100k BTC per transaction"},
      {"more than the holding", 2, 2.5, 0, "Insufficient amount"},
      {"money that needs more than the holding", 2, 0, 500, "Insufficient amount"},
      {"less than the smallest coin amount", 2, 0.000000009, 0, "Minimum 0.00000001 BTC"},
      {"a negative amount of coins", 2, -1, 0, "Minimum 0.00000001 BTC"},
      {"nothing entered", 2, 0, 0, "Minimum 0.00000001 BTC"},
      {"the whole holding", 2, 2, 0, ""},
      {"exactly the smallest coin amount", 2, 0.00000001, 0, ""},
      {"money asked for", 2, 0, 100, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Coin& coin = choose("BTC", 100, c.wallet);
    world.globalState.setMoneyUSD(1000);
    trading(false, c.coinsIn, c.fiatIn);
    double coins = 0, fiat = 0;
    market().getCoinFiat(coin, coins, fiat);
    over(&CoinMarketHover::tradeButton, hintLeftClick);
    EXPECT_EQ(message(), c.message);
    if (*c.message) {
      EXPECT_TRUE(market().isSelling());
      // Refused sales leave the wallet and the cash exactly as they were.
      EXPECT_EQ(coin.wallet, c.wallet);
      EXPECT_EQ(cash(), 1000);
    } else {
      EXPECT_TRUE(market().isPickingOption());
      EXPECT_NEAR(coin.wallet, c.wallet - coins, 1e-12);
      EXPECT_NEAR(cash(), 1000 + fiat, 1e-9);
      // A sale asked for in money pays at least that much.
      EXPECT_GE(fiat, c.fiatIn);
    }
  }
}

TEST_F(WorldCoinMarket, TradesOfATenthOfADollarOrMoreMoveThePrice) {
  // A trade's worth is coins times price for a purchase and the payout after the fee for a sale,
  // and it moves the price by a millionth of that worth. Selling 10.6 coins at 1 pays 10.6 / 1.06
  // = 10, giving −0.00001. Selling 0.1 coins pays about 0.094, which is below a tenth of a dollar,
  // so there is no adjustment.
  struct Case {
    const char* what;
    bool buying;
    double coins;
    size_t adjustments;
    double amount;
  } cases[] = {
      {"a purchase worth 0.05 USD", true, 0.05, 0, 0},
      {"a purchase worth 0.1 USD", true, 0.1, 1, 0.0000001},
      {"a purchase worth 1000 USD", true, 1000, 1, 0.001},
      {"a sale paying 0.09 USD", false, 0.1, 0, 0},
      {"a sale paying 10 USD", false, 10.6, 1, -0.00001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A flat price of 1 makes a purchase's worth equal its coin count; 1000 coins held and 10000
    // in cash cover every case.
    Coin& coin = choose("BTC", 1, 1000);
    world.globalState.setMoneyUSD(10000);
    trading(c.buying, c.coins, 0);
    over(&CoinMarketHover::tradeButton, hintLeftClick);
    ASSERT_EQ(message(), "");
    ASSERT_EQ(coin.priceAdjustments.size(), c.adjustments);
    if (c.adjustments == 0) continue;
    EXPECT_EQ(coin.priceAdjustments.getPoints()[0].time, now());
    EXPECT_NEAR(coin.priceAdjustments.getPoints()[0].value, c.amount, 1e-15);
    // The adjustment adds straight onto the flat price from now on.
    EXPECT_NEAR(coin.getPrice(now()), 1 + c.amount, 1e-12);
  }
}

TEST_F(WorldCoinMarket, RightClickOnBuyOrSellTradesTheMaximumAtOnce) {
  Coin& coin = choose("BTC", 100);
  world.globalState.setMoneyUSD(1060);
  // The hover pass names both buttons' actions but leaves the window choosing an option.
  over(&CoinMarketHover::buyOption, hintHover);
  EXPECT_EQ(world.mouseHints.actionVerbs[hintLeftButton], "Buy crypto currency");
  EXPECT_EQ(world.mouseHints.actionVerbs[hintRightButton], "Buy maximum");
  EXPECT_TRUE(market().isPickingOption());
  // All the cash buys ten coins at the price plus the fee.
  over(&CoinMarketHover::buyOption, hintRightClick);
  EXPECT_EQ(message(), "");
  EXPECT_TRUE(market().isPickingOption());
  EXPECT_NEAR(coin.wallet, 10, 1e-9);
  EXPECT_NEAR(cash(), 0, 1e-9);

  // A sale of the maximum stops at 100000 coins (the purchase has pushed the price up a little).
  coin.wallet = 250000;
  // The price is read after the purchase, which added 0.001 (a millionth of its 1000 dollars).
  const double price = coin.getPrice(now());
  EXPECT_GT(price, 100);
  over(&CoinMarketHover::sellOption, hintRightClick);
  EXPECT_EQ(message(), "");
  EXPECT_DOUBLE_EQ(coin.wallet, 150000);
  // The payout is truncated to cents: at 100.001, 100000 coins give 10000100 / 1.06 =
  // 9434056.6037, so 9434056.60 is paid.
  EXPECT_NEAR(cash(), std::trunc(price * 100000 / 1.06 * 100) / 100, 1e-6);

  // Nothing left on the market: the maximum is no coins at all, which the first check refuses; nothing is bought.
  coin.exchangeDeposit = 1e12;
  const double before = cash();
  over(&CoinMarketHover::buyOption, hintRightClick);
  EXPECT_EQ(message(), "Minimum 0.01 $");
  EXPECT_GT(world.mouseHints.pulseScale, 1.0f);
  // The right click has put the window into buying, and the refusal keeps it there.
  EXPECT_TRUE(market().isBuying());
  EXPECT_EQ(cash(), before);
  EXPECT_DOUBLE_EQ(coin.wallet, 150000);
}

TEST_F(WorldCoinMarket, LeftClicksPickTheTradeChooseCoinsAndClose) {
  choose("BTC", 100, 5);
  over(&CoinMarketHover::sellOption, hintLeftClick);
  EXPECT_TRUE(market().isSelling());
  // setMax while selling enters the whole holding of 5 coins.
  over(&CoinMarketHover::setMax, hintLeftClick);
  EXPECT_EQ(market().coinAmount, 5);
  // Cancel both returns to choosing and clears the entered amount.
  over(&CoinMarketHover::cancel, hintLeftClick);
  EXPECT_TRUE(market().isPickingOption());
  EXPECT_EQ(market().coinAmount, 0);

  // A row other than the chosen coin's: its name in the title, chosen on a click.
  market().setOptionBuy();
  market().resetMouse();
  market().pointerInside = true;
  // The hovered row's index and name are set by hand, standing in for what drawing the list would
  // set.
  market().hoveredCoin = 2;
  market().hoveredCoinName = "Monero";
  marketClick();
  EXPECT_EQ(world.mouseHints.titlePart1, "Monero");
  EXPECT_EQ(market().currentCoin, 2);
  EXPECT_TRUE(market().isPickingOption());

  market().resetMouse();
  // The close button is hovered through its state, not through a hover flag.
  market().closeButton.state = BUTTON_HOVER;
  marketClick();
  EXPECT_FALSE(market().isVisible());
  // The button's state is reset so it is not still hovered for later events.
  market().closeButton.state = BUTTON_IDLE;
}

TEST_F(WorldCoinMarket, TypedAmountsReplaceTheOtherAmount) {
  choose("BTC", 100);
  market().setOptionBuy();
  // A coin amount is already entered, so the test can see a typed fiat amount clear it.
  market().coinAmount = 4;
  over(&CoinMarketHover::fiatAmount, hintLeftClick);
  ASSERT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.prompt, "Enter amount:");
  world.textInput.onAccept("12.5");
  EXPECT_EQ(market().fiatAmount, 12.5);
  EXPECT_EQ(market().coinAmount, 0);
  world.textInput.stop();

  over(&CoinMarketHover::coinAmount, hintLeftClick);
  ASSERT_TRUE(world.textInput.active);
  // Text that is not a number also clears the fiat amount, leaving both entries at zero.
  world.textInput.onAccept("not a number");
  EXPECT_EQ(market().coinAmount, 0);
  EXPECT_EQ(market().fiatAmount, 0);
  // The whole text is the amount: "0,5" is half a coin, "5abc" stays in the entry with the reason.
  EXPECT_EQ(world.textInput.validate("5abc"), "Not a number.");
  // An empty entry passes validation.
  EXPECT_EQ(world.textInput.validate(""), "");
  world.textInput.onAccept("0,5");
  // A comma is accepted as the decimal separator.
  EXPECT_EQ(market().coinAmount, 0.5);
  world.textInput.stop();
}

TEST_F(WorldCoinMarket, CreatingACoinOnlyInEasternEuropeAndTheCustomScenario) {
  // Only North America is refused; the left verb is shown in every region.
  for (auto [region, refused] : {std::pair{regionNorthAmerica, true}, {regionEastEurope, false}, {regionCustom, false}}) {
    world.globalState.scenario.region.id = region;
    over(&CoinMarketHover::createCoin, hintLeftClick);
    EXPECT_EQ(message() == "Feature available only in Eastern Europe scenario.", refused) << region;
    EXPECT_EQ(world.mouseHints.actionVerbs[hintLeftButton], "Create a new coin");
  }
}

TEST_F(WorldCoinMarket, LaunchNeedsAllFourConditions) {
  GlobalState& state = world.globalState;
  // A fresh coin is not tradeable until launched.
  Coin* own = state.coinMarket.addCoin("OWN", "Own coin", "SHA-256d", "Custom_OWN", now(), false);
  ASSERT_NE(own, nullptr);
  // The source, start dates, price, mined total and hash rate are set so that, as the second click
  // shows, the missing company tech is the only unmet condition.
  own->source = "BTC";
  own->ssd = state.coinMarket.getCoin("BTC")->start;
  own->prices.points = {{now() - 10, 6}, {now() + 86400, 6}};
  own->start = now() - 10;
  own->totalMined = 1000000;
  state.mining.hashRateCoinTHs["OWN"] = own->getInitialHashRateTargetTH();
  // The added coin is the last listed row.
  market().setCurrentCoin(market().listedCoinCount() - 1);
  ASSERT_EQ(market().getCurrentCoin(), own);
  over(&CoinMarketHover::launch, hintLeftClick);
  EXPECT_EQ(message(), "All conditions need to be fulfilled");
  EXPECT_FALSE(own->isTradeable());

  // Setting the tech's progress to its full learning duration counts as having learned it.
  state.getCompanyTech()[techCustomCoin] = getLearningDuration(techCustomCoin);
  ASSERT_TRUE(state.companyHasTech(techCustomCoin));
  // The count is taken first so the launch can be shown to add exactly one floating text.
  const size_t floating = world.floatingTexts.size();
  over(&CoinMarketHover::launch, hintLeftClick);
  EXPECT_EQ(message(), "");
  EXPECT_EQ(own->publicStartDate, now());
  EXPECT_TRUE(own->isTradeable());
  ASSERT_EQ(world.floatingTexts.size(), floating + 1);
  EXPECT_EQ(world.floatingTexts.back().text, "Launched");
}

TEST_F(WorldCoinMarket, DispatchEscapeGarageAndWheel) {
  choose("BTC", 100);
  // Outside the panel the events go on to the layers below.
  market().resetMouse();
  market().closeButton.state = BUTTON_HOVER;
  // With the pointer outside the panel, even a hovered close button does nothing and the event
  // goes on to the layers below.
  world.onMouseAction({5, 5}, hintLeftClick);
  EXPECT_TRUE(market().isVisible());
  market().pointerInside = true;
  world.onMouseAction({5, 5}, hintLeftClick);
  EXPECT_FALSE(market().isVisible());
  market().closeButton.state = BUTTON_IDLE;

  world.onButtonCoinmarket();
  market().hover.chart = true;
  // The wheel over the chart widens the bars: 2 steps give 14, and 9 more stop at 15, so the width
  // is capped there. Away from the chart the wheel changes nothing.
  world.onMouseWheel(nullptr, 2);
  EXPECT_EQ(market().chartBarWidth, 14);
  world.onMouseWheel(nullptr, 9);
  EXPECT_EQ(market().chartBarWidth, 15);
  market().hover.chart = false;
  world.onMouseWheel(nullptr, -9);
  EXPECT_EQ(market().chartBarWidth, 15);

  // Escape is taken by the market window, so the pause window does not open.
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(market().isVisible());
  EXPECT_FALSE(world.pauseWindow.isVisible());
  world.onButtonCoinmarket();
  // Opening the garage, like closeScreens below, closes the market.
  world.onButtonGarage();
  EXPECT_FALSE(market().isVisible());
  world.onButtonCoinmarket();
  world.closeScreens();
  EXPECT_FALSE(market().isVisible());
}

// A new player has mined some bitcoin at its early price: the coin market sells it and the cash rises by the
// price less the fee.
TEST_F(WorldCoinMarket, NewPlayerSellsMinedCoinsAndSeesCashRise) {
  GlobalState& state = world.globalState;
  // The window is closed so that the HUD button opens it fresh on its first row.
  market().close();
  Coin* btc = state.coinMarket.getCoin("BTC");
  ASSERT_NE(btc, nullptr);
  btc->prices.points = {{now() - 86400, 0.06}, {now() + 86400 * 30, 0.06}};
  btc->addMinedAmount(5000);
  // Frames run before the cash baseline is taken, so any change they make is not counted as part
  // of the sale.
  frames(10);
  const double before = cash();

  for (const auto& button : world.hudButtons)
    if (button->title == "Coins") button->onClick(world, *button);
  ASSERT_TRUE(market().isVisible());
  // Bitcoin is the first row, which a fresh window shows.
  EXPECT_EQ(market().getCurrentCoin(), btc);
  over(&CoinMarketHover::sellOption, hintLeftClick);
  over(&CoinMarketHover::setMax, hintLeftClick);
  EXPECT_EQ(market().coinAmount, 5000);
  over(&CoinMarketHover::tradeButton, hintHover);
  EXPECT_EQ(message(), "");
  over(&CoinMarketHover::tradeButton, hintLeftClick);
  EXPECT_EQ(message(), "");
  EXPECT_EQ(btc->wallet, 0);
  // 5000 coins at 0.06 are worth 300; 300 / 1.06 = 283.0188, truncated to 283.01.
  EXPECT_NEAR(cash() - before, 283.01, 1e-6);
  // A sale worth more than a tenth of a dollar pushes the price down by a millionth of its worth.
  ASSERT_EQ(btc->priceAdjustments.size(), 1u);
  // A millionth of 283.01 is 0.00028301, negative for a sale.
  EXPECT_NEAR(btc->priceAdjustments.getPoints()[0].value, -0.00028301, 1e-12);
}

}  // namespace
