// The desktop opener on POSIX: xdg-open started with posix_spawnp and an argument vector, reaped by a background thread.
#ifndef _WIN32
#include "platform/Opener.h"

#include "platform/PlatformLog.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

const char* const kDesktopOpenerProgram = "xdg-open";

int spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (error != 0) {
    platformLog("ERROR: cannot start " + argv[0] + ": " + strerror(error));
    return -1;
  }
  // The opener may stay until its program ends; wait for it off the main thread so it leaves no zombie.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }).detach();
  return static_cast<int>(pid);
}

std::function<int(const std::vector<std::string>& argv)> gDesktopOpener = [](const std::vector<std::string>& argv) {
  return spawnDetached(argv) < 0 ? -1 : 0;
};

#endif  // !_WIN32
