// The owned children of an item, in drawing order.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/OwnedList.h"

class Item;

// Each child is owned here (one std::unique_ptr each) and handed out as a plain Item*, which never owns.
class Contents : public OwnedList<Item> {
public:
  Contents() = default;
  Contents(const Contents& source);
  Contents& operator=(const Contents&) = delete;
  ~Contents();

  // Appends a deep copy of every child of the source; map, when given, receives old direct child -> copy.
  void copy(const Contents& source, std::map<const Item*, Item*>* map = nullptr);
  // Deletes every child and empties the list.
  void destroy();
  // The children as plain pointers, in order.
  std::vector<Item*> all() const { return pointers(); }
};
