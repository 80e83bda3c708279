// Price and network hash-rate histories of the built-in coins: yearly anchors plus seeded daily noise.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Generators.h"
#include "Rng.h"

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d) {
  // Counting years from March puts the leap day at the end of the year; a month of 2 or less
  // belongs to the year before.
  y -= m <= 2;
  // Era is rounded down for negative years, so yoe always stays in 0..399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Day of the year counted from March 1. For 1970-01-01 the year becomes 1969, era 4, yoe 369 and
  // doy 306, doe is 135080, and 4 × 146097 + 135080 − 719468 gives 0.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Each point's timestamp is that day's count in seconds plus ten hours.
long long at10(int y, int m, int d) { return daysFromCivil(y, m, d) * 86400 + 10 * 3600; }

// A known value on a date; anchor values must be positive because they are interpolated in the
// logarithm.
struct Anchor {
  int y, m, d;
  double value;
};

struct Series {
  const char* file;
  int y, m, d;  // the coin's start date; points run daily from it at 10:00
  std::vector<Anchor> anchors;
  double volatility;  // daily noise of the logarithm
  double pull;        // how fast the noise returns to the anchor curve (0..1 per day)
  uint64_t seed;
};

// The anchor curve: straight lines between anchors in the logarithm, flat outside them.
double anchorValue(const std::vector<Anchor>& anchors, long long t) {
  // Before the first anchor the curve holds the first value, and past the last anchor it holds the
  // last one.
  if (t <= at10(anchors.front().y, anchors.front().m, anchors.front().d)) return anchors.front().value;
  for (size_t i = 0; i + 1 < anchors.size(); ++i) {
    long long a = at10(anchors[i].y, anchors[i].m, anchors[i].d);
    long long b = at10(anchors[i + 1].y, anchors[i + 1].m, anchors[i + 1].d);
    if (t <= b) {
      double f = static_cast<double>(t - a) / static_cast<double>(b - a);
      // The interpolation is geometric, so halfway between anchors of 10 and 1000 the curve gives
      // 100 rather than 505.
      return std::exp(std::log(anchors[i].value) + f * (std::log(anchors[i + 1].value) - std::log(anchors[i].value)));
    }
  }
  return anchors.back().value;
}

// Enough decimals for about seven significant digits, never exponent notation.
std::string formatValue(double v) {
  // The decimals shrink as the magnitude grows and are kept within 2..14. For 63000, mag 4 gives 2
  // decimals; for 0.00003, mag −5 gives 11. A value of zero or below takes mag 0 and 6 decimals.
  int mag = v > 0 ? static_cast<int>(std::floor(std::log10(v))) : 0;
  int decimals = std::max(2, std::min(14, 6 - mag));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

const std::vector<Series>& allSeries() {
  // Built once on first call and kept for the life of the program. Each seed is distinct, so every
  // file has its own noise.
  static const std::vector<Series> series = {
      {"BTCprice.csv", 2010, 7, 18,
       {{2010, 7, 18, 0.05}, {2011, 6, 8, 29}, {2011, 11, 18, 2.5}, {2013, 1, 1, 13}, {2013, 4, 9, 230},
        {2013, 7, 5, 70}, {2013, 12, 4, 1000}, {2015, 1, 14, 180}, {2016, 1, 1, 430}, {2017, 1, 1, 1000},
        {2017, 12, 17, 19000}, {2018, 12, 15, 3300}, {2019, 6, 26, 12500}, {2020, 3, 13, 5000},
        {2021, 1, 1, 29000}, {2021, 4, 14, 63000}, {2021, 7, 20, 30000}, {2021, 11, 10, 67000},
        {2022, 6, 18, 19000}, {2022, 11, 21, 16000}, {2024, 3, 14, 72000}, {2024, 8, 5, 54000},
        {2025, 1, 20, 105000}, {2026, 6, 1, 85000}, {2028, 1, 1, 140000}, {2030, 12, 31, 210000}},
       0.045, 0.06, 101},
      {"BTChash.csv", 2010, 7, 18,
       {{2010, 7, 18, 0.001}, {2011, 6, 1, 0.01}, {2012, 1, 1, 0.01}, {2013, 1, 1, 25}, {2013, 12, 1, 10000},
        {2015, 1, 1, 300000}, {2016, 1, 1, 800000}, {2017, 1, 1, 3000000}, {2018, 1, 1, 20000000},
        {2018, 12, 1, 40000000}, {2020, 1, 1, 110000000}, {2021, 5, 1, 160000000}, {2021, 7, 1, 90000000},
        {2022, 1, 1, 200000000}, {2023, 1, 1, 260000000}, {2024, 1, 1, 500000000}, {2025, 1, 1, 800000000},
        {2030, 12, 31, 2500000000.0}},
       0.025, 0.15, 102},
      {"ETHprice.csv", 2015, 7, 30,
       {{2015, 7, 30, 2}, {2015, 10, 20, 0.5}, {2016, 6, 15, 20}, {2016, 12, 20, 7}, {2017, 6, 12, 380},
        {2017, 11, 1, 300}, {2018, 1, 13, 1300}, {2018, 12, 15, 85}, {2019, 6, 26, 320}, {2020, 3, 13, 110},
        {2021, 5, 11, 4000}, {2021, 7, 20, 1800}, {2021, 11, 10, 4800}, {2022, 6, 18, 1000},
        {2024, 3, 12, 4000}, {2025, 4, 8, 1500}, {2026, 6, 1, 3500}, {2030, 12, 31, 9000}},
       0.05, 0.06, 103},
      {"ETHhash.csv", 2015, 7, 30,
       {{2015, 7, 30, 0.1}, {2016, 1, 1, 1.5}, {2017, 1, 1, 6}, {2018, 1, 1, 150}, {2018, 8, 1, 300},
        {2020, 1, 1, 160}, {2021, 5, 1, 600}, {2022, 1, 1, 900}, {2025, 1, 1, 1100}, {2030, 12, 31, 2000}},
       0.025, 0.15, 104},
      {"XMRprice.csv", 2014, 4, 20,
       {{2014, 4, 20, 2}, {2014, 9, 1, 3}, {2015, 3, 1, 0.5}, {2016, 8, 1, 5}, {2017, 1, 1, 14},
        {2018, 1, 7, 450}, {2018, 12, 15, 45}, {2019, 6, 20, 110}, {2020, 3, 13, 35}, {2021, 5, 7, 480},
        {2022, 1, 1, 200}, {2023, 1, 1, 150}, {2025, 1, 1, 200}, {2030, 12, 31, 380}},
       0.05, 0.06, 105},
      {"XMRhash.csv", 2014, 4, 20,
       {{2014, 4, 20, 0.00001}, {2015, 1, 1, 0.00003}, {2016, 1, 1, 0.00003}, {2017, 1, 1, 0.00006},
        {2018, 1, 1, 0.001}, {2019, 1, 1, 0.0004}, {2020, 1, 1, 0.0013}, {2022, 1, 1, 0.003},
        {2025, 1, 1, 0.005}, {2030, 12, 31, 0.009}},
       0.03, 0.15, 106},
      {"LTCprice.csv", 2011, 10, 14,
       {{2011, 10, 14, 3}, {2012, 1, 1, 0.2}, {2013, 1, 1, 0.5}, {2013, 4, 10, 4}, {2013, 11, 28, 40},
        {2015, 1, 14, 1.5}, {2016, 1, 1, 3.5}, {2017, 12, 19, 300}, {2018, 12, 15, 25}, {2019, 6, 22, 140},
        {2020, 3, 13, 35}, {2021, 5, 10, 380}, {2022, 1, 1, 100}, {2023, 1, 1, 70}, {2025, 1, 1, 100},
        {2030, 12, 31, 220}},
       0.05, 0.06, 107},
      {"LTChash.csv", 2011, 10, 14,
       {{2011, 10, 14, 0.001}, {2013, 1, 1, 0.05}, {2014, 1, 1, 1}, {2016, 1, 1, 2}, {2017, 1, 1, 5},
        {2018, 1, 1, 30}, {2019, 6, 1, 300}, {2021, 1, 1, 250}, {2022, 6, 1, 500}, {2025, 1, 1, 1800},
        {2030, 12, 31, 3000}},
       0.025, 0.15, 108},
      {"DOGEprice.csv", 2013, 12, 8,
       {{2013, 12, 8, 0.0005}, {2014, 1, 20, 0.0018}, {2015, 1, 1, 0.0002}, {2016, 1, 1, 0.00015},
        {2017, 1, 1, 0.0002}, {2018, 1, 7, 0.012}, {2018, 12, 1, 0.0024}, {2020, 3, 13, 0.0014},
        {2021, 1, 27, 0.01}, {2021, 5, 8, 0.7}, {2021, 12, 1, 0.2}, {2022, 6, 1, 0.07}, {2024, 12, 1, 0.4},
        {2026, 1, 1, 0.2}, {2030, 12, 31, 0.35}},
       0.06, 0.06, 109},
      {"DOGEhash.csv", 2013, 12, 8,
       {{2013, 12, 8, 0.01}, {2014, 6, 1, 0.05}, {2015, 1, 1, 0.06}, {2017, 1, 1, 1}, {2019, 1, 1, 200},
        {2021, 1, 1, 300}, {2022, 6, 1, 500}, {2025, 1, 1, 1800}, {2030, 12, 31, 3000}},
       0.03, 0.15, 110},
      {"XCHprice.csv", 2021, 5, 12,
       {{2021, 5, 12, 1500}, {2021, 6, 10, 400}, {2021, 11, 1, 200}, {2022, 1, 1, 100}, {2022, 12, 1, 30},
        {2023, 12, 1, 35}, {2024, 4, 1, 50}, {2025, 1, 1, 25}, {2030, 12, 31, 45}},
       0.05, 0.08, 111},
      {"XCHhash.csv", 2021, 5, 12,
       {{2021, 5, 12, 10000000}, {2021, 9, 1, 30000000}, {2022, 1, 1, 35000000}, {2023, 1, 1, 32000000},
        {2025, 1, 1, 25000000}, {2030, 12, 31, 30000000}},
       0.015, 0.15, 112},
      // The player's own coin when it copies the farming coin: a small coin that rises, falls and rises.
      {"DEMOprice.csv", 2021, 5, 12,
       {{2021, 5, 12, 0.8}, {2021, 9, 1, 6}, {2022, 3, 1, 1.5}, {2023, 6, 1, 3}, {2024, 6, 1, 12},
        {2025, 6, 1, 5}, {2027, 1, 1, 9}, {2030, 12, 31, 15}},
       0.06, 0.05, 113},
  };
  return series;
}

}  // namespace

void writeCoinSeries(GenContext& ctx) {
  // Every series runs to the same last day, whatever its start date.
  const long long end = at10(2030, 12, 31);
  for (const Series& s : allSeries()) {
    // A fresh Rng per series from its fixed seed makes each file the same on every run and
    // independent of the order of the series.
    Rng rng(s.seed);
    std::string text;
    text.reserve(200000);
    // dev is the deviation of the logarithm from the anchor curve, and it starts at 0, so the
    // first point equals the first anchor.
    double dev = 0;
    for (long long t = at10(s.y, s.m, s.d); t <= end; t += 86400) {
      // The point is written before dev is updated, so each day's value uses the deviation built
      // up over the days before it.
      double v = anchorValue(s.anchors, t) * std::exp(dev);
      text += std::to_string(t);
      text += ',';
      text += formatValue(v);
      text += '\n';
      // Mean-reverting step: without noise, pull 0.06 shrinks the deviation by 6% a day and halves
      // it in about 11 days, while volatility scales each rng.normal() draw added to it.
      dev = dev * (1.0 - s.pull) + s.volatility * rng.normal();
    }
    // One CSV per series, with a line "seconds,value" for each day, is stored under data/ with the
    // file name from the table.
    ctx.writeText(std::string("data/") + s.file, text);
  }
}
