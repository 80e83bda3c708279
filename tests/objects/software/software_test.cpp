// The software screen's model: detection, opening rules, rows, their order, the panel's growth and the text helpers.
#include <gtest/gtest.h>

#include "SoftwareTestSupport.h"
#include "core/Translator.h"

namespace software_test {
namespace {

// Uses the rig as is: the founder in the hall without the system skills.
class SoftwareModel : public SoftwareRig {};

// Each case builds an unplaced PC with the given drives and opens the screen on it. It then checks
// the detected state, the drive chosen for the computer, and whether the lone empty drive becomes
// the install target.
TEST_F(SoftwareModel, DetectionStatesOfASinglePC) {
  struct Case {
    const char* name;
    std::vector<Drive> drives;
    int state;
    int driveIndex;  // the computer's drive among drives, -1 none
    bool target;     // the single empty drive is reported as the install target
  } cases[] = {
      {"no drive", {}, osStateNoDrive, -1, false},
      {"one empty SSD", {{"ssd-1TB"}}, osStateSingleEmpty, 0, true},
      {"one drive with a system", {{"hdd-2TB", "LinuxOS"}}, osStateUsable, 0, false},
      {"two empty drives, none marked", {{"hdd-2TB"}, {"ssd-1TB"}}, osStateNoBootSystem, 0, false},
      {"marked boot drive without a system", {{"hdd-2TB", "WinOS"}, {"ssd-1TB", "", true}}, osStateNoBootSystem, 1, false},
      {"marked boot drive with a system", {{"hdd-2TB"}, {"ssd-1TB", "WinOS", true}}, osStateUsable, 1, false},
      {"unmarked, the second has a system", {{"hdd-2TB"}, {"ssd-1TB", "LinuxOS"}}, osStateUsable, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The PC is owned by the loop, so each case starts from a fresh one.
    std::unique_ptr<Item> owned = pcWithDrives("PC", c.drives);
    Item* pc = owned.get();
    screen().setItem(pc, nullptr, nullptr, state().datum);
    ASSERT_EQ(screen().getComputers().size(), 1u);
    const SoftwarePC& computer = *screen().getComputers().front();
    EXPECT_EQ(computer.state, c.state);
    const std::vector<Item*> drives = drivesOf(*pc);
    // A drive index of -1 means no drive is expected.
    EXPECT_EQ(computer.drive, c.driveIndex < 0 ? nullptr : drives[c.driveIndex]);
    EXPECT_EQ(screen().installTarget.isSet(), c.target);
    if (c.target) {
      EXPECT_EQ(screen().installTarget.drive, drives[0]);
      EXPECT_EQ(screen().installTarget.computer, &computer);
    }
  }
}

// A computer made directly on an ASIC or FPGA is usable without any drive.
TEST_F(SoftwareModel, AsicAndFpgaNeedNoSystem) {
  for (const char* key : {"asic-BTC-12", "fpga-1"}) {
    SCOPED_TRACE(key);
    Item device(registry.get(key));
    SoftwarePC computer(&device);
    computer.detectOS();
    EXPECT_EQ(computer.state, osStateUsable);
    EXPECT_EQ(computer.drive, nullptr);
  }
}

TEST_F(SoftwareModel, RackListsOnlyPoweredCasesAndReportsNoInstallTarget) {
  std::vector<std::unique_ptr<Item>> pcs;
  pcs.push_back(pcWithDrives("On", {{"ssd-1TB"}}));
  pcs.push_back(pcWithDrives("Off", {{"hdd-2TB", "LinuxOS"}}));
  pcs.push_back(pcWithDrives("Also on", {{"hdd-2TB", "LinuxOS"}}));
  Item* rack = rackOf(std::move(pcs));
  ASSERT_NE(rack, nullptr);
  // The second case, powered down after the rack powered it up.
  Item* off = rack->contents.all().at(1);
  off->powerUp(false, true, state().datum);

  screen().setItem(rack, nullptr, nullptr, state().datum);
  ASSERT_EQ(screen().getComputers().size(), 2u);
  EXPECT_EQ(screen().getComputers()[0]->item->name, "On");
  EXPECT_EQ(screen().getComputers()[1]->item->name, "Also on");
  // A rack never reports an install target, even for a PC that alone would open the system choice.
  EXPECT_EQ(screen().getComputers()[0]->state, osStateSingleEmpty) << "the same PC alone would open the choice";
  EXPECT_FALSE(screen().installTarget.isSet());
  EXPECT_EQ(screen().getItemOnTile(), rack);

  // With every case powered down, closing and reopening shows the rack keeps the screen shut.
  for (Item* pc : rack->contents) pc->powerUp(false, true, state().datum);
  screen().close();
  screen().setItem(rack, nullptr, nullptr, state().datum);
  EXPECT_FALSE(screen().isOpen()) << "a rack whose cases are all off stays closed";
}

// Opening a desk that holds no computer leaves the earlier item and rows in place. A desk holding
// a case opens that case as its computer.
TEST_F(SoftwareModel, DeskOpensItsComputerAndADeskWithoutOneChangesNothing) {
  Item* pc = placedPC({{"hdd-2TB", "WinOS", true}});
  ASSERT_NE(pc, nullptr);
  screen().setItem(pc, nullptr, nullptr, state().datum);
  const size_t rowsBefore = screen().getRows().size();

  Item* empty = setupObject(hall, "desk", 0, 2, 9, 0);
  ASSERT_NE(empty, nullptr);
  screen().setItem(empty, nullptr, nullptr, state().datum);
  EXPECT_EQ(screen().getItemOnTile(), pc) << "the previous lists stay";
  EXPECT_EQ(screen().getRows().size(), rowsBefore);

  // An unplaced desk, with the case added to it as a part.
  Item desk(registry.get("desk"));
  Item* onDesk = add(desk, "caseBlack");
  fillPC(*onDesk, {{"hdd-2TB", "LinuxOS"}});
  screen().setItem(&desk, nullptr, nullptr, state().datum);
  ASSERT_EQ(screen().getComputers().size(), 1u);
  EXPECT_EQ(screen().getComputers().front()->item, onDesk);
  EXPECT_EQ(screen().getItemOnTile(), &desk);
  EXPECT_EQ(screen().getOpenedItem(), &desk);
}

// Only drives, CPUs and GPUs get rows. Two drives and two GPUs give 2 + 1 + 2 rows, all of them
// belonging to the one computer.
TEST_F(SoftwareModel, RowsAreDrivesAndMiningPartsOnly) {
  Parts parts;
  parts.gpus = 2;
  Item* pc = placedPC({{"hdd-2TB", "LinuxOS"}, {"m2-1TB"}}, parts);
  ASSERT_NE(pc, nullptr);
  screen().setItem(pc, nullptr, nullptr, state().datum);
  std::map<int, int> kinds;
  for (const SoftwareRow& row : screen().getRows()) {
    kinds[row.device->type()->type]++;
    EXPECT_EQ(row.computer, screen().getComputers().front().get());
  }
  EXPECT_EQ(kinds, (std::map<int, int>{{itHDD, 2}, {itCPU, 1}, {itGPU, 2}}))
      << "no case, board, memory or power supply rows";
}

TEST_F(SoftwareModel, ComponentOrders) {
  std::vector<std::unique_ptr<Item>> pcs;
  Parts parts;
  parts.gpus = 1;
  pcs.push_back(pcWithDrives("First", {{"hdd-2TB", "LinuxOS"}}, parts));
  pcs.push_back(pcWithDrives("Second", {{"ssd-1TB", "LinuxOS"}}, parts));
  Item* rack = rackOf(std::move(pcs));
  ASSERT_NE(rack, nullptr);
  auto listed = [this] {
    std::vector<std::pair<std::string, int>> order;
    for (const SoftwareRow& row : screen().getRows()) order.emplace_back(row.computer->item->name, row.device->type()->type);
    return order;
  };
  // With sortByPC as the fixture leaves it, rows group by computer, each group starting with its
  // drive.
  screen().setItem(rack, nullptr, nullptr, state().datum);
  const std::vector<std::pair<std::string, int>> byPC = listed();
  ASSERT_EQ(byPC.size(), 6u);
  EXPECT_EQ(byPC[0], std::make_pair(std::string("First"), int(itHDD)));
  EXPECT_EQ(byPC[3], std::make_pair(std::string("Second"), int(itHDD)));
  for (int i : {1, 2}) EXPECT_EQ(byPC[i].first, "First");
  for (int i : {4, 5}) EXPECT_EQ(byPC[i].first, "Second");

  // Without sortByPC, rows group by type (drives, CPUs, GPUs), and within a type they keep the
  // computer order.
  screen().sortByPC = false;
  screen().setItem(rack, nullptr, nullptr, state().datum);
  const std::vector<std::pair<std::string, int>> byType = listed();
  ASSERT_EQ(byType.size(), 6u);
  const int expected[] = {itHDD, itHDD, itCPU, itCPU, itGPU, itGPU};
  for (int i = 0; i < 6; i++) EXPECT_EQ(byType[i].second, expected[i]) << i;
  EXPECT_EQ(byType[2].first, "First") << "one object's parts by computer";
  EXPECT_EQ(byType[3].first, "Second");
}

// Height is the row count times 73, capped at the window height minus 140. Twenty rows give 1460,
// capped to 940 for a 1080 window. The panel is centred on a width of 900 and on the window height
// minus 120.
TEST_F(SoftwareModel, PanelGrowsWithTheRowsAndNeverShrinksWhileOpen) {
  Parts parts;
  parts.gpus = 0;
  Item* pc = placedPC({{"hdd-2TB", "LinuxOS"}}, parts);
  ASSERT_NE(pc, nullptr);
  screen().setItem(pc, nullptr, nullptr, state().datum);
  // Copying the first component fakes 20 rows.
  screen().components.resize(20, screen().components.front());
  screen().setup(1920, 1080);
  EXPECT_EQ(screen().panel.h, 940) << "min(20 x 73, 1080 - 140)";
  EXPECT_EQ(screen().panel.x, 1920 / 2 - 900 / 2);
  EXPECT_EQ(screen().panel.y, (1080 - 120) / 2 - 940 / 2);
  // Dropping to 2 rows keeps the height at 940 while the screen stays open.
  screen().components.resize(2);
  screen().setup(1920, 1080);
  EXPECT_EQ(screen().panel.h, 940);
  screen().setup(1280, 600);
  // A 600-high window caps the height at 600 - 140 = 460.
  EXPECT_EQ(screen().panel.h, 460) << "a smaller window still caps it";
  screen().setItem(pc, nullptr, nullptr, state().datum);
  EXPECT_EQ(screen().panel.h, kSoftwarePanelHeight) << "each open starts at 900 x 550";
}

TEST(SoftwareRules, InstallTimesAndRequirements) {
  struct Case {
    int subtype;
    bool unattended;
    int minutes;
  } times[] = {{stM2, false, 10}, {stM2, true, 3},  {stSSD, false, 20},
               {stSSD, true, 12}, {stNone, false, 60}, {stNone, true, 50}};
  for (const Case& c : times)
    EXPECT_EQ(Software::getInstallTimeMinutes(c.subtype, c.unattended), c.minutes) << c.subtype << " " << c.unattended;
  const int skills[] = {skillWindowsUser, skillWindowsUserExpert, skillLinuxUserAdvanced, skillLinuxUserExpert};
  for (int i = 0; i < 4; i++) EXPECT_EQ(Software::getOSinstallButtonRequirement(i), skills[i]);
  // Options outside 0 to 3 fall back to the Windows user skill.
  EXPECT_EQ(Software::getOSinstallButtonRequirement(7), skillWindowsUser);
  EXPECT_EQ(Software::getOSinstallButtonRequirement(-1), skillWindowsUser);
  EXPECT_EQ(Software::getDiskSubTypeName(stM2), "M.2");
  EXPECT_EQ(Software::getDiskSubTypeName(stSSD), "SSD");
  EXPECT_EQ(Software::getDiskSubTypeName(stNone), "HDD");
  EXPECT_EQ(Software::getOSRamGB(osKindWin), 2);
  EXPECT_EQ(Software::getOSRamGB(osKindLinux), 1);
  // An unknown system kind needs 0 GB.
  EXPECT_EQ(Software::getOSRamGB(4), 0);
}

TEST(SoftwareText, TrimTrailingZeros) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.50000000", "0.5"}, {"12.000", "12"}, {"0.00120000", "0.0012"}, {"5.000", "5"},
      {"0.00000000", "0"},   {"100", "1"},     {"3.14", "3.14"},         {"", ""},
  };
  // Trailing zeros are dropped, then a dangling point. "100" becomes "1", so zeros go even without
  // a point.
  for (const auto& [in, out] : cases) EXPECT_EQ(trimTrailingZeros(in), out) << in;
}

TEST(SoftwareText, MiningTargetsAndWearHint) {
  EXPECT_EQ(localizeMiningTarget("Web server"), translate("Web server"));
  EXPECT_EQ(localizeMiningTarget("Database server"), translate("Database server"));
  EXPECT_EQ(localizeMiningTarget("BTC"), "BTC");
  EXPECT_EQ(Software::getSetAllString(), "Set all");
  EXPECT_NE(getWearHintText().find("Once wear reaches 100%"), std::string::npos);
}

// The description has three lines: the system's RAM, the install minutes with the drive type, and
// the licence. The licence line shows the price, "already paid" once the drive carries it, or
// "free" for Linux.
TEST_F(SoftwareModel, InstallDescriptionLines) {
  Item ssd(registry.get("ssd-1TB"));
  const std::string price = state().getLocalAmountAsString(120);
  EXPECT_EQ(getOSinstallDescription(state(), &ssd, false, osKindWin),
            "2GB RAM for OS + 1GB per GPU\n20 minutes SSD\nSoftware license: " + price);
  ssd.customData["windowsLicense"] = "paid";
  EXPECT_EQ(getOSinstallDescription(state(), &ssd, true, osKindWin),
            "2GB RAM for OS + 1GB per GPU\n12 minutes SSD\nSoftware license: already paid");
  Item m2(registry.get("m2-1TB"));
  EXPECT_EQ(getOSinstallDescription(state(), &m2, true, osKindLinux),
            "1GB RAM for OS + 1GB per GPU\n3 minutes M.2\nSoftware license: free");
}

}  // namespace
}  // namespace software_test
