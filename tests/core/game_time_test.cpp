// Game time against fixed time zones: calendar fields, day boundaries, text forms and the fallback date.
#include "core/GameTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace {
// Sets TZ for a scope and puts the previous zone back afterwards.
class ScopedZone {
public:
  explicit ScopedZone(const char* zone) {
    const char* old = getenv("TZ");
    hadZone = old != nullptr;
    if (hadZone) oldZone = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedZone() {
    if (hadZone) setenv("TZ", oldZone.c_str(), 1); else unsetenv("TZ");
    tzset();
  }
private:
  bool hadZone = false;
  std::string oldZone;
};

// Runs a test under each of the zones below.
class ZoneTest : public ::testing::TestWithParam<const char*> {
protected:
  ScopedZone zone{GetParam()};
};
}  // namespace

TEST_P(ZoneTest, CalendarFieldsAndTextsOfALocalTime) {
  double t = static_cast<double>(makeTime(2009, 1, 3, 18, 15, 5));
  GameTime g(t);
  EXPECT_EQ(g.year(), 2009);
  EXPECT_EQ(g.month(), 1);
  EXPECT_EQ(g.day(), 3);
  EXPECT_EQ(g.hour(), 18);
  EXPECT_EQ(g.minute(), 15);
  EXPECT_EQ(g.second(), 5);
  EXPECT_EQ(g.asString(), "2009-01-03 18:15:05");
  EXPECT_EQ(g.asHourMinuteString(), "18:15");
  EXPECT_EQ(GameTime(static_cast<double>(makeTime(2009, 2, 3, 12, 0, 0))).asDateString(), "2009-02-03");

  // A fraction of a second keeps the calendar of the whole second but stays in seconds.
  GameTime half(t + 0.5);
  EXPECT_EQ(half.asString(), g.asString());
  EXPECT_DOUBLE_EQ(half.seconds, t + 0.5);

  EXPECT_DOUBLE_EQ(GameTime(static_cast<double>(makeTime(2009, 1, 3, 18, 15, 36))).hourAsDouble(), 18.26);
}

TEST_P(ZoneTest, DayStartAndTomorrowCrossTheYearEnd) {
  double afternoon = static_cast<double>(makeTime(2010, 12, 31, 15, 0, 0));
  GameTime g(afternoon);
  EXPECT_EQ(g.tomorrow(), static_cast<double>(makeTime(2011, 1, 1, 0, 0, 0)));
  EXPECT_EQ(GameTime(g.tomorrow()).asString(), "2011-01-01 00:00:00");
  for (int hour : {0, 7, 23}) {
    GameTime other(static_cast<double>(makeTime(2010, 12, 31, hour, 59, 59)));
    EXPECT_EQ(other.dayStart(), static_cast<double>(makeTime(2010, 12, 31, 0, 0, 0)));
    EXPECT_EQ(GameTime(other.dayStart()).asString(), "2010-12-31 00:00:00");
  }
}

TEST_P(ZoneTest, MakeTimeNormalisesLikeTheCalendar) {
  EXPECT_EQ(GameTime(static_cast<double>(makeTime(2010, 2, 30, 0, 0, 0))).asDateString(), "2010-03-02");
  EXPECT_EQ(GameTime(static_cast<double>(makeTime(2010, 13, 1, 0, 0, 0))).asDateString(), "2011-01-01");
  EXPECT_EQ(GameTime(static_cast<double>(makeTime(2012, 2, 29, 0, 0, 0))).asDateString(), "2012-02-29");
}

TEST_P(ZoneTest, UnconvertibleValuesGiveTheFallbackDate) {
  for (double bad : {1e18, -1e18, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    GameTime g(bad);
    EXPECT_EQ(g.year(), 2900) << bad;
    EXPECT_EQ(g.month(), 1);
    EXPECT_EQ(g.asString(), "2900-01-01 00:00:00") << bad;
    EXPECT_EQ(g.calendar.tm_isdst, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneTest, ::testing::Values("UTC", "Europe/Berlin"));

TEST(GameTimeZones, UtcSecondsAreTheCalendarClock) {
  ScopedZone zone("UTC");
  EXPECT_EQ(makeTime(1970, 1, 1, 0, 0, 0), 0);
  EXPECT_EQ(makeTime(2011, 1, 1, 0, 0, 0), 1293840000);
  EXPECT_EQ(GameTime(1293839999.0).asString(), "2010-12-31 23:59:59");
}

TEST(GameTimeZones, BerlinKeepsDaylightSavingDays) {
  ScopedZone zone("Europe/Berlin");
  // Winter time is one hour ahead of UTC, summer time two.
  EXPECT_EQ(makeTime(2011, 1, 1, 0, 0, 0), 1293840000 - 3600);
  EXPECT_EQ(GameTime(1278000000.0).asString(), "2010-07-01 18:00:00");  // 16:00 UTC

  // The spring change (28 March 2010) makes a day of 23 hours, the autumn one (31 October) of 25.
  GameTime spring(static_cast<double>(makeTime(2010, 3, 28, 12, 0, 0)));
  EXPECT_EQ(spring.tomorrow() - spring.dayStart(), 23 * 3600.0);
  EXPECT_EQ(GameTime(spring.tomorrow()).asString(), "2010-03-29 00:00:00");
  GameTime autumn(static_cast<double>(makeTime(2010, 10, 31, 12, 0, 0)));
  EXPECT_EQ(autumn.tomorrow() - autumn.dayStart(), 25 * 3600.0);
  EXPECT_EQ(GameTime(autumn.dayStart()).asString(), "2010-10-31 00:00:00");

  // An hour after 01:59:59 on the spring day the clock reads 03:59:59.
  double beforeChange = static_cast<double>(makeTime(2010, 3, 28, 1, 59, 59));
  EXPECT_EQ(GameTime(beforeChange + 1).asHourMinuteString(), "03:00");
}
