// A coin's reward schedules (reward per 10 minutes by nick or kind) and its total supply up to a time.
#include "objects/coins/Coin.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameTime.h"
#include "core/Trace.h"

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kBlocksPerDay = 144;
// Pieces of constant (or straight-line) reward a supply sum walks at most; the schedules have a few
// dozen before their reward reaches its final value, a halving one at most about 1100.
constexpr int kMaxSupplyPieces = 1 << 16;

// The schedules' dates, local midnight. Worked out once: the supply walks them for every day.
struct ScheduleDates {
  double monikaFrom, monikaTo;
  double laticaOrigin, kucaOrigin;
  double chijaOrigin;
  double etelkaSecond, etelkaThird;
  double baticaSecond, baticaThird, baticaFourth, baticaEnd;
};

double midnight(int year, int month, int day) { return static_cast<double>(makeTime(year, month, day, 0, 0, 0)); }

const ScheduleDates& scheduleDates() {
  static const ScheduleDates dates = {
      midnight(2014, 4, 1),   midnight(2022, 5, 29),  // Monika: the straight line's ends
      midnight(2011, 10, 15), midnight(2013, 12, 8),  // Latica and Kuca: halving origins
      midnight(2021, 5, 1),                           // Chija: halving origin
      midnight(2017, 10, 23), midnight(2018, 12, 10), // Etelka: the steps down
      midnight(2012, 11, 28), midnight(2016, 7, 9), midnight(2020, 5, 11), midnight(2140, 1, 5),  // Batica
  };
  return dates;
}

// Halving periods in seconds and the rewards they start from.
constexpr double kLaticaPeriod = 1.26e8;
constexpr double kLaticaReward = 4 * 50;
constexpr double kChijaPeriod = 9.4608e7;
constexpr double kChijaReward = 64;
constexpr double kChijaFloor = 4;
constexpr double kBaticaPeriod = 1.1664e8;
constexpr double kBaticaHalvingReward = 6.25;

enum class Schedule { Modded, Custom, Monika, Latica, Kuca, Chija, Etelka, Batica };

// The reward at a time and how long it holds: from the time up to (not including) `until` it is
// reward + slope x (time since the piece's start); slope is 0 but for the straight-line schedule.
struct RewardPiece {
  double reward;
  double until;
  double slopePerSecond = 0;
};

Schedule scheduleOf(const Coin& coin) {
  if (coin.initialReward > 0) return Schedule::Modded;
  if (coin.isCustomCoin()) return Schedule::Custom;
  const std::string& nick = coin.nick;
  if (nick == "Monika") return Schedule::Monika;
  if (nick == "Latica") return Schedule::Latica;
  if (nick == "Kuca") return Schedule::Kuca;
  if (nick == "Chija") return Schedule::Chija;
  if (nick == "Etelka") return Schedule::Etelka;
  return Schedule::Batica;
}

// full x 0.5^n with n whole periods since the origin; no halving while n is not above 0 or the period
// is not above 0. Once the reward reaches 0 it stays there.
RewardPiece halving(double t, double full, double origin, double period) {
  if (!(period > 0)) return {full, kForever};
  double n = std::trunc((t - origin) / period);
  if (!(n > 0)) return {full, origin + period};
  double reward = full * std::pow(0.5, n);
  if (reward == 0) return {0, kForever};
  return {reward, origin + (n + 1) * period};
}

RewardPiece monika(double t) {
  const ScheduleDates& d = scheduleDates();
  if (d.monikaTo > std::max(d.monikaFrom, t)) {
    double span = d.monikaTo - d.monikaFrom;
    return {5 * (0.6 + 17 * (d.monikaTo - t) / span), d.monikaTo, -5 * 17 / span};
  }
  return {5 * 0.6, kForever};
}

RewardPiece chija(double t) {
  RewardPiece piece = halving(t, kChijaReward, scheduleDates().chijaOrigin, kChijaPeriod);
  if (piece.reward <= kChijaFloor) return {kChijaFloor, kForever};
  return piece;
}

