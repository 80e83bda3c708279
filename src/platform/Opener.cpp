// The desktop opener: the checks every platform shares before a target reaches the opener.
#include "platform/Opener.h"

#include "platform/PlatformLog.h"

namespace {
// The opener takes a target that starts with "-" as an option of its own, so such a target is refused.
int runOpener(const std::string& target) {
  if (target.empty() || target[0] == '-') {
    platformLog("ERROR: cannot open [" + target + "]: not a folder or an address.");
    return -1;
  }
  if (!gDesktopOpener) return -1;
  return gDesktopOpener({kDesktopOpenerProgram, target});
}
}  // namespace

int openUrl(const std::string& target) {
  return runOpener(target);
}

void openFolder(const std::string& target) {
  runOpener(target);
}
