// The game screen through the frame loop: "Play" starts a real game, save and exit, continue the same company,
// and a quit asked for on the loading screen ends the program.
#include "core/app/Main.h"

#include "core/Paths.h"
#include "core/app/AppTestUtil.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/menu/Menu.h"
#include "objects/facility/Facility.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class GameScreen : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = new AssetManager(renderer, false);
    main = new Main(renderer, 1280, 720, &joysticks, false, assets);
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
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // Chooses a menu action as the menu does when the player picks it.
  void choose(int action, int item) {
    main->current = &main->menu;
    main->menu.currentMenu = action;
    main->menu.currentItem = item;
    ASSERT_TRUE(main->loop());
  }
  void frames(int count) {
    for (int i = 0; i < count && main->running; i++) ASSERT_TRUE(main->loop());
  }
  // Points at the scenario of the region on the selection screen and clicks it, as a player would.
  void clickScenario(int region) {
    ScenarioSelector& selector = main->game.selector;
    selector.slideIn = 1;
    frames(1);
    for (auto& button : selector.scenarios.buttons) {
      if (button->region.id != region) continue;
      SDL_Point at{button->box.x + button->box.w / 2, button->box.y + button->box.h / 2};
      pushMouse(SDL_MOUSEMOTION, at);
      frames(2);
      pushMouse(SDL_MOUSEBUTTONDOWN, at);
      frames(1);
      pushMouse(SDL_MOUSEBUTTONUP, at);
      frames(1);
      return;
    }
    FAIL() << "no scenario of region " << region;
  }
  static void pushMouse(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = at.x;
      e.motion.y = at.y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = at.x;
      e.button.y = at.y;
    }
    SDL_PushEvent(&e);
  }

  TempHome home;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  AssetManager* assets = nullptr;
  JoystickTable joysticks;
  Main* main = nullptr;
};

TEST_F(GameScreen, SelectionHintsShowInTheHintBarAndARefusedClickPulses) {
  choose(MENU_ACTION_NEW_GAME, 0);
  ASSERT_EQ(main->current, &main->game);
  World& world = main->game.world;
  ScenarioSelector& selector = main->game.selector;
  selector.slideIn = 1;
  frames(1);
  ScenarioButton* locked = nullptr;
  for (auto& button : selector.scenarios.buttons)
    if (!button->unlocked) locked = button.get();
  ASSERT_NE(locked, nullptr);
  const SDL_Point at{locked->box.x + locked->box.w / 2, locked->box.y + locked->box.h / 2};
  pushMouse(SDL_MOUSEMOTION, at);
  frames(2);
  EXPECT_EQ(world.mouseHints.titlePart1, locked->name);
  EXPECT_EQ(world.mouseHints.actionVerbs, (std::map<int32_t, std::string>{{hintLeftButton, "Start scenario"}}));
  EXPECT_EQ(world.mouseHints.message.rfind("Locked. ", 0), 0u);
  EXPECT_EQ(world.mouseHints.pulseScale, 1.0f);
  pushMouse(SDL_MOUSEBUTTONDOWN, at);
  frames(1);
  EXPECT_GT(world.mouseHints.pulseScale, 1.0f);  // the refusal pulses, then runs down over the next frames
  EXPECT_LE(world.mouseHints.pulseScale, MouseActionHints::kPulseStart);
  EXPECT_EQ(world.screenMode, 1);
}

TEST_F(GameScreen, PlayStartsAGameThatSavesOnExitAndContinuesTheSameCompany) {
  choose(MENU_ACTION_NEW_GAME, 0);
  ASSERT_EQ(main->current, &main->game);
  World& world = main->game.world;
  EXPECT_EQ(world.screenMode, 1);
  EXPECT_EQ(world.saveSlot, 1);
  clickScenario(regionNorthAmerica);
  ASSERT_EQ(world.screenMode, 0);
  ASSERT_NE(world.globalState.buildings.founder, nullptr);
  std::string company = world.globalState.profile.companyName;
  world.onButtonSpeed(3);
  frames(20);
  double played = world.globalState.datum;
  // Escape opens the pause window; Enter there saves and leaves for the menu.
  pushKey(SDLK_ESCAPE);
  frames(2);
  ASSERT_TRUE(world.windows.pauseVisible);
  pushKey(SDLK_RETURN);
  frames(2);
  ASSERT_EQ(main->current, &main->menu);
  ASSERT_TRUE(std::filesystem::exists(getSavePath(1)));

  choose(MENU_ACTION_LOAD_SLOT, 0);
  ASSERT_EQ(main->current, &main->game);
  EXPECT_EQ(world.globalState.loadError, "");
  EXPECT_EQ(world.globalState.profile.companyName, company);
  EXPECT_EQ(world.globalState.datum, played);
  EXPECT_EQ(world.saveSlot, 1);
  EXPECT_NE(world.globalState.getCurrentFacility(), nullptr);
}

TEST_F(GameScreen, QuitOnTheLoadingScreenStopsTheLoadAndEndsTheProgram) {
  choose(MENU_ACTION_DEMO_ROOM, 0);
  main->game.world.saveSlot = 2;
  ASSERT_TRUE(main->game.world.save(false));
  // The player closes the window while the file is read.
  main->game.loadProgress.callback = [this](int32_t position) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return main->game.drawLoadingScreen(position);
  };
  choose(MENU_ACTION_LOAD_SLOT, 1);
  EXPECT_TRUE(main->game.quitRequested());
  EXPECT_FALSE(main->running);
  EXPECT_TRUE(main->game.world.globalState.buildings.facilities.empty());
}

}  // namespace
