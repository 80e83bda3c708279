// Coin rewards per 10 minutes across each schedule's date boundaries, and the total supply (time zone UTC).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/GameTime.h"
#include "objects/coins/Coin.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDay = 86400;

double at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return static_cast<double>(makeTime(y, m, d, h, mi, s));
}

Coin coinOfNick(const std::string& nick) {
  Coin coin;
  coin.nick = nick;
  return coin;
}

Coin modCoin(double reward, double period, double origin) {
  Coin coin;
  coin.nick = "MOD";
  coin.real = false;
  coin.initialReward = reward;
  coin.halvingPeriod = period;
  coin.ssd = origin;
  return coin;
}

// The supply as the days are defined: each day from start while before t adds its reward for 144 blocks.
double supplyDayByDay(const Coin& coin, double t) {
  double total = 0;
  for (double a = coin.start; t > a; a += kDay) {
    double r = coin.getNagrada10Minutes(a);
    if (r > 0) total += r * 144;
  }
  return total;
}

}  // namespace

TEST(CoinRewards, FollowEachScheduleAcrossItsDates) {
  const double batica = 1.1664e8, latica = 1.26e8, chija = 9.4608e7;
  const double monikaFrom = at(2014, 4, 1), monikaTo = at(2022, 5, 29);
  struct Case {
    const char* nick;
    double t;
    double reward;
  };
  const Case cases[] = {
      {"Batica", at(2009, 1, 3), 50},
      {"Batica", at(2012, 11, 28) - 1, 50},
      {"Batica", at(2012, 11, 28), 25},
      {"Batica", at(2016, 7, 9) - 1, 25},
      {"Batica", at(2016, 7, 9), 12.5},
      {"Batica", at(2020, 5, 11) - 1, 12.5},
      {"Batica", at(2020, 5, 11), 6.25},
      {"Batica", at(2020, 5, 11) + batica - 1, 6.25},
      {"Batica", at(2020, 5, 11) + batica, 3.125},
      {"Batica", at(2020, 5, 11) + 3 * batica, 6.25 / 8},
      {"Batica", at(2140, 1, 5), 6.25 * std::pow(0.5, 32)},  // the end date itself still pays
      {"Batica", at(2140, 1, 5) + 1, 0},
      {"SomethingElse", at(2013, 1, 1), 25},  // any other nick follows Batica
      {"Monika", monikaFrom, 88},
      {"Monika", (monikaFrom + monikaTo) / 2, 5 * (0.6 + 8.5)},
      {"Monika", monikaFrom - (monikaTo - monikaFrom), 5 * (0.6 + 34)},  // the line continues before
      {"Monika", monikaTo, 3},
      {"Monika", monikaTo + 1e9, 3},
      {"Latica", at(2011, 10, 15) - 1e8, 200},
      {"Latica", at(2011, 10, 15) + latica - 1, 200},
      {"Latica", at(2011, 10, 15) + latica, 100},
      {"Latica", at(2011, 10, 15) + 3 * latica, 25},
      {"Kuca", at(2013, 12, 8) + latica - 1, 200},
      {"Kuca", at(2013, 12, 8) + 2 * latica, 50},
      {"Chija", at(2021, 5, 1) - 1, 64},
      {"Chija", at(2021, 5, 1) + chija, 32},
      {"Chija", at(2021, 5, 1) + 3 * chija + 5, 8},
      {"Chija", at(2021, 5, 1) + 4 * chija, 4},
      {"Chija", at(2021, 5, 1) + 9 * chija, 4},  // never below 4
      {"Etelka", at(2017, 10, 23) - 1, 217.36111111111111},
      {"Etelka", at(2017, 10, 23), 141.66666666666666},
      {"Etelka", at(2018, 12, 10) - 1, 141.66666666666666},
      {"Etelka", at(2018, 12, 10), 95.13888888888889},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(coinOfNick(c.nick).getNagrada10Minutes(c.t), c.reward) << c.nick << " " << c.t;
}

TEST(CoinRewards, ModAndOwnCoins) {
  struct Case {
    double reward, period, origin, t, expected;
  };
  const Case cases[] = {
      {10, 100, 1000, 500, 10},    // before the origin: the full reward
      {10, 100, 1000, 1099, 10},
      {10, 100, 1000, 1100, 5},
      {10, 100, 1000, 1350, 1.25},
      {10, 0, 1000, 1e12, 10},     // a period of 0 never halves
      {10, -5, 1000, 1e12, 10},
      {10, 1, 0, 1e6, 0},          // halved to nothing
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(modCoin(c.reward, c.period, c.origin).getNagrada10Minutes(c.t), c.expected) << c.t;
  Coin own = coinOfNick("Custom_OWN");
  own.source = "BTC";
  EXPECT_EQ(own.getNagrada10Minutes(at(2030, 1, 1)), 30);
  Coin ownMod = modCoin(7, 0, 0);  // a reward of its own wins over the own-coin rule
  ownMod.source = "BTC";
  EXPECT_EQ(ownMod.getNagrada10Minutes(0), 7);
}

TEST(CoinSupply, CountsEachDayFromStart) {
  Coin btc = coinOfNick("Batica");
  btc.start = at(2010, 7, 18, 10);
  struct Case {
    double t;
    double supply;
  };
  const Case cases[] = {
      {btc.start - 1, 0},
      {btc.start, 0},                          // t must be after start
      {btc.start + 1, 50 * 144},               // the start day
      {btc.start + 10 * kDay, 10 * 50 * 144},  // ten days: the tenth day starts at t, not before it
      {btc.start + 10 * kDay + 1, 11 * 50 * 144},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(btc.getKolikoImaUkupno(c.t), c.supply) << c.t;
}

TEST(CoinSupply, MatchesTheDayByDaySumAcrossTheSchedules) {
  struct Case {
    const char* nick;
    double start;
    double t;
  };
  const Case cases[] = {
      {"Batica", at(2010, 7, 18, 10), at(2030, 1, 1)},
      {"Batica", at(2010, 7, 18, 10), at(2020, 5, 11) + 1},
      {"Batica", at(2010, 7, 18, 10, 0, 7), at(2025, 6, 1, 13)},  // start off the whole seconds of a day
      {"Batica", at(2120, 1, 1), at(2150, 1, 1)},                  // across the end of the reward
      {"Etelka", at(2015, 7, 30, 10), at(2030, 1, 1)},
      {"Monika", at(2014, 4, 20, 10), at(2030, 1, 1)},
      {"Monika", at(2010, 1, 1), at(2016, 1, 1)},                  // starting before the line's first date
      {"Latica", at(2011, 10, 14, 10), at(2030, 1, 1)},
      {"Kuca", at(2013, 12, 8, 10), at(2030, 1, 1)},
      {"Chija", at(2021, 5, 12, 10), at(2040, 1, 1)},
  };
  for (const Case& c : cases) {
    Coin coin = coinOfNick(c.nick);
    coin.start = c.start;
    double expected = supplyDayByDay(coin, c.t);
    EXPECT_NEAR(coin.getKolikoImaUkupno(c.t), expected, expected * 1e-12) << c.nick << " " << c.t;
  }
  Coin mod = modCoin(12, 1e7, at(2020, 1, 1));
  mod.start = at(2020, 1, 1);
  double expected = supplyDayByDay(mod, at(2024, 1, 1));
  EXPECT_NEAR(mod.getKolikoImaUkupno(at(2024, 1, 1)), expected, expected * 1e-12);
}

TEST(CoinSupply, EndsForAnyStartDate) {
  // Starts that a broken save can hold; each call must end (a hang fails the test by its time-out).
  struct Case {
    const char* nick;
    double start;
    double t;
    bool finite;
  };
  const Case cases[] = {
      {"Batica", -kInf, at(2020, 1, 1), true},
      {"Batica", std::nan(""), at(2020, 1, 1), true},
      {"Batica", at(2900, 1, 1), at(2020, 1, 1), true},
      {"Batica", -1e300, at(2020, 1, 1), false},
      {"Batica", at(2010, 7, 18, 10), 1e300, true},  // the reward ends, so the supply stays finite
      {"Batica", at(2010, 7, 18, 10), kInf, true},
      {"Monika", -1e300, at(2020, 1, 1), false},
      {"Etelka", at(2015, 7, 30, 10), 1e300, true},
      {"Etelka", at(2015, 7, 30, 10), kInf, false},
      {"Batica", 1e22, 1e22 + 1e10, true},           // days too short to move such a date
  };
  for (const Case& c : cases) {
    Coin coin = coinOfNick(c.nick);
    coin.start = c.start;
    double supply = coin.getKolikoImaUkupno(c.t);
    EXPECT_FALSE(std::isnan(supply)) << c.nick << " " << c.start;
    EXPECT_GE(supply, 0) << c.nick << " " << c.start;
    if (c.finite) {
      EXPECT_TRUE(std::isfinite(supply)) << c.nick << " " << c.start;
    }
  }
  Coin halvingEverySecond = modCoin(50, 1, 0);
  halvingEverySecond.start = 0;
  EXPECT_DOUBLE_EQ(halvingEverySecond.getKolikoImaUkupno(1e12), 50 * 144);
  Coin tinyPeriod = modCoin(50, 1e-300, 0);
  tinyPeriod.start = -kDay * 3;
  // Three days before the origin and the origin's own day pay in full; later days are halved to nothing.
  EXPECT_DOUBLE_EQ(tinyPeriod.getKolikoImaUkupno(1e12), 4 * 50 * 144);
}
