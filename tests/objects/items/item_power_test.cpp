// Item power and mining: PC start checks, RAM rules, power levels, hash rates per coin, wear-out switch-off.
#include <gtest/gtest.h>

#include <limits>

#include "ItemsTestSupport.h"

using namespace items_test;

namespace {

// The fixture supplies the shared state used below: the current datum and the coin to algorithm
// lookup.
class ItemPower : public ClockFixture {};

// Makes the part at that item type worn out (full wear, switched on).
void wearOut(Item& pc, int itemType) {
  // ASSERT_NE in this helper returns only from the helper; the calling test goes on.
  Item* part = find(pc, itemType);
  ASSERT_NE(part, nullptr);
  // Switched on with full wear, the part counts as worn out for the start checks.
  part->powered = 1;
  part->wear = 1;
}

}  // namespace

TEST_F(ItemPower, PCStartsOrRefusesWithReasonsInOrder) {
  // A part of a type that cannot wear out never counts as worn; the wear checks use a type that can.
  static Object wearingPSU = *typeOf("psu-700-80-18");
  static Object wearingBoard = *typeOf("mboard-atx4-9-2");
  // The copies get a wearing subtype; the catalogue types themselves stay unchanged.
  wearingPSU.subtype = stASIC;
  wearingBoard.subtype = stASIC;
  struct Case {
    const char* what;
    PCParts parts;
    // Applied to the built PC before the check; null means the PC is used as built.
    std::function<void(Item&)> change;
    std::string reason;
  } cases[] = {
      {"full PC", {}, nullptr, ""},
      {"no supply and no board", {.board = "", .psu = ""}, nullptr, "No power supply. Please insert a power supply unit."},
      {"worn supply", {}, [](Item& pc) { find(pc, itPSU)->object = &wearingPSU; wearOut(pc, itPSU); },
       "Power supply unit hardware failure. Please replace."},
      {"no board", {.board = ""}, nullptr, "No motherboard. Computer won't start."},
      {"worn board", {}, [](Item& pc) { find(pc, itMotherboard)->object = &wearingBoard; wearOut(pc, itMotherboard); },
       "Motherboard hardware failure. Please replace."},
      {"no CPU", {.cpu = "", .ram = ""}, nullptr, "No CPU. Computer won't start."},
      {"worn CPU", {}, [](Item& pc) { wearOut(pc, itCPU); }, "CPU hardware failure. Please replace."},
      {"short of RAM before power", {.ram = "ram-ddr4-1gb", .ramModules = 1, .psu = "psu-300-80-0"},
       [](Item& pc) { find(pc, itHDD)->customData["os"] = "WinOS"; }, "Cannot start. Need 2GB RAM."},
      // Board 25 + CPU 130 + RAM 2 x 3 + GPUs 2 x 140 + drive 35 + fan 6 = 482 W.
      {"weak supply", {.psu = "psu-300-80-0"}, nullptr, "Power demand (482 W) exceeds PSU capacity (300 W)."},
      {"overclocked GPU", {.psu = "psu-600-80-0"},
       [](Item& pc) { find(pc, itGPU)->overclock = 1; }, "Power demand (622 W) exceeds PSU capacity (600 W)."},
  };
  // The reasons show the check order: with no supply and no board the supply is reported, and RAM
  // comes before the power budget. Worked number for the last case: overclock 1 doubles one GPU's
  // 140 W, so 482 + 140 = 622 W.
  for (const Case& c : cases) {
    auto pc = buildPC(c.parts);
    if (c.change) c.change(*pc);
    EXPECT_EQ(pc->canPowerUpPC(state.datum), c.reason) << c.what;
  }
}

TEST_F(ItemPower, PowerNeedRoundsUp) {
  Object part;
  part.type = itGPU;
  // 0.3002 kW is 300.2 W, which rounds up to 301.
  part.kW = 0.3002;
  Item item(&part);
  EXPECT_EQ(item.maxPowerNeedW(), 301);
  auto pc = buildPC();
  EXPECT_EQ(pc->maxPowerNeedW(), 482);
  // The available figure is the 700 W of the default supply.
  EXPECT_EQ(pc->getAvailablePowerW(state.datum), 700);
  // Without a supply nothing is available.
  EXPECT_EQ(buildPC({.psu = ""})->getAvailablePowerW(state.datum), 0);
}

