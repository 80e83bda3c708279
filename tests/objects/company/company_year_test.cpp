// A year of game time through the company's update: one facility, two persons, the month's bills paid as the
// world pays them, the exchange's income; the books balance at the end.
#include <cmath>

#include "objects/company/CompanyTestSupport.h"
#include "objects/items/ItemsTestSupport.h"

namespace company_test {
namespace {

TEST_F(CompanyTest, AYearRunsAndTheBooksBalance) {
  const double start = at(2016, 1, 1);
  state.startNewGame(start, items_test::catalogue());
  state.finance.usd = 50000;
  ASSERT_TRUE(state.setLoanUSD(20000, start));
  state.knowledge.companyTechnologies[techWebsiteBasic] = getLearningDuration(techWebsiteBasic);
  state.finance.exchangeDepositUSD = 150000000;

  Facility& office = *state.addFacility();
  office.building.name = "Office";
  office.building.isPlayerRenting = true;
  office.building.rentUSD = 750;
  office.meter.kWhPriceUSD = 0.12;
  office.mining.kWafterPER = 2;
  office.mining.hashRateCoinTHs["Web server"] = 1;
  office.mining.hashRateCoinTHs["Database server"] = 1e9;
  Person& support = staff(office, "Ivy Stone", {skillProgrammingBasic});
  support.currentResearch = techSupport;
  support.hourlyWageGross = 20;
  Person& founder = staff(office, "Founder", {skillManagementB}, personFounder);

  const double frame = 0.036;
  state.clock.speed = 28800;
  const double startCash = state.finance.usd;
  double income = 0;
  double bills = 0;
  double rent = 0;
  double interest = 0;
  double wages = 0;
  int months = 0;
  long frames = 0;
  while (state.datum < at(2017, 1, 1, 0, 5)) {
    // A day's work for the support person every game day, as its own update would count it.
    double before = state.datum;
    bool newMonth = state.update(frame);
    if (std::floor(state.datum / kDay) != std::floor(before / kDay)) support.timeWorkedSinceLastPay += 8 * 3600;
    double cash = state.finance.usd;
    state.updateExchange(frame);
    income += state.finance.usd - cash;
    if (newMonth) {
      months++;
      // The world pays the bills of the month that ended.
      double cost = state.getLocalMonthCost();
      ASSERT_TRUE(state.addMoney(-cost));
      state.finance.lastMonthPaid = true;
      bills += cost;
      rent += state.finance.lastMonthRent;
      interest += state.finance.lastMonthLoan;
      wages += state.finance.lastMonthWages;
      EXPECT_DOUBLE_EQ(state.finance.lastMonthLoan, 200);
    }
    frames++;
  }
  EXPECT_EQ(months, 12);
  EXPECT_EQ(rent, 12 * 750);
  EXPECT_DOUBLE_EQ(interest, 12 * 200);
  EXPECT_GT(income, 0);
  // 2 kW all through 2016 (8784 hours) at 0.12 USD/kWh; the frame that crosses a month's end counts with it.
  EXPECT_NEAR(state.finance.totalPower, 2 * 8784 * 0.12, 2 * 0.036 * 28800 / 3600 * 0.12);
  // The support person's days of work were paid as wages: 20 USD an hour, 8 hours a day.
  EXPECT_NEAR(wages, 366 * 8 * 20, 2 * 8 * 20);
  EXPECT_EQ(founder.timeWorkedSinceLastPay, 0);
  // Every cent the cash moved is the exchange's income or a paid bill.
  EXPECT_NEAR(state.finance.usd - startCash, income - bills, 1e-6 * (income + bills));
  EXPECT_GE(state.finance.maxUSD, startCash - 20000);
  EXPECT_LE(state.clock.simulationLog.size(), SimulationLog::kLines);
  EXPECT_GT(frames, 0);
}

}  // namespace
}  // namespace company_test
