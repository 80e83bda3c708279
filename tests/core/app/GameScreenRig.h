// A fixture that runs the real program loop headless: a hidden window for the pointer, a software canvas,
// the menu and the game screen, driven by pushed SDL events and a clock that never sleeps.
#pragma once

#include "core/Random.h"
#include "core/Settings.h"
#include "core/app/AppTestUtil.h"
#include "core/app/PushedEvents.h"
#include "core/app/Main.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/Menu.h"
#include "objects/facility/Facility.h"
#include "objects/world/World.h"
#include "support/ScreenShots.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class GameScreenRig : public ::testing::Test {
public:
  static constexpr int kW = 1280;
  static constexpr int kH = 720;
  static constexpr uint32_t kSeed = 20101;

  // withFonts: load the settings, the atlases, the fonts and the text styles as the program does, so that
  // windows lay out their texts and the screen looks as in the game (the pointer tests need neither).
  explicit GameScreenRig(bool withFonts = true) : withFonts(withFonts) {}

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    if (withFonts && !TTF_WasInit()) TTF_Init();
    // The game screen reads the pointer from SDL's mouse state; a hidden window lets the tests move it.
    window = SDL_CreateWindow("game", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = new AssetManager(renderer, false);
    if (withFonts) {
      loadGameSettings(assets, getSettings());
      assets->imageManager.initData();
    }
    main = new Main(renderer, kW, kH, &joysticks, false, assets);
    // Fixed seeds: the same pushed events give the same game on every run. The building generator's last floor
    // draw is the program's too (it draws again while the floor repeats): a test run after another in the same
    // program starts from the same one as a test run alone.
    gRandom.seedFrom(kSeed);
    world().globalState.seedRandom(kSeed);
    Facility::lastGeneratedFloor = 0;
    main->clock.delay = [](uint32_t) {};
    if (withFonts) main->init();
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

  World& world() { return main->game.world; }

  // Chooses a menu action as the menu does when the player picks it.
  void choose(int action, int item) {
    main->current = &main->menu;
    main->menu.currentMenu = action;
    main->menu.currentItem = item;
    ASSERT_TRUE(main->loop());
  }
  void frames(int count) {
    for (int i = 0; i < count && main->running; i++) {
      steppedTicks += tickStep;
      ASSERT_TRUE(main->loop());
    }
  }
  // From now on every frame lasts stepMs of the loop's clock, whatever the machine's speed: the frame time
  // is then the same on every run (36 ms or more gives the longest frame the loop allows).
  void useSteppedClock(uint32_t stepMs) {
    tickStep = stepMs;
    steppedTicks = SDL_GetTicks();
    // Every reading moves the clock on by a millisecond, so that the loop's wait for the frame budget ends.
    main->clock.ticks = [this] { return ++steppedTicks; };
    main->clock.delay = [this](uint32_t ms) { steppedTicks += ms; };
  }

  // Moves the pointer as the player does (SDL's own motion; render and window pixels are the same here)
  // and lets two frames draw, so that what lies under the pointer is known.
  void moveTo(SDL_Point at) {
    SDL_WarpMouseInWindow(window, at.x, at.y);
    frames(2);
  }
  // A press and release of the button where the pointer is, and one frame.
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
  // Moves there, then clicks with the left button.
  void clickAt(SDL_Point at) {
    moveTo(at);
    press(SDL_BUTTON_LEFT, at);
  }
  // Walks the region in steps, a pointer move each, until the drawing reports what is looked for.
  SDL_Point findPoint(const SDL_Rect& region, int step, const std::function<bool()>& found) {
    for (int y = region.y; y < region.y + region.h; y += step)
      for (int x = region.x; x < region.x + region.w; x += step) {
        moveTo({x, y});
        if (found()) return {x, y};
      }
    ADD_FAILURE() << "nothing found in the region";
    return {-1, -1};
  }

  // Clicks the row of the shown menu page whose text is the given one, at the place the menu laid it out.
  void clickMenuItem(const std::string& text) {
    ASSERT_EQ(main->current, &main->menu);
    frames(1);
    Menu& menu = main->menu;
    MenuItems& items = menu.getCurrentMenu();
    for (int i = 0; i < static_cast<int>(items.size()); i++) {
      if (items[i]->plainText != text) continue;
      const int top = menu.rowTopsPage == menu.currentMenu && menu.rowTops.size() == items.size() + 1
                          ? (menu.rowTops[i] + menu.rowTops[i + 1]) / 2
                          : menu.getMenuTop() + i * menu.getLineHeight() + menu.getLineHeight() / 2;
      const SDL_Point at{menu.itemsRect.x + menu.itemsRect.w / 2, top};
      moveTo(at);
      pushMouse(SDL_MOUSEBUTTONDOWN, at);
      pushMouse(SDL_MOUSEBUTTONUP, at);
      frames(2);
      return;
    }
    FAIL() << "no menu item " << text;
  }
  // Points at the scenario of the region on the selection screen and clicks it, as a player would, clicks "Done"
  // on the founder's look, answers the story's secret and, unless it is to stay open, closes the phone.
  void clickScenario(int region, bool thenClosePhone = true) {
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
      frames(3);
      finishTheFounder();
      if (thenClosePhone) closePhone();
      return;
    }
    FAIL() << "no scenario of region " << region;
  }
  // A new game first asks for the story's secret: the player answers it and presses Return.
  void answerTheSecret() {
    frames(2);
    TextInput& entry = main->game.world.textInput;
    if (!entry.active) return;
    // A story that fills the answer in beforehand (a name the player may keep) is accepted as it stands.
    if (entry.text.empty()) {
      SDL_Event typed{};
      typed.type = SDL_TEXTINPUT;
      std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "a rig in the attic");
      SDL_PushEvent(&typed);
      frames(1);
    }
    pushKey(SDLK_RETURN);
    frames(2);
  }
  // The one way the hands close the phone: Escape steps back through its screens, each time its opening or
  // closing has ended, until it has closed; again when a message or a news item opens it on the way (a new game
  // shows the story's first messages on it; goals completed at once publish news).
  void closePhone() {
    World& w = main->game.world;
    for (int i = 0; i < 900 && w.isPhoneShown(); i++) {
      if (w.phone.closeProgress == 0 && w.phone.openProgress <= 0) pushKey(SDLK_ESCAPE);
      frames(1);
    }
    ASSERT_FALSE(w.isPhoneShown()) << "the phone stays open on screen " << w.phone.screen;
    // Where the story asks no secret, the phone stood in front of the founder's look.
    finishTheFounder();
  }
  // A new game shows the founder's look and the company's preferences (behind the phone where the story asks no
  // secret): in front, the player clicks "Done" once its zoom has ended; the story's secret is asked next, and
  // then the phone shows its first messages.
  void finishTheFounder() {
    World& w = main->game.world;
    if (w.frontWindow() != &w.preferencesUI) return;
    for (int i = 0; i < 60 && !w.preferencesUI.contentShown(); i++) frames(1);
    frames(2);
    const SDL_Rect done = w.preferencesUI.doneButton;
    const SDL_Point at{done.x + done.w / 2, done.y + done.h / 2};
    moveTo(at);
    frames(2);
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
    pushMouse(SDL_MOUSEBUTTONUP, at);
    frames(2);
    ASSERT_FALSE(w.preferencesUI.isOpen()) << "the preferences window stays open; Done at " << done.x << "," << done.y << " "
                                           << done.w << "x" << done.h << " panel " << w.preferencesUI.panel.x << ","
                                           << w.preferencesUI.panel.y << " " << w.preferencesUI.panel.w << "x"
                                           << w.preferencesUI.panel.h << " hovered " << w.preferencesUI.hovered()
                                           << " entry " << w.textInput.active;
    answerTheSecret();
  }
  // Escape opens the pause window; frames pass until its zoom has ended.
  void openPauseMenu() {
    pushKey(SDLK_ESCAPE);
    frames(30);
    ASSERT_TRUE(main->game.world.pauseWindow.isVisible());
    ASSERT_TRUE(main->game.world.pauseWindow.contentShown());
  }
  // The centre of a menu button of the open pause window (the save row above the last row).
  SDL_Point pauseMenuButton(bool saveRow, bool rightColumn) const {
    const SettingsUI& s = main->game.world.pauseWindow;
    const int rowHeight = s.continueText->height + 2 * s.spacing;
    int top = s.panel.y + 2 * s.margin + s.titleText->height + 2 * s.margin + s.sfxLabel->height + s.labelGap + s.margin + s.knobSize +
              s.musicLabel->height + s.labelGap + s.knobSize + 2 * s.margin;
    if (!saveRow) top += rowHeight + s.margin;
    const int leftWidth = std::max(s.saveAndExitText->width, s.exitText->width) + 2 * s.buttonInsetX;
    const int rightWidth = std::max(s.continueText->width, s.saveGameText->width) + 2 * s.buttonInsetX;
    const int x = rightColumn ? s.panel.x + s.panel.w - s.margin - rightWidth / 2 : s.panel.x + s.margin + leftWidth / 2;
    return SDL_Point{x, top + rowHeight / 2};
  }
  // Writes what the last frame drew to <build>/screen-shots/<name>.png.
  // With the stepped clock a short frame comes first: after a slow frame the loop draws frames it does not
  // present, without their texts, lines and figures, and only a frame that the loop presents shows what the
  // player sees.
  void shot(const std::string& name) {
    if (tickStep > 0) {
      const uint32_t step = tickStep;
      tickStep = 5;
      frames(1);
      tickStep = step;
      frames(1);
      EXPECT_EQ(main->camera.skipFrames, step > 16 ? 1 : 0) << "the shot's frame was presented";
    }
    screen_shots::writePng(surface, screen_shots::shotPath(name));
  }

  // Moves the pointer and lets one frame draw: enough for what the drawing marks as under the pointer.
  void probe(SDL_Point at) {
    SDL_WarpMouseInWindow(window, at.x, at.y);
    frames(1);
  }
  // Probes the points in turn until the drawing reports what is looked for; {-1, -1} when none does.
  SDL_Point findAlong(const std::vector<SDL_Point>& points, const std::function<bool()>& found) {
    for (const SDL_Point& at : points) {
      probe(at);
      if (found()) return at;
    }
    return {-1, -1};
  }

  TempHome home;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  AssetManager* assets = nullptr;
  JoystickTable joysticks;
  Main* main = nullptr;

private:
  bool withFonts;
  uint32_t steppedTicks = 0;
  uint32_t tickStep = 0;
};
