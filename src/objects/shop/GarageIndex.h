// The garage by object type for the bulk replacement: the item its walk picks and the counts, without walking a section.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

class Item;
class Object;
class Shop;

// Derived from the garage at one game time (items worn out by then are left out) and kept true by the one who
// takes items out or puts them in while it lives. Positions keep the section order, so the item found is the
// one the section walk (Shop::findItemForReplacement) finds.
class GarageIndex {
public:
  void build(const Shop& garage, double time);
  // The item Shop::findItemForReplacement picks: the first exact one with parts, else the last turned one with
  // parts, the last exact bare one, the last turned bare one; null when none.
  Item* find(const Object& object, const Object* turned) const;
  // Garage items of exactly the type; with parts added to withComponents.
  int count(const Object& object, int* withComponents) const;
  // After the garage took the item out or put it at the end of its section.
  void removed(const Item* item);
  void added(Item* item);
  double builtAt() const { return time; }

private:
  struct Buckets {
    std::map<int64_t, Item*> withParts;  // by section position
    std::map<int64_t, Item*> bare;
  };
  std::unordered_map<const Object*, Buckets> byType;
  std::unordered_map<const Item*, int64_t> positions;
  int64_t nextPosition = 0;
  double time = 0;
};
