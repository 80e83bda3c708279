// The shop, garage, cart and build screens drawn by the software renderer: placement, hover, badge, cart total and purchase button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ShopScreenTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/company/GlobalState.h"
#include "objects/items/Item.h"

using namespace shop_screen_test;

namespace {

// Panel geometry at 1280 x 720: the shop and the 560-wide cart and build screen centred together.
constexpr int kShopX = 108;
// The top bar's edge, 35 pixels below the top of the canvas.
constexpr int kShopY = 35;
// The grid starts right of the 48-pixel side bar with a 10-pixel gap: 108 + 58 = 166.
constexpr int kGridX = kShopX + 48 + 10;
// The grid starts 67 + 45 pixels below the panel's top: 35 + 112 = 147.
constexpr int kGridY = kShopY + 67 + 45;
// The cart and build screen starts right of the side bar's 96 pixels and five 73-pixel columns:
// 108 + 96 + 365 = 569.
constexpr int kCartScreenX = kShopX + 96 + 5 * 73;

// Centre of top tab i, the tabs being 69 apart; tab 2 is at (326, 70).
SDL_Point topTab(int i) { return {kShopX + 48 + 69 * i + 32, kShopY + 35}; }
// Centre of side tab i, the tabs being 50 apart; tab 3 is at (133, 321).
SDL_Point sideTab(int i) { return {kShopX + 25, kShopY + 112 + 50 * i + 24}; }
// Centre of a grid cell: a 5-pixel inset, a 73-pixel pitch and 34 to the middle, moved up by the
// scroll. Cell (1, 0) is at (278, 186).
SDL_Point cell(int column, int row, int scroll = 0) {
  return {kGridX + 5 + 73 * column + 34, kGridY + 5 + 73 * row - scroll + 34};
}

// A priced cart line of a catalogue type.
std::unique_ptr<Item> priced(World& world, const std::string& key, double usd) {
  // The line's name and price are set by hand so the cart shows exactly these values.
  auto item = std::make_unique<Item>(world.registry.get(key));
  item->name = item->object->name;
  item->price = usd;
  return item;
}

}  // namespace

// Shop tests use the shared rig as it stands.
class ShopScreen : public ShopScreenRig {};

// Checks where the shop is drawn beside the cart, then which tab or item the hover state reports
// for each pointer position.
TEST_F(ShopScreen, PanelSitsBesideTheCartAndTracksTheHoveredTabsAndItem) {
  Shop& panel = shop();
  panel.showBuildAndCart();
  frame(panel);
  EXPECT_EQ(panel.panelX, kShopX);
  EXPECT_EQ(panel.panelY, kShopY);
  // The top bar takes the panel's dark colour, the grid frame its light one, and the strip left of
  // the bar a fixed grey.
  EXPECT_TRUE(sameColour(pixel(kShopX + 300, kShopY - 3), toSdlColor(panel.getDarkColor()))) << "top bar";
  EXPECT_TRUE(sameColour(pixel(kShopX + 50, kShopY + 560), toSdlColor(panel.getLightColor()))) << "grid frame";
  EXPECT_TRUE(sameColour(pixel(kShopX + 40, kShopY - 3), SDL_Color{44, 41, 39, 255})) << "left of the top bar";
  EXPECT_FALSE(hover(panel).isMouseInside(panel));

  struct Case {
    const char* what;
    SDL_Point at;
    int top;
    int side;
  } cases[] = {
      {"an inactive top tab", topTab(2), 2, -1},
      {"the selected top tab", topTab(0), 0, -1},
      {"an inactive side tab", sideTab(3), -1, 3},
      {"the selected side tab", sideTab(0), -1, 0},
  };
  // Each case hovers one kind of tab, so the other kind must report −1.
  for (const Case& c : cases) {
    pointAt(c.at);
    frame(panel);
    EXPECT_EQ(hover(panel).hoveredTopTab, c.top) << c.what;
    EXPECT_EQ(hover(panel).hoveredSideTab, c.side) << c.what;
    EXPECT_TRUE(hover(panel).isMouseInside(panel)) << c.what;
  }

  // The side bar counts as the panel on every top tab.
  panel.topTab = topTabFurniture;
  pointAt(sideTab(5));
  frame(panel);
  EXPECT_TRUE(hover(panel).isMouseInside(panel));
  EXPECT_EQ(hover(panel).hoveredSideTab, -1) << "the side tabs are not drawn";
  panel.topTab = topTabComponents;

  std::vector<Item*> cases0 = panel.getCurrentItems();
  ASSERT_GE(cases0.size(), 2u);
  Item* second = cases0[1];
  // The price is zeroed so that the details drawing has to store it again; the value is compared
  // with the price a fresh item computes.
  second->price = 0;
  pointAt(cell(1, 0));
  frame(panel);
  EXPECT_EQ(hover(panel).hoveredItem(panel), second);
  EXPECT_TRUE(hover(panel).mouseOverGrid);
  Item fresh(second->object);
  EXPECT_DOUBLE_EQ(second->price, fresh.setShopPriceUSD(world->globalState.datum, world->globalState.scenario.region.hardwarePrices))
      << "drawing the details stores the price";

  // Holding an object: nothing in the grid can be hovered.
  world->manipulatedObject.setItemSubitem(cases0[0], nullptr);
  world->manipulatedObject.source = heldFromShop;
  frame(panel);
  EXPECT_EQ(hover(panel).hoveredItem(panel), nullptr);
  world->manipulatedObject.reset();
}

