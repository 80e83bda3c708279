// The item in the player's hand and, when a part of it is held, that part.
#pragma once

#include "objects/items/Item.h"

struct ItemSelector {
  Item* item = nullptr;
  Item* subitem = nullptr;

  // Null without an item; else the held part when set, else the item.
  Item* get() const { return item ? (subitem ? subitem : item) : nullptr; }
};
