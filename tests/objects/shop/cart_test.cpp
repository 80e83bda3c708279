// The cart: lines own their items, counts never fall below 1, hover lookups and the truncated total.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "core/TextUtil.h"
#include "objects/shop/Cart.h"

using namespace shop_test;

namespace {

// Builds a catalogue item from its key with a USD price; the caller holds it until the unique_ptr
// is moved into Cart::addItem, which then owns it.
std::unique_ptr<Item> priced(const std::string& key, double usd) {
  std::unique_ptr<Item> item(make(key));
  item->price = usd;
  return item;
}

}  // namespace

// A new line starts at count 1, and the cart asks to scroll to its end. A line that belongs to
// another cart, or a null pointer, leaves this cart untouched.
TEST(Cart, LinesOwnTheirItemsAndScrollToTheEnd) {
  Cart cart;
  EXPECT_TRUE(cart.empty());
  CartItem* first = cart.addItem(priced("fanRed", 10));
  EXPECT_EQ(first->count, 1);
  // One line gives a scroll request of 1 × 73 + 5 = 78; two lines give 151.
  EXPECT_EQ(cart.scrollRequest, 1 * 73 + 5);
  auto pc = items_test::buildPC();
  Item* pcItem = pc.get();
  CartItem* second = cart.addItem(std::move(pc));
  // The line keeps the very item that was moved in, so a built PC keeps its parts.
  EXPECT_EQ(second->getItem(), pcItem);
  EXPECT_EQ(cart.scrollRequest, 2 * 73 + 5);

  Cart other;
  CartItem* foreign = other.addItem(priced("fanRed", 1));
  cart.removeItem(foreign);  // not in this cart: nothing happens
  cart.removeItem(nullptr);
  EXPECT_EQ(cart.getLines().size(), 2u);
  cart.removeItem(first);  // deletes the line and its fan
  ASSERT_EQ(cart.getLines().size(), 1u);
  EXPECT_EQ(cart.getLines()[0].get(), second);
  // startNewGame drops every line, leaving the cart empty.
  cart.startNewGame();
  EXPECT_TRUE(cart.empty());
}

// The cap is the number of whole units the cash pays for, at most 10000. For example, 1005.99 / 10
// = 100.599 gives 100, and 9.99 / 10 gives 0. Negative cash gives 0. A unit price of zero or below
// gives the full 10000 instead of dividing by it.
TEST(Cart, TypedQuantityCapIsWhatTheCashBuysUpToTenThousand) {
  struct Case {
    double cash;
    double unit;
    int cap;
  } cases[] = {
      {1000, 10, 100}, {1005.99, 10, 100}, {9.99, 10, 0}, {-50, 10, 0}, {1e12, 0.5, 10000}, {100, 0, 10000}, {100, -1, 10000},
  };
  for (const Case& c : cases) EXPECT_EQ(Cart::quantityCap(c.cash, c.unit), c.cap) << c.cash << " / " << c.unit;
}

TEST(Cart, CountsChangeByButtonsAndTypedQuantities) {
  Cart cart;
  CartItem* line = cart.addItem(priced("fanRed", 10));
  // changeCount returns true when the line changed; +1 twice takes the new line from 1 to 3.
  EXPECT_TRUE(cart.changeCount(line, +1));
  EXPECT_TRUE(cart.changeCount(line, +1));
  EXPECT_EQ(line->count, 3);
  EXPECT_TRUE(cart.changeCount(line, -1));
  EXPECT_EQ(line->count, 2);

  struct Case {
    const char* text;
    int cap;
    bool taken;
    int count;
  } cases[] = {
      {"7", 100, true, 7},          {"0", 100, false, 7},          {"-3", 100, false, 7},
      {"abc", 100, false, 7},       {"10000", 10000, true, 10000}, {"10001", 10000, false, 10000},
      {"", 100, false, 10000},      {"12", 100, true, 12},         {"4x", 100, false, 12},
      {"99999999999", 10000, false, 12}, {"2147483648", 10000, false, 12}, {"101", 100, false, 12},
      {"1", 0, false, 12},
  };
  // Rows run in order on the same line, so a refused text must leave the count from the row
  // before. For example, "0" keeps 7, "10001" keeps 10000, and "2147483648", just past a 32-bit
  // int, keeps 12.
  for (const Case& c : cases) {
    EXPECT_EQ(cart.setCountFromText(0, c.text, c.cap), c.taken) << c.text;
    EXPECT_EQ(line->count, c.count) << c.text;
  }
  // Line indexes are checked: with a single line, index 1 and index -1 are both refused.
  EXPECT_FALSE(cart.setCountFromText(1, "3", 100));
  EXPECT_FALSE(cart.setCountFromText(-1, "3", 100));

  // The count is forced to 1 so that the next -1 takes the line below 1.
  line->count = 1;
  EXPECT_TRUE(cart.changeCount(line, -1));  // below 1: the line goes, with its item
  EXPECT_TRUE(cart.empty());
  Cart other;
  CartItem* foreign = other.addItem(priced("fanRed", 1));
  // A line from another cart is refused, and its count stays as it was.
  EXPECT_FALSE(cart.changeCount(foreign, +1));
  EXPECT_EQ(foreign->count, 1);
}

