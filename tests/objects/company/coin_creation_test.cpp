// The company's own coin: ticker checks, creation with its source, its market row, its hype cost and the
// four launch conditions.
#include <gtest/gtest.h>

#include <string>

#include "objects/company/CoinCreation.h"
#include "objects/company/CompanyTestSupport.h"

using company_test::CompanyTest;
using company_test::at;

namespace {

class CoinCreation : public CompanyTest {
protected:
  Coin* create(const std::string& ticker = "COOL", const std::string& source = "ETH") {
    return createCustomCoin(state, ticker, "Cool Coin", "Ethash", source);
  }
};

}  // namespace

TEST_F(CoinCreation, TickerIsCheckedForFormAndUniqueness) {
  const std::string taken = "That ticker symbol is already taken.";
  const std::string tooShort = "Not enough characters.";
  const std::string tooLong = "Limit reached.";
  const std::string badCharacters = "Use only letters A-Z and digits 0-9.";
  struct Case {
    const char* ticker;
    std::string reason;
  };
  const Case cases[] = {
      {"COOL", ""},        {"A", ""},          {"ABCDE", ""},     {"x1y2", ""},
      {"btc", ""},  // tickers are case-sensitive, as the market's lookup is
      {"", tooShort},      {"ABCDEF", tooLong}, {"BTC", taken},    {"XCH", taken},
      {"../a", badCharacters}, {"a/b", badCharacters}, {"A B", badCharacters}, {"..", badCharacters},
      {"\xC3\x84X", badCharacters},  // a letter outside A-Z
      {"Database server", badCharacters},
  };
  state.coinMarket.addDatabaseAndWebServerCoins(state.datum, false);
  for (const Case& c : cases) EXPECT_EQ(checkNewCoinTicker(state.coinMarket, c.ticker), c.reason) << c.ticker;
  // The form alone knows nothing of the market.
  EXPECT_EQ(checkCoinTickerForm("BTC"), "");
  EXPECT_EQ(checkCoinTickerForm(std::string("AB\0C", 4)), badCharacters);
}

TEST_F(CoinCreation, CreatesTheOwnCoinFromItsSource) {
  state.coinMarket.addDatabaseAndWebServerCoins(state.datum, false);
  const double ethStart = state.coinMarket.getCoin("ETH")->start;
  Coin* coin = create("COOL", "ETH");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->ticker, "COOL");
  EXPECT_EQ(coin->name, "Cool Coin");
  EXPECT_EQ(coin->algo, "Ethash");
  EXPECT_EQ(coin->nick, "Custom_COOL");
  EXPECT_EQ(coin->start, state.datum);
  EXPECT_FALSE(coin->real);
  EXPECT_EQ(coin->source, "ETH");
  EXPECT_EQ(coin->ssd, ethStart);
  // No history of its own until the launch, and not tradeable before it.
  EXPECT_TRUE(coin->prices.points.empty());
  EXPECT_TRUE(coin->isCustomCoin());
  EXPECT_FALSE(coin->isTradeable());
  EXPECT_EQ(state.coinMarket.getCustomCoin(), coin);
  EXPECT_TRUE(state.knowledge.scenarioSkills.count(techCustomCoin));
  // The six built-in coins are listed before it; the workload coins added earlier are not listed at all.
  EXPECT_EQ(marketListIndex(state.coinMarket, "COOL"), 6);
  EXPECT_EQ(marketListIndex(state.coinMarket, "BTC"), 0);
  EXPECT_EQ(marketListIndex(state.coinMarket, "Web server"), -1);
  EXPECT_EQ(marketListIndex(state.coinMarket, "NONE"), -1);
}

