// The pointer over the cart page: dropping items in, line buttons, the typed quantity and the purchase's refusals.
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/context/GoalIds.h"
#include "../shop/ShopCounts.h"

using namespace world_test;

namespace {

// Each test starts a region 0 game with an empty cart and an exchange rate of 1, so local totals
// equal the dollar prices and the cash.
class WorldCart : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    world.globalState.finance.exchangeRate = 1;
    world.globalState.cart->clear();
  }
  Cart& cart() { return *world.globalState.cart; }
  CartHover& cartHover() { return world.shopWindow.cartHover(); }
  // Adds a priced copy of the registry object as a cart line. The count is set on the line that
  // addItem returns, after it is added.
  CartItem* line(const std::string& key, double usd, int count = 1) {
    auto item = std::make_unique<Item>(world.registry.get(key));
    item->name = item->object->name;
    item->price = usd;
    CartItem* added = cart().addItem(std::move(item));
    added->count = count;
    return added;
  }
  // The hover state the cart drawing leaves for the purchase button, with this frame's total.
  void overPurchase() {
    // Clears the totals and sums them again through getLocalAmount, as a drawn frame would, before
    // marking the purchase button hovered.
    cartHover().reset();
    cart().resetTotals();
    cart().sumTotals([this](double usd) { return world.globalState.getLocalAmount(usd); });
    cartHover().purchaseHovered = true;
  }
  MouseActionHints& hints() { return world.mouseHints; }
  // Putting the pulse scale back at 1 lets a test see whether the next pass started a pulse.
  void clearHints() {
    world.mouseHints.clear();
    world.mouseHints.pulseScale = 1.0f;
  }
};

}  // namespace

TEST_F(WorldCart, PurchaseButtonRefusalsAndThePurchase) {
  struct Case {
    const char* what;
    double cash;
    double price;
    bool withLine;
    const char* message;
    bool emphasised;
  } cases[] = {
      {"empty cart", 1000, 10, false, "The cart is empty. Add some items first.", true},
      {"a cent short", 19.99, 10, true, "Not enough money.", true},
      {"nothing to pay", 1000, 0, true, "Cannot buy items for zero money.", true},
      {"cash equal to the total", 20, 10, true, "The items will be shipped to your garage.", false},
  };
  // Two fans make the total, 2 × 10 = 20, so 19.99 in cash is a cent short and exactly 20 is
  // enough. A price of 0 gives a total of 0. Action 0 is the hover pass.
  for (const Case& c : cases) {
    cart().clear();
    if (c.withLine) line("fanRed", c.price, 2);
    world.globalState.finance.usd = c.cash;
    clearHints();
    overPurchase();
    world.shopWindow.onCartPointer(&cart(), 0, context());
    EXPECT_EQ(hints().message, c.message) << c.what;
    EXPECT_EQ(hints().emphasised, c.emphasised) << c.what;
    EXPECT_EQ(hints().pulseScale, 1.0f) << c.what << ": no pulse on the hover pass";
    EXPECT_FALSE(cart().empty() && c.withLine) << c.what << ": the hover pass buys nothing";
  }

  // The last case is affordable: a click buys two fans into the garage, one batch, numbered names.
  const int before = itemsIn(*world.globalState.garage);
  // The last case left two fans at 10 in the cart and 20 in cash, so this left click spends it all
  // and leaves exactly 0.
  world.shopWindow.onCartPointer(&cart(), 1, context());
  EXPECT_TRUE(cart().empty());
  EXPECT_DOUBLE_EQ(world.globalState.finance.usd, 0);
  EXPECT_EQ(itemsIn(*world.globalState.garage), before + 2);
  std::vector<Item*> recent = world.globalState.garage->recentItems;
  ASSERT_GE(recent.size(), 2u);
  EXPECT_EQ(recent[0]->batch, recent[1]->batch);
  EXPECT_NE(recent[0]->name, recent[1]->name);
  EXPECT_EQ(world.globalState.garage->arrivals.count(recent[0]->uid), 1u);

  // A refused click pulses.
  clearHints();
  // The cart is now empty, so the click is refused and the pulse scale jumps from 1 to 1.3.
  overPurchase();
  world.shopWindow.onCartPointer(&cart(), 1, context());
  EXPECT_FLOAT_EQ(hints().pulseScale, 1.3f);
}

