// The software screen's figures: which components get a grid row and what each reads, incomes, the panel's sums,
// the heat alert, row height and the activity bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/TextUtil.h"
#include "SoftwareTestSupport.h"
#include "objects/software/SoftwareGrid.h"

namespace software_test {
namespace {

// Grid figures are computed from the screen's current rows. The two skill flags stand in for the
// overclock and FPGA skills, and tests change them between calls.
class SoftwareGrid : public SoftwareCompany {
protected:
  void SetUp() override {
    SoftwareCompany::SetUp();
    // Every market coin is marked active before any test reads figures.
    for (Coin& c : state().coinMarket.coins) c.active = true;
  }
  std::vector<SoftwareGridRow> rows() {
    // Recomputed on every call, so a test that changes an item, the screen or the flags calls it
    // again rather than keeping an earlier result.
    return softwareGridRows(state(), software, state().datum, overclockSkill, fpgaSkill);
  }
  // A grid row's component is an index into the screen's rows, and this maps it back to that row's
  // device.
  const Item& itemOf(const SoftwareGridRow& row) const { return *software.getRows()[row.component].device; }
  std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const SoftwareGridRow& row : rows()) all.push_back(row.name);
    return all;
  }
  // The first coin the part's type can compute.
  std::string coinFor(const Item& part) {
    // Coins are searched in market order. A coin qualifies only if the part's type has a hash rate
    // for its algorithm and its purpose is a coin. When none qualifies, the test fails and the
    // result is empty.
    for (const Coin& c : state().coinMarket.coins)
      if (part.type()->hashRate.count(c.algo) && c.purpose == kPurposeCoin) return c.ticker;
    ADD_FAILURE() << "no coin for " << part.name;
    return "";
  }
  // Keeps the first item recursiveIterate reaches with a matching type. Later matches are ignored
  // because found is already set, and the result is null when nothing matches.
  Item* find(Item& root, int itemType) {
    Item* found = nullptr;
    root.recursiveIterate([&](Item& item) {
      // Items without a type are skipped rather than dereferenced.
      if (!found && item.type() && item.type()->type == itemType) found = &item;
      return true;
    });
    return found;
  }
  // Both flags are false until a test sets them, so by default the screen's overclock buttons are
  // not usable.
  bool overclockSkill = false;
  bool fpgaSkill = false;
};

// Moves the three PCs into a vector in the order given, which is the order the rack is filled.
std::vector<std::unique_ptr<Item>> three(std::unique_ptr<Item> a, std::unique_ptr<Item> b, std::unique_ptr<Item> c) {
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(std::move(a));
  pcs.push_back(std::move(b));
  pcs.push_back(std::move(c));
  return pcs;
}

}  // namespace

// PC B has a GPU but no system, so it must show only its drive. PCs A and C show CPU, GPU and
// drive, each row named "PC: part".
TEST_F(SoftwareGrid, ARackListsEveryDriveButMiningPartsOnlyOfComputersWithASystem) {
  Parts bare;
  bare.os = "";
  bare.gpus = 1;
  Parts one;
  one.gpus = 1;
  Item* rack = rackOf(three(buildPC("A", one), buildPC("B", bare), buildPC("C", one)));
  // Reopens the rack so the rows are rebuilt before they are regrouped by computer.
  software.setItem(rack, nullptr, nullptr, state().datum);
  ASSERT_EQ(software.getComputers().size(), 3u);
  software.sortByPC = true;
  // With sortByPC set, sortComponents groups the rows by computer.
  software.sortComponents();

  std::map<std::string, std::vector<int>> typesByPC;
  for (const SoftwareGridRow& row : rows()) {
    const Item& item = itemOf(row);
    const SoftwarePC& pc = *software.getRows()[row.component].computer;
    EXPECT_EQ(row.name, pc.item->name + ": " + item.name);
    typesByPC[pc.item->name].push_back(item.type()->type);
  }
  // Sorting each PC's types makes the comparison independent of the order the rows come in.
  for (auto& [name, types] : typesByPC) std::sort(types.begin(), types.end());
  EXPECT_EQ(typesByPC["A"], (std::vector<int>{itCPU, itGPU, itHDD}));
  EXPECT_EQ(typesByPC["B"], (std::vector<int>{itHDD})) << "no mining rows without a system";
  EXPECT_EQ(typesByPC["C"], (std::vector<int>{itCPU, itGPU, itHDD}));
}

