// Africa's money donations and Eastern Europe's coin reserve as check-then-apply rules.
#include "objects/company/Donations.h"

#include <cmath>

#include "core/Trace.h"
#include "objects/company/GlobalState.h"

DonationCheck checkMoneyDonation(const GlobalState& state, double localAmount) {
  TRACE("checkMoneyDonation");
  // Zero is tested before the sign, so it reports nothing to give rather than a negative amount.
  if (localAmount == 0) return donationNothing;
  // The negated comparison also catches NaN, and the finiteness test catches infinity.
  if (!(localAmount > 0) || !std::isfinite(localAmount)) return donationNegative;
  if (localAmount > state.getLocalCash()) return donationNotEnough;
  return donationAllowed;
}

bool applyMoneyDonation(GlobalState& state, const CompanyEventHooks& hooks, double localAmount) {
  TRACE("applyMoneyDonation");
  // Checks again on its own, so an earlier check made against different cash can never take more
  // than there is.
  if (checkMoneyDonation(state, localAmount) != donationAllowed) return false;
  if (hooks.addMoney)
    hooks.addMoney(-localAmount);
  else
    state.addMoney(-localAmount);
  // The taken amount is converted from the player's currency to dollars before it is counted.
  state.finance.donationsUSD += state.getAmountUSD(localAmount);
  return true;
}

DonationCheck checkReserveDeposit(GlobalState& state, double coins) {
  TRACE("checkReserveDeposit");
  if (coins == 0) return donationNothing;
  if (!(coins > 0) || !std::isfinite(coins)) return donationNegative;
  // Only the company's custom coin can be deposited; without one, nothing moves.
  Coin* coin = state.coinMarket.getCustomCoin();
  if (!coin) return donationNoCoin;
  if (coins > coin->wallet) return donationNotEnough;
  return donationAllowed;
}

bool applyReserveDeposit(GlobalState& state, double coins) {
  TRACE("applyReserveDeposit");
  if (checkReserveDeposit(state, coins) != donationAllowed) return false;
  Coin* coin = state.coinMarket.getCustomCoin();
  coin->wallet -= coins;
  state.finance.donationsUSD += coins;
  return true;
}

DonationCheck checkDonation(GlobalState& state, double amount) {
  switch (state.scenario.region.id) {
    case regionAfrica: return checkMoneyDonation(state, amount);
    case regionEastEurope: return checkReserveDeposit(state, amount);
    // Other regions take no donation, but a negative amount is still reported as negative ahead of
    // the missing scenario.
    default: return amount < 0 ? donationNegative : donationNoScenario;
  }
}

bool applyDonation(GlobalState& state, const CompanyEventHooks& hooks, double amount) {
  switch (state.scenario.region.id) {
    case regionAfrica: return applyMoneyDonation(state, hooks, amount);
    case regionEastEurope: return applyReserveDeposit(state, amount);
    default: return false;
  }
}
