// Start-up and shut-down: the headless run's log in order, safe mode, the audio guard, window and renderer fallbacks.
#include "core/app/StartUp.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Translator.h"
#include "core/app/AppTestUtil.h"
#include "core/app/Main.h"
#include "core/app/TempHome.h"
#include "core/menu/AchievementManager.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Quits from the frame hook after a few frames.
void quitAfter(Main& main, int frames) {
  // The counter is shared so the copied hook keeps it; with ==, quit is pushed on the given frame
  // only, not on every frame after it.
  auto count = std::make_shared<int>(0);
  main.frameHook = [count, frames] {
    if (++*count == frames) pushQuit();
  };
}

}  // namespace

TEST(StartUp, HeadlessRunLogsStartUpAndShutDownInOrder) {
  TempHome home;
  int frames = 0;
  // With only the program name, runProgram starts normally; the hook quits on the third frame.
  int code = runProgram({"Varnhollow"}, [&](Main& main, RunState&) {
    main.frameHook = [&frames] {
      if (++frames == 3) pushQuit();
    };
  });
  EXPECT_EQ(code, 0);
  // At least three, since a frame may run between pushQuit and the quit being handled.
  EXPECT_GE(frames, 3);
  std::vector<std::string> log = readLines(getUserDir() + "full.log");
  std::string missing;
  // The expected lines must appear in this order; missing receives the one that was not found.
  EXPECT_TRUE(linesInOrder(log,
                           {"Program start: argc = 1.", "Version = 4.1.3", "SDL_GetBasePath = ", "getDataDir = ",
                            "getUserDir = ", "sizeof(long) = 8", "sizeof(int)  = 4", "Safe mode = OFF",
                            "* * * Calling SteamAPI_Init()...", "Calling SDL_Init()", "SDL init OK",
                            "SDL version compiled: ", "TTF version compiled: ", "TTF init OK",
                            "Creating SDL window (1280 x 720, fsd = 0) ...",
                            "SDL window = ", "Creating graphics renderer...", "Available renderers:",
                            "Using SDL graphics renderer: ", "Setting hints", "Loading splash screen",
                            "Splash screen shown on screen", "Loading asset manager...", "Settings language:none",
                            "Language init complete.", "Loading atlas pack...", "Loading logo...",
                            "Loading font for splash screen...", "Loading screen rendered. Preloading other assets...",
                            "Creating Main", "Starting Main menu", "Main start(): Camera viewport size: 1280x720",
                            "Updating joystick menu...", "Preparing audio settings...",
                            "Mix_OpenAudio: Freq = 48000, buffer = 2048, channels = 32", "MUSIC system ready with ",
                            "Destroying renderer", "Destroying window", "Closing audio",
                            "Freeing joysticks START", "Freeing joysticks DONE", "Shutting down...",
                            "Shutdown complete."},
                           &missing))
      << "missing or out of order: " << missing;
  // findLine gives -1 when no line matches: without a local Steam client, Steam is never shut
  // down.
  EXPECT_EQ(findLine(log, "* * * Shutting down Steam API..."), -1) << "Steam was not started";
}

TEST(StartUp, SafeModeOnlyForTheExactFirstArgument) {
  TempHome home;
  struct {
    std::vector<std::string> args;
    bool safe;
  } cases[] = {{{"vh"}, false},
               {{"vh", "safemode"}, true},
               {{"vh", "SAFEMODE"}, false},
               {{"vh", "safemode2"}, false},
               {{"vh", "x", "safemode"}, false}};
  for (auto& c : cases) {
    std::vector<char*> argv;
    // The pointers come from strings kept in cases, so they stay valid through the call.
    for (std::string& a : c.args) argv.push_back(a.data());
    EXPECT_EQ(logCommandLine(static_cast<int>(argv.size()), argv.data()), c.safe) << c.args.back();
  }
  // Closes gAppLog's file before the temporary home goes away at the end of the test.
  gAppLog.closeFile();
}

