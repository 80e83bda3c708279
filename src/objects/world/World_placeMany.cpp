// Placing many in a row: SHIFT takes the next matching item from the garage, CTRL fills a whole rack.
#include <string>

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"
#include "objects/world/World.h"

namespace {

// The shelf board that opens a new level in a rack.
const char* const kShelfBoard = "shelf2x1";
// Turns that bring any held thing round to any orientation it can take.
constexpr int kMostTurns = 10;
// The SHIFT placements into racks before the one that grants the achievement.
constexpr int kShiftPlacementsBeforeAchievement = 2;

}  // namespace

Item* World::grabSimilarItemFromGarage(Item* item) {
  TRACE("World::grabSimilarItemFromGarage");
  Shop* garage = globalState.garage.get();
  if (!item || !item->object || !garage) return nullptr;
  Item* found = garage->findMatchingItem(*item->object, registry, item->batch);
  if (!found) return nullptr;
  manipulatedObject.takeItem(found, heldFromGarage);
  for (int turn = 0; turn < kMostTurns && manipulatedObject.rotation != item->ori; turn++)
    manipulatedObject.rotate(registry, false);
  return found;
}

void World::fetchAfterPlacingWithShift(const ItemSelector& selector, const PlacementCheck& check, int containerType) {
  TRACE("World::fetchAfterPlacingWithShift");
  Item* placed = selector.get();
  Shop* garage = globalState.garage.get();
  if (!placed || !placed->type() || !garage) return;
  const Object* type = placed->type();

  if (type->stacking == stackShelf) {
    // The board is in: back to what filled the level below it.
    if (!shelfDetour.typeKey.empty()) {
      Object* remembered = registry.get(shelfDetour.typeKey);
      const int batch = shelfDetour.batch;
      shelfDetour = ShelfDetour();
      Item* found = remembered ? garage->findMatchingItem(*remembered, registry, batch) : nullptr;
      if (found) {
        manipulatedObject.takeItem(found, heldFromGarage);
        return;
      }
    }
  } else if (containerType == stRack && check.target) {
    if (check.target->spanIsFullAtHeight(placed->posH + type->sizeHeightU)) {
      Object* shelf = registry.objects.count(kShelfBoard) ? &registry.objects.at(kShelfBoard) : nullptr;
      Item* board = shelf ? garage->findMatchingItem(*shelf, registry, 0) : nullptr;
      if (board) {
        shelfDetour.typeKey = registry.find(type);
        shelfDetour.batch = placed->batch;
        manipulatedObject.takeItem(board, heldFromGarage);
        return;
      }
    } else if (shiftRackPlacements++ == kShiftPlacementsBeforeAchievement && achieve) {
      achieve("SHIFT");
    }
  }
  grabSimilarItemFromGarage(placed);
}

void World::fillTheRackWithCtrl(Facility* facility, const ItemSelector& selector, const PlacementCheck& check) {
  TRACE("World::fillTheRackWithCtrl");
  if (!facility) return;
  Shop* garage = globalState.garage.get();
  ItemSelector current = selector;
  PlacementCheck at = check;
  for (int pass = 0; pass < kRackFillPasses; pass++) {
    const int tileX = manipulatedObject.tileX, tileY = manipulatedObject.tileY;
    placeObjectIntoFacility(facility, current, at);
    Item* placed = current.get();
    Item* container = at.target;
    if (!placed || !placed->type()) return;
    const int top = placed->posH + placed->type()->sizeHeightU;

    // A full level with room for another above it: a shelf board from the garage opens the next one.
    if (container && container->type() && container->spanIsFullAtHeight(top) &&
        placed->type()->sizeHeightU < container->type()->sizeHeightU - top && garage) {
      Object* shelf = registry.objects.count(kShelfBoard) ? &registry.objects.at(kShelfBoard) : nullptr;
      if (Item* board = shelf ? garage->findMatchingItem(*shelf, registry, 0) : nullptr) {
        manipulatedObject.takeItem(board, heldFromGarage);
        manipulatedObject.setPosition(tileX, tileY);
        ItemSelector boardSelector = manipulatedObject.getSelector();
        PlacementCheck boardCheck = canPlaceObject(facility, boardSelector, tileX, tileY);
        if (boardCheck.allowed) placeObjectIntoFacility(facility, boardSelector, boardCheck);
      }
    }

    if (!grabSimilarItemFromGarage(placed)) return;
    manipulatedObject.setPosition(tileX, tileY);
    current = manipulatedObject.getSelector();
    at = canPlaceObject(facility, current, tileX, tileY);
    if (!at.allowed) {
      gAppLog.log("STOPPED: " + at.reason);
      return;
    }
  }
}
