// What the player does on the software screen (Software::closeScreen, checkOSinstall, startOSinstall,
// abortOSinstall, setDefaultBootDevice, openBuildForStorage, setSort; World methods before): close it, install
// or abort a system, pick the boot drive, add storage, sort.
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Job.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"
#include "objects/software/Software.h"
#include "objects/context/GoalIds.h"
#include "objects/widgets/MouseActionHints.h"

namespace {


}  // namespace

// Reopens the item menu at the saved position (savedMenuX, savedMenuY) for the opened item and its
// parent before the screen closes; when no item is opened, or the screen is already closed, it
// only closes.
void Software::closeScreen(WindowContext& context) {
  TRACE("Software::closeScreen");
  Item* item = getOpenedItem();
  if (item && isOpen())
    context.host.open({.window = windowItemMenu,
                       .at = SDL_Point{savedMenuX, savedMenuY},
                       .item = item,
                       .parent = getOpenedParent(),
                       .origin = originFacility,
                       .placed = true});
  close();
}

// Tells whether install option `option` (0 to 3, an index into kSoftwareInstallOptions) may start
// on installTarget's drive, returning false at once if the drive, the computer or its item is
// missing. A failed check posts its own hint at `button` and clears `allowed` without returning,
// so a missing skill, too little cash and too little RAM can all be flagged in one call.
bool Software::checkOSinstall(int option, int button, WindowContext& context) {
  TRACE("Software::checkOSinstall");
  Item* drive = installTarget.drive;
  SoftwarePC* pc = installTarget.computer;
  if (!drive || !pc || !pc->item || option < 0 || option > 3) return false;
  const SoftwareInstallOption& choice = kSoftwareInstallOptions[option];
  bool allowed = true;
  Facility* facility = context.company.getCurrentFacility();
  // Having no current facility counts the same as having nobody with the skill.
  if (!facility || !facility->findPersonWithSkill(choice.skill, context.company.datum)) {
    context.host.requireSkill(choice.skill, button);
    allowed = false;
  }
  // Only a Windows choice on a drive that still needs a licence checks cash. The USD price,
  // converted to local money, must not exceed local cash, so an equal amount passes.
  if (choice.kind == osKindWin && Software::needsWindowsLicense(*drive) &&
      context.company.getLocalAmount(Software::getWindowsPriceUSD()) > context.company.getLocalCash()) {
    context.hints.notEnoughMoney(button);
    allowed = false;
  }
  // The chosen system kind is set as the RAM hint before the PC's item is checked, and the
  // requirement's own message is what the hint shows on failure.
  RAMRequirement ram;
  ram.osHint = choice.kind;
  if (!pc->item->hasEnoughRAM(ram)) {
    context.hints.set(ram.getMessage(), button);
    allowed = false;
  }
  return allowed;
}

// Starts the chosen system on installTarget's drive. It does not repeat checkOSinstall's skill,
// cash or RAM checks, and it returns quietly if the target or the option is invalid.
void Software::startOSinstall(int option, WindowContext& context) {
  TRACE("Software::startOSinstall");
  Item* drive = installTarget.drive;
  SoftwarePC* pc = installTarget.computer;
  if (!drive || !pc || option < 0 || option > 3) return;
  const SoftwareInstallOption& choice = kSoftwareInstallOptions[option];
  if (context.assets) context.assets->playSoundButtonMajor();
  // The licence stays with the drive: a later install on it, or an aborted one, never pays or refunds it.
  if (choice.kind == osKindWin && Software::needsWindowsLicense(*drive)) {
    context.hooks.addMoney(-context.company.getLocalAmount(Software::getWindowsPriceUSD()));
    drive->customData["windowsLicense"] = "paid";
  }
  drive->customData["os"] = choice.system;
  drive->customData["osInstall"] = choice.unattended ? "auto" : "manual";
  const int subtype = drive->type() ? drive->type()->subtype : stNone;
  // The install time comes in minutes from the drive's subtype and the unattended flag; a drive
  // without a type uses stNone.
  const double seconds = Software::getInstallTimeMinutes(subtype, choice.unattended) * 60.0;
  Item* onTile = getItemOnTile();
  if (Facility* facility = context.company.getCurrentFacility()) {
    // A job of the same kind already on this drive is completed first, so the newly registered job
    // is the one that runs.
    if (Job* pending = facility->jobs.get(choice.kind, drive)) facility->jobs.complete(pending);
    // The job keeps the tile item's grid position, or {-1, -1} when nothing is on the tile.
    const GridLocation tile = onTile ? GridLocation{onTile->posX, onTile->posY} : GridLocation{-1, -1};
    facility->registerJob(Job(choice.kind, drive, tile), seconds);
    facility->recomputeHashRate(onTile ? onTile : pc->item, true);
  } else {
    // With no current facility, the time goes into the drive's own backlog instead of a facility
    // job.
    drive->backlog.set(choice.kind, seconds);
  }
  if (choice.kind == osKindWin) context.company.completeChallengeIfActive(goalInstallWinOS);
  // Clearing the target takes the screen off the OS choice, because chooseSoftwarePage shows that
  // page only while installTarget.isSet().
  installTarget = SoftwareInstallTarget();
  pc->detectOS(nullptr);
}