// The quantity entry refuses exactly what the line does not take, with the reason: the entry never closes on a
// text that then changes nothing.
TEST(Cart, ATypedQuantityIsTakenExactlyWhenItHasNoReasonAgainst) {
  struct Case {
    const char* text;
    int cap;
    const char* reason;
  } cases[] = {
      {"7", 100, ""},
      {" 7", 100, ""},
      {"007", 100, ""},
      {"7 ", 100, "Whole number required."},
      {"+7", 100, "Whole number required."},
      {"7.0", 100, "Whole number required."},
      {"1,000,000", 10000, "Whole number required."},
      {"0", 100, "Positive value required."},
      {"-", 100, "Positive value required."},
      {"-3", 100, "Positive value required."},
      {"2.5", 100, "Whole number required."},
      {"abc", 100, "Not a number."},
      {"1,000", 10000, "Whole number required."},
      {"101", 100, "Not enough money."},
      {"1", 0, "Not enough money."},
      {"10001", 10000, "Value too high."},
      {"99999999999", 10000, "Value too high."},
      {"4294967303", 10000, "Value too high."},  // 7 once wrapped to 32 bits
      {"-99999999999", 10000, "Positive value required."},
  };
  // Each row gets a fresh cart, so the line starts at 1. Every accepted text reads as 7: leading
  // spaces and zeros pass, but a trailing space, a plus sign or a decimal point do not.
  for (const Case& c : cases) {
    Cart cart;
    CartItem* line = cart.addItem(priced("fanRed", 10));
    // An empty reason means accepted. A lone "-" is refused as not positive rather than as not a
    // number.
    EXPECT_EQ(Cart::quantityRefusal(c.text, c.cap), c.reason) << c.text;
    const bool taken = std::string(c.reason).empty();
    // setCountFromText must accept exactly the texts that quantityRefusal lets through.
    EXPECT_EQ(cart.setCountFromText(0, c.text, c.cap), taken) << c.text;
    EXPECT_EQ(line->count, taken ? 7 : 1) << c.text;
  }
}

TEST(Cart, ResetTotalsForgetsTheLastSum) {
  Cart cart;
  cart.addItem(priced("fanRed", 1));
  cart.total = 5;
  cart.allPriced = false;
  // resetTotals clears the sum and sets allPriced back to true, ready for the next sumTotals pass.
  cart.resetTotals();
  EXPECT_EQ(cart.total, 0);
  EXPECT_TRUE(cart.allPriced);
}

// sumTotals converts each unit price with the given function, multiplies by the count and
// truncates again. Any line whose converted amount is zero clears allPriced. For example, at rate
// 1.5 a price of 0.333 becomes 0.4995, truncated to 0.49, and 7 × 0.49 = 3.43.
TEST(Cart, TotalSumsTruncatedLineAmounts) {
  struct Line {
    double usd;
    int count;
  };
  struct Case {
    const char* what;
    double rate;
    std::vector<Line> lines;
    double total;
    bool allPriced;
  } cases[] = {
      {"whole dollars", 1.0, {{10, 2}, {5.5, 1}}, 25.5, true},
      {"each local amount truncated first", 1.0, {{10.009, 3}}, 30.0, true},
      {"rate applied, then truncated", 0.3333, {{10, 3}}, 9.99, true},
      {"count times truncated amount, truncated again", 1.5, {{0.333, 7}}, 3.43, true},
      {"a free line stops the purchase", 1.0, {{10, 1}, {0, 4}}, 10.0, false},
      {"a line worth less than a cent is free", 1.0, {{0.004, 1}}, 0.0, false},
      {"an empty cart", 1.0, {}, 0.0, true},
  };
  for (const Case& c : cases) {
    Cart cart;
    for (const Line& line : c.lines) cart.addItem(priced("fanRed", line.usd))->count = line.count;
    // The rate is copied so the lambda captures a plain double per row.
    double rate = c.rate;
    // truncateDecimals(…, 2) cuts to cents without rounding: 10.009 becomes 10.00, and 0.004
    // becomes 0.00, which counts as free.
    cart.sumTotals([rate](double usd) { return truncateDecimals(usd * rate, 2); });
    EXPECT_NEAR(cart.total, c.total, 1e-9) << c.what;
    EXPECT_EQ(cart.allPriced, c.allPriced) << c.what;
  }
  // A PC line is priced with its parts.
  Cart cart;
  auto pc = items_test::buildPC();
  // The PC's full price includes its parts and is taken before the item is moved into the cart.
  double full = pc->getFullPriceUSD();
  cart.addItem(std::move(pc))->count = 2;
  cart.sumTotals([](double usd) { return truncateDecimals(usd, 2); });
  // The unit amount is truncated first and then doubled for the count of 2, matching the per-line
  // rule.
  EXPECT_NEAR(cart.total, truncateDecimals(2 * truncateDecimals(full, 2), 2), 1e-9);
}

