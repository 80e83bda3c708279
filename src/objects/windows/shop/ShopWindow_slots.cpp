// ShopWindow::onDropIntoBuild, onBuildSlot: the pointer over the build screen: dropping a case or a component into the rig's slots, picking components out.
#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/shop/BuildSlots.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopWindow.h"

#include <SDL.h>

namespace {

// The pulse a refused click starts.
constexpr float kSlotRefusalPulse = 1.3f;

// The verbs the build screen shows, with their second lines.
void addSlotVerb(MouseActionHints& hints, int input, const std::string& verb, const std::string& detail = std::string()) {
  // With no detail given, an empty second line is passed, replacing whatever the input showed
  // before.
  hints.setVerb(input, verb);
  hints.setDetails(input, detail);
}

// Replaces the message and drops any emphasis left by an earlier refusal.
void setSlotPlain(MouseActionHints& hints, const std::string& text) {
  hints.message = text;
  hints.emphasised = false;
}

// A refusal: emphasised; a click also pulses it (the sound is the caller's).
void setSlotRefusal(MouseActionHints& hints, const std::string& text, int button) {
  hints.message = text;
  hints.emphasised = true;
  // Button 0 is a hover, so only an actual click pulses the refusal.
  if (button != 0) hints.pulseScale = kSlotRefusalPulse;
}

// Whether SHIFT is held now.
bool shiftHeld(const WindowContext& context) { return context.assets && context.assets->shiftHeld; }

}  // namespace

