// The configuration cycle at work: crash reports from injected faults, restarts, the graphics-change confirmation.
#include "core/app/Main.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "core/app/AppTestUtil.h"
#include "platform/CrashGuard.h"
#include "core/app/TempHome.h"
#include "core/menu/AchievementManager.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Lists the files in the user folder whose names begin with "crash-".
std::vector<std::string> crashReports() {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(getUserDir()))
    if (entry.path().filename().string().rfind("crash-", 0) == 0) found.push_back(entry.path().string());
  return found;
}

// Runs the crash helper program in a fresh per-user folder; returns what it printed.
std::string runCrashHelper(const std::string& home, const std::string& first, const std::string& second) {
  // Runs the helper with the given home folder and SDL's dummy video and audio drivers so that no
  // window or sound device is needed; stderr is discarded, so only the helper's printed result is
  // compared.
  std::string command = "env XDG_DATA_HOME='" + home + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                        std::string(VARNHOLLOW_BUILD_DIR) + "/app_crash_run' " + first + " " + second + " 2>/dev/null";
  std::string out;
  // Returns an empty string when the process cannot be started, and the comparison of its output
  // then fails.
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

}  // namespace

TEST(CrashGuard, ExceptionsAndFatalSignalsInAFrameWriteOneReportAndShowTheCrashScreen) {
  struct {
    std::string first, second;
    // Each case's first fault is the one that should be reported; the second must not write
    // another report.
    const char* name;
  } cases[] = {{"exception", std::to_string(SIGSEGV), "exception"},
               {std::to_string(SIGSEGV), "exception", "SIGSEGV"},
               {std::to_string(SIGFPE), std::to_string(SIGBUS), "SIGFPE"},
               {std::to_string(SIGABRT), std::to_string(SIGILL), "SIGABRT"}};
  for (auto& c : cases) {
    TempHome home;
    std::string out = runCrashHelper(home.home, c.first, c.second);
    // The helper reports that the crash screen was shown, that the program went on, and that it
    // exited with code 0.
    EXPECT_EQ(out, "crashScreen=1 continued=1 code=0\n") << c.name;
    std::vector<std::string> reports = crashReports();
    ASSERT_EQ(reports.size(), 1u) << c.name << ": the second fault writes no report";
    std::vector<std::string> lines = readLines(reports[0]);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Game version 4.1.3");
    EXPECT_EQ(lines[1], "Stack:");
    // The report's third line must name the faulting function, because the stack is written
    // innermost first.
    EXPECT_NE(lines[2].find("CrashTest::faultyFunction"), std::string::npos)
        << c.name << ": the innermost function comes first, got " << lines[2];
    EXPECT_GE(findLine(lines, "---- recent function calls -----"), 0);
    std::vector<std::string> log = readLines(getUserDir() + "full.log");
    EXPECT_GE(findLine(log, "CRASH!!! *****"), 0);
    EXPECT_GE(findLine(log, "Shutdown complete."), 0) << c.name << ": the program still shuts down in order";
  }
}

TEST(CrashGuard, TheFaultAfterTheLastHandledOneIsPassedOn) {
  FrameFault fault;
  fault.happened = true;
  fault.signal = SIGSEGV;
  // A recorded fault that is passed on ends the process, which EXPECT_DEATH runs in a child
  // process.
  EXPECT_DEATH(passFaultOn(fault), "");
  bool result = false;
  // With no fault the frame's own return value comes back through result, and happened stays
  // false.
  FrameFault none = runGuardedFrame([] { return true; }, result);
  EXPECT_FALSE(none.happened);
  EXPECT_TRUE(result);
}

