// Rules of slotting a held component into the build screen's rig: fitting, choosing the slot and the insertion.
#pragma once

#include <memory>
#include <string>
#include <functional>
#include <vector>

#include "objects/shop/BuildPC.h"
#include "objects/context/GoalIds.h"

class Facility;
class Item;
class ManipulatedObject;
class Object;
class Shop;

// Storage totals (GB) above which the drive challenges complete.
enum : int { hugeStorageGB = 119999, australiaStorageGB = 199999 };

// Where a component goes in a slot: a drive bay packs drives in steps of 10 units.
struct SlotFit {
  bool fits = false;
  int offsetX = 0;
  int offsetY = 0;
};

// Whether a component of the type fits into the slot as it is filled now. A drive that is not M.2 takes
// the first free place trying x = 0, 10, 20 ... along y = 0, then along y = 10, and so on; anything else
// fits only into an empty slot.
SlotFit slotCanFit(const BuildPosition& slot, const Object& type);

// What a held component over the build slots comes to in one pointer event.
struct BuildDropPlan {
  int insertSlot = -1;   // the slot a click inserts into (-1 none); on the hover pass the first offered one
  int offeredSlot = -1;  // the last slot offered (its owner names the hint), -1 none
  SlotFit fit;           // the place in insertSlot
  bool freeMatch = false;
  bool fullMatch = false;
  bool incompatible = false;
  bool occupied = false;
  bool offered = false;
};

// Walks the slots in order for a component of the type; button 0 is the hover pass, 1 a left and 2 a right
// click (which takes the first free matching slot wherever the pointer is).
BuildDropPlan planBuildDrop(const std::vector<BuildPosition>& slots, const Object& type, int button);

// Refusal kinds of a plan that inserts nothing (the hover pass, or a click with no slot to take it), in
// the order the hint bar takes them.
enum class BuildDropRefusal { none, noBuild, occupied, incompatible, fullMatch, noSlots };
BuildDropRefusal refusalOf(const BuildDropPlan& plan, bool hasCurrentItem);
// The hint text of a refusal (translated); empty for none.
std::string refusalText(BuildDropRefusal refusal);

// Everything the insertion touches.
struct BuildInsertContext {
  BuildPC& build;
  ManipulatedObject& held;
  Shop& garage;
  Facility* facility = nullptr;  // the current facility, or null
  double now = 0;
  double hardwareFactor = 1;
  // Called right after a component is taken out of its old owner (the build screen refreshes its wear icon).
  std::function<void()> partTaken;
};

// What an insertion did: the component now in the slot, or null when nothing was inserted; and the goals
// the drop meets, in the order it meets them. The caller completes those the company is running.
struct BuildInsertResult {
  Item* component = nullptr;
  std::vector<GoalId> goals;
};

// Puts the held component into the slot at the planned place: a shop item as a priced copy, a garage item
// out of the garage, a component taken from a rig out of its old owner (or left in place when the owner is
// the same); sets its place, power efficiency, the set-up work and the drop outline, and names the goals it
// meets. Nothing is inserted when the slot has no owner, nothing is held, or the held item belongs to
// something this screen cannot take it from. The hand is not changed.
BuildInsertResult insertIntoBuildSlot(BuildInsertContext& context, const BuildPosition& slot, const SlotFit& fit);
