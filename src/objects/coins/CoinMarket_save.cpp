// The coin market in a saved game: one child per coin, read back onto the coins found by ticker.
#include "objects/coins/CoinMarket.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/items/Mining.h"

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
      logLoadRefusal("a coin saved twice",
                     "WARNING: CoinMarket::load(" + quotedName(coin.ticker) + ") coin already exists.");
      existing->load(*child);
      continue;
    }
    coins.push_back(std::move(coin));
  }
  // A whole market saved comes back in its saved order: the mods of the save add their coins before the load
  // appends the workloads and the company's own coin, and the order answers which coin an algorithm mines
  // first. (A list of some coins only updates and appends.)
  std::vector<std::string> order;
  for (const Storage* child : node.items)
    if (child) order.push_back(delocalizeMiningTarget(child->getString("mark", "")));
  auto rank = [&order](const Coin& coin) {
    return static_cast<size_t>(std::find(order.begin(), order.end(), coin.ticker) - order.begin());
  };
  auto before = [&rank](const Coin& a, const Coin& b) { return rank(a) < rank(b); };
  const bool whole = std::all_of(coins.begin(), coins.end(), [&](const Coin& coin) { return rank(coin) < order.size(); });
  if (whole && !std::is_sorted(coins.begin(), coins.end(), before)) std::stable_sort(coins.begin(), coins.end(), before);
}
