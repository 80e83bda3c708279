// The shop window's hover records: the pointer inside a panel or its build screen, the hovered item outliving
// no removal, and the cart line under the pointer.
#include <gtest/gtest.h>

#include "objects/items/ItemsTestSupport.h"
#include "objects/shop/BuildPC.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopHover.h"

namespace shop_hover_test {

using items_test::make;
using items_test::typeOf;

// The panel counts as holding the pointer only while it is shown, and a hovered side tab counts
// only while the top tab is 0; setMouseInside(false) then wipes every hover record, the hovered
// item included.
TEST(ShopHover, InsideCountsHoveredTabsOnlyWhileThePanelShows) {
  Shop shop(false);
  ShopHover hover;
  EXPECT_FALSE(hover.isMouseInside(shop));
  hover.mouseInside = true;
  EXPECT_FALSE(hover.isMouseInside(shop)) << "a closed panel takes no pointer";
  hover.mouseInside = false;
  // The raw flag is cleared first, so from here on only the hovered tabs can make the check pass.
  shop.showBuildAndCart();
  hover.hoveredSideTab = 2;
  EXPECT_TRUE(hover.isMouseInside(shop));
  shop.topTab = 1;
  EXPECT_FALSE(hover.isMouseInside(shop)) << "the side tabs count on the components tab only";
  hover.hoveredTopTab = 0;
  EXPECT_TRUE(hover.isMouseInside(shop));
  Item* fan = shop.addItem(Shop::makeCatalogueItem(*typeOf("fanRed")), false);
  hover.setHoveredItem(shop, fan);
  hover.mouseOverGrid = true;
  // Leaving the panel clears both tab indexes, the grid flag and the item marked two lines above.
  hover.setMouseInside(false);
  EXPECT_EQ(hover.hoveredTopTab, -1);
  EXPECT_EQ(hover.hoveredSideTab, -1);
  EXPECT_FALSE(hover.mouseOverGrid);
  EXPECT_EQ(hover.hoveredItem(shop), nullptr);
  EXPECT_FALSE(hover.isMouseInside(shop));
}

// The mark survives an item being added, but it is dropped by any removal, even of a different
// item, and by freeing all items; setting it again restores it.
TEST(ShopHover, AnItemThatLeavesThePanelIsNoLongerHovered) {
  Shop garage(true);
  Item* fan = garage.addItem(std::unique_ptr<Item>(make("fanRed")), true);
  Item* other = garage.addItem(std::unique_ptr<Item>(make("fanRed")), true);
  ShopHover hover;
  hover.setHoveredItem(garage, fan);
  EXPECT_EQ(hover.hoveredItem(garage), fan);
  garage.addItem(std::unique_ptr<Item>(make("fanRed")), false);
  EXPECT_EQ(hover.hoveredItem(garage), fan) << "an item coming in keeps the mark";
  std::unique_ptr<Item> taken = garage.removeItem(other);
  EXPECT_EQ(hover.hoveredItem(garage), nullptr) << "after a removal the mark may point at a gone item";
  hover.setHoveredItem(garage, fan);
  EXPECT_EQ(hover.hoveredItem(garage), fan) << "the next frame marks it again";
  garage.freeAllItems();
  EXPECT_EQ(hover.hoveredItem(garage), nullptr);
}

// reset puts the hovered tab back to 0 rather than -1 and clears the inside flag; a closed build
// screen reports no pointer whatever the flag says.
TEST(BuildHover, InsideOnlyWhileTheScreenShows) {
  BuildPC build;
  BuildHover hover;
  hover.mouseInside = true;
  EXPECT_TRUE(hover.isMouseInside(build));
  hover.hoveredTab = buildTabCart;
  hover.actionButtonHovered = true;
  hover.itemSquareHovered = true;
  hover.reset();
  EXPECT_EQ(hover.hoveredTab, 0);
  EXPECT_FALSE(hover.actionButtonHovered);
  EXPECT_FALSE(hover.itemSquareHovered);
  EXPECT_FALSE(hover.isMouseInside(build));
  build.close();
  hover.mouseInside = true;
  EXPECT_FALSE(hover.isMouseInside(build));
}

TEST(CartHover, LineUnderPointerPrefersMinusThenPlusThenTheLine) {
  Cart cart;
  CartItem* a = cart.addItem(std::unique_ptr<Item>(make("fanRed")));
  CartItem* b = cart.addItem(std::unique_ptr<Item>(make("fanRed")));
  // Each case sets the three hover indexes and names the line expected and the part written: -1
  // for the minus button, 1 for plus, 0 for the line itself.
  struct Case {
    int minus, plus, line;
    CartItem* expected;
    int part;
  } cases[] = {
      {0, 1, 1, a, -1}, {-1, 1, 0, b, 1}, {-1, -1, 0, a, 0}, {-1, -1, -1, nullptr, 42},
      {5, -1, 1, b, 0},  // an index outside the list counts as none
      {-1, 2, -1, nullptr, 42},
  };
  CartHover hover;
  for (const Case& c : cases) {
    hover.hoveredMinus = c.minus;
    hover.hoveredPlus = c.plus;
    hover.hoveredLine = c.line;
    // Seeded with 42 so that the cases which find no line show the part left unwritten.
    int part = 42;
    EXPECT_EQ(hover.lineUnderPointer(cart, part), c.expected);
    EXPECT_EQ(part, c.part);
  }
  hover.purchaseHovered = true;
  hover.reset();
  EXPECT_EQ(hover.hoveredLine, -1);
  EXPECT_EQ(hover.hoveredMinus, -1);
  EXPECT_FALSE(hover.purchaseHovered);
}

}  // namespace shop_hover_test
