// Lines the platform layer reports: through the installed sink, or to stderr while there is none.
#include "platform/PlatformLog.h"

#include <cstdio>

PlatformLogSink platformLogSink = nullptr;

void platformLog(const std::string& line) {
  if (platformLogSink) {
    platformLogSink(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}
