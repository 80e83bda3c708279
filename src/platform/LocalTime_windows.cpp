// Local calendar time on Windows: the C runtime's 64-bit localtime, mktime and time, following TZ when it is set.
#ifdef _WIN32
#include "platform/LocalTime.h"

#include <time.h>

bool localTimeOf(int64_t seconds, std::tm& out) {
  __time64_t t = static_cast<__time64_t>(seconds);
  // The runtime reads TZ again only when asked, so a changed zone takes effect.
  _tzset();
  // Dates before 1970 or after the year 3000 are refused by the runtime.
  return _localtime64_s(&out, &t) == 0;
}

int64_t localTimeToSeconds(std::tm& calendar) {
  return static_cast<int64_t>(_mktime64(&calendar));
}

int64_t wallClockSeconds() {
  return static_cast<int64_t>(_time64(nullptr));
}

#endif  // _WIN32
