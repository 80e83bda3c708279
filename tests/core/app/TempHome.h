// Test helper: a fresh per-user folder (XDG_DATA_HOME) for one test, with the settings tree forgotten.
#pragma once

#include "core/Paths.h"
#include "core/Settings.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TempHome {
public:
  TempHome() {
    old = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string pattern = (std::filesystem::temp_directory_path() / "vh-home-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    home = made ? made : "";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    forgetUserDir();
    resetSettings();
  }
  ~TempHome() {
    resetSettings();
    if (old.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", old.c_str(), 1);
    forgetUserDir();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;
  // Forgets the settings tree so that the next getSettings reads the file, as a new run would.
  void restart() { resetSettings(); }

  std::string home;

private:
  std::string old;
};
