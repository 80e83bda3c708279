// Cash in US dollars and the player's currency: truncation, formats, nice amounts and refused values.
#include <cmath>
#include <limits>

#include "objects/company/CompanyTestSupport.h"

namespace company_test {
namespace {

struct LocalCase {
  double rate;
  double usd;
  double local;
};

TEST_F(CompanyTest, LocalAmountsAreTruncatedTowardZeroNotRounded) {
  const LocalCase cases[] = {
      {1, 10.129, 10.12}, {1, -10.129, -10.12}, {0.9, 3000, 2700}, {2, 0.0049, 0},
      {1.5, 1.01, 1.51},  {0.8, 0.999, 0.79},   {0, 123, 0},
  };
  for (const LocalCase& c : cases) {
    state.finance.exchangeRate = c.rate;
    EXPECT_DOUBLE_EQ(state.getLocalAmount(c.usd), c.local) << c.rate << " x " << c.usd;
  }
}

struct CurrencyCase {
  const char* currency;
  double rate;
  double usd;
  const char* text;
};

// The text is the mark, a space, the sign, comma-grouped thousands and two decimals, with the
// amount cut rather than rounded (0.8 x 0.999 shows 0.79). Each case is checked for a given amount
// and for the cash itself, so both formatters must agree.
TEST_F(CompanyTest, LocalAmountTextInEachCurrency) {
  const CurrencyCase cases[] = {
      {"$", 1, 1234.56, "$ 1,234.56"},
      {"€", 0.5, 2469.12, "€ 1,234.56"},
      {"Rp", 14000, 1, "Rp 14,000.00"},
      {"$", 1, -1234.5, "$ -1,234.50"},
      {"£", 0.8, 0.999, "£ 0.79"},
      {"R$", 5, 1000000, "R$ 5,000,000.00"},
  };
  for (const CurrencyCase& c : cases) {
    state.finance.playerCurrency = c.currency;
    state.finance.exchangeRate = c.rate;
    EXPECT_EQ(state.getLocalAmountAsString(c.usd), c.text);
    state.finance.usd = c.usd;
    EXPECT_EQ(state.getLocalCashAsString(), c.text);
  }
}

TEST_F(CompanyTest, NiceAmountsRoundUpToWholeHundreds) {
  // getNiceLocalAmount rounds up toward positive infinity to a multiple of 100, so 1201 becomes
  // 1300 but -150 becomes -100.
  EXPECT_EQ(GlobalState::getNiceLocalAmount(1200), 1200);
  EXPECT_EQ(GlobalState::getNiceLocalAmount(1201), 1300);
  EXPECT_EQ(GlobalState::getNiceLocalAmount(-150), -100);

  state.finance.exchangeRate = 0.9;
  state.finance.usd = 3000;
  EXPECT_DOUBLE_EQ(state.getLocalCash(), 2700);
  // Local cash of 2700 is already a whole hundred, so the dollars stay at 3000.
  state.setNiceLocalCurrency();
  EXPECT_DOUBLE_EQ(state.finance.usd, 3000);

  state.finance.exchangeRate = 0.93;
  EXPECT_DOUBLE_EQ(state.getLocalCash(), 2790);
  // At 0.93 the local 2790 rounds up to 2800, and the dollars become 2800 / 0.93 so that the local
  // cash reads exactly 2800.
  state.setNiceLocalCurrency();
  EXPECT_DOUBLE_EQ(state.finance.usd, 2800 / 0.93);
}

TEST_F(CompanyTest, AddMoneyConvertsFromTheLocalCurrency) {
  state.finance.usd = 1000;
  state.finance.exchangeRate = 2;
  // addMoney takes local currency: 100 at rate 2 adds 50 dollars, and a negative amount takes
  // money away the same way.
  EXPECT_TRUE(state.addMoney(100));
  EXPECT_DOUBLE_EQ(state.finance.usd, 1050);
  EXPECT_TRUE(state.addMoney(-200));
  EXPECT_DOUBLE_EQ(state.finance.usd, 950);
  EXPECT_DOUBLE_EQ(state.getAmountUSD(100), 50);
}

TEST_F(CompanyTest, ValuesThatAreNotFiniteNeverEnterTheBooks) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  state.finance.usd = 1000;
  state.finance.loan = 500;
  state.finance.exchangeRate = 1;

