// The world screen's keys, the wheel's routing and the controller on the scenario selection.
#include <SDL.h>

#include <functional>
#include <memory>

#include "../../core/gfx/GfxTestSupport.h"
#include "WorldPointerSupport.h"
#include "core/KeyBindings.h"
#include "core/gfx/Camera.h"
#include "objects/screens/ScenarioSelector.h"
#include "objects/shop/Shop.h"

namespace {

using world_test::PointerTest;

// Fixture that points the world at its own key bindings, so the codes that key() reads are the
// ones the world reacts to.
class Keys : public PointerTest {
protected:
  void SetUp() override {
    PointerTest::SetUp();
    // Without this the world would read other bindings, and a key() code could mean nothing or
    // something else to it.
    world.keys = &bindings;
  }
  // The key bound under the settings key.
  int key(const char* settingsKey) const {
    // Matches the settings key by string content, skipping slots that have no settings key.
    for (int slot = 0; slot < KeyBindings::kSlots; slot++)
      if (keyBindingSlots[slot].settingsKey && std::string(keyBindingSlots[slot].settingsKey) == settingsKey) return bindings.keys[slot];
    // An unknown name gives 0, so a mistyped name sends key 0 instead of failing here.
    return 0;
  }
  // Each handled world key in these tests plays this click once, so the count shows how many
  // presses were taken.
  int clicks() const { return count("UI_Click_Metallic_Bright_mono.wav"); }
  KeyBindings bindings;
};

// Speed button 2 sets 60. The first pause sets 0, and the second pause restores the 60 that ran,
// not a default. SPEED4 then sets 28800.
TEST_F(Keys, PauseTwiceResumesTheSpeedThatRan) {
  world.onButtonSpeed(2);
  ASSERT_EQ(world.globalState.clock.speed, 60);
  world.onKeyDown(key("keySPEED0"));
  EXPECT_EQ(world.globalState.clock.speed, 0);
  world.onKeyDown(key("keySPEED0"));
  EXPECT_EQ(world.globalState.clock.speed, 60);
  world.onKeyDown(key("keySPEED4"));
  EXPECT_EQ(world.globalState.clock.speed, 28800);
  // Three clicks: two pauses and one speed key; the button press adds none.
  EXPECT_EQ(clicks(), 3);
  // A key bound to nothing of the world does nothing, silently.
  world.onKeyDown(SDLK_F12);
  EXPECT_EQ(clicks(), 3);
}

// Each case is the slot, the message timer before, and the timer after. Only slot 1 with no
// message showing saves and starts the timer at 2. Slots 0 and -1, or a timer already at 0.5 or
// -0.5, leave the timer as it was, yet every case still clicks once.
TEST_F(Keys, QuickSaveOnlyOnASlotWithoutAMessageShowing) {
  struct Case {
    int slot;
    float timer;
    float after;
  } cases[] = {{1, 0, 2}, {0, 0, 0}, {-1, 0, 0}, {3, 0.5f, 0.5f}, {3, -0.5f, -0.5f}};
  for (const Case& c : cases) {
    world.saveSlot = c.slot;
    world.saveMessages.saveMessageTimer = c.timer;
    // Clears the heard sounds so clicks() counts this case's press alone.
    heard.clear();
    world.onKeyDown(key("keySAVE"));
    EXPECT_EQ(world.saveMessages.saveMessageTimer, c.after) << c.slot << " " << c.timer;
    EXPECT_EQ(clicks(), 1) << c.slot;
  }
  // The last case left the timer at -0.5; this sets it back to 0.
  world.saveMessages.saveMessageTimer = 0;
}

// HEAT sets the numbers group and NOISE toggles the floor group on and off. DUST then replaces
// temperature in the numbers group, so the two groups keep their own layers.
TEST_F(Keys, LayerKeysToggleTheOverlays) {
  world.onKeyDown(key("keyHEAT"));
  EXPECT_EQ(world.displayLayers.get(hudGroupNumbers), layerTemperature);
  world.onKeyDown(key("keyNOISE"));
  EXPECT_EQ(world.displayLayers.get(hudGroupFloor), layerNoise);
  world.onKeyDown(key("keyNOISE"));
  EXPECT_EQ(world.displayLayers.get(hudGroupFloor), layerNone);
  world.onKeyDown(key("keyDUST"));
  EXPECT_EQ(world.displayLayers.get(hudGroupNumbers), layerDust);
}

TEST_F(Keys, FounderKeyBringsTheFounderOverUnlessJailed) {
  Facility* home = nullptr;
  Person* founder = world.globalState.findFounder(&home);
  ASSERT_NE(founder, nullptr);
  // Already here: only the click.
  world.globalState.setCurrentFacility(home, true);
  world.onKeyDown(key("keyFOUNDER"));
  EXPECT_EQ(clicks(), 1);
  // A 6 by 6 facility with a concrete building, made current, gives the founder somewhere else to
  // be brought to.
  Facility* other = world.globalState.addFacility();
  other->setSize(6, 6, 3);
  other->addBuilding(0, 0, 6, 6, floorConcrete);
  world.globalState.setCurrentFacility(other, true);
  world.onKeyDown(key("keyFOUNDER"));
  Facility* now = nullptr;
  // The founder now belongs to the new facility, and the click count rises to 2.
  EXPECT_EQ(world.globalState.findFounder(&now), founder);
  EXPECT_EQ(now, other);
  EXPECT_EQ(clicks(), 2);
  // Jailed: the founder stays in the jail.
  world.arrestPlayer(1, 1000, "arrested");
  Facility* jail = nullptr;
  world.globalState.findFounder(&jail);
  ASSERT_TRUE(jail && jail->building.isJail);
  // From the home facility the key would normally fetch the founder. Jailed, the founder stays
  // put, but the press still clicks.
  world.globalState.setCurrentFacility(home, true);
  world.onKeyDown(key("keyFOUNDER"));
  world.globalState.findFounder(&now);
  EXPECT_EQ(now, jail);
  EXPECT_EQ(clicks(), 3);
}

// With the pointer in the facility list, a wheel of -2 moves the list from 100 to 100 + 2 *
// wheelSpeed and leaves the zoom at 2. Outside the list, +1 zooms 2 to 3 and -1 zooms back to 2.
TEST_F(Keys, WheelScrollsTheListUnderThePointerElseZooms) {
  gfxtest::Canvas canvas(800, 600);
  {
    Camera camera(canvas.renderer, 800, 600);
    camera.zoom = 2;
    // A maximum of 1000 leaves room above 100 for the expected position.
    world.facilityListScroll.maxPosition = 1000;
    world.facilityListScroll.position = 100;
    world.facilityList.pointerInList = true;
    world.onMouseWheel(&camera, -2);
    EXPECT_EQ(world.facilityListScroll.pos(), 100 + 2 * sounds.wheelSpeed);
    EXPECT_EQ(camera.zoom, 2);
    world.facilityList.pointerInList = false;
    world.onMouseWheel(&camera, 1);
    EXPECT_EQ(camera.zoom, 3);
    world.onMouseWheel(&camera, -1);
    EXPECT_EQ(camera.zoom, 2);
    // At the closest zoom the wheel away changes nothing.
    camera.zoom = 4;
    const int x = camera.viewX, y = camera.viewY;
    world.onMouseWheel(&camera, 3);
    EXPECT_EQ(camera.zoom, 4);
    EXPECT_EQ(camera.viewX, x);
    EXPECT_EQ(camera.viewY, y);
  }
}

// A modal window with a list takes the wheel wherever the pointer is on it: its list scrolls and the facility
// behind never zooms, also with the pointer beside the list.
TEST_F(Keys, WheelOverAModalWindowScrollsItsListAndNeverZooms) {
  // The PC item outlives the loop because the software row captures it by reference.
  std::unique_ptr<Item> pc = world.setupPC();
  // Each row opens one modal window, returns that window's scroll bar, and knows how to close it
  // again.
  struct Row {
    const char* name;
    std::function<ScrollBar&(World&)> open;
    std::function<void(World&)> close;
  };
  const Row rows[] = {
      {"hiring",
       [](World& w) -> ScrollBar& {
         w.hrUI.show(&w.globalState, nullptr, SDL_Point{200, 200}, false);
         // Only the hiring window has its bar marked shown by hand; the other rows just open their
         // window.
         w.hrUI.scrollBarShown = true;
         return w.hrUI.scrollBar;
       },
       [](World& w) { w.hrUI.close(); }},
      {"real estate",
       [](World& w) -> ScrollBar& {
         w.realEstateUI.show(&w.globalState, nullptr, SDL_Point{200, 200}, w.registry);
         return w.realEstateUI.scrollBar;
       },
       [](World& w) { w.realEstateUI.close(); }},
      {"software",
       [&pc](World& w) -> ScrollBar& {
         w.software.setItem(pc.get(), nullptr, nullptr, w.globalState.datum);
         return w.software.scrollBar;
       },
       [](World& w) { w.software.close(); }},
  };
  gfxtest::Canvas canvas(800, 600);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets a fresh camera at zoom 2, so an unwanted zoom shows up as a change from 2.
    Camera camera(canvas.renderer, 800, 600);
    camera.zoom = 2;
    world.phone.visible = false;
    ScrollBar& bar = row.open(world);
    bar.maxPosition = 1000;
    bar.position = 100;
    world.onMouseWheel(&camera, -2);
    EXPECT_EQ(bar.pos(), 100 + 2 * sounds.wheelSpeed);
    EXPECT_EQ(camera.zoom, 2) << "the facility behind does not zoom";
    // Closes the window so the next row starts with only its own window open.
    row.close(world);
  }
}