RewardPiece etelka(double t) {
  const ScheduleDates& d = scheduleDates();
  if (t < d.etelkaSecond) return {217.36111111111111, d.etelkaSecond};
  if (t < d.etelkaThird) return {141.66666666666666, d.etelkaThird};
  return {95.13888888888889, kForever};
}

RewardPiece batica(double t) {
  const ScheduleDates& d = scheduleDates();
  if (t < d.baticaSecond) return {50, d.baticaSecond};
  if (t < d.baticaThird) return {25, d.baticaThird};
  if (t < d.baticaFourth) return {12.5, d.baticaFourth};
  if (t > d.baticaEnd) return {0, kForever};
  RewardPiece piece = halving(t, kBaticaHalvingReward, d.baticaFourth, kBaticaPeriod);
  // The reward ends just after the end date, which the day at exactly that date still earns.
  piece.until = std::min(piece.until, std::nextafter(d.baticaEnd, kForever));
  return piece;
}

RewardPiece rewardPiece(const Coin& coin, Schedule schedule, double t) {
  const ScheduleDates& d = scheduleDates();
  switch (schedule) {
    case Schedule::Modded: return halving(t, coin.initialReward, coin.ssd, coin.halvingPeriod);
    case Schedule::Custom: return {Coin::kCustomCoinReward, kForever};
    case Schedule::Monika: return monika(t);
    case Schedule::Latica: return halving(t, kLaticaReward, d.laticaOrigin, kLaticaPeriod);
    case Schedule::Kuca: return halving(t, kLaticaReward, d.kucaOrigin, kLaticaPeriod);
    case Schedule::Chija: return chija(t);
    case Schedule::Etelka: return etelka(t);
    case Schedule::Batica: return batica(t);
  }
  return {0, kForever};
}

}  // namespace

double Coin::getNagrada10Minutes(double t) const { return rewardPiece(*this, scheduleOf(*this), t).reward; }

double Coin::getNagradaPer10MinutesModded(double t) const {
  return halving(t, initialReward, ssd, halvingPeriod).reward;
}
double Coin::getNagradaPer10MinutesMonika(double t) { return monika(t).reward; }
double Coin::getNagradaPer10MinutesLatica(double t, double origin) {
  return halving(t, kLaticaReward, origin, kLaticaPeriod).reward;
}
double Coin::getNagradaPer10MinutesChija(double t) { return chija(t).reward; }
double Coin::getNagradaPer10MinutesEtelka(double t) { return etelka(t).reward; }
double Coin::getNagradaPer10MinutesBatica(double t) { return batica(t).reward; }

// The days from start (start, start + 1 day, ... while before t) each add their reward for 144 blocks.
// The days are summed a piece of the schedule at a time: a piece's days share one reward (or follow
// one straight line), so the count is a division and not a walk, and any start date ends.
double Coin::getKolikoImaUkupno(double t) const {
  TRACE("Coin::getKolikoImaUkupno");
  // A start that is not a date (a broken save) has no days to sum.
  if (!std::isfinite(start) || !(t > start)) return 0;
  Schedule schedule = scheduleOf(*this);
  double total = 0;
  double day = start;
  for (int piece = 0; piece < kMaxSupplyPieces && t > day; piece++) {
    RewardPiece at = rewardPiece(*this, schedule, day);
    double end = std::min(at.until, t);
    // Days d = day + j x 86400, j = 0 .. days - 1, lie before the piece's end; at least this day.
    double days = std::ceil((end - day) / kSecondsPerDay);
    if (!(days >= 1)) days = 1;
    double lastReward = at.reward + at.slopePerSecond * (days - 1) * kSecondsPerDay;
    if (at.slopePerSecond != 0)
      total += days * (at.reward + lastReward) / 2 * kBlocksPerDay;
    else if (at.reward > 0)
      total += at.reward * kBlocksPerDay * days;
    double next = day + days * kSecondsPerDay;
    if (!(next > day)) break;
    day = next;
  }
  return total;
}
