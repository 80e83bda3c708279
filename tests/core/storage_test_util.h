// Shared pieces of the save-tree, settings and path tests: log capture, temp folders, file bytes.
#pragma once

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "platform/TempFiles.h"

#include <cstdint>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace storagetest {

using tempfiles::TempDir;
using tempfiles::readFileBytes;
using tempfiles::writeFileBytes;

// Marks the log so that logSinceMark() returns only the lines written afterwards.
inline void markLog() { gAppLog.log("---- test mark ----"); }

inline std::vector<std::string> logSinceMark() {
  std::vector<std::string> lines;
  for (int i = gAppLog.getLastIndex(); gAppLog.isValidIndex(i); i = gAppLog.getPreviousIndex(i)) {
    if (gAppLog.lines[i] == "---- test mark ----") break;
    lines.insert(lines.begin(), gAppLog.lines[i]);
    if (lines.size() >= CircularLog::kLines) break;
  }
  return lines;
}

inline bool logContains(const std::string& line) {
  for (const std::string& l : logSinceMark())
    if (l == line) return true;
  return false;
}

// Points SDL's per-user folder at a fresh temp folder for the life of the object.
class TempUserHome {
public:
  TempUserHome() {
    const char* old = std::getenv("XDG_DATA_HOME");
    hadOld = old != nullptr;
    if (old) oldValue = old;
    setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    forgetUserDir();
    userDir = home.path + "Tessaroq/Varnhollow/";
  }
  ~TempUserHome() {
    if (hadOld)
      setenv("XDG_DATA_HOME", oldValue.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    forgetUserDir();
  }
  TempDir home;
  std::string userDir;

private:
  bool hadOld = false;
  std::string oldValue;
};

// Starts a program (found on PATH) with the arguments, no shell; its output goes to /dev/null.
// Returns its pid, or -1.
inline pid_t startProgram(const std::vector<std::string>& args, bool quiet = true) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Runs a program to its end; its exit status, or -1 when it could not run or was killed.
inline int runProgram(const std::vector<std::string>& args) {
  pid_t pid = startProgram(args);
  if (pid < 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Builds file bytes by hand: little-endian counts, length-prefixed texts, type bytes.
struct Bytes {
  std::string data;
  Bytes& u8(uint8_t b) {
    data += static_cast<char>(b);
    return *this;
  }
  Bytes& u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) data += static_cast<char>((v >> (8 * i)) & 0xFF);
    return *this;
  }
  Bytes& str(const std::string& s) {
    u32(static_cast<uint32_t>(s.size()));
    data += s;
    return *this;
  }
  Bytes& value(const std::string& k, const std::string& v) { return u8(1).str(k).str(v); }
  Bytes& child(const std::string& k) { return u8(2).str(k); }
  Bytes& list(uint32_t n) { return u8(3).u32(n); }
  Bytes& end() { return u8(99); }
};

}  // namespace storagetest
