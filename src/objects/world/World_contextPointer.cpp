// The pointer over the open context menu and the parts of its picture, and over the shop and build panels' close button.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"

namespace {

// A component's own menu opens this far left of the menu it was picked in.
constexpr int kComponentMenuShift = 136;

}  // namespace

// Each event runs in three stages. First the hovered component of a target item, then hints for
// the hovered entry, then click handling. Hover events stop after the hints, and every path
// returns true.
bool World::onMouseActionContextMenu(SDL_Point position, int button) {
  TRACE("World::onMouseActionContextMenu");
  ContextMenu& menu = contextMenu;
  // A menu whose item went away closes here, before anything of it is read or run.
  if (menu.getTargetItem() && onMouseActionContextMenuWithItem(position, button)) return true;
  if (!menu.isVisible()) return true;
  // mouseEntry is negative when no entry is under the pointer, and then no entry hints are set.
  const int index = menu.mouseEntry;
  bool refused = false;
  if (menu.mouseInside && index >= 0) {
    ContextMenuItem* entry = menu.getItem(index);
    if (!entry) return true;
    mouseHints.setVerb(hintLeftButton, entry->label);
    mouseHints.setDetails(hintLeftButton, entry->leftSubText);
    // A disabled entry shows its reason instead of acting. The flag blocks the click further down,
    // even though the hints were already written.
    if (entry->isDisabled()) {
      mouseHints.set(entry->disabledReason, button);
      refused = true;
    } else if (!entry->hoverMessage.empty()) {
      mouseHints.setPlain(entry->hoverMessage);
    }
    if (!entry->rightVerb.empty()) {
      mouseHints.setVerb(hintRightButton, entry->rightVerb);
      mouseHints.setDetails(hintRightButton, entry->rightSubText);
    }
  }
  if (button != hintLeftClick && button != hintRightClick) return true;
  // A click of either button outside the menu closes it without running any entry.
  if (!menu.mouseInside) {
    if (assets) assets->playSoundWindowClose(false);
    menu.close();
    return true;
  }
  if (index < 0 || refused) return true;
  ContextMenuItem* entry = menu.getItem(index);
  if (!entry) return true;
  if (assets) assets->playSoundButtonClick();
  // The callback runs from a copy: it may rebuild or clear the menu, which destroys the entry it came from.
  MenuCallback action = button == hintLeftClick ? entry->onLeftClick : entry->onRightClick;
  // The menu closes only when the callback returns true. A callback that returns false leaves the
  // menu open.
  if (action && action(*this)) menu.close();
  return true;
}

// Returns true only when a component inside the target item is hovered. Returning false lets the
// caller go on to the menu's own entries.
bool World::onMouseActionContextMenuWithItem(SDL_Point, int button) {
  TRACE("World::onMouseActionContextMenuWithItem");
  ContextMenu& menu = contextMenu;
  Item* item = menu.getTargetItem();
  if (!item) return false;
  Item* component = menu.partUnderMouse;
  if (!component) {
    mouseHints.titlePart1 = item->name;
    const Object* type = item->type();
    if (type && type->type == itFurniture && !item->contents.empty())
      mouseHints.setPlain(translate("Access individual rigs by hovering the mouse over them.",
                                    "Player can hover the mouse over any rig in the rack to get more options."));
    return false;
  }
  mouseHints.titlePart1 = component->name;
  mouseHints.addPickUp(hintLeftButton);
  mouseHints.addMoreActions(hintRightButton);
  // An item that cannot be removed still shows the pick-up and more-actions hints, but the refusal
  // replaces them and a left click does nothing.
  const bool removable = item->canRemove(component);
  if (!removable) mouseHints.set(translate("Cannot remove because of items stacked on top of it."), button);
  if (button == hintLeftClick && removable) {
    // The pick-up from a facility is skipped in the jail. In that case the click is consumed but
    // the menu stays open.
    if (menu.origin == originFacility) {
      Facility* facility = globalState.getCurrentFacility();
      if (facility && !facility->building.isJail) {
        if (assets) assets->playSoundObjectTake();
        menu.close();
        menu.reset();
        facility->selection = ItemSelector{item, component};
        facility->pickUpObject(manipulatedObject);
      }
    } else if (menu.origin == originStorage) {
      Shop* garage = globalState.garage.get();
      // Without a garage nothing is removed. When the removal yields null, the wear icon is still
      // refreshed but the menu stays.
      std::unique_ptr<Item> taken = garage ? item->removeComponentWhichCannotBeInHeap(component) : nullptr;
      if (garage) globalState.updateWearOutIconForItemInBuild();
      if (taken) {
        menu.close();
        menu.reset();
        // The garage takes ownership of the component. The held object keeps only the returned
        // pointer, marked as coming from the garage.
        Item* stored = garage->addItem(std::move(taken), false);
        manipulatedObject.takeItem(stored, heldFromGarage);
      }
    }
  } else if (button == hintRightClick) {
    if (assets) assets->playSoundPopContextMenu();
    // popContextMenuForItem rebuilds the same contextMenu for the component. It is then shifted
    // left (for example, x 500 becomes 364), and partUnderMouse is cleared so the new menu starts
    // with no hovered part.
    popContextMenuForItem(component, item, menu.origin);
    menu.x -= kComponentMenuShift;
    menu.partUnderMouse = nullptr;
  }
  return true;
}
