// The crash report: file and log contents of the first fault, silence for the next 49, and the 51st passed on.
#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/CrashReport.h"
#include "core/Trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The file name that every TraceScope here records, so each expected stack and history line reads
// "world.cpp:<line> <function>".
const char* const kFile = "world.cpp";

// A fresh folder per test under the system's temporary folder.
class CrashReportTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep concurrent runs and separate tests out of each other's
    // folders, and remove_all clears anything left from an earlier run with the same name.
    folder = fs::temp_directory_path() /
             ("varnhollow-crash-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Both trace rings are global, so they are reset here to keep scopes from earlier tests out of
    // this test's expected stack and history.
    gCallStack = TraceRing{};
    gCallHistory = TraceRing{};
  }
  void TearDown() override { fs::remove_all(folder); }

  // The fixed clock gives every report the same file name. setCrashMessage records each location
  // it is given and returns messageLaidOut, so a test can make the layout fail. showCrashScreen
  // only counts its calls.
  CrashReportContext context() {
    CrashReportContext c;
    c.folder = folder.string() + "/";
    c.clock = [] { return int64_t{1262365445}; };  // 2010-01-01 17:04:05 UTC
    c.setCrashMessage = [this](const std::string& where) {
      messages.push_back(where);
      return messageLaidOut;
    };
    c.showCrashScreen = [this] { ++screensShown; };
    return c;
  }

  std::vector<fs::path> reports() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
    return found;
  }

  // The log lines committed since the mark, oldest first.
  static std::vector<std::string> logSince(int mark) {
    std::vector<std::string> lines;
    // Walks back from the newest line and inserts each one at the front, so the result is oldest
    // first. It stops at the mark, or at an invalid index if the ring has wrapped past it.
    for (int i = gAppLog.getLastIndex(); i != mark && gAppLog.isValidIndex(i); i = gAppLog.getPreviousIndex(i)) {
      lines.insert(lines.begin(), gAppLog.lines[i]);
    }
    return lines;
  }

  fs::path folder;
  std::vector<std::string> messages;
  bool messageLaidOut = true;
  int screensShown = 0;
};
}  // namespace

TEST_F(CrashReportTest, FirstFaultWritesTheReportAndShowsTheCrashScreen) {
  // The counter starts at 50, and each handled fault takes one off it.
  int counter = 50;
  int mark = gAppLog.getLastIndex();
  bool handled;
  {
    TraceScope update(kFile, 10, "World::update");
    // Three scopes are opened and closed one after another, and the history folds them into the
    // single line "World::payBills 3 times.".
    for (int i = 0; i < 3; ++i) TraceScope bills(kFile, 20, "World::payBills");
    TraceScope draw(kFile, 30, "World::draw");
    // The dump runs while update and draw are still open, so the stack lists draw before update,
    // innermost first.
    handled = writeCrashDump(counter, context());
  }
  EXPECT_TRUE(handled);
  EXPECT_EQ(counter, 49);
  EXPECT_EQ(messages, std::vector<std::string>{"world.cpp:30 World::draw"});
  EXPECT_EQ(screensShown, 1);

  std::vector<fs::path> files = reports();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "crash-2010-01-01-170405.txt");
  std::ifstream in(files[0]);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(),
            "Game version 4.1.3\n"
            "Stack:\n"
            "world.cpp:30 World::draw\n"
            "world.cpp:10 World::update\n"
            "---- recent function calls -----\n"
            "world.cpp:30 World::draw\n"
            "world.cpp:20 World::payBills 3 times.\n"
            "world.cpp:10 World::update\n");

  EXPECT_EQ(logSince(mark), (std::vector<std::string>{
                                "CRASH!!! *****************************************************",
                                "Stack:",
                                "world.cpp:30 World::draw",
                                "world.cpp:10 World::update",
                                "Most recent function calls: =======================================",
                                "world.cpp:30 World::draw",
                                "world.cpp:20 World::payBills 3 times.",
                                "world.cpp:10 World::update",
                                "-------------------- crash dump complete ---------------------",
                            }));
  // The walk leaves both rings empty.
  EXPECT_EQ(gCallStack.index, 0);
  EXPECT_EQ(gCallHistory.index, 0);
}

TEST_F(CrashReportTest, FiftyFaultsAreHandledAndOnlyTheFirstIsReported) {
  int counter = 50;
  TraceScope frame(kFile, 5, "Main::loop");
  EXPECT_TRUE(writeCrashDump(counter, context()));
  // The mark is taken after the first report, so the check below shows that the 49 later faults
  // add no log lines.
  int mark = gAppLog.getLastIndex();
  for (int fault = 2; fault <= 50; ++fault) {
    EXPECT_TRUE(writeCrashDump(counter, context())) << fault;
  }
  EXPECT_EQ(counter, 0);
  // With the counter at zero the call returns false and leaves the counter at zero rather than
  // taking it below.
  EXPECT_FALSE(writeCrashDump(counter, context()));  // the 51st goes to the system
  EXPECT_EQ(counter, 0);
  EXPECT_EQ(reports().size(), 1u);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(screensShown, 1);
  EXPECT_TRUE(logSince(mark).empty());

  // A new configuration cycle sets the counter again and allows its own report.
  counter = 50;
  EXPECT_TRUE(writeCrashDump(counter, context()));
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(CrashReportTest, WithoutAFileTheLogStillHasTheReport) {
  int counter = 50;
  CrashReportContext c = context();
  // No folder exists at this path, so no file can be written. The log still gets six lines: the
  // banner, "Stack:", the one frame, the history heading, the one history entry and the closing
  // line.
  c.folder = (folder / "missing" / "").string();
  int mark = gAppLog.getLastIndex();
  TraceScope frame(kFile, 7, "Game::draw");
  EXPECT_TRUE(writeCrashDump(counter, c));
  std::vector<std::string> lines = logSince(mark);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "world.cpp:7 Game::draw");
  EXPECT_EQ(screensShown, 1);
  EXPECT_TRUE(reports().empty());
}

TEST_F(CrashReportTest, AMessageThatCannotBeLaidOutPassesTheFaultOn) {
  int counter = 50;
  messageLaidOut = false;
  // The report file is still written here, but a failed message layout means no crash screen is
  // shown and the call returns false.
  EXPECT_FALSE(writeCrashDump(counter, context()));
  EXPECT_EQ(screensShown, 0);
  EXPECT_EQ(messages, std::vector<std::string>{""});  // no open scope: nowhere to name
  EXPECT_EQ(reports().size(), 1u);
}

TEST_F(CrashReportTest, WithoutAFolderTheReportGoesToThePerUserFolder) {
  const char* old = getenv("XDG_DATA_HOME");
  std::string saved = old ? old : "";
  // forgetUserDir is called before the dump so that the changed variable is read, and again after
  // the variable is put back so later tests see the previous folder.
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  forgetUserDir();
  CrashReportContext c = context();
  // An empty folder sends the report to the per-user folder, which lies under XDG_DATA_HOME.
  c.folder.clear();
  int counter = 50;
  EXPECT_TRUE(writeCrashDump(counter, c));
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  forgetUserDir();
  EXPECT_TRUE(fs::exists(folder / "Tessaroq" / "Varnhollow" / "crash-2010-01-01-170405.txt"));
}
