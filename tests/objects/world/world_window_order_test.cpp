// The order of the game screen's windows, over every pair of open windows: which one takes a click, which one
// is drawn in front and which one Escape closes (the front rows: the pause window, the message box, the context
// menu, the skills window; then the phone, the shop, the real estate, the software screen, the preferences, the
// hiring window, the marketing window, the facility window, the autopilot, the scenario goals window, the coin
// market, the garage; the coin creation window over its coin market; then the facility list and the shop's
// cart, which take only the wheel).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WorldPointerSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/view/ViewTestRig.h"

namespace {

// One window of the table as the test drives it: how it opens, what makes a left click on it do something
// (as its drawing would leave the pointer state), whether that click or Escape reached it, and a mark its
// drawing in front leaves.
struct WindowRow {
  const char* name;
  std::function<void(World&)> open;
  std::function<void(World&)> armClick;
  std::function<bool(World&)> clicked;
  std::function<bool(World&)> closed;
  std::function<void(World&)> clearDrawMark;
  std::function<bool(World&)> drawn;
  // A front row is drawn over the window in front, not in its place.
  bool overFront = false;
};

constexpr int kUnset = -9999;

// The PC the software screen shows; one per world, kept as long as the test runs.
std::unique_ptr<Item>& softwarePC() {
  static std::unique_ptr<Item> pc;
  return pc;
}

// The person the preferences window shows: a candidate on the job market (a world without a game has no
// founder), since the window shows only a person the company still knows.
Person& dressedPerson(World& w) {
  auto& market = w.globalState.workforce.workforceMarket;
  market.push_back(std::make_unique<Person>(personEmployee, makeSimContext(w.globalState)));
  return *market.back();
}

// In front-to-back order.
std::vector<WindowRow> windowRows() {
  return {
      {"pause",
       [](World& w) { w.pauseWindow.show(&w.globalState, w.assets, SDL_Point{200, 200}, true); },
       [](World& w) { w.pauseWindow.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.pauseWindow.isVisible(); },
       [](World& w) { return !w.pauseWindow.isVisible(); },
       [](World& w) { w.pauseWindow.camera = nullptr; },
       [](World& w) { return w.pauseWindow.camera != nullptr; },
       true},
      {"message box",
       [](World& w) { w.showMessageBox("Delivery", "The parcel has arrived.", ""); },
       [](World& w) { w.messageBox.closeHovered = true; },
       [](World& w) { return !w.messageBox.isVisible(); },
       [](World& w) { return !w.messageBox.isVisible(); },
       [](World& w) { w.messageBox.camera = nullptr; },
       [](World& w) { return w.messageBox.camera != nullptr; },
       true},
      {"context menu",
       [](World& w) {
         ContextMenuItem entry;
         entry.label = "Rename";
         w.contextMenu.addItem(entry);
       },
       // A click beside the menu closes it.
       [](World& w) { w.contextMenu.mouseInside = false; },
       [](World& w) { return !w.contextMenu.isVisible(); },
       [](World& w) { return !w.contextMenu.isVisible(); },
       [](World& w) { w.contextMenu.menuWidth = kUnset; },
       [](World& w) { return w.contextMenu.menuWidth != kUnset; },
       true},
      {"skills",
       [](World& w) { w.skillUI.show(&w.globalState, nullptr, SDL_Point{300, 200}, skillModeResearchTarget, 0, nullptr); },
       [](World& w) { w.skillUI.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.skillUI.isOpen(); },
       [](World& w) { return !w.skillUI.isOpen(); },
       [](World& w) { w.skillUI.camera = nullptr; },
       [](World& w) { return w.skillUI.camera != nullptr; },
       true},
      {"phone",
       [](World& w) {
         w.globalState.profile.playerSecret = "a rig in the attic";
         w.showPhone(screenHome, 0);
       },
       [](World& w) { w.phone.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return w.phone.closeProgress > 0; },
       [](World& w) { return w.phone.closeProgress > 0; },
       [](World& w) { w.phone.camera = nullptr; },
       [](World& w) { return w.phone.camera != nullptr; }},
      {"shop",
       [](World& w) {
         w.globalState.shop->mode = shopCatalogue;
         w.globalState.shop->build.setActive(buildTabBuild);
       },
       [](World& w) {
         BuildHover& hover = w.shopWindow.hoverOf(*w.globalState.shop).build;
         hover.mouseInside = true;
         hover.hoveredTab = buildTabCart;
       },
       [](World& w) { return w.globalState.shop->build.isActiveTab(buildTabCart); },
       [](World& w) { return !w.globalState.shop->isVisible(); },
       [](World& w) { w.globalState.shop->panelX = kUnset; },
       [](World& w) { return w.globalState.shop->panelX != kUnset; }},
      {"real estate",
       [](World& w) { w.realEstateUI.show(&w.globalState, w.assets, SDL_Point{200, 200}, w.registry); },
       [](World& w) { w.realEstateUI.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.realEstateUI.isVisible(); },
       [](World& w) { return !w.realEstateUI.isVisible(); },
       [](World& w) { w.realEstateUI.camera = nullptr; },
       [](World& w) { return w.realEstateUI.camera != nullptr; }},
      {"software",
       [](World& w) {
         softwarePC() = w.setupPC();
         w.software.setItem(softwarePC().get(), nullptr, w.assets, w.globalState.datum);
       },
       [](World& w) { w.software.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.software.isOpen(); },
       [](World& w) { return !w.software.isOpen(); },
       [](World& w) { w.software.panel.x = kUnset; },
       [](World& w) { return w.software.panel.x != kUnset; }},
      {"preferences",
       [](World& w) { w.windowHost.open({.window = windowPreferences, .at = SDL_Point{200, 200}, .person = &dressedPerson(w)}); },
       [](World& w) { w.preferencesUI.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.preferencesUI.isOpen(); },
       [](World& w) { return !w.preferencesUI.isOpen(); },
       [](World& w) { w.preferencesUI.camera = nullptr; },
       [](World& w) { return w.preferencesUI.camera != nullptr; }},
      {"hiring",
       [](World& w) { w.hrUI.show(&w.globalState, w.assets, SDL_Point{200, 200}, false); },
       [](World& w) { w.hrUI.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.hrUI.isVisible(); },
       [](World& w) { return !w.hrUI.isVisible(); },
       [](World& w) { w.hrUI.camera = nullptr; },
       [](World& w) { return w.hrUI.camera != nullptr; }},
      {"marketing",
       [](World& w) { w.marketingUI.show(&w.globalState, w.assets, SDL_Point{200, 200}); },
       [](World& w) { w.marketingUI.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.marketingUI.isVisible(); },
       [](World& w) { return !w.marketingUI.isVisible(); },
       [](World& w) { w.marketingUI.camera = nullptr; },
       [](World& w) { return w.marketingUI.camera != nullptr; }},
      {"facility",
       [](World& w) { w.openFacilityWindow(w.globalState.getCurrentFacility(), SDL_Point{200, 200}); },
       [](World& w) { w.facilityUI.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.facilityUI.isVisible(); },
       [](World& w) { return !w.facilityUI.isVisible(); },
       [](World& w) { w.facilityUI.camera = nullptr; },
       [](World& w) { return w.facilityUI.camera != nullptr; }},
      {"autopilot",
       [](World& w) { w.autopilotUI.show(&w.globalState, w.assets, &w.autopilot, SDL_Point{200, 200}); },
       [](World& w) { w.autopilotUI.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.autopilotUI.isVisible(); },
       [](World& w) { return !w.autopilotUI.isVisible(); },
       [](World& w) { w.autopilotUI.camera = nullptr; },
       [](World& w) { return w.autopilotUI.camera != nullptr; }},
      {"goals",
       [](World& w) { w.scenarioGoalsUI.show(&w.globalState, w.assets, SDL_Point{200, 200}); },
       [](World& w) { w.scenarioGoalsUI.closeButton.state = BUTTON_HOVER; },
       [](World& w) { return !w.scenarioGoalsUI.isVisible(); },
       [](World& w) { return !w.scenarioGoalsUI.isVisible(); },
       [](World& w) { w.scenarioGoalsUI.camera = nullptr; },
       [](World& w) { return w.scenarioGoalsUI.camera != nullptr; }},
      {"coin market",
       [](World& w) { w.coinMarketUI.show(&w.globalState, w.assets); },
       [](World& w) {
         w.coinMarketUI.pointerInside = true;
         w.coinMarketUI.closeButton.state = BUTTON_HOVER;
       },
       [](World& w) { return !w.coinMarketUI.isVisible(); },
       [](World& w) { return !w.coinMarketUI.isVisible(); },
       [](World& w) { w.coinMarketUI.panel.x = kUnset; },
       [](World& w) { return w.coinMarketUI.panel.x != kUnset; }},
      // The garage takes only the points over its panel: the pointer stands on a tab it does not show.
      {"garage",
       [](World& w) {
         w.globalState.garage->showBuildAndCart();
         w.globalState.garage->closeBuildScreen();
         w.globalState.garage->topTab = topTabComponents;
       },
       [](World& w) {
         ShopHover& hover = w.shopWindow.hoverOf(*w.globalState.garage);
         hover.mouseInside = true;
         hover.hoveredTopTab = topTabFurniture;
       },
       [](World& w) { return w.globalState.garage->topTab == topTabFurniture; },
       [](World& w) { return !w.globalState.garage->isVisible(); },
       [](World& w) { w.shopWindow.hoverOf(*w.globalState.garage).buyButtonHovered = true; },
       [](World& w) { return !w.shopWindow.hoverOf(*w.globalState.garage).buyButtonHovered; }},
  };
}

// Every pair of rows, the front one earlier in the table, with the pair named in the failures.
void forEachPair(const std::function<void(const WindowRow& front, const WindowRow& back)>& check) {
  const std::vector<WindowRow> rows = windowRows();
  for (size_t f = 0; f < rows.size(); f++)
    for (size_t b = f + 1; b < rows.size(); b++) {
      SCOPED_TRACE(std::string(rows[f].name) + " over " + rows[b].name);
      check(rows[f], rows[b]);
    }
}

class WindowOrder : public world_test::PointerTest {
protected:
  void TearDown() override {
    world.software.close();
    softwarePC().reset();
    PointerTest::TearDown();
  }
  // Opens the two windows (the back one first) and arms both for a click.
  void openPair(const WindowRow& front, const WindowRow& back) {
    world.closeScreens();
    // "Close every screen" leaves the pause window and the garage open.
    world.pauseWindow.close();
    world.globalState.garage->close();
    // The phone closes with an animation that the frames would play: here it is gone at once.
    world.phone.visible = false;
    world.phone.closeProgress = 0;
    back.open(world);
    front.open(world);
    back.armClick(world);
    front.armClick(world);
    ASSERT_FALSE(front.closed(world)) << front.name;
    ASSERT_FALSE(back.closed(world)) << back.name;
  }
};

TEST_F(WindowOrder, OfTwoOpenWindowsTheFrontOneTakesTheClickAndEscape) {
  forEachPair([&](const WindowRow& front, const WindowRow& back) {
    openPair(front, back);
    EXPECT_TRUE(world.onMouseAction(SDL_Point{400, 300}, hintLeftClick));
    EXPECT_TRUE(front.clicked(world)) << "the click goes to the window in front";
    EXPECT_FALSE(back.clicked(world)) << "and never to the one behind";

    openPair(front, back);
    EXPECT_TRUE(world.esc());
    EXPECT_TRUE(front.closed(world)) << "Escape closes the window in front";
    EXPECT_FALSE(back.closed(world)) << "and leaves the one behind open";
    EXPECT_FALSE(world.pauseWindow.isVisible());
  });
}

// (The front rows among themselves: the pairs above.)
TEST_F(WindowOrder, TheSkillsWindowStandsBeforeEveryWindowInFront) {
  for (const WindowRow& row : windowRows()) {
    if (row.overFront) continue;
    SCOPED_TRACE(row.name);
    world.closeScreens();
    world.phone.visible = false;
    world.phone.closeProgress = 0;
    row.open(world);
    row.armClick(world);
    world.skillUI.show(&world.globalState, nullptr, SDL_Point{300, 200}, skillModeResearchTarget, 0, nullptr);
    world.skillUI.closeButton.state = BUTTON_HOVER;
    EXPECT_TRUE(world.onMouseAction(SDL_Point{400, 300}, hintLeftClick));
    EXPECT_FALSE(world.skillUI.isOpen()) << "the click closes the skills window";
    EXPECT_FALSE(row.clicked(world)) << "and never reaches the window under it";
    world.skillUI.show(&world.globalState, nullptr, SDL_Point{300, 200}, skillModeResearchTarget, 0, nullptr);
    EXPECT_TRUE(world.esc());
    EXPECT_FALSE(world.skillUI.isOpen());
    EXPECT_FALSE(row.closed(world)) << "Escape closes the skills window first";
  }
}

TEST_F(WindowOrder, TheGarageTakesOnlyPointsOverItsPanelAndOutlivesCloseEveryScreen) {
  world.globalState.garage->showBuildAndCart();
  world.globalState.garage->closeBuildScreen();
  ShopHover& hover = world.shopWindow.hoverOf(*world.globalState.garage);
  hover.hoveredTopTab = -1;
  hover.mouseInside = false;
  EXPECT_FALSE(world.shopWindow.garageRow.takesPointer(SDL_Point{5, 5})) << "beside its panel the click goes on";
  hover.mouseInside = true;
  EXPECT_TRUE(world.shopWindow.garageRow.takesPointer(SDL_Point{5, 5}));
  world.closeScreens();
  EXPECT_TRUE(world.globalState.garage->isVisible());
  // The phone closes with an animation that the frames would play: here it is gone at once.
  world.phone.visible = false;
  world.phone.closeProgress = 0;
  world.pauseWindow.close();
  EXPECT_EQ(world.frontWindow(), &world.shopWindow.garageRow) << "alone, the garage is the window in front";
}

TEST_F(WindowOrder, TheCoinCreationWindowStandsInFrontOfItsCoinMarket) {
  world.coinMarketUI.show(&world.globalState, nullptr);
  world.coinMarketUI.coinUI.show(&world.globalState, nullptr, SDL_Point{300, 200});
  world.coinMarketUI.closeButton.state = BUTTON_HOVER;
  world.coinMarketUI.pointerInside = true;
  world.coinMarketUI.coinUI.closeButton.state = BUTTON_HOVER;
  EXPECT_TRUE(world.onMouseAction(SDL_Point{400, 300}, hintLeftClick));
  EXPECT_FALSE(world.coinMarketUI.coinUI.isVisible()) << "the click closes the creation window";
  EXPECT_TRUE(world.coinMarketUI.isVisible()) << "the market stays";

  world.coinMarketUI.coinUI.show(&world.globalState, nullptr, SDL_Point{300, 200});
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(world.coinMarketUI.coinUI.isVisible());
  EXPECT_TRUE(world.coinMarketUI.isVisible());
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(world.coinMarketUI.isVisible());
}

TEST_F(WindowOrder, TheCoinMarketTakesOnlyPointsInsideItsPanel) {
  world.coinMarketUI.show(&world.globalState, nullptr);
  world.coinMarketUI.closeButton.state = BUTTON_HOVER;
  world.coinMarketUI.pointerInside = false;
  EXPECT_TRUE(world.onMouseAction(SDL_Point{5, 5}, hintLeftClick));
  EXPECT_TRUE(world.coinMarketUI.isVisible()) << "outside its panel the click goes on to what lies below";
  world.coinMarketUI.pointerInside = true;
  EXPECT_TRUE(world.onMouseAction(SDL_Point{5, 5}, hintLeftClick));
  EXPECT_FALSE(world.coinMarketUI.isVisible());
}

// The side panel's facility list and the shop's cart are the table's last rows and take only the wheel: with
// the shop open and the pointer over the facility list, the click and Escape are the shop's and the wheel
// scrolls the list; elsewhere it scrolls the cart on the cart tab.
TEST_F(WindowOrder, TheFacilityListAndTheCartTakeOnlyTheWheelAfterEveryWindow) {
  const size_t n = world.windowTable.size();
  ASSERT_GE(n, 2u);
  EXPECT_EQ(world.windowTable[n - 2], &world.facilityListRow);
  EXPECT_EQ(world.windowTable[n - 1], &world.shopWindow.cartRow);
  world.phone.visible = false;
  world.phone.closeProgress = 0;
  Shop& shop = *world.globalState.shop;
  shop.mode = shopCatalogue;
  shop.build.setActive(buildTabBuild);
  world.facilityList.pointerInList = true;
  for (GameWindow* row : {static_cast<GameWindow*>(&world.facilityListRow), static_cast<GameWindow*>(&world.shopWindow.cartRow)}) {
    EXPECT_FALSE(row->isOpen());
    EXPECT_FALSE(row->takesPointer(SDL_Point{1200, 300}));
  }
  EXPECT_EQ(world.frontWindow(), &world.shopWindow);
  BuildHover& hover = world.shopWindow.hoverOf(shop).build;
  hover.mouseInside = true;
  hover.hoveredTab = buildTabCart;
  EXPECT_TRUE(world.onMouseAction(SDL_Point{1200, 300}, hintLeftClick));
  EXPECT_TRUE(shop.build.isActiveTab(buildTabCart)) << "the click is the shop's";
  ScrollBar& cart = world.shopWindow.widgets.cartScroll;
  cart.visible = true;
  cart.maxPosition = world.facilityListScroll.maxPosition = 1000;
  cart.position = world.facilityListScroll.position = 100;
  world.onMouseWheel(nullptr, -1);
  EXPECT_GT(world.facilityListScroll.pos(), 100) << "over the facility list the wheel scrolls the list";
  EXPECT_EQ(cart.pos(), 100);
  world.facilityList.pointerInList = false;
  world.onMouseWheel(nullptr, -1);
  EXPECT_GT(cart.pos(), 100) << "elsewhere the cart";
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(shop.isVisible()) << "Escape is the shop's";
}

TEST(WindowOrderDrawing, OfTwoOpenWindowsOnlyTheFrontOneIsDrawnUnlessItIsAFrontRow) {
  forEachPair([](const WindowRow& front, const WindowRow& back) {
    view_test::ViewRig rig;
    rig.makeFacility(6, 6);
    World& world = rig.world;
    world.screenMode = 0;
    back.open(world);
    front.open(world);
    front.clearDrawMark(world);
    back.clearDrawMark(world);
    world.skillUI.show(&world.globalState, nullptr, SDL_Point{300, 200}, skillModeSearchCriteria, 0, nullptr);
    world.skillUI.camera = nullptr;
    world.draw(&rig.camera(), 0.016f);
    EXPECT_TRUE(front.drawn(world)) << "the window in front is drawn";
    if (front.overFront) {
      EXPECT_TRUE(back.drawn(world)) << "a front row is drawn over the one behind";
    } else {
      EXPECT_FALSE(back.drawn(world)) << "the one behind is not";
    }
    EXPECT_NE(world.skillUI.camera, nullptr) << "the skills window is drawn over the window in front";
    world.skillUI.close();
    world.software.close();
    softwarePC().reset();
  });
}

}  // namespace
