// The overclock and mining target menus of the software screen, and a hall set up through them as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MiningTestSupport.h"
#include "objects/context/GoalIds.h"

using namespace mining_test;

namespace {

// Adds label builders matching the menu's texts, e.g. level(20) gives "Compute power +20%", plus a
// coin lookup by ticker.
class MiningMenus : public MiningWorld {
protected:
  const std::string kNone = "No overclocking";
  std::string level(int percent) const { return "Compute power +" + std::to_string(percent) + "%"; }
  Coin* coin(const std::string& ticker) { return world.globalState.coinMarket.getCoin(ticker); }
  // The label a coin entry carries, as "TICKER Name (algo)"; tests find coin entries by this
  // string, so it must match the menu exactly.
  std::string coinLabel(const Coin& c) const { return c.ticker + " " + c.name + " (" + c.algo + ")"; }
};

}  // namespace

// For a whole device type, the six levels need the basic skill for +10/+20 %, advanced for +30/+40
// % and expert for +50/+60 %, and an FPGA also needs its own skill for every level.
TEST_F(MiningMenus, OverclockLevelsFollowTheSkillLevelAndTheFpgaSkill) {
  const std::string advanced = getRequiredSkillErrorText(skillOverclockAdvanced);
  const std::string expert = getRequiredSkillErrorText(skillOverclockExpert);
  const std::string basic = getRequiredSkillErrorText(skillOverclockBasic);
  const std::string fpga = getRequiredSkillErrorText(skillOverclockingFPGA);
  // Each case lists the skills given and one expected disabled reason per level, an empty string
  // meaning enabled.
  struct Case {
    const char* what;
    std::vector<int> skills;
    const char* deviceKey;
    std::vector<std::string> reasons;  // +10 % .. +60 %
  } cases[] = {
      {"no skill", {}, "gpu-1060", {basic, basic, advanced, advanced, expert, expert}},
      {"basic", {skillOverclockBasic}, "gpu-1060", {"", "", advanced, advanced, expert, expert}},
      {"advanced", {skillOverclockAdvanced}, "gpu-1060", {"", "", "", "", expert, expert}},
      {"expert", {skillOverclockExpert}, "gpu-1060", {"", "", "", "", "", ""}},
      {"an FPGA without its skill", {skillOverclockExpert}, "fpga-1", {fpga, fpga, fpga, fpga, fpga, fpga}},
      {"an FPGA with it", {skillOverclockBasic, skillOverclockingFPGA}, "fpga-1", {"", "", advanced, advanced, expert, expert}},
  };
  // The wear side text expected for each level, +10 % through +60 %.
  const int wear[] = {2, 5, 10, 20, 40, 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All four skills are cleared before each case so skills from earlier cases do not carry over.
    for (int skill : {skillOverclockBasic, skillOverclockAdvanced, skillOverclockExpert, skillOverclockingFPGA})
      founder->skills.erase(skill);
    for (int skill : c.skills) giveSkill(skill);
    const Object* type = world.registry.get(c.deviceKey);
    ASSERT_NE(type, nullptr);
    // With no row and only a type, the menu sets one level for every device of that type, so no
    // entry is marked.
    world.popContextOverclock(nullptr, type);
    // Eight entries: "No overclocking", the six levels and "Cancel".
    ASSERT_EQ(labels().size(), 8u);
    EXPECT_EQ(labels().front(), kNone);
    EXPECT_EQ(labels().back(), "Cancel");
    EXPECT_EQ(world.contextMenu.pictureScale, 2);
    EXPECT_EQ(world.contextMenu.origin, originSoftware);
    for (int i = 0; i < 6; i++) {
      // The index is shifted by one to skip the "No overclocking" entry at the front.
      const ContextMenuItem& e = world.contextMenu.entries[i + 1];
      EXPECT_EQ(e.label, level(10 * (i + 1)));
      EXPECT_EQ(e.sideText, "Wear +" + std::to_string(wear[i]) + "%");
      EXPECT_EQ(e.disabledReason, c.reasons[i]) << e.label;
      EXPECT_EQ(e.mark, 0) << "no mark in the menu for a whole type";
    }
  }
  // Neither a row nor a type: the call only clears, and no menu is shown.
  world.popContextOverclock(nullptr, nullptr);
  EXPECT_FALSE(world.contextMenu.isVisible()) << "with neither a row nor a type the menu only clears";
}

