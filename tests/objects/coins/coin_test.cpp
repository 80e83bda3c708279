// Coin: price lookups (start, interpolation, cursor at the last point, continuation, pushes), hash rate,
// miner share, mined amounts, hype cost and the small per-coin answers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "objects/coins/Coin.h"

namespace {

constexpr double kYear = 31536000;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Prices (1000, 10), (2000, 20), (3000, 40) from start 0; ticker "AB" (continuation phase 0.31).
Coin pricedCoin() {
  Coin coin;
  coin.ticker = "AB";
  coin.start = 0;
  coin.prices.addValue(1000, 10);
  coin.prices.addValue(2000, 20);
  coin.prices.addValue(3000, 40);
  return coin;
}

}  // namespace

TEST(Coin, PriceFollowsTheSeriesFromStart) {
  struct Case {
    double start;
    double t;
    double unchecked;
  };
  const Case cases[] = {
      {0, 500, 10},     // before the series: its first value
      {0, 1000, 10},    // on the first point
      {0, 1500, 15},    // between points: the straight line
      {0, 2750, 35},    //
      {0, 3000, 40},    // the last point with a fresh cursor: the stored value
      {1200, 1100, 0},  // before start: no price even with points before it
      {1200, 1200, 12},
  };
  for (const Case& c : cases) {
    Coin coin = pricedCoin();
    coin.start = c.start;
    EXPECT_DOUBLE_EQ(coin.getUncheckedPrice(c.t), c.unchecked) << c.start << " " << c.t;
    EXPECT_DOUBLE_EQ(coin.getPrice(c.t), c.unchecked == 0 ? Coin::kMinimumPriceUSD : c.unchecked) << c.t;
  }
}

TEST(Coin, PriceContinuesSyntheticallyAfterTheLastPoint) {
  // Expected values worked out by hand from the continuation formula with phase 0.31.
  struct Case {
    double t;
    double price;
  };
  const Case cases[] = {{3000 + 1, 42.833600151900185}, {3000 + kYear / 2, 44.791522228545126},
                        {3000 + kYear, 50.272908312973875}};
  for (const Case& c : cases) {
    Coin coin = pricedCoin();
    EXPECT_NEAR(coin.findPrice(c.t), c.price, 1e-4) << c.t;
  }
  // At the last point's own time the answer depends on where the cursor stands.
  Coin coin = pricedCoin();
  EXPECT_DOUBLE_EQ(coin.findPrice(3000), 40);  // came from an earlier lookup
  coin.findPrice(4000);                        // cursor on the last point now
  EXPECT_NEAR(coin.findPrice(3000), 42.833600151900185, 1e-6);
  // The cursor walks back for an earlier time.
  EXPECT_DOUBLE_EQ(coin.findPrice(1500), 15);

  Coin single;
  single.ticker = "AB";
  single.start = 0;
  single.prices.addValue(2999, 40);
  EXPECT_NEAR(single.findPrice(2999), 42.833600151900185, 1e-4) << "one point always continues";
  Coin empty;
  empty.start = 0;
  EXPECT_EQ(empty.getUncheckedPrice(100), 0);
  EXPECT_EQ(empty.getPrice(100), Coin::kMinimumPriceUSD);
}

TEST(Coin, PricePushesShiftThePriceFromTheirTimeOn) {
  struct Case {
    std::vector<TimeSeriesPoint> pushes;
    double t;
    double unchecked;
  };
  const Case cases[] = {
      {{{1500, 5}, {2500, -2}}, 1400, 14},
      {{{1500, 5}, {2500, -2}}, 1500, 20},  // a push counts at its own time
      {{{1500, 5}, {2500, -2}}, 2550, 34},
      {{{1500, 5}, {1500, 1}}, 1500, 21},   // equal times both count
      // Out of time order (an edited save): the walk stops at the first push after t.
      {{{2500, -2}, {1500, 5}}, 2000, 20},
      {{{2500, -2}, {1500, 5}}, 2600, 35},
      {{{1000, -100}}, 1500, -85},
  };
  for (const Case& c : cases) {
    Coin coin = pricedCoin();
    for (const TimeSeriesPoint& p : c.pushes) coin.priceAdjustments.add(p.time, p.value);
    EXPECT_DOUBLE_EQ(coin.getUncheckedPrice(c.t), c.unchecked) << c.t;
    EXPECT_DOUBLE_EQ(coin.getPrice(c.t), std::max(Coin::kMinimumPriceUSD, c.unchecked)) << c.t;
  }
}

