// The owned children of an item: deep copies and deletion.
#include "objects/items/Contents.h"

#include "core/Trace.h"
#include "objects/items/Item.h"

Contents::Contents(const Contents& source) : OwnedList<Item>() {
  TRACE("Contents::Contents");
  copy(source);
}

Contents::~Contents() {
  TRACE("Contents::~Contents");
  destroy();
}

// Nothing is cleared first, so existing children stay ahead of the appended copies.
void Contents::copy(const Contents& source, std::map<const Item*, Item*>* map) {
  TRACE("Contents::copy");
  for (const Item* child : source) {
    // Item's copy constructor copies its own contents through Contents' copy constructor, so the
    // whole subtree is duplicated.
    Item* copied = push_back(std::make_unique<Item>(*child));
    if (map) (*map)[child] = copied;
  }
}

void Contents::destroy() {
  TRACE("Contents::destroy");
  clear();
}