// Returns false when nothing is held or there is no build, leaving the event to others; otherwise
// it always returns true. A case frame becomes the build's current item, and any other component
// goes through planBuildDrop and insertIntoBuildSlot.
bool ShopWindow::onDropIntoBuild(BuildPC* build, int button, WindowContext& context) {
  TRACE("ShopWindow::onDropIntoBuild");
  ManipulatedObject& hand = context.host.heldObject();
  Item* held = hand.get();
  if (!held || !build) return false;
  MouseActionHints& hints = context.hints;
  hints.titlePart1 = held->getNameAndWear(company.datum);
  const Object* type = held->type();
  // The disabled sound plays only on a click (shown != 0) and only when assets exist.
  auto refuse = [&](const std::string& text, int shown) {
    setSlotRefusal(hints, text, shown);
    if (shown != 0 && context.assets) context.assets->playSoundDisabled();
  };
  // Types that fail isComponent(true), or items with no type, are refused here before any
  // planning.
  if (!type || !type->isComponent(true)) {
    refuse(translate("Only rigs and components can be dropped here.",
                     "trying to drop stuff like furniture into the rig setup screen"),
           button);
    return true;
  }
  // A case frame replaces the build's current item instead of going into a slot.
  if (type->type == itCaseFrame) {
    addSlotVerb(hints, hintRightButton, translate("Build", "place/screen where you craft mining rigs (ex. assemble PC)"));
    addSlotVerb(hints, hintLeftButton, translate("Set up", "imperative. Add components to PC rig before mining."));
    const char* note = "ex. drop the PC case into the setup area to start adding GPUs, CPUs, etc.";
    // The hint depends on the state: a shop build already in place is discarded, an empty case
    // starts a new build, and a filled case can be edited.
    if (build->getCurrentItem() && build->origin == originShop)
      setSlotPlain(hints, translate("Discard the current build and start a new one.", "ex. PC or mining rig build"));
    else if (held->contents.empty())
      setSlotPlain(hints, translate("Drop into the build area to start adding components.", note));
    else
      setSlotPlain(hints, translate("Drop into the build area to add/remove components.", note));
    if (button == 1) {
      if (context.assets) context.assets->playSoundObjectPlace();
      if (type->subtype == stPC) company.completeChallengeIfActive(goalPcIntoBuild);
      // An item held from the shop is priced at the moment it is dropped.
      if (hand.source == heldFromShop) priceNow(company, *held);
      // A rig the hand owns (lifted off the shop's build screen) is copied like a shop item: the hand's goes.
      const bool handOwned = hand.ownedCopy && hand.ownedCopy.get() == held;
      build->setCurrentItem(held, hand.item, handOwned ? static_cast<int>(originShop) : hand.source);
      // The hand is cleared only after setCurrentItem has taken both the item and the hand's own
      // item.
      hand.reset();
    }
    return true;
  }
  // The plan decides which slot is offered as a hint and which slot, if any, this button inserts
  // into.
  BuildDropPlan plan = planBuildDrop(build->positions, *type, button);
  if (plan.offered) {
    const BuildPosition& offer = build->positions[plan.offeredSlot];
    // The offered slot's parent name goes into the third title part, empty when the slot has no
    // parent.
    hints.titlePart3 = offer.parent ? offer.parent->name : std::string();
    addSlotVerb(hints, hintLeftButton, translate("Insert", "imperative. ex. Insert motherboard into PC case. Insert RAM into slot."),
            shiftHeld(context) ? translate("and grab another", "Place an object and grab another of the same type from a garage "
                                                        "immediately. Use: grab more, take more, take next, etc. but make it short")
                        : std::string());
    setSlotPlain(hints, hand.source == heldFromShop ? translate("Hold SHIFT to grab one more from the shop afterwards.")
                                                             : translate("Hold SHIFT to grab one more from the garage afterwards."));
  }
  // Only a click with a planned insert slot inserts; a hover or a click without a slot falls
  // through to the hints below.
  if (button != 0 && plan.insertSlot >= 0) {
    const BuildPosition slot = build->positions[plan.insertSlot];
    BuildInsertContext insert{*build, hand, *company.garage, company.getCurrentFacility(), company.datum,
                               company.scenario.region.hardwarePrices,
                               [owner = &company] { owner->updateWearOutIconForItemInBuild(); }};
    // Both are read before the insertion, which receives the hand, so the SHIFT check below uses
    // the hand's source as it was at the click.
    const int source = hand.source;
    const bool shift = shiftHeld(context);
    const BuildInsertResult inserted = insertIntoBuildSlot(insert, slot, plan.fit);
    // Goals are completed even when the insertion then fails to place a component.
    for (GoalId goal : inserted.goals) company.completeChallengeIfActive(goal);
    // When nothing is placed, the hand keeps its item and the click is refused with its sound.
    if (!inserted.component) {
      refuse(translate("No available slots. Check for motherboard or rig compatibility."), button);
      return true;
    }
    // With SHIFT a shop part stays in the hand so that the next click inserts another copy.
    if (!(shift && source == heldFromShop)) hand.reset();
    if (context.assets) context.assets->playSoundObjectPlace();
    return true;
  }
  // Quick Insert is offered on the right button whenever a free or a full match exists.
  if (plan.freeMatch || plan.fullMatch)
    addSlotVerb(hints, hintRightButton,
            translate("Quick Insert", "quick insert action. imperative. ex. Insert RAM into slot. The game picks a free slot "
                                      "automatically."),
            translate("into the first available slot", "quick insert action. this is shown as a second line with a smaller text "
                                                        "under the QUICK INSERT action."));
  // Whether the build already has a current item changes which refusal applies.
  BuildDropRefusal refusal = refusalOf(plan, build->getCurrentItem() != nullptr);
  // The first two refusals are shown with the event's button; the others pulse on any click.
  if (refusal != BuildDropRefusal::none) refuse(refusalText(refusal), button);
  return true;
}

