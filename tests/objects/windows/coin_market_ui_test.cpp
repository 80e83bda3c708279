// The coin market window's state: the trade pair with the fee both ways, the maximum amount, the chosen coin and the chart width.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "objects/company/GlobalState.h"
#include "objects/windows/CoinMarketUI.h"

namespace {

constexpr double kNow = 1700000000;

// Each test gets a fresh state with 1000 USD, an exchange rate of 1 and a 6% conversion fee, and
// the window shown on it with no assets, so only the window's arithmetic and state are exercised.
class CoinMarketWindow : public ::testing::Test {
protected:
  void SetUp() override {
    // The coins' flat prices below span a year either side of this present, so every price read at
    // kNow is exactly the given one.
    state.datum = kNow;
    state.finance.exchangeRate = 1;
    state.finance.conversionFee = 0.06;
    state.setMoneyUSD(1000);
    window.show(&state, nullptr);
  }
  // The built-in coin of the ticker with a flat price, and the window on it.
  Coin& coinAt(const std::string& ticker, double priceUSD) {
    Coin* coin = state.coinMarket.getCoin(ticker);
    EXPECT_NE(coin, nullptr) << ticker;
    // Two points a year apart at the same price make the price flat over the whole span.
    coin->prices.points = {{kNow - 86400 * 365, priceUSD}, {kNow + 86400 * 365, priceUSD}};
    coin->start = kNow - 86400 * 365;
    // setCurrentCoin takes an index among the coins shown in the market, not a position in the
    // coin list, so the shown coins before this one are counted; hidden coins ahead of it would
    // otherwise shift the choice.
    int listed = 0;
    for (const Coin& c : state.coinMarket.coins) {
      if (&c == coin) break;
      listed += c.isShownInMarket();
    }
    window.setCurrentCoin(listed);
    return *coin;
  }

  GlobalState state{7u};
  CoinMarketUI window;
};

// Worked numbers: selling 2 at 100 gives 200 / 1.06 = 188.679…, kept as 188.67; raising 100 needs
// 100 × 1.06 / 100 = 1.06 coins; at a rate of 2 one coin costs 200 × 1.06 = 212; at 0.00001 USD
// and rate 0.5, 100000 coins cost 1 × 0.5 × 1.06 = 0.53.
TEST_F(CoinMarketWindow, TradePairBothWaysWithTheFee) {
  struct Case {
    const char* what;
    int mode;
    double rate, price, coinsIn, fiatIn;
    double coins, fiat;
  } cases[] = {
      {"buying coins costs the price plus the fee", kCoinMarketBuying, 1, 100, 2, 0, 2, 212},
      {"selling coins yields the price less the fee, in whole cents", kCoinMarketSelling, 1, 100, 2, 0, 2, 188.67},
      {"money to spend buys coins at the price plus the fee", kCoinMarketBuying, 1, 100, 0, 106, 1, 106},
      {"money to raise needs coins at the price less the fee", kCoinMarketSelling, 1, 100, 0, 100, 1.06, 100},
      {"the player's currency converts both ways", kCoinMarketBuying, 2, 100, 0, 212, 1, 212},
      {"coins priced in the player's currency", kCoinMarketBuying, 2, 100, 1, 0, 1, 212},
      {"a local price truncated to zero takes 100000 coins", kCoinMarketBuying, 0.5, 0.00001, 0, 10, 100000, 0.53},
      {"nothing entered at a zero local price is 100000 coins too", kCoinMarketSelling, 0.5, 0.00001, 0, 0, 100000, 0.53},
  };
  // The rate is set before coinAt so each case re-picks the coin at its own price.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.finance.exchangeRate = c.rate;
    Coin& coin = coinAt("BTC", c.price);
    window.mode = c.mode;
    window.coinAmount = c.coinsIn;
    window.fiatAmount = c.fiatIn;
    // The -1 starting values show that getCoinFiat writes both outputs.
    double coins = -1, fiat = -1;
    window.getCoinFiat(coin, coins, fiat);
    EXPECT_NEAR(coins, c.coins, 1e-9);
    EXPECT_NEAR(fiat, c.fiat, 1e-9);
  }
}

