// Test support for the mod code: fixture paths and a private per-user folder for one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/CircularLog.h"
#include "core/Paths.h"

#include <vector>

namespace modtest {

// Lines the program log took since the given write index (the ring holds the last 100).
inline std::vector<std::string> logSince(int startIndex, bool startWrapped) {
  std::vector<std::string> lines;
  int index = startIndex;
  bool wrapped = startWrapped;
  while (index != gAppLog.writeIndex || wrapped != gAppLog.wrapped) {
    lines.push_back(gAppLog.lines[index]);
    index += 1;
    if (index >= CircularLog::kLines) {
      index = 0;
      wrapped = true;
    }
    if (lines.size() >= static_cast<size_t>(CircularLog::kLines)) break;
  }
  return lines;
}

struct LogMark {
  int index = gAppLog.writeIndex;
  bool wrapped = gAppLog.wrapped;
  std::vector<std::string> lines() const { return logSince(index, wrapped); }
};

inline std::string fixture(const std::string& relative) {
  return std::string(VARNHOLLOW_TEST_DATA_DIR) + "/mods/" + relative;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Points XDG_DATA_HOME at a fresh folder for the life of the object; the per-user folder follows it.
class TempUserHome {
public:
  TempUserHome() {
    static int counter = 0;
    root = std::filesystem::temp_directory_path() /
           ("varnhollow-mods-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const char* old = std::getenv("XDG_DATA_HOME");
    hadOld = old != nullptr;
    if (old) oldValue = old;
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    forgetUserDir();
  }
  ~TempUserHome() {
    if (hadOld) setenv("XDG_DATA_HOME", oldValue.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    forgetUserDir();
    std::error_code error;
    std::filesystem::remove_all(root, error);
  }
  TempUserHome(const TempUserHome&) = delete;
  TempUserHome& operator=(const TempUserHome&) = delete;

  std::filesystem::path root;

private:
  bool hadOld = false;
  std::string oldValue;
};

}  // namespace modtest
