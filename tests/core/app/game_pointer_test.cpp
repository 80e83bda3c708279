// The game screen's pointer and keys through the frame loop: SDL events pushed into the real loop pick an item
// up, turn it and put it down again, and the hint bar follows the pointer frame by frame.
#include "core/app/Main.h"

#include "core/app/AppTestUtil.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/Menu.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GamePointer : public ::testing::Test {
protected:
  static constexpr int kW = 1280;
  static constexpr int kH = 720;

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    // The pointer is moved through a hidden window, as the player's mouse moves it.
    window = SDL_CreateWindow("pointer", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = new AssetManager(renderer, false);
    main = new Main(renderer, kW, kH, &joysticks, false, assets);
    main->clock.delay = [](uint32_t) {};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }
  void TearDown() override {
    delete main;
    delete assets;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  void choose(int action, int item) {
    main->current = &main->menu;
    main->menu.currentMenu = action;
    main->menu.currentItem = item;
    ASSERT_TRUE(main->loop());
  }
  void frames(int count) {
    for (int i = 0; i < count && main->running; i++) ASSERT_TRUE(main->loop());
  }
  // Moves the pointer to the point (render and window pixels are the same here) and lets two frames draw.
  void moveTo(SDL_Point at) {
    SDL_WarpMouseInWindow(window, at.x, at.y);
    frames(2);
  }
  void press(Uint8 button, SDL_Point at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = button;
      e.button.x = at.x;
      e.button.y = at.y;
      SDL_PushEvent(&e);
    }
    frames(1);
  }
  // The middle of the tile on screen.
  SDL_Point tileCentre(int x, int y) {
    const SDL_Rect r = World::getTargetRect(main->camera, x, y);
    return SDL_Point{r.x + r.w / 2, r.y + r.h / 2};
  }
  World& world() { return main->game.world; }
  std::string verb(int code) {
    auto& verbs = world().mouseHints.actionVerbs;
    return verbs.count(code) ? verbs.at(code) : std::string();
  }

  TempHome home;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  AssetManager* assets = nullptr;
  JoystickTable joysticks;
  Main* main = nullptr;
};

TEST_F(GamePointer, PickTurnAndLetGoThroughTheFrameLoop) {
  choose(MENU_ACTION_DEMO_ROOM, 0);
  ASSERT_EQ(main->current, &main->game);
  frames(2);
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  // The first single-tile item on the floor that the pointer may pick up (nobody stands there).
  Item* picked = nullptr;
  SDL_Point at{0, 0};
  for (Item* item : room->items) {
    if (!item->type() || item->type()->getCols(item->ori) != 1 || item->type()->getRows(item->ori) != 1) continue;
    at = tileCentre(item->posX, item->posY);
    if (at.x < 0 || at.y < 0 || at.x >= kW - World::getUIpanelWidth() || at.y >= kH) continue;
    moveTo(at);
    if (room->selection.item == item && verb(hintLeftButton) == "Pick up") {
      picked = item;
      break;
    }
  }
  ASSERT_NE(picked, nullptr) << "no item to pick up in the demo room";
  EXPECT_EQ(world().mouseHints.titlePart1, picked->name);
  EXPECT_EQ(verb(hintRightButton), "More actions");
  EXPECT_EQ(world().manipulatedObject.get(), nullptr);  // hovering never acts

  press(SDL_BUTTON_LEFT, at);
  ASSERT_EQ(world().manipulatedObject.get(), picked);
  EXPECT_EQ(world().manipulatedObject.source, heldFromFloor);
  frames(1);
  EXPECT_EQ(verb(hintRightButton), "Rotate");
  EXPECT_EQ(verb(hintEscape).empty(), !world().mouseHints.emphasised);  // offered once the place is allowed

  press(SDL_BUTTON_RIGHT, at);
  EXPECT_EQ(world().manipulatedObject.rotation, (picked->ori + 1) % 4);
  // Escape lets go: the item never left its place.
  pushKey(SDLK_ESCAPE);
  frames(1);
  EXPECT_EQ(world().manipulatedObject.get(), nullptr);
  EXPECT_EQ(main->current, &main->game);
  EXPECT_NE(std::find(room->items.begin(), room->items.end(), picked), room->items.end());
}

TEST_F(GamePointer, KeysAndTheWheelReachTheWorld) {
  choose(MENU_ACTION_DEMO_ROOM, 0);
  ASSERT_EQ(main->current, &main->game);
  world().onButtonSpeed(2);
  // The pause key twice: paused, then back at the speed that ran.
  for (double expected : {0.0, 60.0}) {
    pushKey(SDLK_SPACE);  // the pause key by default
    frames(1);
    EXPECT_EQ(world().globalState.clock.speed, expected);
  }
  moveTo(SDL_Point{kW / 3, kH / 2});
  const float zoom = main->camera.zoom;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  SDL_PushEvent(&wheel);
  frames(1);
  EXPECT_EQ(main->camera.zoom, std::min(zoom + 1, 4.0f));
}

}  // namespace
