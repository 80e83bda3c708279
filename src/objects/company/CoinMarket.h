// Minimal coin market until the company simulation builds the real one: the coin-to-algorithm lookup only.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CoinMarket {
public:
  // (coin ticker, hashing algorithm) in market order.
  std::vector<std::pair<std::string, std::string>> coins;

  // Adds the coin or changes the algorithm of a coin already listed.
  void setCoin(const std::string& ticker, const std::string& algorithm);
  // Name of the coin's hashing algorithm, "NONE" when no coin has that ticker; read-only.
  std::string getAlgoForCoin(const std::string& ticker) const;
  // Ticker of the first coin mined with that algorithm, empty when none.
  std::string getCoinForAlgo(const std::string& algorithm) const;
};
