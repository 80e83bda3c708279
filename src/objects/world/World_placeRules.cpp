// The placement rules: whether the held thing may stand on the tiles under the pointer, and floor tiles.
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/items/Item.h"
#include "objects/world/World.h"

namespace {

PlacementCheck refusal(const std::string& reason) {
  PlacementCheck check;
  check.reason = reason;
  return check;
}

PlacementCheck refuse(const char* text) { return refusal(translate(text, "reason cannot place item")); }

// The rack's air side: the tile it blows towards must be indoor and free (or hold the held thing itself).
bool airFlowFree(Facility* facility, int x, int y, const Item* held) {
  const Tile* neighbour = facility->getTileAt(x, y);
  if (!neighbour || !neighbour->indoor) return false;
  const Item* standing = neighbour->items[slotFloor];
  return !standing || standing == held;
}

// The container's room for the type; an allowed answer carries no refusal text.
PlacementCheck roomIn(Item* container, const Object* type, const Item* ignored) {
  PlacementCheck check = container->findRackSpace(type, ignored);
  if (check.allowed) check.reason.clear();
  return check;
}

}  // namespace

PlacementCheck World::canPlaceObject(Facility* facility, const ItemSelector& selector, int x, int y) {
  TRACE("World::canPlaceObject");
  Item* top = selector.item;
  if (!facility || !top || !top->type() || x < 0) return refuse("Invalid position");
  if (top->isComponent(false))
    return refusal(translate("Use the Build screen to add components to rigs", "reason cannot place item directly into facility"));
  Item* held = selector.get();
  const Object* t = held->type();
  if (!t) return refuse("Invalid position");
  const int r = manipulatedObject.rotation;
  const auto [dx, dy] = Tile::getWallPosition(r);

  for (int c = 0; c < t->getCols(r); c++) {
    for (int k = 0; k < t->getRows(r); k++) {
      Tile* tile = facility->getTileAt(x + c, y + k);
      if (!tile) return refuse("Cannot find tile");
      if (!tile->canPlaceTileOntoFloor(t)) {
        if (!tile->indoor && t->stacking != stackOutdoors) return refuse("Must be placed indoors");
        if (tile->indoor && t->stacking == stackOutdoors) return refuse("Must be placed outdoors");
      }
      if (tile->indoor && t->subtype == stRack && !airFlowFree(facility, x + dx + c, y + dy + k, held))
        return refuse("Air flow blocked. Place away from walls and objects.");
      if (t->stacking == stackItOnWall && (r < 0 || r > 3 || tile->walls[r] == 0)) return refuse("Must hang on a wall");

      for (Item* existing : tile->items) {
        if (!existing || !existing->type()) continue;
        if (existing == top) {
          // Back into its own container: the held part does not take up room there.
          if (selector.subitem) return roomIn(existing, t, selector.subitem);
          break;  // the held item does not block itself
        }
        const Object& there = *existing->type();
        if (there.stacking == stackItOnWall && t->stacking == stackItOnWall) {
          if (existing->ori == r) return refuse("Cannot put two objects on the same wall");
          continue;
        }
        std::string reason;
        switch (t->canBePlacedOnto(there, reason)) {
          case placeRefused:
            return refusal(reason);
          case placeInto:
            return roomIn(existing, t, nullptr);
          case placeHeap:
            return roomIn(gatherIntoHeapForPlacing(facility, existing), t, nullptr);
          default:
            continue;
        }
      }
    }
  }
  if (t->stacking == stackShelf) return refuse("Used only inside racks or frames");
  PlacementCheck allowed;
  allowed.allowed = true;
  return allowed;
}

Item* World::gatherIntoHeapForPlacing(Facility* facility, Item* floorItem) {
  TRACE("World::gatherIntoHeapForPlacing");
  // The check runs every frame from the drawing and the hover pass: whatever this frame still holds of the
  // floor item as a floor item lets go of it before it moves into the heap.
  contextMenu.forgetItem(floorItem);
  facilityFrame.jobMarks.erase(floorItem);
  Object& heapType = registry.getHeap(floorItem->type()->getCols(0));
  Item* heap = facility->gatherIntoHeap(floorItem, heapType);
  return heap ? heap : floorItem;
}

std::string World::canPlaceFloorTile(Facility* facility, int x, int y, Item* floorTile, bool& indoorFloor, bool& tileIndoor) {
  TRACE("World::canPlaceFloorTile");
  if (!facility || !floorTile || !floorTile->type()) return translate("Invalid position", "reason cannot place item");
  const Tile* tile = facility->getTileAt(x, y);
  const int floor = floorTile->type()->capacity;
  if (tile && tile->floorType == floor)
    return translate("It's already that type of floor", "cannot place a floor tile because it");
  indoorFloor = floor < floorFirstOutdoor;
  tileIndoor = tile && tile->indoor;

  int skill = skillConstructionBasic;
  if (indoorFloor != tileIndoor || floor == floorRaised) {
    skill = skillConstructionExpert;
    if (indoorFloor) {
      if (const Item* hanging = facility->wouldDestroySupportingWallByPlacingIndoorTile(x, y))
        return translate("Would destroy wall with:",
                         "cannot place a floor tile because it would change the room walls and some object (ex. picture) "
                         "is hanging on that wall. Ex. Would destroy wall with: Red Picture") +
               " " + hanging->name;
    }
  }
  if (!facility->findPersonWithSkill(skill, globalState.datum)) return getRequiredSkillErrorText(skill);
  if (indoorFloor || !tileIndoor) return "";
  // An outdoor floor over an indoor one demolishes the building's foundation there.
  if (const Item* obstacle = tile->hasAnyItems())
    return translate("Cannot demolish foundation. Obstacle:", "Obstacle is object that prevents demolition, ex. Obstacle: bed") +
           " " + obstacle->name;
  return "";
}

std::string World::replaceFloorTile(Facility* facility, int x, int y, Item* floorTile) {
  TRACE("World::replaceFloorTile");
  bool indoorFloor = false, tileIndoor = false;
  std::string reason = canPlaceFloorTile(facility, x, y, floorTile, indoorFloor, tileIndoor);
  if (!reason.empty()) return reason;
  floorTile->posX = static_cast<int16_t>(x);
  floorTile->posY = static_cast<int16_t>(y);
  floorTile->posH = 0;
  facility->items.push_back(floorTile);
  facility->setupItemAfterPlacingOnFloor(floorTile);
  facility->registerJob(Job(jobConstruction, floorTile, GridLocation{x, y}), kConstructionSeconds);
  return "";
}
