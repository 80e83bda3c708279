// Lines the platform layer reports: through the installed sink, or to stderr while there is none.
#include "platform/PlatformLog.h"

#include <cstdio>

PlatformLogSink gPlatformLogSink = nullptr;

void platformLog(const std::string& line) {
  if (gPlatformLogSink) {
    gPlatformLogSink(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}