TEST_F(CoinCreation, RefusedCreationChangesNothing) {
  struct Case {
    const char* ticker;
    const char* source;
  };
  const Case cases[] = {{"BTC", "ETH"}, {"", "ETH"}, {"../x", "ETH"}, {"TOOLONG", "ETH"}, {"COOL", ""}, {"COOL", "NOPE"}};
  for (const Case& c : cases) {
    const size_t coins = state.coinMarket.coins.size();
    EXPECT_EQ(create(c.ticker, c.source), nullptr) << c.ticker << " " << c.source;
    EXPECT_EQ(state.coinMarket.coins.size(), coins);
    EXPECT_EQ(state.coinMarket.getCustomCoin(), nullptr);
    EXPECT_FALSE(state.knowledge.scenarioSkills.count(techCustomCoin));
  }
  // A second own coin cannot take the first one's ticker.
  ASSERT_NE(create("COOL"), nullptr);
  EXPECT_EQ(create("COOL"), nullptr);
}

TEST_F(CoinCreation, OwnCoinPaysTheCheaperHypeRate) {
  Coin* coin = create();
  ASSERT_NE(coin, nullptr);
  // No history: the price is 0 and the network rate 0 TH/s. Below 1 USD after the change the rate is flat ...
  EXPECT_DOUBLE_EQ(coin->getHypeCost(state.datum, 0.5, 1), 60000);
  // ... above it the own coin pays 0.5 x 1.9^change where others pay 2.9^change:
  // ceil(1.9^6 x 60000 x 6 x 0.5 x 0.01) x 200, against ceil(2.9^6 x 60000 x 6 x 0.01) x 200.
  EXPECT_DOUBLE_EQ(coin->getHypeCost(state.datum, 6, 1), 16936600);
  coin->source.clear();
  EXPECT_DOUBLE_EQ(coin->getHypeCost(state.datum, 6, 1), 428272800);
}

TEST_F(CoinCreation, LaunchNeedsAllFourConditions) {
  Coin* coin = create("COOL", "BTC");
  ASSERT_NE(coin, nullptr);
  struct Case {
    bool tech;
    double mined;
    double pushUSD;  // a price push at the start; the own coin has no price before its launch
    double rateTH;   // the company's rate on the coin; BTC's adaptation needs 0.03 TH/s
    CoinLaunchChecklist expected;
  };
  const Case cases[] = {
      {false, 0, 0, 0, {false, false, false, false}},
      {true, 1000000, 5, 0.03, {true, true, true, true}},
      {true, 999999.99, 5, 0.03, {true, false, true, true}},
      {true, 1000000, 4.99, 0.03, {true, true, false, true}},
      {true, 1000000, 5, 0.0299, {true, true, true, false}},
      {false, 2000000, 10, 1, {false, true, true, true}},
  };
  for (const Case& c : cases) {
    state.knowledge.companyTechnologies.clear();
    if (c.tech) state.knowledge.companyTechnologies[techCustomCoin] = 1e12;
    coin->totalMined = c.mined;
    coin->priceAdjustments.clear();
    if (c.pushUSD != 0) coin->priceAdjustments.add(coin->start, c.pushUSD);
    state.mining.hashRateCoinTHs["COOL"] = c.rateTH;
    const CoinLaunchChecklist got = state.canLaunchCoin(*coin);
    EXPECT_EQ(got.ownsTechnology, c.expected.ownsTechnology) << c.mined << " " << c.pushUSD << " " << c.rateTH;
    EXPECT_EQ(got.minedEnough, c.expected.minedEnough) << c.mined;
    EXPECT_EQ(got.priceReached, c.expected.priceReached) << c.pushUSD;
    EXPECT_EQ(got.hashRateReached, c.expected.hashRateReached) << c.rateTH;
  }
}

TEST_F(CoinCreation, HashRateTargetFollowsTheSource) {
  struct Case {
    const char* algorithm;
    const char* source;
    double targetTH;
  };
  const Case cases[] = {{"SHA-256d", "BTC", 0.03},    {"Ethash", "ETH", 0.01}, {"CryptoNight", "XMR", 0.000003},
                        {"Script", "LTC", 0.0001},    {"Farming", "XCH", 500}, {"Script", "DOGE", 0.002}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string ticker = "OWN" + std::to_string(n++);
    Coin* coin = createCustomCoin(state, ticker, "Own", c.algorithm, c.source);
    ASSERT_NE(coin, nullptr) << c.source;
    EXPECT_DOUBLE_EQ(coin->getInitialHashRateTargetTH(), c.targetTH) << c.source;
  }
}
