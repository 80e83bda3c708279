// Coin market: the built-in coins and their data files, adding, lookups, the workload coins and the reset.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "objects/coins/CoinMarket.h"

namespace {

// The lines logged after the marker line that the caller logged before the action.
std::vector<std::string> linesAfter(const std::string& marker) {
  std::vector<std::string> lines;
  // Walks back from the newest line, stopping at the marker or at an index that is no longer
  // valid; each line is inserted at the front, so the result is oldest first.
  for (int i = gAppLog.getLastIndex(); gAppLog.isValidIndex(i) && gAppLog.lines[i] != marker; i = gAppLog.getPreviousIndex(i))
    lines.insert(lines.begin(), gAppLog.lines[i]);
  return lines;
}

std::vector<std::string> tickers(const CoinMarket& market) {
  std::vector<std::string> out;
  for (const Coin& coin : market.coins) out.push_back(coin.ticker);
  return out;
}

}  // namespace

// The built-in coins come in a fixed order; each is real, of the coin purpose, inactive, and
// starts at 10:00 on its date.
TEST(CoinMarket, StartsWithTheBuiltInCoinsInOrder) {
  CoinMarket market;
  EXPECT_EQ(tickers(market), (std::vector<std::string>{"BTC", "ETH", "XMR", "LTC", "DOGE", "XCH"}));
  struct Case {
    const char* ticker;
    const char* name;
    const char* algo;
    const char* nick;
    double start;
  };
  const Case cases[] = {
      {"BTC", "Bitcoin", "SHA-256d", "Batica", static_cast<double>(makeTime(2010, 7, 18, 10, 0, 0))},
      {"ETH", "Ethereum", "Ethash", "Etelka", static_cast<double>(makeTime(2015, 7, 30, 10, 0, 0))},
      {"XMR", "Monero", "CryptoNight", "Monika", static_cast<double>(makeTime(2014, 4, 20, 10, 0, 0))},
      {"LTC", "Litecoin", "Script", "Latica", static_cast<double>(makeTime(2011, 10, 14, 10, 0, 0))},
      {"DOGE", "Dogecoin", "Script", "Kuca", static_cast<double>(makeTime(2013, 12, 8, 10, 0, 0))},
      {"XCH", "Chia", "Farming", "Chija", static_cast<double>(makeTime(2021, 5, 12, 10, 0, 0))},
  };
  for (const Case& c : cases) {
    const Coin* coin = market.getCoin(c.ticker);
    ASSERT_NE(coin, nullptr) << c.ticker;
    EXPECT_EQ(coin->name, c.name);
    EXPECT_EQ(coin->algo, c.algo);
    EXPECT_EQ(coin->nick, c.nick);
    EXPECT_EQ(coin->start, c.start) << c.ticker;
    EXPECT_TRUE(coin->real);
    EXPECT_EQ(coin->purpose, kPurposeCoin);
    EXPECT_FALSE(coin->active);
    // The generated data set holds a daily series for each coin from its start on.
    ASSERT_GT(coin->prices.points.size(), 1000u) << c.ticker;
    ASSERT_GT(coin->hashRates.points.size(), 1000u) << c.ticker;
    // The first price point falls within the first day of the start: start ≤ time < start + 86400.
    EXPECT_GE(coin->prices.points.front().time, c.start) << c.ticker;
    EXPECT_LT(coin->prices.points.front().time, c.start + 86400) << c.ticker;
    EXPECT_GT(coin->prices.points.front().value, 0) << c.ticker;
  }
}

TEST(CoinMarket, BuiltInCoinsPriceAndPayFromTheirData) {
  CoinMarket market;
  Coin& btc = *market.getCoin("BTC");
  double t = static_cast<double>(makeTime(2021, 6, 1, 12, 0, 0));
  // Inside the data: positive prices and network rates, rewards from the schedule.
  EXPECT_GT(btc.getPrice(t), 1000);
  EXPECT_GT(btc.getBrzinaTH(t), 0);
  // The reward comes from the schedule: 6.25 per 10 minutes in mid-2021.
  EXPECT_DOUBLE_EQ(btc.getNagrada10Minutes(t), 6.25);
  EXPECT_GT(btc.getMinerShare(t, t + 600, 100, 0), 0);
  // Past the data the price continues; the BTC rate follows its weekly formula, the others grow 20 % a year.
  double later = btc.prices.points.back().time + 86400 * 365;
  EXPECT_GT(btc.getPrice(later), 0);
  // The week count is truncated, so the rate moves in whole steps of 987654 once per 604800
  // seconds.
  EXPECT_DOUBLE_EQ(btc.getBrzinaTH(later),
                   std::trunc((later - 1275379560) / 604800) * 987654 + 154000999.1234567);
  Coin& eth = *market.getCoin("ETH");
  double ethLater = eth.hashRates.points.back().time + 86400 * 365;
  // One year past ETH's last point, the rate is that point's value times 1.2.
  EXPECT_NEAR(eth.getBrzinaTH(ethLater), eth.hashRates.points.back().value * 1.2, 1e-6);
  EXPECT_EQ(market.getCoin("XMR")->getNagrada10Minutes(t), market.getCoin("XMR")->getNagradaPer10MinutesMonika(t));
}

