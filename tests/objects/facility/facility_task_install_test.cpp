// The facility task's operating-system installs: the drive chosen, the licence paid once or refused per drive,
// the job's kind and length by drive kind, and the other system's pending job closed.
#include <gtest/gtest.h>

#include "FacilityTaskTestSupport.h"
#include "objects/facility/Job.h"
#include "objects/items/Backlog.h"

using namespace facility_task_test;

namespace {

// Each test sets up PCs on the floor through the TaskTest helpers, runs one install task and reads
// the outcome from the drives' customData, the hall's jobs and the counted info and warning lines.
class Installs : public TaskTest {
protected:
  // A switched-off PC without a system on its one drive of that key, on the floor at (x, 2).
  Item* bareDriveOf(const std::string& driveKey, int x) {
    PCParts parts;
    // An empty os leaves the drive without a system, so the install task has something to do.
    parts.os = "";
    parts.drive = driveKey;
    // false makes pcOnFloor leave the PC switched off; the install is then expected to start it.
    Item* pc = pcOnFloor(parts, x, 2, false);
    // The PC was built with exactly one drive of driveKey, so the first one found is that drive.
    return drivesOf(*pc).front();
  }
  static std::vector<Item*> drivesOf(Item& pc) {
    std::vector<Item*> drives;
    pc.recursiveIterate([&](Item& item) {
      // Items are collected in the order recursiveIterate visits them, so front() and [1] refer to
      // the drives in that order.
      if (item.type() && item.type()->type == itHDD) drives.push_back(&item);
      return true;
    });
    return drives;
  }
  // Looks up a catalogue drive key by sub-type. If none matches, it records a failure and still
  // returns a usable key so the remaining checks can run.
  static std::string keyOf(int subtype) {
    for (auto& [key, object] : items_test::catalogue().objects)
      if (object.type == itHDD && object.subtype == subtype) return key;
    ADD_FAILURE() << "no drive of sub-type " << subtype;
    return "hdd-2TB";
  }
};

}  // namespace

TEST_F(Installs, WinOSGoesOnTheLicensedDriveFreeElseOnTheFirstForOneLicence) {
  PCParts parts;
  parts.os = "";
  Item* licensed = pcOnFloor(parts, 2, 2, false);
  // A second drive on the first PC already carries a paid licence, so WinOS should go on that
  // drive without another payment.
  Item* second = addTo(*licensed, make("hdd-2TB"));
  second->customData["windowsLicense"] = "paid";
  Item* unlicensed = pcOnFloor(parts, 5, 2, false);
  addTo(*unlicensed, make("hdd-2TB"));
  run(taskInstallWinOS);
  EXPECT_EQ(second->customData["os"], "WinOS");
  // The licensed PC's first drive is expected to stay without a system; a missing "os" entry
  // counts as empty.
  EXPECT_EQ(drivesOf(*licensed).front()->customData.count("os") ? drivesOf(*licensed).front()->customData["os"] : "", "");
  std::vector<Item*> drives = drivesOf(*unlicensed);
  // The unlicensed PC has no licensed drive, so its first drive gets the system and a newly paid
  // licence.
  EXPECT_EQ(drives[0]->customData["os"], "WinOS");
  EXPECT_EQ(drives[0]->customData["windowsLicense"], "paid");
  EXPECT_EQ(drives[0]->customData["osInstall"], "manual");
  EXPECT_EQ(drives[1]->customData.count("os") ? drives[1]->customData["os"] : "", "");
  // Only one licence is bought, at 120: 10000 - 120 = 9880.
  EXPECT_DOUBLE_EQ(state.cash, 10000 - 120);
  EXPECT_EQ(info("WinOS license paid"), 1);
  EXPECT_EQ(info("Installation task started"), 2);
  EXPECT_GT(licensed->getPowered(), 0) << "the computer is started for its install";
}

TEST_F(Installs, WithoutMoneyEveryRefusedDriveIsCountedAndNothingIsPaid) {
  // 50 is below the 120 licence, so both drives are refused, each with its own warning, and no
  // money is taken.
  state.cash = 50;
  Item* a = bareDriveOf("hdd-2TB", 2);
  Item* b = bareDriveOf("hdd-2TB", 5);
  run(taskInstallWinOS);
  EXPECT_EQ(warning("Not enough money for WinOS license"), 2);
  EXPECT_DOUBLE_EQ(state.cash, 50);
  EXPECT_EQ(a->customData.count("windowsLicense"), 0u);
  EXPECT_EQ(b->backlog.get(jobInstallWinOS), nullptr);
}

TEST_F(Installs, JobsTakeTheEmployeeTimeOfTheirDriveAndCloseTheOtherSystemsJob) {
  struct Case {
    int subtype;
    double seconds;
  };
  std::vector<std::pair<Item*, double>> drives;
  int x = 1;
  // Install time follows the drive kind: 600 s for M.2, 1200 s for SSD and 3600 s for HDD. The PCs
  // stand at x = 1, 4 and 7.
  for (const Case& c : {Case{stM2, 600}, Case{stSSD, 1200}, Case{stHDD, 3600}}) {
    drives.emplace_back(bareDriveOf(keyOf(c.subtype), x), c.seconds);
    x += 3;
  }
  Item* first = drives.front().first;
  // A pending WinOS job on the first drive must be closed once the Linux install takes that drive.
  hall.registerJob(Job(jobInstallWinOS, first, GridLocation{1, 2}), 100);
  ASSERT_NE(hall.jobs.get(jobInstallWinOS, first), nullptr);
  run(taskInstallLinux);
  for (const auto& [drive, seconds] : drives) {
    SCOPED_TRACE(drive->type()->subtype);
    EXPECT_NE(hall.jobs.get(jobInstallLinux, drive), nullptr);
    ASSERT_NE(drive->backlog.get(jobInstallLinux), nullptr);
    EXPECT_DOUBLE_EQ(drive->backlog.get(jobInstallLinux)->req, seconds);
    EXPECT_EQ(drive->customData["os"], "LinuxOS");
  }
  EXPECT_EQ(hall.jobs.get(jobInstallWinOS, first), nullptr) << "the pending WinOS job is closed";
  EXPECT_EQ(info("Installation task started"), 3);
  // The Linux install costs nothing, so the cash stays at 10000.
  EXPECT_DOUBLE_EQ(state.cash, 10000);
  // A second request finds the system there.
  run(taskInstallLinux);
  // Each of the three drives now has LinuxOS, so the second request reports three times that a
  // system is already there.
  EXPECT_EQ(info("Already has operating system"), 3);
}

TEST_F(Installs, AComputerWithoutADriveOrRamIsRefused) {
  PCParts noDrive;
  noDrive.drive = "";
  pcOnFloor(noDrive, 2, 2, false);
  PCParts small;
  small.os = "";
  // A single 1 GB module is too little for the install. The PC also has no cards, so the refusal
  // comes from the system's own needs.
  small.ram = "ram-ddr4-1gb";
  small.ramModules = 1;
  small.gpus = 0;
  pcOnFloor(small, 5, 2, false);
  run(taskInstallWinOS);
  EXPECT_EQ(warning("No hard disk"), 1);
  // On failure, the streamed countedLines shows every warning that was actually given.
  EXPECT_EQ(warning("Not enough RAM"), 1) << FacilityTask::countedLines(task.warnings);
  EXPECT_DOUBLE_EQ(state.cash, 10000);
}
