// The coin market: the built-in coins, adding coins, lookups by ticker, nick and algorithm, and the reset.
#include "objects/coins/CoinMarket.h"

#include <algorithm>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"

// ticker, name, algorithm, nick, start date (10:00:00 local time)
const BuiltInCoin kBuiltInCoins[6] = {
    {"BTC", "Bitcoin", "SHA-256d", "Batica", 2010, 7, 18},
    {"ETH", "Ethereum", "Ethash", "Etelka", 2015, 7, 30},
    {"XMR", "Monero", "CryptoNight", "Monika", 2014, 4, 20},
    {"LTC", "Litecoin", "Script", "Latica", 2011, 10, 14},
    {"DOGE", "Dogecoin", "Script", "Kuca", 2013, 12, 8},
    {"XCH", "Chia", "Farming", "Chija", 2021, 5, 12},
};

// Compares by exact string equality with each of the six built-in tickers, so a ticker in a
// different case does not match.
bool isBuiltInTicker(const std::string& ticker) {
  return std::any_of(std::begin(kBuiltInCoins), std::end(kBuiltInCoins),
                     [&ticker](const BuiltInCoin& coin) { return ticker == coin.ticker; });
}

bool CoinMarket::historyWhenAGameStarts = false;

CoinMarket::CoinMarket() {
  TRACE("CoinMarket::CoinMarket");
  // Room for the six built-in coins and two more before the list has to grow.
  coins.reserve(std::size(kBuiltInCoins) + 2);
  // Read once for the whole loop. When set, addCoin gets real as false and skips the series load;
  // the coin is then marked real and pending here, so loadPendingHistory reads its series later.
  const bool later = historyWhenAGameStarts;
  for (const BuiltInCoin& coin : kBuiltInCoins) {
    Coin* added = addCoin(coin.ticker, coin.name, coin.algo, coin.nick,
                          static_cast<double>(makeTime(coin.year, coin.month, coin.day, 10, 0, 0)), !later);
    if (later) {
      added->real = true;
      added->historyPending = true;
    }
  }
}

void CoinMarket::loadPendingHistory() {
  TRACE("CoinMarket::loadPendingHistory");
  for (Coin& coin : coins) {
    // The flag is cleared before loading, so a second call reads nothing again.
    if (!coin.historyPending) continue;
    coin.historyPending = false;
    // The cut time is the coin's start, so points before the coin's start are dropped; a shift of
    // 0 keeps the file's times.
    coin.loadHistoricData(coin.ticker, coin.start, 0);
  }
}

Coin* CoinMarket::addCoin(const std::string& ticker, const std::string& name, const std::string& algo,
                          const std::string& nick, double start, bool real) {
  TRACE("CoinMarket::addCoin");
  // On a duplicate ticker the other arguments are ignored, and a real coin's series are not loaded
  // a second time.
  if (Coin* existing = getCoin(ticker)) {
    gAppLog << "WARNING: CoinMarket::addCoin(" << ticker << ") coin already exists.";
    gAppLog.commitLine();
    return existing;
  }
  // emplace_back may reallocate the list, which makes earlier Coin pointers invalid.
  Coin& coin = coins.emplace_back();
  coin.ticker = ticker;
  coin.name = name;
  coin.algo = algo;
  coin.nick = nick;
  coin.start = start;
  coin.real = real;
  if (real) coin.loadHistoricData(ticker, start, 0);
  return &coin;
}

void CoinMarket::addDatabaseAndWebServerCoins(double start, bool activate) {
  TRACE("CoinMarket::addDatabaseAndWebServerCoins");
  // Passing real as false means no data file is read, and reset later drops these coins.
  Coin* database = addCoin("Database server", translate("Transaction storage", "databases"), "Msim", "DBsim", start, false);
  database->purpose = kPurposeWorkload;
  if (activate) database->active = true;
  // The second addition may move the list: the first coin's pointer is not used past this point.
  Coin* web = addCoin("Web server", translate("Application", "computer program"), "Exchange", "WEBsim", start, false);
  web->purpose = kPurposeWorkload;
  if (activate) web->active = true;
}

Coin* CoinMarket::getCoin(const std::string& ticker) {
  for (Coin& coin : coins)
    if (coin.ticker == ticker) return &coin;
  return nullptr;
}

const Coin* CoinMarket::getCoin(const std::string& ticker) const {
  for (const Coin& coin : coins)
    if (coin.ticker == ticker) return &coin;
  return nullptr;
}

Coin* CoinMarket::getCoinByNick(const std::string& nick) {
  for (Coin& coin : coins)
    if (coin.nick == nick) return &coin;
  return nullptr;
}

// Market order decides the answer when several coins share an algorithm; CoinMarket::load restores
// the saved order for this reason.
std::string CoinMarket::getCoinForAlgo(const std::string& algo) const {
  for (const Coin& coin : coins)
    if (coin.algo == algo) return coin.ticker;
  return std::string();
}

std::string CoinMarket::getAlgoForCoin(const std::string& ticker) const {
  const Coin* coin = getCoin(ticker);
  return coin ? coin->algo : std::string("NONE");
}

Coin* CoinMarket::getCustomCoin() {
  for (Coin& coin : coins)
    if (coin.isCustomCoin()) return &coin;
  return nullptr;
}

void CoinMarket::reset() {
  TRACE("CoinMarket::reset");
  // Removes every coin that is not real or not of the coin purpose, such as the workloads. The
  // kept coins keep their loaded price and hash-rate series.
  std::erase_if(coins, [](const Coin& coin) { return !(coin.real && coin.purpose == kPurposeCoin); });
  for (Coin& coin : coins) {
    coin.wallet = 0;
    coin.exchangeDeposit = 0;
    coin.totalMined = 0;
    coin.campaign = 0;
    coin.active = false;
    coin.hasCrashedNews = false;
    // Clearing the pushes also sets the time-order flag back to true.
    coin.priceAdjustments.clear();
  }
}
