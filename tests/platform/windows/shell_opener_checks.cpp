// Windows only (cmake/Windows.cmake adds it): the shell opener refuses programs and missing paths before ShellExecuteW.
#include "platform/Opener.h"
#include "platform/PlatformLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Lines the platform log reports during the test; cleared before each case.
std::vector<std::string> reported;
}  // namespace

TEST(ShellOpener, OnlyFoldersAndWebAddressesReachTheShell) {
  PlatformLogSink saved = gPlatformLogSink;
  gPlatformLogSink = [](const std::string& line) { reported.push_back(line); };
  // SystemRoot locates the Windows folder; the literal is used only when it is unset.
  std::string windows = std::getenv("SystemRoot") ? std::getenv("SystemRoot") : "C:\\windows";
  struct {
    std::string target;
    const char* why;
  } refused[] = {{windows + "\\system32\\notepad.exe", "a program would run"},
                 {windows + "/win.ini", "a file opens in its program"},
                 {"C:\\no\\such\\folder", "missing"},
                 {"calc", "a bare name is looked up as a program"},
                 {"ftp://example.com/", "another scheme"},
                 {"file:///C:/windows/system32/notepad.exe", "a file address"},
                 {"C:\\caf\xC3", "not UTF-8"}};
  for (const auto& r : refused) {
    reported.clear();
    // Each refusal returns -1 and logs exactly one line starting with the fixed prefix.
    EXPECT_EQ(gDesktopOpener({kDesktopOpenerProgram, r.target}), -1) << r.why;
    ASSERT_EQ(reported.size(), 1u) << r.why;
    EXPECT_EQ(reported[0].rfind("ERROR: cannot open [", 0), 0u) << r.why;
  }
  // On Windows the opener's program name is "open".
  EXPECT_EQ(std::string(kDesktopOpenerProgram), "open");
  // The original sink is restored only here, at the end of the test.
  gPlatformLogSink = saved;
}