TEST(StartUp, SafeModeStartsFromDefaultSettings) {
  TempHome home;
  getSettings()->setString("windowW", "1600");
  getSettings()->setString("lang", "fr");
  // Saved and then reloaded by restart(), so the run finds a width of 1600 and French on disk.
  saveSettings(getSettings());
  home.restart();
  std::string lang = "?";
  int code = runProgram({"Varnhollow", "safemode"}, [&](Main& main, RunState& run) {
    EXPECT_TRUE(run.safeMode);
    lang = getSettings()->getString("lang", "none");
    quitAfter(main, 2);
  });
  EXPECT_EQ(code, 0);
  EXPECT_NE(lang, "fr") << "safe mode clears the stored settings";
  std::vector<std::string> log = readLines(getUserDir() + "full.log");
  EXPECT_GE(findLine(log, "Safe mode = ON"), 0);
  // The window opens at 1280x720 rather than the stored 1600.
  EXPECT_GE(findLine(log, "Creating SDL window (1280 x 720"), 0) << "the stored width is not used";
}

class AudioGuard : public ::testing::Test {
protected:
  void SetUp() override {
    // Records what the device was opened with and, at that moment, reads the guard counter from
    // the settings file on disk, to check what a crash inside the driver would have left behind.
    startUpHooks().openAudio = [this](int f, Uint16, int, int buffer) {
      opened = true;
      openedFreq = f;
      openedBuffer = buffer;
      // What a crash inside the driver would leave behind.
      Storage onDisk;
      onDisk.loadFile(getSettingsPath(), false);
      crashedOnDisk = onDisk.getInt("audioCrashed2", -1);
      return openResult;
    };
    // Records each channel request and grants at most grant channels.
    startUpHooks().allocateChannels = [this](int n) {
      asked.push_back(n);
      return std::min(n, grant);
    };
  }
  void TearDown() override { resetStartUpHooks(); }
  TempHome home;
  bool opened = false;
  int openedFreq = 0, openedBuffer = 0, crashedOnDisk = 0, openResult = 0, grant = 64;
  std::vector<int> asked;
};

// From seven recorded crashes on, audio is skipped: channels drops to 0, the device is never
// opened and the counter stays 7.
TEST_F(AudioGuard, AfterSevenCrashesAudioStaysOff) {
  Storage* s = getSettings();
  s->setInt("audioCrashed2", 7);
  s->setInt("musicVolume2", 250);
  int channels = 5;
  EXPECT_EQ(setupAudio(s, true, channels), 100);
  EXPECT_EQ(channels, 0);
  EXPECT_FALSE(opened);
  EXPECT_EQ(s->getInt("audioCrashed2", 0), 7);
  int last = gAppLog.getLastIndex();
  // The last two log lines, read backwards with getPreviousIndex, give the reason and the skip.
  EXPECT_EQ(gAppLog.lines[last], "Skipped audio setup.");
  EXPECT_EQ(gAppLog.lines[gAppLog.getPreviousIndex(last)],
            "AUDIO DISABLED because of crashing. Remove settings.storage file to retry.");
}

// With the counter at 3, the device sees 4 on disk, since the guard is raised and saved first; a
// successful open sets it back to 0 and saves it, and the stored pair becomes 44100 Hz with a 512
// buffer, while the device itself opens with 2048 and the 32 channels asked for are granted
// because 32 is below 64.
TEST_F(AudioGuard, FallbackPairIsStoredAndTheGuardIsRaisedBeforeTheDeviceOpens) {
  Storage* s = getSettings();
  s->setInt("audioCrashed2", 3);
  int channels = 0;
  setupAudio(s, true, channels);
  EXPECT_TRUE(opened);
  EXPECT_EQ(openedFreq, 44100);
  EXPECT_EQ(openedBuffer, 2048) << "a buffer below 1000 opens with 2048";
  EXPECT_EQ(crashedOnDisk, 4) << "the raised guard is on disk while the driver opens";
  EXPECT_EQ(s->getInt("audioCrashed2", -1), 0);
  EXPECT_EQ(s->getInt("audioFreq", 0), 44100);
  EXPECT_EQ(s->getInt("audioBuffer", 0), 512);
  EXPECT_EQ(channels, 32);
  home.restart();
  EXPECT_EQ(getSettings()->getInt("audioCrashed2", -1), 0) << "cleared on disk too";
}

