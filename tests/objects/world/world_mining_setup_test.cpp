// Mass mining set-up: devices set, already set, skipped and refused, the report texts, and the challenges a target completes.
#include <gtest/gtest.h>

#include "MiningTestSupport.h"
#include "objects/story/Challenge.h"

#include <cmath>
#include <set>

using namespace mining_test;

namespace {

// Wraps the set-for-all call: given a device type, a sub type, a percentage, a test for "already
// set" and the change to apply, the tests expect true only when at least one device changed.
class MassSetUp : public MiningWorld {
protected:
  // Sets every GPU of the shown item to mine the coin.
  bool mineAll(const std::string& ticker, const std::string& algo) {
    // A GPU counts as already set when its target already is the ticker; otherwise it is asked to
    // take the target if possible.
    return world.setForAllItemsInRack(
        itGPU, stNone, 0, [ticker](Item* d) { return d->mining.miningTarget == ticker; },
        [ticker, algo](Item* d) { d->setMiningTargetIfPossible(ticker, algo); });
  }
  // The overclock is compared after rounding to whole percent, so 0.6 stored as 0.59999... still
  // counts as 60 and as already set.
  bool overclockAll(int itemType, int percent) {
    return world.setForAllItemsInRack(
        itemType, stNone, percent, [percent](Item* d) { return std::lround(d->getOverclock01() * 100) == percent; },
        [this, percent](Item* d) { d->changeOverclockRate(percent * 0.01, world.globalState.datum); });
  }
  // The first coin of the market a GPU can mine.
  const Coin& gpuCoin() {
    // Returns the first market coin the GPU type can compute and marks it active as a side effect;
    // with no such coin the test fails by exception.
    const Object* gpu = world.registry.get("gpu-1060");
    for (Coin& coin : world.globalState.coinMarket.coins)
      if (gpu->hashRate.count(coin.algo)) {
        coin.active = true;
        return coin;
      }
    throw std::runtime_error("no coin for the GPU");
  }
  // The report text the software screen shows after a set-for-all.
  std::string message() const { return world.software.getErrorString(); }
};

}  // namespace

// A second set-for-all with the same coin changes nothing, returns false and leaves no report.
TEST_F(MassSetUp, EveryGpuAlreadyOnTheCoinChangesNothingAndShowsNothing) {
  const Coin& coin = gpuCoin();
  std::vector<std::unique_ptr<Item>> pcs;
  for (int i = 0; i < 2; i++) pcs.push_back(buildPC("Rig " + std::to_string(i + 1)));
  rackOf(std::move(pcs));
  // Two default PCs give four GPU rows.
  ASSERT_EQ(rowsOf(itGPU).size(), 4u);
  EXPECT_TRUE(mineAll(coin.ticker, coin.algo));
  const double rate = facilityRate(coin.ticker);
  EXPECT_GT(rate, 0);
  EXPECT_EQ(message(), "") << "nothing failed: no message";

  EXPECT_FALSE(mineAll(coin.ticker, coin.algo));
  EXPECT_EQ(message(), "");
  EXPECT_DOUBLE_EQ(facilityRate(coin.ticker), rate);
}

