// The pointer over the facility while holding something: turning, the placing refusals, placing, and laying whole floors.
#include "objects/world/World.h"

#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"

namespace {

// False for a null item or an item without a catalogue type; true only when the type's subtype is
// a floor tile.
bool isFloorTile(const Item* item) { return item && item->type() && item->type()->subtype == stFloorTile; }

// The held object stands exactly where it was picked up from the floor (its turn aside).
bool standsWherePickedUp(const ManipulatedObject& held) {
  const Item* item = held.item;
  // Requires a whole item (no subitem) taken from the floor, with the cursor tile equal to the
  // item's stored posX and posY; rotation is not compared here.
  return item && !held.subitem && held.source == heldFromFloor && held.tileY == item->posY && held.tileX == item->posX;
}

// Copies the check's container and position into the form that Facility::placeObject takes.
PlacementTarget targetOf(const PlacementCheck& check) { return PlacementTarget{check.target, check.posX, check.posY, check.posH}; }

}  // namespace

// Checks run in a fixed order: rotation, the jail refusal, the placement check, people in the way,
// the required skill, then hints and placement. A right click on a non-floor object rotates it and
// returns before any placement check, so turning works even where the object could not go.
bool World::onMouseActionFacilityWhileHoldingItem(Facility* facility, int button) {
  TRACE("World::onMouseActionFacilityWhileHoldingItem");
  ItemSelector selector = manipulatedObject.getSelector();
  Item* held = manipulatedObject.get();
  const Object* heldType = held->type();
  const int stacking = heldType ? heldType->stacking : stackNot;
  mouseHints.titlePart1 = held->getNameAndWear(globalState.datum);
  const bool floorTile = isFloorTile(selector.item);
  if (!floorTile) {
    mouseHints.addRotate(hintRightButton, heldType && !heldType->tiltObject.empty());
    if (button == hintRightClick) {
      if (assets) assets->playSoundObjectRotate();
      manipulatedObject.rotate(registry, true);
      return true;
    }
  }
  if (facility->building.isJail) {
    mouseHints.set(translate("Cannot move when in prison.", "Cannot move people nor objects in jail."), button);
    return true;
  }
  PlacementCheck check = canPlaceObject(facility, selector, manipulatedObject.tileX, manipulatedObject.tileY);
  // Cleared on every refusal so that no container from an earlier pass is kept as the target.
  placementTarget = check.allowed ? check.target : nullptr;
  if (!check.allowed) {
    mouseHints.set(check.reason, button);
    return true;
  }
  // People in the way: only one using something there blocks an object that goes onto the floor, unless the
  // object is put back where it came from; a wall-hung object never is blocked.
  for (Person* person : globalState.personsUnderCursor) {
    // Persons without a current job item are passed over; the loop stops after the first person
    // who has one, whether or not that person blocked.
    if (!person->currentJobItem) continue;
    if (heldType && stacking != stackItOnWall && !check.target && !standsWherePickedUp(manipulatedObject)) {
      std::string text = translate("Cannot place because of [NAME].",
                                   "Cannot place object because a person is there. Ex: Cannot place because of: Miner Joe");
      replaceAll(text, "[NAME]", (*globalState.personsUnderCursor.begin())->name);
      mouseHints.set(text, button);
      return true;
    }
    break;
  }
  const int skill = facility->canManipulateDoor(held, globalState.datum);
  if (skill != 0) {
    requireSkill(skill, button);
    return true;
  }
  const Object* containerType = check.target ? check.target->type() : nullptr;
  // True when the target container is a rack and the held object is not shelf-stacked.
  const bool intoRack = containerType && containerType->subtype == stRack && stacking != stackShelf;
  mouseHints.setVerb(hintLeftButton, translate("Place object"));
  mouseHints.setPlain(translate("Hold SHIFT to grab one more from the garage afterwards."));
  const bool ctrl = ctrlHeld(), shift = shiftHeld();
  // Set when one of the modifier branches applies; only then does the third title part name the
  // target container, and never for a heap.
  bool modifierCase = true;
  if (ctrl && intoRack) {
    mouseHints.setDetails(hintLeftButton, translate("fill the rack", "Fill the reck with computers. Make it short."));
  } else if (shift) {
    mouseHints.setDetails(hintLeftButton,
                          translate("and grab another", "Place an object and grab another of the same type from a garage "
                                                        "immediately. Use: grab more, take more, take next, etc. but make it short"));
  } else if (intoRack) {
    modifierHint = true;
    mouseHints.setPlain(translate("Hold SHIFT to grab one more. Hold CTRL to fill the rack."));
  } else {
    modifierCase = false;
  }
  if (modifierCase && containerType && containerType->type != itHeap) mouseHints.titlePart3 = check.target->name;
  mouseHints.addCancel(hintEscape);
  mouseHints.setDetails(hintEscape, translate("Press the ESCAPE key", "ESC key on the keyboard"));
  // For a floor tile, setHeldItemMouseHints may use up the pass (a refusal or a whole-floor fill);
  // a false result lets the single-tile left-click placement continue.
  if (floorTile && setHeldItemMouseHints(facility, selector, check, button)) return true;
  if (button != hintLeftClick) return true;
  // Putting back also needs the rotation to equal the item's ori, so an item turned on its own
  // tile goes through normal placement instead.
  if (standsWherePickedUp(manipulatedObject) && !check.target && manipulatedObject.rotation == manipulatedObject.item->ori) {
    // Put back as it was: the item stays and no set-up job is made.
    if (assets) assets->playSoundObjectPlace();
    manipulatedObject.reset();
    return true;
  }
  if (assets) {
    // Shelf-stacked objects get a short click instead of the usual place sound.
    if (stacking == stackShelf)
      assets->playSound("UI_Click_Tap_Short_mono.wav", 0, 5);
    else
      assets->playSoundObjectPlace();
  }
  // With CTRL over a rack the rack is filled. Otherwise one object is placed, and SHIFT then
  // fetches another, passing the container's subtype or stNone.
  if (ctrl && intoRack) {
    fillTheRackWithCtrl(facility, selector, check);
  } else {
    placeObjectIntoFacility(facility, selector, check);
    if (shift) fetchAfterPlacingWithShift(selector, check, containerType ? containerType->subtype : stNone);
  }
  return true;
}

