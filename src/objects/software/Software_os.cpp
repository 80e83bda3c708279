// Operating systems on the software screen: detection, the pending install, install options, times, licence and texts.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/software/Software.h"

namespace {

// The US dollars a WinOS licence costs, per drive.
constexpr double kWindowsPriceUSD = 120;

// Counts a part as a drive when it has a type object whose type is itHDD. Drive kinds are told
// apart by subtype elsewhere in this file.
bool isDrive(const Item& item) { return item.type() && item.type()->type == itHDD; }

}  // namespace

// index: title, system, kind, skill, unattended
const SoftwareInstallOption kSoftwareInstallOptions[4] = {
    {"Manual WinOS install", "WinOS", osKindWin, skillWindowsUser, false},
    {"Unattended WinOS install", "WinOS", osKindWin, skillWindowsUserExpert, true},
    {"Manual LinuxOS install", "LinuxOS", osKindLinux, skillLinuxUserAdvanced, false},
    {"Unattended LinuxOS install", "LinuxOS", osKindLinux, skillLinuxUserExpert, true},
};

// Delegates to init, so a freshly built object and a re-initialised one start in the same state.
SoftwarePC::SoftwarePC(Item* item_) { init(item_); }

// Clears both drive pointers and sets osStateNoDrive; detectOS or getActiveOS fill them in later.
void SoftwarePC::init(Item* item_) {
  item = item_;
  drive = nullptr;
  installingDrive = nullptr;
  state = osStateNoDrive;
}

// Picks the drive to report and the state. ASIC and FPGA items are usable with no drive. Otherwise
// every part is walked once to find the first drive, the first default boot drive and the first
// drive with a system. A boot drive with a system wins. A single drive is usable, or
// osStateSingleEmpty, which is the only case that fills report. With several drives, a boot drive
// without a system gives osStateNoBootSystem; otherwise the first drive with a system is usable.
// Example: two drives, no boot flag, the second has a system, so drive becomes the second one.
void SoftwarePC::detectOS(SoftwareInstallTarget* report) {
  TRACE("SoftwarePC::detectOS");
  // Reset first, so every early return below leaves no drive and osStateNoDrive unless a later
  // branch changes them.
  drive = nullptr;
  state = osStateNoDrive;
  if (!item) return;
  const Object* t = item->type();
  if (t && (t->subtype == stASIC || t->subtype == stFPGA)) {
    state = osStateUsable;
    return;
  }
  Item* first = nullptr;
  Item* boot = nullptr;
  Item* firstWithSystem = nullptr;
  int drives = 0;
  item->recursiveIterate([&](Item& part) {
    if (!isDrive(part)) return true;
    drives++;
    if (!first) first = &part;
    if (!boot && part.isDefaultBootDevice()) boot = &part;
    if (!firstWithSystem && part.hasOperatingSystem()) firstWithSystem = &part;
    return true;
  });
  if (drives == 0) return;
  if (boot) drive = boot;
  if (boot && boot->hasOperatingSystem()) {
    state = osStateUsable;
    return;
  }
  if (drives == 1) {
    drive = first;
    if (first->hasOperatingSystem()) {
      state = osStateUsable;
      return;
    }
    state = osStateSingleEmpty;
    if (report) {
      report->drive = first;
      report->computer = this;
    }
    return;
  }
  if (boot) {
    state = osStateNoBootSystem;
  } else if (firstWithSystem) {
    drive = firstWithSystem;
    state = osStateUsable;
  } else {
    drive = first;
    state = osStateNoBootSystem;
  }
}

// Reports "install" when any drive has an install entry with work left. For each drive the WinOS
// entry is looked up first, and the Linux entry is checked only when no WinOS entry exists.
// Otherwise it returns the "os" value of the drive chosen by detectOS, so detectOS must have run
// first. *entry is written only in the install case.
std::string SoftwarePC::getActiveOS(BacklogEntry** entry) {
  TRACE("SoftwarePC::getActiveOS");
  if (!item) return "";
  Item* found = nullptr;
  BacklogEntry* pending = nullptr;
  item->recursiveIterate([&](Item& part) {
    if (!isDrive(part)) return true;
    BacklogEntry* e = part.backlog.get(jobInstallWinOS);
    if (!e) e = part.backlog.get(jobInstallLinux);
    if (e && e->req > e->spent && e->req > 0) {
      found = &part;
      pending = e;
      // Returning false once a pending install is found ends the walk, so found and pending keep
      // the first match.
      return false;
    }
    return true;
  });
  if (found) {
    installingDrive = found;
    if (entry) *entry = pending;
    return "install";
  }
  if (!drive) return "";
  auto os = drive->customData.find("os");
  return os == drive->customData.end() ? std::string() : os->second;
}

