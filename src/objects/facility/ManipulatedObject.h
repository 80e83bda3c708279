// The object in the player's hand as the facility's placing code uses it, and where a placement puts it.
#pragma once

#include <cstdint>

#include "objects/items/ItemSelector.h"

class Item;

// Where a held object came from.
enum HeldSource : int { heldFromGarage = 0, heldFromShop = 1, heldFromFloor = 2, heldFromBuild = 3 };

// Until the world's held object (with its child copies for the preview) is built: the fields the
// facility reads and writes when picking up and placing. The child copies are not kept, so the children
// keep their positions inside the moved item.
struct ManipulatedObject {
  Item* item = nullptr;  // not owned
  Item* subitem = nullptr;  // not owned
  int32_t tileX = 0;
  int32_t tileY = 0;
  int32_t rotation = 0;
  int32_t source = heldFromGarage;

  void setSelector(const ItemSelector& selector) {
    item = selector.item;
    subitem = selector.subitem;
  }
  void reset() { *this = ManipulatedObject(); }
};

// Where a placement puts the selected object: into item at (posX, posY, posH), or onto the floor without item.
struct PlacementTarget {
  Item* item = nullptr;  // not owned
  int16_t posX = 0;
  int16_t posY = 0;
  int16_t posH = 0;
};
