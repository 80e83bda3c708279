// Rules of slotting a held component into the build screen's rig: fitting, choosing the slot and the insertion.
#include "objects/shop/BuildSlots.h"

#include <SDL.h>

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"

namespace {

// Drives pack into a bay in steps of this many units.
constexpr int kDriveStep = 10;
// Seconds of set-up work an insertion adds.
constexpr double kSetUpSeconds = 30;

// Only non-M.2 drives can share a bay; any other type fits a slot only while it is empty.
bool packsIntoBay(const Object& type) { return type.type == itHDD && type.subtype != stM2; }

}  // namespace

// Scans the bay for the first free place of the part's size in steps of 10 units, row by row, and
// returns offsets relative to the bay's corner. Example: a 20×30 bay holding one 20×10 drive at
// its corner rejects (0,0) and returns {true, 0, 10}.
SlotFit slotCanFit(const BuildPosition& slot, const Object& type) {
  if (slot.items.empty()) return {true, 0, 0};
  if (!packsIntoBay(type) || !slot.slot) return {};
  const ObjectSlot& bay = *slot.slot;
  for (int y = 0; y <= bay.h - type.sizeRowsU; y += kDriveStep) {
    for (int x = 0; x <= bay.w - type.sizeColsU; x += kDriveStep) {
      SDL_Rect place{x, y, type.sizeColsU, type.sizeRowsU};
      bool free = true;
      for (const Item* item : slot.items) {
        const Object* other = item ? item->type() : nullptr;
        // Items without a type take up no room in the scan.
        if (!other) continue;
        // Plugged items store slot coordinates, so the bay origin is subtracted to compare them
        // with the bay-relative place.
        SDL_Rect taken{item->posX - bay.x, item->posY - bay.y, other->sizeColsU, other->sizeRowsU};
        if (SDL_HasIntersection(&place, &taken)) {
          free = false;
          break;
        }
      }
      if (free) return {true, x, y};
    }
  }
  return {};
}

// Goes over every slot and gathers flags for refusalOf. A hovered slot decides between
// incompatible, occupied and insert. With button 2, an unhovered fitting target is offered too.
// insertSlot and fit record the first insertable slot; offeredSlot records the last.
BuildDropPlan planBuildDrop(const std::vector<BuildPosition>& slots, const Object& type, int button) {
  TRACE("planBuildDrop");
  BuildDropPlan plan;
  for (int i = 0; i < static_cast<int>(slots.size()); i++) {
    const BuildPosition& s = slots[i];
    SlotFit fit = slotCanFit(s, type);
    // These flags are set before the hover checks, so every drop target that has a parent counts,
    // hovered or not.
    if (s.parent && s.dropTarget) (fit.fits ? plan.freeMatch : plan.fullMatch) = true;
    bool insert = false;
    if (s.hovered) {
      if (!s.dropTarget) {
        plan.incompatible = true;
        continue;
      }
      // A hovered drop target without a parent is skipped without setting any flag.
      if (!s.parent) continue;
      if (!fit.fits) {
        plan.occupied = true;
        continue;
      }
      insert = true;
    } else {
      insert = fit.fits && button == 2 && s.parent && s.dropTarget;
    }
    if (!insert) continue;
    plan.offered = true;
    plan.offeredSlot = i;
    if (plan.insertSlot < 0) {
      plan.insertSlot = i;
      plan.fit = fit;
    }
    // With button 0 the loop keeps going, so offeredSlot ends at the last insertable slot while
    // insertSlot stays at the first.
    if (button != 0) break;  // a click inserts into this slot
  }
  return plan;
}

// Priority: no item, occupied, incompatible (unless some slot was offered), then a free match or
// an offer allows the drop, then all slots full, else no slots.
BuildDropRefusal refusalOf(const BuildDropPlan& plan, bool hasCurrentItem) {
  if (!hasCurrentItem) return BuildDropRefusal::noBuild;
  if (plan.occupied) return BuildDropRefusal::occupied;
  if (plan.incompatible) return plan.offered ? BuildDropRefusal::none : BuildDropRefusal::incompatible;
  if (plan.freeMatch || plan.offered) return BuildDropRefusal::none;
  if (plan.fullMatch) return BuildDropRefusal::fullMatch;
  return BuildDropRefusal::noSlots;
}

std::string refusalText(BuildDropRefusal refusal) {
  switch (refusal) {
    case BuildDropRefusal::none: return std::string();
    case BuildDropRefusal::noBuild: return translate("First place a rig or an empty PC case and then slot the components inside.");
    case BuildDropRefusal::occupied: return translate("Slot already occupied. Remove the existing component first.");
    case BuildDropRefusal::incompatible:
      return translate("Incompatible slot type", "for example, cannot place CPU into PCI-express slot");
    case BuildDropRefusal::fullMatch: return translate("All matching slots are used up. Remove existing components first.");
    case BuildDropRefusal::noSlots: return translate("No available slots. Check for motherboard or rig compatibility.");
  }
  return std::string();
}

