// A coin's price and hash rate at a time, the miner's share, mined amounts, hype cost and launch targets.
#include "objects/coins/Coin.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/coins/CoinDataAhead.h"

std::function<void(const std::string& id)> Coin::achievementHook;

namespace {

constexpr double kSecondsPerYear = 31536000;
constexpr double kSecondsPerWeek = 604800;
// The weekly network rate of "Batica" beyond its data: origin, growth per week and base, in TH/s.
constexpr double kBaticaRateOrigin = 1275379560;
constexpr double kBaticaRatePerWeekTH = 987654;
constexpr double kBaticaRateBaseTH = 154000999.1234567;
// Network rate growth a year beyond the data.
constexpr double kRateGrowthPerYear = 0.2;
// Mining "Batica" coins up to this total grants the miner achievement.
constexpr double kMinerAchievementTotal = 1000;

// Whole weeks since the origin as the 32-bit count the formula uses; out-of-range values are clamped
// to the count's limits before the conversion, not-a-number counts as 0.
double baticaWeeks(double t) {
  double weeks = std::trunc((t - kBaticaRateOrigin) / kSecondsPerWeek);
  if (std::isnan(weeks)) return 0;
  return std::clamp(weeks, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
}

// The synthetic price beyond the last point (time lastTime, value v): a drift plus a few waves whose
// phase comes from the ticker.
double continuePrice(const std::string& ticker, double t, double lastTime, double v) {
  int sum = 0;
  for (char c : ticker) sum += static_cast<signed char>(c);
  double phase = (sum % 100) * 0.01;
  double d = phase + (t - lastTime) / kSecondsPerYear;
  double e = std::fmod(std::trunc(4 * d), 2) != 0 ? -1 : 1;
  return v + d * v / 7.5 + std::sin(2 * d) * v / 4.3 + std::sin(120 * d) * v / 6 + e * std::sin(10 * d) * v / 5 +
         std::sin(293 * d) * v / 17 + std::sin(403 * d) * v / 41 + e * std::sin(876 * d) * v / 57;
}

// The points of a data file (as the file has them, no shift, no cut). Each file is parsed once per
// process however many markets are made (one per company state; tests make many); main thread only.
// A file that does not load leaves what was read of it, nothing when it is missing.
const std::vector<TimeSeriesPoint>& dataFilePoints(const std::string& name) {
  static std::map<std::string, std::vector<TimeSeriesPoint>> files;
  auto found = files.find(name);
  if (found != files.end()) return found->second;
  std::vector<TimeSeriesPoint> points;
  std::vector<std::string> logLines;
  if (takeCoinDataFileAhead(name, points, logLines)) {
    // The same log lines as a load here, at the moment the file is first asked for.
    for (const std::string& line : logLines) gAppLog.log(line);
    return files.emplace(name, std::move(points)).first->second;
  }
  TimeSeries series;
  // The name is joined to the data folder only when it stays inside it.
  series.loadCSVInFolder(getDataDir("data"), name, 0, 0);
  return files.emplace(name, std::move(series.points)).first->second;
}

// Appends the file's points as TimeSeries::loadCSV(path, cutTime, shift) would.
void appendDataFile(TimeSeries& series, const std::string& name, double cutTime, double shift) {
  const std::vector<TimeSeriesPoint>& points = dataFilePoints(name);
  series.points.reserve(series.points.size() + points.size());
  for (const TimeSeriesPoint& point : points) {
    double t = shift + point.time;
    if (!(cutTime != 0 && t < cutTime)) series.addValue(t, point.value);
  }
}

}  // namespace

void PriceAdjustments::add(double time, double amountUSD) {
  if (!points.empty() && !(time >= points.back().time)) inTimeOrder = false;
  runningSums.push_back((runningSums.empty() ? 0 : runningSums.back()) + amountUSD);
  points.emplace_back(time, amountUSD);
}

void PriceAdjustments::clear() {
  points.clear();
  runningSums.clear();
  inTimeOrder = true;
}

double PriceAdjustments::sumUpTo(double time) const {
  if (points.empty()) return 0;
  size_t cut = 0;
  if (inTimeOrder) {
    // The first push after the time; a not-a-number time stops the walk at the front, as the walk does.
    auto after = std::upper_bound(points.begin(), points.end(), time,
                                  [](double t, const TimeSeriesPoint& p) { return !(p.time <= t); });
    cut = static_cast<size_t>(after - points.begin());
  } else {
    while (cut < points.size() && points[cut].time <= time) cut++;
  }
  return cut == 0 ? 0 : runningSums[cut - 1];
}

Coin::Coin() : start(static_cast<double>(makeTime(2009, 1, 3, 10, 10, 10))) {}

double Coin::getPrice(double t) { return std::max(kMinimumPriceUSD, getUncheckedPrice(t)); }

double Coin::getUncheckedPrice(double t) {
  if (t < start) return 0;
  return findPrice(t) + priceAdjustments.sumUpTo(t);
}

double Coin::findPrice(double t) {
  if (prices.points.empty()) return 0;
  double value = 0;
  if (prices.getInterpolatedValue(t, &value)) return value;
  const TimeSeriesPoint& last = prices.points.back();
  return continuePrice(ticker, t, last.time, last.value);
}

double Coin::getBrzinaTH(double t) {
  double value = 0;
  if (hashRates.getValue(t, &value)) return value;
  if (nick == "Batica") return baticaWeeks(t) * kBaticaRatePerWeekTH + kBaticaRateBaseTH;
  if (hashRates.points.empty()) return 0;
  const TimeSeriesPoint& last = hashRates.points.back();
  return last.value * (1 + kRateGrowthPerYear * (t - last.time) / kSecondsPerYear);
}

double Coin::getMinerShare(double t0, double t1, double minerTH, double addedTH) {
  double dt = t1 - t0;
  double mine = dt * minerTH;
  double all = dt * getBrzinaTH(t0) + dt * addedTH;
  if (!(mine > 0) || !(all > 0)) return 0;
  // (reward + 0.4) coins per 10 minutes, in proportion to the miner's part of the network.
  return (getNagrada10Minutes(t0) + 0.4) * (dt / 60 * 0.1) * mine / all;
}

void Coin::addMinedAmount(double amount) {
  if (!std::isfinite(amount)) return;
  wallet += amount;
  totalMined += amount;
  if (nick == "Batica" && totalMined >= kMinerAchievementTotal && achievementHook) achievementHook(kMinerAchievement);
}

double Coin::getHypeCost(double t, double priceChangeUSD, double reach) {
  TRACE("Coin::getHypeCost");
  if (priceChangeUSD == 0) return 0;
  double price = getUncheckedPrice(t);
  double change = std::fabs(priceChangeUSD);
  if (price < 0) change += -price;
  double networkTH = getBrzinaTH(t);
  double cost = 0;
  if (price + change < 1) {
    cost = change * 60000;
  } else {
    double base = (networkTH + 60000) * change;
    cost = isCustomCoin() ? std::pow(1.9, change) * base * 0.5 : std::pow(2.9, change) * base;
  }
  if (priceChangeUSD < 0) cost *= 4.217;
  cost = cost / std::max(0.1, reach) * 0.01;
  return std::ceil(cost) * 200;
}

std::string Coin::getMiningFailReason() const {
  TRACE("Coin::getMiningFailReason");
  if (isCustomCoin()) return translate("No mining software. Research it first.");
  return translate("Not yet discovered");
}

std::string Coin::getDefaultNick() const {
  if (!real || name.empty()) return ticker;
  switch (name[0]) {
    case 'B': return "Batica";
    case 'C': return "Chija";
    case 'D': return "Kuca";
    case 'E': return "Etelka";
    case 'L': return "Latica";
    case 'M': return "Monika";
    default: return ticker;
  }
}

double Coin::getInitialHashRateTargetTH() const {
  if (source == "BTC") return 0.03;
  if (source == "ETH") return 0.01;
  if (source == "XMR") return 0.000003;
  if (source == "LTC") return 0.0001;
  if (source == "XCH") return 500;
  return 0.002;
}

double Coin::getInitialPriceTargetUSD() const { return 5; }

void Coin::loadHistoricData(const std::string& historyTicker, double cutTime, double shift) {
  TRACE("Coin::loadHistoricData");
  appendDataFile(hashRates, historyTicker + "hash.csv", cutTime, shift);
  std::string priceFile = historyTicker == "XCH" && !real ? std::string("DEMOprice.csv") : historyTicker + "price.csv";
  appendDataFile(prices, priceFile, cutTime, shift);
}