void Software::abortOSinstall(WindowContext& context) {
  TRACE("Software::abortOSinstall");
  // Acts only when exactly one computer is listed, matching the single-PC install page.
  if (getComputers().size() != 1) return;
  if (context.assets) context.assets->playSoundButtonCancel();
  SoftwarePC& pc = *getComputers().front();
  // If no installing drive is recorded yet, getActiveOS is called before installingDrive is read
  // on the next line.
  if (!pc.installingDrive) pc.getActiveOS(nullptr);
  Item* drive = pc.installingDrive;
  if (!drive) return;
  // The kind is read back from the recorded system name: "WinOS" means Windows, and any other
  // value counts as Linux.
  const int kind = drive->customData["os"] == "WinOS" ? osKindWin : osKindLinux;
  Facility* facility = context.company.getCurrentFacility();
  if (Job* pending = facility ? facility->jobs.get(kind, drive) : nullptr) facility->jobs.complete(pending);
  // Without a job on the board (another facility shown) the drive's own entry still goes.
  drive->backlog.remove(kind);
  // With "os" erased, driveLabel shows the drive as an empty disk again; the "windowsLicense" mark
  // is left in place.
  drive->customData.erase("os");
  pc.installingDrive = nullptr;
  pc.detectOS(nullptr);
}

// Makes the row's device the computer's boot drive. Only a device whose type is itHDD is accepted.
void Software::setDefaultBootDevice(const SoftwareRow& row, WindowContext& context) {
  TRACE("Software::setDefaultBootDevice");
  if (!row.device || !row.computer || !row.computer->item) return;
  if (!row.device->type() || row.device->type()->type != itHDD) return;
  if (context.assets) context.assets->playSoundButtonMajor();
  row.computer->drive = row.device;
  // Each HDD part inside the computer's item is rewritten: "1" on the chosen device and an empty
  // string on every other one, so only one part keeps the boot mark.
  row.computer->item->recursiveIterate([&row](Item& part) {
    if (part.type() && part.type()->type == itHDD) part.customData["boot"] = &part == row.device ? "1" : "";
    return true;
  });
  // Any pending OS choice is dropped, since it may have targeted a drive other than the new boot
  // drive.
  installTarget = SoftwareInstallTarget();
  row.computer->detectOS(nullptr);
}

void Software::openBuildForStorage(WindowContext& context) {
  TRACE("Software::openBuildForStorage");
  // Acts only when exactly one computer is listed, because it opens that computer in the garage
  // build view.
  if (getComputers().size() != 1) return;
  if (context.assets) context.assets->playSoundButtonClick();
  Item* pc = getComputers().front()->item;
  Item* onTile = getItemOnTile();
  changeItemPower(context.company.getCurrentFacility(), onTile, pc, false, true, context.company.datum);
  if (Shop* garage = context.company.garage.get()) {
    // The tile item is passed as the second item only when it differs from the PC itself;
    // otherwise nullptr is passed.
    garage->build.setCurrentItem(pc, onTile != pc ? onTile : nullptr, originFacility);
    garage->showBuildAndCart();
    garage->build.setActive(buildTabBuild);
    // The build side tab opens on HDD items, which matches the "Add storage (HDD/SSD)" button that
    // leads here.
    garage->setSideTab(itHDD);
  }
  close();
}

void Software::setSort(bool byPC, SDL_Point pointer, WindowContext& context) {
  TRACE("Software::setSort");
  if (context.assets) context.assets->playSoundSelectOption();
  sortByPC = byPC;
  // setItem runs again with the same opened item and parent, so the rows are built anew under the
  // new sortByPC order.
  setItem(getOpenedItem(), getOpenedParent(), context.assets, context.company.datum, pointer);
}
