// ShopWindow::onShopPointer, onPanelPointer: the pointer over the shop screen: taking items from the list, handing them back, the tabs and the side panel.
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/windows/shop/ShopWindow.h"

namespace {

// True when target is root or lies anywhere below it.
bool shopHeldIsInTree(const Item* root, const Item* target) {
  if (!root || !target) return false;
  if (root == target) return true;
  for (const Item* child : root->contents)
    if (shopHeldIsInTree(child, target)) return true;
  return false;
}

}  // namespace

bool ShopWindow::onShopPointer(int button, WindowContext& context) {
  TRACE("ShopWindow::onShopPointer");
  Shop* shop = company.shop.get();
  ManipulatedObject& hand = context.host.heldObject();
  if (!shop) return true;
  MouseActionHints& hints = context.hints;
  BuildPC& build = shop->build;
  const ShopHover& hover = hoverOf(*shop);
  if (hover.isMouseInside(*shop)) {
    if (Item* held = hand.getItem()) {
      hints.titlePart1 = held->name;
      hints.titlePart3 = translate("Shop", "place/screen where you buy items");
      hints.setVerb(hintLeftButton, translate("Cancel purchase", "return item to the shop."));
      hints.setPlain(translate("Move onto the cart to buy it. Move onto the build screen to set up a rig.",
                               "cart = shopping cart. rig = crypto mining rig"));
      if (button == 1) returnHeldToShop(context);
      return true;
    }
    Item* item = hover.hoveredItem(*shop);
    if (!item) return onPanelPointer(shop, button, context);
    if (shop->mode == shopReplaceHardware) {
      chooseForReplacement(shop, item, button, context);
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
    if (context.assets) context.assets->playSoundObjectTake();
    // The hand holds its own copy at today's price; the catalogue item stays in the list.
    priceNow(company, *item);
    hand.takeShopCopy(*item);
    if (!component && !build.isActiveTab(buildTabCart)) build.setActive(buildTabCart);
    return true;
  }
  if (!hover.build.isMouseInside(build)) return true;
  if (shop->mode == shopReplaceHardware) {
    if (onBuildCloseButton(shop, button, context)) return true;
    return onReplacePointer(shop, button, context);
  }
  if (hover.build.hoveredTab != buildTabHidden) {
    hints.addSwitchTab(hintLeftButton);
    if (button == 1) {
      if (context.assets) context.assets->playSoundShopTab();
      build.setActive(hover.build.hoveredTab);
    }
    return true;
  }
  if (build.isActiveTab(buildTabBuild)) return onBuildPointer(shop, &build, button, context);
  if (build.isActiveTab(buildTabCart)) return onCartPointer(company.cart.get(), button, context);
  return true;
}

void ShopWindow::returnHeldToShop(WindowContext& context) {
  TRACE("ShopWindow::returnHeldToShop");
  ManipulatedObject& hand = context.host.heldObject();
  Item* held = hand.getItem();
  BuildPC& build = company.shop->build;
  // A part taken out of the rig on the shop's build screen leaves that rig and is gone. A part of a rig that
  // was bought already (the garage's build screen) stays in it: handing it back must not lose it.
  if (hand.source == heldFromBuild && hand.sourceParent && build.ownsCurrentItem() &&
      shopHeldIsInTree(build.getCurrentItem(), hand.sourceParent)) {
    hand.sourceParent->removeComponentWhichCannotBeInHeap(held).reset();
    company.updateWearOutIconForItemInBuild();
  }
  // What the hand owns (a shop copy, a rig lifted off the shop's build screen) is deleted with it; a garage or
  // floor item stays where it is.
  hand.reset();
  if (context.assets) context.assets->playSoundObjectPlace();
}

bool ShopWindow::onPanelPointer(Shop* shop, int button, WindowContext& context) {
  TRACE("ShopWindow::onPanelPointer");
  if (!shop) return true;
  MouseActionHints& hints = context.hints;
  auto switchTab = [&](const std::string& name, int& current, int wanted) {
    hints.titlePart1 = name;
    hints.addSwitchTab(hintLeftButton);
    if (button != 1) return;
    if (context.assets) context.assets->playSoundShopTab();
    current = wanted;
  };
  const ShopHover& hover = hoverOf(*shop);
  if (hover.hoveredTopTab >= 0 && hover.hoveredTopTab != shop->topTab) {
    switchTab(shop->getShopSectionName(hover.hoveredTopTab), shop->topTab, hover.hoveredTopTab);
    return true;
  }
  if (shop->topTab == topTabComponents && hover.hoveredSideTab >= 0 && hover.hoveredSideTab != shop->sideTab) {
    switchTab(Shop::getSubsectionName(hover.hoveredSideTab), shop->sideTab, hover.hoveredSideTab);
    return true;
  }
  if (hover.fanNoticeHovered) {
    hints.addSwitchTab(hintLeftButton);
    if (button == 1) shop->shownFanHint = true;
    return true;
  }
  ScrollBar& scroll = widgets.panelOf(*shop).scroll;
  if (scroll.isMouseInside()) return offerScrollBar(scroll, button, hints);
  if (!shop->isShop && hover.buyButtonHovered) {
    hints.setVerb(hintLeftButton, translate("Open shop", "imperative"));
    hints.setPlain(translate("Opens the same section in the shop", "action description"));
    if (button == 1 && company.shop) {
      context.host.open({.window = windowShop});
      Shop& catalogue = *company.shop;
      catalogue.topTab = shop->topTab;
      if (shop->topTab == topTabComponents) catalogue.sideTab = shop->sideTab;
    }
  }
  return true;
}
