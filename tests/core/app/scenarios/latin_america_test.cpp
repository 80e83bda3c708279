// Latin America played through pushed events only: the doctor's deal (go legal: the illegal plants sold, a PC
// set to mine), his second thread with the chemistry goals; then the detective's yearly demand left unpaid (on
// the 26th of December the founder is arrested and taken to the prison, where the scammer's thread still
// reaches him). The demand paid is the long run in legs of latin_america_paid_test.cpp.
#include "core/app/scenarios/LatinAmericaRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace latin_america_test {

TEST_F(LatinAmericaRun, TheDoctorsDealIsKeptAndHisChemistryGoalsFollow) {
  runPlan(*this, "latin_america", openingPlan());
  // Nothing of the detective before his date (the sixth of December).
  EXPECT_FALSE(contact(contactDetective).active) << today().asString();
  EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

// The detective's demand left unpaid, with a save and a continue between the demand and its deadline: the
// arrest, the message, the prison. Long: some thirty game days at top speed.
TEST_F(LatinAmericaRun, DISABLED_TheDetectiveLeftUnpaidHasTheFounderArrested) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : unpaidPlan()) plan.push_back(std::move(step));
  runPlan(*this, "latin_america_unpaid", plan);
  EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

}  // namespace latin_america_test
