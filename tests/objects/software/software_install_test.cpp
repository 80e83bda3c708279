// The software screen's actions: install checks and start, licence, job length, abort, boot device, page choice.
#include <gtest/gtest.h>

#include <cmath>

#include "SoftwareTestSupport.h"
#include "core/TextUtil.h"
#include "objects/facility/Job.h"
#include "objects/items/Backlog.h"
#include "objects/software/SoftwareDraw.h"

namespace software_test {
namespace {

// Indexes into kSoftwareInstallOptions: Windows manual and unattended, then Linux manual and
// unattended. This is the same order as the skill each install button requires.
constexpr int kWinManual = 0, kWinUnattended = 1, kLinuxManual = 2, kLinuxUnattended = 3;

// Each test opens the screen on a PC placed on the hall's floor.
class SoftwareInstall : public SoftwareRig {
protected:
  // A PC on the floor with one empty drive of the key: the screen opens on the operating-system choice.
  Item* openOnEmptyDrive(const std::string& driveKey = "hdd-2TB", const Parts& parts = Parts()) {
    // A lone empty drive puts the screen straight on the system choice, with that drive as the
    // install target.
    pc = placedPC({{driveKey}}, parts);
    EXPECT_NE(pc, nullptr);
    openSoftware(pc, SDL_Point{40, 50});
    EXPECT_TRUE(screen().installTarget.isSet());
    drive = screen().installTarget.drive;
    return drive;
  }
  double cash() const { return state().getLocalCash(); }
  // Sets the dollar balance directly, while cash() reads the local amount. Expected amounts are
  // therefore converted with getLocalAmount.
  void setCash(double usd) { state().finance.usd = usd; }

