// Text-entry callbacks of the in-game windows (exchange rate, exchange deposits) and the worn-out item walk.
#include "objects/world/World.h"

#include <algorithm>
#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/coins/Coin.h"
#include "objects/company/CompanyPreferences.h"
#include "objects/items/Item.h"

namespace {

// Below this a money deposit's "Set MAX" leaves the field empty.
constexpr double kSmallestMoneyAmount = 0.01;
constexpr int kMoneyDecimals = 2;
constexpr int kCoinDecimals = 8;

}  // namespace

std::string World::checkExchangeRate(const std::string& text) {
  TRACE("World::checkExchangeRate");
  return checkExchangeRateEntry(text);
}

void World::acceptExchangeRate(const std::string& text) {
  TRACE("World::acceptExchangeRate");
  // The entry checks first; a rate out of range is never stored, whoever calls.
  if (!checkExchangeRate(text).empty()) return;
  globalState.setExchangeRate(toDouble(text));
}

void World::acceptMoneyDeposit(const std::string& text) {
  TRACE("World::acceptMoneyDeposit");
  const double typed = toDouble(text);
  if (typed < 0) return;
  // Below the present deposit the difference comes back to cash; above it, at most the cash goes in.
  const double change = std::min(globalState.getLocalCash(), typed - globalState.getLocalAmount(globalState.finance.exchangeDepositUSD));
  if (change == 0) return;
  addMoney(-change);
  globalState.addExchangeDepositUSD(globalState.getAmountUSD(change));
}

void World::fillMaxMoneyDeposit(TextInput& entry) const {
  TRACE("World::fillMaxMoneyDeposit");
  const double total = globalState.getLocalCash() + globalState.getLocalAmount(globalState.finance.exchangeDepositUSD);
  // No thousands separator: the text is read back as a number when accepted.
  entry.text = total >= kSmallestMoneyAmount ? formatNumber(total, kMoneyDecimals) : "";
}

void World::acceptCoinDeposit(const std::string& ticker, bool inMoney, const std::string& text) {
  TRACE("World::acceptCoinDeposit");
  Coin* coin = globalState.coinMarket.getCoin(ticker);
  if (!coin) return;
  const double typed = toDouble(text);
  if (!std::isfinite(typed) || typed < 0) return;
  double coins = typed;
  if (inMoney) {
    const double price = coin->getPrice(globalState.datum);
    if (!(price > 0)) return;
    coins = globalState.getAmountUSD(typed) / price;
    if (!std::isfinite(coins)) coins = coin->wallet;
  }
  const double moved = std::min(coin->wallet, coins - coin->exchangeDeposit);
  coin->wallet -= moved;
  coin->exchangeDeposit += moved;
}

void World::fillMaxCoinDeposit(const std::string& ticker, bool inMoney, TextInput& entry) {
  TRACE("World::fillMaxCoinDeposit");
  Coin* coin = globalState.coinMarket.getCoin(ticker);
  if (!coin) return;
  const double coins = coin->exchangeDeposit + coin->wallet;
  if (!inMoney) {
    entry.text = coins > 0 ? formatNumber(coins, kCoinDecimals) : "";
    return;
  }
  const double price = coin->getPrice(globalState.datum);
  if (!(price > 0)) return;
  const double value = globalState.getLocalAmount(coins * price);
  entry.text = value > 0 ? formatNumber(value, kMoneyDecimals) : "";
}

Item* World::findWornOutItem(Item& root, double now, bool& asic) {
  TRACE("World::findWornOutItem");
  Item* worn = nullptr;
  root.recursiveIterate([&worn, &asic, now](Item& item) {
    if (item.getCurrentWear(now) >= 1) {
      worn = &item;
      if (item.type() && item.type()->subtype == stASIC) asic = true;
    }
    return true;
  });
  return worn;
}