// The badge adds at least two pieces, a pill and its number. It keeps its count until the Recent
// tab has been drawn, and then drops to zero.
TEST_F(ShopScreen, RecentItemsBadgeShowsUntilTheTabIsOpened) {
  Shop& panel = shop();
  panel.showBuildAndCart();
  panel.build.close();
  frame(panel);
  // The second frame's piece count is the baseline for the frame with the badge.
  const int without = frame(panel);
  panel.recentBadge = 3;
  const int with = frame(panel);
  EXPECT_GE(with, without + 2) << "the pill and its number";
  EXPECT_EQ(panel.recentBadge, 3);
  panel.topTab = topTabRecent;
  frame(panel);
  EXPECT_EQ(panel.recentBadge, 0);
}

// Case one totals 10.5 × 2 + 3.25 = 24.25. A 0.004 line cuts to 0.00 and blocks the purchase even
// with enough cash. An empty cart draws a green button, yet checkPurchase still reports a problem.
TEST_F(ShopScreen, CartTotalAndThePurchaseButton) {
  Shop& panel = shop();
  panel.showBuildAndCart();
  panel.build.setActive(buildTabCart);
  world->globalState.finance.exchangeRate = 1;
  // The button face is at 569 + 15 + 530 − 6 = 1108 and 35 + 52 + 15 + 410 + 20 + 10 = 542.
  const SDL_Point buttonFace{kCartScreenX + 15 + 530 - 6, kShopY + 52 + 15 + 410 + 20 + 10};
  const SDL_Color green{0, 120, 0, 255};
  const SDL_Color red{120, 0, 0, 255};
  struct Line {
    const char* key;
    double usd;
    int count;
  };
  struct Case {
    const char* what;
    std::vector<Line> lines;
    double cash;
    double total;
    bool enabled;
  } cases[] = {
      {"cash equal to the total", {{"fanRed", 10.5, 2}, {"caseBlack", 3.25, 1}}, 24.25, 24.25, true},
      {"a cent short", {{"fanRed", 10.5, 2}, {"caseBlack", 3.25, 1}}, 24.24, 24.25, false},
      {"a line that cuts to 0.00", {{"fanRed", 10.5, 1}, {"caseBlack", 0.004, 1}}, 1000, 10.5, false},
      {"an empty cart", {}, 0, 0, true},
  };
  for (const Case& c : cases) {
    cart().clear();
    // addItem returns the cart line, whose count is then set directly.
    for (const Line& line : c.lines) cart().addItem(priced(*world, line.key, line.usd))->count = line.count;
    world->globalState.finance.usd = c.cash;
    frame(panel);
    EXPECT_DOUBLE_EQ(cart().total, c.total) << c.what;
    EXPECT_TRUE(sameColour(pixel(buttonFace.x, buttonFace.y), c.enabled ? green : red)) << c.what;
    // Purchase passes only when the button is green and the cart has lines, which is why the empty
    // cart is excluded.
    EXPECT_EQ(cart().checkPurchase(world->globalState.getLocalCash()).empty(), c.enabled && !c.lines.empty()) << c.what;
  }

  // The line's buttons: minus, plus and the quantity box between them.
  cart().clear();
  cart().addItem(priced(*world, "fanRed", 1));
  frame(panel);
  // The first line's row is at 35 + 52 + 15 + 5 + 5 + 10 = 122 and its band starts at 569 + 20 =
  // 589. The minus button is hovered at 957, the plus at 1057, and the quantity box at 1019.
  const int rowY = kShopY + 52 + 15 + 5 + 5 + 10;
  const int bandX = kCartScreenX + 15 + 5;
  struct Hover {
    SDL_Point at;
    int minus;
    int plus;
    int quantity;
  } hovers[] = {
      {{bandX + 363 + 5, rowY}, 0, -1, -1},
      {{bandX + 463 + 5, rowY}, -1, 0, -1},
      {{bandX + 430, rowY}, -1, -1, 0},
  };
  for (const Hover& h : hovers) {
    pointAt(h.at);
    frame(panel);
    EXPECT_EQ(cartHover().hoveredMinus, h.minus) << h.at.x;
    EXPECT_EQ(cartHover().hoveredPlus, h.plus) << h.at.x;
    EXPECT_EQ(cartHover().hoveredQuantity, h.quantity) << h.at.x;
  }
}

