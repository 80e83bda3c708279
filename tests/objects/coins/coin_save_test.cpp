// Coin and market saves: the round trip through the save file, defaults of old nodes, the wallet fallback,
// and the company's own coin with its replayed history.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/GameTime.h"
#include "core/Storage.h"
#include "objects/coins/CoinMarket.h"

namespace {

// The node written to a save file's bytes and read back, as a load sees it.
std::unique_ptr<Storage> throughFile(std::unique_ptr<Storage> written) {
  std::string bytes;
  EXPECT_TRUE(written->saveToMemory(bytes));
  auto read = std::make_unique<Storage>();
  EXPECT_TRUE(read->loadFromMemory(bytes.data(), bytes.size(), "coins"));
  return read;
}

void expectSameCoin(const Coin& a, const Coin& b) {
  EXPECT_EQ(a.ticker, b.ticker);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.nick, b.nick);
  EXPECT_EQ(a.source, b.source);
  EXPECT_EQ(a.algo, b.algo);
  EXPECT_EQ(a.purpose, b.purpose);
  EXPECT_EQ(a.real, b.real);
  EXPECT_EQ(a.hasCrashedNews, b.hasCrashedNews);
  for (double Coin::*field : {&Coin::ssd, &Coin::publicStartDate, &Coin::wallet, &Coin::exchangeDeposit,
                              &Coin::totalMined, &Coin::start, &Coin::campaign, &Coin::initialReward,
                              &Coin::halvingPeriod})
    EXPECT_EQ(a.*field, b.*field) << a.ticker;
  ASSERT_EQ(a.priceAdjustments.size(), b.priceAdjustments.size());
  for (size_t i = 0; i < a.priceAdjustments.size(); i++) {
    EXPECT_EQ(a.priceAdjustments.getPoints()[i].time, b.priceAdjustments.getPoints()[i].time);
    EXPECT_EQ(a.priceAdjustments.getPoints()[i].value, b.priceAdjustments.getPoints()[i].value);
  }
}

}  // namespace

TEST(CoinSave, MarketRoundTrip) {
  CoinMarket saved;
  Coin& btc = *saved.getCoin("BTC");
  btc.wallet = 0.1;
  btc.exchangeDeposit = 1.0 / 3;
  btc.totalMined = 1e-300;
  btc.campaign = 1.6e9 + 7776000;
  btc.hasCrashedNews = true;
  btc.priceAdjustments.add(1.6e9, 0.1);
  btc.priceAdjustments.add(1.6e9 + 1, -1.0 / 7);
  btc.priceAdjustments.add(1.5e9, 3);  // out of order stays out of order
  saved.addDatabaseAndWebServerCoins(1.6e9, true);
  Coin* mod = saved.addCoin("MODC", "Mod coin", "SHA-256d", "MODC", 1.5e9, false);
  mod->ssd = 1.5e9;
  mod->initialReward = 12.5;
  mod->halvingPeriod = 1e8;
  Coin* own = saved.addCoin("OWN", "Own coin", "SHA-256d", "Custom_OWN", 1.7e9, false);
  own->source = "LTC";
  own->ssd = saved.getCoin("LTC")->start;
  own->wallet = 1e6;

  std::unique_ptr<Storage> node = throughFile(saved.save());
  ASSERT_EQ(node->items.size(), saved.coins.size());
  EXPECT_EQ(node->items[0]->values.count("active"), 0u) << "the active flag is not saved";

  CoinMarket loaded;
  loaded.reset();
  loaded.load(*node);
  ASSERT_EQ(loaded.coins.size(), saved.coins.size());
  for (size_t i = 0; i < saved.coins.size(); i++) expectSameCoin(loaded.coins[i], saved.coins[i]);
  EXPECT_FALSE(loaded.getCoin("Database server")->active);
  EXPECT_EQ(loaded.getCoin("BTC")->prices.points.size(), saved.getCoin("BTC")->prices.points.size())
      << "built-in series come from the market, not the save";
  EXPECT_DOUBLE_EQ(loaded.getCoin("BTC")->priceAdjustments.sumUpTo(1.55e9), 0) << "the walk stops at the first push";
  EXPECT_TRUE(loaded.getCoin("OWN")->prices.points.empty()) << "not launched: no history";
}

// The save's mods add their coins to the fresh market before the load appends the workloads: the whole market
// still comes back in the order saved (it was the mod coin first, the workloads after it).
TEST(CoinSave, AWholeMarketLoadsInTheSavedOrder) {
  CoinMarket saved;
  saved.addDatabaseAndWebServerCoins(1.6e9, true);
  saved.addCoin("MODC", "Mod coin", "SHA-256d", "MODC", 1.5e9, false);
  std::unique_ptr<Storage> node = throughFile(saved.save());

  CoinMarket loaded;
  loaded.reset();
  loaded.addCoin("MODC", "Mod coin", "SHA-256d", "MODC", 1.5e9, false);  // as the save's mods add it
  loaded.load(*node);
  ASSERT_EQ(loaded.coins.size(), saved.coins.size());
  for (size_t i = 0; i < saved.coins.size(); i++) EXPECT_EQ(loaded.coins[i].ticker, saved.coins[i].ticker) << i;
  std::string bytes, again;
  ASSERT_TRUE(saved.save()->saveToMemory(bytes));
  ASSERT_TRUE(loaded.save()->saveToMemory(again));
  EXPECT_TRUE(bytes == again);
}