// A PC opened on its own lists every component, and row names drop the "PC: " prefix.
TEST_F(SoftwareGrid, ASinglePcShowsItsPartsUnderTheirOwnNames) {
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Solo"));
  rackOf(std::move(pcs));
  // The rack's only computer, which is then opened by itself.
  Item* pc = software.getComputers().front()->item;
  software.setItem(pc, nullptr, nullptr, state().datum);
  ASSERT_EQ(software.getComputers().size(), 1u);
  const auto all = rows();
  ASSERT_EQ(all.size(), software.getRows().size()) << "a PC with a system lists every component";
  for (const SoftwareGridRow& row : all) EXPECT_EQ(row.name, itemOf(row).name);
}

// The middle PC's drive gets an install job of 3000 with 750 spent. The grid then shows only that
// drive for the PC, with progress 750 / 3000 = 0.25.
TEST_F(SoftwareGrid, DuringAnInstallationOnlyTheInstallingDriveOfThatPcIsListed) {
  Parts one;
  one.gpus = 1;
  Item* rack = rackOf(three(buildPC("A", one), buildPC("B", one), buildPC("C", one)));
  Item* busyPC = rack->contents[1];
  Item* drive = find(*busyPC, itHDD);
  drive->customData["os"] = "WinOS";
  drive->backlog.set(jobInstallWinOS, 3000);
  drive->backlog.get(jobInstallWinOS)->spent = 750;
  software.setItem(rack, nullptr, nullptr, state().datum);

  int busyRows = 0;
  for (const SoftwareGridRow& row : rows()) {
    const SoftwarePC& pc = *software.getRows()[row.component].computer;
    EXPECT_EQ(row.installing, pc.item == busyPC);
    if (pc.item != busyPC) continue;
    busyRows++;
    EXPECT_EQ(&itemOf(row), drive);
    EXPECT_DOUBLE_EQ(row.progress, 0.25);
    EXPECT_TRUE(row.buttons) << "the install button stays; the drawing leaves out SET TARGET";
  }
  EXPECT_EQ(busyRows, 1);
  // One row for the busy PC's drive, plus CPU, GPU and drive for each of the other two PCs.
  EXPECT_EQ(rows().size(), 1u + 3u + 3u);

  // Finished: the PC's parts are back.
  drive->backlog.get(jobInstallWinOS)->spent = 3000;
  // Once spent reaches req, the rebuilt rows show all three parts of every PC again: 3 x 3 = 9.
  software.setItem(rack, nullptr, nullptr, state().datum);
  EXPECT_EQ(rows().size(), 9u);
}

