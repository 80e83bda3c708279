// The eBank drawn on the phone: the loan offer with its limit of twice the best net cash, the sign button's
// colour by what may be signed, and the running loan with its monthly payment and the repay button.
#include <cmath>
#include <limits>

#include "PhoneCanvasRig.h"
#include "objects/company/GlobalState.h"

namespace {

using phone_test::PhoneCanvasRig;

class PhoneBank : public PhoneCanvasRig {
protected:
  void SetUp() override {
    PhoneCanvasRig::SetUp();
    state().finance.playerCurrency = "$";
    state().finance.exchangeRate = 1;
    state().finance.usd = 4000;
    state().finance.maxUSD = 10000;
  }
  void openBank() {
    openPhone(screenHome);
    phone().setScreen(screenBank);
    settle();
  }
  // The face of the button the flag reports, drawn with the pointer away: sampled left of its label.
  SDL_Color faceOf(bool Phone::*flag) {
    const SDL_Point at = find([&] { return phone().*flag; });
    EXPECT_NE(at.y, -1);
    frame();
    return pixelAt(phone().screenRect.x + phone().spacing + 4, at.y + 4);
  }
  SDL_Color pixelAt(int x, int y) const {
    const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    SDL_Color c{0, 0, 0, 255};
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
  }
  static bool isRed(SDL_Color c) { return c.r > 100 && c.g < 30; }
  static bool isGreen(SDL_Color c) { return c.g > 100 && c.r < 30; }
};

TEST_F(PhoneBank, EveryOpeningOffersTwiceTheBestNetCashInThePlayersCurrency) {
  state().finance.playerCurrency = "EUR";
  state().finance.exchangeRate = 0.5;
  openBank();
  EXPECT_EQ(phone().loanAmount, 10000);
  ASSERT_NE(phone().amountTexts[Phone::bankLoanField], nullptr);
  EXPECT_EQ(phone().amountTexts[Phone::bankLoanField]->text, "EUR 10,000.00");
  EXPECT_NE(find([&] { return phone().amountHover; }).y, -1);
  EXPECT_TRUE(isGreen(faceOf(&Phone::signHover)));

  // A changed amount is forgotten at the next opening.
  phone().loanAmount = 50;
  state().finance.maxUSD = 30000;
  openBank();
  EXPECT_EQ(phone().loanAmount, 30000);
  EXPECT_EQ(phone().amountTexts[Phone::bankLoanField]->text, "EUR 30,000.00");
}

TEST_F(PhoneBank, TheSignButtonIsRedForAnAmountThatCannotBeSigned) {
  openBank();
  struct Case {
    double amount;
    bool signable;
  } cases[] = {
      {20000, true}, {20000.01, false}, {1, true}, {0, false}, {-5, false}, {std::numeric_limits<double>::quiet_NaN(), false},
      {std::numeric_limits<double>::infinity(), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.amount);
    phone().loanAmount = test.amount;
    EXPECT_EQ(phone().loanAmountCanBeSigned(), test.signable);
    const SDL_Color face = faceOf(&Phone::signHover);
    EXPECT_EQ(isRed(face), !test.signable);
    EXPECT_EQ(isGreen(face), test.signable);
  }
}

TEST_F(PhoneBank, ARunningLoanShowsItsAmountTheMonthlyPaymentAndRepayOnly) {
  state().finance.loan = 15000;
  openBank();
  EXPECT_EQ(find([&] { return phone().amountHover || phone().signHover; }).y, -1);
  ASSERT_NE(phone().amountTexts[Phone::bankLoanAmount], nullptr);
  EXPECT_EQ(phone().amountTexts[Phone::bankLoanAmount]->text, "$ 15,000.00");
  EXPECT_EQ(phone().amountTexts[Phone::bankMonthlyPayment]->text, "$ 150.00");
  // Red while the cash cannot repay it all, green once it can.
  EXPECT_TRUE(isRed(faceOf(&Phone::repayHover)));
  state().finance.usd = 15000;
  EXPECT_TRUE(isGreen(faceOf(&Phone::repayHover)));
  ASSERT_NE(phone().fundsText, nullptr);
  EXPECT_EQ(phone().fundsText->text, "$ 15,000.00");
}

}  // namespace
