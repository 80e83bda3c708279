// A new player's first game to its end: Play, North America on the selection screen, the deadline passes,
// the game-over screen, and a click back to the menu once it has finished.
#include "core/app/Main.h"

#include "core/GameTime.h"
#include "core/app/AppTestUtil.h"
#include "core/app/PushedEvents.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/menu/Menu.h"
#include "core/menu/MenuIds.h"
#include "objects/story/Challenge.h"

#include <gtest/gtest.h>

namespace {

class GameOverFlow : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = std::make_unique<AssetManager>(renderer, false);
    main = std::make_unique<Main>(renderer, 1280, 720, &joysticks, false, assets.get());
    main->clock.ticks = [this] { return now += 16; };
    main->clock.delay = [this](uint32_t ms) { now += ms; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }
  void TearDown() override {
    main.reset();
    assets.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  void frames(int count) {
    for (int i = 0; i < count && main->running; i++) ASSERT_TRUE(main->loop());
  }
  void click(SDL_Point at) {
    pushMouse(SDL_MOUSEMOTION, at);
    frames(2);
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
    frames(1);
    pushMouse(SDL_MOUSEBUTTONUP, at);
    frames(1);
  }

  TempHome home;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<AssetManager> assets;
  JoystickTable joysticks;
  std::unique_ptr<Main> main;
  uint32_t now = 0;
};

TEST_F(GameOverFlow, PlayNorthAmericaMissTheDeadlineAndReturnToTheMenu) {
  main->current = &main->menu;
  main->menu.currentMenu = MENU_ACTION_NEW_GAME;
  main->menu.currentItem = 0;
  ASSERT_TRUE(main->loop());
  ASSERT_EQ(main->current, &main->game);
  Game& game = main->game;
  ASSERT_EQ(game.world.screenMode, 1);
  // The map slides in within half a second; then the player clicks North America.
  frames(40);
  ScenarioButton* america = nullptr;
  for (auto& button : game.selector.scenarios.buttons)
    if (button->region.id == regionNorthAmerica) america = button.get();
  ASSERT_NE(america, nullptr);
  ASSERT_GT(america->box.w, 0);
  click(SDL_Point{america->box.x + america->box.w / 2, america->box.y + america->box.h / 2});
  ASSERT_EQ(game.world.screenMode, 0);
  GlobalState& state = game.world.globalState;
  ASSERT_NE(state.buildings.founder, nullptr);
  EXPECT_EQ(state.scenario.region.id, regionNorthAmerica);

  // The scenario's final objective runs; time passes its deadline.
  appendChallenge(state, goalNorthAmerica);
  state.datum = static_cast<double>(makeTime(2015, 3, 3, 10, 0, 0)) - 0.5;
  for (int i = 0; i < 200 && !game.gameOver.isActive(); i++) frames(1);
  ASSERT_TRUE(game.gameOver.isActive()) << GameTime(state.datum).asString() << " speed " << state.clock.speed << " challenges "
                                        << state.scenario.challenges.size();
  EXPECT_EQ(game.gameOver.mode, GameOverScreen::modeStarField);
  EXPECT_EQ(state.clock.speed, 0);

  // A click before the ending has run does nothing; afterwards it leads back to the menu.
  click(SDL_Point{640, 360});
  EXPECT_EQ(main->current, &main->game);
  frames(170);
  ASSERT_TRUE(game.gameOver.isFinished());
  click(SDL_Point{640, 360});
  EXPECT_EQ(main->current, &main->menu);
  EXPECT_TRUE(main->running);
}

}  // namespace