TEST_F(WorldCart, ADeskCompletesItsChallengeWhenBought) {
  // Cash well above the desk's 100 lets the purchase go through.
  world.globalState.finance.usd = 10000;
  line("desk", 100);
  overPurchase();
  world.shopWindow.onCartPointer(&cart(), 1, context());
  EXPECT_EQ(world.globalState.scenario.challengeCompleted.count(goalBuyWorkstation), 1u);
}

TEST_F(WorldCart, LineButtonsChangeAndRemoveLines) {
  // hoveredPlus and hoveredMinus hold line indexes, and 0 is the fans line. Plus takes it from 1
  // to 2, and two minuses take it to 1 and then remove it. That leaves the case line at index 0,
  // which the right click (action 2) removes.
  CartItem* fans = line("fanRed", 10, 1);
  line("caseBlack", 50, 3);
  cartHover().reset();
  cartHover().hoveredPlus = 0;
  world.shopWindow.onCartPointer(&cart(), 1, context());
  EXPECT_EQ(fans->count, 2);
  cartHover().reset();
  cartHover().hoveredMinus = 0;
  world.shopWindow.onCartPointer(&cart(), 1, context());
  world.shopWindow.onCartPointer(&cart(), 1, context());
  ASSERT_EQ(cart().getLines().size(), 1u) << "the minus on a count of 1 removes the line";
  EXPECT_EQ(cart().getLines()[0]->getItem()->object, world.registry.get("caseBlack"));
  cartHover().reset();
  cartHover().hoveredPlus = 0;
  world.shopWindow.onCartPointer(&cart(), 2, context());
  EXPECT_TRUE(cart().empty()) << "a right click anywhere on a line removes it";
}

TEST_F(WorldCart, TypedQuantityIsCappedByCashAndLimit) {
  line("fanRed", 10);
  struct Case {
    double cash;
    const char* text;
    bool taken;
    int count;
  } cases[] = {
      {1000, "12", true, 12},  {1000, "0", false, 12},    {1000, "abc", false, 12}, {1000, "100", true, 100},
      {1000, "101", false, 100}, {1e9, "10000", true, 10000}, {1e9, "10001", false, 10000}, {1e9, "99999999999", false, 10000},
  };
  // A fan costs 10, so 1000 in cash allows at most 100 and 101 is refused; with 1e9 the limit of
  // 10000 caps it. A refused text leaves the count at its last accepted value.
  for (const Case& c : cases) {
    world.globalState.finance.usd = c.cash;
    EXPECT_EQ(ShopWindow::acceptCartQuantity(world.globalState, 0, c.text), c.taken) << c.text;
    EXPECT_EQ(cart().getLines()[0]->count, c.count) << c.text;
  }
  EXPECT_FALSE(ShopWindow::acceptCartQuantity(world.globalState, 1, "3")) << "a line that has gone";
}

TEST_F(WorldCart, DroppingAShopItemAddsAPricedCopy) {
  Shop& shop = *world.globalState.shop;
  std::vector<Item*> cases = shop.getItems(topTabComponents, 0);
  ASSERT_FALSE(cases.empty());
  Item* sample = cases[0];
  // A price of 0 on the shop item shows that the cart copy gets a price of its own.
  sample->price = 0;
  world.manipulatedObject.setItemSubitem(sample, nullptr);
  world.manipulatedObject.source = heldFromShop;
  // With a shop item held, the hover pass adds nothing. The left click adds the copy and empties
  // the hand.
  world.shopWindow.onCartPointer(&cart(), 0, context());
  EXPECT_TRUE(cart().empty()) << "the hover pass adds nothing";
  world.shopWindow.onCartPointer(&cart(), 1, context());
  ASSERT_EQ(cart().getLines().size(), 1u);
  Item* bought = cart().getLines()[0]->getItem();
  EXPECT_NE(bought, sample);
  EXPECT_GT(bought->price, 0) << "the copy carries the current price";
  EXPECT_EQ(shop.getItems(topTabComponents, 0)[0], sample) << "the shop keeps its item";
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);
}