// A buffer of 999, a frequency of 0 and 0 channels fall back to 48000 Hz, a 2048 buffer and a
// request for 32 channels; with grant at 30, min(32, 30) leaves 30.
TEST_F(AudioGuard, OutOfRangeValuesFallBackAndChannelsAreAskedDown) {
  Storage* s = getSettings();
  s->setInt("audioBuffer", 999);
  s->setInt("audioFreq", 0);
  s->setInt("audioChannels", 0);
  grant = 30;
  int channels = 0;
  setupAudio(s, true, channels);
  EXPECT_EQ(openedFreq, 48000);
  EXPECT_EQ(openedBuffer, 2048);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front(), 32);
  EXPECT_EQ(channels, 30);
}

// A failed open leaves 0 channels and still clears the guard; after that, a grant of 0 leaves 0
// channels even though the device opens.
TEST_F(AudioGuard, AFailedOpenLeavesNoSoundAndClearsTheGuard) {
  openResult = -1;
  Storage* s = getSettings();
  int channels = 0;
  setupAudio(s, true, channels);
  EXPECT_EQ(channels, 0);
  EXPECT_EQ(s->getInt("audioCrashed2", -1), 0);
  grant = 0;
  openResult = 0;
  setupAudio(s, true, channels);
  EXPECT_EQ(channels, 0) << "not even one channel";
}

// With autodetect on, each desktop size picks fullscreen and a window size: 2560x1440 gives a
// 1920x1080 window and marks the setting modified, while 1920x1080 stays fullscreen with 1280x720.
TEST(StartUp, DesktopSizeChoosesTheWindow) {
  TempHome home;
  struct {
    int w, h;
    bool fullscreen, modified;
    int windowW, windowH;
  } cases[] = {{2560, 1440, false, true, 1920, 1080},
               {1920, 1080, true, false, 1280, 720},
               {3440, 1440, false, true, 2560, 1080},
               {1920, 1200, true, false, 1280, 720},
               {2560, 1600, false, true, 1680, 1050},
               {3000, 1100, true, true, 1280, 720}};
  Storage* s = getSettings();
  s->setInt("fullscreenAutodetect", 1);
  for (auto& c : cases) {
    // The hook reads c by reference and is replaced on each pass, so each case answers with its
    // own desktop size.
    startUpHooks().desktopMode = [&](SDL_DisplayMode* m) {
      m->w = c.w;
      m->h = c.h;
      return true;
    };
    WindowSetup setup;
    detectWindowSize(setup, s);
    EXPECT_EQ(setup.fullscreen, c.fullscreen) << c.w << "x" << c.h;
    EXPECT_EQ(setup.fullscreenModified, c.modified) << c.w << "x" << c.h;
    EXPECT_EQ(setup.windowW, c.windowW) << c.w << "x" << c.h;
    EXPECT_EQ(setup.windowH, c.windowH) << c.w << "x" << c.h;
  }
  // The hooks are reset so the second part reads only the settings: a stored 100x100 comes out as
  // 640x360.
  resetStartUpHooks();
  s->setInt("fullscreenAutodetect", 0);
  s->setInt("windowW", 100);
  s->setInt("windowH", 100);
  WindowSetup small;
  detectWindowSize(small, s);
  EXPECT_EQ(small.windowW, 640);
  EXPECT_EQ(small.windowH, 360);
}

