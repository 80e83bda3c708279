// The eBank app: the available cash, and the one loan at a time: its offer with the amount field, or the running loan.
#include "objects/phone/Phone.h"

#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The title's distance below the display's top edge, and the funds label's below the title.
constexpr int kTitleY = 38;
constexpr int kFundsY = 88;
// The cash sits this far below its label; the running loan's block starts this far below the cash.
constexpr int kCashGap = 3;
constexpr int kLoanGap = 30;
// The monthly interest, 1 %.
constexpr double kMonthlyInterest = 0.01;
// The text the interest rate is shown with.
constexpr const char* kInterestPercent = "1";

// Draws the text centred on the display at y; its height (0 without a text).
int drawCentred(CachedText* text, const SDL_Rect& display, int y, int& count) {
  // Without a text, count is left unchanged and 0 is returned, so callers stack the next line with
  // no gap for it.
  if (!text) return 0;
  count += text->draw(display.x + display.w / 2 - text->width / 2, y);
  return text->height;
}

}  // namespace

// The limit is twice finance.maxUSD converted to the local currency. For example, maxUSD 5000
// gives the local value of 10000 USD. Without state it is 0.
double Phone::loanLimit() const { return globalState ? globalState->getLocalAmount(2 * globalState->finance.maxUSD) : 0; }

// The amount must be finite and positive and must not exceed loanLimit. NaN, an infinite value, 0
// or any amount above the limit cannot be signed.
bool Phone::loanAmountCanBeSigned() const {
  return std::isfinite(loanAmount) && loanAmount > 0 && loanAmount <= loanLimit();
}

// Shows one of two layouts under the cash line: the running loan with its repay button, or the
// loan offer with its amount field and sign button. Returns the number of draw operations.
int Phone::drawScreenBank() {
  TRACE("Phone::drawScreenBank");
  if (!globalState || !camera) return 0;
  const int s = spacing;
  const int i = inset;
  const SDL_Rect& d = screenRect;
  int count = 0;
  const int titleHeight = drawCentred(collectionText("contextMenu", translate("eBank", "Phone application name. Keep it short.")), d,
                                      d.y + kTitleY, count);
  // The funds label is placed kFundsY below the title's height, measured from the display's top.
  const int y1 = d.y + titleHeight + kFundsY;
  const int labelHeight =
      drawCentred(collectionText("thin16silver", translate("Available funds", "Amount of cash money in the bank")), d, y1, count);
  int cashHeight = 0;
  if (CachedText* cash = ownedText(fundsText, "twentyone", kGold)) {
    const std::string text = globalState->getLocalCashAsString();
    // setText is called only when the cash string has changed.
    if (cash->text != text) cash->setText(text);
    cashHeight = drawCentred(cash, d, y1 + labelHeight + kCashGap, count);
  }
  // y2 is the bottom of the cash line plus one spacing, and both layouts start from it.
  const int y2 = y1 + labelHeight + kCashGap + cashHeight + s;
  const double loan = globalState->finance.loan;
  // Any nonzero loan, negative included, shows the running loan and returns early. The offer form
  // appears only when the loan is exactly 0.
  if (loan != 0) {
    const int currentHeight = drawCentred(collectionText("contextMenu", translate("Current loan")), d, y2 + kLoanGap, count);
    const int y3 = y2 + kLoanGap + currentHeight + i;
    drawCentred(amountLine(bankLoanAmount, "twentyone", kGold, globalState->getLocalAmountAsString(loan)), d, y3, count);
    // The amount line's height is taken to be that of the "Current loan" label.
    const int y4 = y3 + s + currentHeight;
    const int monthlyHeight = drawCentred(collectionText("contextMenu", translate("Monthly payment")), d, y4, count);
    const int paymentY = y4 + monthlyHeight + i;
    // The monthly payment is the interest alone: the loan times 0.01. For example, a loan of 10000
    // gives 100 a month.
    drawCentred(amountLine(bankMonthlyPayment, "thin16", kOffWhite, globalState->getLocalAmountAsString(loan * kMonthlyInterest)), d,
                paymentY, count);
    CachedText* repay = collectionText("contextMenu", translate("Repay fully", "completely pay back the loan"));
    const int repayHeight = repay ? repay->height : 0;
    ButtonDraw3D button(camera, d, mouseX, mouseY);
    // The button turns red when the loan, in local currency, exceeds the cash. It is still drawn
    // and still tracks the hover.
    if (globalState->getLocalAmount(loan) > globalState->getLocalCash()) button.setRedColor();
    count += button.draw(d.x + s, paymentY + s + monthlyHeight, d.w - 2 * s, repayHeight + 2 * i, repay, &repayHover);
    return count;
  }

  const int x = d.x + s;
  int y = y2 + s;
  if (CachedText* offer = collectionText("contextMenu", translate("Get a loan"))) {
    count += offer->draw(x, y);
    y += offer->height + 1;
  }
  std::string rate = translate("Interest rate: #% per month");
  replaceAll(rate, "#", kInterestPercent);
  if (CachedText* rateText = collectionText("thin16silver", rate)) {
    count += rateText->draw(x, y);
    y += rateText->height + i;
  }
  if (CachedText* amountLabel = collectionText("contextMenu", translate("Loan amount"))) {
    count += amountLabel->draw(x, y);
    y += amountLabel->height + 1;
  }
  // The field shows the typed loanAmount with its currency, through its own amount slot.
  CachedText* field = amountLine(bankLoanField, "thin16", kOffWhite, localAmountText(loanAmount));
  const int fieldHeight = (field ? field->height : 0) + 2 * i;
  ButtonDraw3D amountField(camera, d, mouseX, mouseY);
  amountField.setBlueColor();
  // Sunken like an entry field, yet it still answers the pointer.
  amountField.pressed = true;
  amountField.pressedInert = false;
  count += amountField.draw(x, y, d.w - 2 * s, fieldHeight, field, &amountHover);
  y += fieldHeight + i;
  CachedText* sign = collectionText("contextMenu", translate("Sign contract"));
  const int signHeight = (sign ? sign->height : 0) + 2 * i;
  ButtonDraw3D signButton(camera, d, mouseX, mouseY);
  // Red marks an amount that fails loanAmountCanBeSigned, such as 0 or anything above the limit.
  if (!loanAmountCanBeSigned()) signButton.setRedColor();
  count += signButton.draw(x, y, d.w - 2 * s, signHeight, sign, &signHover);
  y += signHeight + s;
  if (CachedText* note = collectionText("thin16silver", translate("Maximum loan amount is based on your credit score."), d.w - 2 * s))
    count += note->draw(x, y);
  return count;
}

// Gives the player's currency, a space, then the amount formatted to 2 decimals by formatNumber
// with ','. Without state the currency is empty, so the text starts with a space.
std::string Phone::localAmountText(double localAmount) const {
  const std::string currency = globalState ? globalState->finance.playerCurrency : std::string();
  return currency + " " + formatNumber(localAmount, 2, ',');
}

// Each slot holds one text owned by the phone. The text is reset only when the string differs, and
// null is returned if ownedText gives none.
CachedText* Phone::amountLine(AmountSlot slot, const std::string& font, SDL_Color colour, const std::string& text) {
  CachedText* line = ownedText(amountTexts[slot], font, colour);
  if (line && line->text != text) line->setText(text);
  return line;
}