// Returns false when there is no shop or build, or when no slot is hovered. Otherwise it acts on
// the first hovered position: a part in it can be picked up or opened in a menu, and an empty slot
// switches the side tab.
bool ShopWindow::onBuildSlot(Shop* shop, BuildPC* build, int button, WindowContext& context) {
  TRACE("ShopWindow::onBuildSlot");
  ManipulatedObject& hand = context.host.heldObject();
  if (!shop || !build) return false;
  const BuildPosition* slot = nullptr;
  for (const BuildPosition& position : build->positions)
    if (position.hovered) {
      slot = &position;
      break;
    }
  if (!slot) return false;
  MouseActionHints& hints = context.hints;
  Item* owner = slot->parent;
  Item* child = nullptr;
  if (owner) {
    for (Item* candidate : owner->contents) {
      const Object* type = candidate->type();
      // A part belongs to the slot when its posH equals the slot index.
      if (!type || candidate->posH != slot->slotIndex) continue;
      // For HDDs other than M.2, the grab offset must fall inside the drive's rectangle relative
      // to the slot's origin, in size units. For example, posX 5 and slot x 3 give place.x 2; with
      // a width of 2 that covers 2 and 3, so offset 3 picks the drive and offset 4 skips it.
      if (type->type == itHDD && type->subtype != stM2 && slot->slot) {
        SDL_Rect place{candidate->posX - slot->slot->x, candidate->posY - slot->slot->y, type->sizeColsU, type->sizeRowsU};
        SDL_Point at{slot->grabOffsetX, slot->grabOffsetY};
        if (!SDL_PointInRect(&at, &place)) continue;
      }
      child = candidate;
      break;
    }
  }
  if (child) {
    const Object* type = child->type();
    hints.titlePart1 = owner->name;
    hints.titlePart3 = child->getNameAndWear(company.datum);
    addSlotVerb(hints, hintLeftButton, translate("Pick up", "ex. pick up item from the shop to place it in the cart."));
    // The power is truncated to whole watts: 0.25 kW gives 250 W, while 0.0004 kW gives 0 and no
    // power line is shown.
    const int watts = type ? static_cast<int>(type->kW * 1000) : 0;
    if (watts > 0) {
      std::string text = translate("Electric power required: [NUMBER]W at 100% load", "electric power, ex. 100W");
      const std::string key = "[NUMBER]";
      // Only the first [NUMBER] is replaced; a translation without it is shown unchanged.
      if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(watts));
      hints.message = text;
      hints.emphasised = false;
    }
    // A right click: the part's menu in the garage; in the shop only an RGB fan has one (its colours).
    const bool rgbFan = type && type->type == itFAN && type->subtype == stFanProgrammable;
    if (!shop->isShop) {
      hints.addMoreActions(hintRightButton);
    } else if (rgbFan) {
      hints.setVerb(hintRightButton, translate("Set fan colors", "used for RGB fans"));
    }
    // A right click opens the part's menu only where the hint above offered one, with the origin
    // telling shop from build.
    if (button == 2 && (!shop->isShop || rgbFan)) {
      if (context.assets) context.assets->playSoundPopContextMenu();
      context.host.open({.window = windowItemMenu, .item = child, .parent = owner, .origin = shop->isShop ? originShop : originBuild});
      return true;
    }
    // The hand is cleared first, then takes the part with its orientation and parent, marked as
    // held from the build.
    if (button == 1) {
      gAppLog << "Clicked on slot: " << slot->slotIndex << ", parent = " << owner->name;
      gAppLog.commitLine();
      hand.reset();
      hand.source = heldFromBuild;
      hand.setItemSubitem(child, nullptr);
      hand.rotation = child->ori;
      hand.sourceParent = owner;
      if (context.assets) context.assets->playSoundObjectTake();
    }
    return true;
  }
  // A position without a slot definition shows nothing more but still takes the event.
  if (!slot->slot) return true;
  setSlotPlain(hints, translate("Pick one from the left side of the screen and insert here.",
                            "select component from shop or garage to insert into a mining rig"));
  hints.titlePart1 = slot->getSlotName();
  const char* note =
      "click to open the appropriate tab on the left side of the screen to show items that fit into this slot.";
  addSlotVerb(hints, hintLeftButton,
          shop->isShop ? translate("Switch to shop tab with matching items", note)
                       : translate("Switch to garage tab with matching items", note));
  if (button == 1) {
    if (context.assets) context.assets->playSoundShopTab();
    // The side tab switches to the slot's type so that it lists the parts that fit.
    shop->setSideTab(slot->slot->type);
  }
  return true;
}
