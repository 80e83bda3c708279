// The desktop opener: xdg-open started with posix_spawnp and an argument vector, reaped by a background thread.
#include "platform/Opener.h"

#include "platform/PlatformLog.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {
// The opener takes a target that starts with "-" as an option of its own, so such a target is refused.
int runOpener(const std::string& target) {
  if (target.empty() || target[0] == '-') {
    platformLog("ERROR: cannot open [" + target + "]: not a folder or an address.");
    return -1;
  }
  if (!gDesktopOpener) return -1;
  return gDesktopOpener({"xdg-open", target});
}
}  // namespace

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

int openUrl(const std::string& target) {
  return runOpener(target);
}

void openFolder(const std::string& target) {
  runOpener(target);
}
