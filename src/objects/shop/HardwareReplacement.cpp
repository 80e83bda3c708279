// The bulk hardware replacement's rules: getReplaceItemError, itemsMatch, the count (indexed and by walk), the start.
#include "objects/shop/HardwareReplacement.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"

namespace {

// This is the context text handed to translate with every refusal below.
const char* const kReplacingComment = "replacing hardware";

// This relies on the item-type values from motherboard to fan forming one unbroken range.
bool isPcPart(const Object& type) { return type.type >= itMotherboard && type.type <= itFAN; }
// HDD and SSD form one family, so either may replace the other.
bool isDisk(const Object& type) { return type.subtype == stHDD || type.subtype == stSSD; }

Object* turnedOf(const Object& type, ObjectRegistry& registry) {
  // An empty tiltObject means the type has no turned variant.
  return type.tiltObject.empty() ? nullptr : registry.get(type.tiltObject);
}

// The facilities a count or a run covers, in the company's order.
std::vector<Facility*> facilitiesInScope(const HardwareReplacementInfo& info, const ReplacementContext& context) {
  // Outside the all-facilities option, only the shown facility is covered. With none shown the
  // list is empty and every count stays 0.
  std::vector<Facility*> out;
  if (info.allFacilities) {
    out = context.facilities;
  } else if (Facility* current = context.currentFacility) {
    out.push_back(current);
  }
  return out;
}

template <class Visit>
void forEachTile(Facility& facility, Visit visit) {
  // Rows are visited top to bottom, each left to right, and missing tiles are skipped.
  for (int y = 0; y < facility.getHeight(); y++)
    for (int x = 0; x < facility.getWidth(); x++)
      if (const Tile* tile = facility.getTileAt(x, y)) visit(*tile);
}

// A floor-tile pattern's floor type is compared through its capacity.
bool emptyTileOfFloor(const Tile& tile, int floor) { return !tile.hasAnyItems() && tile.floorType == floor; }

// What the count adds for one matched item.
void countMatched(HardwareReplacementInfo& info, const ReplacementContext& context, const Item& item, double now) {
  // Resale value at the current time, in local currency, is added only when sellReplaced is set.
  if (info.sellReplaced) info.balance += replacementLocalAmount(context, item.getFullValueUSD(now));
  if (!item.contents.empty()) info.matchedWithComponents += 1;
  info.matched += 1;
}

// The garage counts and the cost of what must be bought, once matched is known.
void countGarageAndCost(HardwareReplacementInfo& info, ReplacementContext& context, double now) {
  // Without a replacement type, the garage counts and the purchase cost stay at the 0 that
  // clearCounts left.
  if (!info.replacement || !info.replacement->object) return;
  const Object& wanted = *info.replacement->object;
  if (info.useGarage) {
    info.garageCount = context.garage.countMatchingItems(wanted, &info.garageWithComponents, now);
    Object* turned = turnedOf(wanted, context.registry);
    // The turned variant's garage items count as well, with their parts added into the same field.
    if (turned && turned != &wanted)
      info.garageCount += context.garage.countMatchingItems(*turned, &info.garageWithComponents, now);
  }
  // Only the shortfall is bought. For example, 10 matched, 4 in the garage and a local price of 50
  // take 300 off the balance. With useGarage off, garageCount stays 0 and all matched items are
  // bought.
  if (info.buyIfNeeded && info.garageCount < info.matched)
    info.balance -= (info.matched - info.garageCount) * replacementLocalAmount(context, info.replacement->getFullPriceUSD());
}

// The options and the selection are left as they are.
void clearCounts(HardwareReplacementInfo& info) {
  info.matched = 0;
  info.matchedWithComponents = 0;
  info.garageCount = 0;
  info.garageWithComponents = 0;
  info.balance = 0;
}

// The number of top-level floor items in scope serves as the count index's staleness check.
size_t floorItemsInScope(const HardwareReplacementInfo& info, const ReplacementContext& context) {
  size_t n = 0;
  for (Facility* facility : facilitiesInScope(info, context)) n += facility->items.size();
  return n;
}

// The index records its scope so a later count can tell whether it still applies. It holds every
// item of every tree, nested ones too, whatever their wear; wear is tested at count time, since it
// changes with the time.
void buildCountIndex(HardwareReplacementInfo& info, const ReplacementContext& context) {
  TRACE("buildCountIndex");
  HardwareReplacementInfo::CountIndex& index = info.countIndex;
  index = HardwareReplacementInfo::CountIndex();
  index.built = true;
  index.allFacilities = info.allFacilities;
  index.facility = context.currentFacility;
  index.floorItems = floorItemsInScope(info, context);
  for (Facility* facility : facilitiesInScope(info, context)) {
    for (Item* top : facility->items)
      top->recursiveIterate([&](Item& item) {
        if (item.object) index.byType[item.object].push_back(&item);
        return true;
      });
    forEachTile(*facility, [&](const Tile& tile) {
      // Empty tiles are tallied per floor type, so a floor-tile count becomes one lookup.
      if (!tile.hasAnyItems()) index.emptyTilesByFloor[tile.floorType] += 1;
    });
  }
}

}  // namespace