// The menu of a single GPU marks its current level and refuses the levels its 300 W supply cannot
// carry.
TEST_F(MiningMenus, OneComponentsMenuMarksItsLevelAndNamesTheWeakSupply) {
  giveSkill(skillOverclockExpert);
  Parts weak;
  weak.psu = "psu-300-80-0";
  weak.gpus = 1;
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Weak", weak));
  rackOf(std::move(pcs));
  const SoftwareRow row = rowsOf(itGPU).front();
  Item* pc = row.computer->item;
  Item* gpu = row.device;
  // The real overclock is set to 0.2 before the pop, so exactly the +20 % entry should carry mark
  // 3.
  gpu->changeOverclockRate(0.2, world.globalState.datum);

  world.popContextOverclock(&row, nullptr);
  EXPECT_EQ(world.contextMenu.pictureScale, 1);
  EXPECT_EQ(world.contextMenu.getTargetItem(), gpu);
  EXPECT_DOUBLE_EQ(gpu->getOverclock01(), 0.2) << "building the menu leaves the real overclock";
  int marked = 0;
  for (const ContextMenuItem& e : world.contextMenu.entries) {
    if (e.mark == 3) {
      marked++;
      EXPECT_EQ(e.label, level(20));
    }
  }
  EXPECT_EQ(marked, 1);
  // With a level set, "No overclocking" carries mark 1, like every unselected entry.
  EXPECT_EQ(entry(kNone)->mark, 1);

  const int capacity = pc->getAvailablePowerW(world.globalState.datum);
  bool someRefused = false;
  // Each level's expected reason is derived the way the menu must derive it: set a fake overclock,
  // read the PC's peak demand, restore 0.2; e.g. a 350 W demand against 300 W capacity gives
  // "Power demand (350 W) exceeds PSU capacity (300 W)." and anything at or under capacity gives
  // an empty reason.
  for (int percent = 10; percent <= 60; percent += 10) {
    gpu->fakeOverclock(percent / 100.0);
    const int demand = pc->maxPowerNeedW();
    gpu->fakeOverclock(0.2);
    const std::string expected = demand > capacity ? "Power demand (" + std::to_string(demand) + " W) exceeds PSU capacity (" +
                                                         std::to_string(capacity) + " W)."
                                                   : "";
    someRefused |= demand > capacity;
    EXPECT_EQ(entry(level(percent))->disabledReason, expected) << percent;
  }
  // The test only proves anything if at least one level is really refused.
  EXPECT_TRUE(someRefused) << "the fixture's premise: the supply is too weak for the top levels";

  EXPECT_TRUE(click(kNone));
  EXPECT_DOUBLE_EQ(gpu->getOverclock01(), 0);
  // Popping again after choosing "No overclocking" moves mark 3 onto that entry.
  world.popContextOverclock(&row, nullptr);
  EXPECT_EQ(entry(kNone)->mark, 3);
  // Cancel leaves the overclock where it was.
  EXPECT_TRUE(click("Cancel"));
  EXPECT_DOUBLE_EQ(gpu->getOverclock01(), 0);
}

