// Text-entry callbacks: the exchange rate's bounds, the exchange deposits in money and in coins, and the worn-out walk.
#include <gtest/gtest.h>

#include <cstdio>

#include "WorldTestSupport.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/coins/Coin.h"
#include "objects/items/Item.h"

using namespace world_test;

namespace {

// A number as text that reads back as the same double.
std::string exactText(double value) {
  // "%.17g" writes 17 significant digits, enough for any double to read back unchanged. This lets
  // the coin case type a money amount exactly equal to three times the price.
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

class Entries : public WorldTest {
protected:
  // Each test starts a game and sets the exchange rate to 1 before its cases run.
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    world.globalState.setExchangeRate(1);
  }
  GlobalState& state() { return world.globalState; }
};

}  // namespace

// Accepted rates run from 0.2 up to 1000000, both included. Text that is not a number, an empty
// text, a negative value and 1e400 are all refused as too low.
TEST_F(Entries, ExchangeRateBoundsAndARefusedRateIsNeverStored) {
  struct Case {
    const char* text;
    const char* refusal;
  } cases[] = {
      {"0.2", ""}, {"1000000", ""}, {"3.75", ""}, {"0.19", "Value too low."}, {"1000000.01", "Value too high."},
      {"abc", "Value too low."}, {"", "Value too low."}, {"-5", "Value too low."}, {"1e400", "Value too low."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The rate is reset to 2 before each case, so a refused text is seen to leave that 2 in place.
    state().setExchangeRate(2);
    EXPECT_EQ(World::checkExchangeRate(c.text), c.refusal);
    world.acceptExchangeRate(c.text);
    // An accepted case expects the text's own value, read back with std::stod.
    const double expected = std::string(c.refusal).empty() ? std::stod(c.text) : 2;  // refused: unchanged
    EXPECT_DOUBLE_EQ(state().finance.exchangeRate, expected);
  }
}

// The typed amount is the deposit wanted. The difference moves between cash and deposit, capped by
// what both hold. For example, deposit 200 and cash 1000 with "5000" typed: only the 1000 cash
// moves, leaving deposit 1200 and cash 0. A non-number empties the deposit back into cash.
TEST_F(Entries, MoneyDepositMovesCashBothWays) {
  struct Case {
    const char* what;
    double cash;
    double deposit;
    const char* text;
    double cashAfter;
    double depositAfter;
  } cases[] = {
      {"part of the cash goes in", 1000, 0, "300", 700, 300},
      {"above cash and deposit only the cash moves", 1000, 200, "5000", 0, 1200},
      {"below the deposit gives money back", 1000, 500, "200", 1300, 200},
      {"a negative amount does nothing", 1000, 500, "-1", 1000, 500},
      {"a text that is not a number empties the deposit", 1000, 500, "x", 1500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state().setMoneyUSD(c.cash);
    state().finance.exchangeDepositUSD = c.deposit;
    world.acceptMoneyDeposit(c.text);
    EXPECT_DOUBLE_EQ(state().getCashUSD(), c.cashAfter);
    EXPECT_DOUBLE_EQ(state().finance.exchangeDepositUSD, c.depositAfter);
  }

  // The maximum fill is cash plus deposit, 1234.5 + 1000 = 2234.5, written with two decimals and
  // no thousands separator so acceptMoneyDeposit can read it back.
  TextInput entry;
  state().setMoneyUSD(1234.5);
  state().finance.exchangeDepositUSD = 1000;
  world.fillMaxMoneyDeposit(entry);
  EXPECT_EQ(entry.text, "2234.50") << "read back as a number: no thousands separator";
  world.acceptMoneyDeposit(entry.text);
  EXPECT_DOUBLE_EQ(state().finance.exchangeDepositUSD, 2234.5);
  // A total of 0.001 gives an empty text, not a formatted zero.
  state().setMoneyUSD(0);
  state().finance.exchangeDepositUSD = 0.001;
  world.fillMaxMoneyDeposit(entry);
  EXPECT_EQ(entry.text, "");
}

TEST_F(Entries, CoinDepositInCoinsAndInMoney) {
  Coin& coin = state().coinMarket.coins.front();
  const double price = coin.getPrice(state().datum);
  // A positive price is required, so the money case has a nonzero amount worth three coins.
  ASSERT_GT(price, 0);
  struct Case {
    const char* what;
    bool inMoney;
    double wallet;
    double deposit;
    std::string text;
    double walletAfter;
    double depositAfter;
  } cases[] = {
      {"coins in", false, 10, 1, "4", 7, 4},
      {"more than everything moves the whole wallet", false, 10, 1, "50", 0, 11},
      {"below the deposit comes back", false, 10, 5, "2", 13, 2},
      {"negative does nothing", false, 10, 5, "-2", 10, 5},
      {"money worth three coins", true, 10, 0, exactText(3 * price), 7, 3},
  };
  // For example, wallet 10 and deposit 1 with "4" typed moves 3 coins, leaving 7 and 4. With "50"
  // typed the deposit is capped at 10 + 1 = 11.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    coin.wallet = c.wallet;
    coin.exchangeDeposit = c.deposit;
    world.acceptCoinDeposit(coin.ticker, c.inMoney, c.text);
    // A tolerance is used because the money case passes through the coin price.
    EXPECT_NEAR(coin.wallet, c.walletAfter, 1e-6);
    EXPECT_NEAR(coin.exchangeDeposit, c.depositAfter, 1e-6);
  }
  world.acceptCoinDeposit("NOSUCHCOIN", false, "1");  // a missing coin does nothing

  TextInput entry;
  coin.wallet = 1.5;
  coin.exchangeDeposit = 0.25;
  // Coin mode fills wallet plus deposit, 1.5 + 0.25, written with eight decimals.
  world.fillMaxCoinDeposit(coin.ticker, false, entry);
  EXPECT_EQ(entry.text, "1.75000000");
  coin.wallet = 0;
  coin.exchangeDeposit = 0;
  // A zero total in money mode gives an empty text.
  world.fillMaxCoinDeposit(coin.ticker, true, entry);
  EXPECT_EQ(entry.text, "");
}

// The rack holds an ASIC and a PC case, and the case holds a GPU, so the walk goes through nested
// contents.
TEST_F(Entries, WornOutWalkRemembersTheLastWornItemAndAnyAsic) {
  Item rack(world.registry.get("rack2x1x45U"));
  Item* asic = rack.contents.push_back(std::make_unique<Item>(world.registry.get("asic-BTC-1")));
  Item* pc = rack.contents.push_back(std::make_unique<Item>(world.registry.get("caseBlack")));
  Item* gpu = pc->contents.push_back(std::make_unique<Item>(world.registry.get("gpu-1060")));
  // The flag is written through the reference and reports whether a worn-out ASIC was met.
  bool asicFlag = false;
  EXPECT_EQ(World::findWornOutItem(rack, state().datum, asicFlag), nullptr);
  EXPECT_FALSE(asicFlag);
  // With wear 1 on both, the GPU is returned. It comes later in the walk than the ASIC, and the
  // flag is still set for the ASIC.
  asic->wear = 1;
  gpu->wear = 1;
  EXPECT_EQ(World::findWornOutItem(rack, state().datum, asicFlag), gpu) << "the last worn-out item of the walk";
  EXPECT_TRUE(asicFlag);
}