// Checks each column of a GPU row mining a coin with a +20% overclock.
TEST_F(SoftwareGrid, ValuesOfAMiningPartAndItsButtons) {
  std::vector<std::unique_ptr<Item>> pcs;
  Parts one;
  one.gpus = 1;
  pcs.push_back(buildPC("Solo", one));
  Item* rack = rackOf(std::move(pcs));
  Item* pc = rack->contents.front();
  Item* gpu = find(*pc, itGPU);
  const std::string coin = coinFor(*gpu);
  // Aims the GPU at the coin, overclocks it, recomputes the hall's rates and copies the hall's
  // mining into the company. The company's rate for the coin is part of the income share's
  // denominator.
  gpu->mining.miningTarget = coin;
  gpu->changeOverclockRate(0.2, state().datum);
  hall->recomputeHashRate(rack, true);
  state().mining = hall->mining;
  // 0.456 reads as "45%": the dust percentage is cut down, not rounded.
  gpu->dustFromTile01 = 0.456;
  software.setItem(pc, nullptr, nullptr, state().datum);

  const SoftwareGridRow* row = nullptr;
  const auto all = rows();
  for (const SoftwareGridRow& r : all)
    if (&itemOf(r) == gpu) row = &r;
  ASSERT_NE(row, nullptr);
  const double rate = gpu->mining.hashRateCoinTHs.at(coin);
  ASSERT_GT(rate, 0);
  EXPECT_EQ(row->hashRate, GlobalState::formatHashRateTHs(rate));
  double income = 0;
  ASSERT_TRUE(miningIncomePerDayUSD(state(), coin, rate, state().datum, income));
  EXPECT_EQ(row->mining, coin + ": " + state().getLocalAmountAsString(income) + " / day");
  EXPECT_EQ(row->dust, "45%");
  // Power is kWafterPER times 1000, truncated to an int, with " Wh".
  EXPECT_EQ(row->powerUsage, std::to_string(static_cast<int>(gpu->mining.kWafterPER * 1000)) + " Wh");
  EXPECT_EQ(row->noise, formatNumber(gpu->getNoise(), 1) + " dB");
  // An overclock rate of 0.2 is labelled "+20% overclock".
  EXPECT_EQ(row->rightLabel, "+20% overclock");
  EXPECT_EQ(row->secondButton, secondButtonOverclock);
  EXPECT_TRUE(row->targetUsable);
  EXPECT_EQ(row->target, coin);
  EXPECT_DOUBLE_EQ(row->rateTHs, rate);

  // No target: dashes; a target without a rate waits, or is burned out (then without buttons).
  struct Case {
    const char* what;
    std::string target;
    double wear;
    std::string hashRate;
    bool buttons;
  } cases[] = {
      {"no target", "", 0, "-", true},
      {"waiting", coin, 0.5, "Waiting setup...", true},
      {"worn out", coin, 1.0, "Burned out. Replace it.", false},
  };
  // The rates are cleared and power is set to 0 in each case, so only the target and the wear
  // decide the row. Full wear (1.0) gives "Burned out" and removes the buttons.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gpu->mining.miningTarget = c.target;
    gpu->mining.hashRateCoinTHs.clear();
    gpu->powered = 0;  // the wear stands still
    gpu->wear = c.wear;
    for (const SoftwareGridRow& r : rows()) {
      if (&itemOf(r) != gpu) continue;
      EXPECT_EQ(r.hashRate, c.hashRate);
      EXPECT_EQ(r.buttons, c.buttons);
      // Without a rate, the mining column shows only the ticker, or "-" when there is no target.
      EXPECT_EQ(r.mining, c.target.empty() ? "-" : coin) << "no income without a rate";
      EXPECT_EQ(r.wear, formatNumber(c.wear * 100, 2) + "%");
    }
  }
}

// Drive rows carry the install-OS button. The boot drive's label names its system, and a drive
// with a paid licence gets the licence note in its name.
TEST_F(SoftwareGrid, DriveLabelsLicenceAndTargetButton) {
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Solo"));
  Item* rack = rackOf(std::move(pcs));
  Item* pc = rack->contents.front();
  Item* boot = find(*pc, itHDD);
  boot->customData["os"] = "LinuxOS";
  // A boot value of "1" marks the default boot device.
  boot->customData["boot"] = "1";
  Item* spare = add(*pc, "hdd-2TB");
  spare->name = "Spare";
  spare->customData["windowsLicense"] = "paid";
  software.setItem(pc, nullptr, nullptr, state().datum);

  int drives = 0;
  for (const SoftwareGridRow& row : rows()) {
    if (itemOf(row).type()->type != itHDD) continue;
    drives++;
    EXPECT_EQ(row.secondButton, secondButtonInstallOS);
    if (&itemOf(row) == boot) {
      EXPECT_EQ(row.rightLabel, "(default boot device) LinuxOS");
    }
    if (&itemOf(row) == spare) {
      EXPECT_EQ(row.rightLabel, "empty disk");
      EXPECT_EQ(row.name, "Spare (WinOS license attached)");
    }
    EXPECT_TRUE(row.targetUsable);
  }
  EXPECT_EQ(drives, 2);

  // The boot drive without a system: state 2, the target buttons turn red and the parts leave the grid.
  boot->customData["os"] = "";
  // Clearing the boot drive's system and reopening puts the PC in the no-boot-system state.
  software.setItem(pc, nullptr, nullptr, state().datum);
  ASSERT_EQ(software.getComputers().front()->state, osStateNoBootSystem);
  const auto all = rows();
  // Only the two drives remain, and neither drive's target button is usable.
  EXPECT_EQ(all.size(), 2u);
  for (const SoftwareGridRow& row : all) EXPECT_FALSE(row.targetUsable);
}

