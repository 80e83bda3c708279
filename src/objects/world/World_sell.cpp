// The context menu's pick-up entries (pick up, move all of a type, empty a rack) and the sales of items.
#include "objects/world/World.h"

#include "core/CircularLog.h"
#include "core/NumberEntry.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"
#include "objects/widgets/UiWords.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The most a typed "Sell multiple" quantity may say; any count past the garage's sells what is there.
constexpr int kMostSoldAtOnce = std::numeric_limits<int32_t>::max();

std::string moveAllText() { return translate("Move all to garage", "Move all objects of this type"); }

// True when the item is root or lies in its tree.
bool inTree(Item* root, const Item* item) {
  if (!root || !item) return false;
  std::vector<Item*> path;
  return root->findDescendant(item, path);
}

}  // namespace

void World::popPickupItem() {
  TRACE("World::popPickupItem");
  Item* item = contextMenu.getTargetItem();
  Facility* facility = globalState.getCurrentFacility();
  std::string reason;
  const int skill = facility && item ? facility->canManipulateDoor(item, globalState.datum) : 0;
  if (skill != 0) reason = getRequiredSkillErrorText(skill);
  if (facility && facility->building.isJail) reason = getPrisonMoveText();

  ContextMenuItem pickUp;
  pickUp.label = getPickUpText();
  pickUp.disabledReason = reason;
  pickUp.onLeftClick = [](World& world) {
    Item* target = world.contextMenu.getTargetItem();
    Facility* here = world.globalState.getCurrentFacility();
    if (!target || !here || here->building.isJail) return true;
    if (world.assets) world.assets->playSoundObjectTake();
    // The item leaves the menu for the hand.
    world.contextMenu.forgetItem(target);
    here->selection = ItemSelector{target, nullptr};
    here->pickUpObject(world.manipulatedObject);
    here->selection = ItemSelector();
    return true;
  };
  contextMenu.addItem(pickUp);

  ContextMenuItem moveAll;
  moveAll.label = moveAllText();
  moveAll.hoverMessage = translate("Move all objects of this type", "Move all objects of this type");
  moveAll.disabledReason = reason;
  moveAll.onLeftClick = [](World& world) {
    ContextMenuItem* under = world.contextMenu.getMouseItem();
    if (!under) return true;
    if (under->label == moveAllText()) {
      under->label = translate("Are you sure?", "confirm action");
      return false;
    }
    Facility* here = world.globalState.getCurrentFacility();
    Item* target = world.contextMenu.getTargetItem();
    if (!here || here->building.isJail || !target || !target->type()) return true;
    const Object* type = target->object;
    world.contextMenu.forgetItem(target);
    std::vector<Item*>& floor = here->items.getReference();
    // Last first; the index is checked each time, as every drop takes at least one item off the floor list.
    for (size_t i = floor.size(); i-- > 0;) {
      if (i >= floor.size()) continue;
      Item* item = floor[i];
      if (item->object != type) continue;
      here->selection = ItemSelector{item, nullptr};
      here->pickUpObject(world.manipulatedObject);
      here->selection = ItemSelector();
      world.dropManipulatedIntoGarage(world.manipulatedObject.item);
    }
    if (world.assets) world.assets->playSoundObjectPlace();
    return true;
  };
  if (item && item->type() && item->type()->subtype == stRack) {
    moveAll.rightVerb = translate("Move contents to garage", "Move rack contents to garage");
    moveAll.onRightClick = [](World& world) {
      world.clearRack();
      return true;
    };
  }
  contextMenu.addItem(moveAll);
}

void World::clearRack() {
  TRACE("World::clearRack");
  Facility* facility = globalState.getCurrentFacility();
  Item* rack = contextMenu.getTargetItem();
  if (!facility || !rack || rack->contents.empty()) return;
  // One pass per child at most: a child that does not leave stops the loop rather than spinning on it.
  for (size_t passes = rack->contents.size(); passes > 0 && !rack->contents.empty(); passes--) {
    Item* first = rack->contents.front();
    facility->selection = ItemSelector{rack, first};
    facility->pickUpObject(manipulatedObject);
    facility->selection = ItemSelector();
    dropManipulatedIntoGarage(manipulatedObject.get());
    if (!rack->contents.empty() && rack->contents.front() == first) break;
  }
  const SDL_Point mouse = camera ? camera->getMousePosition() : SDL_Point{0, 0};
  FloatingText sent(mouse, "contextMenu");
  sent.text = translate("Sent to garage");
  floatingTexts.push_back(std::move(sent));
  if (assets) assets->playSoundObjectPlace();
}