  Item* pc = nullptr;
  Item* drive = nullptr;
};

// The first Windows install charges 120 dollars and marks the drive's licence as paid. Aborting
// refunds nothing, and a later install on the same drive costs nothing.
TEST_F(SoftwareInstall, LicenceIsChargedOncePerDriveAndNeverRefunded) {
  giveSkill(skillWindowsUser);
  setCash(1000);
  openOnEmptyDrive();
  const double before = cash();
  ASSERT_TRUE(screen().checkOSinstall(kWinManual, hintLeftClick, context()));
  screen().startOSinstall(kWinManual, context());
  // The licence price of 120 dollars, in local money.
  EXPECT_DOUBLE_EQ(cash(), before - state().getLocalAmount(120));
  EXPECT_EQ(drive->customData["windowsLicense"], "paid");
  EXPECT_EQ(drive->customData["os"], "WinOS");
  EXPECT_EQ(drive->customData["osInstall"], "manual");
  EXPECT_FALSE(screen().installTarget.isSet()) << "the choice gives way to the progress";

  // Aborting removes the drive's system, its backlog entry and the hall's job. The PC falls back
  // to a single empty drive, but the licence and install mode stay.
  screen().abortOSinstall(context());
  EXPECT_DOUBLE_EQ(cash(), before - state().getLocalAmount(120)) << "no refund";
  EXPECT_EQ(drive->customData["os"], "") << "the system is gone";
  EXPECT_EQ(drive->customData["windowsLicense"], "paid");
  EXPECT_EQ(drive->customData["osInstall"], "manual");
  EXPECT_EQ(drive->backlog.get(jobInstallWinOS), nullptr);
  EXPECT_EQ(hall->jobs.get(jobInstallWinOS, drive), nullptr);
  EXPECT_EQ(screen().getComputers().front()->state, osStateSingleEmpty);

  // Aims the screen at the same drive again so a second install can start.
  screen().installTarget = SoftwareInstallTarget{drive, screen().getComputers().front().get()};
  screen().startOSinstall(kWinUnattended, context());
  EXPECT_DOUBLE_EQ(cash(), before - state().getLocalAmount(120)) << "installing again on the drive is free";
  EXPECT_EQ(drive->customData["osInstall"], "auto");
}

// A Linux install succeeds with no money and leaves no licence mark.
TEST_F(SoftwareInstall, LinuxCostsNothing) {
  giveSkill(skillLinuxUserAdvanced);
  setCash(0);
  openOnEmptyDrive();
  ASSERT_TRUE(screen().checkOSinstall(kLinuxManual, hintLeftClick, context()));
  screen().startOSinstall(kLinuxManual, context());
  EXPECT_DOUBLE_EQ(cash(), 0);
  EXPECT_EQ(drive->customData.count("windowsLicense"), 0u);
}

TEST_F(SoftwareInstall, JobLastsByDriveKind) {
  struct Case {
    const char* driveKey;
    int option;
    double seconds;
  } cases[] = {{"m2-1TB", kLinuxUnattended, 180}, {"m2-1TB", kLinuxManual, 600},  {"ssd-1TB", kWinUnattended, 720},
               {"ssd-1TB", kWinManual, 1200},     {"hdd-2TB", kWinManual, 3600}, {"hdd-2TB", kLinuxUnattended, 3000}};
  setCash(10000);
  // Giving all four install skills lets every option pass its check.
  for (int skill : {skillWindowsUser, skillWindowsUserExpert, skillLinuxUserAdvanced, skillLinuxUserExpert}) giveSkill(skill);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.driveKey) + " option " + std::to_string(c.option));
    openOnEmptyDrive(c.driveKey);
    ASSERT_TRUE(screen().checkOSinstall(c.option, hintHover, context())) << hints.message;
    screen().startOSinstall(c.option, context());
    const int kind = kSoftwareInstallOptions[c.option].kind;
    const BacklogEntry* entry = drive->backlog.get(kind);
    ASSERT_NE(entry, nullptr);
    EXPECT_DOUBLE_EQ(entry->req, c.seconds);
    EXPECT_DOUBLE_EQ(entry->spent, 0);
    const Job* job = hall->jobs.get(kind, drive);
    ASSERT_NE(job, nullptr);
    // The hall's job stands at the PC's tile.
    EXPECT_EQ(job->location.x, pc->posX);
    EXPECT_EQ(job->location.y, pc->posY);
    SoftwarePC& computer = *screen().getComputers().front();
    BacklogEntry* pending = nullptr;
    // During the install, the active system reads "install" and the pending backlog entry is
    // handed out.
    EXPECT_EQ(computer.getActiveOS(&pending), "install");
    EXPECT_EQ(pending, drive->backlog.get(kind));
    EXPECT_EQ(computer.installingDrive, drive);
    // Closing the screen and removing the PC and its jobs lets the next case place a new PC on the
    // same tile.
    screen().closeScreen(context());
    hall->jobs.removeItem(pc);
    hall->removeItem(pc);
  }
}

// With two drives and none marked, the first drive stands for the computer. Marking the second
// moves the boot flag and clears any install target.
TEST_F(SoftwareInstall, DefaultBootDeviceMarksOneDrive) {
  pc = placedPC({{"hdd-2TB"}, {"ssd-1TB"}});
  ASSERT_NE(pc, nullptr);
  openSoftware(pc, SDL_Point{0, 0});
  SoftwarePC& computer = *screen().getComputers().front();
  const std::vector<Item*> drives = drivesOf(*pc);
  EXPECT_EQ(computer.state, osStateNoBootSystem);
  EXPECT_EQ(computer.drive, drives[0]) << "neither marked: the first drive";
  EXPECT_FALSE(screen().installTarget.isSet());

  const SoftwareRow* second = nullptr;
  for (const SoftwareRow& row : screen().getRows())
    if (row.device == drives[1]) second = &row;
  ASSERT_NE(second, nullptr);
  screen().installTarget = SoftwareInstallTarget{drives[0], &computer};
  screen().setDefaultBootDevice(*second, context());
  EXPECT_EQ(drives[1]->customData["boot"], "1");
  EXPECT_EQ(drives[0]->customData["boot"], "");
  EXPECT_EQ(computer.drive, drives[1]);
  EXPECT_EQ(computer.state, osStateNoBootSystem) << "the boot drive has no system yet";
  EXPECT_FALSE(screen().installTarget.isSet());

  drives[1]->customData["os"] = "LinuxOS";
  // Detection has to run again after the system is set, before the state reads usable.
  computer.detectOS();
  EXPECT_EQ(computer.state, osStateUsable);
  EXPECT_EQ(computer.getActiveOS(), "LinuxOS");
}

