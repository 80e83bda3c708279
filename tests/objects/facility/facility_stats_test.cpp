// The facility window's statistics: the row summaries, what is counted once and where, and the empty facility.
#include <gtest/gtest.h>

#include "FacilityTaskTestSupport.h"

using namespace facility_task_test;

namespace {

// Each test starts from the TaskTest fixture's hall; holderOf fills it with holders whose parts
// have chosen targets and power states, so a row's summary can be predicted from the entries.
class FacilityStats : public TaskTest {
protected:
  // A rack-less holder on the floor with that many parts of the key, each set as the entry says.
  struct Part {
    std::string target;
    bool on;
  };
  void holderOf(const std::string& key, const std::vector<Part>& parts, int x) {
    // The "rack2x1x45U" holder is owned here until place() takes it over at the end, and the parts
    // are added before it lands on the floor.
    auto holder = std::unique_ptr<Item>(make("rack2x1x45U"));
    for (const Part& part : parts) {
      Item* item = addTo(*holder, make(key));
      item->mining.miningTarget = part.target;
      // 1 powers the part and 0 turns it off; a turned-off part still counts under its target and
      // is also counted as turned off.
      item->changePowered(part.on ? 1 : 0, state.datum);
    }
    place(std::move(holder), x, 2);
  }
};

}  // namespace

TEST_F(FacilityStats, SummariesCountTargetsAndTurnedOffItemsInTheirOrder) {
  // Six CPUs: four with BTC and two with an empty target, which shows as "No target (2)". The last
  // one is off, which gives "1 is turned off."
  holderOf("cpu-7-12gen", {{"BTC", true}, {"BTC", true}, {"BTC", true}, {"BTC", true}, {"", true}, {"", false}}, 1);
  // Both cards count under ETH, and the second one, being off, adds "1 is turned off."
  holderOf("gpu-1060", {{"ETH", true}, {"ETH", false}}, 4);
  for (int i = 0; i < 5; i++) {
    // Five air conditioners on a three-wide block: i % 3 gives columns 8 to 10 and i / 3 gives
    // rows 8 and 9. The first three are powered, so the row reads "Powered (3), 2 are turned off."
    Item* unit = place(std::unique_ptr<Item>(make("ac")), 8 + i % 3, 8 + i / 3);
    unit->changePowered(i < 3 ? 1 : 0, state.datum);
  }
  const FacilityRows rows = collectFacilityStats(hall);
  struct Case {
    int row;
    const char* summary;
  };
  // Rows with no matching item read "(not found)"; FPGA and storage have none here because the
  // holders only carry CPUs and cards.
  for (const Case& c : {Case{facilityRowCPU, "BTC (4), No target (2), 1 is turned off."},
                        Case{facilityRowGPU, "ETH (2), 1 is turned off."},
                        Case{facilityRowAirConditioner, "Powered (3), 2 are turned off."},
                        Case{facilityRowFPGA, "(not found)"}, Case{facilityRowStorage, "(not found)"}}) {
    SCOPED_TRACE(getFacilityRowName(c.row));
    EXPECT_EQ(facilityRowSummary(rows[c.row]), c.summary);
  }
  // Air conditioners are counted but add no algorithms.
  EXPECT_TRUE(rows[facilityRowAirConditioner].algorithms.empty());
  std::set<std::string> gpuAlgorithms;
  // The GPU row's algorithms must be exactly the hash-rate keys of the card type, so the set is
  // built from the catalogue rather than written out.
  for (const auto& rate : typeOf("gpu-1060")->hashRate) gpuAlgorithms.insert(rate.first);
  EXPECT_FALSE(gpuAlgorithms.empty());
  EXPECT_EQ(rows[facilityRowGPU].algorithms, gpuAlgorithms);
}

TEST_F(FacilityStats, AnEmptyFacilityShowsNotFoundOnEveryRowAndHasNothing) {
  const FacilityRows rows = collectFacilityStats(hall);
  for (int row = 0; row < kFacilityRowCount; row++) {
    EXPECT_EQ(facilityRowSummary(rows[row]), "(not found)") << row;
    // facilityRowHas is false on every row when the hall is empty.
    EXPECT_FALSE(facilityRowHas(rows[row])) << row;
  }
}

TEST_F(FacilityStats, AGpuInAPcInARackCountsOnceAndItsHoldersNever) {
  PCParts parts;
  parts.gpus = 1;
  parts.ramModules = 1;
  std::vector<std::unique_ptr<Item>> inside;
  inside.push_back(buildPC(parts));
  // The PC goes inside a rack, so its GPU sits three levels deep: rack, case, board.
  rack(std::move(inside));
  const FacilityRows rows = collectFacilityStats(hall);
  // Adds up the counts over all targets of a row, whatever their names.
  auto total = [](const FacilityRow& row) {
    int n = 0;
    for (const auto& entry : row.targets) n += entry.second;
    return n;
  };
  EXPECT_EQ(total(rows[facilityRowGPU]), 1);
  EXPECT_EQ(total(rows[facilityRowCPU]), 1);
  EXPECT_EQ(total(rows[facilityRowStorage]), 1);
  // None of the test PC's parts falls in the FPGA, ASIC or air-conditioner rows.
  EXPECT_EQ(total(rows[facilityRowFPGA]) + total(rows[facilityRowASIC]) + total(rows[facilityRowAirConditioner]), 0);
  // The rack, the case and the board map to row -1, so they are never counted themselves; only the
  // parts inside them are.
  EXPECT_EQ(facilityRowOf(typeOf("rack2x1x45U")), -1);
  EXPECT_EQ(facilityRowOf(typeOf("caseBlack")), -1);
  EXPECT_EQ(facilityRowOf(typeOf("mboard-atx4-9-2")), -1);
}
