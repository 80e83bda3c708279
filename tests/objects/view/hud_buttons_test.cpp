// The HUD buttons without a window: their order and first states, speeds, layer clicks and keys, zoom centring, layer numbers.
#include "objects/world/WorldTestSupport.h"

#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/shop/Shop.h"

namespace {

using world_test::WorldTest;

class Hud : public WorldTest {
protected:
  // The buttons of a group in list order.
  std::vector<Button*> group(int g) {
    std::vector<Button*> found;
    for (const auto& button : world.hudButtons)
      if (button->group == g) found.push_back(button.get());
    return found;
  }
  // The position of the one pressed button of the group, -1 when none is or several are.
  int pressedIn(int g) {
    int at = -1, pressed = 0;
    std::vector<Button*> buttons = group(g);
    for (size_t i = 0; i < buttons.size(); i++)
      if (buttons[i]->pressed) {
        at = static_cast<int>(i);
        pressed++;
      }
    return pressed == 1 ? at : -1;
  }
};

TEST_F(Hud, ButtonsStandInCreationOrderWithTheirFirstStates) {
  std::vector<int> groups;
  for (const auto& button : world.hudButtons) groups.push_back(button->group);
  const std::vector<int> expected = {5, 5, 5, 6, 5, 5, 7, 5, 0, 1, 2, 3, 4, 9, 9, 9, 9, 10, 10, 10, 10,
                                     11, 11, 11, 11, 12, 12, 12, 13, 13, 14, 14};
  EXPECT_EQ(groups, expected);
  EXPECT_EQ(world.hudButtons[0]->title, "Shop");
  EXPECT_EQ(world.hudButtons[3]->description, "Messages and apps");
  EXPECT_EQ(world.hudButtons[9]->description, "Speed: 1x (real time)");
  EXPECT_EQ(world.hudButtons[8]->shortcut, "Shortcut: SPACE");
  EXPECT_EQ(world.hudButtons[18]->title, "Numbers overlay: temperature in degrees");
  EXPECT_EQ(world.hudButtons[18]->shortcut, "Shortcut: H");
  EXPECT_EQ(world.hudButtons[17]->shortcut, "");
  EXPECT_EQ(pressedIn(1), 0);
  for (int g = 9; g <= 14; g++) EXPECT_EQ(pressedIn(g), 0) << g;
  // A second start rebuilds the same list.
  world.init(nullptr, nullptr);
  EXPECT_EQ(world.hudButtons.size(), expected.size());
}

TEST_F(Hud, SpeedButtonsFollowTheSpeedAndSettingsPausesRememberingIt) {
  startGame(0);
  for (int index = 0; index <= 4; index++) {
    world.onButtonSpeed(index);
    EXPECT_EQ(world.globalState.clock.speed, kGameSpeeds[index]);
    for (int g = 0; g <= 4; g++) EXPECT_EQ(group(g)[0]->pressed, g == index) << index << " " << g;
  }
  world.onButtonSpeed(3);
  world.hudButtons[7]->onClick(world, *world.hudButtons[7]);  // settings
  EXPECT_EQ(world.globalState.clock.speed, 0);
  EXPECT_EQ(world.speeds.speedBeforePause, 3600);
  EXPECT_TRUE(group(0)[0]->pressed);
  world.esc();
  world.onButtonSpeed(0);
  world.onButtonSettings(false);
  EXPECT_EQ(world.speeds.speedBeforePause, 0);
}

TEST_F(Hud, FirstLayerClickOnlyOpensThePanel) {
  Button& dust = *group(11)[2];
  dust.onClick(world, dust);
  EXPECT_EQ(world.displayLayers.panelTimer, 30);
  EXPECT_EQ(world.displayLayers.get(11), 0);
  EXPECT_EQ(pressedIn(11), 0);
  dust.onClick(world, dust);
  EXPECT_EQ(world.displayLayers.get(11), 2);
  EXPECT_EQ(pressedIn(11), 2);
  EXPECT_EQ(pressedIn(10), 0);  // other groups keep theirs
}

TEST_F(Hud, LayerKeysSwitchNumbersFloorAndObjectsTogether) {
  struct Step {
    int kind;
    int numbers, floor, objects;
  };
  // Heat twice returns to the defaults; heat then dust goes straight from temperature to dust.
  const std::vector<std::vector<Step>> runs = {
      {{1, 1, 1, 1}, {1, 0, 0, 0}},
      {{1, 1, 1, 1}, {2, 2, 2, 1}, {2, 0, 0, 0}},
      {{3, 3, 3, 1}, {1, 1, 1, 1}},
  };
  for (const auto& run : runs) {
    world.displayLayers = DisplayLayers();
    world.initButtons();
    for (const Step& step : run) {
      world.toggleLayer(step.kind);
      EXPECT_EQ(world.displayLayers.get(10), step.numbers) << step.kind;
      EXPECT_EQ(world.displayLayers.get(11), step.floor) << step.kind;
      EXPECT_EQ(world.displayLayers.get(12), step.objects) << step.kind;
      EXPECT_EQ(pressedIn(10), step.numbers);
      EXPECT_EQ(pressedIn(11), step.floor);
      EXPECT_EQ(pressedIn(12), step.objects);
      EXPECT_EQ(world.displayLayers.panelTimer, 30);
    }
  }
  // Switching on from another choice of objects (hidden) still switches on.
  world.displayLayers = DisplayLayers();
  world.displayLayers.selected[10] = 1;
  world.displayLayers.selected[11] = 1;
  world.displayLayers.selected[12] = 2;
  world.toggleLayer(1);
  EXPECT_EQ(world.displayLayers.get(12), 1);
}

TEST_F(Hud, ZoomButtonsKeepTheFacilityPointUnderTheScreenCentre) {
  startGame(0);
  Facility* facility = world.globalState.getCurrentFacility();
  ASSERT_NE(facility, nullptr);
  Camera camera(nullptr, 1280, 720);
  world.camera = &camera;
  World::centerFacilityCamera(&camera, *facility);
  camera.viewX += 37;  // off centre, so that the centre point is not a symmetric one
  camera.viewY -= 11;
  // The facility point under the centre, in zoom-1 pixels from the facility rectangle's corner.
  auto centrePoint = [&] {
    SDL_Rect r = World::getFacilityDrawRect(camera, *facility);
    float z = camera.zoom;
    return std::pair<float, float>((640 - r.x) / z, (360 - r.y) / z);
  };
  world.displayLayers.panelTimer = 30;
  auto before = centrePoint();
  for (int value : {3, 1, 0, 2, 3}) {
    Button& button = *group(9)[value];
    button.onClick(world, button);
    EXPECT_EQ(camera.zoom, value + 1);
    EXPECT_EQ(pressedIn(9), value);
    auto after = centrePoint();
    // Each step truncates to a pixel: the point stays within a pixel of where it was.
    EXPECT_NEAR(after.first, before.first, 1.0) << value;
    EXPECT_NEAR(after.second, before.second, 1.0) << value;
  }
  world.camera = nullptr;
}

TEST_F(Hud, LayerNumbersByOverlayKind) {
  startGame(0);
  Facility* facility = world.globalState.getCurrentFacility();
  ASSERT_NE(facility, nullptr);
  Tile* tile = facility->getTileAt(1, 1);
  ASSERT_NE(tile, nullptr);
  tile->heat.set(0, 0, 17.6);
  tile->noise.set(0, 0, 41.3);
  const SDL_Rect rect{100, 50, 48, 23};
  struct Case {
    int selected, override;
    bool adds;
    int value;
  };
  const Case cases[] = {
      {0, 0, false, 0},
      {1, 0, true, static_cast<int>(tile->getTemperature(world.globalState.scenario.region.climate, true))},
      {3, 0, true, static_cast<int>(tile->getNoise())},
      {2, 0, true, static_cast<int>(facility->getTileDust(1, 1))},
      {0, 1, true, static_cast<int>(tile->getTemperature(world.globalState.scenario.region.climate, true))},  // the override wins over "no numbers"
      {3, 2, true, static_cast<int>(facility->getTileDust(1, 1))},
      {0, 7, false, 0},
  };
  for (const Case& c : cases) {
    world.facilityFrame.layerNumbers.clear();
    world.displayLayers.selected[10] = c.selected;
    world.displayLayers.overlayOverride = c.override;
    world.addLayerNumber(facility, tile, rect, 1, 1);
    ASSERT_EQ(world.facilityFrame.layerNumbers.size(), c.adds ? 1u : 0u) << c.selected << " " << c.override;
    if (!c.adds) continue;
    const LayerNumber& n = world.facilityFrame.layerNumbers[0];
    EXPECT_EQ(n.x, 124);
    EXPECT_EQ(n.y, 61);
    EXPECT_EQ(n.value, c.value);
  }
}

TEST_F(Hud, ClickRunsTheButtonUnderThePointer) {
  startGame(0);
  for (const auto& button : world.hudButtons) button->state = BUTTON_IDLE;  // nothing drawn under the pointer
  Button& fastest = *group(4)[0];
  EXPECT_TRUE(world.onMouseDownLeft(SDL_Point{110, 110}));
  EXPECT_EQ(world.globalState.clock.speed, 1);
  fastest.state = BUTTON_HOVER;  // as its drawing leaves it with the pointer over it
  EXPECT_TRUE(world.onMouseDownLeft(SDL_Point{110, 110}));
  EXPECT_EQ(world.globalState.clock.speed, 28800);
  // Not while the pause stand-in shows.
  world.onButtonSettings(false);
  world.onMouseDownLeft(SDL_Point{110, 110});
  EXPECT_EQ(world.globalState.clock.speed, 0);
  // The target button remembers that the goals were seen; the shop button opens the shop.
  world.hudButtons[6]->onClick(world, *world.hudButtons[6]);
  EXPECT_TRUE(world.goalsOpened);
  world.hudButtons[0]->onClick(world, *world.hudButtons[0]);
  EXPECT_TRUE(world.globalState.shop->isVisible());
}

}  // namespace