// The program builds its game screen's market before the first menu frame without the coins' history and
// reads it when a game starts: the market then holds what a market built the usual way holds.
TEST(CoinMarket, HistoryLeftForTheGameStartIsTheSameHistory) {
  CoinMarket eager;
  // The static flag is set only while `later` is built and is cleared right after, so markets
  // built later in the process read their history at once.
  CoinMarket::historyWhenAGameStarts = true;
  CoinMarket later;
  CoinMarket::historyWhenAGameStarts = false;
  ASSERT_EQ(later.coins.size(), eager.coins.size());
  for (const Coin& coin : later.coins) {
    EXPECT_TRUE(coin.real) << coin.ticker;
    EXPECT_TRUE(coin.historyPending) << coin.ticker;
    EXPECT_TRUE(coin.prices.points.empty()) << coin.ticker;
    EXPECT_TRUE(coin.hashRates.points.empty()) << coin.ticker;
  }
  later.loadPendingHistory();
  // The second call must find nothing pending; the size checks below would catch any points added
  // twice.
  later.loadPendingHistory();  // a second call reads nothing again
  for (size_t i = 0; i < eager.coins.size(); ++i) {
    const Coin& a = eager.coins[i];
    const Coin& b = later.coins[i];
    EXPECT_FALSE(b.historyPending) << b.ticker;
    ASSERT_EQ(b.prices.points.size(), a.prices.points.size()) << b.ticker;
    ASSERT_EQ(b.hashRates.points.size(), a.hashRates.points.size()) << b.ticker;
    EXPECT_GT(b.prices.points.size(), 0u) << b.ticker;
    for (size_t k = 0; k < a.prices.points.size(); ++k) {
      EXPECT_EQ(b.prices.points[k].time, a.prices.points[k].time) << b.ticker;
      EXPECT_EQ(b.prices.points[k].value, a.prices.points[k].value) << b.ticker;
    }
  }
  // A market built the usual way reads nothing more.
  const size_t before = eager.coins[0].prices.points.size();
  // `eager` never had pending history, so the call leaves its series as they are.
  eager.loadPendingHistory();
  EXPECT_EQ(eager.coins[0].prices.points.size(), before);
}

TEST(CoinMarket, Lookups) {
  CoinMarket market;
  // Both LTC and DOGE use Script, and the lookup returns LTC because it comes first in the order.
  EXPECT_EQ(market.getCoinForAlgo("Script"), "LTC");  // the first of two coins
  EXPECT_EQ(market.getCoinForAlgo("Farming"), "XCH");
  // An unknown algorithm gives an empty ticker, while an unknown ticker gives "NONE" in the
  // reverse lookup.
  EXPECT_EQ(market.getCoinForAlgo("Nothing"), "");
  EXPECT_EQ(market.getAlgoForCoin("ETH"), "Ethash");
  EXPECT_EQ(market.getAlgoForCoin("NOPE"), "NONE");
  EXPECT_EQ(market.getAlgoForCoin("btc"), "NONE");  // case-sensitive
  EXPECT_EQ(market.getCoinByNick("Kuca"), market.getCoin("DOGE"));
  EXPECT_EQ(market.getCoinByNick("Nobody"), nullptr);
  // Before OWN (nick "Custom_OWN", source BTC) is added, no coin counts as the custom one.
  EXPECT_EQ(market.getCustomCoin(), nullptr);
  Coin* own = market.addCoin("OWN", "Own", "SHA-256d", "Custom_OWN", 1.7e9, false);
  own->source = "BTC";
  EXPECT_EQ(market.getCustomCoin(), market.getCoin("OWN"));
  EXPECT_TRUE(market.getCoin("OWN")->prices.points.empty()) << "a coin that is not real loads no data";
}

