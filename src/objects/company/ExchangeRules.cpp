// The own exchange's fee options and portfolio deposits as check-then-apply rules.
#include "objects/company/ExchangeRules.h"

#include <algorithm>
#include <cmath>

#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"

namespace {

enum ExchangeFigure : int { bestReachablePercent = 95, reachableStepPercent = 10 };
constexpr double kPercentPerUnit = 100;
// Decimals of the typed amounts: money and coins.
enum ExchangeDecimals : int { moneyDecimals = 2, coinDecimals = 8 };
constexpr double kSmallestMaxMoney = 0.01;

// The coin of the ticker and its price now; 0 while it has none (before its start or without a price series:
// the price itself never reads below its floor).
Coin* pricedCoin(GlobalState& state, const std::string& ticker, double& price) {
  Coin* coin = state.coinMarket.getCoin(ticker);
  price = coin && coin->getUncheckedPrice(state.datum) > 0 ? coin->getPrice(state.datum) : 0;
  return coin;
}

// Coins moved towards a target total in the deposit: never more than the wallet holds.
DepositMove coinMoveTowards(const Coin& coin, double targetCoins) {
  DepositMove move;
  if (!std::isfinite(targetCoins) || targetCoins < 0) return move;
  move.applies = true;
  move.amount = std::min(coin.wallet, targetCoins - coin.exchangeDeposit);
  return move;
}

}  // namespace

int currentFeePercent(const GlobalState& state) {
  return static_cast<int>(std::lround(state.finance.conversionFee * kPercentPerUnit));
}

int reachableMarketPercent(int percent) { return bestReachablePercent - reachableStepPercent * (percent - 1); }

FeeChoice checkFeeChange(const GlobalState& state, int percent) {
  TRACE("checkFeeChange");
  if (percent == currentFeePercent(state)) return feeChoiceSame;
  if (state.finance.nextFeeChange <= state.datum) return feeChoiceChange;
  return feeChoiceLocked;
}

bool applyFeeChange(GlobalState& state, int percent) {
  TRACE("applyFeeChange");
  if (checkFeeChange(state, percent) != feeChoiceChange) return false;
  state.finance.conversionFee = percent / kPercentPerUnit;
  state.finance.nextFeeChange = state.datum + kFeeLockSeconds;
  return true;
}

std::string feeLockedMessage(const GlobalState& state) {
  std::string text = translate("Cannot be changed until [DATE]", "market fee cannot be changed until some date");
  replaceAll(text, "[DATE]", GameTime(state.finance.nextFeeChange).asString());
  return text;
}

DepositMove checkFiatDeposit(const GlobalState& state, double typedLocalTotal) {
  TRACE("checkFiatDeposit");
  DepositMove move;
  if (!std::isfinite(typedLocalTotal) || typedLocalTotal < 0) return move;
  move.applies = true;
  const double held = state.finance.exchangeDepositUSD;
  move.depositUSD = held;
  // The total the deposit shows already: nothing moves.
  if (typedLocalTotal == state.getLocalAmount(held)) return move;
  // The deposit is set to the total itself, not moved by a difference from its shown (cut) amount: a
  // difference of cut amounts, converted back and forth, comes out a cent off at some rates.
  const double wanted = state.getAmountUSD(typedLocalTotal);
  // A deposit takes at most the cash there is (none while in debt).
  const double cash = std::max(0.0, state.getCashUSD());
  move.allCash = wanted - held >= cash;
  move.depositUSD = move.allCash ? held + cash : wanted;
  move.amount = (move.depositUSD - held) * state.finance.exchangeRate;
  return move;
}

void applyFiatDeposit(GlobalState& state, const CompanyEventHooks& hooks, const DepositMove& move) {
  TRACE("applyFiatDeposit");
  const double held = state.finance.exchangeDepositUSD;
  if (!move.applies || !std::isfinite(move.depositUSD) || move.depositUSD == held) return;
  // All the cash moved leaves none: the difference of the sums would leave a crumb of either sign.
  const double cashAfter = move.allCash ? 0.0 : state.getCashUSD() - (move.depositUSD - held);
  if (hooks.addMoney)
    hooks.addMoney(-move.amount);
  else
    state.addMoney(-move.amount);
  // The hook shows the move in the player's currency; the cash keeps what the move leaves to the last place.
  state.setMoneyUSD(cashAfter);
  state.finance.exchangeDepositUSD = move.depositUSD;
}

DepositMove checkCoinValueDeposit(GlobalState& state, const std::string& ticker, double typedLocalValue) {
  TRACE("checkCoinValueDeposit");
  double price = 0;
  Coin* coin = pricedCoin(state, ticker, price);
  if (!coin || !(price > 0) || !std::isfinite(typedLocalValue) || typedLocalValue < 0) return DepositMove();
  return coinMoveTowards(*coin, state.getAmountUSD(typedLocalValue) / price);
}

DepositMove checkCoinAmountDeposit(GlobalState& state, const std::string& ticker, double typedCoins) {
  TRACE("checkCoinAmountDeposit");
  Coin* coin = state.coinMarket.getCoin(ticker);
  if (!coin) return DepositMove();
  return coinMoveTowards(*coin, typedCoins);
}

void applyCoinDeposit(GlobalState& state, const std::string& ticker, const DepositMove& move) {
  TRACE("applyCoinDeposit");
  Coin* coin = state.coinMarket.getCoin(ticker);
  if (!coin || !move.applies) return;
  coin->wallet -= move.amount;
  coin->exchangeDeposit += move.amount;
}

std::string maxFiatText(const GlobalState& state) {
  double most = state.getLocalCash() + state.getLocalAmount(state.finance.exchangeDepositUSD);
  return most >= kSmallestMaxMoney ? formatNumber(most, moneyDecimals) : std::string();
}

bool maxCoinValueText(GlobalState& state, const std::string& ticker, std::string& text) {
  double price = 0;
  Coin* coin = pricedCoin(state, ticker, price);
  if (!coin || !(price > 0)) return false;
  double value = state.getLocalAmount((coin->wallet + coin->exchangeDeposit) * price);
  text = value > 0 ? formatNumber(value, moneyDecimals) : std::string();
  return true;
}

std::string maxCoinAmountText(GlobalState& state, const std::string& ticker) {
  Coin* coin = state.coinMarket.getCoin(ticker);
  double most = coin ? coin->wallet + coin->exchangeDeposit : 0;
  return most > 0 ? formatNumber(most, coinDecimals) : std::string();
}
