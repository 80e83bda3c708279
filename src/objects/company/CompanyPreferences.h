// The company's preferences the preferences window changes: the currency table and choosing a row of it.
#pragma once

#include <string>

class GlobalState;

// One row of the currency list: the country or area (translated when shown), the mark shown before amounts
// and the units of that currency per US dollar (0 for the custom row, which keeps the rate).
struct CurrencyOption {
  const char* name;
  const char* comment;  // the translator's comment of the name ("" for none)
  const char* code;
  const char* codeComment;
  double rate;
};

// The currency list, in its order on screen.
inline constexpr CurrencyOption kCurrencyOptions[] = {
    {"United states", "", "$", "", 1},
    {"Canada", "", "$", "", 1.25},
    {"Australia", "", "$", "", 1.35},
    {"New Zealand", "", "$", "", 1.5},
    {"European Union", "", "EUR", "", 0.9},
    {"Japan", "", "JPY", "", 130},
    {"China", "", "CNY", "", 6.4},
    {"Great Britain", "", "GBP", "", 0.77},
    {"Switzerland", "", "CHF", "", 0.95},
    {"Czech Republic", "", "CZK", "", 22},
    {"Norway", "", "NOK", "", 8.8},
    {"Denmark", "", "DKK", "", 6.9},
    {"Sweden", "", "SEK", "", 9.5},
    {"Russia", "", "RUB", "", 80},
    {"Poland", "", "PLN", "", 4.3},
    {"Turkey", "", "TRY", "", 14.5},
    {"Serbia", "", "RSD", "", 110},
    {"Set custom...", "set custom currency", "Other", "Other currency: ex. EUR, USD, other", 0},
};

enum CurrencyListShape : int {
  currencyOptionCount = static_cast<int>(sizeof kCurrencyOptions / sizeof kCurrencyOptions[0]),
  currencyCustomRow = currencyOptionCount - 1,
  // Rows 0 to 8 stand in the first column; the tenth starts the second.
  currencyColumnRows = 9,
  // The most characters a custom currency mark may have.
  currencyCustomMarkLength = 4,
};

// What choosing a row did.
enum class CurrencyChoice { changed, customEntry, refused };

// Chooses a row of the currency list: a listed currency sets the company's mark and rate at once; the custom
// row changes nothing (its entry edits the mark and leaves the rate); a row outside the list is refused.
CurrencyChoice chooseCurrency(GlobalState& company, int row);
// The exchange-rate entry's check: empty when the typed rate may be stored, else why not: the text is no number
// (core/NumberEntry.h), "Value too low." or "Value too high.".
std::string checkExchangeRateEntry(const std::string& text);
// Stores the typed rate when the check passes; false (nothing changed) otherwise.
bool acceptExchangeRateEntry(GlobalState& company, const std::string& text);
// The note beside the currency buttons: "USD" for the US dollar at rate 1, else the mark and " = US$ 1.00".
std::string currencyNote(const GlobalState& company);