// A CPU's target menu lists only the coins its type has a hash rate for, in market order, and
// offers "Stop mining" only once a target is set.
TEST_F(MiningMenus, TargetMenuOfOneDevice) {
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Rig"));
  rackOf(std::move(pcs));
  const SoftwareRow cpuRow = rowsOf(itCPU).front();
  const Object* cpu = cpuRow.device->type();
  // All coins are made active so that only the algorithm filter can remove an entry.
  for (Coin& c : world.globalState.coinMarket.coins) c.active = true;
  // Keeps the last coin whose algorithm the CPU cannot compute, proving that the filter below has
  // something to drop.
  Coin* odd = nullptr;
  for (Coin& c : world.globalState.coinMarket.coins)
    if (!cpu->hashRate.count(c.algo)) odd = &c;
  ASSERT_NE(odd, nullptr) << "some coin's algorithm the CPU cannot compute";

  world.popContextCoin(cpuRow);
  std::vector<std::string> expected;
  for (const Coin& c : world.globalState.coinMarket.coins)
    if (cpu->hashRate.count(c.algo)) expected.push_back(coinLabel(c));
  expected.push_back("Cancel");
  EXPECT_EQ(labels(), expected) << "no Stop mining while it does not mine; only computable coins";
  EXPECT_EQ(world.contextMenu.origin, originSoftware);
  EXPECT_EQ(world.contextMenu.pictureScale, 1);

  // Runs only when the market's first coin is one the CPU can compute; otherwise it has no entry
  // to check.
  Coin& first = world.globalState.coinMarket.coins.front();
  ContextMenuItem* e = entry(coinLabel(first));
  if (e) {
    // The side text is the type's hash rate for that algorithm divided by 1,000,000 and formatted
    // by the global TH/s formatter.
    EXPECT_EQ(e->sideText, GlobalState::formatHashRateTHs(cpu->hashRate.at(first.algo) / 1000000));
    // An inactive coin stays listed but is disabled with the coin's own failure reason; the coin
    // is made active again afterwards for the rest of the test.
    first.active = false;
    world.popContextCoin(cpuRow);
    EXPECT_EQ(entry(coinLabel(first))->disabledReason, first.getMiningFailReason());
    first.active = true;
  }

  // Choosing a coin sets it, the facility's sum follows, and the menu then offers to stop.
  const Coin& chosen = *std::find_if(world.globalState.coinMarket.coins.begin(), world.globalState.coinMarket.coins.end(),
                                     [cpu](const Coin& c) { return cpu->hashRate.count(c.algo) > 0; });
  world.popContextCoin(cpuRow);
  EXPECT_TRUE(click(coinLabel(chosen)));
  EXPECT_EQ(cpuRow.device->mining.miningTarget, chosen.ticker);
  // After the choice the facility's rate for the coin is positive and equals the sum over its
  // items, and the start-mining goal is counted once.
  EXPECT_GT(facilityRate(chosen.ticker), 0);
  EXPECT_DOUBLE_EQ(facilityRate(chosen.ticker), itemsRate(chosen.ticker));
  EXPECT_EQ(world.globalState.scenario.challengeCompleted.count(goalStartMining), 1u);
  world.popContextCoin(cpuRow);
  EXPECT_EQ(labels().front(), "Stop mining");
  EXPECT_TRUE(click("Stop mining"));
  EXPECT_EQ(cpuRow.device->mining.miningTarget, "");
  EXPECT_DOUBLE_EQ(facilityRate(chosen.ticker), 0);
}

// A GPU that does not yet mine needs one more gigabyte than is installed, a GPU already mining
// does not, and without the GPU mining technology every coin is refused.
TEST_F(MiningMenus, TargetMenuRequirementsAndMemory) {
  for (Coin& c : world.globalState.coinMarket.coins) c.active = true;
  Parts parts;
  parts.gpus = 1;
  parts.ramModules = 0;
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Tight", parts));
  rackOf(std::move(pcs));
  const SoftwareRow gpuRow = rowsOf(itGPU).front();
  Item* pc = gpuRow.computer->item;
  // Exactly enough memory for the present miners (none).
  RAMRequirement need;
  pc->hasEnoughRAM(need);
  for (int i = 0; i < need.totalGB; i++) add(*pc->contents.front(), "ram-ddr4-1gb");

  // The expected refusal is the current requirement plus the one gigabyte the GPU would add by
  // starting to mine.
  RAMRequirement refused;
  pc->hasEnoughRAM(refused);
  refused.totalGB += 1;
  world.popContextCoin(gpuRow);
  ASSERT_GT(labels().size(), 1u);
  // Every entry but the last ("Cancel") carries the memory refusal; the loop starts at 0 because
  // no "Stop mining" entry is shown while nothing mines.
  for (size_t i = 0; i + 1 < labels().size(); i++)
    EXPECT_EQ(world.contextMenu.entries[i].disabledReason, refused.getMessage()) << labels()[i];

  // Mining already, with its GB installed: every coin is open again.
  add(*pc->contents.front(), "ram-ddr4-1gb");
  gpuRow.device->mining.miningTarget = "x";
  world.popContextCoin(gpuRow);
  for (size_t i = 1; i + 1 < labels().size(); i++) EXPECT_EQ(world.contextMenu.entries[i].disabledReason, "") << labels()[i];

  // Without the GPU mining technology every coin names it, in both menus; the multi menu needs no memory.
  world.globalState.getCompanyTech().erase(techGPUmining);
  // The target is cleared so that the single menu's first entry is a coin, not "Stop mining".
  gpuRow.device->mining.miningTarget.clear();
  world.popContextCoin(gpuRow);
  EXPECT_EQ(world.contextMenu.entries.front().disabledReason, getRequiredSkillErrorText(techGPUmining));
  // The menu for all devices of the type always starts with "Stop mining", so its first coin is
  // entries[1]; it shows the technology refusal but no memory refusal.
  world.popContextCoinMulti(gpuRow.device->type());
  EXPECT_EQ(labels().front(), "Stop mining");
  EXPECT_EQ(world.contextMenu.entries[1].disabledReason, getRequiredSkillErrorText(techGPUmining));
  EXPECT_FALSE(world.software.showSetAllHint);
}

