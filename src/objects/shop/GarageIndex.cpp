// GarageIndex: the garage's items by object type in section order, for lookups and counts that do not walk a section.
#include "objects/shop/GarageIndex.h"

#include "core/Trace.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"

// Numbering restarts at 0, and the time given is the wear cutoff every later added() call uses.
void GarageIndex::build(const Shop& garage, double at) {
  TRACE("GarageIndex::build");
  byType.clear();
  positions.clear();
  nextPosition = 0;
  time = at;
  // Sections are walked in key order, each in list order: the order the section walk sees them in.
  for (const auto& [section, items] : garage.sections)
    for (Item* item : items) added(item);
}

// Every item with an object gets a position, worn out or not, but only items below full wear at
// the index time go into a bucket. A null item or one with no object gets nothing, so removed()
// later ignores it.
void GarageIndex::added(Item* item) {
  if (!item || !item->object) return;
  const int64_t position = nextPosition++;
  positions[item] = position;
  if (item->getCurrentWear(time) >= 1) return;
  Buckets& buckets = byType[item->object];
  (item->contents.empty() ? buckets.bare : buckets.withParts)[position] = item;
}

void GarageIndex::removed(const Item* item) {
  auto at = positions.find(item);
  if (at == positions.end()) return;
  auto type = byType.find(item->object);
  if (type != byType.end()) {
    // Which bucket holds the item is not recorded, so both are erased. Positions are unique, so
    // erasing from the other bucket does nothing.
    type->second.withParts.erase(at->second);
    type->second.bare.erase(at->second);
  }
  positions.erase(at);
}

// Each map is keyed by walk position, so begin() is the first item the walk meets and rbegin() the
// last. For example, exact bare items at positions 3 and 7, with no item with parts and no turned
// type, give position 7.
Item* GarageIndex::find(const Object& object, const Object* turned) const {
  auto exact = byType.find(&object);
  if (exact != byType.end() && !exact->second.withParts.empty()) return exact->second.withParts.begin()->second;
  const Buckets* turnedBuckets = nullptr;
  // A turned type equal to the object itself is ignored, so the same buckets are not read twice.
  if (turned && turned != &object) {
    auto other = byType.find(turned);
    if (other != byType.end()) turnedBuckets = &other->second;
  }
  if (turnedBuckets && !turnedBuckets->withParts.empty()) return turnedBuckets->withParts.rbegin()->second;
  if (exact != byType.end() && !exact->second.bare.empty()) return exact->second.bare.rbegin()->second;
  if (turnedBuckets && !turnedBuckets->bare.empty()) return turnedBuckets->bare.rbegin()->second;
  return nullptr;
}

// withComponents is added to, not set, so a caller can sum several types into one figure. Only
// items unworn at the build time are counted.
int GarageIndex::count(const Object& object, int* withComponents) const {
  auto exact = byType.find(&object);
  if (exact == byType.end()) return 0;
  if (withComponents) *withComponents += static_cast<int>(exact->second.withParts.size());
  return static_cast<int>(exact->second.withParts.size() + exact->second.bare.size());
}
