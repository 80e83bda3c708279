// The goals window's money rules on a small company: the exchange fee and its lock, the portfolio's typed totals,
// Africa's donations and Eastern Europe's coin reserve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "objects/company/Donations.h"
#include "objects/company/ExchangeRules.h"
#include "objects/company/GlobalState.h"

namespace exchange_and_donation_rules_test {

class GoalMoney : public ::testing::Test {
protected:
  GoalMoney() : state(5u) {}
  void SetUp() override {
    GlobalState::setCurrent(&state);
    state.datum = static_cast<double>(makeTime(2016, 1, 1, 10, 0, 0));
    state.finance.exchangeRate = 2;  // two local units a dollar: the rules convert where they must
    state.finance.playerCurrency = "L";
    state.setMoneyUSD(1000);  // local cash 2000
    coin = state.coinMarket.addCoin("TST", "Test coin", "SHA-256", "TST", state.datum - 100, false);
    coin->prices.points = {TimeSeriesPoint{0, 10}, TimeSeriesPoint{4e9, 10}};
    coin->wallet = 50;
  }
  void TearDown() override { GlobalState::setCurrent(nullptr); }

  GlobalState state;
  Coin* coin = nullptr;
  CompanyEventHooks hooks;
};

TEST_F(GoalMoney, FeeStartsAtSixChangesOnceThenLocksForHalfAYear) {
  EXPECT_EQ(currentFeePercent(state), 6);
  EXPECT_EQ(checkFeeChange(state, 6), feeChoiceSame);
  EXPECT_EQ(checkFeeChange(state, 3), feeChoiceChange) << "a new game may change it at once";
  ASSERT_TRUE(applyFeeChange(state, 3));
  EXPECT_DOUBLE_EQ(state.finance.conversionFee, 0.03);
  const double unlock = state.datum + 15552000;
  EXPECT_EQ(state.finance.nextFeeChange, unlock);
  struct Case {
    double at;
    int percent;
    FeeChoice choice;
  };
  for (const Case& test : {Case{unlock - 1, 5, feeChoiceLocked}, Case{unlock - 1, 3, feeChoiceSame}, Case{unlock, 5, feeChoiceChange}}) {
    SCOPED_TRACE(test.at - unlock);
    state.datum = test.at;
    EXPECT_EQ(checkFeeChange(state, test.percent), test.choice);
  }
  state.datum = unlock - 1;
  EXPECT_FALSE(applyFeeChange(state, 5));
  EXPECT_DOUBLE_EQ(state.finance.conversionFee, 0.03);
  EXPECT_EQ(feeLockedMessage(state), "Cannot be changed until " + GameTime(unlock).asString());
  state.datum = unlock;
  EXPECT_TRUE(applyFeeChange(state, 5));
  EXPECT_EQ(reachableMarketPercent(1), 95);
  EXPECT_EQ(reachableMarketPercent(10), 5);
}

TEST_F(GoalMoney, FiatTotalsMoveOnlyWhatTheCashAllowsAndZeroWithdrawsAll) {
  struct Case {
    double typed;      // local total typed
    double cashAfter;  // local
    double depositAfter;  // local
  };
  // From 2000 cash and no deposit: a total above the cash takes all of it; the same total again moves nothing;
  // 500 returns 1500; 0 returns the rest; a negative total changes nothing.
  for (const Case& test : {Case{3000, 0, 2000}, Case{2000, 0, 2000}, Case{500, 1500, 500}, Case{0, 2000, 0}, Case{-5, 2000, 0}}) {
    SCOPED_TRACE(test.typed);
    applyFiatDeposit(state, hooks, checkFiatDeposit(state, test.typed));
    EXPECT_NEAR(state.getLocalCash(), test.cashAfter, 1e-9);
    EXPECT_NEAR(state.getLocalAmount(state.finance.exchangeDepositUSD), test.depositAfter, 1e-9);
  }
  EXPECT_EQ(maxFiatText(state), "2000.00");
  // In debt nothing goes in, and a withdrawal never takes more than the deposit.
  state.setMoneyUSD(-100);
  applyFiatDeposit(state, hooks, checkFiatDeposit(state, 300));
  EXPECT_EQ(state.finance.exchangeDepositUSD, 0);
}

// A typed total is the deposit afterwards, to the cent, or all the cash where it is above it; cash and deposit
// keep their sum. The rates and the cash's part of a cent are ones where totals reached by differences of cut
// amounts came out a cent off.
TEST_F(GoalMoney, ATypedFiatTotalIsTheDepositToTheCent) {
  struct Start {
    double rate;
    double localCash;
  };
  const Start starts[] = {{1, 3000}, {1, 3000.0099}, {0.9, 3000}, {1.1428560709059112, 3000.0045173750505},
                          {3.6572873310030332, 3000.0036424133195}, {0.093053883762061196, 3000.0061887232932}};
  const double totals[] = {0.2, 1000000, 7, 1.5, 3, 3, 2999.99, 0.01, 0};
  for (const Start& start : starts) {
    SCOPED_TRACE(testing::Message() << "rate " << start.rate << ", cash " << start.localCash);
    state.finance.exchangeRate = start.rate;
    state.finance.exchangeDepositUSD = 0;
    state.setMoneyUSD(start.localCash / start.rate);
    const double sumUSD = state.getCashUSD();
    for (double typed : totals) {
      SCOPED_TRACE(typed);
      const double heldBefore = state.finance.exchangeDepositUSD;
      const double mostLocal = state.getLocalCash() + state.getLocalAmount(heldBefore);
      applyFiatDeposit(state, hooks, checkFiatDeposit(state, typed));
      if (typed <= mostLocal) {
        EXPECT_EQ(formatNumber(state.getLocalAmount(state.finance.exchangeDepositUSD), 2), formatNumber(typed, 2));
      } else {
        EXPECT_EQ(state.getCashUSD(), 0) << "all the cash went in";
        EXPECT_EQ(state.getLocalCashAsString(), "L 0.00");
      }
      EXPECT_NEAR(state.getCashUSD() + state.finance.exchangeDepositUSD, sumUSD, 1e-9);
    }
  }
}

// All the cash into the deposit leaves exactly 0 whatever the deposit held before: a sum of two amounts less one of
// them leaves a crumb, below zero in some cases, and the top bar read "$ -0.00". Asia's case first: $10,000, a
// deposit of 1760.03, a PC case for $48, then a total above the cash; then random two-decimal pairs.
TEST_F(GoalMoney, AllTheCashIntoTheDepositLeavesExactlyZero) {
  state.finance.exchangeRate = 1;
  state.finance.playerCurrency = "$";
  struct Pair {
    double cash, deposit, spent;
  };
  std::vector<Pair> pairs{{10000, 1760.03, 48}};
  uint64_t seed = 7;
  auto cents = [&seed](int most) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>((seed >> 33) % static_cast<uint64_t>(most)) / 100;
  };
  for (int i = 0; i < 200; i++) pairs.push_back({10000 + cents(1000000), cents(1000000), cents(10000)});
  int crumbsBefore = 0;
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(testing::Message() << "cash " << pair.cash << ", deposit " << pair.deposit << ", spent " << pair.spent);
    state.finance.exchangeDepositUSD = 0;
    state.setMoneyUSD(pair.cash);
    applyFiatDeposit(state, hooks, checkFiatDeposit(state, pair.deposit));
    state.addMoney(-pair.spent);
    const double heldUSD = state.finance.exchangeDepositUSD, cashUSD = state.getCashUSD();
    if ((heldUSD + cashUSD) - heldUSD != cashUSD) crumbsBefore++;
    const DepositMove move = checkFiatDeposit(state, pair.cash * 2);
    EXPECT_TRUE(move.allCash);
    applyFiatDeposit(state, hooks, move);
    EXPECT_EQ(state.getCashUSD(), 0.0);
    EXPECT_FALSE(std::signbit(state.getCashUSD()));
    EXPECT_EQ(state.getLocalCashAsString(), "$ 0.00");
    EXPECT_EQ(state.finance.exchangeDepositUSD, heldUSD + cashUSD);
  }
  EXPECT_GT(crumbsBefore, 0) << "the pairs include ones where the sum less the deposit is not the cash";
}

