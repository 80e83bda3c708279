// Game time: seconds on the calendar clock turned into the local date and time, and back.
#pragma once

#include "core/Trace.h"
#include "platform/LocalTime.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

// Seconds in one calendar day of the game's clock.
inline constexpr double kSecondsPerDay = 86400;

// One point of game time: the seconds it was made from and their local calendar date.
class GameTime {
public:
  explicit GameTime(double seconds) : seconds(seconds) {
    TRACE("GameTime::GameTime");
    // Values that do not fit a 64-bit count (huge, infinite, not a number), and dates whose
    // year would overflow, cannot be shown: they take the fallback date 2900-01-01 00:00:00.
    bool converted = false;
    if (std::isfinite(seconds) && seconds > -9.2e18 && seconds < 9.2e18) {
      std::tm local{};
      if (localTimeOf(static_cast<int64_t>(seconds), local) && local.tm_year <= INT_MAX - 1900) {
        calendar = local;
        converted = true;
      }
    }
    if (!converted) {
      calendar = std::tm{};
      calendar.tm_sec = 0;
      calendar.tm_min = 0;
      calendar.tm_hour = 0;
      calendar.tm_mday = 1;
      calendar.tm_mon = 0;
      calendar.tm_year = 1000;
      calendar.tm_isdst = -1;
    }
  }

  int second() const { TRACE("GameTime::second"); return calendar.tm_sec; }
  int minute() const { TRACE("GameTime::minute"); return calendar.tm_min; }
  int hour() const { TRACE("GameTime::hour"); return calendar.tm_hour; }
  int day() const { TRACE("GameTime::day"); return calendar.tm_mday; }
  int month() const { TRACE("GameTime::month"); return calendar.tm_mon + 1; }
  int year() const { TRACE("GameTime::year"); return calendar.tm_year + 1900; }

  double hourAsDouble() const {
    TRACE("GameTime::hourAsDouble");
    return calendar.tm_hour + calendar.tm_min / 60.0 + calendar.tm_sec / 3600.0;
  }

  // Seconds of 00:00:00 local time of the same day.
  double dayStart() const {
    TRACE("GameTime::dayStart");
    std::tm start = calendar;
    start.tm_sec = 0;
    start.tm_min = 0;
    start.tm_hour = 0;
    start.tm_isdst = -1;
    return static_cast<double>(localTimeToSeconds(start));
  }

  // Seconds of 00:00:00 local time of the next day.
  double tomorrow() const {
    TRACE("GameTime::tomorrow");
    std::tm next = calendar;
    next.tm_sec = 0;
    next.tm_min = 0;
    next.tm_hour = 0;
    next.tm_mday += 1;
    next.tm_isdst = -1;
    return static_cast<double>(localTimeToSeconds(next));
  }

  std::string asString() const {
    TRACE("GameTime::asString");
    char text[80];
    snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(), second());
    return text;
  }

  std::string asDateString() const {
    TRACE("GameTime::asDateString");
    char text[80];
    snprintf(text, sizeof text, "%04d-%02d-%02d", year(), month(), day());
    return text;
  }

  std::string asHourMinuteString() const {
    TRACE("GameTime::asHourMinuteString");
    char text[80];
    snprintf(text, sizeof text, "%02d:%02d", hour(), minute());
    return text;
  }

  std::tm calendar{};
  double seconds = 0;
};

// Seconds of a local date and time (month 1-12); out-of-range fields normalise (30 February is 2 March).
inline int64_t makeTime(int year, int month, int day, int hour, int minute, int second) {
  TRACE("makeTime");
  std::tm calendar{};
  calendar.tm_sec = second;
  calendar.tm_min = minute;
  calendar.tm_hour = hour;
  calendar.tm_mday = day;
  calendar.tm_mon = month - 1;
  calendar.tm_year = year - 1900;
  calendar.tm_isdst = -1;
  return localTimeToSeconds(calendar);
}

// The wall clock in whole seconds.
inline int64_t currentTime() {
  TRACE("currentTime");
  return wallClockSeconds();
}
