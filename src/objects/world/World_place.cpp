// Putting the held thing down in a facility: its work orders, challenges and log line, the automatic
// operating-system installation, the return of the held thing to the garage and the switch of facility.
#include <string>

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/items/OsInstall.h"
#include "objects/shop/Shop.h"
#include "objects/context/GoalIds.h"
#include "objects/world/World.h"

namespace {

// A rack holding more PC cases than this completes the dozen challenge.
constexpr int kDozenMinusOne = 11;
// The facility's defaultOS value that installs the Windows kind; any other non-zero value the Linux kind.
constexpr int kDefaultOSWindows = 2;

// A null item, or one without a type, counts as stNone.
int subtypeOf(const Item* item) { return item && item->type() ? item->type()->subtype : stNone; }

}  // namespace

void World::placeObjectIntoFacility(Facility* facility, const ItemSelector& selector, const PlacementCheck& check) {
  TRACE("World::placeObjectIntoFacility");
  Item* top = selector.item;
  Item* placed = selector.get();
  if (!facility || !placed) return;
  Item* container = check.target;
  // The source is read before placeObject, which receives manipulatedObject itself.
  const int source = manipulatedObject.source;
  {
    // Heat updates are deferred only while placeObject runs; the deferral ends before the
    // challenges and jobs.
    HeatDeferral deferral(facility->heatUpdater);
    facility->placeObject(selector, PlacementTarget{container, check.posX, check.posY, check.posH}, manipulatedObject);
  }
  const double now = globalState.datum;

  if (subtypeOf(top) == stPC) {
    globalState.completeChallengeIfActive(goalPcIntoRoom);
    if (subtypeOf(container) == stDesk) globalState.completeChallenge(goalPcOntoWorkstation);
    // The twelfth PC case in a rack gives a count of 12, which is more than 11 and completes the
    // challenge.
    if (subtypeOf(container) == stRack && container->getChildrenCountOfType(itCaseFrame, stPC) > kDozenMinusOne)
      globalState.completeChallenge(goalDozenPcsInRack);
  }
  if (subtypeOf(top) == stDoor) facility->moveDoor(top, now);

  // The job is placed at the container, else at the held subitem, else at the top item.
  const Item* at = container ? container : selector.subitem ? selector.subitem : top;
  const GridLocation position{at->posX, at->posY};
  if (!top->isMovedByConstruction())
    facility->registerJob(Job(jobSetUpMovedObjects, placed, position), kSetUpSeconds);
  else
    facility->registerJob(Job(jobConstruction, placed, position), kConstructionSeconds);
  facility->jobs.markObjectMoved(placed, false);
  placed->resetMining();
  // This runs on the placed part, so only PCs in that tree get an operating system.
  triggerOSinstall(facility, placed, position);

  gAppLog << "Place object: [" << placed->name << "] inside [";
  if (container)
    gAppLog << container->name << " @" << container->posX << "," << container->posY;
  else
    gAppLog << "-facility-";
  gAppLog << "] at (" << top->posX << "," << top->posY << ") StackPos:" << check.posX << "," << check.posY
          << ",h=" << check.posH;
  gAppLog.commitLine();

  // The facility owns it now: the garage only lets go of it.
  if (source == heldFromGarage && globalState.garage) static_cast<void>(globalState.garage->removeItem(top).release());
}

