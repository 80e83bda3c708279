// The Expenses app: the previous month's bills with the pay button, the due-day note, the running month, bankruptcy.
#include "objects/phone/Phone.h"

#include <cstdlib>

#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The title line's distance below the display's top edge.
constexpr int kTitleY = 38;
// From this day of the month unpaid bills stop the game.
constexpr int kBillsDueDay = 20;
// The payment note's wrap width.
constexpr int kNoteWidth = 300;
// Rows are this far apart; a moving amount keeps its place until it moves further than the slack.
constexpr int kRowGap = 3;
constexpr int kAmountSlack = 3;
// The bankruptcy separator is inset this far from the pay area's sides and drawn this far above the text.
constexpr int kSeparatorInset = 60;
constexpr int kSeparatorRise = 11;
// The same 1 % monthly interest as the bank, used for the running month's loan row.
constexpr double kMonthlyInterest = 0.01;
// The grey used for the separator lines and the box around "PAID".
constexpr Uint8 kGreyLine = 128;

// The rows index both the amount arrays and the labels. billRows (5) matches the arrays' size.
enum BillRow : int { rowPower = 0, rowRent, rowWages, rowLoan, rowTotal, billRows };

}  // namespace

// Draws the heading line, the previous month's section, the pay button or the paid box, and the
// note. It then ends either with the bankruptcy block, returning early, or with the running
// month's section. Returns the number of draw operations.
int Phone::drawScreenBills() {
  TRACE("Phone::drawScreenBills");
  if (!globalState || !camera) return 0;
  const int s = spacing;
  const int i = inset;
  const SDL_Rect& d = screenRect;
  const CompanyFinance& finance = globalState->finance;
  int count = 0;
  const int lineY = d.y + kTitleY;
  int lineHeight = 0;
  CachedText* title = collectionText("contextMenu", translate("Expenses", "Phone application name. Keep it short. Alternatives: Bills, Costs"));
  if (title) {
    count += title->draw(d.x + s, lineY);
    lineHeight = title->height;
  }
  if (CachedText* previous = collectionText("contextMenu", translate("Previous month"))) {
    count += previous->draw(d.x + d.w - s - previous->width, lineY);
    lineHeight = std::max(lineHeight, previous->height);
  }
  int y = lineY + lineHeight + i;
  // Last month's bills are converted to local currency. The total slot is left at 0 for the
  // section to fill in.
  std::array<double, 5> last{globalState->getLocalAmount(finance.lastMonthPower), globalState->getLocalAmount(finance.lastMonthRent),
                             globalState->getLocalAmount(finance.lastMonthWages), globalState->getLocalAmount(finance.lastMonthLoan), 0};
  count += drawScreenBillsSection(y, last, billRows, false);

  CachedText* pay = collectionText("contextMenu", translate("Pay now", "imperative"));
  const SDL_Rect area{d.x + s, y + i, d.w - 2 * s, (pay ? pay->height : 0) + 2 * i};
  const double cost = globalState->getLocalMonthCost();
  const double cash = globalState->getLocalCash();
  // The pay button appears only when there is a positive cost still unpaid. A cost of 0 or less,
  // or a paid month, shows the grey "PAID" box instead.
  if (cost > 0 && !finance.lastMonthPaid) {
    ButtonDraw3D button(camera, d, mouseX, mouseY);
    if (cost > cash) button.setRedColor();
    count += button.draw(area.x, area.y, area.w, area.h, pay, &payHover);
    // The rectangle is stored in payButton only on frames that draw the button.
    payButton = area;
  } else {
    camera->setColor(SDL_Color{kGreyLine, kGreyLine, kGreyLine, 255});
    camera->drawBox(SDL_Point{area.x, area.y}, SDL_Point{area.x + area.w, area.y + area.h});
    count++;
    if (CachedText* paid = collectionText("contextMenu", translate("PAID", "bills paid out")))
      count += paid->draw(area.x + area.w / 2 - paid->width / 2, area.y + area.h / 2 - paid->height / 2);
  }
  int noteBottom = area.y + area.h + i;
  // The note wraps at kNoteWidth, and its height pushes down whatever follows.
  if (CachedText* note = collectionText("thin16silver", billsNote, kNoteWidth)) {
    count += note->draw(d.x + s, noteBottom);
    noteBottom += note->height;
  }
  y = noteBottom + s - 3;

  // From day 20 of the month, with last month unpaid and its cost above the cash, the bankruptcy
  // advice and button replace the running month's section.
  if (GameTime(globalState->datum).day() >= kBillsDueDay && !finance.lastMonthPaid && cost > cash) {
    camera->setColor(SDL_Color{kGreyLine, kGreyLine, kGreyLine, 255});
    camera->drawLine(SDL_Point{area.x + kSeparatorInset, y - kSeparatorRise}, SDL_Point{area.x + area.w - kSeparatorInset, y - kSeparatorRise});
    count++;
    CachedText* advice = collectionText(
        "thin16silver",
        translate("You can sell equipment, furniture, facilities or get a loan. If that isn't enough, you have to:"), area.w);
    // The bankruptcy button goes under the advice text and reuses the pay area's size.
    int buttonY = y + s - 3;
    if (advice) {
      count += advice->draw(area.x, y);
      buttonY += advice->height;
    }
    ButtonDraw3D bankrupt(camera, d, mouseX, mouseY);
    count += bankrupt.draw(area.x, buttonY, area.w, area.h, collectionText("contextMenu", translate("Declare bankruptcy")), &bankruptcyHover);
    return count;
  }

  if (CachedText* current = collectionText("contextMenu", translate("Current month"))) {
    count += current->draw(d.x + s, y);
    y += current->height + i;
  }
  // The running month shows the current power bill, rent and wages, plus interest on the present
  // loan.
  std::array<double, 5> running{globalState->getLocalAmount(globalState->getCurrentPowerBill()),
                                globalState->getLocalAmount(globalState->getCurrentRent()),
                                globalState->getLocalAmount(globalState->getCurrentWages()),
                                globalState->getLocalAmount(finance.loan * kMonthlyInterest), 0};
  count += drawScreenBillsSection(y, running, billRows, true);
  return count;
}

