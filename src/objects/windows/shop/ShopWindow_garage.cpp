// ShopWindow::onStoragePointer, onBuildPointer, onBuildCloseButton: the garage panel and the build screen: taking, sending back, lifting the rig, the action button.
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/shop/Cart.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/widgets/Button.h"
#include "objects/windows/shop/ShopWindow.h"

namespace {

// Seconds a rig left on the garage's build screen flashes in the facility.
constexpr double kStampSeconds = 5.0;

}  // namespace

void ShopWindow::stampGarageBuild(GlobalState& company) {
  TRACE("ShopWindow::stampGarageBuild");
  Shop* garage = company.garage.get();
  if (!garage || !garage->build.isVisible()) return;
  if (Item* rig = garage->build.getCurrentItem()) rig->highlightUntil = company.effectClock + kStampSeconds;
}

bool ShopWindow::onStoragePointer(int button, WindowContext& context) {
  TRACE("ShopWindow::onStoragePointer");
  ManipulatedObject& hand = context.host.heldObject();
  Shop* garage = company.garage.get();
  if (!garage) return true;
  MouseActionHints& hints = context.hints;
  const Button* close = widgets.garage.closeButton.get();
  if (takeCloseButton(close && close->state != BUTTON_IDLE, button, hints, context.assets, closeSoundPlain, [&] {
        if (garage->build.isVisible()) stampGarageBuild(company);
        garage->close();
      })) {
    hints.setPlain(translate("Close the garage screen."));
    return true;
  }
  if (Item* held = hand.get()) {
    hints.titlePart1 = held->getNameAndWear(company.datum);
    setGarageMouseHint(hints, hintRightButton);
    hints.addSendToGarage(hintLeftButton);
    if (!held->isComponent(false)) {
      const Object* type = held->type();
      hints.addRotate(hintRightButton, type && !type->tiltObject.empty());
      if (button == 2) {
        if (context.assets) context.assets->playSoundObjectRotate();
        context.host.storeHeldObject(true);
        return true;
      }
    }
    if (button == 1) {
      if (context.assets) context.assets->playSoundObjectPlace();
      context.host.storeHeldObject(false);
    }
    return true;
  }
  Item* item = hoverOf(*garage).hoveredItem(*garage);
  if (!item) return onPanelPointer(garage, button, context);
  setGarageMouseHint(hints, hintLeftButton);
  hints.titlePart3 = item->getNameAndWear(company.datum);
  hints.addPickUp(hintLeftButton);
  hints.addMoreActions(hintRightButton);
  if (button == 1) {
    BuildPC& build = garage->build;
    if (item->isComponent(false) && !build.isActiveTab(buildTabBuild)) build.setActive(buildTabBuild);
    if (!item->isComponent(true) && build.isActiveTab(buildTabBuild)) garage->closeBuildScreen();
    if (context.assets) context.assets->playSoundObjectTake();
    hand.reset();
    hand.takeItem(item, heldFromGarage);
  } else if (button == 2) {
    if (context.assets) context.assets->playSoundPopContextMenu();
    context.host.open({.window = windowItemMenu, .item = item, .origin = originStorage});
  }
  return true;
}

bool ShopWindow::onBuildPointer(Shop* shop, BuildPC* build, int button, WindowContext& context) {
  TRACE("ShopWindow::onBuildPointer");
  if (!shop || !build) return true;
  if (onBuildCloseButton(shop, button, context) || onDropIntoBuild(build, button, context) ||
      onBuildSlot(shop, build, button, context))
    return true;
  MouseActionHints& hints = context.hints;
  Item* current = build->getCurrentItem();
  const BuildHover& hover = hoverOf(*shop).build;
  if (hover.itemSquareHovered) {
    hints.addPickUp(hintLeftButton);
    if (button == 1 && current) liftBuildItem(*shop, *build, context);
  }
  if (hover.actionButtonHovered) {
    if (shop->isShop) {
      hints.addAddToCart(hintLeftButton);
      if (!current) {
        hints.set(translate("Create a mining rig first."), button);
      } else if (button == 1) {
        if (context.assets) context.assets->playSoundButtonMajor();
        // The shop's build screen owns its rig; the cart line takes it over.
        std::unique_ptr<Item> rig = build->releaseCurrentItem();
        if (!rig) rig = std::make_unique<Item>(*current);
        if (company.cart) company.cart->addItem(std::move(rig));
        build->setActive(buildTabCart);
      }
    } else {
      hints.addClose(hintLeftButton, false);
      if (button == 1) {
        if (context.assets) context.assets->playSoundButtonClick();
        stampGarageBuild(company);
        build->close();
      }
    }
  }
  return true;
}

void ShopWindow::liftBuildItem(Shop& shop, BuildPC& build, WindowContext& context) {
  TRACE("ShopWindow::liftBuildItem");
  ManipulatedObject& hand = context.host.heldObject();
  Item* current = build.getCurrentItem();
  if (!current) return;
  if (context.assets) context.assets->playSoundObjectTake();
  Item* parent = build.facilityParent;
  // A rig the screen owned (the shop's) is owned by the hand from now on.
  std::unique_ptr<Item> owned = build.releaseCurrentItem();
  hand.reset();
  hand.takeItem(current, heldFromBuild);
  hand.ownedCopy = std::move(owned);
  if (parent) {
    hand.setItemSubitem(parent, current);
    hand.copyChildren();
    build.facilityParent = nullptr;
  }
  if (!shop.isShop) {
    // In the garage the rig goes back to being what it was when it was put on the screen.
    hand.source = build.origin;
    build.close();
  }
}

bool ShopWindow::onBuildCloseButton(Shop* shop, int button, WindowContext& context) {
  TRACE("ShopWindow::onBuildCloseButton");
  Button* close = widgets.buildCloseButton.get();
  if (!shop || !close || close->state == BUTTON_IDLE) return false;
  MouseActionHints& hints = context.hints;
  if (shop->isShop) {
    // The shop's X (cart, build or hardware replacement) closes the whole shop screen: whatever was held goes
    // back, and a game paused for the replacement runs on at its speed before.
    hints.addClose(hintLeftButton, true);
    if (button == hintLeftClick) {
      if (shop->mode == shopReplaceHardware) context.host.resumeSpeed(resumeFromPause);
      if (context.assets) context.assets->playSoundWindowClose(true);
      shop->close();
      context.host.heldObject().reset();
    }
  } else {
    // The garage's build panel's X closes only that panel; the rig left on it flashes where it stands.
    hints.addClose(hintLeftButton, false);
    hints.setPlain(translate("Close the build screen.", "Screen where you build a PC rig"));
    if (button == hintLeftClick) {
      stampGarageBuild(company);
      shop->closeBuildScreen();
      if (context.assets) context.assets->playSoundWindowClose(true);
    }
  }
  return true;
}
