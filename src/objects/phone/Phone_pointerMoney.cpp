// The pointer over the phone's money apps (Phone::onPointerBank, onPointerBills; World::onMouseActionPhoneBank and
// onMouseActionPhoneBills before): the bank's loan (amount, take, return) and paying the month's bills.
#include "objects/phone/Phone.h"

#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/UiWords.h"

namespace {

// Played when the player gives up and ends the game.
const char* const kEndGameSound = "MUSIC_EFFECT_Space_Synth_Negative_01b_stereo.wav";

// The refusal of a loan amount that is no number above 0; empty when the amount may be asked for.
std::string loanAmountRefusal(double amount) {
  if (std::isfinite(amount) && amount > 0) return std::string();
  return translate("Enter an amount above 0.", "bank loan amount");
}

}  // namespace

void Phone::acceptLoanAmount(const std::string& text) {
  TRACE("Phone::acceptLoanAmount");
  const double amount = toDouble(text, -1);
  if (!loanAmountRefusal(amount).empty()) return;
  loanAmount = amount;
}

void Phone::onPointerBank(int button, WindowContext& context) {
  TRACE("Phone::onPointerBank");
  Phone& phone = *this;
  GlobalState& globalState = context.company;
  MouseActionHints& mouseHints = context.hints;
  AssetManager* assets = context.assets;
  const bool click = button == hintLeftClick;
  if (phone.amountHover) {
    mouseHints.setVerb(hintLeftButton, translate("Change amount", "imperative."));
    if (!click) return;
    if (assets) assets->playSoundButtonClick();
    TextInput& textInput = context.textInput;
    textInput.start(translate("Enter amount:"), TextTarget(), getConfirmText(), std::string());
    textInput.validate = [](const std::string& text) { return loanAmountRefusal(toDouble(text, -1)); };
    textInput.onAccept = [this](const std::string& text) { acceptLoanAmount(text); };
    return;
  }
  if (phone.signHover) {
    mouseHints.setVerb(hintLeftButton, translate("Take the loan", "imperative."));
    const double limitUSD = 2 * globalState.finance.maxUSD;
    const double amount = phone.loanAmount;
    if (amount > globalState.getLocalAmount(limitUSD)) {
      mouseHints.set(translate("Maximum loan amount is: ") + globalState.getLocalAmountAsString(limitUSD), button);
      return;
    }
    if (globalState.finance.loan != 0) return;
    const std::string refusal = loanAmountRefusal(amount);
    if (!refusal.empty()) {
      mouseHints.set(refusal, button);
      return;
    }
    if (!click) return;
    if (assets) assets->playSoundButtonMajor();
    context.hooks.addMoney(amount);
    globalState.finance.loan = globalState.getAmountUSD(amount);
    return;
  }
  if (phone.repayHover) {
    mouseHints.setVerb(hintLeftButton, translate("Return loan", "imperative. return bank loan."));
    mouseHints.setDetails(hintLeftButton, globalState.getLocalAmountAsString(globalState.finance.loan));
    const double owed = globalState.getLocalAmount(globalState.finance.loan);
    if (owed > globalState.getLocalCash()) {
      mouseHints.notEnoughMoney(button);
      return;
    }
    if (!click) return;
    if (assets) assets->playSoundButtonMajor();
    context.hooks.addMoney(-owed);
    globalState.finance.loan = 0;
  }
}

void Phone::onPointerBills(int button, WindowContext& context) {
  TRACE("Phone::onPointerBills");
  Phone& phone = *this;
  GlobalState& globalState = context.company;
  MouseActionHints& mouseHints = context.hints;
  AssetManager* assets = context.assets;
  const bool click = button == hintLeftClick;
  if (phone.payHover) {
    mouseHints.setVerb(hintLeftButton, translate("Pay all bills", "imperative. pay expenses"));
    const double cost = globalState.getLocalMonthCost();
    if (cost > globalState.getLocalCash()) {
      mouseHints.notEnoughMoney(button);
      return;
    }
    if (cost == 0 || globalState.finance.lastMonthPaid) {
      mouseHints.set(translate("Already paid."), button);
      return;
    }
    if (!click) return;
    if (assets) assets->playSoundButtonMajor();
    context.hooks.addMoney(-cost);
    globalState.finance.lastMonthPaid = true;
    if (globalState.clock.speed == 0) context.host.setSpeed(1);
    return;
  }
  if (phone.bankruptcyHover) {
    mouseHints.setVerb(hintLeftButton, translate("End the game", "imperative."));
    if (!click) return;
    if (assets) {
      assets->playSoundButtonMajor();
      assets->playSound(kEndGameSound, 0, 5);
    }
    context.host.openWindow(windowBankruptcy, SDL_Point{mouseX, mouseY});
  }
}