// The cart tab stands right of the "BUILD" label, its icon and 59 pixels of spacing. The shop
// reports the cart tab there, while the garage reports 0.
TEST_F(ShopScreen, TheGarageHasNoCartTab) {
  CachedText* build = assets->getCachedTexts("twentyone1", false)->get("BUILD");
  AtlasImage* icon = assets->getAtlasImage("build.png", "icons/build");
  ASSERT_NE(build, nullptr);
  ASSERT_NE(icon, nullptr);
  const int cartTabOffset = build->width + icon->w + 44 + 5 + 10;
  struct Case {
    Shop* panel;
    int cartTab;
  } cases[] = {{&shop(), buildTabCart}, {&garage(), 0}};
  for (const Case& c : cases) {
    c.panel->showBuildAndCart();
    c.panel->build.setActive(buildTabBuild);
    frame(*c.panel);  // the shop's corner is placed by its first frame
    // The build screen's left edge, as the panel lays it out.
    const int x0 = c.panel->panelX + 96 + 5 * 73;
    pointAt({x0 + 10, c.panel->panelY + 20});
    frame(*c.panel);
    EXPECT_EQ(hover(*c.panel).build.hoveredTab, buildTabBuild) << c.panel->isShop;
    pointAt({x0 + cartTabOffset, c.panel->panelY + 20});
    frame(*c.panel);
    EXPECT_EQ(hover(*c.panel).build.hoveredTab, c.cartTab) << c.panel->isShop;
    c.panel->close();
  }
}

// A key scheduled 5 before the current time is released by updateShop, which adds one news entry
// with the GPU icon. The item then hovers at its grid cell once scrolled into view.
TEST_F(ShopScreen, ReleasedItemsShowInTheirSectionWithTheSectionIcon) {
  Shop& panel = shop();
  panel.showBuildAndCart();
  panel.build.close();
  const std::string key = "gpu-1060";
  panel.activationRequired.clear();
  panel.schedule(world->globalState.datum - 5, key);
  const size_t before = world->globalState.feed.news.size();
  world->updateShop();
  ASSERT_EQ(world->globalState.feed.news.size(), before + 1);
  EXPECT_EQ(world->globalState.feed.news.back().atlas, "build.png");
  EXPECT_EQ(world->globalState.feed.news.back().image, "icons/gpu");

  panel.setSideTab(itGPU);
  std::vector<Item*> items = panel.getCurrentItems();
  ASSERT_FALSE(items.empty());
  // The released item is appended last in its side tab.
  Item* released = items.back();
  EXPECT_EQ(released->object, world->registry.get(key));
  const int index = static_cast<int>(items.size()) - 1;
  // The scroll moves by whole rows: index 12, for example, is row 2, so 2 × 73 = 146. The position
  // is then read back and used for the cell's point.
  world->shopWindow.widgets.shop.scroll.skip(index / 5 * 73);
  frame(panel);
  const int scroll = world->shopWindow.widgets.shop.scroll.pos();
  pointAt(cell(index % 5, index / 5, scroll));
  frame(panel);
  EXPECT_EQ(hover(panel).hoveredItem(panel), released);
}

