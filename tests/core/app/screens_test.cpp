// The small screens: the crash screen's input countdown, the graphics-change confirmation, the cursor.
#include "core/app/DebugScreen.h"
#include "core/app/GfxChangeScreen.h"
#include "core/app/Joystick.h"
#include "core/app/Replay.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "platform/Opener.h"

#include <gtest/gtest.h>

namespace {

// Each test draws into a 1280x720 RGBA surface through a software renderer, so no window is
// needed, and it swaps the desktop opener for a recorder so that opening a folder only records a
// path.
class Screens : public ::testing::Test {
protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    camera = new Camera(renderer, 1280, 720);
    savedOpener = gDesktopOpener;
    // The recorder keeps the last argument and returns 0; TearDown puts the saved opener back so
    // later tests see the previous one.
    gDesktopOpener = [this](const std::vector<std::string>& argv) {
      opened.push_back(argv.back());
      return 0;
    };
  }
  // The order is the reverse of SetUp: the camera goes before the renderer it was built on, and
  // the renderer before the surface it draws into.
  void TearDown() override {
    gDesktopOpener = savedOpener;
    delete camera;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // Builds a zeroed SDL_KEYDOWN event with only the keycode set.
  SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
  }
  TempHome home;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  std::function<int(const std::vector<std::string>&)> savedOpener;
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(Screens, CrashScreenIgnoresInputForSixHundredFramesThenOpensTheUserFolder) {
  DebugScreen screen;
  SDL_Event any = key(SDLK_x);
  for (int frame = 0; frame < 600; ++frame) {
    EXPECT_EQ(screen.draw(camera, 0.016f), 1u);
    // The 600th draw gets no key, so the countdown is checked at zero with no input after it.
    if (frame == 599) break;
    EXPECT_TRUE(screen.onKeyDown(any));
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(screen.countdown, 0);
  EXPECT_EQ(screen.draw(camera, 0.016f), 2u) << "the prompt is drawn from frame 601 on";
  // Once the countdown is zero, each of the three input kinds returns false and records one open,
  // three in all.
  EXPECT_FALSE(screen.onMouseDownRight(any));
  EXPECT_FALSE(screen.onKeyDown(any));
  EXPECT_FALSE(screen.onJoyButtonDown(nullptr, 0));
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], getUserDir());
}

TEST_F(Screens, CrashMessageNeedsALaidOutText) {
  DebugScreen screen;
  EXPECT_FALSE(setCrashMessage(&screen, "Main.cpp:12 Main::loop")) << "no text object, no crash screen";
}

// Any key but A sets status 2; restarting the home reloads the settings and shows that 1280x800
// and a cleared confirmation flag were stored.
TEST_F(Screens, GraphicsChangeRefusedWithAnyOtherKeyStoresTheSafeWindow) {
  GfxChangeScreen screen;
  getSettings()->setInt("windowW", 2560);
  getSettings()->setInt("needConfirmGfxChange", 1);
  screen.onKeyDown(key(SDLK_b));
  EXPECT_EQ(screen.status, 2);
  home.restart();
  EXPECT_EQ(getSettings()->getInt("windowW", 0), 1280);
  EXPECT_EQ(getSettings()->getInt("windowH", 0), 800);
  EXPECT_EQ(getSettings()->getString("needConfirmGfxChange"), "0");
}

TEST_F(Screens, GraphicsChangeCountsDownAndAcceptsWithA) {
  AssetManager assets(renderer, false);
  GfxChangeScreen screen;
  screen.init(camera, &assets);
  EXPECT_FLOAT_EQ(screen.countdown, 15.0f);
  screen.draw(camera, 0.0f);
  EXPECT_NE(screen.text->text.find("wait 15 seconds to reset"), std::string::npos) << screen.text->text;
  // 149 steps of 0.1 s take 14.9 of the 15 s, leaving 0.1, so status is still 0.
  for (int i = 0; i < 149; ++i) screen.draw(camera, 0.1f);
  EXPECT_EQ(screen.status, 0);
  screen.countdown = 1.5f;
  // With 1.5 s left the text reads "1 second", in the singular.
  screen.draw(camera, 0.0f);
  EXPECT_NE(screen.text->text.find("wait 1 second to reset"), std::string::npos) << screen.text->text;
  screen.onKeyDown(key(SDLK_a));
  EXPECT_EQ(screen.status, 1);

  GfxChangeScreen timedOut;
  timedOut.init(camera, &assets);
  timedOut.countdown = 0.05f;
  // The countdown goes below zero here, but status changes only on the next draw.
  timedOut.draw(camera, 0.1f);
  EXPECT_EQ(timedOut.status, 0);
  timedOut.draw(camera, 0.1f);
  EXPECT_EQ(timedOut.status, 2) << "the end of the countdown refuses";
}

// With the same kind of press, the unconfigured joystick leaves status at 0 and the configured one
// sets it to 1.
TEST_F(Screens, GraphicsChangeTakesOnlyTheABindingOfAConfiguredController) {
  GfxChangeScreen screen;
  Joystick unconfigured{Joystick::NoDevice{}};
  unconfigured.A = 100;
  screen.onJoyButtonDown(&unconfigured, 0);
  EXPECT_EQ(screen.status, 0);
  Joystick pad{Joystick::NoDevice{}};
  pad.isConfigured = true;
  pad.A = 101;
  screen.onJoyButtonDown(&pad, 1);
  EXPECT_EQ(screen.status, 1);
}

TEST_F(Screens, ReplayTabCyclesTheDisplay) {
  Replay replay;
  // Three Tab presses bring displayMode back to 0.
  for (int i = 0; i < 3; ++i) replay.onKeyDown(key(SDLK_TAB));
  EXPECT_EQ(replay.displayMode, 0);
  EXPECT_FALSE(replay.onMouseDownLeft(key(SDLK_a)));
}

TEST_F(Screens, NoCursorForShapeZeroOrSizeZero) {
  struct NoCursor : EventHandler {
    unsigned draw(Camera*, float) override { return 0; }
    int getCursorShape() override { return CURSOR_NONE; }
  } none;
  struct Pointer : EventHandler {
    unsigned draw(Camera*, float) override { return 0; }
  } pointer;
  AssetManager assets(renderer, false);
  assets.cursorSize = 1;
  // A shape of CURSOR_NONE draws nothing even at size 1; the default shape draws nothing at size
  // 0; shape 5 falls back to the pointer image.
  EXPECT_EQ(none.drawCursor(&assets, camera, 0), 0);
  assets.cursorSize = 0;
  EXPECT_EQ(pointer.drawCursor(&assets, camera, 0), 0);
  EXPECT_STREQ(getCursorImage(2).image, "cursor-hand.png");
  EXPECT_EQ(getCursorImage(2).hotX, 15);
  EXPECT_STREQ(getCursorImage(5).image, "cursor-pointer.png") << "an unknown shape is the pointer";
}
