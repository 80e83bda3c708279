// Coin lookups: the price with 0, 1,000 and 10,000 price pushes, and the BTC supply up to 2030, beside
// the plain walks (every push in turn, every day in turn) measured in the same run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "objects/coins/CoinMarket.h"

namespace {

using Clock = std::chrono::steady_clock;

volatile double sink = 0;

// Microseconds per call of fn over calls calls (after one warm-up call): the median of five rounds, as
// the machine may be shared.
template <typename Fn>
double microsPerCall(int calls, Fn fn) {
  fn(0);
  std::vector<double> rounds;
  for (int round = 0; round < 5; round++) {
    Clock::time_point from = Clock::now();
    double sum = 0;
    for (int i = 0; i < calls; i++) sum += fn(i);
    sink = sum;
    rounds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - from).count() / calls);
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[2];
}

// The price as the pushes are defined: the series price plus each push in list order up to t.
double walkedPrice(Coin& coin, double t) {
  if (t < coin.start) return 0;
  double price = coin.findPrice(t);
  for (const TimeSeriesPoint& push : coin.priceAdjustments.getPoints()) {
    if (push.time > t) break;
    price += push.value;
  }
  return price;
}

// The supply as the days are defined: every day from start before t adds its reward for 144 blocks.
double walkedSupply(const Coin& coin, double t) {
  double total = 0;
  for (double a = coin.start; t > a; a += 86400) {
    double r = coin.getNagrada10Minutes(a);
    if (r > 0) total += r * 144;
  }
  return total;
}

}  // namespace

int main() {
  CoinMarket market;
  Coin& btc = *market.getCoin("BTC");
  if (btc.prices.points.empty()) {
    std::printf("no BTC price series beside the program (data/BTCprice.csv): build the data set first\n");
    return 1;
  }
  const double from = static_cast<double>(makeTime(2015, 1, 1, 0, 0, 0));
  const double to = static_cast<double>(makeTime(2025, 1, 1, 0, 0, 0));
  const int calls = 200000;
  // Lookups in time order spread over the ten years (a chart drawn from left to right), so the walk
  // sees every place of the list.
  int n = calls;
  auto timeOf = [&](int i) { return from + (to - from) * (i % n) / n; };

  std::printf("getPrice (BTC, lookups in time order over 2015-2025), us per call:\n");
  std::printf("%10s %12s %12s\n", "pushes", "getPrice", "plain walk");
  for (int pushes : {0, 1000, 10000}) {
    btc.priceAdjustments.clear();
    for (int i = 0; i < pushes; i++) btc.priceAdjustments.add(from + (to - from) * i / pushes, (i % 2 ? 1.0 : -0.5));
    n = pushes >= 10000 ? calls / 10 : calls;
    double ours = microsPerCall(n, [&](int i) { return btc.getPrice(timeOf(i)); });
    double walk = microsPerCall(n, [&](int i) { return walkedPrice(btc, timeOf(i)); });
    std::printf("%10d %12.4f %12.4f\n", pushes, ours, walk);
  }
  btc.priceAdjustments.clear();

  const double in2030 = static_cast<double>(makeTime(2030, 1, 1, 0, 0, 0));
  double ours = microsPerCall(20000, [&](int i) { return btc.getKolikoImaUkupno(in2030 + i); });
  double walk = microsPerCall(200, [&](int i) { return walkedSupply(btc, in2030 + i); });
  std::printf("BTC supply up to 2030-01-01: %.4f us per call (plain day walk %.4f us; target under 50 us)\n", ours,
              walk);
  std::printf("supply %.2f coins (day walk %.2f)\n", btc.getKolikoImaUkupno(in2030), walkedSupply(btc, in2030));
  return 0;
}
