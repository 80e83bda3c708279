// One step of the bulk hardware replacement: replaceHardwareStep with its item, child, floor-tile and fetch rules.
#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/facility/Facility.h"
#include "objects/facility/HeatUpdater.h"
#include "objects/items/Item.h"
#include "objects/shop/HardwareReplacement.h"
#include "objects/shop/Shop.h"

namespace {

// Set-up work of what a replacement puts in place.
enum ReplacementWork : int { workConstruction = 1200, workHardware = 30, workMoved = 20 };
// Turns a run gives a new item with parts to face as the old one did.
constexpr int kMostTurns = 8;

bool replacedIsPcPart(const Object& type) { return type.type >= itMotherboard && type.type <= itFAN; }

void refuse(HardwareReplacementInfo& info, const std::string& text) { info.refusals[text] += 1; }

// One step's shared values.
struct ReplacementStep {
  HardwareReplacementInfo& info;
  ReplacementContext& context;
  double now;

  bool matches(const Item* item) const {
    return itemsMatch(info, item, info.itemToReplace, context.registry, now);
  }
  double localValue(const Item& item) const { return replacementLocalAmount(context, item.getFullValueUSD(now)); }
  double localCash() const { return context.sim.hooks.localCash ? context.sim.hooks.localCash() : 0; }
  void addMoney(double amount) {
    if (context.sim.hooks.addMoney) context.sim.hooks.addMoney(amount);
  }

  std::unique_ptr<Item> fetch(const Item* old, const Item* parent) {
    // Checks in order: whether a PC part of a different generation fits the parent's slot, then
    // the garage, then a purchase. It ends by switching to the tilted variant when that fits the
    // old footprint. Null means nothing is placed; most null paths record a refusal, but with
    // neither garage nor buying enabled it returns null silently.
    const Object& wanted = *info.replacement->object;
    const Object* oldType = old ? old->object : nullptr;
    // The slot check runs only for a part inside a parent whose generation differs from the wanted
    // type; a part of the same generation, a floor item or an empty tile skips it.
    if (old && parent && oldType && parent->object && wanted.generation != oldType->generation && replacedIsPcPart(*oldType)) {
      const std::vector<ObjectSlot>& slots = parent->object->slot;
      // posH serves as the index into the parent's slot list; an index outside that list skips the
      // check rather than refusing.
      if (old->posH >= 0 && old->posH < static_cast<int>(slots.size()) && !wanted.canBeSlottedInto(slots[old->posH])) {
        refuse(info, translate("Incompatible slot"));
        return nullptr;
      }
    }
    std::unique_ptr<Item> fresh;
    if (info.useGarage) {
      // The garage index is built once per run, on the first garage lookup; afterwards removed and
      // added keep it in step with the garage.
      if (!info.garageIndexBuilt) {
        info.garageIndex.build(context.garage, now);
        info.garageIndexBuilt = true;
      }
      Object* turned = wanted.tiltObject.empty() ? nullptr : context.registry.get(wanted.tiltObject);
      if (Item* found = info.garageIndex.find(wanted, turned)) {
        info.garageIndex.removed(found);
        // Shop::removeItem also drops its fly-in and its "Recent items" entry.
        fresh = context.garage.removeItem(found);
      } else if (!info.buyIfNeeded) {
        refuse(info, translate("No match found in the garage",
                               "replacing hardware. Cannot find any matching item in the garage"));
        return nullptr;
      }
    }
    if (!fresh) {
      if (!info.buyIfNeeded) return nullptr;
      // When the old item is sold, its value counts toward what may be spent. Example: cash 100,
      // old item worth 50, price 140: 140 > 150 is false, so the buy goes ahead. Cash drops to -40
      // here and returns to 10 when dispose credits the sale.
      const double value = old && info.sellReplaced ? localValue(*old) : 0;
      const double price = replacementLocalAmount(context, info.replacement->getFullPriceUSD());
      if (price > localCash() + value) {
        refuse(info, translate("Not enough money"));
        return nullptr;
      }
      addMoney(-price);
      // The new item is a copy of the chosen replacement and is then marked purchased at the
      // step's time.
      fresh = std::make_unique<Item>(*info.replacement);
      fresh->purchase(now);
    }
    // This applies to garage items and bought items alike. If the new type's columns, rows or
    // height differ from the old one, but its tilted variant matches all three, the item takes the
    // variant so it fits the old footprint.
    if (old && oldType && fresh->object && !fresh->object->tiltObject.empty()) {
      const Object& type = *fresh->object;
      const bool sameSize = type.sizeColsU == oldType->sizeColsU && type.sizeRowsU == oldType->sizeRowsU &&
                            type.sizeHeightU == oldType->sizeHeightU;
      Object* variant = context.registry.get(type.tiltObject);
      if (!sameSize && variant && variant->sizeColsU == oldType->sizeColsU && variant->sizeRowsU == oldType->sizeRowsU &&
          variant->sizeHeightU == oldType->sizeHeightU)
        fresh->object = variant;
    }
    return fresh;
  }

