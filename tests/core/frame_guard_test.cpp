// The crash guard around a frame: real faults and escaping exceptions return to the loop, which goes on and reports.
#include "core/CrashReport.h"
#include "core/Trace.h"
#include "platform/CrashGuard.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {
// An address no program maps (not null, so the sanitizers let the store reach the hardware).
volatile uintptr_t unmappedAddress = 16;

bool writeThroughNull() {
  TRACE("GuardTest::writeThroughNull");
  *reinterpret_cast<volatile int*>(unmappedAddress) = 1;
  return true;
}

std::string utf8(const fs::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
}  // namespace

// (An exception is not a fault here: the test framework's handler above the frame takes it.)
TEST(FrameGuard, FaultsComeBackAndTheNextFrameRuns) {
  struct {
    const char* name;
    bool (*frame)();
    bool signal;
    const char* description;
  } cases[] = {{"null write", writeThroughNull, true, nullptr}, {"null write again", writeThroughNull, true, nullptr}};
  for (const auto& c : cases) {
    int stackIndex = gCallStack.index;
    bool result = false;
    FrameFault fault = runGuardedFrame(c.frame, result);
    gCallStack.index = stackIndex;
    EXPECT_TRUE(fault.happened) << c.name;
    EXPECT_TRUE(result) << c.name;
    EXPECT_EQ(fault.signal != 0, c.signal) << c.name;
    if (c.description) EXPECT_EQ(fault.description, c.description) << c.name;
    else EXPECT_FALSE(fault.description.empty()) << c.name;

    FrameFault none = runGuardedFrame([] { return false; }, result);
    EXPECT_FALSE(none.happened) << c.name;
    EXPECT_FALSE(result) << c.name;
  }
}

TEST(FrameGuard, AFaultWritesTheCrashReportWithTheFaultingFunctionFirst) {
  fs::path folder = fs::temp_directory_path() / ("varnhollow-guard-" + std::to_string(std::random_device()()));
  fs::create_directories(folder);
  CrashReportContext report;
  bool shown = false;
  report.setCrashMessage = [](const std::string&) { return true; };
  report.showCrashScreen = [&shown] { shown = true; };
  report.folder = utf8(folder) + "/";
  report.clock = [] { return int64_t{1231006505}; };
  int crashCounter = 50;

  int stackIndex = gCallStack.index;
  bool result = false;
  FrameFault fault = runGuardedFrame(writeThroughNull, result);
  ASSERT_TRUE(fault.happened);
  EXPECT_TRUE(writeCrashDump(crashCounter, report));
  gCallStack.index = stackIndex;
  EXPECT_TRUE(shown);

  std::string version, stack, innermost;
  {
    std::ifstream in(folder / crashReportFileName(1231006505));
    std::getline(in, version);
    std::getline(in, stack);
    std::getline(in, innermost);
  }
  EXPECT_EQ(version, "Game version 4.1.3");
  EXPECT_EQ(stack, "Stack:");
  EXPECT_NE(innermost.find("GuardTest::writeThroughNull"), std::string::npos) << innermost;
  fs::remove_all(folder);
}