  // Each setter answers false and leaves its balance as it was; the checks at the end confirm
  // nothing moved and the setters still take finite values.
  for (double bad : {inf, -inf, nan}) {
    EXPECT_FALSE(state.addMoney(bad));
    EXPECT_FALSE(state.setMoneyUSD(bad));
    EXPECT_FALSE(state.setLoanUSD(bad, state.datum));
    EXPECT_FALSE(state.setExchangeRate(bad));
    EXPECT_FALSE(state.addExchangeDepositUSD(bad));
  }
  // Arithmetic that overflows is refused like a bad argument.
  const double most = std::numeric_limits<double>::max();
  state.finance.usd = most;
  // max + max overflows to infinity, so the addition is refused and the cash keeps its old value.
  EXPECT_FALSE(state.addMoney(most));
  EXPECT_EQ(state.finance.usd, most);
  state.finance.usd = 1000;
  // A rate of 0 makes every addition refuse: the quotient is not finite.
  state.finance.exchangeRate = 0;
  EXPECT_FALSE(state.addMoney(10));
  // With a rate of 0 this call leaves the dollars at 1000, as checked below.
  state.setNiceLocalCurrency();

  EXPECT_EQ(state.finance.usd, 1000);
  EXPECT_EQ(state.finance.loan, 500);
  EXPECT_EQ(state.finance.exchangeDepositUSD, 0);
  EXPECT_EQ(state.finance.exchangeRate, 0);
  EXPECT_TRUE(state.setExchangeRate(1.25));
  // An accepted loan also records the current datum as its start.
  EXPECT_TRUE(state.setLoanUSD(800, state.datum));
  EXPECT_EQ(state.finance.loan, 800);
  EXPECT_EQ(state.finance.loanStart, state.datum);
}

TEST_F(CompanyTest, CurrencyIsUSDOnlyForTheDollarSignAtRateOne) {
  struct Case {
    const char* currency;
    double rate;
    bool usd;
  };
  // Only the exact mark "$" with a rate of exactly 1 counts; the code "USD" or a rate off by
  // 0.00001 does not.
  const Case cases[] = {{"$", 1.0, true}, {"USD", 1.0, false}, {"$", 1.00001, false}, {"€", 1.0, false}};
  for (const Case& c : cases) {
    state.finance.playerCurrency = c.currency;
    state.finance.exchangeRate = c.rate;
    EXPECT_EQ(state.isCurrencyUSD(), c.usd) << c.currency << " " << c.rate;
  }
}

TEST_F(CompanyTest, CoinPriceDecimalsFollowTheDollarPrice) {
  struct Case {
    double rate;
    double priceUSD;
    double local;
    const char* text;
  };
  // Decimals follow the dollar price, not the local one: 1000 USD gets two, 150 and 999.99 get
  // four, 0.5 and 0.123456 get five, so 1500 local from 150 USD shows four. The local value is cut
  // to those decimals, 0.123456 becoming 0.12345.
  const Case cases[] = {
      {1, 999.99, 999.99, "999.9900"},   {1, 1000, 1000, "1,000.00"},    {1, 0.5, 0.5, "0.50000"},
      {10, 150, 1500, "1,500.0000"},     {0.1, 1500, 150, "150.00"},     {1, 0.123456, 0.12345, "0.12345"},
  };
  for (const Case& c : cases) {
    state.finance.exchangeRate = c.rate;
    std::string text;
    EXPECT_DOUBLE_EQ(state.getLocalCoinPrice(c.priceUSD, &text), c.local) << c.priceUSD;
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(state.getLocalCoinPriceAsString(c.priceUSD), c.text);
  }
  state.finance.exchangeRate = 1.23456789;
  // The rate text keeps five decimals and rounds the last one, 1.23456789 giving 1.23457.
  EXPECT_EQ(state.getExchangeRateAsString(), "1.23457");
}

}  // namespace
}  // namespace company_test