double replacementLocalAmount(const ReplacementContext& context, double usd) {
  // Without the hook, amounts stay in US dollars.
  return context.sim.hooks.localAmount ? context.sim.hooks.localAmount(usd) : usd;
}

std::string getReplaceItemError(const HardwareReplacementInfo& info) {
  TRACE("getReplaceItemError");
  if (!info.itemToReplace) return translate("Item to replace not selected", kReplacingComment);
  if (!info.replacement) return translate("Replacement item not selected", kReplacingComment);
  // A missing selection or a run already going on is refused before types are compared.
  if (info.state == 1) return translate("Replacement in progress", kReplacingComment);
  const Object* old = info.itemToReplace->object;
  const Object* next = info.replacement->object;
  // The same item, or the same type, needs no compatibility check.
  if (info.itemToReplace == info.replacement || old == next) return std::string();
  if (!old || !next || old->type != next->type) return translate("Incompatible objects", kReplacingComment);
  // The subtype must match, except for PSUs and fans and between the two disk kinds. For example,
  // an HDD-to-SSD swap passes here.
  if (old->type != itPSU && old->type != itFAN && old->subtype != next->subtype && !(isDisk(*old) && isDisk(*next)))
    return translate("Incompatible objects", kReplacingComment);
  // A generation of 0 on either side passes; only two different nonzero generations refuse.
  if (isPcPart(*next) && old->generation != 0 && next->generation != 0 && old->generation != next->generation)
    return translate("Incompatible object or slot", kReplacingComment);
  // The new disk may not be larger than the old in either dimension, since it must fit the old
  // disk's place.
  if (isDisk(*old) && (next->sizeColsU > old->sizeColsU || next->sizeRowsU > old->sizeRowsU))
    return translate("Cannot replace automatically when new disk occupies bigger area inside PC case", kReplacingComment);
  return std::string();
}

bool itemsMatch(const HardwareReplacementInfo& info, const Item* item, const Item* pattern, ObjectRegistry& registry,
                double now) {
  if (!item || !pattern || !item->object || !pattern->object) return false;
  // With onlyBroken, an item below full wear fails before its type is even compared.
  if (info.onlyBroken && item->getCurrentWear(now) < 1) return false;
  if (item->object == pattern->object) return true;
  Object* turned = turnedOf(*pattern->object, registry);
  return turned && turned == item->object;
}

