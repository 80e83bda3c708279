// Local calendar time through the system's runtime: fixed-offset zones from TZ, normalising, unconvertible values.
#include "platform/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {
// Sets TZ for a scope (the forms both the C library and the Windows runtime read) and puts it back.
class ScopedZone {
public:
  explicit ScopedZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved = old;
    setenv("TZ", zone, 1);
  }
  ~ScopedZone() {
    if (saved.empty()) unsetenv("TZ");
    else setenv("TZ", saved.c_str(), 1);
  }

private:
  std::string saved;
};
}  // namespace

TEST(LocalTime, FixedZonesShiftTheCalendarAndConvertBack) {
  // 2009-01-03 18:15:05 UTC.
  const int64_t when = 1231006505;
  struct {
    const char* zone;
    int day, hour;
  } cases[] = {{"UTC0", 3, 18}, {"XST-7", 4, 1}, {"YST5", 3, 13}};
  for (const auto& c : cases) {
    ScopedZone zone(c.zone);
    std::tm local{};
    ASSERT_TRUE(localTimeOf(when, local)) << c.zone;
    EXPECT_EQ(local.tm_year, 109) << c.zone;
    EXPECT_EQ(local.tm_mon, 0) << c.zone;
    EXPECT_EQ(local.tm_mday, c.day) << c.zone;
    EXPECT_EQ(local.tm_hour, c.hour) << c.zone;
    EXPECT_EQ(local.tm_min, 15) << c.zone;
    EXPECT_EQ(local.tm_sec, 5) << c.zone;
    EXPECT_EQ(localTimeToSeconds(local), when) << c.zone;

    // Day 32 of January is the 1st of February.
    std::tm calendar{};
    calendar.tm_year = 110;
    calendar.tm_mday = 32;
    calendar.tm_hour = c.hour;
    calendar.tm_isdst = -1;
    int64_t seconds = localTimeToSeconds(calendar);
    EXPECT_EQ(calendar.tm_mon, 1) << c.zone;
    EXPECT_EQ(calendar.tm_mday, 1) << c.zone;
    ASSERT_TRUE(localTimeOf(seconds, local)) << c.zone;
    EXPECT_EQ(local.tm_hour, c.hour) << c.zone;
  }
}

TEST(LocalTime, ValuesBeyondTheCalendarAreRefused) {
  ScopedZone zone("UTC0");
  std::tm local{};
  EXPECT_FALSE(localTimeOf(int64_t{100000000000000000}, local));
  EXPECT_GT(wallClockSeconds(), 1600000000);
}
