// Minimal coin market until the company simulation builds the real one: the coin-to-algorithm lookup only.
#include "objects/company/CoinMarket.h"

#include "core/Trace.h"

void CoinMarket::setCoin(const std::string& ticker, const std::string& algorithm) {
  TRACE("CoinMarket::setCoin");
  // A linear search by ticker: an existing entry keeps its place in market order, and only its
  // algorithm changes.
  for (auto& coin : coins)
    if (coin.first == ticker) {
      coin.second = algorithm;
      return;
    }
  // A ticker seen for the first time is appended, so market order is the order in which tickers
  // were first set.
  coins.emplace_back(ticker, algorithm);
}

std::string CoinMarket::getAlgoForCoin(const std::string& ticker) const {
  TRACE("CoinMarket::getAlgoForCoin");
  for (const auto& coin : coins)
    if (coin.first == ticker) return coin.second;
  return "NONE";
}

std::string CoinMarket::getCoinForAlgo(const std::string& algorithm) const {
  TRACE("CoinMarket::getCoinForAlgo");
  // Several coins may share an algorithm, and the earliest one in the vector wins.
  for (const auto& coin : coins)
    if (coin.second == algorithm) return coin.first;
  return std::string();
}