// RAM need from the boot drive's system, the hint and the number of GPU miners. Worked example for
// three miners: 2 GB for the system plus 1 GB for each of 3 miners is 5 GB, over the 4 GB
// installed.
TEST_F(ItemPower, RAMRuleTable) {
  struct Case {
    const char* what;
    int osHint;
    std::vector<std::pair<std::string, std::string>> drives;  // (os, boot)
    int ramGB;  // in 1 GB modules
    int miners;
    bool enough;
    int totalGB;
    int osGB;
    std::string message;
  } cases[] = {
      {"windows boot, 1 GB", 1, {{"WinOS", "1"}}, 1, 0, false, 2, 2, "Need 2GB RAM."},
      {"windows, two miners, 4 GB", 1, {{"WinOS", "1"}}, 4, 2, true, 4, 2, "Need 4GB RAM: 2 for OS and 1GB per GPU miner."},
      {"windows, three miners, 4 GB", 1, {{"WinOS", "1"}}, 4, 3, false, 5, 2,
       "Need 5GB RAM: 2 for OS and 1GB per GPU miner."},
      {"windows and linux, no boot", 1, {{"LinuxOS", ""}, {"WinOS", ""}}, 2, 0, true, 2, 2, "Need 2GB RAM."},
      {"windows and linux boot", 1, {{"WinOS", ""}, {"LinuxOS", "1"}}, 1, 0, true, 1, 1, "Need 1GB RAM."},
      {"boot drive decides, later ones ignored", 1, {{"LinuxOS", "1"}, {"WinOS", "1"}}, 1, 0, true, 1, 1, "Need 1GB RAM."},
      {"linux hint on windows", 3, {{"WinOS", "1"}}, 1, 0, true, 1, 1, "Need 1GB RAM."},
      {"windows hint on linux", 2, {{"LinuxOS", "1"}}, 1, 0, false, 2, 2, "Need 2GB RAM."},
      {"no system, no RAM", 1, {{"", ""}}, 0, 0, true, 0, 0, "Need 0GB RAM."},
  };
  for (const Case& c : cases) {
    // The PC starts with no drive so each case adds only its own drives.
    auto pc = buildPC({.ram = "ram-ddr4-1gb", .ramModules = c.ramGB, .gpus = 3, .drive = "", .os = ""});
    int miners = c.miners;
    // Marks the first c.miners real GPUs as mining.
    pc->recursiveIterate([&miners](Item& item) {
      if (isRealGPU(item.type()) && miners > 0) {
        item.mining.miningTarget = "ETH";
        miners--;
      }
      return true;
    });
    // Each drive is added with its system and boot mark.
    for (const auto& [os, boot] : c.drives) {
      Item* drive = addTo(*pc, make("hdd-1TB"));
      drive->customData["os"] = os;
      drive->customData["boot"] = boot;
    }
    // The hint goes in; hasEnoughRAM writes the total, system and installed figures.
    RAMRequirement r{c.osHint, 0, 0, 0};
    EXPECT_EQ(pc->hasEnoughRAM(r), c.enough) << c.what;
    EXPECT_EQ(r.totalGB, c.totalGB) << c.what;
    EXPECT_EQ(r.osGB, c.osGB) << c.what;
    EXPECT_EQ(r.installedGB, c.ramGB) << c.what;
    EXPECT_EQ(r.getMessage(), c.message) << c.what;
  }
}