  // Before a sold item leaves its place (while whatever shows it can still find it there): the game screen lets go.
  void letGoIfSold(Item* old) {
    if (info.sellReplaced && context.letGo) context.letGo(old);
  }

  // The old item leaves the game or goes to the garage; nothing keeps pointing at it.
  void dispose(Facility& facility, std::unique_ptr<Item> old) {
    // Every item in the old subtree loses its jobs, its selection and whatever the forgetItem hook
    // holds. A selected subitem alone is cleared, while a selected top item resets the whole
    // selection.
    Item* gone = old.get();
    gone->recursiveIterate([&](Item& item) {
      facility.jobs.removeItem(&item);
      if (facility.selection.subitem == &item) facility.selection.subitem = nullptr;
      if (facility.selection.item == &item) facility.selection = ItemSelector();
      if (context.sim.hooks.forgetItem) context.sim.hooks.forgetItem(&item);
      return true;
    });
    // A sold item is credited at its value and deleted. Otherwise its mining is reset and it goes
    // to the garage, and the garage index, if built, learns of it.
    if (info.sellReplaced) {
      addMoney(localValue(*gone));
      old.reset();
    } else {
      gone->resetMining();
      Item* stored = context.garage.addItem(std::move(old), false);
      if (info.garageIndexBuilt) info.garageIndex.added(stored);
    }
  }

  // Position is copied directly. An item without children copies its orientation. An item with
  // children is turned one step at a time so rotateItem moves the children with it. Example: fresh
  // 0, old 3, four orientations: three turns. Eight turns bound the loop when the old orientation
  // cannot be reached.
  void placeLike(Item& fresh, const Item& old) {
    fresh.posX = old.posX;
    fresh.posY = old.posY;
    fresh.posH = old.posH;
    if (fresh.contents.empty()) {
      fresh.ori = old.ori;
    } else {
      for (int turn = 0; turn < kMostTurns && fresh.ori != old.ori; turn++) rotateItem(fresh);
    }
  }

  void setupAfter(Facility& facility, Item& top, Item& fresh) {
    const Object* type = fresh.object;
    if (!type) return;
    // A case frame with nonzero power is powered up again after the swap.
    if (type->type == itCaseFrame && fresh.getPowered() != 0) fresh.powerUp(false, true, now);
    const ReplacementJob job = replacementJobFor(*type);
    // PC parts get job type -1 and register nothing; other jobs are placed at the top floor item's
    // position.
    if (job.type < 0) return;
    facility.registerJob(Job(job.type, &fresh, GridLocation{top.posX, top.posY}), job.work);
  }

  // The child at index of parent replaced in place; the new item or null.
  Item* replaceChild(Facility& facility, Item& top, Item& parent, size_t index) {
    Item* old = parent.contents[index];
    std::unique_ptr<Item> fresh = fetch(old, &parent);
    if (!fresh) return nullptr;
    // The old item's jobs are dropped before the swap; dispose repeats this for its whole subtree.
    facility.jobs.removeItem(old);
    placeLike(*fresh, *old);
    letGoIfSold(old);
    Item* placed = fresh.get();
    // Swapping in place keeps the child's index, so sibling order and the parent's slot assignment
    // stay as they were.
    parent.contents.owned()[index].swap(fresh);  // fresh now holds the old item
    dispose(facility, std::move(fresh));
    info.replaced += 1;
    setupAfter(facility, top, *placed);
    return placed;
  }

