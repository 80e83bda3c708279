// The rules of the player's own exchange that the goals window applies: the transaction fee (a whole per cent, changed
// at most once in 180 days) and the portfolio's deposits, typed as totals (fiat money, a coin's value, a coin amount).
#pragma once

#include <string>

#include "objects/company/CompanyEvents.h"

class Coin;
class GlobalState;

// Game seconds a changed fee stays locked (180 days).
constexpr double kFeeLockSeconds = 15552000;
// The fee options, whole per cent.
enum FeeOption : int { feeOptionFirst = 1, feeOptionLast = 10 };

// What choosing a fee option does now.
enum FeeChoice : int {
  feeChoiceSame = 0,     // the present fee: the choice only closes the options
  feeChoiceChange = 1,   // another fee, allowed now
  feeChoiceLocked = 2,   // another fee before the lock ends: refused
};

// The per cent of the present fee (6 at a new game).
int currentFeePercent(const GlobalState& state);
// The share of the market that option k can reach at best, per cent (95 for 1 %, 5 for 10 %).
int reachableMarketPercent(int percent);
FeeChoice checkFeeChange(const GlobalState& state, int percent);
// Applies a choice that checkFeeChange allowed: a different fee becomes the fee and locks it for 180 days.
// Returns whether the fee changed; a locked choice changes nothing.
bool applyFeeChange(GlobalState& state, int percent);
// "Cannot be changed until [DATE]" with the date and time of the next allowed change.
std::string feeLockedMessage(const GlobalState& state);

// A move between the player's holdings and the exchange's deposit: the amount (positive into the exchange,
// negative back out), in the player's currency for fiat money and in coins for a coin. applies is false when the
// typed total is refused (negative, not a number, a coin without a price) or there is no such coin.
struct DepositMove {
  bool applies = false;
  double amount = 0;
  double depositUSD = 0;  // fiat money: the deposit afterwards, in US dollars
  bool allCash = false;   // fiat money: every cent of the cash moves in, and the cash is left at exactly 0
};

// A typed fiat total (player's currency): the deposit afterwards is the total, or the present deposit with all the
// cash where the total is above both; a total that reads as the present deposit moves nothing.
DepositMove checkFiatDeposit(const GlobalState& state, double typedLocalTotal);
// Moves it: the cash through the company's money hook (the floating figure and sound), the deposit in US dollars;
// cash and deposit keep their sum.
void applyFiatDeposit(GlobalState& state, const CompanyEventHooks& hooks, const DepositMove& move);
// A typed total value (player's currency) of a coin's deposit, turned into coins at its price now.
DepositMove checkCoinValueDeposit(GlobalState& state, const std::string& ticker, double typedLocalValue);
// A typed total amount of a coin in the deposit.
DepositMove checkCoinAmountDeposit(GlobalState& state, const std::string& ticker, double typedCoins);
// Moves coins between the coin's wallet and its exchange deposit.
void applyCoinDeposit(GlobalState& state, const std::string& ticker, const DepositMove& move);

// The "Set MAX" texts of the entries: everything that could be in the deposit, or empty when that is nothing.
std::string maxFiatText(const GlobalState& state);
// False (the entry stays as it is) when the coin has no price now.
bool maxCoinValueText(GlobalState& state, const std::string& ticker, std::string& text);
std::string maxCoinAmountText(GlobalState& state, const std::string& ticker);
