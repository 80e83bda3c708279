// The object in the player's hand: what is held, where it came from, its turn and the preview copies of its children.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "objects/items/Contents.h"
#include "objects/items/ItemSelector.h"

class Item;
class ObjectRegistry;

// Where a held object came from.
enum HeldSource : int { heldFromGarage = 0, heldFromShop = 1, heldFromFloor = 2, heldFromBuild = 3 };

// The held item stays owned where it is (garage, floor, rig, build screen) until the placing code moves it;
// this record only points at it. The child copies are owned here: turning rearranges them for the
// preview, and placing carries their positions back to the real children.
class ManipulatedObject {
public:
  ManipulatedObject() { reset(); }
  ManipulatedObject(const ManipulatedObject&) = delete;
  ManipulatedObject& operator=(const ManipulatedObject&) = delete;

  Item* item = nullptr;     // not owned; null when nothing is held
  Item* subitem = nullptr;  // not owned; the held part of item, when set
  int32_t tileY = -1;
  int32_t tileX = -1;
  int32_t rotation = 0;
  Contents childCopies;                  // deep copies of item's children
  std::map<const Item*, Item*> copyOf;   // real child -> its copy in childCopies
  Item* sourceParent = nullptr;          // not owned; the rig a component was taken out of
  int32_t source = heldFromGarage;
  // A shop item is held as a copy of the catalogue sample, owned here until it is placed or dropped.
  std::unique_ptr<Item> ownedCopy;

  ItemSelector getSelector() const { return {item, subitem}; }
  Item* get() const { return subitem ? subitem : item; }
  Item* getItem() const { return item; }
  Item* getSubitem() const { return subitem; }
  void setSelector(const ItemSelector& selector) {
    item = selector.item;
    subitem = selector.subitem;
  }
  void setItemSubitem(Item* newItem, Item* newSubitem) {
    item = newItem;
    subitem = newSubitem;
  }
  // Drops what is held (the held item itself is not touched) and deletes the copies.
  void reset();
  void copyChildren();
  void setChildrenPositions(Item* target);
  void invalidatePosition() { tileX = tileY = -1; }
  void setPosition(int x, int y) {
    tileX = x;
    tileY = y;
  }
  bool hasObject() const;
  bool isInside(int x, int y) const;
  void takeItem(Item* taken, int from);
  // Takes a copy of a shop sample into the hand (the sample stays in the shop).
  Item* takeShopCopy(const Item& sample);
  // Hands the owned copy to the code that places it (null when there is none); what the hand holds,
  // its turn and position stay as they are.
  std::unique_ptr<Item> releaseOwnedCopy();
  // Turns the held object; false when nothing with a type is held.
  bool rotate(ObjectRegistry& registry, bool allowTurn);
};

// Sorts the child copies into drawing order as Item::sortContentsForDrawing sorts an item's children.
void sortIntoDrawingOrder(Contents& children);

// Where a placement puts the selected object: into item at (posX, posY, posH), or onto the floor without item.
struct PlacementTarget {
  Item* item = nullptr;  // not owned
  int16_t posX = 0;
  int16_t posY = 0;
  int16_t posH = 0;
};
