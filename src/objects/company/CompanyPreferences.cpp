// Choosing the company's currency from the list.
#include "objects/company/CompanyPreferences.h"

#include "core/CircularLog.h"
#include "core/NumberEntry.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"

CurrencyChoice chooseCurrency(GlobalState& company, int row) {
  TRACE("chooseCurrency");
  if (row < 0 || row >= currencyOptionCount) {
    gAppLog.log("ERROR: no currency row " + std::to_string(row) + "; the currency stays");
    return CurrencyChoice::refused;
  }
  // The custom row's rate of 0 is no rate: the player types a mark and the rate stays as it is.
  if (row == currencyCustomRow) return CurrencyChoice::customEntry;
  const CurrencyOption& option = kCurrencyOptions[row];
  if (!company.setExchangeRate(option.rate)) return CurrencyChoice::refused;
  company.finance.playerCurrency = option.code;
  return CurrencyChoice::changed;
}

std::string currencyNote(const GlobalState& company) {
  if (company.isCurrencyUSD()) return "USD";
  return company.finance.playerCurrency + " = US$ 1.00";
}

std::string checkExchangeRateEntry(const std::string& text) {
  TRACE("checkExchangeRateEntry");
  // The whole text must be the number: "1,5" is 1.5, "5abc" and "0x10" are no rate at all.
  const NumberEntry typed = readNumberEntry(text);
  if (!typed.ok()) return numberEntryMessage(typed.fault);
  if (typed.value < GlobalState::kMinExchangeRate) return translate("Value too low.", "number entered by the player is too small");
  if (typed.value > GlobalState::kMaxExchangeRate) return translate("Value too high.", "number entered by the player is too big");
  return "";
}

bool acceptExchangeRateEntry(GlobalState& company, const std::string& text) {
  TRACE("acceptExchangeRateEntry");
  if (!checkExchangeRateEntry(text).empty()) return false;
  return company.setExchangeRate(readNumberEntry(text).value);
}
