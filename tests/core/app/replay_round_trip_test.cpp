// A recorded game screen played back on the replay screen: the same copies in the same order, a second recording
// of the same script byte for byte the same, and the replay screen's keys.
#include "core/Settings.h"
#include "core/app/Main.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Recorder.h"
#include "support/ScreenShots.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Opens in binary mode so the two replay files are compared byte for byte, with no newline
// translation; a file that cannot be opened reads as an empty string.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each line of a call log is one recorded call, such as a "copy..." line or a bare "frame"; a file
// that cannot be opened gives an empty vector.
std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The game, its menu and the replay screen at the recorded picture size, on a software canvas.
class ReplayScreen : public ::testing::Test {
protected:
  static constexpr int kW = 1920, kH = 1080;

  // The scripted game is recorded once for every test here, by a child process (a fresh run, so that the
  // texture ids start from the same list each time).
  static void SetUpTestSuite() {
    // The process id in the folder name keeps runs of this suite in separate processes from
    // sharing one folder.
    dir = (std::filesystem::temp_directory_path() / ("vh-replay-trip-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    for (const char* name : {"a", "b"}) {
      // Each path is quoted in single quotes and the child's output is discarded, so only its exit
      // code counts; recording "a" writes a.rpl and a.log, and recording "b" writes b.rpl and
      // b.log.
      const std::string command = "'" + std::string(VARNHOLLOW_BUILD_DIR) + "/replay_record_run' '" + dir + "/" + name +
                                  ".rpl' '" + dir + "/" + name + ".log' >/dev/null 2>&1";
      // Once a run fails, the && skips std::system, so "b" is not recorded after "a" failed.
      recordedOk = recordedOk && std::system(command.c_str()) == 0;
    }
  }
  static void TearDownTestSuite() {
    // The error_code overload reports a failed removal into ec instead of throwing during
    // teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void SetUp() override {
    // Every test reads a.rpl, so each one stops here when either recording failed.
    ASSERT_TRUE(recordedOk) << "the recording program failed";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    if (!TTF_WasInit()) TTF_Init();
    // The renderer draws into this 32-bit RGBA surface, which is why the screenshot later can be
    // written from the surface directly.
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = std::make_unique<AssetManager>(renderer, false);
    loadGameSettings(assets.get(), getSettings());
    assets->imageManager.initData();
    main = std::make_unique<Main>(renderer, kW, kH, &joysticks, false, assets.get());
    // A no-op delay lets each loop() run at once instead of waiting out the frame time.
    main->clock.delay = [](uint32_t) {};
    main->init();
    // Whatever init left in the queue is dropped, so the events a test pushes are the only input
    // its loops see.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }
  void TearDown() override {
    // The log points at a test's local vector; an ASSERT that returns early skips the test's own
    // reset, so it is cleared here before the next test.
    gRecorder.callLog = nullptr;
    // Destroyed in reverse order of creation: Main uses the assets, and both use the renderer,
    // which draws into the surface.
    main.reset();
    assets.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  void pushKey(SDL_Keycode key) {
    // Zero-initialised, so every field not set below is zero.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.state = SDL_PRESSED;
    SDL_PushEvent(&e);
  }

  static inline std::string dir;
  static inline bool recordedOk = true;
  TempHome home;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<AssetManager> assets;
  JoystickTable joysticks;
  std::unique_ptr<Main> main;
};

}  // namespace

TEST_F(ReplayScreen, TheRecordedGamePlaysBackAsTheSameCopiesAndRecordsTheSameBytesTwice) {
  const std::string first = readAll(dir + "/a.rpl");
  const std::vector<std::string> recorded = readLines(dir + "/a.log");
  int copies = 0, frames = 0;
  for (const std::string& line : recorded) {
    // rfind(..., 0) == 0 is a prefix test: it counts every line starting with "copy", while
    // "frame" must match the whole line.
    copies += line.rfind("copy", 0) == 0;
    frames += line == "frame";
  }
  EXPECT_GT(copies, 100) << "the scripted game drew no figures through the recorder";
  EXPECT_GT(frames, 100);
  // The two recordings come from separate processes, so equal bytes show that the output does not
  // depend on the run.
  EXPECT_EQ(first, readAll(dir + "/b.rpl")) << "a second recording of the same script differs";
  EXPECT_EQ(recorded, readLines(dir + "/b.log"));

  std::vector<std::string> played;
  gRecorder.callLog = &played;
  ASSERT_TRUE(main->startReplay(dir + "/a.rpl"));
  ASSERT_EQ(main->current, &main->replay);
  int loops = 0;
  // The 2000-loop cap turns a replay that never leaves its screen into a failed check instead of a
  // hang.
  while (main->current == &main->replay && loops < 2000) {
    ASSERT_TRUE(main->loop());
    loops++;
  }
  gRecorder.callLog = nullptr;
  EXPECT_EQ(main->current, &main->menu) << "the replay screen stays after the end of the replay";
  EXPECT_EQ(gRecorder.state, Recorder::kIdle);
  // One played frame per "frame" line in the recorded log.
  EXPECT_EQ(gRecorder.framesPlayed, frames);
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t i = 0; i < played.size(); i++) ASSERT_EQ(played[i], recorded[i]) << "call " << i;
}

TEST_F(ReplayScreen, TabTogglesTheTextsEscapeEndsThePlaybackAndRightFastForwards) {
  ASSERT_TRUE(main->startReplay(dir + "/a.rpl"));
  ASSERT_TRUE(main->loop());
  // One loop() plays exactly one recorded frame.
  EXPECT_EQ(gRecorder.framesPlayed, 1);
  screen_shots::writePng(surface, screen_shots::shotPath("replay-screen"));
  ASSERT_NE(main->replay.upperText, nullptr);
  EXPECT_EQ(main->replay.upperText->text, "a.rpl");
  EXPECT_NE(main->replay.timeText->text.find("TAB - toggle osd"), std::string::npos);

  pushKey(SDLK_TAB);
  ASSERT_TRUE(main->loop());
  EXPECT_EQ(main->replay.displayMode, 1);
  EXPECT_EQ(main->replay.timeText->text, "00:00:00") << "time only";
  EXPECT_EQ(gRecorder.framesPlayed, 2);

  pushKey(SDLK_ESCAPE);
  ASSERT_TRUE(main->loop());
  EXPECT_EQ(main->current, &main->menu);
  EXPECT_EQ(gRecorder.state, Recorder::kIdle);
  // A missing file makes startReplay return false and leaves the menu current.
  EXPECT_FALSE(main->startReplay(dir + "/missing.rpl"));
  EXPECT_EQ(main->current, &main->menu);

  // The recording is shorter than a fast-forward: one frame runs through it to its end and leaves the screen.
  ASSERT_TRUE(main->startReplay(dir + "/a.rpl"));
  ASSERT_TRUE(main->loop());
  pushKey(SDLK_RIGHT);
  ASSERT_TRUE(main->loop());
  EXPECT_EQ(main->current, &main->menu);
  int frames = 0;
  for (const std::string& line : readLines(dir + "/a.log")) frames += line == "frame";
  // After the single fast-forward loop, the whole recording has been played.
  EXPECT_EQ(gRecorder.framesPlayed, frames);
}

TEST_F(ReplayScreen, LeavingTheScreenAnyWayEndsThePlaybackAndGivesTheTexturesTheirLookBack) {
  // A stick with no device; instance 7 matches the jbutton.which of the controller case, so its
  // button reaches the game as that joystick's.
  Joystick* stick = new Joystick(Joystick::NoDevice{});
  stick->instance = 7;
  joysticks[7] = stick;
  struct LeaveCase {
    const char* what;
    std::function<void(Main&)> leave;
  };
  const LeaveCase cases[] = {
      {"a left click",
       [](Main&) {
         SDL_Event e{};
         e.type = SDL_MOUSEBUTTONDOWN;
         e.button.button = SDL_BUTTON_LEFT;
         SDL_PushEvent(&e);
       }},
      {"a controller button",
       [](Main&) {
         SDL_Event e{};
         e.type = SDL_JOYBUTTONDOWN;
         e.jbutton.which = 7;
         e.jbutton.button = 0;
         SDL_PushEvent(&e);
       }},
      {"another screen put in front", [](Main& m) { m.switchEventHandler(&m.menu); }},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(main->startReplay(dir + "/a.rpl"));
    // Three frames let the playback register textures in gRecorder.played before the screen is
    // left.
    for (int i = 0; i < 3; i++) ASSERT_TRUE(main->loop());
    ASSERT_EQ(main->current, &main->replay);
    // A tint the playback put on a texture the game shares.
    SDL_Texture* tinted = nullptr;
    for (const TextureRegistration& entry : gRecorder.played)
      if (entry.texture && !tinted) tinted = entry.texture;
    ASSERT_NE(tinted, nullptr);
    // An alpha of 7 stands in for the playback's tint; leaving the screen must set it back to 255.
    SDL_SetTextureAlphaMod(tinted, 7);
    c.leave(*main);
    ASSERT_TRUE(main->loop());
    EXPECT_EQ(main->current, &main->menu);
    EXPECT_EQ(gRecorder.state, Recorder::kIdle) << "the playback goes on behind the menu";
    EXPECT_TRUE(gRecorder.played.empty());
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(tinted, &alpha);
    EXPECT_EQ(alpha, 255);
  }
  // The table entry is erased before the delete, so the table no longer points at the stick once
  // it is freed.
  joysticks.erase(7);
  delete stick;
}
