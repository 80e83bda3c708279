// The pointer over the build screen: dropping a case or a component into the rig's slots, picking components out.
#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/BuildSlots.h"
#include "objects/shop/Shop.h"
#include "objects/world/World.h"

#include <SDL.h>

namespace {

// The pulse a refused click starts.
constexpr float kRefusalPulse = 1.3f;

// The verbs the build screen shows, with their second lines.
void addVerb(MouseActionHints& hints, int input, const std::string& verb, const std::string& detail = std::string()) {
  // Each verb is written together with its second line, so a verb added without a detail passes an
  // empty string as its detail.
  hints.setVerb(input, verb);
  hints.setDetails(input, detail);
}

// Clearing the emphasis means a plain message written after a refusal on the same hints also takes
// away the refusal's look.
void setPlain(MouseActionHints& hints, const std::string& text) {
  hints.message = text;
  hints.emphasised = false;
}

// A refusal: emphasised; a click also pulses it (the sound is the caller's).
void setRefusal(MouseActionHints& hints, const std::string& text, int button) {
  hints.message = text;
  hints.emphasised = true;
  // A button of 0 is the pointer only hovering, so a hover shows the refusal without the pulse and
  // only a click starts it.
  if (button != 0) hints.pulseScale = kRefusalPulse;
}

}  // namespace

// Writes the hints for whatever the hand holds over the build screen on every call, and acts only
// on a click; false is returned only when nothing is held or there is no build, and every other
// path returns true so the event stops here.
bool World::onDropObjectIntoBuild(BuildPC* build, int button) {
  TRACE("World::onDropObjectIntoBuild");
  Item* held = manipulatedObject.get();
  if (!held || !build) return false;
  MouseActionHints& hints = mouseHints;
  hints.titlePart1 = held->getNameAndWear();
  const Object* type = held->type();
  // The refusal sound plays only on a click and only when assets are loaded; the hints change on
  // hover as well.
  auto refuse = [&](const std::string& text, int shown) {
    setRefusal(hints, text, shown);
    if (shown != 0 && assets) assets->playSoundDisabled();
  };
  // Anything whose type is missing or not a component is refused and the call ends, so the case
  // and slot paths below can rely on a valid type.
  if (!type || !type->isComponent(true)) {
    refuse(translate("Only rigs and components can be dropped here.",
                     "trying to drop stuff like furniture into the rig setup screen"),
           button);
    return true;
  }
  // A case frame is not inserted into a slot: it becomes the build's whole current item, so it
  // takes its own path and never reaches the slot planning.
  if (type->type == itCaseFrame) {
    addVerb(hints, hintRightButton, translate("Build", "place/screen where you craft mining rigs (ex. assemble PC)"));
    addVerb(hints, hintLeftButton, translate("Set up", "imperative. Add components to PC rig before mining."));
    const char* context = "ex. drop the PC case into the setup area to start adding GPUs, CPUs, etc.";
    // The message is chosen in order: a shop build already on the screen is replaced, an empty
    // case starts a new build, and a case with contents can be edited.
    if (build->getCurrentItem() && build->origin == originShop)
      setPlain(hints, translate("Discard the current build and start a new one.", "ex. PC or mining rig build"));
    else if (held->contents.empty())
      setPlain(hints, translate("Drop into the build area to start adding components.", context));
    else
      setPlain(hints, translate("Drop into the build area to add/remove components.", context));
    // Only a left click places the case; other buttons just leave the hints shown.
    if (button == 1) {
      if (assets) assets->playSoundObjectPlace();
      if (type->subtype == stPC) globalState.completeChallengeIfActive(challengePutPCintoBuild);
      // A case held from the shop is passed through shopPriceUSD before the build takes it.
      if (manipulatedObject.source == heldFromShop) shopPriceUSD(*held);
      // A rig the hand owns (lifted off the shop's build screen) is copied like a shop item: the hand's goes.
      const bool handOwned = manipulatedObject.ownedCopy && manipulatedObject.ownedCopy.get() == held;
      build->setCurrentItem(held, manipulatedObject.item, handOwned ? static_cast<int>(originShop) : manipulatedObject.source);
      // The build now holds the case, so the hand is emptied; later events no longer see it as
      // held.
      manipulatedObject.reset();
    }
    return true;
  }
  // The plan reads the positions, the held type and the button, and gives the slot to offer, the
  // slot to insert into (negative when there is none), the fit, the match flags and the grounds
  // for a refusal.
  BuildDropPlan plan = planBuildDrop(build->positions, *type, button);
  if (plan.offered) {
    const BuildPosition& offer = build->positions[plan.offeredSlot];
    hints.titlePart3 = offer.parent ? offer.parent->name : std::string();
    addVerb(hints, hintLeftButton, translate("Insert", "imperative. ex. Insert motherboard into PC case. Insert RAM into slot."),
            shiftHeld() ? translate("and grab another", "Place an object and grab another of the same type from a garage "
                                                        "immediately. Use: grab more, take more, take next, etc. but make it short")
                        : std::string());
    setPlain(hints, manipulatedObject.source == heldFromShop ? translate("Hold SHIFT to grab one more from the shop afterwards.")
                                                             : translate("Hold SHIFT to grab one more from the garage afterwards."));
  }
  // Insertion happens only on a click that found a slot; a hover or a click without a slot falls
  // through to the hints below.
  if (button != 0 && plan.insertSlot >= 0) {
    const BuildPosition slot = build->positions[plan.insertSlot];
    BuildInsertContext context{*build, manipulatedObject, *globalState.garage, globalState,
                               globalState.getCurrentFacility(), globalState.datum,
                               globalState.scenario.region.hardwarePrices};
    // The source is read before the insert, whose context holds the hand, so the SHIFT test below
    // still sees where the part came from.
    const int source = manipulatedObject.source;
    Item* placed = insertIntoBuildSlot(context, slot, plan.fit);
    // When nothing was placed the hand keeps its part and the refusal is shown, ending the call.
    if (!placed) {
      refuse(translate("No available slots. Check for motherboard or rig compatibility."), button);
      return true;
    }
    // With SHIFT a shop part stays in the hand so that the next click inserts another copy.
    if (!(shiftHeld() && source == heldFromShop)) manipulatedObject.reset();
    if (assets) assets->playSoundObjectPlace();
    return true;
  }
  // Quick Insert is offered whenever the plan found a free or a full match, as a second verb
  // beside any Insert offered above.
  if (plan.freeMatch || plan.fullMatch)
    addVerb(hints, hintRightButton,
            translate("Quick Insert", "quick insert action. imperative. ex. Insert RAM into slot. The game picks a free slot "
                                      "automatically."),
            translate("into the first available slot", "quick insert action. this is shown as a second line with a smaller text "
                                                        "under the QUICK INSERT action."));
  BuildDropRefusal refusal = refusalOf(plan, build->getCurrentItem() != nullptr);
  // The first two refusals are shown with the event's button; the others pulse on any click.
  if (refusal != BuildDropRefusal::none) refuse(refusalText(refusal), button);
  return true;
}

