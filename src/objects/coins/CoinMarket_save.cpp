// The coin market in a saved game: one child per coin, read back onto the coins found by ticker.
#include "objects/coins/CoinMarket.h"

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Trace.h"

std::unique_ptr<Storage> CoinMarket::save() const {
  TRACE("CoinMarket::save");
  auto node = std::make_unique<Storage>();
  for (const Coin& coin : coins) node->items.push_back(coin.save());
  return node;
}

void CoinMarket::load(const Storage& node) {
  TRACE("CoinMarket::load");
  for (const Storage* child : node.items) {
    if (!child) continue;
    if (Coin* coin = getCoin(child->getString("mark", ""))) {
      coin->load(*child);
      continue;
    }
    Coin coin;
    coin.load(*child);
    // A stored translated workload name reads back as a ticker the market may hold already: the
    // tickers stay unique, so the node updates that coin.
    if (Coin* existing = getCoin(coin.ticker)) {
      gAppLog << "WARNING: CoinMarket::load(" << coin.ticker << ") coin already exists.";
      gAppLog.commitLine();
      existing->load(*child);
      continue;
    }
    coins.push_back(std::move(coin));
  }
}
