// The pointer over the shop screen: taking items from the list, handing them back, the tabs and the side panel.
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/view/ShopDraw.h"
#include "objects/world/World.h"

namespace {

// True when target is root or lies anywhere below it.
bool isInTree(const Item* root, const Item* target) {
  if (!root || !target) return false;
  if (root == target) return true;
  for (const Item* child : root->contents)
    if (isInTree(child, target)) return true;
  return false;
}

}  // namespace

bool World::onMouseActionShop(SDL_Point, int button) {
  TRACE("World::onMouseActionShop");
  Shop* shop = globalState.shop.get();
  if (!shop) return true;
  MouseActionHints& hints = mouseHints;
  BuildPC& build = shop->build;
  if (shop->isMouseInside()) {
    if (Item* held = manipulatedObject.getItem()) {
      hints.titlePart1 = held->name;
      hints.titlePart3 = translate("Shop", "place/screen where you buy items");
      hints.setVerb(hintLeftButton, translate("Cancel purchase", "return item to the shop."));
      hints.setPlain(translate("Move onto the cart to buy it. Move onto the build screen to set up a rig.",
                               "cart = shopping cart. rig = crypto mining rig"));
      if (button == 1) returnHeldToShop();
      return true;
    }
    Item* item = shop->hoveredItem;
    if (!item) return onMouseActionShopUI(shop, button);
    if (shop->mode == shopReplaceHardware) {
      HardwareReplacementInfo& replacement = shop->replacement;
      if (replacement.state != 0) return true;
      hints.titlePart1 = item->name;
      hints.setVerb(hintLeftButton, translate("Remove this item", "replacing hardware"));
      hints.setVerb(hintRightButton, translate("Replace with this item", "replacing hardware"));
      // The affected items are counted again by the bulk replacement once it is built.
      if (button == 1) replacement.itemToReplace = item;
      if (button == 2) replacement.replacement = item;
      return true;
    }
    const bool component = item->isComponent();
    hints.titlePart1 = translate("Shop", "place/screen where you buy items");
    hints.titlePart3 = item->name;
    hints.addPickUp(hintLeftButton);
    hints.setPlain(component ? translate("Pick up and move onto the cart to buy it, or onto the build tab to set up a rig.",
                                         "cart = shopping cart. rig = crypto mining rig/PC")
                             : translate("Pick up and move onto the cart to buy it.", "cart = shopping cart"));
    if (button != 1) return true;
    if (assets) assets->playSoundObjectTake();
    // The hand holds its own copy at today's price; the catalogue item stays in the list.
    shopPriceUSD(*item);
    manipulatedObject.takeShopCopy(*item);
    if (!component && !build.isActiveTab(buildTabCart)) build.setActive(buildTabCart);
    return true;
  }
  if (!build.isMouseInside()) return true;
  if (shop->mode == shopReplaceHardware) {
    // The replacement options take the rest once the bulk replacement's handler is built.
    onMouseActionCloseButton(shop, &build, button);
    return true;
  }
  if (build.hoveredTab != buildTabHidden) {
    hints.addSwitchTab(hintLeftButton);
    if (button == 1) {
      if (assets) assets->playSoundShopTab();
      build.setActive(build.hoveredTab);
    }
    return true;
  }
  if (build.isActiveTab(buildTabBuild)) return onMouseActionBuild(shop, &build, button);
  if (build.isActiveTab(buildTabCart)) return onMouseActionCart(globalState.cart.get(), button);
  return true;
}

void World::returnHeldToShop() {
  TRACE("World::returnHeldToShop");
  Item* held = manipulatedObject.getItem();
  BuildPC& build = globalState.shop->build;
  // A part taken out of the rig on the shop's build screen leaves that rig and is gone. A part of a rig that
  // was bought already (the garage's build screen) stays in it: handing it back must not lose it.
  if (manipulatedObject.source == heldFromBuild && manipulatedObject.sourceParent && build.ownsCurrentItem() &&
      isInTree(build.getCurrentItem(), manipulatedObject.sourceParent)) {
    manipulatedObject.sourceParent->removeComponentWhichCannotBeInHeap(held).reset();
  }
  // What the hand owns (a shop copy, a rig lifted off the shop's build screen) is deleted with it; a garage or
  // floor item stays where it is.
  manipulatedObject.reset();
  if (assets) assets->playSoundObjectPlace();
}

bool World::onMouseActionShopUI(Shop* shop, int button) {
  TRACE("World::onMouseActionShopUI");
  if (!shop) return true;
  MouseActionHints& hints = mouseHints;
  auto switchTab = [&](const std::string& name, int& current, int wanted) {
    hints.titlePart1 = name;
    hints.addSwitchTab(hintLeftButton);
    if (button != 1) return;
    if (assets) assets->playSoundShopTab();
    current = wanted;
  };
  if (shop->hoveredTopTab >= 0 && shop->hoveredTopTab != shop->topTab) {
    switchTab(shop->getShopSectionName(shop->hoveredTopTab), shop->topTab, shop->hoveredTopTab);
    return true;
  }
  if (shop->topTab == topTabComponents && shop->hoveredSideTab >= 0 && shop->hoveredSideTab != shop->sideTab) {
    switchTab(Shop::getSubsectionName(shop->hoveredSideTab), shop->sideTab, shop->hoveredSideTab);
    return true;
  }
  if (shop->fanNoticeHovered) {
    hints.addSwitchTab(hintLeftButton);
    if (button == 1) shop->shownFanHint = true;
    return true;
  }
  ScrollBar& scroll = shopScreenWidgets().panelOf(*shop).scroll;
  if (scroll.isMouseInside()) {
    onMouseActionScrollbar(scroll, button);
    return true;
  }
  if (!shop->isShop && shop->buyButtonHovered) {
    hints.setVerb(hintLeftButton, translate("Open shop", "imperative"));
    hints.setPlain(translate("Opens the same section in the shop", "action description"));
    if (button == 1 && globalState.shop) {
      onButtonShop();
      Shop& catalogue = *globalState.shop;
      catalogue.topTab = shop->topTab;
      if (shop->topTab == topTabComponents) catalogue.sideTab = shop->sideTab;
    }
  }
  return true;
}