// A GPU's overclock button needs only the overclock flag. The FPGA's button needs both flags, as
// the four cases show.
TEST_F(SoftwareGrid, OverclockButtonColourFollowsTheSkills) {
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(buildPC("Solo"));
  Item* rack = rackOf(std::move(pcs));
  Item* pc = rack->contents.front();
  Item* fpga = add(*pc, "fpga-1");
  software.setItem(pc, nullptr, nullptr, state().datum);
  struct Case {
    bool basic, fpgaSkill, gpuUsable, fpgaUsable;
  } cases[] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, false}, {true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.basic) + std::to_string(c.fpgaSkill));
    overclockSkill = c.basic;
    fpgaSkill = c.fpgaSkill;
    bool sawFpga = false;
    for (const SoftwareGridRow& row : rows()) {
      // Only overclock rows are checked. The FPGA must be among them in every case.
      if (row.secondButton != secondButtonOverclock) continue;
      const bool isFpga = &itemOf(row) == fpga;
      sawFpga |= isFpga;
      EXPECT_EQ(row.secondUsable, isFpga ? c.fpgaUsable : c.gpuUsable) << itemOf(row).name;
    }
    EXPECT_TRUE(sawFpga);
  }
}

// Income is the coin's day of rewards, in the share the rate has of network plus company rate, at
// the price at that moment.
TEST_F(SoftwareGrid, IncomeIsTheDaysShareAtTodaysPriceAndOnlyForCoins) {
  Coin& coin = state().coinMarket.coins.front();
  const double now = state().datum;
  const double rate = 3;
  const double company = 7;
  // The company rate of 7 enters the denominator next to the network rate.
  state().mining.hashRateCoinTHs[coin.ticker] = company;
  double usd = -1;
  ASSERT_TRUE(miningIncomePerDayUSD(state(), coin.ticker, rate, now, usd));
  // Independently: (reward + 0.4) coins every 10 minutes for a day, in the share rate / (network + company).
  const double share = (coin.getNagrada10Minutes(now) + 0.4) * 144 * rate / (coin.getBrzinaTH(now) + company);
  EXPECT_NEAR(usd, coin.getPrice(now) * share, 1e-9 * std::max(1.0, usd));
  EXPECT_GT(usd, 0);

  // Workloads and unknown targets return false and reset the income to 0, although it was positive
  // just before.
  for (const char* target : {"Database server", "Web server", "NOPE"}) {
    EXPECT_FALSE(miningIncomePerDayUSD(state(), target, rate, now, usd)) << target;
    EXPECT_EQ(usd, 0);
  }
}

TEST_F(SoftwareGrid, PanelSumsCoinsAndSubtractsTheElectricity) {
  auto& coins = state().coinMarket.coins;
  ASSERT_GE(coins.size(), 2u);
  const std::string a = coins[0].ticker;
  const std::string b = coins[1].ticker;
  coins[0].totalMined = 1234.5;
  // An unplaced item built from the catalogue type; only its mining figures are read.
  Item item(registry.get("caseBlack"));
  // Two coins and two workloads. The workload with rate 0 is dropped, leaving three lines, and the
  // one with rate 1 adds no revenue.
  item.mining.hashRateCoinTHs = {{a, 2}, {b, 5}, {"Web server", 1}, {"Database server", 0}};
  item.mining.kWafterPER = 1.5;
  const double now = state().datum;

  double incomeA = 0, incomeB = 0;
  miningIncomePerDayUSD(state(), a, 2, now, incomeA);
  miningIncomePerDayUSD(state(), b, 5, now, incomeB);
  struct Case {
    double kWhPrice;
  } cases[] = {{0.1}, {1e12}};
  // The second price is large enough to drive the profit below zero.
  for (const Case& c : cases) {
    const MiningPanelFigures f = miningPanelFigures(state(), item, c.kWhPrice, now);
    ASSERT_EQ(f.lines.size(), 3u) << "targets with a rate above 0, in key order";
    std::vector<std::string> order;
    for (const MiningPanelLine& line : f.lines) order.push_back(line.target);
    std::vector<std::string> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);
    EXPECT_EQ(f.coinLines, 2);
    EXPECT_DOUBLE_EQ(f.revenueUSD, incomeA + incomeB) << "the workload adds nothing";
    // Cost is the kWh price times the kW times 24 hours; for 0.1 and 1.5 kW that is 3.6.
    EXPECT_DOUBLE_EQ(f.costUSD, c.kWhPrice * 1.5 * 24);
    EXPECT_DOUBLE_EQ(f.profitUSD(), incomeA + incomeB - c.kWhPrice * 36);
    for (const MiningPanelLine& line : f.lines) {
      if (line.target == a) {
        EXPECT_DOUBLE_EQ(line.minedTotal, 1234.5);
      }
      if (line.target == "Web server") {
        EXPECT_FALSE(line.coin);
      }
    }
  }
  EXPECT_LT(miningPanelFigures(state(), item, 1e12, now).profitUSD(), 0) << "a profit can be negative";
  // The mined column uses 8 decimals with comma thousands separators: 1234.5 reads
  // "1,234.50000000".
  EXPECT_EQ(formatNumber(1234.5, 8, ',') + " " + a, "1,234.50000000 " + a) << "the mined column's number";

  // With no rates at all, the panel has no lines and no coin sums.
  item.mining.hashRateCoinTHs.clear();
  const MiningPanelFigures idle = miningPanelFigures(state(), item, 0.1, now);
  EXPECT_TRUE(idle.lines.empty());
  EXPECT_EQ(idle.coinLines, 0) << "no sum lines without mining";
}