// Returns false when there is no shop or build or no position is hovered, which leaves the pointer
// to the caller; every other path returns true.
bool World::onMouseOverBuildSlot(Shop* shop, BuildPC* build, int button) {
  TRACE("World::onMouseOverBuildSlot");
  if (!shop || !build) return false;
  const BuildPosition* slot = nullptr;
  // Only the first hovered position counts.
  for (const BuildPosition& position : build->positions)
    if (position.hovered) {
      slot = &position;
      break;
    }
  if (!slot) return false;
  MouseActionHints& hints = mouseHints;
  Item* owner = slot->parent;
  Item* child = nullptr;
  if (owner) {
    // A component belongs to this position when its posH equals the slot index; several non-M.2
    // drives can share one index, so for them the grab offset must fall inside the drive's
    // rectangle in slot coordinates. For example, a slot at (10, 5) and a drive at (12, 5) of 2 by
    // 1 give the rectangle (2, 0, 2, 1): a grab offset of (3, 0) picks that drive, while (1, 0)
    // skips it.
    for (Item* candidate : owner->contents) {
      const Object* type = candidate->type();
      if (!type || candidate->posH != slot->slotIndex) continue;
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
    hints.titlePart3 = child->getNameAndWear();
    addVerb(hints, hintLeftButton, translate("Pick up", "ex. pick up item from the shop to place it in the cart."));
    // The power is kW times 1000, cut to an int, so 0.25 kW shows 250W; a missing type or zero
    // power shows no power line.
    const int watts = type ? static_cast<int>(type->kW * 1000) : 0;
    if (watts > 0) {
      std::string text = translate("Electric power required: [NUMBER]W at 100% load", "electric power, ex. 100W");
      const std::string key = "[NUMBER]";
      // Only the first [NUMBER] is replaced; a translation without the key is shown as it stands.
      if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(watts));
      hints.message = text;
      hints.emphasised = false;
    }
    // The child is not taken out of the rig here: the hand points at it with heldFromBuild and its
    // owner as sourceParent, and the place it is dropped takes it out (the cart does so through
    // sourceParent).
    if (button == 1) {
      gAppLog << "Clicked on slot: " << slot->slotIndex << ", parent = " << owner->name;
      gAppLog.commitLine();
      // The hand is emptied before the new source and item are set, so nothing from what it held
      // before is carried over.
      manipulatedObject.reset();
      manipulatedObject.source = heldFromBuild;
      manipulatedObject.setItemSubitem(child, nullptr);
      manipulatedObject.rotation = child->ori;
      manipulatedObject.sourceParent = owner;
      if (assets) assets->playSoundObjectTake();
    }
    return true;
  }
  // A hovered position without a slot shows no hints but still takes the event.
  if (!slot->slot) return true;
  setPlain(hints, translate("Pick one from the left side of the screen and insert here.",
                            "select component from shop or garage to insert into a mining rig"));
  hints.titlePart1 = slot->getSlotName();
  const char* context =
      "click to open the appropriate tab on the left side of the screen to show items that fit into this slot.";
  // The verb names the shop tab or the garage tab according to shop->isShop.
  addVerb(hints, hintLeftButton,
          shop->isShop ? translate("Switch to shop tab with matching items", context)
                       : translate("Switch to garage tab with matching items", context));
  if (button == 1) {
    if (assets) assets->playSoundShopTab();
    // The side tab is set from the slot's type, so the list on the left shows items of that kind.
    shop->setSideTab(slot->slot->type);
  }
  return true;
}
