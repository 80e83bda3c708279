// The owned children of an item, in drawing order.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

class Item;

class Contents {
public:
  using List = std::vector<Item*>;

  Contents() = default;
  Contents(const Contents& source);
  Contents& operator=(const Contents&) = delete;
  ~Contents();

  // Appends a deep copy of every child of the source; map, when given, receives old direct child -> copy.
  void copy(const Contents& source, std::map<const Item*, Item*>* map = nullptr);
  // Deletes every child and empties the list.
  void destroy();

  List& all() { return list; }
  const List& all() const { return list; }
  List::iterator begin() { return list.begin(); }
  List::iterator end() { return list.end(); }
  List::const_iterator begin() const { return list.begin(); }
  List::const_iterator end() const { return list.end(); }
  List::reverse_iterator rbegin() { return list.rbegin(); }
  bool empty() const { return list.empty(); }
  size_t size() const { return list.size(); }

  // Ownership passes to this list; pop_back and erase hand it back to the caller without deleting.
  void push_back(Item* item) { list.push_back(item); }
  void pop_back() { list.pop_back(); }
  List::iterator erase(List::iterator position) { return list.erase(position); }

private:
  List list;
};