// "Stop mining" for a type that mines nowhere leaves the hall's power and every GPU's target as
// they were.
TEST_F(MiningMenus, StopMiningForATypeThatDoesNotMineChangesNothing) {
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Rig"));
  rackOf(std::move(pcs));
  const double before = hall->mining.kW;
  world.popContextCoinMulti(rowsOf(itGPU).front().device->type());
  EXPECT_TRUE(click("Stop mining"));
  EXPECT_DOUBLE_EQ(hall->mining.kW, before);
  for (const SoftwareRow& row : rowsOf(itGPU)) EXPECT_EQ(row.device->mining.miningTarget, "");
}

// As a player: a hall with a rack of PCs, every GPU set to one coin through the "set for all" menu, one GPU
// overclocked through its own overclock menu; the hall's mining sum follows each step.
TEST_F(MiningMenus, AHallOfPcsSetToOneCoinAndOneOverclocked) {
  // The basic overclocking skill is enough for the +20 % level chosen below.
  giveSkill(skillOverclockBasic);
  std::vector<std::unique_ptr<Item>> pcs;
  for (int i = 0; i < 4; i++) pcs.push_back(buildPC("Rig " + std::to_string(i + 1)));
  rackOf(std::move(pcs));
  const Object* gpuType = rowsOf(itGPU).front().device->type();
  // Chooses the first market coin the GPU type can compute and activates it.
  Coin* chosen = nullptr;
  for (Coin& c : world.globalState.coinMarket.coins)
    if (!chosen && gpuType->hashRate.count(c.algo)) chosen = &c;
  ASSERT_NE(chosen, nullptr);
  chosen->active = true;
  const std::string ticker = chosen->ticker;
  EXPECT_DOUBLE_EQ(facilityRate(ticker), 0);

  world.popContextCoinMulti(gpuType);
  EXPECT_TRUE(click(coinLabel(*chosen)));
  for (const SoftwareRow& row : rowsOf(itGPU)) EXPECT_EQ(row.device->mining.miningTarget, ticker);
  // After the set-for-all choice every GPU mines the coin and the hall's rate equals the sum over
  // its items.
  const double allMining = facilityRate(ticker);
  EXPECT_GT(allMining, 0);
  EXPECT_DOUBLE_EQ(allMining, itemsRate(ticker));
  EXPECT_EQ(world.software.getErrorString(), "") << "nothing failed";
  EXPECT_EQ(world.globalState.scenario.challengeCompleted.count(goalStartMining), 1u);

  // One GPU's overclock menu, reached through its software row, raises only that device to +20 %.
  const SoftwareRow one = rowsOf(itGPU).front();
  world.popContextOverclock(&one, nullptr);
  EXPECT_TRUE(click(level(20)));
  EXPECT_DOUBLE_EQ(one.device->getOverclock01(), 0.2);
  const double overclocked = facilityRate(ticker);
  EXPECT_GT(overclocked, allMining);
  // The check allows a relative 1e-12 because the hall's sum and the items' sum may add in a
  // different order.
  EXPECT_NEAR(overclocked, itemsRate(ticker), overclocked * 1e-12);

  // Choosing the coin again counts them all as already set and changes nothing.
  world.popContextCoinMulti(gpuType);
  EXPECT_TRUE(click(coinLabel(*chosen)));
  EXPECT_DOUBLE_EQ(facilityRate(ticker), overclocked);

  world.popContextOverclock(&one, nullptr);
  EXPECT_TRUE(click(kNone));
  // Returning the GPU to no overclocking brings the hall back to the rate it had before, within
  // the same relative tolerance.
  EXPECT_NEAR(facilityRate(ticker), allMining, allMining * 1e-12);
}
