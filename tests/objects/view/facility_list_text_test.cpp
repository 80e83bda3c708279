// The facility list's texts: a row's details for the jail, an idle facility and a miner, and the autopilot label.
#include "objects/view/FacilityListText.h"

#include <gtest/gtest.h>

#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/world/World.h"

namespace {

// The details hold the people count with plural, then the kWh after PER with thousands separators
// and two decimals at the currency and price. Next comes "no mining" when no rate is above 0, or
// else one line ending in a newline for each positive coin. A jail shows only the people line.
TEST(FacilityListText, RowDetails) {
  GlobalState state(5u);
  state.finance.playerCurrency = "$";
  Facility facility;
  facility.people.push_back(std::make_unique<Person>(personEmployee));
  facility.mining.kWafterPER = 1234.5;
  facility.meter.kWhPriceUSD = 0.12;
  EXPECT_EQ(facilityRowDetails(state, facility), "1 employee\n1,234.50 kWh @ $ 0.12\nno mining");
  facility.mining.hashRateCoinTHs["BTC"] = 0.5;
  facility.mining.hashRateCoinTHs["ETH"] = 0;  // an entry at 0: neither "no mining" nor a line
  facility.mining.hashRateCoinTHs["XMR"] = 2e-6;
  facility.people.push_back(std::make_unique<Person>(personEmployee));
  EXPECT_EQ(facilityRowDetails(state, facility), "2 employees\n1,234.50 kWh @ $ 0.12\nBTC " + GlobalState::formatHashRateTHs(0.5) +
                                                     "\nXMR " + GlobalState::formatHashRateTHs(2e-6) + "\n");
  facility.building.isJail = true;
  EXPECT_EQ(facilityRowDetails(state, facility), "2 employees");
}

// The number in brackets adds the muted alert kinds, the bills setting, and one more when the
// phone pop-out is off: {1, 2, 9}, 2, false gives 3 + 2 + 1 = 6. A total of 0 shows the bare
// label.
TEST(FacilityListText, AutopilotLabelCountsTheChangedChoices) {
  struct Case {
    std::set<int32_t> muted;
    int bills;
    bool popOut;
    const char* label;
  };
  const Case cases[] = {
      {{}, 0, true, "Idle autopilot"},
      {{3}, 1, true, "Idle autopilot (2)"},
      {{1, 2, 9}, 2, false, "Idle autopilot (6)"},
      {{}, 0, false, "Idle autopilot (1)"},
  };
  for (const Case& c : cases) {
    AutopilotChoices choices;
    choices.mutedAlertKinds = c.muted;
    choices.autopilotBills = c.bills;
    choices.phonePopOut = c.popOut;
    EXPECT_EQ(autopilotLabel(choices), c.label);
  }
}

}  // namespace
