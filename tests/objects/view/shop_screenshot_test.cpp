// Reference shots of the shop with its cart and of the garage's build screen; a disabled test rewrites them.
#include <gtest/gtest.h>

#include "ShopScreenTestSupport.h"
#include "objects/items/Item.h"
#include "support/ScreenShots.h"

using namespace shop_screen_test;
using namespace screen_shots;

class ShopShots : public ShopScreenRig {
protected:
  // The shop on the CPU tab with a CPU under the pointer and two lines in the cart.
  void drawShopScene() {
    Shop& panel = shop();
    panel.showBuildAndCart();
    panel.build.setActive(buildTabCart);
    panel.setSideTab(itCPU);
    world->globalState.finance.usd = 5000;
    std::vector<Item*> cpus = panel.getCurrentItems();
    ASSERT_GE(cpus.size(), 2u);
    cart().clear();
    const double now = world->globalState.datum;
    const double factor = world->globalState.scenario.region.hardwarePrices;
    cart().addItem(Shop::copyForSale(*cpus[0], now, factor))->count = 2;
    cart().addItem(Shop::copyForSale(*panel.getItems(topTabComponents, 0).at(0), now, factor));
    frame(panel);
    pointAt({shop().panelX + 48 + 10 + 5 + 73 + 34, shop().panelY + 67 + 45 + 5 + 34});
    frame(panel);
    frame(panel);
  }
  // The garage's build screen with an empty PC case from the garage on it.
  void drawBuildScene() {
    pointAt(kNowhere);
    Shop& panel = garage();
    Object* type = world->registry.get("caseBlack");
    ASSERT_NE(type, nullptr);
    Item* rig = panel.addItem(Shop::makeCatalogueItem(*type), false);
    panel.showBuildAndCart();
    panel.build.setActive(buildTabBuild);
    panel.build.setCurrentItem(rig, nullptr, originStorage);
    panel.build.dropEffect.armedItem = nullptr;
    frame(panel);
    frame(panel);
  }
};

TEST_F(ShopShots, ShopWithItsCart) {
  drawShopScene();
  expectMatchesReference(surface, "shop");
}

TEST_F(ShopShots, GarageBuildScreen) {
  drawBuildScene();
  expectMatchesReference(surface, "build");
}

// Run by hand (--gtest_also_run_disabled_tests) after a deliberate change of these screens or of the art.
TEST_F(ShopShots, DISABLED_WriteReferences) {
  drawShopScene();
  writePng(surface, referencePath("shop"));
  drawBuildScene();
  writePng(surface, referencePath("build"));
}
