// The item context menu: what it holds, its per-kind entries in order, rename, the confirmed sale and the rebuild.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/widgets/UiWords.h"

namespace {

// The menu's picture square at picture scale 1, and the room left above it on the facility view.
constexpr int kPictureSide = 68;
constexpr int kFacilityMenuLift = 50;

std::string sellText() { return translate("Sell", "Imperative: Sell item"); }

}  // namespace

void World::popContextMenuForItem(Item* item, Item* parent, int origin) {
  TRACE("World::popContextMenuForItem");
  ContextMenu& menu = contextMenu;
  menu.close();
  menu.reset();
  if (!item) return;
  // The facility view names the floor item as its own holder when no part of it is selected: that is no holder.
  if (parent == item) parent = nullptr;
  menu.pictureScale = 4;
  menu.setItem(
      item, parent, item->lifeToken, [](const Item& it) { return it.name; }, parent ? &parent->lifeToken : nullptr);
  menu.partUnderMouse = nullptr;
  menu.origin = origin;

  Facility* facility = globalState.getCurrentFacility();
  const Object* type = item->type();
  const int itemType = type ? type->type : itNone;
  const int subType = type ? type->subtype : stNone;
  if (origin == originFacility && !parent) popPickupItem();
  if (itemType == itCaseFrame) popPCoptions(item, parent, origin);
  if (subType == stRack) popRackOptions(item, origin);
  if (subType == stAirConditioner && origin == originFacility) popACoptions(item);
  if (itemType == itFAN && subType == stFanProgrammable) popFanOptions(item);

  ContextMenuItem rename;
  rename.label = getRenameText();
  rename.onLeftClick = [](World& world) {
    Item* target = world.contextMenu.getTargetItem();
    if (!target) return true;
    // The new name is written by the accept callback, not straight into the item: an empty entry keeps the old
    // name, and the item's token tells the callback when the item went away while the entry was open.
    world.textInput.start(translate("Enter a new name:"), TextTarget(), getRenameText(), target->name);
    LifeWatch alive = target->lifeToken.watch();
    world.textInput.onAccept = [target, alive](const std::string& text) {
      if (alive.expired() || text.empty()) return;
      target->name = text;
    };
    return false;
  };
  menu.addItem(rename);

  const bool inJail = facility && facility->building.isJail;
  if (origin != originShop && origin != originSoftware && !(origin == originFacility && inJail)) {
    const double valueUSD = item->getFullValueUSD(globalState.datum);
    const double amount = globalState.getLocalAmount(valueUSD);
    ContextMenuItem sell;
    sell.label = sellText();
    sell.sideText = globalState.getLocalAmountAsString(valueUSD);
    sell.onLeftClick = [amount](World& world) {
      ContextMenuItem* under = world.contextMenu.getMouseItem();
      if (!under) return true;
      if (under->label == sellText()) {
        under->label = translate("Are you sure?", "confirm action");
        return false;
      }
      return world.onContextMenuSellItem(amount);
    };
    if (parent && !parent->canRemove(item))
      sell.disabledReason = translate("Cannot remove because of items stacked on top of it.");
    const int skill = facility ? facility->canManipulateDoor(item, globalState.datum) : 0;
    if (skill != 0) sell.disabledReason = getRequiredSkillErrorText(skill);
    menu.addItem(sell);
    if (origin == originStorage && !parent && type) {
      ContextMenuItem many;
      many.label = translate("Sell multiple", "Imperative: Sell item");
      many.onLeftClick = [type](World& world) { return world.onContextMenuSellMultipleFromGarage(type); };
      menu.addItem(many);
    }
  }
  if (subType == stDesk) popDeskOption(item, origin);

  ContextMenuItem close;
  close.label = translate("Close", "imperative. Close a screen, ex. close the shop screen.");
  menu.addItem(close);

  const SDL_Point mouse = camera ? camera->getMousePosition() : SDL_Point{0, 0};
  menu.x = mouse.x;
  menu.y = mouse.y;
  if (origin == originFacility) menu.y -= kPictureSide * menu.pictureScale + kFacilityMenuLift;
}

void World::updateContextMenuWithItem() {
  TRACE("World::updateContextMenuWithItem");
  const int x = contextMenu.x, y = contextMenu.y;
  Item* item = contextMenu.getTargetItem();
  if (!item) return;  // the item went away: the menu closed with it
  popContextMenuForItem(item, contextMenu.getTargetSubItem(), contextMenu.origin);
  contextMenu.x = x;
  contextMenu.y = y;
}