TEST_F(GoalMoney, CoinTotalsByValueOrAmountMoveAtMostTheWallet) {
  // Value: 200 local = 100 USD = 10 coins at 10 USD.
  applyCoinDeposit(state, "TST", checkCoinValueDeposit(state, "TST", 200));
  EXPECT_DOUBLE_EQ(coin->exchangeDeposit, 10);
  EXPECT_DOUBLE_EQ(coin->wallet, 40);
  // An amount above wallet + deposit moves the whole wallet.
  applyCoinDeposit(state, "TST", checkCoinAmountDeposit(state, "TST", 1000));
  EXPECT_DOUBLE_EQ(coin->exchangeDeposit, 50);
  EXPECT_DOUBLE_EQ(coin->wallet, 0);
  EXPECT_EQ(maxCoinAmountText(state, "TST"), "50.00000000");
  std::string most;
  ASSERT_TRUE(maxCoinValueText(state, "TST", most));
  EXPECT_EQ(most, "1000.00");
  applyCoinDeposit(state, "TST", checkCoinAmountDeposit(state, "TST", 0));
  EXPECT_DOUBLE_EQ(coin->wallet, 50);
  EXPECT_FALSE(checkCoinAmountDeposit(state, "TST", -1).applies);
  EXPECT_FALSE(checkCoinAmountDeposit(state, "NOPE", 1).applies);

  // A coin without a price now cannot be moved by value; its amount still can.
  Coin* unpriced = state.coinMarket.addCoin("NOP", "No price", "SHA-256", "NOP", state.datum - 100, false);
  unpriced->wallet = 5;
  EXPECT_FALSE(checkCoinValueDeposit(state, "NOP", 10).applies);
  EXPECT_FALSE(maxCoinValueText(state, "NOP", most));
  applyCoinDeposit(state, "NOP", checkCoinAmountDeposit(state, "NOP", 2));
  EXPECT_DOUBLE_EQ(unpriced->exchangeDeposit, 2);
}

