// The company's preferences: choosing a currency row (the custom row keeps the rate), the note beside the
// buttons, the exchange rate refused outside 0.2 to 1,000,000 whoever sets it, and the units' cycles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/CircularLog.h"
#include "objects/company/CompanyPreferences.h"
#include "objects/company/GlobalState.h"

namespace company_preferences_test {

// Each test starts in US dollars at rate 1, so the first currency choice is a real change.
class Preferences : public ::testing::Test {
protected:
  void SetUp() override {
    state.finance.playerCurrency = "$";
    state.setExchangeRate(1);
  }
  GlobalState state{5u};
};

// Returns the newest line of the app log, where a refused rate leaves its error.
std::string lastLine() { return gAppLog.lines[gAppLog.getLastIndex()]; }

TEST_F(Preferences, DollarsShowUSDAndEveryListedRowSetsItsMarkAndRate) {
  EXPECT_TRUE(state.isCurrencyUSD());
  EXPECT_EQ(currencyNote(state), "USD");
  // Row 1 keeps the "$" mark but sets a rate of 1.25, so the currency stops counting as US dollars
  // and the note switches from "USD" to the rate text.
  ASSERT_EQ(chooseCurrency(state, 1), CurrencyChoice::changed);  // Canada
  EXPECT_EQ(state.finance.playerCurrency, "$");
  EXPECT_EQ(state.getExchangeRateAsString(), "1.25000");
  EXPECT_FALSE(state.isCurrencyUSD());
  EXPECT_EQ(currencyNote(state), "$ = US$ 1.00");
  // Every row before the custom row must be accepted and copy both its code and its rate.
  for (int row = 0; row < currencyCustomRow; row++) {
    SCOPED_TRACE(kCurrencyOptions[row].name);
    ASSERT_EQ(chooseCurrency(state, row), CurrencyChoice::changed);
    EXPECT_EQ(state.finance.playerCurrency, kCurrencyOptions[row].code);
    EXPECT_EQ(state.finance.exchangeRate, kCurrencyOptions[row].rate);
  }
  // Row currencyColumnRows is the first row of the second column, and the list holds 18 options in
  // all.
  EXPECT_EQ(std::string(kCurrencyOptions[currencyColumnRows].name), "Czech Republic") << "heads the second column";
  EXPECT_EQ(currencyOptionCount, 18);
}

TEST_F(Preferences, TheCustomRowKeepsTheRateAndMarkAndRowsOutsideTheListAreRefused) {
  ASSERT_EQ(chooseCurrency(state, 4), CurrencyChoice::changed);  // EUR 0.9
  // The custom row, -1 and one past the end all fail to change anything, so the currency stays EUR
  // at 0.9.
  for (int row : {static_cast<int>(currencyCustomRow), -1, static_cast<int>(currencyOptionCount)}) {
    SCOPED_TRACE(row);
    EXPECT_NE(chooseCurrency(state, row), CurrencyChoice::changed);
    EXPECT_EQ(state.finance.exchangeRate, 0.9) << "the custom row's 0 is never a rate";
    EXPECT_EQ(state.finance.playerCurrency, "EUR");
  }
  // The custom row answers customEntry instead, leaving the rate to be typed.
  EXPECT_EQ(chooseCurrency(state, currencyCustomRow), CurrencyChoice::customEntry);
  // Typing "$" while the rate is 1 is the US dollar again.
  state.setExchangeRate(1);
  state.finance.playerCurrency = "$";
  EXPECT_EQ(currencyNote(state), "USD");
}

TEST_F(Preferences, TheExchangeRateRefusesWhatIsNotFiniteOrOutsideTheEntrysRangeWithALogLine) {
  struct Case {
    double rate;
    bool taken;
  };
  // The accepted range is 0.2 to 1,000,000 with both ends included, so 0.19999 and 1000000.5 fall
  // outside it.
  const Case cases[] = {
      {0, false},
      {-1, false},
      {0.19999, false},
      {0.2, true},
      {1000000, true},
      {1000000.5, false},
      {std::numeric_limits<double>::infinity(), false},
      {std::nan(""), false},
      {130, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    // Rate 3 is set before each case so that a refused value is seen to leave 3 in place.
    state.setExchangeRate(3);
    EXPECT_EQ(state.setExchangeRate(c.rate), c.taken);
    if (c.taken) {
      EXPECT_EQ(state.finance.exchangeRate, c.rate);
    } else {
      EXPECT_EQ(state.finance.exchangeRate, 3);
      EXPECT_NE(lastLine().find("ERROR: refused"), std::string::npos) << lastLine();
    }
  }
  // Money is never divided by zero after a refused rate.
  state.setExchangeRate(0);
  // The rate is still the 130 of the last case, so 100 local converts to a finite dollar amount.
  EXPECT_TRUE(std::isfinite(state.getAmountUSD(100)));
}

// The typed text is checked as a whole: trailing letters or a hex prefix refuse it, surrounding
// spaces are dropped, and "inf" or "nan" are not numbers.
TEST_F(Preferences, TheRateEntrysCheckReadsTheWholeText) {
  struct Case { const char* typed; const char* message; double stored; };
  const std::string tooManyDigits(400, '9');
  // A lone comma reads as a decimal mark ("1,5" is 1.5), a comma before a point reads as grouping
  // ("1,250.00000" is 1250), and "1,000" could be either so it is refused as unclear. 400 nines
  // parse to a value above the limit rather than failing.
  const Case cases[] = {
      {"0.2", "", 0.2},
      {"1000000", "", 1000000},
      {"1,5", "", 1.5},                     // a decimal comma is a decimal mark, not the end of the number
      {"1,250.00000", "", 1250},             // the rate as the window itself writes it
      {" 0.88 ", "", 0.88},
      {"0.1", "Value too low.", 3},
      {"0", "Value too low.", 3},
      {"-2", "Value too low.", 3},
      {"2000000", "Value too high.", 3},
      {"abc", "Not a number.", 3},
      {"5abc", "Not a number.", 3},
      {"0x10", "Not a number.", 3},
      {"inf", "Not a number.", 3},
      {"nan", "Not a number.", 3},
      {"1,000", "Unclear number. Write it as 1234.56", 3},
      {tooManyDigits.c_str(), "Value too high.", 3},
  };
  for (const Case& c : cases) {
    state.setExchangeRate(3);
    EXPECT_EQ(checkExchangeRateEntry(c.typed), c.message) << c.typed;
    // acceptExchangeRateEntry succeeds exactly when the check gives an empty message, and only
    // then stores the rate; otherwise 3 stays.
    EXPECT_EQ(acceptExchangeRateEntry(state, c.typed), std::string(c.message).empty()) << c.typed;
    EXPECT_DOUBLE_EQ(state.finance.exchangeRate, c.stored) << c.typed;
  }
}

TEST_F(Preferences, UnitsCycleBackInFourClicks) {
  // Area goes sqft, m², sqm, ft² and back; temperature goes °F, °C, F, C and back, so the fifth
  // value equals the first.
  const char* areas[] = {"sqft", "m²", "sqm", "ft²", "sqft"};
  const char* temperatures[] = {"°F", "°C", "F", "C", "°F"};
  state.profile.playerMetric = "sqft";
  state.profile.playerTemperatureUnit = "°F";
  for (int click = 0; click < 5; click++) {
    EXPECT_EQ(state.profile.playerMetric, areas[click]) << click;
    EXPECT_EQ(state.profile.playerTemperatureUnit, temperatures[click]) << click;
    state.changePlayerMetric();
    state.changePlayerTempUnit();
  }
}

}  // namespace company_preferences_test