class WindowFallbacks : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Fails the first failWindows calls, then creates a real window without the desktop fullscreen
    // flag, so the tests never take over the screen.
    startUpHooks().createWindow = [this](const char* t, int x, int y, int w, int h, Uint32 flags) -> SDL_Window* {
      windowCalls.push_back({w, h, flags});
      if (static_cast<int>(windowCalls.size()) <= failWindows) return nullptr;
      return SDL_CreateWindow(t, x, y, w, h, flags & ~SDL_WINDOW_FULLSCREEN_DESKTOP);
    };
    // Fails the first failRenderers calls, then always creates a software renderer, whatever flags
    // were asked for.
    startUpHooks().createRenderer = [this](SDL_Window* w, int index, Uint32 flags) -> SDL_Renderer* {
      rendererFlags.push_back(flags);
      if (static_cast<int>(rendererFlags.size()) <= failRenderers) return nullptr;
      return SDL_CreateRenderer(w, index, SDL_RENDERER_SOFTWARE);
    };
    startUpHooks().showError = [this](const char* title, const char*) { errors.push_back(title); };
    settings.setInt("windowBorder", 1);
  }
  void TearDown() override {
    // The renderer is destroyed before its window.
    if (setup.renderer) SDL_DestroyRenderer(setup.renderer);
    if (setup.window) SDL_DestroyWindow(setup.window);
    resetStartUpHooks();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Each attempt sizes the window from the fixture's own settings before creating it.
  bool create() {
    detectWindowSize(setup, &settings);
    return createWindow(setup);
  }
  struct Call {
    int w, h;
    Uint32 flags;
  };
  Storage settings;
  WindowSetup setup;
  std::vector<Call> windowCalls;
  std::vector<Uint32> rendererFlags;
  std::vector<std::string> errors;
  int failWindows = 0, failRenderers = 0;
};

TEST_F(WindowFallbacks, FirstTryIsAResizableWindowWithAVsyncRenderer) {
  ASSERT_TRUE(create());
  ASSERT_EQ(windowCalls.size(), 1u);
  // The first attempt asks for a plain resizable window and an accelerated vsync renderer.
  EXPECT_EQ(windowCalls[0].flags, Uint32(SDL_WINDOW_RESIZABLE));
  ASSERT_EQ(rendererFlags.size(), 1u);
  EXPECT_EQ(rendererFlags[0], Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  EXPECT_TRUE(setup.vsync);
}

// A stored width of 1600 with the first window failing gives a second try at 1280x720 as
// borderless desktop fullscreen; when that fails too, the third try has no flags and drops
// fullscreen.
TEST_F(WindowFallbacks, WindowFallsBackToDesktopFullscreenThenToAPlainWindow) {
  settings.setInt("windowW", 1600);
  failWindows = 1;
  ASSERT_TRUE(create());
  ASSERT_EQ(windowCalls.size(), 2u);
  EXPECT_EQ(windowCalls[1].w, 1280);
  EXPECT_EQ(windowCalls[1].h, 720);
  EXPECT_EQ(windowCalls[1].flags, Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS));
  EXPECT_TRUE(setup.fullscreen);
  // TearDown frees only the last window, so the first run's renderer and window are freed here and
  // setup starts empty.
  SDL_DestroyRenderer(setup.renderer);
  SDL_DestroyWindow(setup.window);
  setup = WindowSetup();
  windowCalls.clear();
  failWindows = 2;
  ASSERT_TRUE(create());
  ASSERT_EQ(windowCalls.size(), 3u);
  EXPECT_EQ(windowCalls[2].flags, 0u);
  EXPECT_FALSE(setup.fullscreen);
  EXPECT_FALSE(setup.fullscreenModified);
}

// Once all three window attempts fail, one error box titled "SDL Error" is shown and create fails.
TEST_F(WindowFallbacks, NoWindowAtAllShowsTheErrorAndFails) {
  failWindows = 3;
  EXPECT_FALSE(create());
  EXPECT_EQ(errors, std::vector<std::string>{"SDL Error"});
}