// The open shop on its cart tab: the wheel scrolls the cart wherever the pointer is, except over the shop's
// list (which scrolls the list) and over the side panel's facility list (which the shop leaves uncovered).
TEST_F(Keys, WheelOnTheShopsCartPageScrollsTheCart) {
  gfxtest::Canvas canvas(800, 600);
  Camera camera(canvas.renderer, 800, 600);
  camera.zoom = 2;
  Shop& shop = *world.globalState.shop;
  // Catalogue mode with the cart tab active is the state in which the cart bar can take the wheel.
  shop.mode = shopCatalogue;
  shop.build.setActive(buildTabCart);
  ScrollBar& cart = world.shopWindow.widgets.cartScroll;
  cart.visible = true;
  cart.maxPosition = 1000;
  cart.position = 100;
  world.facilityListScroll.maxPosition = 1000;
  world.facilityListScroll.position = 100;
  struct Case {
    const char* where;
    bool overFacilityList, cartTab, barShown;
    int cartAfter, listAfter, zoomAfter;
  };
  // The distance one wheel event of -2 moves any list here.
  const int step = 2 * sounds.wheelSpeed;
  // Each case lists the pointer place, the tab and whether the bar is shown, then the cart, list
  // and zoom afterwards. Only the cart tab with its bar shown and the pointer off the facility
  // list scrolls the cart. Over the facility list, that list scrolls instead. With the build tab
  // or a hidden bar, the wheel falls through to the camera, and zoom goes from 2 to 1.
  const Case cases[] = {
      {"over the cart page", false, true, true, 100 + step, 100, 2},
      {"over the facility list", true, true, true, 100, 100 + step, 2},
      {"on the build tab", false, false, true, 100, 100, 1},
      {"with the cart's bar hidden", false, true, false, 100, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // Resets every value a case can change, so the cases do not depend on their order.
    cart.position = 100;
    world.facilityListScroll.position = 100;
    camera.zoom = 2;
    world.facilityList.pointerInList = c.overFacilityList;
    shop.build.setActive(c.cartTab ? buildTabCart : buildTabBuild);
    cart.visible = c.barShown;
    world.onMouseWheel(&camera, -2);
    EXPECT_EQ(cart.pos(), c.cartAfter);
    EXPECT_EQ(world.facilityListScroll.pos(), c.listAfter);
    EXPECT_EQ(camera.zoom, c.zoomAfter);
  }
  // Leaves the pointer outside the list and the shop closed for later tests.
  world.facilityList.pointerInList = false;
  shop.close();
}

// The selector's mouse moves are counted instead of performed, so each taken direction shows up as
// one move.
TEST_F(Keys, ControllerMovesOnlyOnTheSelection) {
  ScenarioSelector selector;
  // Inits the selector with the world's achievement queries and null for the other two arguments.
  selector.init(nullptr, world.achievementQueries, nullptr);
  int moves = 0;
  selector.moveMouse = [&](int, int) { moves++; };
  world.scenarioScreen = &selector;
  // In the facility view the controller is the game screen's.
  EXPECT_TRUE(world.onControllerInput(22));
  EXPECT_TRUE(world.onControllerInput(20));
  EXPECT_EQ(moves, 0);
  world.screenMode = 1;
  // In screen mode 1 each of these twelve codes is taken and moves the pointer once, giving 12
  // moves.
  for (int direction : {1, 2, 3, 4, 13, 14, 15, 16, 21, 22, 23, 24}) EXPECT_TRUE(world.onControllerInput(direction)) << direction;
  EXPECT_EQ(moves, 12);
  // These codes are taken without moving, so the count stays at 12.
  for (int other : {7, 8, 9, 12, 17, 19}) EXPECT_TRUE(world.onControllerInput(other)) << other;
  EXPECT_EQ(moves, 12);
  EXPECT_FALSE(world.onControllerInput(20));  // back leaves
  EXPECT_FALSE(world.onControllerInput(6));
  // The selector is a local; clearing the pointer keeps the world from holding it after the test
  // ends.
  world.scenarioScreen = nullptr;
  world.screenMode = 0;
}

}  // namespace