// Pages are chosen in this priority: an error first, then the set-all help, then a pending
// install. Next comes missing storage ahead of the system choice, and the grid is shown when
// nothing else applies.
TEST_F(SoftwareInstall, PageChoiceOrder) {
  pc = placedPC({{"hdd-2TB"}});
  ASSERT_NE(pc, nullptr);
  openSoftware(pc, SDL_Point{0, 0});
  Software& s = screen();
  SoftwarePC& computer = *s.getComputers().front();
  Item* only = drivesOf(*pc).front();
  EXPECT_EQ(chooseSoftwarePage(s), softwarePageOSChoice);
  computer.installingDrive = only;
  EXPECT_EQ(chooseSoftwarePage(s), softwarePageInstall) << "a pending install wins over the choice";
  s.setAllHelpShown = true;
  EXPECT_EQ(chooseSoftwarePage(s), softwarePageSetAllHelp);
  s.setErrorString("ACTION FAILED");
  EXPECT_EQ(chooseSoftwarePage(s), softwarePageError) << "the error page comes first";
  s.setErrorString("");
  s.setAllHelpShown = false;
  computer.installingDrive = nullptr;
  s.installTarget = SoftwareInstallTarget();
  EXPECT_EQ(chooseSoftwarePage(s), softwarePageGrid);
  computer.state = osStateNoDrive;
  s.installTarget = SoftwareInstallTarget{only, &computer};
  // With no drive, a still-set install target gives the add-storage page.
  EXPECT_EQ(chooseSoftwarePage(s), softwarePageAddStorage) << "no drive comes before the choice";
}

// Checks the status line for each detection state, the progress bar's width and the time left.
TEST(SoftwarePageText, StatusLineProgressAndTimeLeft) {
  EXPECT_EQ(softwareStatusLine("LinuxOS", osStateUsable), "Operating system: LinuxOS");
  EXPECT_EQ(softwareStatusLine("WinOS", osStateUsable), "Operating system: WinOS");
  EXPECT_EQ(softwareStatusLine("", osStateNoDrive).rfind("No storage device.", 0), 0u);
  EXPECT_EQ(softwareStatusLine("", osStateNoBootSystem).rfind("Multiple storage devices detected.", 0), 0u);
  for (const char* active : {"", "install"})
    EXPECT_EQ(softwareStatusLine(active, osStateUsable).rfind("No operating system.", 0), 0u) << active;

  EXPECT_EQ(softwareProgressWidth(406, 0, 600), 0);
  // 0.6 of 600 is 0.1%, which is less than a pixel of 406, yet the bar shows 1 pixel.
  EXPECT_EQ(softwareProgressWidth(406, 0.6, 600), 1) << "0.1% still shows";
  EXPECT_EQ(softwareProgressWidth(406, 300, 600), 200);
  // Progress past the total is capped at 400 for a width of 406.
  EXPECT_EQ(softwareProgressWidth(406, 900, 600), 400) << "never past the frame";
  // A total of 0 gives an empty bar.
  EXPECT_EQ(softwareProgressWidth(406, 5, 0), 0);

  // 3725 seconds is 1 hour, 2 minutes and 5 seconds. A negative remainder and NaN both read as 0.
  EXPECT_EQ(formatDuration(softwareSecondsLeft(3725, 0)), "01:02:05");
  EXPECT_EQ(softwareSecondsLeft(10, 20), 0);
  EXPECT_EQ(softwareSecondsLeft(std::nan(""), 0), 0);
}

}  // namespace
}  // namespace software_test