// The card's rate grows with the overclock: 30000000 at overclock 0.1 gives 30 x 1.1 = 33 and at
// 0.5 gives 45.
TEST_F(ItemPower, HashRatePerCoinWithOverclock) {
  Object card;
  card.type = itGPU;
  card.kW = 0.2;
  card.hashRate["Ethash"] = 30000000;
  struct Case {
    const char* coin;
    double overclock;
    double rate;
  } cases[] = {
      {"ETH", 0, 30},
      {"ETH", 0.1, 33},
      {"ETH", 0.5, 45},
      {"BTC", 0.1, 0},   // an algorithm the card cannot run mines nothing
      {"NOPE", 0, 0},    // a coin the market does not know
  };
  for (const Case& c : cases) {
    Item gpu(&card);
    gpu.mining.miningTarget = c.coin;
    gpu.changeOverclockRate(c.overclock, state.datum);
    gpu.updatePowerUsage(state.datum);
    // After updatePowerUsage the power level is 1 plus the overclock.
    EXPECT_DOUBLE_EQ(gpu.getPowered(), 1 + c.overclock);
    Mining total;
    gpu.computeTotalHashRate(&total, state.algorithmOf());
    // Even a coin that mines nothing gets its own entry, with rate 0.
    ASSERT_EQ(gpu.mining.hashRateCoinTHs.count(c.coin), 1u) << c.coin;
    EXPECT_NEAR(gpu.mining.hashRateCoinTHs[c.coin], c.rate, 1e-9) << c.coin << " " << c.overclock;
    EXPECT_NEAR(total.hashRateCoinTHs[c.coin], c.rate, 1e-9);
    // Power draw scales with the same factor as the rate.
    EXPECT_DOUBLE_EQ(gpu.mining.kW, 0.2 * (1 + c.overclock));
  }
  // Computing never adds the algorithm to the shared type.
  EXPECT_EQ(card.hashRate.size(), 1u);
}

// Every GPU and CPU mines a coin with no algorithm known to the state, so rates are 0.
TEST_F(ItemPower, ComputingAPCTreeLeavesTheCatalogueUntouched) {
  auto pc = buildPC();
  const Object& gpuType = *typeOf("gpu-1060");
  const Object& cpuType = *typeOf("cpu-7-12gen");
  // Copies taken before computing, to check afterwards that the shared types were not changed.
  auto gpuRates = gpuType.hashRate;
  auto cpuRates = cpuType.hashRate;
  pc->recursiveIterate([](Item& item) {
    if (item.type() && (item.type()->type == itGPU || item.type()->type == itCPU)) item.mining.miningTarget = "ODD";
    return true;
  });
  pc->powerUp(true, true, state.datum);
  Mining facility;
  pc->computeTotalHashRate(&facility, state.algorithmOf());
  EXPECT_EQ(facility.hashRateCoinTHs.at("ODD"), 0);
  EXPECT_EQ(gpuType.hashRate, gpuRates);
  EXPECT_EQ(cpuType.hashRate, cpuRates);
}

TEST_F(ItemPower, PCTreeSumsPartsAndDividesByEfficiency) {
  auto pc = buildPC();
  // The efficiency is set on the PC only; the sums below do not depend on it.
  pc->pe = 0.9;
  Item* gpu = find(*pc, itGPU);
  Item* cpu = find(*pc, itCPU);
  gpu->mining.miningTarget = "ETH";
  cpu->mining.miningTarget = "BTC";
  pc->powerUp(true, true, state.datum);
  EXPECT_DOUBLE_EQ(gpu->getPowered(), 1.0);
  EXPECT_DOUBLE_EQ(find(*pc, itHDD)->getPowered(), 0.01);  // idle level of its type
  Mining facility;
  pc->computeTotalHashRate(&facility, state.algorithmOf());
  EXPECT_NEAR(facility.hashRateCoinTHs.at("ETH"), 17.2124 / 1e6, 1e-9);
  EXPECT_NEAR(facility.hashRateCoinTHs.at("BTC"), 49.665 / 1e6, 1e-9);
  // Board 25 + CPU 130 + RAM 6 + one mining GPU 140 + idle GPU 0 + drive 0.35 + fan 6 (the PC itself 0 kW).
  EXPECT_NEAR(facility.kW, 0.30735, 1e-9);
  // Parts are fed at their own efficiency of 1, the PC record adds them as they are.
  EXPECT_NEAR(facility.kWafterPER, 0.30735, 1e-9);
  // Only the GPU counts as a GPU miner; the CPU's target does not.
  EXPECT_EQ(pc->countGPUminers(), 1);

  // An unfinished install on the case: its own power only, none of its subtree.
  pc->backlog.set(1, 10);
  Mining again;
  pc->computeTotalHashRate(&again, state.algorithmOf());
  // Neither rates nor power are reported while the case has an open task.
  EXPECT_TRUE(again.hashRateCoinTHs.empty());
  EXPECT_EQ(again.kW, 0);
  // resetMining clears computed figures but keeps the chosen target.
  pc->resetMining();
  EXPECT_EQ(find(*pc, itGPU)->mining.miningTarget, "ETH");
}

