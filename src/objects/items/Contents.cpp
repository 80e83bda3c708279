// The owned children of an item: deep copies and deletion.
#include "objects/items/Contents.h"

#include "core/Trace.h"
#include "objects/items/Item.h"

Contents::Contents(const Contents& source) {
  TRACE("Contents::Contents");
  copy(source);
}

Contents::~Contents() {
  TRACE("Contents::~Contents");
  destroy();
}

void Contents::copy(const Contents& source, std::map<const Item*, Item*>* map) {
  TRACE("Contents::copy");
  for (const Item* child : source.list) {
    Item* copied = new Item(*child);
    list.push_back(copied);
    if (map) (*map)[child] = copied;
  }
}

void Contents::destroy() {
  TRACE("Contents::destroy");
  for (Item* child : list) delete child;
  list.clear();
}