  // Walks depth first. A matching child is replaced and not descended into; any other child is
  // searched. The loop moves past index i after a replacement, so a new item is never examined
  // again in the same pass.
  bool replaceChildren(Facility& facility, Item& top, Item& parent) {
    bool any = false;
    for (size_t i = 0; i < parent.contents.size(); i++) {
      Item* child = parent.contents[i];
      if (matches(child)) {
        // The call comes before || any so short-circuiting never skips a replacement after the
        // first success.
        any = replaceChild(facility, top, parent, i) != nullptr || any;
      } else {
        any = replaceChildren(facility, top, *child) || any;
      }
    }
    if (any) {
      // Every ancestor on the path to a change gets its own setup job, and a case frame refreshes
      // its wear-out icon.
      setupAfter(facility, top, parent);
      if (parent.object && parent.object->type == itCaseFrame) parent.updateWearOutIconForPC(now);
    }
    return any;
  }

  // The floor item at index replaced where it stood; the new item or null.
  Item* replaceTop(Facility& facility, size_t index) {
    // Unlike replaceChild, no slot check applies, because the parent given to fetch is null.
    Item* old = facility.items.at(index);
    std::unique_ptr<Item> fresh = fetch(old, nullptr);
    if (!fresh) return nullptr;
    placeLike(*fresh, *old);
    letGoIfSold(old);
    std::unique_ptr<Item> taken = facility.removeItem(old);  // its mining, tiles and jobs leave with it
    Item* placed = fresh.release();                        // the facility owns its floor items
    std::vector<Item*>& list = facility.items.getReference();
    // The new item goes back at the old index, so the cursor's next index still names the next
    // original item. The clamp guards a list that became shorter than index.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), placed);
    facility.items.updateCounter(placed, 1);
    if (taken) dispose(facility, std::move(taken));
    info.replaced += 1;
    facility.setupItemAfterPlacingOnFloor(placed);
    placed->resetMining();
    // A floor item is its own top, so its job lands on its own position.
    setupAfter(facility, *placed, *placed);
    return placed;
  }

  // n is a row-major tile number: with width 10, n = 23 gives x 3, y 2.
  void replaceTile(Facility& facility, int n) {
    const int width = facility.getWidth();
    // A zero width would make the modulo and division undefined.
    if (width <= 0) return;
    const int x = n % width;
    const int y = n / width;
    Tile* tile = facility.getTileAt(x, y);
    // Only a tile with no items, whose floor type equals the replaced type's capacity, is taken.
    if (!tile || tile->hasAnyItems() || tile->floorType != info.itemToReplace->object->capacity) return;
    if (context.floorTileRefusal) {
      const std::string reason = context.floorTileRefusal(facility, x, y, *info.replacement);
      if (!reason.empty()) {
        refuse(info, reason);
        return;
      }
    }
    // There is no old item, so there is no slot check, sale credit or footprint variant.
    std::unique_ptr<Item> fresh = fetch(nullptr, nullptr);
    if (!fresh) return;
    info.replaced += 1;
    fresh->posX = static_cast<int16_t>(x);
    fresh->posY = static_cast<int16_t>(y);
    fresh->posH = 0;
    Item* placed = fresh.release();
    // Appended beyond itemLimit, so the item pass of this run never visits it.
    facility.items.push_back(placed);
    facility.setupItemAfterPlacingOnFloor(placed);
    facility.registerJob(Job(jobConstruction, placed, GridLocation{x, y}), workConstruction);
  }
};

}  // namespace

// The floor-tile subtype is checked first, so a floor tile gets construction work whatever its
// item type. Case frames get hardware setup, PC parts get no job and everything else gets
// moved-object setup.
ReplacementJob replacementJobFor(const Object& type) {
  if (type.subtype == stFloorTile) return {jobConstruction, workConstruction};
  if (type.type == itCaseFrame) return {jobSetUpHardware, workHardware};
  if (replacedIsPcPart(type)) return {-1, 0};
  return {jobSetUpMovedObjects, workMoved};
}