// Fills in amounts[rowTotal], draws up to count rows of label and amount, and moves y past them.
// Returns the number of draw operations.
int Phone::drawScreenBillsSection(int& y, std::array<double, 5>& amounts, int count, bool currentMonth) {
  TRACE("Phone::drawScreenBillsSection");
  if (!camera) return 0;
  const int s = spacing;
  const SDL_Rect& d = screenRect;
  // The row count is clamped to at most 5, so a larger count cannot read past the arrays. A count
  // of 0 or less draws nothing, but the total is still written. For example, power −50, rent 100,
  // wages 300 and loan 10 give a total of 410.
  const int rows = std::min(count, static_cast<int>(billRows));
  // The total counts the power bill only when it is a cost (carbon removal gives a negative bill).
  amounts[rowTotal] = std::max(amounts[rowPower], 0.0) + amounts[rowRent] + amounts[rowWages] + amounts[rowLoan];
  const std::string labels[billRows] = {
      translate("Power", "Electric power, current"),   translate("Rent", "Realestate rent amount"),
      translate("Wages", "Employee wages"),            translate("Loan interest", "Amount paid monthly for the bank loan"),
      translate("Total", "total amount"),
  };
  int ops = 0;
  for (int row = 0; row < rows; row++) {
    const bool total = row == rowTotal;
    // The total row gets a grey separator 2 px above it.
    if (total) {
      camera->setColor(SDL_Color{kGreyLine, kGreyLine, kGreyLine, 255});
      camera->drawLine(SDL_Point{d.x + s, y - 2}, SDL_Point{d.x + d.w - s, y - 2});
      ops++;
    }
    CachedText* label = collectionText(total ? "contextMenu" : "thin16silver", labels[row]);
    std::string text;
    // A negative power bill is shown as a positive number followed by "carbon negative", without
    // the currency.
    if (row == rowPower && amounts[row] < 0)
      text = formatNumber(-amounts[row], 2, ',') + " " +
             translate("carbon negative", "electric power used for carbon removal from atmosphere. Keep it short!");
    else
      text = localAmountText(amounts[row]);
    // The previous and current months use separate slot ranges, so their texts for the same row do
    // not overwrite each other.
    const int slot = (currentMonth ? billsCurrentRow0 : billsPreviousRow0) + row;
    CachedText* amount = amountLine(static_cast<AmountSlot>(slot), total ? "chat" : "thin16", kOffWhite, text);
    const int labelWidth = label ? label->width : 0;
    const int labelHeight = label ? label->height : 0;
    const int amountWidth = amount ? amount->width : 0;
    if (label) ops += label->draw(d.x + s, y);
    // When the label and amount cannot fit on one line, the amount moves to the next line under
    // the label.
    if (d.w < margin + 2 * s + labelWidth + amountWidth) y += labelHeight + kRowGap;
    int x = d.x + d.w - s - amountWidth;
    // The running month's amounts change from frame to frame. valueX keeps each row's x until the
    // new x differs by more than 3 px. For example, with kept = 200, a new x of 202 stays at 200
    // and 205 becomes 205.
    if (currentMonth) {
      int& kept = valueX[row];
      if (std::abs(x - kept) > kAmountSlack) kept = x;
      x = kept;
    }
    if (amount) {
      ops += amount->draw(x, y);
      y += amount->height + kRowGap;
    } else {
      y += kRowGap;
    }
  }
  return ops;
}