// Progress counts down by the frame time: 0.5 − 0.3 = 0.2 and 1.0 − 0.3 = 0.7. The next frame
// takes the first one past zero, and then every fly-in is cleared.
TEST_F(ShopScreen, FlyInsMoveWhileShownAndAllEndWhenOneArrives) {
  Shop& panel = garage();
  panel.showBuildAndCart();
  panel.build.close();
  Item* first = panel.addItem(std::make_unique<Item>(world->registry.get("fanRed")), true);
  Item* second = panel.addItem(std::make_unique<Item>(world->registry.get("fanRed")), true);
  panel.arrivals[first->uid] = ItemArrival{900, 600, 0.5};
  panel.arrivals[second->uid] = ItemArrival{900, 600, 1.0};
  frame(panel, 0.3f);
  ASSERT_EQ(panel.arrivals.size(), 2u);
  EXPECT_NEAR(panel.arrivals[first->uid].progress, 0.2, 1e-6);
  EXPECT_NEAR(panel.arrivals[second->uid].progress, 0.7, 1e-6);
  EXPECT_LT(panel.arrivals[first->uid].startX, 900) << "the start follows the picture towards its cell";
  frame(panel, 0.3f);
  EXPECT_TRUE(panel.arrivals.empty()) << "one arrived: every fly-in ends";

  // A fly-in of an item that left the garage goes with it; a new item never inherits it.
  panel.arrivals[second->uid] = ItemArrival{900, 600, 1.0};
  // Removing the item drops its fly-in, and the next added item gets a uid of its own.
  std::unique_ptr<Item> taken = panel.removeItem(second);
  EXPECT_TRUE(panel.arrivals.empty());
  Item* next = panel.addItem(std::make_unique<Item>(world->registry.get("fanRed")), true);
  EXPECT_NE(next->uid, taken->uid);
}

// The held object drawn at the pointer over the open shop or garage: green over the panel, red outside the
// shop's panel (it cannot be put down there). Outside the garage's panel the facility draws it where it would
// stand, green where it fits, so nothing is drawn at the pointer.
TEST_F(ShopScreen, HeldObjectAtThePointerIsRedOnlyOutsideTheShop) {
  // The desk is added to the garage; it is the object held in each case below.
  Item* desk = garage().addItem(std::make_unique<Item>(world->registry.get("desk")), true);
  ASSERT_NE(desk, nullptr);
  struct Tint {
    int red = 0;
    int green = 0;
  };
  // Counts pure red pixels (r above 100, g and b zero) and green pixels, whose g exceeds both r
  // and b by more than 60.
  auto tintOnCanvas = [&] {
    Tint tint;
    for (int y = 0; y < kHeight; y++) {
      for (int x = 0; x < kWidth; x++) {
        const SDL_Color c = pixel(x, y);
        if (c.r > 100 && c.g == 0 && c.b == 0) tint.red++;
        if (c.g > c.r + 60 && c.g > c.b + 60) tint.green++;
      }
    }
    return tint;
  };
  struct Case {
    const char* what;
    Shop* panel;
    bool overPanel;
    bool drawn;
    bool red;
  } cases[] = {
      {"over the shop's panel", &shop(), true, true, false},
      {"outside the shop's panel", &shop(), false, true, true},
      {"over the garage's panel", &garage(), true, true, false},
      {"over the floor with the garage open", &garage(), false, false, false},
  };
  for (const Case& c : cases) {
    Shop& panel = *c.panel;
    panel.showBuildAndCart();
    panel.build.close();
    world->manipulatedObject.takeItem(desk, panel.isShop ? heldFromShop : heldFromGarage);
    frame(panel);  // the panel's corner is placed by its first frame
    // Over the panel the pointer is 100 right of and 200 below the panel's corner; otherwise it is
    // off every panel.
    pointAt(c.overPanel ? SDL_Point{panel.panelX + 100, panel.panelY + 200} : kNowhere);
    frame(panel);
    clear();
    const int count = world->drawManipulatedObjectOnTop(camera.get(), 0, &panel);
    const Tint tint = tintOnCanvas();
    EXPECT_EQ(count > 0, c.drawn) << c.what;
    EXPECT_EQ(tint.red > 0, c.red) << c.what;
    // Green is expected only when the object is drawn and is not red.
    EXPECT_EQ(tint.green > 0, c.drawn && !c.red) << c.what;
    world->manipulatedObject.reset();
    panel.close();
    pointAt(kNowhere);
  }
}

