// The frame loop: pacing and measuring on an injected clock, the bounce filter, quitting, leaving and menu actions.
#include "core/app/Main.h"

#include "core/Paths.h"
#include "core/app/AppTestUtil.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/menu/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen that records the controller axis changes it is given.
class AxisScreen : public EventHandler {
public:
  unsigned draw(Camera*, float) override { return 0; }
  bool onJoyAxis(Joystick*, int axis, int previous, int value) override {
    calls.push_back({axis, previous, value});
    return true;
  }
  struct Call {
    int axis, previous, value;
    bool operator==(const Call& o) const { return axis == o.axis && previous == o.previous && value == o.value; }
  };
  std::vector<Call> calls;
};

// A screen that writes down, in order, the pointer events it is given and each frame it draws.
class PointerScreen : public EventHandler {
public:
  unsigned draw(Camera*, float) override {
    seen.push_back("draw");
    return 0;
  }
  void onMouseMove(const SDL_Event& e) override { seen.push_back("move " + std::to_string(e.motion.x)); }
  bool onMouseDownLeft(const SDL_Event& e) override {
    seen.push_back("down " + std::to_string(e.button.x));
    return true;
  }
  bool onMouseUpLeft(const SDL_Event& e) override {
    seen.push_back("up " + std::to_string(e.button.x));
    return true;
  }
  std::vector<std::string> seen;
};

class FrameLoop : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = new AssetManager(renderer, false);
    main = new Main(renderer, 1280, 720, &joysticks, false, assets);
    // Each reading of the clock moves `now` on by `ticksStep`. At 0, time stands still except for
    // `delay`. At 1, a loop that spins on the clock still reaches its target.
    main->clock.ticks = [this] {
      now += ticksStep;
      return now;
    };
    // Sleeping costs exactly the milliseconds asked for, and each call is counted so tests can
    // tell waiting from spinning.
    main->clock.delay = [this](uint32_t ms) {
      delays += 1;
      now += ms;
    };
    // Empties the event queue so that events queued before the test do not reach the screens under
    // test.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }
  void TearDown() override {
    delete main;
    delete assets;
    // The table holds raw pointers made by `addStick`, so the fixture deletes them.
    for (auto& [id, stick] : joysticks) delete stick;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // One frame of pacing and measuring that took ms milliseconds.
  void frame(uint32_t ms) {
    // Places `now` so that the frame seems to have lasted `ms` since the loop's last reading.
    // `pace` then decides whether to skip or wait, and the 7 passed to `measure` comes back as "7
    // blit calls" in the rate text.
    now = main->lastTicks + ms;
    main->pace();
    main->measure(7);
  }
  SDL_Event axisEvent(int instance, int axis, int value) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.which = instance;
    e.jaxis.axis = static_cast<Uint8>(axis);
    e.jaxis.value = static_cast<Sint16>(value);
    return e;
  }
  Joystick* addStick(int instance) {
    // No SDL device is opened. Only `instance` ties the stick to an event's `which`, and
    // `axisStates` starts both axes at rest.
    Joystick* stick = new Joystick(Joystick::NoDevice{});
    stick->instance = instance;
    stick->axisStates = {0, 0};
    joysticks[instance] = stick;
    return stick;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  AssetManager* assets = nullptr;
  JoystickTable joysticks;
  Main* main = nullptr;
  uint32_t now = 0;
  uint32_t ticksStep = 0;
  int delays = 0;
};

}  // namespace

TEST_F(FrameLoop, ASlowFrameSkipsThePresentAndAFastOneEndsTheSkipWithoutWaiting) {
  frame(20);
  EXPECT_EQ(main->camera.skipFrames, 1);
  frame(10);
  EXPECT_EQ(main->camera.skipFrames, 0);
  EXPECT_EQ(delays, 0);
}

// Nine 30 ms frames in a row build `skipFrames` up to 9. The tenth resets it, so a frame is shown
// at least once every ten.
TEST_F(FrameLoop, AtMostNineFramesInARowAreNotPresented) {
  for (int i = 0; i < 9; ++i) frame(30);
  EXPECT_EQ(main->camera.skipFrames, 9);
  frame(30);
  EXPECT_EQ(main->camera.skipFrames, 0);
}

// With vsync, a 40 ms frame is still presented and a 2 ms frame is not padded with delays.
TEST_F(FrameLoop, VsyncNeverSkipsOrWaits) {
  main->vsync = true;
  frame(40);
  EXPECT_EQ(main->camera.skipFrames, 0);
  frame(2);
  EXPECT_EQ(delays, 0);
}