// Moves or copies the held part into the slot's parent according to where it was held from, then
// places it and adds set-up work. It also sets power efficiency and collects goals. When the slot,
// parent or held item is missing, or the source is unhandled, it returns an empty result.
BuildInsertResult insertIntoBuildSlot(BuildInsertContext& context, const BuildPosition& slot, const SlotFit& fit) {
  TRACE("insertIntoBuildSlot");
  BuildInsertResult result;
  Item* owner = slot.parent;
  Item* held = context.held.get();
  if (!owner || !held || !slot.slot) return result;
  Item* component = nullptr;
  switch (context.held.source) {
    case heldFromShop:
      component = owner->contents.push_back(Shop::copyForSale(*held, context.now, context.hardwareFactor));
      break;
    case heldFromBuild:
      // Within the same parent the held item is not moved, only given a new position.
      if (context.held.sourceParent == owner) {
        component = held;
      } else {
        if (!context.held.sourceParent) return result;
        std::unique_ptr<Item> taken = context.held.sourceParent->removeComponentWhichCannotBeInHeap(held);
        // partTaken is called after the removal whether or not it gave back an item.
        if (context.partTaken) context.partTaken();
        if (!taken) return result;
        component = owner->contents.push_back(std::move(taken));
      }
      break;
    case heldFromGarage: {
      std::unique_ptr<Item> taken = context.garage.removeItem(held);
      if (!taken) return result;
      component = owner->contents.push_back(std::move(taken));
      break;
    }
    default:
      // A loose part on the floor is owned by its tile; the placing code moves those.
      return result;
  }
  const Object* type = component->type();
  component->posX = static_cast<int16_t>(slot.slot->x);
  component->posY = static_cast<int16_t>(slot.slot->y);
  // posH holds the slot's index, not a height.
  component->posH = static_cast<int16_t>(slot.slotIndex);
  Item* rig = context.build.getCurrentItem();
  if (type && type->type == itHDD) {
    int totalGB = rig ? rig->getTotalHDDspaceGB() : 0;
    // The storage goals use the rig's total storage as it stands at this point.
    if (totalGB > hugeStorageGB) result.goals.push_back(goalHugeStorage);
    if (totalGB > australiaStorageGB) result.goals.push_back(goalAustraliaStorage);
    if (type->subtype != stM2) {
      result.goals.push_back(goalHddIntoPc);
      // Only drives that pack into a bay get the fit offset; an M.2 stays at the slot's origin.
      component->posX = static_cast<int16_t>(component->posX + fit.offsetX);
      component->posY = static_cast<int16_t>(component->posY + fit.offsetY);
    }
    component->customData["boot"] = "";
  }
  context.build.dropEffect.start(slot.rect);
  // A facility build registers a 30 s set-up job at the desk or rack, or at the rig when there is
  // none. A storage build adds the time to the rig's backlog. Other origins add no work.
  if (rig && context.build.origin == originFacility && context.facility) {
    Item* at = context.build.facilityParent ? context.build.facilityParent : rig;
    context.facility->registerJob(Job(jobSetUpHardware, rig, GridLocation{at->posX, at->posY}), kSetUpSeconds);
  } else if (rig && context.build.origin == originStorage) {
    rig->backlog.set(jobSetUpHardware, kSetUpSeconds);
  }
  if (type && type->type == itPSU) {
    result.goals.push_back(goalPsuIntoPc);
    double efficiency = type->getPSUpowerEfficiency();
    // A new PSU's efficiency is written to every item the rig's recursive iteration visits.
    if (rig)
      rig->recursiveIterate([efficiency](Item& item) {
        item.pe = efficiency;
        return true;
      });
  } else if (type) {
    // Any other part takes the efficiency of the PSU already in the rig, if there is one.
    Item* psu = rig ? rig->hasComponent(itPSU, context.now) : nullptr;
    if (psu && psu->type()) component->pe = psu->type()->getPSUpowerEfficiency();
    if (type->type == itMotherboard) result.goals.push_back(goalMotherboardIntoPc);
    if (type->type == itCPU) result.goals.push_back(goalCpuIntoMotherboard);
    // The RAM goal needs a capacity above 1.
    if (type->type == itRAM && type->capacity > 1) result.goals.push_back(goalRamIntoMotherboard);
  }
  gAppLog << "Dropped " << component->name << " into " << owner->name << " (x,y,h=" << component->posX << ","
          << component->posY << "," << component->posH << ")";
  gAppLog.commitLine();
  result.component = component;
  return result;
}
