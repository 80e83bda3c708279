// The per-frame advance: the clock, the month's bills at a month change, maxUSD, and the player's exchange.
#include <limits>

#include "objects/company/CompanyTestSupport.h"
#include "objects/story/Challenge.h"

namespace company_test {
namespace {

class CompanyUpdateTest : public CompanyTest {
protected:
  // Makes the company own the technology.
  void own(int tech) { state.knowledge.companyTechnologies[tech] = getLearningDuration(tech); }
  // Starts a challenge of the given type so that an update can complete its goal.
  void run(int challenge) { state.scenario.challenges.push_back(Challenge::createByType(challenge)); }
};

TEST_F(CompanyUpdateTest, NewMonthIsReportedOnceAndRollsTheBills) {
  // Ten seconds before February: update(20) crosses the month change to 00:00:10 on 1 February and
  // returns true.
  state.datum = at(2016, 1, 31, 23, 59, 50);
  state.finance.loan = 20000;
  state.finance.hospitalBills = 1200;
  state.finance.lastMonthRent = 9;
  state.finance.lastMonthPower = 9;
  state.workforce.expertCountCache[skillScoutingBasic] = 4;

  EXPECT_TRUE(state.update(20));
  EXPECT_EQ(state.datum, at(2016, 2, 1, 0, 0, 10));
  // A loan of 20000 costs 200 for the month, 1 percent; the 1200 of hospital bills reappear as the
  // month's wages and hospitalBills is emptied.
  EXPECT_DOUBLE_EQ(state.finance.lastMonthLoan, 200);
  EXPECT_EQ(state.finance.lastMonthWages, 1200);
  EXPECT_EQ(state.finance.hospitalBills, 0);
  EXPECT_EQ(state.finance.lastMonthRent, 0);
  EXPECT_EQ(state.finance.lastMonthPower, 0);
  EXPECT_FALSE(state.finance.lastMonthPaid);
  // The expert count cache is cleared at a month change.
  EXPECT_TRUE(state.workforce.expertCountCache.empty());

  // The next update in the same month changes no bill.
  state.finance.hospitalBills = 50;
  // Returns false because no month changes; the new hospital bill waits for the next month change.
  EXPECT_FALSE(state.update(20));
  EXPECT_EQ(state.finance.lastMonthWages, 1200);
  EXPECT_EQ(state.finance.hospitalBills, 50);
}

// With every bill at zero, the month change leaves the month marked paid and the local month cost
// is 0.
TEST_F(CompanyUpdateTest, MonthWithNothingToPayIsPaidAtOnce) {
  state.datum = at(2016, 4, 30, 23, 59);
  state.finance.lastMonthPaid = true;
  EXPECT_TRUE(state.update(120));
  EXPECT_TRUE(state.finance.lastMonthPaid);
  EXPECT_EQ(state.getLocalMonthCost(), 0);
}

TEST_F(CompanyUpdateTest, MonthCostAddsEachBillTruncatedToCents) {
  state.finance.exchangeRate = 1;
  state.finance.lastMonthPower = -5;  // a negative power bill counts as nothing
  state.finance.lastMonthRent = 100.009;
  state.finance.lastMonthLoan = 10.005;
  state.finance.lastMonthWages = 0.019;
  // At rate 1, power -5 counts as 0, 100.009 is 100.00, 10.005 is 10.00 and 0.019 is 0.01; at rate
  // 2 each bill is doubled before the cut, so 200.018 gives 200.01, 20.01 stays and 0.038 gives
  // 0.03.
  EXPECT_DOUBLE_EQ(state.getLocalMonthCost(), 100 + 10 + 0.01);
  state.finance.exchangeRate = 2;
  EXPECT_DOUBLE_EQ(state.getLocalMonthCost(), 200.01 + 20.01 + 0.03);
}

TEST_F(CompanyUpdateTest, SpeedScalesTheStepAndZeroMovesNothing) {
  double start = state.datum;
  state.clock.speed = 60;
  // Half a real second at speed 60 moves the datum and the animation time by 30 game seconds.
  EXPECT_FALSE(state.update(0.5));
  EXPECT_EQ(state.datum, start + 30);
  EXPECT_EQ(state.clock.animationTime, 30);

  state.clock.speed = 0;
  state.finance.usd = 100;
  EXPECT_FALSE(state.update(1));
  // At speed 0 the exchange pays nothing either, so the cash stays at 100.
  state.updateExchange(1);
  EXPECT_EQ(state.datum, start + 30);
  EXPECT_EQ(state.finance.usd, 100);

  // A step that is not a number moves nothing either.
  state.clock.speed = 1;
  EXPECT_FALSE(state.update(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(state.update(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(state.datum, start + 30);
}

TEST_F(CompanyUpdateTest, AnimationTimeWrapsAboveItsLimit) {
  // 599999.5 + 1 passes 600000 and wraps to 0, while 599999 + 1 lands on 600000 exactly and stays,
  // so the limit itself is kept.
  state.clock.animationTime = 599999.5;
  state.update(1);
  EXPECT_EQ(state.clock.animationTime, 0);
  state.clock.animationTime = 599999;
  state.update(1);
  EXPECT_EQ(state.clock.animationTime, 600000);
}

// maxUSD keeps the best usd minus loan seen: 3000, 13000 - 10000, 3000 and 2000 never exceed 3000,
// and 5000 - 1000 raises it to 4000.
TEST_F(CompanyUpdateTest, MaxUSDOnlyGrowsWithCashMinusLoan) {
  struct Step {
    double usd;
    double loan;
    double maxUSD;
  };
  // Taking a loan adds cash and loan alike; paying it back removes both: neither changes the best.
  const Step steps[] = {{3000, 0, 3000}, {13000, 10000, 3000}, {3000, 0, 3000}, {2000, 0, 3000}, {5000, 1000, 4000}};
  for (const Step& s : steps) {
    state.finance.usd = s.usd;
    state.finance.loan = s.loan;
    state.update(1);
    EXPECT_EQ(state.finance.maxUSD, s.maxUSD) << s.usd << " - " << s.loan;
  }
}

TEST_F(CompanyUpdateTest, MarketShareIsTheSmallestPart) {
  // Without the website technologies there is no share at all.
  MarketShare none = state.getMarketShare();
  EXPECT_EQ(none.tech, 0);
  EXPECT_EQ(none.total, 0);

  own(techWebsiteBasic);
  own(techWebsiteScalable);
  own(techMobileApp);
  state.mining.hashRateCoinTHs["Web server"] = 1;
  state.mining.hashRateCoinTHs["Database server"] = 1e9;
  state.finance.exchangeDepositUSD = 150000000;
  Facility& office = *state.addFacility();
  for (int i = 0; i < 40; i++) staff(office, "Support " + std::to_string(i)).currentResearch = techSupport;

  struct Case {
    double fee;
    double total;
  };
  // The total is the smallest part. With fee f the fee part is 1 - 10f + 0.05: 0.45 at 0.06, 0.05
  // at 0.1 and below zero at 0.11; at fee 0 the technologies' 0.95 is smallest.
  const Case cases[] = {{0.06, 0.45}, {0.1, 0.05}, {0.0, 0.95}, {0.11, 0.05 - 0.1}};
  for (const Case& c : cases) {
    state.finance.conversionFee = c.fee;
    MarketShare share = state.getMarketShare();
    EXPECT_NEAR(share.fee, 1 - c.fee * 10 + 0.05, 1e-12);
    EXPECT_NEAR(share.total, c.total, 1e-12) << c.fee;
    EXPECT_NEAR(share.tech, 0.95, 1e-12);
    // Each other part is scaled by the technologies' 0.95: support staff over 30, deposits over
    // 75,000,000, the web server rate times 2,000,000 and the database rate over 300,000.
    EXPECT_NEAR(share.support, 40 * 0.95 / 30, 1e-12);
    EXPECT_NEAR(share.funds, 150000000 * 0.95 / 75000000, 1e-12);
    EXPECT_NEAR(share.web, 0.95 * 2000000, 1e-6);
    EXPECT_NEAR(share.database, 1e9 * 0.95 / 300000, 1e-6);
  }
  // The 150,000,000 deposit completed the deposit goal during these calls.
  EXPECT_TRUE(state.scenario.challengeCompleted.count(goalDeposit));

  // Each part in turn is the smallest one.
  state.finance.conversionFee = 0.0;
  // A web rate of 1e-7 gives 0.19, a database rate of 3000 gives 0.0095, a deposit of 750,000
  // gives 0.0095, and with only the basic website the technology part falls to 0.05.
  state.mining.hashRateCoinTHs["Web server"] = 1e-7;
  EXPECT_NEAR(state.getMarketShare().total, 1e-7 * 0.95 * 2000000, 1e-12);
  state.mining.hashRateCoinTHs["Web server"] = 1;
  state.mining.hashRateCoinTHs["Database server"] = 3000;
  EXPECT_NEAR(state.getMarketShare().total, 3000 * 0.95 / 300000, 1e-12);
  state.mining.hashRateCoinTHs["Database server"] = 1e9;
  state.finance.exchangeDepositUSD = 750000;
  EXPECT_NEAR(state.getMarketShare().total, 0.0095, 1e-12);
  state.finance.exchangeDepositUSD = 150000000;
  state.knowledge.companyTechnologies.erase(techWebsiteScalable);
  state.knowledge.companyTechnologies.erase(techMobileApp);
  EXPECT_NEAR(state.getMarketShare().total, 0.05, 1e-12);
}

TEST_F(CompanyUpdateTest, ExchangeEarnsItsShareOfTheFees) {
  // With only the basic website and fee 0.06, the smallest part is the technology share of 0.05.
  own(techWebsiteBasic);
  state.mining.hashRateCoinTHs["Web server"] = 1;
  state.mining.hashRateCoinTHs["Database server"] = 1e9;
  state.finance.exchangeDepositUSD = 150000000;
  Facility& office = *state.addFacility();
  for (int i = 0; i < 40; i++) staff(office, "Support").currentResearch = techSupport;
  run(goalLaunchExchange);
  run(goalAsiaFinal);
  state.finance.usd = 1000;
  state.finance.exchangeWeiCut = 0.5;
  state.clock.speed = 60;

  // Share 0.05 x 50 USD/s x fee 0.06 x (1 - 0.5) = 0.075 USD per game second.
  EXPECT_NEAR(state.getExchangeMarketProfitPerSecondUSD(), 0.075, 1e-12);
  // Two real seconds at speed 60 are 120 game seconds, adding 0.075 x 120 = 9 dollars and
  // completing the launch goal.
  state.updateExchange(2);
  EXPECT_NEAR(state.finance.usd, 1000 + 0.075 * 120, 1e-9);
  EXPECT_TRUE(state.scenario.challengeCompleted.count(goalLaunchExchange));
  EXPECT_FALSE(state.scenario.challengeCompleted.count(goalAsiaFinal));

  // Half the market completes the Asia goal.
  own(techWebsiteScalable);
  state.finance.conversionFee = 0.0;
  state.updateExchange(1);
  EXPECT_TRUE(state.scenario.challengeCompleted.count(goalAsiaFinal));

  // Less than a cent a day earns nothing.
  state.finance.conversionFee = 0.06;
  // A cut of 1 - 1e-9 keeps only a billionth of the fee income, under a cent a day, so the cash is
  // unchanged.
  state.finance.exchangeWeiCut = 1 - 1e-9;
  double cash = state.finance.usd;
  state.updateExchange(1);
  EXPECT_EQ(state.finance.usd, cash);
}

TEST_F(CompanyUpdateTest, DonationTargetGrowsAMillionAYear) {
  // The target is 0 at this datum and rises by 1,000,000 after 31,557,600 seconds, which is 365.25
  // days.
  state.datum = at(2015, 5, 1, 10);
  EXPECT_EQ(state.getCurrentDonationTargetUSD(), 0);
  state.datum += 31557600;
  EXPECT_NEAR(state.getCurrentDonationTargetUSD(), 1000000, 1e-3);
}

}  // namespace
}  // namespace company_test