TEST(CoinSave, WalletThatIsNotFiniteLoadsAsTheFallback) {
  for (const char* text : {"inf", "-inf", "nan"}) {
    Storage node;
    node.setString("mark", "BTC");
    node.values["wallet"] = text;
    node.setDouble("totalMined", 5);
    CoinMarket market;
    market.reset();
    Storage list;
    list.items.add();
    list.items[0]->values = node.values;
    market.load(list);
    EXPECT_EQ(market.getCoin("BTC")->wallet, Coin::kWalletFallback) << text;
    EXPECT_EQ(market.getCoin("BTC")->totalMined, 5);
  }
}

TEST(CoinSave, OldNodesGetTheirDefaults) {
  Storage list;
  auto add = [&list](const char* mark, const char* name, int purpose) {
    auto node = std::make_unique<Storage>();
    if (mark) node->setString("mark", mark);
    node->setString("name", name);
    node->setInt("purpose", purpose);
    list.items.push_back(std::move(node));
  };
  add("XMR2", "Monero Classic", 0);  // no "real", no "nick": real, nick from the name
  add("Database server", "Transaction storage", 1);
  add(nullptr, "Nameless", 0);       // no mark: the empty ticker, appended
  CoinMarket market;
  market.reset();
  market.load(list);
  ASSERT_EQ(market.coins.size(), 9u);
  const Coin& copy = market.coins[6];
  EXPECT_EQ(copy.ticker, "XMR2");
  EXPECT_TRUE(copy.real);
  EXPECT_EQ(copy.nick, "Monika");
  const Coin& workload = market.coins[7];
  EXPECT_FALSE(workload.real);
  EXPECT_EQ(workload.nick, "Database server");
  EXPECT_EQ(workload.purpose, kPurposeWorkload);
  EXPECT_EQ(market.coins[8].ticker, "");
  EXPECT_EQ(market.coins[8].start, Coin().start) << "missing keys keep the defaults";
}

TEST(CoinSave, OwnCoinReplaysItsSourceFromTheLaunch) {
  for (const char* source : {"LTC", "XCH"}) {
    CoinMarket market;
    const Coin& from = *market.getCoin(source);
    double launch = static_cast<double>(makeTime(2024, 3, 1, 10, 0, 0));
    Storage list;
    auto node = std::make_unique<Storage>();
    node->setString("mark", "OWN");
    node->setString("name", "Own coin");
    node->setString("nick", "Custom_OWN");
    node->setString("source", source);
    node->setDouble("ssd", from.start);
    node->setDouble("publicStartDate", launch);
    node->setInt("real", 0);
    list.items.push_back(std::move(node));
    market.load(list);
    const Coin& own = *market.getCoin("OWN");
    ASSERT_FALSE(own.prices.points.empty()) << source;
    ASSERT_FALSE(own.hashRates.points.empty()) << source;
    // The source's first point (its start) falls on the launch; nothing before the launch.
    EXPECT_EQ(own.prices.points.front().time, launch) << source;
    EXPECT_EQ(own.hashRates.points.front().time, launch) << source;
    EXPECT_EQ(own.hashRates.points.front().value, from.hashRates.points.front().value) << source;
    if (std::string(source) == "XCH") {
      // The farming coin's copy replays its own small price history, not the farming coin's.
      EXPECT_LT(own.prices.points.front().value, from.prices.points.front().value / 100);
    } else {
      EXPECT_EQ(own.prices.points.front().value, from.prices.points.front().value);
      EXPECT_EQ(own.prices.points.size(), from.prices.points.size());
    }
  }
}

TEST(CoinSave, OwnCoinSourceMustBeABuiltInCoin) {
  for (const char* source : {"../../../../etc/passwd", "/etc/hostname", "NOPE", "XCH/../BTC", "btc"}) {
    CoinMarket market;
    Storage list;
    auto node = std::make_unique<Storage>();
    node->setString("mark", "OWN");
    node->setString("source", source);
    node->setDouble("ssd", 1.3e9);
    node->setDouble("publicStartDate", 1.7e9);
    list.items.push_back(std::move(node));
    market.load(list);
    const Coin& own = *market.getCoin("OWN");
    EXPECT_EQ(own.source, source) << "kept for the next save";
    EXPECT_TRUE(own.prices.points.empty()) << source;
    EXPECT_TRUE(own.hashRates.points.empty()) << source;
  }
}

TEST(CoinSave, AStoredCoinUpdatesTheListedOne) {
  // A workload coin already listed (set up before the load) is updated in place, not listed twice.
  CoinMarket market;
  market.addDatabaseAndWebServerCoins(1.6e9, true);
  Storage list;
  auto node = std::make_unique<Storage>();
  node->setString("mark", "Web server");
  node->setInt("purpose", 1);
  node->setDouble("wallet", 2);
  list.items.push_back(std::move(node));
  market.load(list);
  EXPECT_EQ(market.coins.size(), 8u);
  EXPECT_EQ(market.getCoin("Web server")->wallet, 2);
}