TEST_F(ItemPower, SwitchingLevelsAndRecursion) {
  std::unique_ptr<Item> rack(make("rack2x1x45U"));
  Item* pc = addTo(*rack, buildPC().release());
  // With false as the second argument only the rack is switched; the call returns true because the
  // state changed.
  EXPECT_TRUE(rack->powerUp(true, false, state.datum));
  EXPECT_EQ(rack->getPowered(), 1.0);
  EXPECT_EQ(pc->getPowered(), 0.0);  // only the rack
  // Switching on again changes nothing and returns false.
  EXPECT_FALSE(rack->powerUp(true, false, state.datum));
  // Switching off with true as the second argument reaches the children too.
  EXPECT_TRUE(rack->powerUp(false, true, state.datum));
  Item solar(typeOf("solar0"));
  // A solar item is powered from the moment it is built.
  EXPECT_EQ(solar.getPowered(), 1.0);

  Item gpu(typeOf("gpu-1060"));
  // An algorithm the card cannot run leaves the target empty.
  gpu.setMiningTargetIfPossible("BTC", "NoSuchAlgorithm");
  EXPECT_TRUE(gpu.mining.miningTarget.empty());
  gpu.setMiningTargetIfPossible("BTC", "SHA-256d");
  EXPECT_EQ(gpu.mining.miningTarget, "BTC");
  // The overclock is stored without switching the card on.
  gpu.fakeOverclock(0.3);
  EXPECT_EQ(gpu.getPowered(), 0.0);
  EXPECT_EQ(gpu.getOverclock01(), 0.3);
  gpu.powerUp(true, true, state.datum);
  EXPECT_DOUBLE_EQ(gpu.getPowered(), 1.3);

  // A worn-out part switched on only loses its target.
  gpu.powerUp(false, true, state.datum);
  gpu.wear = 1;
  gpu.powerUp(true, true, state.datum);
  EXPECT_EQ(gpu.getPowered(), 0.0);
  EXPECT_TRUE(gpu.mining.miningTarget.empty());
}

TEST_F(ItemPower, WornOutPartsSwitchOff) {
  // A rig frame with two GPUs, one at its wear-out date.
  std::unique_ptr<Item> frame(make("frame2x1x45U"));
  Item* gpuA = addTo(*frame, make("gpu-1060"));
  Item* gpuB = addTo(*frame, make("gpu-1060"));
  for (Item* g : {gpuA, gpuB}) {
    g->mining.miningTarget = "ETH";
    g->powerUp(true, true, state.datum);
    g->wearStartDate = state.datum;
  }
  gpuA->wear = 0.5;
  gpuA->heatFromTileC = 61;
  // Worked example: gpuA is half worn and its wear started half of 4424.71 days plus 10 seconds
  // ago, so it reaches full wear by now.
  gpuA->wearStartDate = state.datum - 0.5 * 4424.71 * kDay - 10;
  double next = 0;
  std::map<Item*, double> worn;
  EXPECT_TRUE(frame->powerOffIfWornOut(state.datum, next, worn));
  EXPECT_EQ(gpuA->wear, 1);
  EXPECT_EQ(gpuA->getPowered(), 0);
  EXPECT_TRUE(gpuA->drawWearOutIcon);
  EXPECT_EQ(worn.size(), 1u);
  // The map records each worn item with its heat from tile.
  EXPECT_EQ(worn[gpuA], 61);
  EXPECT_EQ(gpuB->getPowered(), 1);
  // gpuB started wearing now from wear 0, so the next wear-out time is one full period from now.
  EXPECT_DOUBLE_EQ(next, state.datum + 4424.71 * kDay);

  // A worn CPU stops the whole PC.
  auto pc = buildPC();
  find(*pc, itCPU)->mining.miningTarget = "BTC";
  pc->powerUp(true, true, state.datum);
  Item* cpu = find(*pc, itCPU);
  // The CPU is one second past its wear-out time.
  cpu->wearStartDate = state.datum - 4424.71 * kDay - 1;
  next = 0;
  worn.clear();
  EXPECT_TRUE(pc->powerOffIfWornOut(state.datum, next, worn));
  EXPECT_TRUE(pc->drawWearOutIcon);
  EXPECT_EQ(pc->getPowered(), 0);
  EXPECT_EQ(find(*pc, itGPU)->getPowered(), 0);
}