// checkPurchase tests in this order: empty cart, then cash below the total, then a free line. Cash
// exactly equal to the total passes, and a shortfall is reported even when a free line is present.
TEST(CartPurchase, RefusalsComeInOrder) {
  struct Case {
    const char* what;
    std::vector<double> prices;  // one line each
    double cash;
    std::string expected;
  } cases[] = {
      {"empty cart", {}, 1000, "The cart is empty. Add some items first."},
      {"a cent short", {10}, 9.99, "Not enough money."},
      {"cash equal to the total", {10}, 10, ""},
      {"only a free line", {0}, 1000, "Cannot buy items for zero money."},
      {"a free line among priced ones", {10, 0}, 1000, "Cannot buy items for zero money."},
      {"short of money before the free line counts", {10, 0}, 5, "Not enough money."},
  };
  for (const Case& c : cases) {
    Cart cart;
    for (double usd : c.prices) cart.addItem(priced("fanRed", usd));
    cart.sumTotals([](double usd) { return truncateDecimals(usd, 2); });
    EXPECT_EQ(cart.checkPurchase(c.cash), c.expected) << c.what;
  }
}

TEST(CartPurchase, LinesShipToTheGarageWithBatchesNumbersAndFlyIns) {
  Shop shop(false);
  Shop garage(true);
  // Each purchased line takes the next batch number from the shop: 5, 6 and 7 from a start of 4.
  shop.batch = 4;
  shop.showBuildAndCart();
  auto gpu = priced("gpu-1060", 100);
  // Giving the GPU its type's name is what triggers running numbers, while "My rig" and "Empty
  // case" keep their names.
  gpu->name = gpu->object->name;  // named like its type: gets running numbers
  Cart cart;
  CartItem* gpus = cart.addItem(std::move(gpu));
  gpus->count = 3;
  gpus->x = 40;
  gpus->y = 50;
  auto pc = items_test::buildPC();
  pc->name = "My rig";
  cart.addItem(std::move(pc));
  auto bare = priced("caseGreen", 50);
  bare->name = "Empty case";
  cart.addItem(std::move(bare));
  // A rig on the garage's build screen is put away by the purchase.
  garage.showBuildAndCart();
  auto garageRig = items_test::buildPC();
  // This rig sits on the garage's build screen before the purchase, which must clear it.
  garage.build.setCurrentItem(garageRig.get(), nullptr, originStorage);

  Object& gpuType = *typeOf("gpu-1060");
  // Numbering continues from the type's lastNumber, so the three GPUs get lastNumber + 1 to
  // lastNumber + 3.
  int firstNumber = gpuType.lastNumber + 1;
  std::vector<std::string> seen;
  // The callback runs once per line, with the line's name as it was before numbering; the time
  // passed in becomes each shipped item's purchaseDate.
  cart.purchase(shop, garage, 1600000000.0, [&seen](const Item& bought) { seen.push_back(bought.name); });

  EXPECT_TRUE(cart.empty());
  EXPECT_EQ(seen, (std::vector<std::string>{gpuType.name, "My rig", "Empty case"}));
  EXPECT_EQ(shop.batch, 7);
  const auto& shipped = garage.sections[itGPU].all();
  ASSERT_EQ(shipped.size(), 3u);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(shipped[i]->name, gpuType.name + " #" + std::to_string(firstNumber + i));
    EXPECT_EQ(shipped[i]->batch, 5);
    EXPECT_EQ(shipped[i]->purchaseDate, 1600000000.0);
    ASSERT_EQ(garage.arrivals.count(shipped[i]->uid), 1u);
    // Each shipped GPU flies in from the line's x, y with progress 1.0.
    EXPECT_EQ(garage.arrivals[shipped[i]->uid].startX, 40);
    EXPECT_EQ(garage.arrivals[shipped[i]->uid].startY, 50);
    EXPECT_EQ(garage.arrivals[shipped[i]->uid].progress, 1.0);
  }
  const auto& cases = garage.sections[itCaseFrame].all();
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[0]->name, "My rig");
  EXPECT_EQ(cases[0]->batch, 6);
  EXPECT_EQ(cases[1]->batch, 7);
  // Five recent items: three GPUs, the rig and the case; the last one bought is at the front.
  EXPECT_EQ(garage.recentItems.size(), 5u);
  EXPECT_EQ(garage.recentItems.front(), cases[1]);
  EXPECT_EQ(garage.topTab, topTabRecent);
  // Only the complete PC goes to the shop's recent items, as a copy of its own.
  ASSERT_EQ(shop.recentItems.size(), 1u);
  EXPECT_EQ(shop.recentItems[0]->name, "My rig");
  // The shop's recent entry is a separate item from the rig shipped to the garage.
  EXPECT_NE(shop.recentItems[0], cases[0]);
  EXPECT_EQ(shop.recentBadge, 1);
  // After purchase the shop is hidden, the garage is shown, and the build screen is closed with no
  // current item.
  EXPECT_FALSE(shop.isVisible());
  EXPECT_TRUE(garage.isVisible());
  EXPECT_FALSE(garage.build.isVisible());
  EXPECT_EQ(garage.build.getCurrentItem(), nullptr);
}
