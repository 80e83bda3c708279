// The object in the player's hand: taking, turning, the preview copies of its children and carrying their places back.
#include "objects/facility/ManipulatedObject.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/items/Item.h"

// Clears the hand back to its empty state: no item, garage as source, turn 0, tile (-1, -1), and
// no child copies or copy map.
void ManipulatedObject::reset() {
  TRACE("ManipulatedObject::reset");
  tileY = tileX = -1;
  source = heldFromGarage;
  rotation = 0;
  sourceParent = nullptr;
  subitem = nullptr;
  item = nullptr;
  childCopies.clear();
  copyOf.clear();
  // Only what the hand owns is deleted; a held floor, garage or rig item stays with its owner.
  ownedCopy.reset();
}

// Rebuilds the preview copies of the held item's children from scratch; copyOf then maps each
// original child to its copy, which setChildrenPositions relies on.
void ManipulatedObject::copyChildren() {
  TRACE("ManipulatedObject::copyChildren");
  childCopies.clear();
  copyOf.clear();
  if (item) childCopies.copy(item->contents, &copyOf);
}

bool ManipulatedObject::hasObject() const { return item && item->object; }

// Tests the held object's footprint at its current rotation: with tileX 3 and 2 columns, only x 3
// and 4 are inside.
bool ManipulatedObject::isInside(int x, int y) const {
  Item* held = get();
  if (!held || !held->object) return false;
  int dx = x - tileX, dy = y - tileY;
  return dx >= 0 && dx < held->object->getCols(rotation) && dy >= 0 && dy < held->object->getRows(rotation);
}

void ManipulatedObject::takeItem(Item* taken, int from) {
  TRACE("ManipulatedObject::takeItem");
  item = taken;
  subitem = nullptr;
  source = from;
  // Starts from the item's own orientation, so turning continues from how it was placed.
  rotation = taken ? taken->ori : 0;
  sourceParent = nullptr;
  copyChildren();
}

Item* ManipulatedObject::takeShopCopy(const Item& sample) {
  TRACE("ManipulatedObject::takeShopCopy");
  // reset deletes any earlier owned copy before the new one replaces it.
  reset();
  ownedCopy = std::make_unique<Item>(sample);
  takeItem(ownedCopy.get(), heldFromShop);
  return ownedCopy.get();
}

// Ownership passes to the caller, but item still points at the released copy.
std::unique_ptr<Item> ManipulatedObject::releaseOwnedCopy() {
  TRACE("ManipulatedObject::releaseOwnedCopy");
  return std::move(ownedCopy);
}

bool ManipulatedObject::rotate(ObjectRegistry& registry, bool allowTurn) {
  TRACE("ManipulatedObject::rotate");
  Item* held = get();
  if (!held || !held->object) return false;
  const Object* type = held->object;
  // Wall objects and quantum objects cycle through 2 turns, others through 4; from 3 with 4 turns
  // it wraps to 0.
  int orientations = (type->stacking == stackItOnWall || type->isQuantum()) ? 2 : 4;
  rotation = (rotation + 1) % orientations;
  // Only a full turn back to 0 swaps in the tilt object, and only if the registry has it; the
  // child layout below still uses the type read before the swap.
  if (allowTurn && rotation == 0 && !type->tiltObject.empty()) {
    if (registry.objects.count(type->tiltObject)) held->object = &registry.objects.at(type->tiltObject);
  }
  if (!held->isComponent(true) && type->shouldDrawChildren() && !subitem) {
    for (Item* copy : childCopies) {
      copy->ori = static_cast<int16_t>(rotation);
      if (!copy->object) continue;
      if (type->subtype == stDesk) {
        Item::setDesktopPosition(copy->object, rotation, copy->posX, copy->posY, copy->posH);
      } else if (rotation == 1 || rotation == 3) {
        // Odd turns move a child's run along the parent onto y, mirrored: parent width 4, child
        // width 1, posX 1 gives posY 4 - 1 - 1 = 2.
        copy->posY = static_cast<int16_t>(static_cast<int16_t>(type->sizeColsU) - copy->object->sizeColsU - copy->posX);
        copy->posX = 0;
      } else {
        // Even turns move the position back from y to x.
        copy->posX = copy->posY;
        copy->posY = 0;
      }
    }
    sortIntoDrawingOrder(childCopies);
  }
  return true;
}

// Writes the preview copies' positions back onto the real children, matched through copyOf; a
// child without a listed copy is logged and keeps its place.
void ManipulatedObject::setChildrenPositions(Item* target) {
  TRACE("ManipulatedObject::setChildrenPositions");
  if (!target || !target->object || target->isComponent(true) || !target->object->shouldDrawChildren()) return;
  for (Item* child : target->contents) {
    auto found = copyOf.find(child);
    if (found == copyOf.end()) {
      gAppLog.log("ERROR: Cannot find copy of " + child->name);
      continue;
    }
    bool present = false;
    for (Item* copy : childCopies) present = present || copy == found->second;
    if (!present) {
      gAppLog.log("ERROR: Copy data missing: " + child->name);
      continue;
    }
    child->posX = found->second->posX;
    child->posY = found->second->posY;
    // Children take the placed parent's orientation rather than their copies'.
    child->ori = target->ori;
  }
  sortIntoDrawingOrder(target->contents);
}

void sortIntoDrawingOrder(Contents& children) {
  // An insertion sort: the order is no strict weak order, which std::sort must never be given.
  auto& list = children.owned();
  for (size_t i = 1; i < list.size(); i++)
    for (size_t j = i; j > 0 && Item::isDrawnBefore(list[j].get(), list[j - 1].get()); j--) std::swap(list[j], list[j - 1]);
}
