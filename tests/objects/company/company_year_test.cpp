// A year of game time through the company's update: one facility, two persons, the month's bills paid as the
// world pays them (the founder's hospital bill with the wages), the exchange's income; the books balance at the end.
#include <cmath>

#include "objects/context/Alert.h"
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
  // Away all year (the office has no floor to work on): its days of work are counted below instead.
  support.stayHomeUntil = at(2018, 1, 1);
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
  // The founder stands in an office without a floor, so without a bed: awake, idle or not, it goes to hospital
  // after 12 days (the hospital keeps it 14). The world expires the alert after 14 days and so lets a second
  // stay happen; this run never expires alerts, so the stay happens once.
  int hospitalStays = 0;
  for (const Alert& alert : state.feed.alerts)
    if (alert.person == &founder && alert.type == alertPersonEvent) hospitalStays++;
  EXPECT_EQ(hospitalStays, 1);
  // Wages: the support person's days of work, 20 USD an hour, 8 hours a day, and the founder's hospital bill
  // of 100 hours of the region's base wage; the founder itself is never paid.
  const double hospitalBill = 100 * state.scenario.region.wages;
  EXPECT_NEAR(wages, 366 * 8 * 20 + hospitalStays * hospitalBill, 2 * 8 * 20);
  EXPECT_FALSE(founder.getsPaidForWork());
  // Every cent the cash moved is the exchange's income or a paid bill.
  EXPECT_NEAR(state.finance.usd - startCash, income - bills, 1e-6 * (income + bills));
  EXPECT_GE(state.finance.maxUSD, startCash - 20000);
  EXPECT_LE(state.clock.simulationLog.size(), SimulationLog::kLines);
  EXPECT_GT(frames, 0);
}

}  // namespace
}  // namespace company_test
