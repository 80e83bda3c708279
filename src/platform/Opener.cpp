// The desktop opener: the checks every platform shares before a target reaches the opener.
#include "platform/Opener.h"

#include "core/CircularLog.h"
#include "core/Trace.h"

namespace {
// The opener takes a target that starts with "-" as an option of its own, so such a target is refused.
int runOpener(const std::string& target) {
  if (target.empty() || target[0] == '-') {
    appLog << "ERROR: cannot open [" << target << "]: not a folder or an address.";
    appLog.commitLine();
    return -1;
  }
  if (!desktopOpener) return -1;
  return desktopOpener({kDesktopOpenerProgram, target});
}
}  // namespace

int openUrl(const std::string& target) {
  TRACE("openUrl");
  return runOpener(target);
}

void openFolder(const std::string& target) {
  TRACE("openFolder");
  runOpener(target);
}
