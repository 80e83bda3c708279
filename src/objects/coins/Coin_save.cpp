// A coin in a saved game: its save table, the price pushes, and reading it back (with the own coin's history).
#include <cmath>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/SaveTable.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/coins/Coin.h"
#include "objects/items/Mining.h"

namespace {

// The forms of the coin's save table: every field is written; the ones Coin::load reads by hand, in the
// order their defaults need, are left out of the table's reading.
enum CoinFieldForm : unsigned { kWritten = 1, kReadAsSaved = 2, kPlain = kWritten | kReadAsSaved };

// The coin node's values, in the order written.
const SaveField<Coin> kCoinFields[] = {
    {"mark", &Coin::ticker, kWritten},
    {"name", &Coin::name, kWritten},
    {"nick", &Coin::nick, kWritten},
    {"source", &Coin::source, kPlain},
    {"ssd", &Coin::ssd, kPlain},
    {"publicStartDate", &Coin::publicStartDate, kPlain},
    {"wallet", &Coin::wallet, kPlain},
    {"exchangeDeposit", &Coin::exchangeDeposit, kPlain},
    {"totalMined", &Coin::totalMined, kPlain},
    {"start", &Coin::start, kPlain},
    {"campaign", &Coin::campaign, kPlain},
    {"initialReward", &Coin::initialReward, kPlain},
    {"halvingPeriod", &Coin::halvingPeriod, kPlain},
    {"purpose", &Coin::purpose, kWritten},
    {"algo", &Coin::algo, kPlain},
    {"real", &Coin::real, kWritten},
    {"hasCrashedNews", &Coin::hasCrashedNews, kWritten},
};

}  // namespace

std::unique_ptr<Storage> Coin::save() const {
  TRACE("Coin::save");
  auto node = std::make_unique<Storage>();
  saveFields<Coin>(*node, *this, kCoinFields, kWritten);
  for (const TimeSeriesPoint& push : priceAdjustments.getPoints()) {
    Storage* child = node->items.add();
    child->setDouble("dt", push.time);
    child->setDouble("value", push.value);
  }
  return node;
}

void Coin::load(const Storage& node) {
  TRACE("Coin::load");
  purpose = node.getInt("purpose", purpose);
  real = node.getBool("real", purpose == kPurposeCoin);
  ticker = node.getString("mark", ticker);
  name = node.getString("name", name);
  nick = node.getString("nick", getDefaultNick());
  ticker = delocalizeMiningTarget(ticker);
  loadFields<Coin>(node, *this, kCoinFields, kReadAsSaved);
  if (!std::isfinite(wallet)) wallet = kWalletFallback;
  hasCrashedNews = node.getBool("hasCrashedNews", false);
  priceAdjustments.clear();
  for (const Storage* child : node.items)
    if (child) priceAdjustments.add(child->getDouble("dt", 0), child->getDouble("value", 0));
  if (publicStartDate > 0 && isCustomCoin()) {
    // The source comes from the file: only a built-in coin's history may be replayed.
    if (isBuiltInTicker(source)) {
      loadHistoricData(source, publicStartDate, publicStartDate - ssd);
    } else {
      logLoadRefusal("a coin's unknown source coin", "ERROR: Coin::load(" + quotedName(ticker) +
                                                         ") unknown source coin [" + quotedName(source) +
                                                         "], no history loaded.");
    }
  }
}