// This gives the same figures as updateHardwareReplacementInfo by walking every tree on each call,
// with no index.
void countReplacementByWalk(HardwareReplacementInfo& info, ReplacementContext& context) {
  TRACE("countReplacementByWalk");
  clearCounts(info);
  if (!info.itemToReplace || !info.itemToReplace->object) return;
  const double now = context.sim.now;
  const Object& pattern = *info.itemToReplace->object;
  for (Facility* facility : facilitiesInScope(info, context)) {
    for (Item* top : facility->items)
      top->recursiveIterate([&](Item& item) {
        if (itemsMatch(info, &item, info.itemToReplace, context.registry, now)) countMatched(info, context, item, now);
        return true;
      });
    // A floor-tile pattern also matches empty tiles of its floor type, which hold no item to walk.
    if (pattern.subtype == stFloorTile)
      forEachTile(*facility, [&](const Tile& tile) { info.matched += emptyTileOfFloor(tile, pattern.capacity) ? 1 : 0; });
  }
  countGarageAndCost(info, context, now);
}

void updateHardwareReplacementInfo(HardwareReplacementInfo& info, ReplacementContext& context) {
  TRACE("updateHardwareReplacementInfo");
  clearCounts(info);
  if (!info.itemToReplace || !info.itemToReplace->object) return;
  HardwareReplacementInfo::CountIndex& index = info.countIndex;
  // The index is rebuilt when it was never built, when the scope option changed, when the shown
  // facility changed in single-facility scope, or when the floor item count differs.
  if (!index.built || index.allFacilities != info.allFacilities ||
      (!info.allFacilities && index.facility != context.currentFacility) ||
      index.floorItems != floorItemsInScope(info, context))
    buildCountIndex(info, context);
  const double now = context.sim.now;
  const Object& pattern = *info.itemToReplace->object;
  // The index is unfiltered, so onlyBroken is applied here.
  auto countType = [&](const Object* type) {
    auto found = index.byType.find(type);
    if (found == index.byType.end()) return;
    for (const Item* item : found->second)
      if (!info.onlyBroken || item->getCurrentWear(now) >= 1) countMatched(info, context, *item, now);
  };
  countType(&pattern);
  Object* turned = turnedOf(pattern, context.registry);
  // A turned type equal to the pattern is skipped so it is not counted twice.
  if (turned && turned != &pattern) countType(turned);
  if (pattern.subtype == stFloorTile) {
    auto empty = index.emptyTilesByFloor.find(pattern.capacity);
    if (empty != index.emptyTilesByFloor.end()) info.matched += empty->second;
  }
  countGarageAndCost(info, context, now);
}

std::string startReplacement(HardwareReplacementInfo& info, ReplacementContext& context) {
  TRACE("startReplacement");
  std::string refusal = getReplaceItemError(info);
  if (!refusal.empty()) return refusal;
  // Progress starts over; itemLimit -1 tells the first step to take the facility's item count
  // then.
  info.state = 1;
  info.facilityIndex = 0;
  info.cursor = 0;
  info.replaced = 0;
  info.refusals.clear();
  info.itemLimit = -1;
  info.tileCursor = 0;
  // The garage index is taken at the start time, so items worn out by then are never picked.
  info.garageIndex.build(context.garage, context.sim.now);
  info.garageIndexBuilt = true;
  // The run changes the trees the count index was made of.
  info.countIndex = HardwareReplacementInfo::CountIndex();
  return std::string();
}

int runReplacementSteps(HardwareReplacementInfo& info, ReplacementContext& context, const ReplacementClock& ticks,
                        uint32_t budgetMs) {
  TRACE("runReplacementSteps");
  int steps = 0;
  // With no clock exactly one step runs. The unsigned subtraction still gives elapsed time across
  // a counter wrap. For example, a budget of 8 with start 100 stops after the step that ends at
  // 109.
  const uint32_t start = ticks ? ticks() : 0;
  while (info.state == 1) {
    replaceHardwareStep(info, context);
    steps += 1;
    // The check follows each step, so every frame runs one at least.
    if (!ticks || ticks() - start > budgetMs) break;
  }
  return steps;
}

void replaceAnother(HardwareReplacementInfo& info) {
  // The options keep their values; the selection, progress and both indexes are cleared.
  TRACE("replaceAnother");
  info.resetSelection();
}