TEST(Coin, ManyPushesSumLikeTheWalk) {
  // Sorted pushes are cut by bisection; the sum must match the plain walk everywhere, also at the edges.
  Coin coin = pricedCoin();
  std::vector<TimeSeriesPoint> pushes;
  for (int i = 0; i < 500; i++) pushes.emplace_back(1000 + i * 4 - (i % 3 == 0 ? 0 : 1), (i % 7) - 3.0);
  for (const TimeSeriesPoint& p : pushes) coin.priceAdjustments.add(p.time, p.value);
  for (double t = 990; t < 3010; t += 0.5) {
    double walk = 0;
    for (const TimeSeriesPoint& p : pushes) {
      if (p.time > t) break;
      walk += p.value;
    }
    ASSERT_DOUBLE_EQ(coin.priceAdjustments.sumUpTo(t), walk) << t;
  }
  EXPECT_EQ(coin.priceAdjustments.sumUpTo(std::nan("")), 0);
}

TEST(Coin, NetworkHashRate) {
  const double week = 604800;
  const double origin = 1275379560;
  struct Case {
    const char* nick;
    std::vector<TimeSeriesPoint> rates;
    double t;
    double th;
  };
  const Case cases[] = {
      {"Etelka", {{1000, 5}, {2000, 7}}, 500, 5},  // before the series: its first value
      {"Etelka", {{1000, 5}, {2000, 7}}, 1500, 5}, // a step, not a line
      {"Etelka", {{1000, 5}, {2000, 7}}, 2000 + kYear, 7 * 1.2},  // 20 % a year beyond the data
      {"Etelka", {{1000, 5}}, 500, 5 * (1 + 0.2 * -500 / kYear)},  // one point always extrapolates
      {"Etelka", {}, 1e9, 0},
      {"Batica", {}, origin + 10.5 * week, 10 * 987654 + 154000999.1234567},
      {"Batica", {}, origin - 2.5 * week, -2 * 987654 + 154000999.1234567},
      {"Batica", {{1000, 5}}, origin + week, 987654 + 154000999.1234567},  // the formula when the step fails
      // The week count is clamped to 32 bits before conversion (no undefined behaviour).
      {"Batica", {}, 1e300, 2147483647.0 * 987654 + 154000999.1234567},
      {"Batica", {}, -1e300, -2147483648.0 * 987654 + 154000999.1234567},
      {"Batica", {}, kInf, 2147483647.0 * 987654 + 154000999.1234567},
      {"Batica", {}, std::nan(""), 154000999.1234567},
  };
  for (const Case& c : cases) {
    Coin coin;
    coin.nick = c.nick;
    for (const TimeSeriesPoint& p : c.rates) coin.hashRates.addValue(p.time, p.value);
    EXPECT_DOUBLE_EQ(coin.getBrzinaTH(c.t), c.th) << c.nick << " " << c.t;
  }
}

TEST(Coin, MinerShareSplitsTheRewardByHashRate) {
  // A mod coin paying 9.6 per 10 minutes (+0.4 = 10) on a network of 100 TH/s.
  auto coin = [] {
    Coin c;
    c.nick = "MOD";
    c.initialReward = 9.6;
    c.halvingPeriod = 0;
    c.hashRates.addValue(0, 100);
    c.hashRates.addValue(1e10, 100);
    return c;
  };
  struct Case {
    double t0, t1, minerTH, addedTH, share;
  };
  const Case cases[] = {
      {1000, 1600, 10, 40, 10.0 * 6000 / 84000},  // one block, miner 10 of 100 + 40
      {1000, 4600, 10, 0, 10.0 * 6 * 10 / 100},   // six blocks
      {1000, 1000, 10, 40, 0},                    // no time
      {1000, 1600, 0, 40, 0},                     // no miner
      {1600, 1000, 10, 40, 0},                    // time running backwards
  };
  for (const Case& c : cases) {
    Coin mod = coin();
    EXPECT_DOUBLE_EQ(mod.getMinerShare(c.t0, c.t1, c.minerTH, c.addedTH), c.share) << c.t0 << " " << c.t1;
  }
  Coin silent;
  silent.nick = "MOD";
  silent.hashRates.addValue(0, 0);
  silent.hashRates.addValue(1e10, 0);
  EXPECT_EQ(silent.getMinerShare(1000, 1600, 10, 0), 0) << "network plus added rate of 0";
  EXPECT_EQ(silent.getMinerShare(1000, 1600, 10, -10), 0);
}