// Does one unit of work per call. It handles one floor item (with its whole subtree) at cursor,
// then, when floor tiles are being replaced, one tile per call. After that it moves to the next
// facility if allFacilities is set, and otherwise sets state to 2.
void replaceHardwareStep(HardwareReplacementInfo& info, ReplacementContext& context) {
  TRACE("replaceHardwareStep");
  if (info.state != 1) return;
  // A missing pick or a pick without a type ends the run instead of stepping.
  if (!info.itemToReplace || !info.replacement || !info.itemToReplace->object || !info.replacement->object) {
    info.state = 2;
    return;
  }
  Facility* facility = context.currentFacility;
  const std::vector<Facility*>& all = context.facilities;
  if (info.allFacilities || !facility) {
    // When running over all facilities, an index past the list ends the run; with no current
    // facility the list is used too.
    if (!facility || info.facilityIndex >= static_cast<int>(all.size())) {
      info.state = 2;
      return;
    }
    facility = all[info.facilityIndex];
  }
  ReplacementStep step{info, context, context.sim.now};
  // The items the facility had when the run came to it; what the run places lies beyond and is never visited.
  if (info.itemLimit < 0) info.itemLimit = static_cast<int>(facility->items.size());
  // The minimum also guards against a list that shrank below the recorded limit.
  const int limit = std::min(info.itemLimit, static_cast<int>(facility->items.size()));
  if (info.cursor < limit) {
    // The cursor moves before the work, so a refused item is not tried again.
    const size_t index = static_cast<size_t>(info.cursor++);
    Item* item = facility->items.at(index);
    Item* now = item;
    if (step.matches(item)) {
      now = step.replaceTop(*facility, index);
    } else if (!step.replaceChildren(*facility, *item, *item)) {
      return;
    }
    // now is null only when the floor item's replacement was refused. After child replacements it
    // stays the top item, whose hash rate is recomputed while the deferral object lives.
    if (now) {
      HeatDeferral deferral(facility->heatUpdater);
      facility->recomputeHashRate(now, true);
    }
    return;
  }
  const int tiles = facility->getWidth() * facility->getHeight();
  // Tiles are visited only when the replaced type is a floor tile, one tile number per call.
  if (info.itemToReplace->object->subtype == stFloorTile && info.tileCursor < tiles) {
    step.replaceTile(*facility, info.tileCursor++);
    return;
  }
  if (info.allFacilities) {
    // Every per-facility cursor is reset, and itemLimit returns to -1 so it is taken again from
    // the next facility's size.
    info.facilityIndex += 1;
    info.cursor = 0;
    info.itemLimit = -1;
    info.tileCursor = 0;
    return;
  }
  info.state = 2;
}

// Wall-stacked and quantum types cycle through 2 orientations, others through 4; for example, ori
// 3 of 4 becomes 0. Case frames and PC parts keep their children's positions, as do types that do
// not draw children.
void rotateItem(Item& item) {
  const Object* type = item.object;
  if (!type) return;
  const int turns = type->stacking == stackItOnWall || type->isQuantum() ? 2 : 4;
  item.ori = static_cast<int16_t>((item.ori + 1) % turns);
  const bool part = type->type >= itCaseFrame && type->type <= itFAN;
  if (part || !type->shouldDrawChildren()) return;
  for (Item* child : item.contents) {
    child->ori = item.ori;
    if (type->subtype == stDesk) {
      Item::setDesktopPosition(child->object, item.ori, child->posX, child->posY, child->posH);
    } else if (item.ori == 1 || item.ori == 3) {
      const int childColumns = child->object ? child->object->sizeColsU : 0;
      const int16_t oldX = child->posX;
      child->posY = static_cast<int16_t>(type->sizeColsU - childColumns - oldX);
      child->posX = 0;
    } else {
      const int16_t oldY = child->posY;
      child->posX = oldY;
      child->posY = 0;
    }
  }
  item.sortContentsForDrawing();
}
