// Windows only (cmake/Windows.cmake adds it): the shell opener refuses programs and missing paths before ShellExecuteW.
#include "core/CircularLog.h"
#include "platform/Opener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(ShellOpener, OnlyFoldersAndWebAddressesReachTheShell) {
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
    EXPECT_EQ(desktopOpener({kDesktopOpenerProgram, r.target}), -1) << r.why;
    EXPECT_NE(appLog.lines[appLog.getLastIndex()].find("ERROR: cannot open ["), std::string::npos) << r.why;
  }
  EXPECT_EQ(std::string(kDesktopOpenerProgram), "open");
}