// The card of the hovered item, in the garage and in the shop, keeps the item's picture and the labels printed on it
// in its picture box: an ASIC's coin stands above the picture's corner and its number below the other one, a memory
// stick's size above it. Nothing of them reaches the side tabs, the grid above the card, the text beside it, or the
// frame of the box.
TEST_F(ShopScreen, AnItemCardKeepsThePictureAndItsLabelsInsideItsBox) {
  // The ASICs of either coin, and the first type of every other kind whose shop labels stand beside its picture.
  std::vector<std::string> keys{"asic-BTC-6", "asic-ETH-12", "asic-BTC-99"};
  // The set starts with the ASIC kind, so the scan below adds no further ASICs beyond the three
  // listed.
  std::set<std::pair<int, int>> kinds{{itCaseFrame, stASIC}};
  for (const auto& [key, type] : world->registry.objects) {
    const ImageRef& picture = type.gfx.background(0);
    // A shop-layer marking counts as beside the picture when its offset or its size reaches
    // outside the picture's bounds.
    const bool beside = std::any_of(type.mark.begin(), type.mark.end(), [&](const Marking& m) {
      return (m.layers & markShop) != 0 && (m.offsetX < 0 || m.offsetY < 0 || m.offsetX + m.gfx.w > picture.w || m.offsetY + m.gfx.h > picture.h);
    });
    // insert reports a new pair only for the first type of each kind, so each kind adds one key.
    if (beside && type.isComponent(true) && kinds.insert({type.type, type.subtype}).second) keys.push_back(key);
  }
  // More than the three ASICs means at least one other kind was found.
  ASSERT_GE(keys.size(), 4u) << "a memory stick's size stands above its picture too";
  AtlasImage* itemBack = assets->getAtlasImage("pack.png", "ItemBack");
  ASSERT_NE(itemBack, nullptr);
  world->globalState.finance.usd = 1e9;
  for (const std::string& key : keys) {
    Object* type = world->registry.get(key);
    ASSERT_NE(type, nullptr) << key;
    const bool asic = type->subtype == stASIC;
    for (Shop* panel : {&garage(), &shop()}) {
      // Types other than ASICs are checked only in the garage.
      if (panel->isShop && !asic) continue;
      const std::string what = key + (panel->isShop ? " in the shop" : " in the garage");
      Item* item = nullptr;
      // In the shop the type is listed by scheduling and releasing it; the garage gets a catalogue
      // item directly.
      if (panel->isShop) {
        panel->activationRequired.clear();
        panel->schedule(world->globalState.datum - 5, key);
        world->updateShop();
        for (Item* listed : panel->getItems(topTabComponents, type->type - itCaseFrame))
          if (listed->object == type) item = listed;
      } else {
        item = panel->addItem(Shop::makeCatalogueItem(*type), false);
      }
      ASSERT_NE(item, nullptr) << what;
      panel->showBuildAndCart();
      panel->build.close();
      panel->setSideTab(type->type);
      ShopPanelWidgets& widgets = world->shopWindow.widgets.panelOf(*panel);
      widgets.scroll.resetPosition();
      std::vector<Item*> listed = panel->getCurrentItems();
      const int index = static_cast<int>(std::find(listed.begin(), listed.end(), item) - listed.begin());
      // The grid is scrolled to the item's row, five items per 73-pixel row.
      widgets.scroll.skip(index / 5 * 73);
      pointAt(kNowhere);
      // Two frames with the pointer off the panel: the first places the panel's corner, and the
      // second is the picture taken as the baseline without a card.
      frame(*panel);
      frame(*panel);
      SDL_Rect cellRect{0, 0, 0, 0};
      for (const auto& [drawn, rect] : widgets.drawnCells)
        if (drawn == item) cellRect = rect;
      // A cell more than 60 pixels tall means the item's cell is shown and not clipped.
      ASSERT_GT(cellRect.h, 60) << what << ": its cell shows";
      std::vector<SDL_Color> before(static_cast<size_t>(kWidth) * kHeight);
      for (int y = 0; y < kHeight; y++)
        for (int x = 0; x < kWidth; x++) before[static_cast<size_t>(y) * kWidth + x] = pixel(x, y);

      // The grid and the card's box as the panel lays them out; the card's texts start 10 pixels right of the box.
      const SDL_Rect grid{panel->panelX + shopSideBarWidth + 10, panel->panelY + 67 + 45, Shop::getColumns() * shopCellPitch + 23, shopGridHeight};
      // The card's box sits 11 pixels below the grid and takes the size of the item background
      // image.
      const SDL_Rect box{grid.x, grid.y + grid.h + 11, itemBack->w, itemBack->h};
      // The cell grown by 5 pixels on each side, where the hover highlight may change pixels.
      const SDL_Rect cursor{cellRect.x - 5, cellRect.y - 5, cellRect.w + 10, cellRect.h + 10};
      const int textColumn = box.x + box.w + 10;
      // The empty box with only its background, to tell a label on the box's frame from the frame itself.
      std::vector<SDL_Color> emptyBox;
      if (!type->isComponent(false)) {
        const SDL_Rect src{itemBack->x, itemBack->y, itemBack->w, itemBack->h};
        camera->renderCropped(itemBack->texture, &src, &box);
        for (int y = box.y; y < box.y + box.h; y++)
          for (int x = box.x; x < box.x + box.w; x++) emptyBox.push_back(pixel(x, y));
      }

      pointAt({cellRect.x + cellRect.w / 2, cellRect.y + cellRect.h / 2});
      frame(*panel);
      ASSERT_EQ(hover(*panel).hoveredItem(*panel), item) << what;
      // Failures stop after five, so a misplaced picture reports a few points instead of every
      // pixel.
      int faults = 0;
      for (int y = 0; y < kHeight && faults < 5; y++)
        for (int x = 0; x < kWidth && faults < 5; x++) {
          if (sameColour(pixel(x, y), before[static_cast<size_t>(y) * kWidth + x])) continue;
          const SDL_Point p{x, y};
          // Changes under the hover highlight and in the text column at or below the box's top are
          // expected.
          if (SDL_PointInRect(&p, &cursor) || (x >= textColumn && y >= box.y)) continue;
          if (SDL_PointInRect(&p, &box)) {
            // The frame is the outer 4 pixels of the box.
            const bool onFrame = x < box.x + 4 || y < box.y + 4 || x >= box.x + box.w - 4 || y >= box.y + box.h - 4;
            // A change on the frame passes when no empty-box reference was taken, or when it
            // matches the bare background at that point.
            if (!onFrame || emptyBox.empty() ||
                sameColour(pixel(x, y), emptyBox[static_cast<size_t>(y - box.y) * box.w + (x - box.x)]))
              continue;
            ADD_FAILURE() << what << ": drawn over the box's frame at " << x << "," << y;
          } else {
            ADD_FAILURE() << what << ": drawn outside the card's box at " << x << "," << y
                          << (x < grid.x ? " (over the side tabs)" : y < box.y ? " (above the box)" : "");
          }
          faults++;
        }
      // The garage item is removed so that the next key's grid does not hold it; the shop's
      // released item is left listed.
      if (!panel->isShop) panel->removeItem(item);
      panel->close();
    }
  }
}