TEST_F(ItemPower, DrivesAndSystems) {
  auto pc = buildPC({.drive = "", .os = ""});
  Item* last = nullptr;
  std::string name;
  // With no drives no system is found and last stays null.
  EXPECT_EQ(pc->getInstallingOS(nullptr, nullptr, &name, &last), "");
  EXPECT_EQ(last, nullptr);
  Item* a = addTo(*pc, make("hdd-1TB"));
  Item* b = addTo(*pc, make("ssd-preinstall-linux"));
  // The total is the sum of both drives' capacities.
  EXPECT_EQ(pc->getTotalHDDspaceGB(), a->type()->capacity + b->type()->capacity);
  EXPECT_FALSE(a->hasOperatingSystem());
  EXPECT_TRUE(b->hasOperatingSystem());
  EXPECT_FALSE(b->isDefaultBootDevice());
  EXPECT_EQ(a->customData.count("os"), 1u);  // reading "os" inserts the empty entry
  EXPECT_FALSE(a->hasWinLicense());
  // Checking the licence does not insert a key.
  EXPECT_EQ(a->customData.count("windowsLicense"), 0u);

  EXPECT_EQ(pc->getInstallingOS(nullptr, nullptr, &name, &last), "");
  EXPECT_EQ(last, b);
  EXPECT_EQ(name, "LinuxOS");  // the first drive has none, so the name is still empty at the second
  // An open task on the first drive makes it the installing one.
  a->backlog.set(2, 100);
  Item* installing = nullptr;
  BacklogEntry* task = nullptr;
  EXPECT_EQ(pc->getInstallingOS(&installing, &task, nullptr, &last), "install");
  EXPECT_EQ(installing, a);
  EXPECT_EQ(task, a->backlog.get(2));
  // The search stops at the installing drive, so last is a, not b.
  EXPECT_EQ(last, a);
}

TEST_F(ItemPower, AbsurdSavedOverclockStaysDefined) {
  // Values a damaged save may hold: the figures saturate instead of overflowing.
  struct Case {
    double overclock;
    int need;
  } cases[] = {{1e300, 2147483647}, {-1e300, -2147483647 - 1}, {std::numeric_limits<double>::quiet_NaN(), 2147483647}};
  for (const Case& c : cases) {
    Item gpu(typeOf("gpu-1060"));
    gpu.overclock = c.overclock;
    // The power level is kept consistent with the overclock.
    gpu.powered = 1 + c.overclock;
    EXPECT_EQ(gpu.maxPowerNeedW(), c.need) << c.overclock;
  }
  Item hot(typeOf("gpu-1060"));
  hot.powered = 1e300;
  // The huge load still gives a finite number of days.
  EXPECT_NEAR(hot.getNumberOfDaysToWearOutFrom0to100atCurrentLoad(), 4424.71 / (1 + 2000000 * 0.01), 1e-9);
}
