// Garage lookups: the next item of a type for placing, a replacement part, and how many of a type there are.
#include "core/Trace.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/shop/Shop.h"

namespace {

// The turned variant of a type, or null when it has none.
Object* turnedVariant(const Object& object, ObjectRegistry& registry) {
  return object.tiltObject.empty() ? nullptr : registry.get(object.tiltObject);
}

// Scores of findMatchingItem's candidates.
enum : int { scoreNone = 0, scoreOtherBatch = 50, scoreTurnedInBatch = 100 };

}  // namespace

// Exact items in the wanted batch (every batch when wantedBatch is 0) win at once, then turned
// ones in it; only when a batch is asked for do other batches count, exact before turned. With
// batch 3 and items turned/5, exact/7, turned/3, the candidate goes turned/5 (score 0), then
// exact/7 (50), then turned/3 (100).
Item* Shop::findMatchingItem(Object& object, ObjectRegistry& registry, int wantedBatch) {
  TRACE("Shop::findMatchingItem");
  auto section = sections.find(object.type);
  if (section == sections.end()) return nullptr;
  Object* turned = turnedVariant(object, registry);
  Item* candidate = nullptr;
  int score = scoreNone;
  for (Item* item : section->second) {
    bool inBatch = wantedBatch == 0 || item->batch == wantedBatch;
    bool exact = item->object == &object;
    bool isTurned = turned && item->object == turned;
    if (inBatch && exact) return item;
    // Once a turned in-batch item is held, only an exact in-batch item, returned above, can still
    // beat it.
    if (score >= scoreTurnedInBatch) continue;
    if (inBatch && isTurned) {
      candidate = item;
      score = scoreTurnedInBatch;
    } else if (score < scoreOtherBatch && wantedBatch != 0 && (isTurned || exact)) {
      candidate = item;
      // A turned out-of-batch item leaves the score at 0, so any later out-of-batch match replaces
      // it.
      if (exact) score = scoreOtherBatch;
    }
  }
  // A turned item is turned back to the type asked for.
  if (candidate && turned && candidate->object == turned) candidate->object = &object;
  return candidate;
}

// Worn-out items (wear 1 or more) are skipped. An exact item with parts is returned at once;
// otherwise the last turned one with parts, then the last exact bare one, then the last turned
// bare one, or null.
Item* Shop::findItemForReplacement(Object& object, ObjectRegistry& registry, double time) {
  TRACE("Shop::findItemForReplacement");
  auto section = sections.find(object.type);
  if (section == sections.end()) return nullptr;
  Object* turned = turnedVariant(object, registry);
  Item* turnedWithParts = nullptr;
  Item* exactBare = nullptr;
  Item* turnedBare = nullptr;
  for (Item* item : section->second) {
    if (item->getCurrentWear(time) >= 1) continue;
    bool withParts = !item->contents.empty();
    bool exact = item->object == &object;
    bool isTurned = turned && item->object == turned;
    if (exact && withParts) return item;
    if (isTurned && withParts) turnedWithParts = item;
    if (exact && !withParts) exactBare = item;
    if (isTurned && !withParts) turnedBare = item;
  }
  if (turnedWithParts) return turnedWithParts;
  if (exactBare) return exactBare;
  return turnedBare;
}

// Counts only exact items; a time of 0 or less counts worn-out ones too. withComponents is added
// to, never reset.
int Shop::countMatchingItems(const Object& object, int* withComponents, double time) {
  TRACE("Shop::countMatchingItems");
  auto section = sections.find(object.type);
  if (section == sections.end()) return 0;
  int count = 0;
  for (const Item* item : section->second) {
    if (item->object != &object) continue;
    if (time > 0 && item->getCurrentWear(time) >= 1) continue;
    count += 1;
    if (withComponents && !item->contents.empty()) *withComponents += 1;
  }
  return count;
}
