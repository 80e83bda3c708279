// The workstation hands: a PC's parts bought, built in the garage and taken into the hand; a desk bought and
// placed; the PC put on the desk (a workstation where a person researches) and
// started from its menu; a device's system installed from its menu's "Software and mining" (the software screen's
// choice).
#pragma once

#include "core/app/hands/Shop.h"

#include "objects/items/Backlog.h"
#include "objects/software/Software.h"

#include <gtest/gtest.h>

#include <functional>

#include <cstdlib>
#include <string>
#include <vector>

namespace hands {

// Every item of the room, its floor items and what they hold, until the visit answers false.
inline void eachItem(Facility& room, const std::function<bool(Item&)>& visit) {
  for (Item* floorItem : room.items)
    if (!floorItem->recursiveIterate(visit)) return;
}

// Whether anything placed in the room still waits to be set up.
inline bool awaitsAnySetUp(Facility& room) {
  bool waiting = false;
  eachItem(room, [&](Item& item) {
    waiting = waiting || PlayThroughRig::awaitsSetUp(room, item);
    return !waiting;
  });
  return waiting;
}

// Buys one PC's parts (the rig's shopping list), builds it on the garage's build screen and takes the finished
// PC into the hand; the garage stays open. The held PC, or null (not enough cash, nothing to buy).
inline Item* buildPcAndHold(PlayThroughRig& rig) {
  if (!openShop(rig)) return nullptr;
  const std::vector<const Object*> parts = shop_points::pcShoppingList(rig.shop(), PlayThroughRig::kSystemRamGB);
  if (parts.size() != 7u) {
    rig.key(SDLK_ESCAPE);
    return nullptr;
  }
  for (const Object* part : parts)
    if (!addToCart(rig, *part, 1)) return nullptr;
  if (!purchaseCart(rig) || !rig.garage().isVisible()) return nullptr;
  for (int i = 0; i < 60 && !rig.garage().arrivals.empty(); i++) rig.frames(1);
  Item* pc = rig.buildPc(parts);
  if (!pc) return nullptr;
  rig.clickAt(rig.findPoint(shop_points::sideBottom(rig.garage()), 10, [&] { return rig.hover(rig.garage()).build.itemSquareHovered; }));
  return rig.world().manipulatedObject.get() == pc ? pc : nullptr;
}

// Where workstations may stand in the facility: two by two tiles on its indoor floor with a free aisle of one
// tile around each, clear of the door; anchors in rows, the first row first.
inline std::vector<SDL_Point> deskPlaces(const Facility& facility) {
  std::vector<SDL_Point> places;
  for (int y = 1; y + 2 < facility.getHeight(); y += 3)
    for (int x = 1; x + 2 < facility.getWidth(); x += 3) {
      bool free = std::abs(x - facility.door.x) > 3 || std::abs(y - facility.door.y) > 3;
      for (int dy = -1; dy <= 2 && free; dy++)
        for (int dx = -1; dx <= 2 && free; dx++) {
          const Tile* tile = facility.getTileAt(x + dx, y + dy);
          free = tile && tile->indoor && !tile->items[slotFloor];
        }
      if (free) places.push_back({x, y});
    }
  return places;
}

// The workstations standing on the facility's floor.
inline std::vector<Item*> desksIn(Facility& facility) {
  std::vector<Item*> found;
  for (Item* item : facility.items)
    if (item->type() && item->type()->subtype == stDesk) found.push_back(item);
  return found;
}

// Whether a drive of the PC has its system, and none still installs one.
inline bool hasSystem(Item& pc) {
  bool found = false;
  bool installing = false;
  pc.recursiveIterate([&](Item& part) {
    if (!part.type() || part.type()->type != itHDD) return true;
    found = found || part.hasOperatingSystem();
    installing = installing || !PlayThroughRig::systemInstalled(part);
    return true;
  });
  return found && !installing;
}

// A piece of furniture of the catalogue key (a plant, a bookcase: the research bonuses) bought and put on a free
// tile of the facility.
inline bool furnish(PlayThroughRig& rig, Facility& facility, const std::string& key) {
  const Object* type = shopTypeByKey(rig, key);
  if (!type || !buy(rig, {{type, 1}})) return false;
  return placeFromGarage(rig, facility, *type) != nullptr;
}

// A desk of the catalogue key ("deskred", "desk") bought and placed on the room's floor; the desk, or null.
inline Item* buyAndPlaceDesk(PlayThroughRig& rig, Facility& room, const std::string& key = "deskred") {
  const Object* desk = shopTypeByKey(rig, key);
  if (!desk || !buy(rig, {{desk, 1}})) return nullptr;
  return placeFromGarage(rig, room, *desk);
}

// A new PC built and put on the desk: the workstation. The PC, or null.
inline Item* putNewPcOnDesk(PlayThroughRig& rig, const Item& desk) {
  Item* pc = buildPcAndHold(rig);
  if (!pc) {
    rig.closeGarage();
    return nullptr;
  }
  const bool on = placeHeldInto(rig, desk);
  if (!on) rig.key(SDLK_ESCAPE);
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  return on ? pc : nullptr;
}

// A PC of the parts (its case first) bought in one purchase, built on the garage's build screen, taken from it and
// put onto the desk; the garage is closed after. The PC, or null with the step that went wrong in why.
inline Item* buildOntoDesk(PlayThroughRig& rig, const std::vector<const Object*>& parts, const Item& desk, std::string& why) {
  if (const ::testing::AssertionResult bought = buy(rig, countedParts(parts)); !bought) {
    why = bought.message();
    return nullptr;
  }
  if (!openGarage(rig)) {
    why = "the garage does not open";
    return nullptr;
  }
  Item* pc = rig.buildPc(parts);
  if (!pc) {
    why = "the case does not go onto the build screen";
    return nullptr;
  }
  rig.clickAt(rig.findPoint(shop_points::sideBottom(rig.garage()), 10, [&] { return rig.hover(rig.garage()).build.itemSquareHovered; }));
  if (rig.world().manipulatedObject.get() != pc) {
    why = "the built PC is not taken from the build screen: " + rig.world().mouseHints.message;
    rig.closeGarage();
    return nullptr;
  }
  const bool on = placeHeldInto(rig, desk);
  if (!on) rig.key(SDLK_ESCAPE);
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  if (!on) why = "the PC does not go onto the workstation: " + rig.world().mouseHints.message;
  return on ? pc : nullptr;
}

// The item standing on the current room's floor that holds the item (itself when it stands there), or null.
inline Item* floorItemOf(PlayThroughRig& rig, Item& item) {
  Facility* room = rig.world().globalState.getCurrentFacility();
  if (!room) return nullptr;
  for (Item* standing : room->items) {
    std::vector<Item*> path;
    if (standing == &item || standing->findDescendant(&item, path)) return standing;
  }
  return nullptr;
}

// The first drive of the PC (a hard disk, an SSD or an M.2).
inline Item* driveOf(Item& pc, double now) { return pc.hasComponent(itHDD, now); }

// Installs a system on the PC's empty drive from its menu: a right click on its tile, "Start it up" (or the desk's
// "Start up the computer") when it is off, "Software and mining",
// the software screen's choice (0 manual WinOS, 1 unattended WinOS, 2 manual Linux, 3 unattended Linux); the
// screen is closed after. Fails with the game's refusal. The founder (or whoever qualifies) then installs it
// while the game runs (see waitInstalled).
inline ::testing::AssertionResult installOSFromMenu(PlayThroughRig& rig, Item& pc, int option = 0) {
  pause(rig);
  Item* standing = floorItemOf(rig, pc);
  if (!standing || !rig.openMenuOf(*standing)) return ::testing::AssertionFailure() << "no menu for " << pc.name;
  ContextMenu& menu = rig.world().contextMenu;
  // A PC powered down is started first (its own menu, or its desk's).
  if (pc.getPowered() == 0)
    for (const char* start : {"Start it up", "Start up the computer"})
      if (rig.menuEntry(start) >= 0 && menu.entries[static_cast<size_t>(rig.menuEntry(start))].disabledReason.empty()) {
        rig.clickMenuEntry(rig.menuEntry(start));
        rig.frames(1);
        break;
      }
  if (!menu.isVisible() && !rig.openMenuOf(*standing)) return ::testing::AssertionFailure() << "no menu for " << pc.name;
  const int software = rig.menuEntry("Software and mining");
  std::string disabled = software >= 0 ? menu.entries[static_cast<size_t>(software)].disabledReason : "no such entry in";
  if (software < 0)
    for (const ContextMenuItem& entry : menu.entries) disabled += " '" + entry.label + "'";
  if (!disabled.empty() || !rig.clickMenuEntry(software)) {
    if (menu.isVisible()) rig.key(SDLK_ESCAPE);
    return ::testing::AssertionFailure() << "Software and mining of " << pc.name << ": " << disabled;
  }
  if (!rig.world().software.isOpen()) return ::testing::AssertionFailure() << "the software screen does not open";
  rig.settleSoftware();
  Item* drive = rig.world().software.installTarget.drive;
  if (!drive) {
    rig.key(SDLK_ESCAPE);
    return ::testing::AssertionFailure() << "the software screen offers no system choice (no empty drive)";
  }
  const SDL_Point at = rig.softwareOption(option);
  if (at.x >= 0) rig.press(SDL_BUTTON_LEFT, at);
  const std::string refusal = rig.world().mouseHints.message;
  const bool chosen = !drive->customData["os"].empty();
  if (rig.world().software.isOpen()) rig.key(SDLK_ESCAPE);
  // The menu the screen was opened from shows again: "Close".
  if (menu.isVisible()) rig.clickMenuEntry(rig.menuEntry("Close"));
  rig.moveTo(PlayThroughRig::kNowhere);
  if (chosen) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no system chosen: " << refusal;
}

// Runs the game at top speed until the drive's install job has ended (at most the frames), then pauses.
inline bool waitInstalled(PlayThroughRig& rig, Item& drive, int maxFrames = 1200) {
  const bool done = rig.runUntil(
      [&] {
        BacklogEntry* job = drive.backlog.get(jobInstallWinOS);
        if (!job) job = drive.backlog.get(jobInstallLinux);
        return job == nullptr || job->spent >= job->req;
      },
      maxFrames);
  pause(rig);
  return done;
}

// The workstation's computer started from the workstation's own menu ("Start up the computer"), once its
// set-up has been done. Whether it runs.
inline bool startDeskComputer(PlayThroughRig& rig, Facility& room, Item& desk, Item& pc) {
  if (!rig.runUntil([&] { return !PlayThroughRig::awaitsSetUp(room, pc) && !PlayThroughRig::awaitsSetUp(room, desk); }, 1500)) return false;
  hands::pause(rig);
  if (pc.getPowered() != 0) return true;
  if (!rig.openMenuOf(desk)) return false;
  const int start = rig.menuEntry("Start up the computer");
  if (start >= 0) rig.clickMenuEntry(start);
  rig.frames(1);
  if (rig.world().contextMenu.isVisible()) rig.clickMenuEntry(rig.menuEntry("Close"));
  rig.moveTo(PlayThroughRig::kNowhere);
  return pc.getPowered() != 0;
}

}  // namespace hands
