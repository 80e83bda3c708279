// The facility task's operating-system step: every computer of a floor item gets an install request for the
// task's system on one of its drives (the licensed drive for WinOS), paid and registered as an employee job.
#include "objects/facility/FacilityTask.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Job.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/context/GoalIds.h"

// Named, not anonymous: the unity build compiles this file together with others.
namespace facility_task_install {

// The employee install of a drive kind, in minutes, when the game screen gives none.
enum FallbackInstallMinutes : int { installMinutesM2 = 10, installMinutesSSD = 20, installMinutesOther = 60 };

// Uses the game screen's hook when one is set; otherwise it falls back by drive subtype. For
// example, an SSD with no hook gives 20 minutes, which installOSOnDrive turns into a 1200-second
// job.
int installMinutesOf(const FacilityTaskHooks& hooks, int driveSubtype) {
  if (hooks.installMinutes) return hooks.installMinutes(driveSubtype);
  if (driveSubtype == stM2) return installMinutesM2;
  if (driveSubtype == stSSD) return installMinutesSSD;
  return installMinutesOther;
}


}  // namespace facility_task_install

using namespace facility_task_install;

// Walks every PC case inside the floor item. Each computer ends with one message: an info line if
// a drive already has the system, a started install on the chosen drive, or a "No hard disk"
// warning. The heat recompute runs once for the whole floor item, and only when something changed.
void performTaskInstallOS(FacilityTaskScope& scope, Item& top) {
  TRACE("FacilityUI::performTaskInstallOS");
  const bool winOS = scope.task.kind == taskInstallWinOS;
  const std::string system = winOS ? "WinOS" : "LinuxOS";
  bool changed = false;
  top.recursiveIterate([&](Item& computer) {
    if (!computer.type() || computer.type()->subtype != stPC) return true;
    Item* candidate = nullptr;
    bool installed = false;
    // Stops at the first drive that already holds the task's system. Returning false ends only
    // this computer's walk.
    computer.recursiveIterate([&](Item& drive) {
      if (!drive.type() || drive.type()->type != itHDD) return true;
      auto os = drive.customData.find("os");
      if (os != drive.customData.end() && os->second == system) {
        installed = true;
        return false;
      }
      // The first drive found is kept, except that for WinOS any licensed drive replaces it. With
      // drives A (unlicensed), B (licensed) and C (unlicensed), WinOS picks B and LinuxOS picks A.
      if (!candidate || (winOS && drive.hasWinLicense())) candidate = &drive;
      return true;
    });
    if (installed) {
      scope.task.inform(translate("Already has operating system"));
    } else if (candidate) {
      // The computer must be running (and pass powerUpItem's RAM check) before the install
      // request. changed can be set by the power-up alone, even when the install then fails.
      if (powerUpItem(scope, *candidate, &computer, 0, changed) && installOSOnDrive(scope, top, computer, *candidate, winOS))
        changed = true;
    } else {
      scope.task.warn(translate("No hard disk"));
    }
    return true;
  });
  if (changed) {
    HeatDeferral deferral(scope.facility.heatUpdater);
    scope.facility.recomputeHashRate(&top, true);
  }
}

// Both checks, money and then RAM, come before any change. A failure leaves the cash and the
// drive's data untouched. Only an unlicensed drive costs anything, and only for WinOS.
bool installOSOnDrive(FacilityTaskScope& scope, Item& top, Item& computer, Item& drive, bool winOS) {
  TRACE("FacilityUI::installOSOnDrive");
  const SimHooks& company = scope.context.hooks;
  double price = 0;
  if (winOS && !drive.hasWinLicense()) {
    price = company.localAmount ? company.localAmount(scope.hooks.windowsPriceUSD) : scope.hooks.windowsPriceUSD;
    // Without a localCash hook, cash counts as 0, so any positive price fails. For example, a
    // price of 120 against cash of 100 warns and returns false.
    if (price > (company.localCash ? company.localCash() : 0)) {
      scope.task.warn(translate("Not enough money for WinOS license"));
      return false;
    }
  }
  RAMRequirement ram;
  ram.osHint = winOS ? jobInstallWinOS : jobInstallLinux;
  if (!computer.hasEnoughRAM(ram)) {
    scope.task.warn(translate("Not enough RAM"));
    return false;
  }
  // Payment happens only after both checks have passed. The drive is then marked as licensed in
  // its custom data.
  if (price > 0) {
    scope.task.inform(translate("WinOS license paid"));
    if (company.addMoney) company.addMoney(-price);
    drive.customData["windowsLicense"] = "paid";
  }
  // The drive's data names the new system at once, before the employee job has run.
  drive.customData["os"] = winOS ? "WinOS" : "LinuxOS";
  drive.customData["osInstall"] = "manual";
  // A drive without a type goes to the fallback, 60 minutes unless the hook says otherwise.
  const int subtype = drive.type() ? drive.type()->subtype : stNone;
  const double seconds = installMinutesOf(scope.hooks, subtype) * 60.0;
  const int kind = winOS ? jobInstallWinOS : jobInstallLinux;
  const int other = winOS ? jobInstallLinux : jobInstallWinOS;
  // A pending install of the other system on this drive is completed before the new job is
  // registered.
  if (Job* pending = scope.facility.jobs.get(other, &drive)) scope.facility.jobs.complete(pending);
  // The job is placed at the floor item's position, not at the computer's own position.
  scope.facility.registerJob(Job(kind, &drive, GridLocation{top.posX, top.posY}), seconds);
  scope.task.inform(translate("Installation task started", "operating system install task for employee"));
  if (winOS && company.completeGoal) company.completeGoal(goalInstallWinOS);
  return true;
}
