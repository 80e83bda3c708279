// The autopilot's choices: the defaults of a new game and the action rows' and alert rows' toggles.
#include <gtest/gtest.h>

#include "objects/company/Autopilot.h"

namespace autopilot_rules_test {

// The toggle table shows the pay-bills action switching any paying level (paying only, or paying
// and selling) to off and off to paying only, while the sell action adds selling from off or from
// paying only and, from paying and selling, drops the selling but keeps paying; the none action
// leaves the level unchanged.
TEST(AutopilotRules, DefaultsAndTheActionRowsFromEveryLevel) {
  const AutopilotChoices choices;
  EXPECT_TRUE(choices.mutedAlertKinds.empty());
  EXPECT_EQ(choices.autopilotBills, autopilotOff);
  EXPECT_TRUE(choices.phonePopOut);
  struct Case {
    int32_t from;
    int action;
    int32_t to;
  };
  const Case cases[] = {
      {autopilotOff, autopilotActionPayBills, autopilotPayBills},
      {autopilotPayBills, autopilotActionPayBills, autopilotOff},
      {autopilotPayAndSell, autopilotActionPayBills, autopilotOff},
      {autopilotOff, autopilotActionSellCoins, autopilotPayAndSell},
      {autopilotPayBills, autopilotActionSellCoins, autopilotPayAndSell},
      {autopilotPayAndSell, autopilotActionSellCoins, autopilotPayBills},
      {autopilotPayBills, autopilotActionNone, autopilotPayBills},
  };
  for (const Case& c : cases) EXPECT_EQ(toggleAutopilotAction(c.from, c.action), c.to) << c.from << " " << c.action;
  // From 0, selling twice gives 2 then 1.
  int32_t level = autopilotOff;
  // The numbers tie the levels to the table: paying and selling is 2, paying only is 1.
  level = toggleAutopilotAction(level, autopilotActionSellCoins);
  EXPECT_EQ(level, 2);
  level = toggleAutopilotAction(level, autopilotActionSellCoins);
  EXPECT_EQ(level, 1);
}

// toggleMutedKind adds a kind missing from the set and removes one already in it, leaving every
// other kind, here 3, untouched.
TEST(AutopilotRules, AnAlertRowClickedTwiceLeavesTheMutedKindsAsTheyWere) {
  AutopilotChoices choices;
  choices.mutedAlertKinds = {3};
  toggleMutedKind(choices, 6);
  EXPECT_EQ(choices.mutedAlertKinds, (std::set<int32_t>{3, 6}));
  toggleMutedKind(choices, 6);
  EXPECT_EQ(choices.mutedAlertKinds, (std::set<int32_t>{3}));
}

}  // namespace autopilot_rules_test