TEST(Coin, MinedAmountsAndTheMinerAchievement) {
  std::vector<std::string> granted;
  Coin::achievementHook = [&granted](const std::string& id) { granted.push_back(id); };
  Coin btc;
  btc.nick = "Batica";
  btc.addMinedAmount(999);
  btc.addMinedAmount(kInf);
  btc.addMinedAmount(std::nan(""));
  EXPECT_DOUBLE_EQ(btc.wallet, 999);
  EXPECT_TRUE(granted.empty());
  btc.addMinedAmount(1);
  btc.addMinedAmount(0.5);  // later credits ask again; the manager ignores repeats
  EXPECT_EQ(granted, (std::vector<std::string>{"MINER", "MINER"}));
  EXPECT_DOUBLE_EQ(btc.totalMined, 1000.5);

  Coin eth;
  eth.nick = "Etelka";
  eth.addMinedAmount(5000);
  EXPECT_EQ(granted.size(), 2u);
  Coin::achievementHook = nullptr;
  btc.addMinedAmount(1);  // no manager: nothing to ask
  EXPECT_DOUBLE_EQ(btc.wallet, 1001.5);
}

TEST(Coin, HypeCost) {
  // Price 0.2 USD or 10 USD (flat series), network 100 TH/s.
  auto coin = [](double price, bool custom) {
    Coin c;
    c.start = 0;
    c.nick = "Etelka";
    c.prices.addValue(0, price);
    c.prices.addValue(1e10, price);
    c.hashRates.addValue(0, 100);
    c.hashRates.addValue(1e10, 100);
    if (custom) c.source = "BTC";
    return c;
  };
  struct Case {
    double price;
    bool custom;
    double pushUSD;  // a price push at time 0
    double change, reach, cost;
  };
  const Case cases[] = {
      {0.2, false, 0, 0, 1, 0},             // no change is free
      {0.2, false, 0, 0.5, 1, 60000},       // cheap: 0.5 x 60000 / 1 x 0.01 = 300 -> 300 x 200
      {0.2, false, 0, -0.5, 1, 253200},     // down: x 4.217 = 1265.1 -> 1266 x 200
      {0.2, false, 0, 0.5, 0.05, 600000},   // reach below 0.1 counts as 0.1
      {0.2, false, 0, 0.5, 2, 30000},
      {0.2, false, -1, 0.5, 1, 156000},     // price -0.8: the change grows by 0.8
      {10, false, 0, 2, 1, 2021800},        // 2.9^2 x (100 + 60000) x 2 = 1010882 -> 10109 x 200
      {10, true, 0, 2, 1, 434000},          // 1.9^2 x 120200 x 0.5 = 216961 -> 2170 x 200
  };
  for (const Case& c : cases) {
    Coin hyped = coin(c.price, c.custom);
    if (c.pushUSD != 0) hyped.priceAdjustments.add(0, c.pushUSD);
    EXPECT_DOUBLE_EQ(hyped.getHypeCost(1000, c.change, c.reach), c.cost) << c.price << " " << c.change;
  }
}

TEST(Coin, SmallAnswers) {
  struct NickCase {
    bool real;
    const char* name;
    const char* nick;
  };
  const NickCase nicks[] = {{true, "Bitcoin", "Batica"}, {true, "Chia", "Chija"},     {true, "Dogecoin", "Kuca"},
                            {true, "Ethereum", "Etelka"}, {true, "Litecoin", "Latica"}, {true, "Monero", "Monika"},
                            {true, "Zcash", "TCK"},       {true, "", "TCK"},           {false, "Bitcoin", "TCK"}};
  for (const NickCase& c : nicks) {
    Coin coin;
    coin.ticker = "TCK";
    coin.real = c.real;
    coin.name = c.name;
    EXPECT_EQ(coin.getDefaultNick(), c.nick) << c.name;
  }
  struct TargetCase {
    const char* source;
    double th;
  };
  const TargetCase targets[] = {{"BTC", 0.03}, {"ETH", 0.01}, {"XMR", 0.000003}, {"LTC", 0.0001},
                                {"XCH", 500},  {"DOGE", 0.002}, {"", 0.002}};
  for (const TargetCase& c : targets) {
    Coin coin;
    coin.source = c.source;
    EXPECT_DOUBLE_EQ(coin.getInitialHashRateTargetTH(), c.th) << c.source;
    EXPECT_DOUBLE_EQ(coin.getInitialPriceTargetUSD(), 5);
  }
  Coin own;
  own.source = "BTC";
  EXPECT_TRUE(own.isCustomCoin());
  EXPECT_FALSE(own.isTradeable());
  EXPECT_EQ(own.getMiningFailReason(), "No mining software. Research it first.");
  own.publicStartDate = 1;
  EXPECT_TRUE(own.isTradeable());
  Coin plain;
  EXPECT_TRUE(plain.isTradeable());
  EXPECT_EQ(plain.getMiningFailReason(), "Not yet discovered");
  EXPECT_TRUE(plain.isShownInMarket());
  plain.purpose = kPurposeWorkload;
  EXPECT_FALSE(plain.isShownInMarket());
}