// The memory check counts one more gigabyte only for a GPU that is not mining yet.
TEST_F(MassSetUp, MemoryCountsOneMoreGigabyteForAGpuThatDoesNotMineYet) {
  const Coin& coin = gpuCoin();
  Parts parts;
  parts.gpus = 1;
  parts.ramModules = 0;
  std::unique_ptr<Item> pc = buildPC("Tight", parts);
  // Exactly the memory the system and one mining GPU need.
  Item* gpu = nullptr;
  // Walks the whole PC tree and keeps the last GPU found; returning true lets the walk go on.
  pc->recursiveIterate([&gpu](Item& item) {
    if (item.type() && item.type()->type == itGPU) gpu = &item;
    return true;
  });
  RAMRequirement need;
  need.osHint = 1;
  pc->hasEnoughRAM(need);
  // The modules go onto the PC's first content, the board, until the installed amount equals the
  // requirement.
  Item* board = pc->contents.front();
  for (int i = 0; i < need.totalGB; i++) add(*board, "ram-ddr4-1gb");
  RAMRequirement check;
  check.osHint = 1;
  pc->hasEnoughRAM(check);
  ASSERT_EQ(check.installedGB, check.totalGB) << "the fixture's premise: exactly what the system needs";
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(std::move(pc));
  rackOf(std::move(pcs));

  // Not mining yet: one more GB is needed than installed, the GPU keeps its state.
  RAMRequirement refused;
  refused.osHint = 1;
  // The expected refusal is read from the PC as it sits in the rack, then raised by the one
  // gigabyte a GPU that starts mining adds.
  world.software.getComputers().front()->item->hasEnoughRAM(refused);
  refused.totalGB += 1;
  EXPECT_FALSE(mineAll(coin.ticker, coin.algo));
  EXPECT_EQ(gpu->mining.miningTarget, "");
  // The report: a header, the counts of set and failed items, a blank line, then one line per
  // failed PC as "Name: reason".
  EXPECT_EQ(message(), "ACTION FAILED\n\n0 items set successfully\n1 item failed to set\n\nTight: " + refused.getMessage() + "\n");

  // Already mining another target with its GB installed: the GB is counted once and the change goes ahead.
  add(*board, "ram-ddr4-1gb");
  gpu->mining.miningTarget = "other";
  world.software.setErrorString("");
  EXPECT_TRUE(mineAll(coin.ticker, coin.algo));
  EXPECT_EQ(gpu->mining.miningTarget, coin.ticker);
  EXPECT_EQ(message(), "");
}

