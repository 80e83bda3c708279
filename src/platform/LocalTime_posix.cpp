// Local calendar time on POSIX: localtime_r, mktime and time, all following the TZ setting.
#ifndef _WIN32
#include "platform/LocalTime.h"

#include <limits>

bool localTimeOf(int64_t seconds, std::tm& out) {
  if (seconds < std::numeric_limits<time_t>::min() || seconds > std::numeric_limits<time_t>::max()) return false;
  time_t t = static_cast<time_t>(seconds);
  // localtime_r does not promise to read TZ again; tzset does, so a changed zone takes effect.
  tzset();
  return localtime_r(&t, &out) != nullptr;
}

int64_t localTimeToSeconds(std::tm& calendar) {
  return static_cast<int64_t>(mktime(&calendar));
}

int64_t wallClockSeconds() {
  return static_cast<int64_t>(time(nullptr));
}

#endif  // !_WIN32
