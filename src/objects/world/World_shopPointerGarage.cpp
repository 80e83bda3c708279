// The pointer over the garage panel and over the build screen: taking, sending back, lifting the rig, the action button.
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/view/ShopDraw.h"
#include "objects/widgets/Button.h"
#include "objects/world/World.h"

namespace {

// Seconds a rig left on the garage's build screen flashes in the facility.
constexpr double kStampSeconds = 5.0;

}  // namespace

// Does nothing unless a garage exists and its build screen is visible; otherwise the rig on the
// screen, if any, gets a highlight deadline five seconds past the current effect clock.
void World::stampActiveBuildItem() {
  TRACE("World::stampActiveBuildItem");
  Shop* garage = globalState.garage.get();
  if (!garage || !garage->build.isVisible()) return;
  if (Item* rig = garage->build.getCurrentItem()) rig->highlightUntil = globalState.effectClock + kStampSeconds;
}

bool World::onMouseActionStorage(int button) {
  TRACE("World::onMouseActionStorage");
  Shop* garage = globalState.garage.get();
  if (!garage) return true;
  MouseActionHints& hints = mouseHints;
  const Button* close = shopScreenWidgets().garage.closeButton.get();
  // The stamp runs before garage->close(), while the build screen may still be visible, because
  // stampActiveBuildItem does nothing once it is not.
  if (takeCloseButton(close && close->state != BUTTON_IDLE, button, hints, assets, closeSoundPlain, [&] {
        if (garage->build.isVisible()) stampActiveBuildItem();
        garage->close();
      })) {
    hints.setPlain(translate("Close the garage screen."));
    return true;
  }
  // While an item is held, every button press is consumed here: the right button rotates
  // non-components, the left button drops the item into the garage, and any other button only
  // refreshes the hints.
  if (Item* held = manipulatedObject.get()) {
    hints.titlePart1 = held->getNameAndWear();
    setGarageMouseHint(hints, hintRightButton);
    hints.addSendToGarage(hintLeftButton);
    // Components are not rotated, so for them the right button falls through and does nothing.
    if (!held->isComponent(false)) {
      const Object* type = held->type();
      hints.addRotate(hintRightButton, type && !type->tiltObject.empty());
      if (button == 2) {
        if (assets) assets->playSoundObjectRotate();
        manipulatedObject.rotate(registry, true);
        return true;
      }
    }
    if (button == 1) {
      if (assets) assets->playSoundObjectPlace();
      dropManipulatedIntoGarage(held);
    }
    return true;
  }
  // With nothing held and nothing hovered, the press goes to the shop's own panel handling.
  Item* item = garage->hoveredItem;
  if (!item) return onMouseActionShopUI(garage, button);
  setGarageMouseHint(hints, hintLeftButton);
  hints.titlePart3 = item->getNameAndWear();
  hints.addPickUp(hintLeftButton);
  hints.addMoreActions(hintRightButton);
  if (button == 1) {
    BuildPC& build = garage->build;
    // Taking a component brings up the build tab; taking an item for which isComponent(true) is
    // false while that tab is active closes the build screen instead.
    if (item->isComponent(false) && !build.isActiveTab(buildTabBuild)) build.setActive(buildTabBuild);
    if (!item->isComponent(true) && build.isActiveTab(buildTabBuild)) garage->closeBuildScreen();
    if (assets) assets->playSoundObjectTake();
    // The hand is cleared before the new item is taken, so no earlier held state mixes with the
    // new item.
    manipulatedObject.reset();
    manipulatedObject.takeItem(item, heldFromGarage);
  } else if (button == 2) {
    if (assets) assets->playSoundPopContextMenu();
    popContextMenuForItem(item, nullptr, originStorage);
  }
  return true;
}

bool World::onMouseActionBuild(Shop* shop, BuildPC* build, int button) {
  TRACE("World::onMouseActionBuild");
  // A missing shop or build screen still counts as handled.
  if (!shop || !build) return true;
  // The handlers run in this order and short-circuit: the close button, then a drop onto the
  // screen, then a hovered slot; the first one that handles the press ends it.
  if (onMouseActionCloseButton(shop, build, button) || onDropObjectIntoBuild(build, button) ||
      onMouseOverBuildSlot(shop, build, button))
    return true;
  MouseActionHints& hints = mouseHints;
  Item* current = build->getCurrentItem();
  // The pick-up hint shows even on an empty screen, but a left click only lifts when there is a
  // rig.
  if (build->itemSquareHovered) {
    hints.addPickUp(hintLeftButton);
    if (button == 1 && current) liftBuildItem(*shop, *build);
  }
  if (build->actionButtonHovered) {
    // In a shop the action button adds the rig to the cart and switches to the cart tab; in the
    // garage it stamps the rig and closes the screen.
    if (shop->isShop) {
      hints.addAddToCart(hintLeftButton);
      if (!current) {
        hints.set(translate("Create a mining rig first."), button);
      } else if (button == 1) {
        if (assets) assets->playSoundButtonMajor();
        // The shop's build screen owns its rig; the cart line takes it over.
        std::unique_ptr<Item> rig = build->releaseCurrentItem();
        // When the screen does not own its rig, release gives null and a copy of the current rig
        // goes to the cart instead.
        if (!rig) rig = std::make_unique<Item>(*current);
        if (globalState.cart) globalState.cart->addItem(std::move(rig));
        build->setActive(buildTabCart);
      }
    } else {
      hints.addClose(hintLeftButton, false);
      if (button == 1) {
        if (assets) assets->playSoundButtonClick();
        stampActiveBuildItem();
        build->close();
      }
    }
  }
  return true;
}

void World::liftBuildItem(Shop& shop, BuildPC& build) {
  TRACE("World::liftBuildItem");
  Item* current = build.getCurrentItem();
  if (!current) return;
  if (assets) assets->playSoundObjectTake();
  Item* parent = build.facilityParent;
  // A rig the screen owned (the shop's) is owned by the hand from now on.
  std::unique_ptr<Item> owned = build.releaseCurrentItem();
  manipulatedObject.reset();
  manipulatedObject.takeItem(current, heldFromBuild);
  manipulatedObject.ownedCopy = std::move(owned);
  // A rig from a facility keeps its parent link in the hand along with its children, and the
  // screen drops its own link.
  if (parent) {
    manipulatedObject.setItemSubitem(parent, current);
    manipulatedObject.copyChildren();
    build.facilityParent = nullptr;
  }
  // Only the garage's screen closes on a lift; a shop's screen stays open.
  if (!shop.isShop) {
    // In the garage the rig goes back to being what it was when it was put on the screen.
    manipulatedObject.source = build.origin;
    build.close();
  }
}