TEST_F(FrameLoop, AQuickFrameWaitsInOneMillisecondStepsUntilTheBudgetIsUsed) {
  frame(2);  // budget 14 against the starting average 10: wait until it is no longer above 11
  // Three 1 ms delays take the frame from 2 ms to the 5 ms in `frameMs`, and
  // `sleepCount`/`sleepSum` record those three sleeps.
  EXPECT_EQ(delays, 3);
  EXPECT_EQ(main->budget, 11);
  EXPECT_EQ(main->frameMs, 5);
  EXPECT_EQ(main->sleepCount, 3);
  EXPECT_EQ(main->sleepSum, 3);
}

// Below 60 fps the loop busy-reads the clock instead of calling `delay`. `ticksStep` 1 is what
// lets that spin end.
TEST_F(FrameLoop, BelowSixtyTheLoopSpinsInsteadOfSleeping) {
  main->fps = 50.0f;
  ticksStep = 1;  // every reading of the clock moves it on
  frame(2);
  EXPECT_EQ(delays, 0);
  EXPECT_LE(main->budget, 11);
}

TEST_F(FrameLoop, MeasuredRateCountsSkippedFramesAndTheTextFollowsShowFps) {
  main->menu.showFPS = 1;
  main->fpsText = new CachedText(&main->camera, nullptr, SDL_Color{222, 222, 200, 255}, "");
  main->presentedFrames = 54;
  main->skippedFrames = 6;
  main->periodFrames = 59;
  main->periodMs = 984;
  // With no milliseconds slept in the period, the text reports 100% load.
  main->sleepMs = 0;
  frame(16);
  EXPECT_FLOAT_EQ(main->fps, 56.25f);
  EXPECT_EQ(main->periodFrames, 0u);
  EXPECT_EQ(main->fpsText->text, "56 fps (100% load) 7 blit calls");
  int before = delays;
  ticksStep = 1;  // the spin reads the clock until the budget is used
  frame(2);
  EXPECT_EQ(delays, before) << "no sleeping below 59.9";
}

// The 59 earlier frames over 1170 ms plus this 30 ms frame make 60 frames in 1200 ms, hence
// exactly 50 fps.
TEST_F(FrameLoop, WithVsyncTheRateIsFramesPerSecond) {
  main->vsync = true;
  main->menu.showFPS = 2;
  main->fpsText = new CachedText(&main->camera, nullptr, SDL_Color{222, 222, 200, 255}, "");
  main->periodFrames = 59;
  main->periodMs = 1170;
  frame(30);
  EXPECT_FLOAT_EQ(main->fps, 50.0f);
  EXPECT_EQ(main->fpsText->text, "50 fps, 7 blit calls");
}

// The screen gets the axis state, not the raw value: 20000 on axis 1 arrives as state 2 with
// previous state 0. 20001 maps to the same state, so it is dropped. Instance 99 is not in the
// table, so it is ignored.
TEST_F(FrameLoop, AxisChangesGoStraightToTheScreenWithoutTheBounceFilter) {
  AxisScreen screen;
  main->current = &screen;
  Joystick* stick = addStick(7);
  bool leave = false;
  main->handleEvent(axisEvent(7, 1, 20000), leave);
  ASSERT_EQ(screen.calls.size(), 1u);
  EXPECT_TRUE((screen.calls[0] == AxisScreen::Call{1, 0, 2}));
  EXPECT_EQ(stick->axisStates[1], 2);
  EXPECT_EQ(stick->axisValues[1], 20000);
  main->handleEvent(axisEvent(7, 1, 20001), leave);
  EXPECT_EQ(screen.calls.size(), 1u) << "the same state is not delivered again";
  main->handleEvent(axisEvent(99, 1, -20000), leave);
  EXPECT_EQ(screen.calls.size(), 1u) << "an unknown controller is ignored";
}

