// How many items a shop or garage panel holds, for the tests that check what a purchase or a sale moved.
#pragma once

#include "objects/shop/Shop.h"

// Every item of every section (the "Recent items" list only borrows from them).
inline int itemsIn(const Shop& panel) {
  int count = 0;
  for (const auto& [type, items] : panel.sections) count += static_cast<int>(items.size());
  return count;
}