double Software::getWindowsPriceUSD() { return kWindowsPriceUSD; }

// M.2 and SSD have their own times; every other subtype, including stNone, uses the HDD times.
int Software::getInstallTimeMinutes(int driveSubtype, bool unattended) {
  if (driveSubtype == stM2) return unattended ? installM2Unattended : installM2Manual;
  if (driveSubtype == stSSD) return unattended ? installSSDUnattended : installSSDManual;
  return unattended ? installHDDUnattended : installHDDManual;
}

// Out-of-range options get skillWindowsUser, the same skill as option 0.
int Software::getOSinstallButtonRequirement(int option) {
  if (option < 0 || option > 3) return skillWindowsUser;
  return kSoftwareInstallOptions[option].skill;
}

std::string Software::getDiskSubTypeName(int driveSubtype) {
  if (driveSubtype == stSSD) return translate("SSD", "type of storage: Solid State Drive");
  if (driveSubtype == stM2) return "M.2";
  return translate("HDD", "type of storage: Hard disk drive");
}

int Software::getOSRamGB(int kind) {
  if (kind == osKindWin) return osRamWinGB;
  if (kind == osKindLinux) return osRamLinuxGB;
  return 0;
}

// A missing "windowsLicense" key counts as unpaid; only the exact value "paid" waives the licence.
bool Software::needsWindowsLicense(const Item& drive) {
  auto paid = drive.customData.find("windowsLicense");
  return paid == drive.customData.end() || paid->second != "paid";
}

// Builds three lines: RAM needed, install minutes with the drive type, and the licence cost. A
// null drive or a drive without a type falls back to stNone, which gives the HDD time and name.
// Linux is always free. WinOS shows "already paid" or the local price of the fixed USD amount.
std::string getOSinstallDescription(const GlobalState& state, const Item* drive, bool unattended, int kind) {
  TRACE("getOSinstallDescription");
  const int subtype = drive && drive->type() ? drive->type()->subtype : stNone;
  const int minutes = Software::getInstallTimeMinutes(subtype, unattended);
  std::string text = Translator::insertNumber(
      translate("#GB RAM for OS + 1GB per GPU", "Memory needed. Example: 2GB RAM minimum"), Software::getOSRamGB(kind));
  text += "\n" + translatePlural(minutes, "# minute", "# minutes") + " " + Software::getDiskSubTypeName(subtype);
  text += "\n" + translate("Software license:", "Cost of Windows license. Example: License: $99") + " ";
  if (kind == osKindLinux)
    text += translate("free", "Does not cost money (ex. freeware software).");
  else if (drive && !Software::needsWindowsLicense(*drive))
    text += translate("already paid", "WinOS license is paid, so the cost is zero.");
  else
    text += state.getLocalAmountAsString(Software::getWindowsPriceUSD());
  return text;
}

// Only these two server names are translated; coin names and any other targets pass through
// unchanged.
std::string localizeMiningTarget(const std::string& target) {
  if (target == "Database server" || target == "Web server") return translate(target);
  return target;
}

// Strips trailing zeros, then a dangling decimal point. Example: "1.2500" becomes "1.25" and
// "3.000" becomes "3".
std::string trimTrailingZeros(const std::string& number) {
  std::string s = number;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Shared by the wear tooltip and by the hash-rate tooltip of a worn-out idle device.
std::string getWearHintText() {
  return translate(
      "Hardware wears down over time. Once wear reaches 100%, you have to replace it with a new one.\n\nKeep the "
      "temperature and dust low to make it last longer:\n- use PC cases with better cooling\n- use air conditioners\n- "
      "use enclosed cabinets\n- use PC cases with filters\n- choose floors with low dust factor");
}