// With `preventBounce`, a change waits for the `deliverAxisRecords` call at the end of the frame
// after it. The test calls that function once per simulated frame.
TEST_F(FrameLoop, TheBounceFilterDeliversAChangeAtTheEndOfTheNextFrame) {
  AxisScreen screen;
  main->current = &screen;
  Joystick* stick = addStick(3);
  stick->preventBounce = true;
  bool leave = false;
  main->handleEvent(axisEvent(3, 0, 30000), leave);
  main->deliverAxisRecords(leave);
  EXPECT_TRUE(screen.calls.empty()) << "not in the frame of the change";
  main->deliverAxisRecords(leave);
  ASSERT_EQ(screen.calls.size(), 1u);
  EXPECT_TRUE((screen.calls[0] == AxisScreen::Call{0, 0, 2}));
  main->deliverAxisRecords(leave);
  EXPECT_EQ(screen.calls.size(), 1u) << "delivered once";

  // Out and back within one frame: nothing at all.
  main->handleEvent(axisEvent(3, 1, -30000), leave);
  // The axis goes to -30000 and back to 0 before the frame ends. The recorded state is the same as
  // before, so both following frame ends deliver nothing.
  main->handleEvent(axisEvent(3, 1, 0), leave);
  main->deliverAxisRecords(leave);
  main->deliverAxisRecords(leave);
  EXPECT_EQ(screen.calls.size(), 1u);
}

// The same quit event opens the pause window while a game in a save slot is current, and stops the
// loop when the menu is current.
TEST_F(FrameLoop, QuitDuringAGameAsksTheWorldFirst) {
  bool leave = false;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  main->current = &main->game;
  main->game.world.saveSlot = 1;  // a running game in a slot opens the pause window instead
  main->handleEvent(quit, leave);
  EXPECT_TRUE(main->running);
  EXPECT_TRUE(main->game.world.pauseWindow.isVisible());
  main->current = &main->menu;
  main->handleEvent(quit, leave);
  EXPECT_FALSE(main->running);
}

TEST_F(FrameLoop, FocusLossPausesOnlyAGameInItsFacilityViewWithAutoPause) {
  bool leave = false;
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  main->current = &main->game;
  World& world = main->game.world;
  // Closes the window after each check, so every focus loss starts from a hidden pause window.
  auto opened = [&] {
    bool was = world.pauseWindow.isVisible();
    world.pauseWindow.close();
    return was;
  };
  main->handleEvent(focus, leave);
  EXPECT_TRUE(opened());
  // Each change moves one condition away from "game current, facility view (`screenMode` 0),
  // `autoPause` on". None of these cases may open the window.
  world.screenMode = 1;
  main->handleEvent(focus, leave);
  EXPECT_FALSE(opened());
  world.screenMode = 0;
  main->menu.autoPause = false;
  main->handleEvent(focus, leave);
  EXPECT_FALSE(opened());
  main->current = &main->menu;
  main->menu.autoPause = true;
  main->handleEvent(focus, leave);
  EXPECT_FALSE(opened());
}

// Three presses step the overlay mode 1, 2, then back to 0.
TEST_F(FrameLoop, F1CyclesTheDebugOverlay) {
  bool leave = false;
  SDL_Event f1{};
  f1.type = SDL_KEYDOWN;
  f1.key.keysym.sym = SDLK_F1;
  main->current = &main->game;
  int modes[3];
  for (int& m : modes) {
    main->handleEvent(f1, leave);
    m = main->debugCapture.mode;
  }
  EXPECT_EQ(modes[0], 1);
  EXPECT_EQ(modes[1], 2);
  EXPECT_EQ(modes[2], 0);
}

TEST_F(FrameLoop, LeavingTheGameReturnsToTheMenuAndLeavingTheMenuEnds) {
  // Keeps settings and any files the menu writes in a throwaway folder.
  TempHome home;
  main->current = &main->game;
  main->game.world.screenMode = 1;  // Escape in the scenario selection leaves the game screen
  pushKey(SDLK_ESCAPE);
  // `loop` returns true while the frame cycle should go on. The restarting actions further down
  // return false.
  EXPECT_TRUE(main->loop());
  EXPECT_EQ(main->current, &main->menu);
  EXPECT_TRUE(main->running);
  // Escape on the main page does nothing; the Quit item (last, reached by going up from the first) ends.
  pushKey(SDLK_ESCAPE);
  EXPECT_TRUE(main->loop());
  EXPECT_TRUE(main->running);
  // The main page is rebuilt with Play first and Quit last. Up from the first item wraps to Quit,
  // and Quit's `back` flag makes Return end the program.
  main->menu.addMenu(1, 6, "Play", "");
  main->menu.addMenu(1, 4, "Quit", "")->back = true;
  pushKey(SDLK_UP);
  pushKey(SDLK_RETURN);
  // SDL may hold an event back until the next frame's poll.
  for (int frame = 0; frame < 3 && main->running; ++frame) EXPECT_TRUE(main->loop());
  EXPECT_FALSE(main->running);
}

