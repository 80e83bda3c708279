// The coin market: every coin of a game in market order, the built-in coins, lookups, reset and save.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "objects/coins/Coin.h"

class Storage;

// One of the coins every market starts with; its start is 10:00:00 local time of the date.
struct BuiltInCoin {
  const char* ticker;
  const char* name;
  const char* algo;
  const char* nick;
  int year, month, day;
};

// The built-in coins in market order.
extern const BuiltInCoin kBuiltInCoins[6];

class CoinMarket {
public:
  // Every coin in the order added. A pointer to a coin stays valid until the next addition or reset.
  std::vector<Coin> coins;

  // Adds the built-in coins, each loading its series from the data folder (or, while
  // historyWhenAGameStarts is set, leaving that to loadPendingHistory).
  CoinMarket();

  // Set by the program while it builds the game screen ahead of the first menu frame: the markets made
  // meanwhile read the built-in coins' history only when a game starts, off the start's path.
  static bool historyWhenAGameStarts;
  // Reads the series of the built-in coins this market left for later; nothing when none was left.
  void loadPendingHistory();

  // Appends a coin (loading its series when real) and returns it; a ticker already present logs a
  // warning and returns that coin unchanged.
  Coin* addCoin(const std::string& ticker, const std::string& name, const std::string& algo,
                const std::string& nick, double start, bool real);
  // Adds (or finds) the two workload pseudo-coins, marks them as workloads and, when asked, active.
  void addDatabaseAndWebServerCoins(double start, bool activate);

  // The coin of that ticker (case-sensitive), null when none.
  Coin* getCoin(const std::string& ticker);
  const Coin* getCoin(const std::string& ticker) const;
  // The first coin of that nick, null when none.
  Coin* getCoinByNick(const std::string& nick);
  // Ticker of the first coin mined with that algorithm, empty when none.
  std::string getCoinForAlgo(const std::string& algo) const;
  // The algorithm of the coin with that ticker, "NONE" when there is no such coin.
  std::string getAlgoForCoin(const std::string& ticker) const;
  // The company's own coin, null when it has none.
  Coin* getCustomCoin();

  // Keeps only the built-in coins, with the company's holdings, campaigns and pushes cleared.
  void reset();

  // A new node owned by the caller: one child per coin, in market order.
  std::unique_ptr<Storage> save() const;
  // Updates the coins found by ticker and appends the others, child by child.
  void load(const Storage& node);
};
