// The desktop opener: targets reach the opener as one argument, never through a shell.
#include "platform/Opener.h"
#include "platform/PlatformLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The lines the platform layer reported while the test ran (its sink replaced for the test's length).
std::vector<std::string> reported;
// Swaps the platform log sink for one that appends to the file-level vector and restores the old
// sink on destruction. The sink lambda captures nothing, so lines land in that shared vector
// rather than in a member. Each instance clears it on construction, so two live at once would
// share and wipe the same list.
class ReportedLines {
public:
  ReportedLines() : saved(gPlatformLogSink) {
    reported.clear();
    gPlatformLogSink = [](const std::string& line) { reported.push_back(line); };
  }
  ~ReportedLines() { gPlatformLogSink = saved; }

private:
  PlatformLogSink saved;
};

// Replaces the opener for one test and records what it was asked to run.
class OpenerTest : public ::testing::Test {
protected:
  // The real opener is saved and replaced by a recorder that returns 0, so no program starts and
  // each argv is kept for inspection. TearDown puts the saved opener back so later tests see the
  // real one.
  void SetUp() override {
    saved = gDesktopOpener;
    gDesktopOpener = [this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return 0;
    };
  }
  void TearDown() override { gDesktopOpener = saved; }

  std::function<int(const std::vector<std::string>&)> saved;
  std::vector<std::vector<std::string>> calls;
};

// Spaces, quotes, a semicolon, command substitution, backticks, a pipe and redirections: a shell
// would split or run these, so an exact match below shows the text stayed one argv entry.
const std::string kHostile = "/tmp/my folder/it's \"here\"; rm -rf ~ $(touch pwned) `id` & | > x";
}  // namespace

TEST_F(OpenerTest, TargetsArePassedWholeAsOneArgument) {
  EXPECT_EQ(openUrl(kHostile), 0);
  // openFolder takes a web address as well as a folder, so this call is recorded too; its return
  // value is not checked.
  openFolder("https://example.com/search/?publisher=Tessaroq&x=1");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", kHostile}));
  EXPECT_EQ(calls[1], (std::vector<std::string>{"xdg-open", "https://example.com/search/?publisher=Tessaroq&x=1"}));
}

TEST_F(OpenerTest, TargetsTheOpenerWouldReadAsOptionsAreRefused) {
  ReportedLines lines;
  // A leading dash would be read by the opener as an option, and an empty target names nothing, so
  // both are refused with -1 before the opener is called.
  EXPECT_EQ(openUrl("--help"), -1);
  EXPECT_EQ(openUrl(""), -1);
  openFolder("-x");
  EXPECT_TRUE(calls.empty());
  ASSERT_FALSE(reported.empty());
  // Only openFolder's refusal is checked here: it is the last one reported.
  EXPECT_EQ(reported.back(), "ERROR: cannot open [-x]: not a folder or an address.");
}

TEST(Spawn, ARealChildGetsEveryArgumentUnchanged) {
  // The folder name carries the process id so runs in parallel do not collide, and any leftover
  // from an earlier run is removed first.
  fs::path dir = fs::temp_directory_path() / ("varnhollow-spawn-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path out = dir / "argv.txt";
  std::string hostile = "a b; touch " + (dir / "pwned").string() + " $(touch " + (dir / "pwned2").string() +
                        ") `touch " + (dir / "pwned3").string() + "` 'q' \"dq\"";
  std::string program = std::string(VARNHOLLOW_BUILD_DIR) + "/argv_recorder";
  // The recorder writes the count of arguments after the output path, then each one on its own
  // line. The "-second" entry checks that a leading dash also passes through unchanged.
  ASSERT_GT(spawnDetached({program, out.string(), hostile, "-second"}), 0);

  // The child runs on its own; wait for its file to be complete.
  std::string expected = "2\n" + hostile + "\n-second\n";
  std::string content;
  // The child is detached and may still be writing, so the file is re-read every 10 ms, up to 1000
  // times (about 10 s), until it matches.
  for (int i = 0; i < 1000 && content != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    content = s.str();
  }
  EXPECT_EQ(content, expected);
  // Any of these files would exist only if a shell had run the substitutions in the argument.
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  EXPECT_FALSE(fs::exists(dir / "pwned2"));
  EXPECT_FALSE(fs::exists(dir / "pwned3"));
  fs::remove_all(dir);
}

TEST(Spawn, AMissingProgramIsLoggedAndFails) {
  ReportedLines lines;
  EXPECT_EQ(spawnDetached({"varnhollow-no-such-program"}), -1);
  ASSERT_FALSE(reported.empty());
  // A comparison of rfind at position 0 with 0 is a prefix check; the rest of the line depends on
  // the system's error text.
  EXPECT_EQ(reported.back().rfind("ERROR: cannot start varnhollow-no-such-program: ", 0), 0u);
  // An empty argv has no program to start and also fails with -1.
  EXPECT_EQ(spawnDetached({}), -1);
}