TEST_F(GoalMoney, AfricasDonationsAgainstTheCash) {
  state.scenario.region.id = regionAfrica;
  struct Case {
    double amount;
    DonationCheck check;
  };
  for (const Case& test : {Case{0, donationNothing}, Case{-1, donationNegative}, Case{2000.01, donationNotEnough}, Case{2000, donationAllowed}}) {
    SCOPED_TRACE(test.amount);
    EXPECT_EQ(checkDonation(state, test.amount), test.check);
  }
  EXPECT_FALSE(applyDonation(state, hooks, 2000.01));
  EXPECT_EQ(state.getLocalCash(), 2000);
  ASSERT_TRUE(applyDonation(state, hooks, 2000));
  EXPECT_EQ(state.getLocalCash(), 0);
  EXPECT_DOUBLE_EQ(state.finance.donationsUSD, 1000) << "counted in dollars";
}

TEST_F(GoalMoney, EastEuropesReserveTakesThePlayersOwnCoin) {
  state.scenario.region.id = regionEastEurope;
  EXPECT_EQ(checkDonation(state, 10), donationNoCoin);
  coin->source = "BTC";  // the player's own coin
  EXPECT_EQ(checkDonation(state, 51), donationNotEnough);
  EXPECT_FALSE(applyDonation(state, hooks, 51));
  ASSERT_TRUE(applyDonation(state, hooks, 50));
  EXPECT_EQ(coin->wallet, 0);
  EXPECT_EQ(state.finance.donationsUSD, 50) << "counted in coins";
  EXPECT_EQ(checkDonation(state, -3), donationNegative);
}

}  // namespace exchange_and_donation_rules_test