// Each case builds two PCs, sets every GPU's heat and starting overclock, runs one set-for-all and
// checks the return value, the report's first lines and its last line.
TEST_F(MassSetUp, ReportLinesForPowerHeatAndMissingSystems) {
  struct Case {
    const char* what;
    int percent;        // overclock asked for (0: a mining target)
    double heatC;       // every GPU's tile temperature
    double overclockBefore;
    bool secondHasSystem;
    bool weakSupply;
    bool expectChanged;
    const char* summary;  // the lines before the report
    const char* reportEnd;
  } cases[] = {
      {"a weak supply refuses the overclock of every GPU", 60, 20, 0, true, true, false,
       "ACTION FAILED\n\n0 items set successfully\n2 items failed to set\n", "PSU capacity (300 W).\n"},
      {"too hot to raise the overclock", 20, 86, 0.1, true, false, false,
       "ACTION FAILED\n\n0 items set successfully\n2 items failed to set\n",
       "Aborted because the temperature is beyond the safe limit.\nLower the heat or setup manually."},
      {"too hot for a mining target", 0, 86, 0, true, false, false,
       "ACTION FAILED\n\n0 items set successfully\n2 items failed to set\n",
       "Aborted because the temperature is beyond the safe limit.\nLower the heat or setup manually."},
      {"lowering the overclock goes ahead when hot", 10, 86, 0.3, true, false, true, "", ""},
      {"a PC without a system is skipped, beside a failure", 60, 20, 0, false, true, false,
       "ACTION FAILED\n\n0 items set successfully\n1 item failed to set\n1 item skipped (no operating system)\n",
       "PSU capacity (300 W).\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parts strong;
    strong.gpus = 1;
    Parts weak = strong;
    weak.psu = "psu-300-80-0";
    Parts second = c.weakSupply ? weak : strong;
    if (!c.secondHasSystem) second.os = "";
    std::vector<std::unique_ptr<Item>> pcs;
    pcs.push_back(buildPC("First", c.weakSupply ? weak : strong));
    pcs.push_back(buildPC("Second", second));
    // The case's index comes from its position in the array and places each case's rack on its own
    // tiles: x is 2 or 6 by parity, y is 2, 2, 5, 5, 8 for cases 0 to 4.
    const int index = static_cast<int>(&c - cases);
    Item* rack = rackOf(std::move(pcs), 2 + (index % 2) * 4, 2 + (index / 2) * 3);
    for (const SoftwareRow& row : rowsOf(itGPU)) {
      row.device->heatFromTileC = c.heatC;
      row.device->fakeOverclock(c.overclockBefore);
    }
    // A percentage of 0 means the case sets a mining target instead of an overclock.
    const bool changed = c.percent ? overclockAll(itGPU, c.percent) : mineAll(gpuCoin().ticker, gpuCoin().algo);
    EXPECT_EQ(changed, c.expectChanged);
    const std::string text = message();
    // The summary must be a prefix and the report end a suffix of the text; for the case that goes
    // ahead both are empty and match any text.
    EXPECT_EQ(text.substr(0, std::string(c.summary).size()), c.summary) << text;
    EXPECT_TRUE(text.size() >= std::string(c.reportEnd).size() &&
                text.compare(text.size() - std::string(c.reportEnd).size(), std::string::npos, c.reportEnd) == 0)
        << text;
    // On a refusal every GPU keeps the overclock it had before.
    if (!c.expectChanged) {
      for (const SoftwareRow& row : rowsOf(itGPU)) EXPECT_DOUBLE_EQ(row.device->getOverclock01(), c.overclockBefore);
    }
    (void)rack;
  }
}

// The power line names the PC and gives demand and capacity in whole watts.
TEST_F(MassSetUp, ThePowerLineNamesThePcWithDemandAndCapacityInWholeWatts) {
  Parts weak;
  weak.psu = "psu-300-80-0";
  weak.gpus = 1;
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Weak", weak));
  rackOf(std::move(pcs));
  Item* pc = world.software.getComputers().front()->item;
  Item* gpu = rowsOf(itGPU).front().device;
  // The demand at +60 % is read with a fake overclock and then reset to 0, so the set-for-all
  // below starts from an unchanged GPU.
  gpu->fakeOverclock(0.6);
  const int demand = pc->maxPowerNeedW();
  gpu->fakeOverclock(0);
  ASSERT_GT(demand, 300) << "the fixture's premise";
  EXPECT_FALSE(overclockAll(itGPU, 60));
  EXPECT_EQ(message(), "ACTION FAILED\n\n0 items set successfully\n1 item failed to set\n\nWeak: Power demand (" +
                           std::to_string(demand) + " W) exceeds PSU capacity (300 W).\n");
  EXPECT_DOUBLE_EQ(gpu->getOverclock01(), 0);
}

// Without a report text nothing is shown, and with the software screen closed the call changes
// nothing.
TEST_F(MassSetUp, WithoutTheScreenOrAFacilityNothingChanges) {
  const Coin& coin = gpuCoin();
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Rig"));
  rackOf(std::move(pcs));
  // Dropping the screen's message text while the 90 °C heat makes the mining target fail means the
  // failure leaves no report.
  world.software.errorText.reset();
  for (const SoftwareRow& row : rowsOf(itGPU)) row.device->heatFromTileC = 90;
  EXPECT_FALSE(mineAll(coin.ticker, coin.algo));
  EXPECT_EQ(message(), "") << "a missing message text drops the report";
  world.software.close();
  EXPECT_FALSE(mineAll(coin.ticker, coin.algo));
}

// Checks which challenges a mining target completes, by target name, algorithm and device sub
// type.
TEST_F(MassSetUp, ChallengesThatAMiningTargetCompletes) {
  struct Case {
    const char* target;
    const char* algorithm;
    int subType;
    std::vector<int> active;
    std::vector<int> completed;  // besides 33, completed in every case
  } cases[] = {
      {"Batica", "SHA-256d", stNone, {11}, {11}},
      {"Batica", "SHA-256d", stPC, {}, {}},
      {"MSIM", "Msim", stNone, {36}, {36, 91}},
      {"MSIM", "Msim", stNone, {}, {91}},
      {"WEBsim", "Usim", stNone, {79, 84}, {79, 84}},
      {"DBsim", "Usim", stNone, {78}, {78}},
      {"batica", "SHA-256d", stNone, {11}, {}},
      {"Monika", "Ethash", stFPGA, {31}, {31}},
      {"Monika", "Ethash", stFPGA, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " " + c.algorithm);
    GlobalState& state = world.globalState;
    // Each case starts from no active and no completed challenges, then creates only the
    // challenges it lists.
    state.scenario.challenges.clear();
    state.scenario.challengeCompleted.clear();
    for (int id : c.active) state.scenario.challenges.push_back(Challenge::createByType(id));
    world.checkMiningChallenge(c.target, c.algorithm, c.subType);
    // Challenge 33 is expected in every case, besides the case's own list; e.g. the lower-case
    // "batica" case with 11 active completes only 33, so the target name is matched case by case.
    std::set<int> expected(c.completed.begin(), c.completed.end());
    expected.insert(33);
    EXPECT_EQ(state.scenario.challengeCompleted, expected);
  }
}

// The "getting serious" challenge needs more than 35 GPU miners: 35 leave it open, the 36th
// completes it.
TEST_F(MassSetUp, MoreThanThirtyFiveGpuMinersCompleteTheSeriousChallenge) {
  GlobalState& state = world.globalState;
  std::vector<std::unique_ptr<Item>> pcs;
  for (int i = 0; i < 6; i++) {
    Parts parts;
    parts.gpus = 6;
    pcs.push_back(buildPC("Rig", parts));
  }
  rackOf(std::move(pcs));
  auto gpus = rowsOf(itGPU);
  ASSERT_EQ(gpus.size(), 36u);
  state.scenario.challenges.push_back(Challenge::createByType(goalGettingSerious));
  // Targets are set directly on the devices, not through a menu, before each check is run.
  for (size_t i = 0; i < 35; i++) gpus[i].device->mining.miningTarget = "ETH";
  world.checkMiningChallenge("Monika", "Ethash", stNone);
  EXPECT_EQ(state.scenario.challengeCompleted.count(goalGettingSerious), 0u) << "35 miners are not enough";
  gpus[35].device->mining.miningTarget = "ETH";
  world.checkMiningChallenge("Monika", "Ethash", stNone);
  EXPECT_EQ(state.scenario.challengeCompleted.count(goalGettingSerious), 1u);
}

// One PC already at +60 %, one set now and one refused by its weak supply: the call returns true
// because one device changed, and the report counts all three outcomes.
TEST_F(MassSetUp, TheSummaryCountsSetFailedAndAlreadySetDevices) {
  Parts strong;
  strong.gpus = 1;
  Parts weak = strong;
  weak.psu = "psu-300-80-0";
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Done", strong));
  pcs.push_back(buildPC("Next", strong));
  pcs.push_back(buildPC("Weak", weak));
  rackOf(std::move(pcs));
  auto gpus = rowsOf(itGPU);
  ASSERT_EQ(gpus.size(), 3u);
  // The first GPU is really overclocked to 0.6 beforehand, so it counts as already set.
  gpus[0].device->changeOverclockRate(0.6, world.globalState.datum);
  Item* weakPC = gpus[2].computer->item;
  gpus[2].device->fakeOverclock(0.6);
  // The weak PC's demand at +60 % is read through a fake overclock and reset to 0, to build the
  // expected power line.
  const int demand = weakPC->maxPowerNeedW();
  gpus[2].device->fakeOverclock(0);

  EXPECT_TRUE(overclockAll(itGPU, 60));
  EXPECT_DOUBLE_EQ(gpus[1].device->getOverclock01(), 0.6);
  EXPECT_DOUBLE_EQ(gpus[2].device->getOverclock01(), 0);
  EXPECT_EQ(message(), "ACTION FAILED\n\n1 item set successfully\n1 item failed to set\n1 item was already set\n\nWeak: Power demand (" +
                           std::to_string(demand) + " W) exceeds PSU capacity (300 W).\n");
  // After the mixed outcome the facility's rate still equals the sum over its items.
  EXPECT_NEAR(facilityRate(gpuCoin().ticker), itemsRate(gpuCoin().ticker), 1e-9);
}
