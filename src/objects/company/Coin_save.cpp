// A coin in a saved game: its save table, the price pushes, and reading it back (with the own coin's history).
#include <cmath>
#include <variant>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/company/Coin.h"
#include "objects/items/Mining.h"

namespace {

// One saved field: its key and the member it holds. Texts are saved as they stand, numbers through
// setDouble ("%a" text), integers as decimal text and flags as "1" or "0".
using SavedMember = std::variant<std::string Coin::*, double Coin::*, int32_t Coin::*, bool Coin::*>;
struct SavedField {
  const char* key;
  SavedMember member;
  // Read by hand in Coin::load, in the order its defaults need; the others read as they stand.
  bool readByHand;
};

// The coin node's values, in the order written.
const SavedField kCoinFields[] = {
    {"mark", &Coin::ticker, true},
    {"name", &Coin::name, true},
    {"nick", &Coin::nick, true},
    {"source", &Coin::source, false},
    {"ssd", &Coin::ssd, false},
    {"publicStartDate", &Coin::publicStartDate, false},
    {"wallet", &Coin::wallet, false},
    {"exchangeDeposit", &Coin::exchangeDeposit, false},
    {"totalMined", &Coin::totalMined, false},
    {"start", &Coin::start, false},
    {"campaign", &Coin::campaign, false},
    {"initialReward", &Coin::initialReward, false},
    {"halvingPeriod", &Coin::halvingPeriod, false},
    {"purpose", &Coin::purpose, true},
    {"algo", &Coin::algo, false},
    {"real", &Coin::real, true},
    {"hasCrashedNews", &Coin::hasCrashedNews, true},
};

struct WriteField {
  Storage& node;
  const Coin& coin;
  const char* key;
  void operator()(std::string Coin::*m) const { node.setString(key, coin.*m); }
  void operator()(double Coin::*m) const { node.setDouble(key, coin.*m); }
  void operator()(int32_t Coin::*m) const { node.setInt(key, coin.*m); }
  void operator()(bool Coin::*m) const { node.setBool(key, coin.*m); }
};

// Missing keys keep the member's present value.
struct ReadField {
  const Storage& node;
  Coin& coin;
  const char* key;
  void operator()(std::string Coin::*m) const { coin.*m = node.getString(key, coin.*m); }
  void operator()(double Coin::*m) const { coin.*m = node.getDouble(key, coin.*m); }
  void operator()(int32_t Coin::*m) const { coin.*m = node.getInt(key, coin.*m); }
  void operator()(bool Coin::*m) const { coin.*m = node.getBool(key, coin.*m); }
};

}  // namespace

std::unique_ptr<Storage> Coin::save() const {
  TRACE("Coin::save");
  auto node = std::make_unique<Storage>();
  for (const SavedField& field : kCoinFields) std::visit(WriteField{*node, *this, field.key}, field.member);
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
  for (const SavedField& field : kCoinFields)
    if (!field.readByHand) std::visit(ReadField{node, *this, field.key}, field.member);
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
      gAppLog << "ERROR: Coin::load(" << ticker << ") unknown source coin [" << source << "], no history loaded.";
      gAppLog.commitLine();
    }
  }
}
