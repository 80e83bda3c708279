// Cash in US dollars and the player's currency: conversion, truncation to cents, the nice amounts and the bills.
#include <cmath>

#include "core/CircularLog.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"

namespace {

// Cash uses cents and the rate uses five decimals; coin prices get 2, 4 or 5 decimals depending on
// price.
enum MoneyDecimals : int { centDecimals = 2, rateDecimals = 5, dearCoinDecimals = 2, midCoinDecimals = 4, cheapCoinDecimals = 5 };

constexpr double kNiceStep = 100;
constexpr double kDearCoinUSD = 1000;
constexpr double kMidCoinUSD = 100;

// True when the value may enter the state; otherwise logs what was refused and keeps the old value.
bool acceptFinite(double value, const char* what) {
  if (std::isfinite(value)) return true;
  gAppLog << "ERROR: refused a " << what << " that is not a finite number (" << value << "); the old value stays";
  gAppLog.commitLine();
  return false;
}

}  // namespace

bool GlobalState::addMoney(double localAmount) {
  TRACE("GlobalState::addMoney");
  // A local amount becomes USD by dividing by the rate: -90 at a rate of 0.9 is -100 USD.
  double cash = finance.usd + localAmount / finance.exchangeRate;
  if (!acceptFinite(cash, "cash")) return false;
  finance.usd = cash;
  return true;
}

bool GlobalState::setMoneyUSD(double usd) {
  TRACE("GlobalState::setMoneyUSD");
  if (!acceptFinite(usd, "cash")) return false;
  finance.usd = usd;
  return true;
}

double GlobalState::getCashUSD() const { return finance.usd; }

bool GlobalState::setLoanUSD(double loanUSD, double start) {
  TRACE("GlobalState::setLoanUSD");
  if (!acceptFinite(loanUSD, "loan") || !acceptFinite(start, "loan start")) return false;
  finance.loan = loanUSD;
  finance.loanStart = start;
  return true;
}

bool GlobalState::addExchangeDepositUSD(double amountUSD) {
  TRACE("GlobalState::addExchangeDepositUSD");
  // The sum is checked, so a deposit that overflows to infinity is refused as well.
  double deposit = finance.exchangeDepositUSD + amountUSD;
  if (!acceptFinite(deposit, "exchange deposit")) return false;
  finance.exchangeDepositUSD = deposit;
  return true;
}

// No truncation here, unlike getLocalAmount.
double GlobalState::getAmountUSD(double localAmount) const { return localAmount / finance.exchangeRate; }

double GlobalState::getLocalAmount(double usd) const {
  // Truncates rather than rounds: 12.349 USD at a rate of 1 gives 12.34.
  return truncateDecimals(usd * finance.exchangeRate, centDecimals);
}

std::string GlobalState::getLocalAmountAsString(double usd) const {
  TRACE("GlobalState::getLocalAmountAsString");
  return finance.playerCurrency + " " + formatNumber(getLocalAmount(usd), centDecimals, ',');
}

double GlobalState::getLocalCash() const { return getLocalAmount(finance.usd); }

std::string GlobalState::getLocalCashAsString() const { return getLocalAmountAsString(finance.usd); }

// Rounds up to the next multiple of 100: 1234.5 gives 1300, 1200 stays, and -150 gives -100.
double GlobalState::getNiceLocalAmount(double localAmount) { return std::ceil(localAmount / kNiceStep) * kNiceStep; }

void GlobalState::setNiceLocalCurrency() {
  TRACE("GlobalState::setNiceLocalCurrency");
  // Cash is set so the local cash becomes the nice amount: at rate 2, 617 USD is 1234 local,
  // rounded to 1300, stored as 650 USD.
  setMoneyUSD(getNiceLocalAmount(getLocalCash()) / finance.exchangeRate);
}

bool GlobalState::setExchangeRate(double rate) {
  TRACE("GlobalState::setExchangeRate");
  if (!acceptFinite(rate, "exchange rate")) return false;
  // Money is divided by the rate: a rate of 0 (or one the entry would refuse) never gets in, whoever asks.
  if (rate < kMinExchangeRate || rate > kMaxExchangeRate) {
    gAppLog << "ERROR: refused an exchange rate of " << rate << " outside " << kMinExchangeRate << " to "
            << kMaxExchangeRate << "; the rate stays " << finance.exchangeRate;
    gAppLog.commitLine();
    return false;
  }
  finance.exchangeRate = rate;
  return true;
}

std::string GlobalState::getExchangeRateAsString() const {
  return formatNumber(finance.exchangeRate, rateDecimals, ',');
}

// Counts as USD only with the "$" symbol and a rate of exactly 1.
bool GlobalState::isCurrencyUSD() const { return finance.playerCurrency == "$" && finance.exchangeRate == 1.0; }

double GlobalState::getLocalCoinPrice(double priceUSD, std::string* text) const {
  TRACE("GlobalState::getLocalCoinPrice");
  // Prices from 1000 USD get 2 decimals, from 100 get 4, lower ones 5; 250 USD at rate 1.1 gives
  // 275.0000.
  int decimals = priceUSD >= kDearCoinUSD ? dearCoinDecimals : priceUSD >= kMidCoinUSD ? midCoinDecimals : cheapCoinDecimals;
  double local = truncateDecimals(priceUSD * finance.exchangeRate, decimals);
  if (text) *text = formatNumber(local, decimals, ',');
  return local;
}

std::string GlobalState::getLocalCoinPriceAsString(double priceUSD) const {
  std::string text;
  getLocalCoinPrice(priceUSD, &text);
  return text;
}

double GlobalState::getCurrentPowerBill() const {
  TRACE("GlobalState::getCurrentPowerBill");
  double bill = 0;
  // This month's kWh times each facility's own price, summed in USD.
  for (const auto& facility : buildings.facilities) bill += facility->meter.kWhThisMonth * facility->meter.kWhPriceUSD;
  return bill;
}

double GlobalState::getCurrentRent() const {
  TRACE("GlobalState::getCurrentRent");
  double rent = 0;
  for (const auto& facility : buildings.facilities)
    if (facility->building.isPlayerRenting) rent += facility->building.rentUSD;
  return rent;
}

double GlobalState::getCurrentWages() const {
  TRACE("GlobalState::getCurrentWages");
  // Starts from this month's hospital bills and adds each facility's wages; false is passed to
  // wagesMonthPassed.
  double wages = finance.hospitalBills;
  for (const auto& facility : buildings.facilities) wages += facility->wagesMonthPassed(false);
  return wages;
}

double GlobalState::getLocalMonthCost() const {
  TRACE("GlobalState::getLocalMonthCost");
  // A negative power figure counts as 0; each part is converted and truncated separately, so the
  // sum can differ by a few cents from converting the total.
  return getLocalAmount(std::max(finance.lastMonthPower, 0.0)) + getLocalAmount(finance.lastMonthRent) +
         getLocalAmount(finance.lastMonthLoan) + getLocalAmount(finance.lastMonthWages);
}