// Each failed renderer moves on through accelerated with vsync, accelerated, no flags and
// software; vsync stays off once the first attempt has failed.
TEST_F(WindowFallbacks, RendererFallsBackInOrder) {
  struct {
    int fail;
    std::vector<Uint32> flags;
    bool vsync;
  } cases[] = {
      {1, {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED}, false},
      {2, {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED, 0}, false},
      {3, {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED, 0, SDL_RENDERER_SOFTWARE},
       false},
  };
  for (auto& c : cases) {
    failRenderers = c.fail;
    rendererFlags.clear();
    ASSERT_TRUE(create()) << c.fail;
    EXPECT_EQ(rendererFlags, c.flags) << c.fail;
    EXPECT_EQ(setup.vsync, c.vsync);
    SDL_DestroyRenderer(setup.renderer);
    SDL_DestroyWindow(setup.window);
    setup = WindowSetup();
  }
  // With all four attempts failing, only "Cannot create renderer" is shown; the earlier cases
  // raised no box.
  failRenderers = 4;
  rendererFlags.clear();
  EXPECT_FALSE(create());
  EXPECT_EQ(errors, std::vector<std::string>{"Cannot create renderer"});
}

TEST(StartUp, LanguageFromTheSettingElseFromSteam) {
  // Steam names map to codes: "brazilian" to pt_BR, "schinese" to zh, and "german" to an empty
  // code.
  EXPECT_EQ(languageForSteam("german"), "");
  EXPECT_EQ(languageForSteam("brazilian"), "pt_BR");
  EXPECT_EQ(languageForSteam("schinese"), "zh");
  Storage settings;
  settings.setString("lang", "fr");
  // A stored language wins over Steam's; with none stored, Steam's german maps to the empty code.
  chooseLanguage(&settings, nullptr, nullptr, "russian");
  EXPECT_EQ(lastLogLine("Settings language:"), "Settings language:fr. Using: fr");
  Storage none;
  chooseLanguage(&none, nullptr, nullptr, "german");
  EXPECT_EQ(lastLogLine("Settings language:"), "Settings language:none. Steam language:german. Using: ");
  // Loads the empty language code back into gTranslator, undoing the languages chosen above.
  gTranslator.loadLanguage("");
}

TEST(StartUp, WithTheLocalSteamClientStatsArriveDuringTheFramesAndSteamShutsDown) {
  TempHome home;
  std::string steamFolder = home.home + "/steam";
  fs::create_directories(steamFolder);
  std::ofstream(steamFolder + "/stats.txt") << "SOLAR\n";
  std::ofstream(steamFolder + "/language.txt") << "french\n";
  // Points the program at a folder that plays the local Steam client, with one achievement in
  // stats.txt and french as the language.
  setenv("VARNHOLLOW_STEAM_LOCAL", steamFolder.c_str(), 1);
  bool received = false, solar = false;
  int code = runProgram({"Varnhollow"}, [&](Main& main, RunState& run) {
    EXPECT_EQ(run.steamState, 3);
    EXPECT_EQ(run.steamLanguage, "french");
    auto frames = std::make_shared<int>(0);
    // run is captured by reference and the frame counter is shared, so the hook reads the
    // achievements while the frames run.
    main.frameHook = [&, frames, &run = run] {
      if (++*frames == 3) {
        received = run.achievements->statsReceived;
        solar = run.achievements->hasAchievement("SOLAR");
        pushQuit();
      }
    };
  });
  // Unset right after the run, so later tests start without the local client.
  unsetenv("VARNHOLLOW_STEAM_LOCAL");
  gTranslator.loadLanguage("");
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(received) << "the stats answer is delivered by the frame loop's callback pump";
  EXPECT_TRUE(solar);
  std::vector<std::string> log = readLines(getUserDir() + "full.log");
  std::string missing;
  EXPECT_TRUE(linesInOrder(log,
                           {"* * * Calling SteamAPI_Init()...", "* * * Steam language = french",
                            "* * * Getting Steam user ID...", "* * * STEAM API Initialized. UserID = ",
                            "* * * Requesting achievement stats:", "Settings language:none. Steam language:french. Using: fr",
                            "Received stats and achievements from Steam", "Freeing joysticks DONE",
                            "* * * Shutting down Steam API...", "Shutting down...", "Shutdown complete."},
                           &missing))
      << missing;
}
