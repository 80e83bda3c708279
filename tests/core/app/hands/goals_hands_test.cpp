// The goals window's hands through the real frame loop: opened from the HUD, shot and closed in North America;
// Africa's donation typed and given; the Asia exchange's fee chosen and fiat deposited.
#include "core/app/hands/Goals.h"
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Shop.h"

#include "objects/company/ExchangeRules.h"
#include "objects/story/Challenge.h"

#include <gtest/gtest.h>

namespace goals_hands_test {

// The Africa story's last goal, whose panel holds the donation row.
constexpr int kAfricaObjective = 51;

class GoalsHands : public HandsRig {};

TEST_F(GoalsHands, TheGoalsWindowOpensFromTheHudAndClosesByItsButton) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  const GoalsBody shown = hands::shotGoals(*this, "hands_goals_north_america");
  EXPECT_TRUE(shown == goalsBodyNotYet || shown == goalsBodyTechCard) << shown;
  EXPECT_FALSE(world().scenarioGoalsUI.isOpen());
  EXPECT_TRUE(world().goalsOpened);
}

TEST_F(GoalsHands, AfricasDonationIsTypedAndGiven) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionAfrica));
  // The story's last goal, as it hands it over at its end, shows the donation row.
  world().globalState.scenario.challenges.push_back(Challenge::createByType(kAfricaObjective));
  const double cash = world().globalState.getLocalCash();
  ASSERT_GT(cash, 100);
  const double before = world().globalState.finance.donationsUSD;
  EXPECT_FALSE(hands::donate(*this, cash + 1)) << "more than the cash";
  ASSERT_TRUE(hands::donate(*this, 100));
  EXPECT_NEAR(world().globalState.getLocalCash(), cash - 100, 1e-6);
  EXPECT_GT(world().globalState.finance.donationsUSD, before);
  shot("hands_goals_africa");
  EXPECT_TRUE(hands::closeGoals(*this));
}

TEST_F(GoalsHands, TheAsiaExchangeTakesAFeeAndADeposit) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionAsia));
  ASSERT_TRUE(hands::openGoals(*this));
  EXPECT_EQ(world().scenarioGoalsUI.shownBody, goalsBodyExchange);
  ASSERT_EQ(currentFeePercent(world().globalState), 6);
  ASSERT_TRUE(hands::setExchangeFee(*this, 3));
  EXPECT_EQ(currentFeePercent(world().globalState), 3);
  // A second change within the lock is refused with the date it ends.
  const ::testing::AssertionResult again = hands::setExchangeFee(*this, 4);
  EXPECT_FALSE(again);
  EXPECT_NE(std::string(again.message()).find("Cannot be changed until"), std::string::npos) << again.message();
  EXPECT_EQ(currentFeePercent(world().globalState), 3);
  EXPECT_FALSE(world().scenarioGoalsUI.feeOptionsOpen);
  const double cash = world().globalState.getLocalCash();
  ASSERT_GT(cash, 10);
  ASSERT_TRUE(hands::depositFiat(*this, 10));
  EXPECT_NEAR(world().globalState.getLocalAmount(world().globalState.finance.exchangeDepositUSD), 10, 1e-6);
  shot("hands_goals_asia");
  EXPECT_TRUE(hands::closeGoals(*this));
}

// All the cash into the deposit after an earlier deposit and a purchase: the top bar reads "$ 0.00", never
// "$ -0.00" (the cash left was a crumb below zero).
TEST_F(GoalsHands, AllTheCashDepositedAfterAPurchaseLeavesTheTopBarAtZero) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionAsia));
  GlobalState& company = world().globalState;
  ASSERT_EQ(company.getLocalCashAsString(), "$ 10,000.00");
  ASSERT_TRUE(hands::depositFiat(*this, 1760.03));
  ASSERT_TRUE(hands::closeGoals(*this));
  const Object* quiet = hands::shopTypeByKey(*this, "caseBlack");
  ASSERT_NE(quiet, nullptr);
  ASSERT_TRUE(hands::buy(*this, {{quiet, 1}}));
  ASSERT_EQ(company.getLocalCashAsString(), "$ 8,191.97") << "a PC Quiet for $48";
  ASSERT_TRUE(hands::depositFiat(*this, 20000));
  ASSERT_TRUE(hands::closeGoals(*this));
  frames(2);
  EXPECT_EQ(company.getLocalAmount(company.finance.exchangeDepositUSD), 9952.00);
  EXPECT_EQ(company.getCashUSD(), 0.0);
  ASSERT_NE(world().hudTexts.cash.text, nullptr);
  EXPECT_EQ(world().hudTexts.cash.text->text, "$ 0.00") << "the top bar's cash";
}

}  // namespace goals_hands_test