// Returns true when the pass is used up and false to let the caller place a single tile.
// canPlaceFloorTile reports through its out parameters whether the held tile is an indoor floor
// and whether the cursor tile is indoors.
bool World::setHeldItemMouseHints(Facility* facility, ItemSelector& selector, PlacementCheck& check, int button) {
  TRACE("World::setHeldItemMouseHints");
  bool indoorFloor = false, tileIndoor = false;
  const std::string reason =
      canPlaceFloorTile(facility, manipulatedObject.tileX, manipulatedObject.tileY, selector.item, indoorFloor, tileIndoor);
  if (!reason.empty()) {
    mouseHints.set(reason, button);
    return true;
  }
  // An outdoor floor over an indoor tile is laid one tile at a time.
  if (!indoorFloor && tileIndoor) return false;
  const char* comment = "while holding a tile, fill the whole floor with this type of tile";
  mouseHints.setVerb(hintRightButton, translate("Fill the floor", comment));
  mouseHints.setDetails(hintRightButton, translate("with this tile", comment));
  // Only a right click fills the floor; any other button returns false, so a left click still lays
  // one tile through the caller.
  if (button != hintRightClick) return false;
  if (assets) assets->playSoundObjectPlace();
  // The floor type given to the flood fill is read from the tile type's capacity field.
  const int floorType = selector.item->type()->capacity;
  std::vector<GridLocation> area;
  facility->floodFillFloors(manipulatedObject.tileX, manipulatedObject.tileY, area, tileIndoor, floorType);
  size_t next = 0;
  // Each pass places the held tile, registers its construction job and drops it from the garage
  // when it came from there. It then grabs a similar tile and moves on to the next usable
  // location. The loop ends when the area runs out or the garage has no similar tile.
  while (true) {
    // Read before placeObject, which takes manipulatedObject as an argument and may change it.
    const int source = manipulatedObject.source;
    Item* laid = selector.get();
    facility->placeObject(selector, targetOf(check), manipulatedObject);
    facility->registerJob(Job(jobConstruction, laid, GridLocation{laid->posX, laid->posY}), kConstructionSeconds);
    // release() gives up the garage's ownership without destroying the item, so the tile just
    // placed stays alive.
    if (source == heldFromGarage && globalState.garage) static_cast<void>(globalState.garage->removeItem(selector.item).release());
    if (next >= area.size()) break;
    Item* grabbed = grabSimilarItemFromGarage(laid);
    if (!grabbed) break;
    // The next tile of the area that exists, has nothing standing on it and, for an indoor floor laid
    // outdoors, would not take down a wall that carries something.
    const Tile* tile = nullptr;
    for (; next < area.size(); next++) {
      const GridLocation at = area[next];
      tile = facility->getTileAt(at.x, at.y);
      // Missing tiles and tiles with anything in their first item slot are skipped.
      if (!tile || tile->items[0]) continue;
      if (indoorFloor && !tileIndoor && facility->wouldDestroySupportingWallByPlacingIndoorTile(at.x, at.y)) continue;
      break;
    }
    if (next >= area.size()) break;
    // next moves past the chosen location. Example: next is 0, area[0] is occupied and area[1] is
    // free, so the search stops at 1, the tile is laid at area[1], and next becomes 2.
    const GridLocation at = area[next++];
    // The grabbed tile becomes the new selection, and the check is reset to an allowed placement
    // with no container at the new position.
    selector = ItemSelector{grabbed, nullptr};
    manipulatedObject.setPosition(at.x, at.y);
    check.posX = static_cast<int16_t>(at.x);
    check.posY = static_cast<int16_t>(at.y);
    check.allowed = true;
    check.target = nullptr;
  }
  facility->jobs.clearAllWaiting();
  return true;
}