TEST(ConfigurationCycle, RestartCodesRunTheCycleAgainKeepingJoysticksAndAchievements) {
  TempHome home;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0);
  ASSERT_GE(attachVirtualPad("Cycle Pad"), 0);

  const int codes[] = {MENU_ACTION_APPLY_TEXT_SIZE, MENU_ACTION_APPLY_AUDIO, MENU_ACTION_APPLY_WINDOW,
                       MENU_ACTION_APPLY_GRAPHICS, MENU_ACTION_CHOOSE_LANGUAGE};
  std::vector<Joystick*> sticks;
  std::vector<AchievementManager*> managers;
  std::vector<bool> minerHeld;
  int cycles = 0;
  // The callback runs once per cycle; each run installs a new frame hook with a counter of its
  // own, so frame 3 means the third frame of that cycle.
  int code = runProgram({"Varnhollow"}, [&](Main& main, RunState& run) {
    cycles = run.cycles;
    auto frames = std::make_shared<int>(0);
    // The counter is held in a shared_ptr so that it survives copies of the hook; main and run are
    // captured by reference.
    main.frameHook = [&, frames, &main = main, &run = run] {
      int frame = ++*frames;
      if (frame != 3) return;
      sticks.push_back(run.joysticks->empty() ? nullptr : run.joysticks->begin()->second);
      managers.push_back(run.achievements);
      minerHeld.push_back(run.achievements->hasAchievement("MINER"));
      // The achievement is granted only in the first cycle; the later cycles must read it back
      // from the settings.
      if (run.cycles == 1) run.achievements->achieve("MINER");
      // Cycles 1 to 5 each set one restart code as the current menu, so a sixth cycle follows and
      // then quits: 6 cycles and 6 "Creating Main" lines.
      if (run.cycles <= 5) main.menu.currentMenu = codes[run.cycles - 1];
      else pushQuit();
    };
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(cycles, 6);
  ASSERT_EQ(sticks.size(), 6u);
  EXPECT_NE(sticks[0], nullptr) << "the pad was added in the first cycle";
  for (size_t i = 1; i < sticks.size(); ++i) {
    EXPECT_EQ(sticks[i], sticks[0]) << "cycle " << i + 1 << " keeps the same controller object";
    EXPECT_EQ(managers[i], managers[0]);
    EXPECT_TRUE(minerHeld[i]) << "the flags are read back from the settings every cycle";
  }
  std::vector<std::string> log = readLines(getUserDir() + "full.log");
  int creating = 0;
  for (const std::string& l : log) creating += l == "Creating Main";
  EXPECT_EQ(creating, 6);
}

TEST(ConfigurationCycle, GraphicsChangeAcceptedWithAKeepsTheWindowSettings) {
  TempHome home;
  // With needConfirmGfxChange set, the program opens on the graphics-change confirmation instead
  // of the menu.
  getSettings()->setInt("needConfirmGfxChange", 1);
  getSettings()->setInt("windowW", 1600);
  saveSettings(getSettings());
  bool confirmShown = false, menuAfter = false;
  int code = runProgram({"Varnhollow"}, [&](Main& main, RunState&) {
    auto frames = std::make_shared<int>(0);
    main.frameHook = [&, frames, &main = main] {
      int frame = ++*frames;
      if (frame == 2) {
        confirmShown = main.current == &main.gfxChangeScreen;
        // Key A accepts the change; by frame 4 the menu has replaced the confirmation screen.
        pushKey(SDLK_a);
      }
      if (frame == 4) {
        menuAfter = main.current == &main.menu;
        pushQuit();
      }
    };
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(confirmShown);
  EXPECT_TRUE(menuAfter);
  // Reloads the settings from disk, so the checks below see what the program saved and not what is
  // held in memory.
  home.restart();
  EXPECT_EQ(getSettings()->getString("needConfirmGfxChange"), "0");
  EXPECT_EQ(getSettings()->getInt("windowW", 0), 1600);
}

TEST(ConfigurationCycle, GraphicsChangeRefusedStoresTheSafeWindowAndEnds) {
  TempHome home;
  getSettings()->setInt("needConfirmGfxChange", 1);
  getSettings()->setInt("windowW", 1600);
  getSettings()->setInt("fullscreen", 1);
  saveSettings(getSettings());
  int frames = 0;
  int code = runProgram({"Varnhollow"}, [&](Main& main, RunState&) {
    main.frameHook = [&] {
      // Key B refuses the change; the program must end on its own well before frame 50.
      if (++frames == 2) pushKey(SDLK_b);
      if (frames > 50) pushQuit();  // never reached when the refusal ends the program
    };
  });
  EXPECT_EQ(code, 0);
  EXPECT_LT(frames, 10);
  home.restart();
  Storage* s = getSettings();
  EXPECT_EQ(s->getString("needConfirmGfxChange"), "0");
  // The refusal replaces the stored window settings with the fixed values checked here and clears
  // the fullscreen flags.
  EXPECT_EQ(s->getInt("windowW", 0), 1280);
  EXPECT_EQ(s->getInt("windowH", 0), 800);
  EXPECT_EQ(s->getString("windowBorder"), "1");
  EXPECT_EQ(s->getString("fullscreen"), "0");
  EXPECT_EQ(s->getString("fullscreenModified"), "0");
  EXPECT_EQ(s->getString("fullscreenAutodetect"), "0");
}