// At 100 USD plus the 6% fee, 1060 buys 10 coins; with a buyLimit of 10 and 6 held, 4 more can be
// bought, and 12 held leaves -2.
TEST_F(CoinMarketWindow, SetMaxAmountSellsTheHoldingAndBuysWhatCashAndSupplyAllow) {
  struct Case {
    const char* what;
    int mode;
    double cash, wallet, buyLimit;
    double coins, fiat;
  } cases[] = {
      {"selling a holding of 250000 enters 100000", kCoinMarketSelling, 1000, 250000, 0, 100000, 0},
      {"selling a small holding enters all of it", kCoinMarketSelling, 1000, 3.5, 0, 3.5, 0},
      {"buying enters the cash when it buys little", kCoinMarketBuying, 1060, 0, 1e9, 0, 1060},
      {"buying enters 100000 coins when the cash buys more", kCoinMarketBuying, 2e9, 0, 1e9, 100000, 0},
      {"buying enters the coins still available when fewer", kCoinMarketBuying, 1060, 6, 10, 4, 0},
      {"nothing available leaves the shortfall for the trade to refuse", kCoinMarketBuying, 1060, 12, 10, -2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Coin& coin = coinAt("BTC", 100);
    state.setMoneyUSD(c.cash);
    coin.wallet = c.wallet;
    // The mode is set before buyLimit because setOptionBuy computes its own limit, which would
    // overwrite the case's value.
    c.mode == kCoinMarketBuying ? window.setOptionBuy() : window.setOptionSell();
    window.buyLimit = c.buyLimit;
    // Both fields start at 77 so the case can show that setMaxAmount overwrites them.
    window.coinAmount = 77;
    window.fiatAmount = 77;
    window.setMaxAmount();
    EXPECT_DOUBLE_EQ(window.coinAmount, c.coins);
    EXPECT_DOUBLE_EQ(window.fiatAmount, c.fiat);
  }
}

TEST_F(CoinMarketWindow, SetMaxAmountOfAWalletThatIsNotANumberEntersNothing) {
  Coin& coin = coinAt("BTC", 100);
  coin.wallet = std::numeric_limits<double>::quiet_NaN();
  window.setOptionSell();
  window.setMaxAmount();
  EXPECT_EQ(window.coinAmount, 0);
}

TEST_F(CoinMarketWindow, BuyLimitIsNinetyPercentOfTheSupplyLessTheExchangeDeposit) {
  Coin& coin = coinAt("BTC", 100);
  coin.exchangeDeposit = 5;
  window.setOptionBuy();
  EXPECT_TRUE(window.isBuying());
  // With a deposit of 5, the limit is 90% of the supply at kNow less those 5 coins.
  EXPECT_DOUBLE_EQ(window.buyLimit, 0.9 * coin.getKolikoImaUkupno(kNow) - 5);
  EXPECT_GT(window.buyLimit, 0);
}

TEST_F(CoinMarketWindow, ModesAmountsAndTheChosenCoinAcrossCloseAndShow) {
  coinAt("ETH", 100);
  const int eth = window.currentCoin;
  window.setOptionSell();
  window.coinAmount = 3;
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.isMouseInside());
  // After close the pointer flag alone does not count as inside: visibility gates isMouseInside.
  window.pointerInside = true;
  EXPECT_FALSE(window.isMouseInside());
  // Reopening picks again but keeps the amounts and the coin.
  window.show(&state, nullptr);
  EXPECT_TRUE(window.isPickingOption());
  EXPECT_TRUE(window.isMouseInside());
  EXPECT_EQ(window.coinAmount, 3);
  EXPECT_EQ(window.currentCoin, eth);
  // Choosing a coin goes back to picking with both amounts cleared.
  window.setOptionBuy();
  window.fiatAmount = 9;
  window.setCurrentCoin(0);
  EXPECT_TRUE(window.isPickingOption());
  EXPECT_EQ(window.coinAmount, 0);
  EXPECT_EQ(window.fiatAmount, 0);
}

TEST_F(CoinMarketWindow, ChosenCoinCountsListedCoinsOnlyAndFallsBackWhenTheListShrank) {
  state.coinMarket.addDatabaseAndWebServerCoins(kNow, true);
  Coin* mod = state.coinMarket.addCoin("MODC", "Mod coin", "SHA-256d", "MODC", kNow, false);
  ASSERT_NE(mod, nullptr);
  const int listed = window.listedCoinCount();
  // The two coins added by addDatabaseAndWebServerCoins with true are the only ones not listed.
  EXPECT_EQ(listed, static_cast<int>(state.coinMarket.coins.size()) - 2);
  // The mod coin was added after the two workloads: its listed index skips them.
  window.currentCoin = listed - 1;
  EXPECT_EQ(window.getCurrentCoin(), state.coinMarket.getCoin("MODC"));
  // A save without the mod coin: the index no longer reaches a coin and goes back to the first.
  state.coinMarket.reset();
  EXPECT_EQ(window.getCurrentCoin(), &state.coinMarket.coins.front());
  EXPECT_EQ(window.currentCoin, 0);
  // A negative index is likewise set back to 0 when the window is shown.
  window.currentCoin = -4;
  window.show(&state, nullptr);
  EXPECT_EQ(window.currentCoin, 0);
}

TEST_F(CoinMarketWindow, ChartBarWidthStaysWithinItsRange) {
  EXPECT_EQ(window.chartBarWidth, 12);
  // Steps add to the width, which is clamped to 1..15: 12+2=14, 14+5 capped at 15, 15-3=12, 12-40
  // raised to 1, 1+1=2.
  for (auto [steps, width] : {std::pair{2, 14}, {5, 15}, {-3, 12}, {-40, 1}, {1, 2}}) {
    window.changeChartBarWidth(steps);
    EXPECT_EQ(window.chartBarWidth, width) << steps;
  }
}

TEST_F(CoinMarketWindow, ResetMouseClearsEveryHoverFlag) {
  window.pointerInside = true;
  window.hoveredCoin = 3;
  window.hoveredCoinName = "Ether";
  // All three hover flags are set so the check after resetMouse covers each of them.
  window.hover.tradeButton = window.hover.launch = window.hover.chart = true;
  window.resetMouse();
  EXPECT_FALSE(window.pointerInside);
  EXPECT_EQ(window.hoveredCoin, -1);
  EXPECT_EQ(window.hoveredCoinName, "");
  EXPECT_FALSE(window.hover.tradeButton || window.hover.launch || window.hover.chart);
}

}  // namespace