TEST(SoftwareFigures, HeatAlertThresholds) {
  struct Case {
    double celsius;
    SoftwareHeatAlert alert;
  } cases[] = {{20, heatAlertNone}, {80, heatAlertNone}, {80.05, heatAlertWarning}, {85, heatAlertWarning},
               {89.99, heatAlertWarning}, {90, heatAlertError}, {120, heatAlertError}};
  for (const Case& c : cases) EXPECT_EQ(softwareHeatAlert(c.celsius), c.alert) << c.celsius;
}

// Rows stay 68 high up to font scale 100 and grow in proportion beyond it: 68 x 150 / 100 = 102.
// The gap adds 5, giving 107.
TEST(SoftwareFigures, RowHeightFollowsOnlyAnEnlargedFont) {
  struct Case {
    int fontScale, height;
  } cases[] = {{50, 68}, {100, 68}, {150, 102}, {200, 136}};
  for (const Case& c : cases) EXPECT_EQ(softwareRowHeight(c.fontScale), c.height) << c.fontScale;
  EXPECT_EQ(softwareRowHeight(150) + kSoftwareRowGap, 107);
}

// Bar width is 37 pixels a second, times the rate's share of its target's average, times the
// clock, wrapped at 48. For example, 37 x 2 x 2.3 = 170.2, floored to 170, and 170 mod 48 = 26.
TEST(SoftwareFigures, ActivityBarsRunByTheirShareOfTheTargetsAverage) {
  const std::map<std::string, double> averages = {{"BTC", 10}};
  struct Case {
    double rate;
    std::string target;
    double clock;
    int width;
  } cases[] = {
      {10, "BTC", 1, 37},        // at the average: 37 pixels a second
      {20, "BTC", 1, 74 % 48},   // twice the average: 74 a second, wrapped at 48
      {20, "BTC", 0.5, 37},
      {20, "BTC", 2.3, static_cast<int>(std::floor(74 * 2.3)) % 48},
      {5, "ETH", 1, 37},         // no average yet: the base speed
      {5, "ETH", 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(softwareActivityWidth(c.rate, c.target, averages, c.clock), c.width) << c.rate << " " << c.clock;

  std::vector<SoftwareGridRow> rows(4);
  rows[0].target = "BTC", rows[0].rateTHs = 10;
  rows[1].target = "BTC", rows[1].rateTHs = 30;
  rows[2].target = "ETH", rows[2].rateTHs = 0;  // not mining: left out
  rows[3].target = "", rows[3].rateTHs = 0;
  // Averages cover only rows with a rate above 0. BTC's rows give (10 + 30) / 2 = 20, and the
  // zero-rate ETH and empty-target rows add no entry.
  EXPECT_EQ(softwareTargetAverages(rows), (std::map<std::string, double>{{"BTC", 20}}));
}

}  // namespace software_test
