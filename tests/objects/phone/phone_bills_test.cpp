// The Expenses app drawn on the phone: the previous month's rows and total, the pay button or the paid mark, the
// bankruptcy block only from the 20th without enough cash, and the running month otherwise.
#include "PhoneCanvasRig.h"
#include "core/GameTime.h"
#include "objects/company/GlobalState.h"

namespace {

using phone_test::PhoneCanvasRig;

double at(int year, int month, int day) { return static_cast<double>(makeTime(year, month, day, 10, 0, 0)); }

class PhoneBills : public PhoneCanvasRig {
protected:
  void SetUp() override {
    PhoneCanvasRig::SetUp();
    CompanyFinance& f = state().finance;
    f.playerCurrency = "$";
    f.exchangeRate = 1;
    f.usd = 1000;
    f.lastMonthPower = 120;
    f.lastMonthRent = 300;
    f.lastMonthWages = 80.5;
    f.lastMonthLoan = 0;
    f.lastMonthPaid = false;
  }
  void openBills() {
    openPhone(screenBills);
    settle();
  }
  std::string amount(int slot) {
    const auto& text = phone().amountTexts.at(static_cast<size_t>(slot));
    return text ? text->text : std::string("(none)");
  }
};

TEST_F(PhoneBills, ThePreviousMonthsRowsAddUpAndACarbonNegativePowerBillDoesNotLowerTheTotal) {
  openBills();
  EXPECT_EQ(amount(Phone::billsPreviousRow0 + 0), "$ 120.00");
  EXPECT_EQ(amount(Phone::billsPreviousRow0 + 1), "$ 300.00");
  EXPECT_EQ(amount(Phone::billsPreviousRow0 + 2), "$ 80.50");
  EXPECT_EQ(amount(Phone::billsPreviousRow0 + 3), "$ 0.00");
  EXPECT_EQ(amount(Phone::billsPreviousRow0 + 4), "$ 500.50");

  state().finance.lastMonthPower = -1234.5;
  frame();
  EXPECT_EQ(amount(Phone::billsPreviousRow0 + 0), "1,234.50 carbon negative");
  EXPECT_EQ(amount(Phone::billsPreviousRow0 + 4), "$ 380.50");
}

TEST_F(PhoneBills, ThePayButtonShowsWhileAMonthWithCostsIsUnpaid) {
  struct Case {
    const char* what;
    bool paid;
    double rent;
    bool payButton;
  } cases[] = {
      {"unpaid", false, 300, true},
      {"paid", true, 300, false},
      {"no costs", false, 0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    CompanyFinance& f = state().finance;
    f.lastMonthPaid = test.paid;
    f.lastMonthRent = test.rent;
    f.lastMonthPower = f.lastMonthWages = 0;
    openBills();
    EXPECT_EQ(find([&] { return phone().payHover; }).y != -1, test.payButton);
  }
}

TEST_F(PhoneBills, BankruptcyIsOfferedOnlyFromTheTwentiethWhileTheUnpaidBillsExceedTheCash) {
  struct Case {
    int day;
    bool paid;
    double cash;
    bool offered;
  } cases[] = {
      {19, false, 100, false},  // before the due day
      {20, false, 100, true},   {27, false, 100, true},
      {20, false, 1000, false},  // the cash covers the 500.50
      {20, true, 100, false},    // paid already
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "day " << test.day << (test.paid ? " paid" : " unpaid") << " cash " << test.cash);
    state().datum = at(2011, 3, test.day);
    state().finance.lastMonthPaid = test.paid;
    state().finance.usd = test.cash;
    openBills();
    EXPECT_EQ(find([&] { return phone().bankruptcyHover; }).y != -1, test.offered);
    // The running month is listed only without the bankruptcy block.
    state().finance.hospitalBills = 42;
    frame();
    EXPECT_EQ(amount(Phone::billsCurrentRow0 + 2) == "$ 42.00", !test.offered) << amount(Phone::billsCurrentRow0 + 2);
    state().finance.hospitalBills = 0;
    phone().amountTexts[Phone::billsCurrentRow0 + 2].reset();
  }
}

TEST_F(PhoneBills, TheRunningMonthsAmountsKeepTheirPlaceWhileTheyChangeByAFewPixels) {
  openBills();
  state().finance.hospitalBills = 10;
  frame();
  const int first = phone().valueX[2];
  ASSERT_GT(first, 0);
  // One more digit moves the amount left by more than the slack: it follows.
  state().finance.hospitalBills = 1000;
  frame();
  const int wider = phone().valueX[2];
  EXPECT_LT(wider, first - 3);
  // A change of digits of the same count keeps it where it was.
  state().finance.hospitalBills = 1111;
  frame();
  EXPECT_EQ(phone().valueX[2], wider);
}

}  // namespace