void World::triggerOSinstall(Facility* facility, Item* item, GridLocation position) {
  TRACE("World::triggerOSinstall");
  // A defaultOS of 0 turns automatic installation off.
  if (!facility || !item || facility->building.defaultOS == 0) return;
  const bool windows = facility->building.defaultOS == kDefaultOSWindows;
  const int kind = windows ? jobInstallWinOS : jobInstallLinux;
  const int otherKind = windows ? jobInstallLinux : jobInstallWinOS;
  // The walk continues while the callback returns true; a false return ends it for every remaining
  // node.
  item->recursiveIterate([&](Item& pc) {
    if (subtypeOf(&pc) != stPC) return true;
    Item* drive = findOsDrive(pc);
    if (!drive) return true;
    if (drive->hasOperatingSystem()) {
      // An installation still running goes on once the computer is on.
      const BacklogEntry* running = drive->backlog.get(kind);
      // The backlog is read only for this facility's kind, so a running installation of the other
      // kind does not power the PC up.
      if (running && running->req > running->spent) pc.powerUp(true, true, globalState.datum);
      return true;
    }
    RAMRequirement memory;
    memory.osHint = kind;
    if (!pc.hasEnoughRAM(memory)) return true;
    // Each drive is charged the licence once; the customData flag is set at the same time as the
    // payment.
    if (windows && !drive->hasWinLicense()) {
      const double licence = globalState.getLocalAmount(kWindowsLicenseUSD);
      if (licence > globalState.getLocalCash()) return false;  // no more installations in this tree
      addMoney(-licence);
      drive->customData["windowsLicense"] = "paid";
    }
    drive->customData["os"] = windows ? "WinOS" : "LinuxOS";
    drive->customData["osInstall"] = "manual";
    // A pending installation of the other kind on the same drive is completed before the new one
    // is registered.
    if (Job* pending = facility->jobs.get(otherKind, drive)) facility->jobs.complete(pending);
    facility->registerJob(Job(kind, drive, position), osInstallSeconds(*drive));
    pc.powerUp(true, true, globalState.datum);
    return true;
  });
}

void World::dropManipulatedIntoGarage(Item* item) {
  TRACE("World::dropManipulatedIntoGarage");
  // Nothing happens without a current facility, and then even the hand is not cleared.
  Facility* facility = globalState.getCurrentFacility();
  if (!facility) return;
  Shop* garage = globalState.garage.get();
  if (item) {
    facility->jobs.removeItem(item);
    // The hand's rotation and child positions are written into the item before it goes to the
    // garage.
    item->ori = static_cast<int16_t>(manipulatedObject.rotation);
    manipulatedObject.setChildrenPositions(item);
  }
  // From the floor, a held subitem is taken out of its parent. A whole item leaves the facility's
  // list, and the heat and noise are spread again for it.
  if (item && garage && manipulatedObject.source == heldFromFloor) {
    std::unique_ptr<Item> taken;
    if (manipulatedObject.subitem) {
      taken = facility->removeSubitem(manipulatedObject.item, manipulatedObject.subitem, nullptr, true);
    } else {
      taken = facility->removeItem(item);  // its share of the facility's mining leaves with it
      if (taken) {
        HeatDeferral deferral(facility->heatUpdater);
        facility->spreadHeatNoise(item, true);
      }
    }
    item->resetMining();
    if (taken)
      garage->addItem(std::move(taken), true);
    else
      gAppLog.log("ERROR: Held item not found where it was taken from: " + item->name);
  } else if (item && garage && manipulatedObject.source == heldFromBuild) {
    std::unique_ptr<Item> taken;
    if (manipulatedObject.sourceParent) {
      taken = manipulatedObject.sourceParent->removeComponentWhichCannotBeInHeap(item);
      globalState.updateWearOutIconForItemInBuild();
    }
    if (taken) garage->addItem(std::move(taken), true);
  }
  // The hand is always empty afterwards, so the caller must hold the item again if it needs it.
  manipulatedObject.reset();
}

void World::setCurrentFacility(Facility* facility, bool letGo) {
  TRACE("World::setCurrentFacility");
  if (Item* held = manipulatedObject.get()) {
    // A jail facility or letGo empties the hand. A floor item goes back to the garage, shop and
    // build items are put down, and a garage item stays in hand.
    if ((facility && facility->building.isJail) || letGo) {
      manipulatedObject.reset();
    } else if (manipulatedObject.source == heldFromFloor) {
      dropManipulatedIntoGarage(held);
      // Still in hand, now as a garage item (only when it did reach the garage).
      if (!manipulatedObject.get()) manipulatedObject.takeItem(held, heldFromGarage);
    } else if (manipulatedObject.source == heldFromShop || manipulatedObject.source == heldFromBuild) {
      manipulatedObject.reset();
    }
  }
  if (Shop* garage = globalState.garage.get()) {
    BuildPC& build = garage->build;
    // The build screen closes only when it is visible, holds an item and the garage is visible.
    if (build.isVisible() && build.getCurrentItem() && garage->isVisible()) build.close();
  }
  globalState.setCurrentFacility(facility, true);
}