bool World::onContextMenuSellItem(double localAmount) {
  TRACE("World::onContextMenuSellItem");
  Item* item = contextMenu.getTargetItem();
  Item* parent = contextMenu.getTargetSubItem();
  const int origin = contextMenu.origin;
  if (!item) return false;
  if (parent && !parent->canRemove(item)) return false;
  if (!parent && origin != originStorage && origin != originFacility) {
    gAppLog.log("ERROR: trying to sell item from " + origin2string(origin));
    return false;
  }
  // Nothing may keep pointing into what is sold: the build screen showing it (or a part of it) and the hand.
  Shop* garage = globalState.garage.get();
  if (garage && inTree(item, garage->build.getCurrentItem())) garage->build.close();
  if (inTree(item, manipulatedObject.item) || inTree(item, manipulatedObject.subitem)) manipulatedObject.reset();

  Facility* facility = globalState.getCurrentFacility();
  std::unique_ptr<Item> sold;
  if (parent) {
    if (origin == originFacility && facility) {
      facility->jobs.removeItem(item);
      sold = facility->removeSubitem(parent, item, nullptr, true);
    } else {
      sold = parent->removeComponentWhichCannotBeInHeap(item);
      globalState.updateWearOutIconForItemInBuild();
    }
  } else if (origin == originStorage) {
    sold = garage ? garage->removeItem(item) : nullptr;
  } else if (facility) {
    // Facility::removeItem also takes the item's jobs and its share of the facility's mining away.
    sold = facility->removeItem(item);
    HeatDeferral deferral(facility->heatUpdater);
    facility->spreadHeatNoise(item, true);
  }
  if (!sold) {
    gAppLog.log("ERROR: the item to sell was not found where its menu says (" + origin2string(origin) + "): " + item->name);
    return false;
  }
  addMoney(localAmount);
  if (item->type() && item->type()->subtype == stPlantIllegal) globalState.checkIllegalPlantChallenge();
  contextMenu.forgetItem(item);
  sold.reset();
  return true;
}

bool World::onContextMenuSellMultipleFromGarage(const Object* type) {
  TRACE("World::onContextMenuSellMultipleFromGarage");
  Shop* garage = globalState.garage.get();
  const int n = type && garage ? garage->countMatchingItems(*type, nullptr, 0) : 0;
  textInput.start(translate("Enter quantity", "buying items in the shop"), TextTarget(),
                  translate("Confirm", "imperative. Confirm after editing some text."), toString(n));
  textInput.validate = [](const std::string& text) { return countEntryRefusal(text, kMostSoldAtOnce); };
  textInput.onAccept = [this, type](const std::string& text) { sellMultipleFromGarage(type, text); };
  if (Item* item = contextMenu.getTargetItem()) contextMenu.forgetItem(item);
  return true;
}

void World::sellMultipleFromGarage(const Object* type, const std::string& quantity) {
  TRACE("World::sellMultipleFromGarage");
  Shop* garage = globalState.garage.get();
  // A whole number from 1 up; more than the garage holds sells what is there.
  const NumberEntry typed = readCountEntry(quantity, kMostSoldAtOnce);
  if (!GlobalState::get() || !garage || !type || !typed.ok()) return;
  const int32_t count = static_cast<int32_t>(typed.value);
  // The catalogue owns its types as changeable objects; the lookup takes them so.
  Object& wanted = const_cast<Object&>(*type);
  double sum = 0;
  bool illegalPlant = false;
  for (int32_t i = 0; i < count; i++) {
    Item* item = garage->findMatchingItem(wanted, registry, 0);
    if (!item) break;
    if (inTree(item, garage->build.getCurrentItem())) garage->build.close();
    if (inTree(item, manipulatedObject.item)) manipulatedObject.reset();
    std::unique_ptr<Item> sold = garage->removeItem(item);
    if (!sold) break;
    sum += globalState.getLocalAmount(sold->getFullValueUSD(globalState.datum));
    if (sold->type() && sold->type()->subtype == stPlantIllegal) illegalPlant = true;
  }
  addMoney(sum);
  if (illegalPlant) globalState.checkIllegalPlantChallenge();
}