TEST(CoinMarket, AddingATickerTwiceKeepsTheFirst) {
  CoinMarket market;
  gAppLog.log("-- adding BTC again");
  // Adding a ticker that exists returns the existing coin unchanged, leaves six coins and logs one
  // warning.
  Coin* again = market.addCoin("BTC", "Other", "Other", "Other", 0, false);
  EXPECT_EQ(again, market.getCoin("BTC"));
  EXPECT_EQ(again->name, "Bitcoin");
  EXPECT_TRUE(again->real);
  EXPECT_EQ(market.coins.size(), 6u);
  EXPECT_EQ(linesAfter("-- adding BTC again"),
            (std::vector<std::string>{"WARNING: CoinMarket::addCoin(BTC) coin already exists."}));
}

TEST(CoinMarket, WorkloadCoins) {
  CoinMarket market;
  gAppLog.log("-- workload coins");
  // The second call warns for both workload coins but still activates them; start stays 1.6e9 from
  // the first call.
  market.addDatabaseAndWebServerCoins(1.6e9, false);
  market.addDatabaseAndWebServerCoins(1.7e9, true);
  EXPECT_EQ(linesAfter("-- workload coins"),
            (std::vector<std::string>{"WARNING: CoinMarket::addCoin(Database server) coin already exists.",
                                      "WARNING: CoinMarket::addCoin(Web server) coin already exists."}));
  EXPECT_EQ(tickers(market),
            (std::vector<std::string>{"BTC", "ETH", "XMR", "LTC", "DOGE", "XCH", "Database server", "Web server"}));
  struct Case {
    const char* ticker;
    const char* name;
    const char* algo;
    const char* nick;
  };
  const Case cases[] = {{"Database server", "Transaction storage", "Msim", "DBsim"},
                        {"Web server", "Application", "Exchange", "WEBsim"}};
  for (const Case& c : cases) {
    const Coin* coin = market.getCoin(c.ticker);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, c.name);
    EXPECT_EQ(coin->algo, c.algo);
    EXPECT_EQ(coin->nick, c.nick);
    EXPECT_EQ(coin->purpose, kPurposeWorkload);
    EXPECT_FALSE(coin->real);
    EXPECT_FALSE(coin->isShownInMarket());
    EXPECT_TRUE(coin->active) << "activated by the second call";
    EXPECT_EQ(coin->start, 1.6e9) << "the first call made it";
  }
}

TEST(CoinMarket, ResetKeepsOnlyTheBuiltInCoinsWithNoHoldings) {
  CoinMarket market;
  size_t btcPoints = market.getCoin("BTC")->prices.points.size();
  market.addDatabaseAndWebServerCoins(1.6e9, true);
  Coin* mod = market.addCoin("MODC", "Mod coin", "SHA-256d", "MODC", 1.5e9, false);
  mod->initialReward = 10;
  mod->halvingPeriod = 1e8;
  Coin* own = market.addCoin("OWN", "Own", "SHA-256d", "Custom_OWN", 1.7e9, false);
  own->source = "LTC";
  for (Coin& coin : market.coins) {
    coin.wallet = 3;
    coin.exchangeDeposit = 4;
    coin.totalMined = 5;
    coin.campaign = 6;
    coin.active = true;
    coin.hasCrashedNews = true;
    // Before the reset, sumUpTo(2e9) would give 100; the reset must clear this sum too.
    coin.priceAdjustments.add(1.6e9, 100);
  }
  // The reset drops the workload, mod and own coins and zeroes holdings and flags, but keeps the
  // loaded price series.
  market.reset();
  EXPECT_EQ(tickers(market), (std::vector<std::string>{"BTC", "ETH", "XMR", "LTC", "DOGE", "XCH"}));
  for (const Coin& coin : market.coins) {
    EXPECT_EQ(coin.wallet, 0);
    EXPECT_EQ(coin.exchangeDeposit, 0);
    EXPECT_EQ(coin.totalMined, 0);
    EXPECT_EQ(coin.campaign, 0);
    EXPECT_FALSE(coin.active);
    EXPECT_FALSE(coin.hasCrashedNews);
    EXPECT_TRUE(coin.priceAdjustments.empty());
  }
  EXPECT_EQ(market.getCoin("BTC")->prices.points.size(), btcPoints) << "series stay as loaded";
  EXPECT_EQ(market.getCoin("BTC")->priceAdjustments.sumUpTo(2e9), 0) << "no stale running sums";
}
