// Placing and picking up items on the floor: the held object, taking items and parts out, footprints on the tiles.
#include "objects/facility/Facility.h"

#include <algorithm>

#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"

void Facility::pickUpObject(ManipulatedObject& held) {
  TRACE("Facility::pickUpObject");
  held.source = heldFromFloor;
  held.setSelector(selection);
  if (!selection.item) return;
  held.rotation = selection.item->ori;
  held.tileX = selection.item->posX;
  held.tileY = selection.item->posY;
}

void Facility::placeObject(const ItemSelector& source, const PlacementTarget& target, ManipulatedObject& held) {
  TRACE("Facility::placeObject");
  Item* moved = source.get();
  if (!moved) {
    held.reset();
    return;
  }
  std::unique_ptr<Item> ownedHere;  // a floor item taken off the floor until it lands again
  // A shop item is the hand's own copy: it is handed over here, never owned twice.
  if (held.ownedCopy && held.ownedCopy.get() == moved) {
    ownedHere = held.releaseOwnedCopy();
  } else if (source.subitem) {
    ownedHere = removeSubitem(source.item, source.subitem, target.item, held.source == heldFromFloor);
  } else if (held.source == heldFromFloor) {
    ownedHere = removeItem(moved);
    HeatDeferral deferral(heatUpdater);
    spreadHeatNoise(moved, true);
  }
  // A floor item adds nothing to the facility's mining until its set-up job refreshes it; its own record
  // is cleared to match, so that the refresh takes away only what was added (the target is kept).
  if (target.item) {
    // An item from the garage or the shop is handed over by the caller with the placement.
    target.item->contents.push_back(ownedHere ? std::move(ownedHere) : std::unique_ptr<Item>(moved));
    moved->posX = target.posX;
    moved->posY = target.posY;
    moved->posH = target.posH;
    target.item->sortContentsForDrawing();
    setItemDustOnTile(target.item->posX, target.item->posY);
  } else {
    bool listed = held.source == heldFromGarage || held.source == heldFromFloor || source.subitem || ownedHere;
    if (listed) {
      moved->mining.reset();
      items.push_back(moved);
      ownedHere.release();
    }
    moved->ori = static_cast<int16_t>(held.rotation);
    moved->posX = static_cast<int16_t>(held.tileX);
    moved->posY = static_cast<int16_t>(held.tileY);
    moved->posH = 0;
    for (Item* child : moved->contents) child->ori = moved->ori;
    moved->sortContentsForDrawing();
    setupItemAfterPlacingOnFloor(moved);
  }
  held.reset();
}

std::unique_ptr<Item> Facility::removeItem(Item* item) {
  TRACE("Facility::removeItem");
  if (!item) return nullptr;
  for (Tile& tile : tiles) tile.removeItem(item);
  auto& list = items.getReference();
  if (std::find(list.begin(), list.end(), item) == list.end()) return nullptr;  // not ours to hand out
  mining.subtract(item->mining);
  jobs.removeItem(item);
  items.remove(item);
  if (selection.item == item) selection = ItemSelector();
  return std::unique_ptr<Item>(item);
}

std::unique_ptr<Item> Facility::removeSubitem(Item* parent, Item* sub, const Item* keep, bool recompute) {
  TRACE("Facility::removeSubitem");
  if (!parent || !sub) return nullptr;
  std::unique_ptr<Item> taken = parent->contents.take(sub);
  if (selection.subitem == sub) selection.subitem = nullptr;
  if (recompute) {
    HeatDeferral deferral(heatUpdater);
    recomputeHashRate(parent, true);
  }
  const Object* type = parent->type();
  if (type && type->type == itHeap && parent != keep && parent->contents.empty()) {
    removeItem(parent);  // the emptied heap is deleted here
  }
  return taken;
}

void Facility::setupItemAfterPlacingOnFloor(Item* item) {
  TRACE("Facility::setupItemAfterPlacingOnFloor");
  if (!item || !item->type()) return;
  setItemTiles(item);
  int cols = item->type()->getCols(item->ori);
  int rows = item->type()->getRows(item->ori);
  updateLights(item->posX, item->posY, item->posX + cols, item->posY + rows);
  setItemDustOnTile(item->posX, item->posY);
}

Item* Facility::findSubTypeOnTile(int x, int y, int subType) const {
  TRACE("Facility::findSubTypeOnTile");
  const Tile* tile = getTileAt(x, y);
  if (!tile) return nullptr;
  for (Item* item : tile->items)
    if (item && item->type() && item->type()->subtype == subType) return item;
  return nullptr;
}

bool Facility::hasPlayerItems() const {
  TRACE("Facility::hasPlayerItems");
  return std::any_of(items.items.begin(), items.items.end(), [](const Item* item) { return !item->isMovedByConstruction(); });
}
