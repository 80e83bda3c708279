// Donations of the scenario goals: Africa's money for the local community and Eastern Europe's coin reserve, both
// counted in the company's "donationsUSD" (dollars in Africa, units of the player's coin in Eastern Europe).
#pragma once

#include "objects/company/CompanyEvents.h"

class GlobalState;

// What pressing "Donate" with an entered amount does now.
enum DonationCheck : int {
  donationNothing = 0,       // an amount of 0: nothing to give
  donationNegative = 1,      // "Positive value required."
  donationNotEnough = 2,     // more than the cash (Africa) or the coin's wallet (Eastern Europe)
  donationNoCoin = 3,        // Eastern Europe without a coin of the player's: nothing happens
  donationAllowed = 4,
  donationNoScenario = 5,    // a region without donations
};

// Africa: an amount in the player's currency against the cash.
DonationCheck checkMoneyDonation(const GlobalState& state, double localAmount);
// Takes the amount from the cash through the company's money hook and adds its dollars to the donations;
// false (nothing changed) unless the check allows it.
bool applyMoneyDonation(GlobalState& state, const CompanyEventHooks& hooks, double localAmount);
// Eastern Europe: an amount of the player's own coin against its wallet.
DonationCheck checkReserveDeposit(GlobalState& state, double coins);
// Moves the coins from the wallet into the reserve; false (nothing changed) unless the check allows it.
bool applyReserveDeposit(GlobalState& state, double coins);
// The donation a region's goal panel takes: Africa money, Eastern Europe the reserve; donationNoScenario elsewhere.
DonationCheck checkDonation(GlobalState& state, double amount);
bool applyDonation(GlobalState& state, const CompanyEventHooks& hooks, double amount);