TEST_F(FrameLoop, MenuActionsStartGamesDeleteSlotsAndRestart) {
  TempHome home;
  std::vector<std::pair<int, int>> starts;
  // The starter only records the requested mode and slot. It reports failure for slot 4, which is
  // why that case leaves the menu current.
  main->game.starter = [&](Game&, int mode, int slot) {
    starts.push_back({mode, slot});
    return slot != 4;
  };
  // For new game and loading a slot, the slot passed is the menu item plus one (item 1 → slot 2,
  // item 3 → slot 4). The autosave uses -1.
  struct {
    int action, item, mode, slot;
    bool gameCurrent;
  } cases[] = {{MENU_ACTION_NEW_GAME, 1, GAME_START_NEW, 2, true},
               {MENU_ACTION_LOAD_SLOT, 3, GAME_START_LOAD, 4, false},
               {MENU_ACTION_LOAD_AUTOSAVE, 5, GAME_START_LOAD, -1, true},
               {MENU_ACTION_DEMO_ROOM, 0, GAME_START_DEMO_ROOM, 1, true}};
  for (auto& c : cases) {
    main->current = &main->menu;
    main->menu.currentMenu = c.action;
    main->menu.currentItem = c.item;
    EXPECT_TRUE(main->loop());
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back(), std::make_pair(c.mode, c.slot)) << c.action;
    EXPECT_EQ(main->current == &main->game, c.gameCurrent) << c.action;
    EXPECT_EQ(main->menu.currentMenu, 1) << "the menu is reset";
  }

  // Deleting slot 3 writes an empty save tree over it.
  Storage save;
  // A real save file in slot 3. The label's first member is false while the slot holds it and
  // becomes true once the delete empties it.
  save.setHeader("2031-04-01 Hashy Mining");
  ASSERT_TRUE(save.saveToFile(getSavePath(3)));
  EXPECT_FALSE(getSaveSlotLabel(3).first);
  main->current = &main->menu;
  main->menu.currentMenu = MENU_ACTION_DELETE_SLOT;
  // Item 2 addresses slot 3, following the same item-plus-one rule as loading.
  main->menu.currentItem = 2;
  EXPECT_TRUE(main->loop());
  EXPECT_TRUE(getSaveSlotLabel(3).first);

  // Each of these actions ends the cycle with false so the program can rebuild from the new
  // settings, and each resets the menu to page 1.
  for (int code : {MENU_ACTION_APPLY_TEXT_SIZE, MENU_ACTION_APPLY_AUDIO, MENU_ACTION_APPLY_WINDOW,
                   MENU_ACTION_APPLY_GRAPHICS, MENU_ACTION_CHOOSE_LANGUAGE}) {
    main->menu.currentMenu = code;
    EXPECT_FALSE(main->loop()) << code << " restarts the cycle";
    EXPECT_EQ(main->menu.currentMenu, 1);
  }
}

// The screens decide a click by what the last frame drew under the pointer, so a click that follows a move
// in the same batch of events waits for the frame drawn at the new place; a click without a move does not.
TEST_F(FrameLoop, AClickAfterAMoveInTheSameFrameWaitsForTheFrameDrawnAtTheNewPlace) {
  PointerScreen screen;
  main->current = &screen;
  // Only the fields the screen reads are set: x for motion, and button and x for clicks.
  auto push = [](Uint32 type, int x) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
    }
    SDL_PushEvent(&e);
  };
  push(SDL_MOUSEMOTION, 10);
  push(SDL_MOUSEBUTTONDOWN, 10);
  push(SDL_MOUSEBUTTONUP, 10);
  // The first pass delivers the move, draws, and holds back the click. The second pass delivers
  // down and up against the frame drawn at x = 10, then draws.
  main->loop();
  main->loop();
  // With no move before them, down and up go out at once in this frame. The later move to 20
  // follows them before the draw.
  push(SDL_MOUSEBUTTONDOWN, 10);
  push(SDL_MOUSEBUTTONUP, 10);
  push(SDL_MOUSEMOTION, 20);
  main->loop();
  const std::vector<std::string> expected{"move 10", "draw", "down 10", "up 10", "draw",
                                          "down 10", "up 10", "move 20", "draw"};
  EXPECT_EQ(screen.seen, expected);
}
