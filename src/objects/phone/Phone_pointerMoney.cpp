// The pointer over the phone's money apps (Phone::onPointerBank, onPointerBills; World::onMouseActionPhoneBank and
// onMouseActionPhoneBills before): the bank's loan (amount, take, return) and paying the month's bills.
#include "objects/phone/Phone.h"

#include <cmath>

#include "core/NumberEntry.h"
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
  // NaN, infinities, 0 and negative numbers are all refused. Only a finite number above 0 gives
  // the empty answer.
  if (std::isfinite(amount) && amount > 0) return std::string();
  return translate("Enter an amount above 0.", "bank loan amount");
}

// The same for the typed text, which must be one number as a whole.
std::string typedLoanAmountRefusal(const std::string& text) {
  const NumberEntry typed = readNumberEntry(text);
  // Reading faults other than empty text report their own message. Empty text falls through to the
  // above-0 refusal.
  if (typed.fault != NumberEntryFault::none && typed.fault != NumberEntryFault::empty) return numberEntryMessage(typed.fault);
  // A reading that is not ok is mapped to -1, so it receives "Enter an amount above 0." instead of
  // a reading fault.
  return loanAmountRefusal(typed.ok() ? typed.value : -1);
}

}  // namespace

// Runs the same check the text input uses. Text that fails it leaves loanAmount unchanged.
void Phone::acceptLoanAmount(const std::string& text) {
  TRACE("Phone::acceptLoanAmount");
  if (!typedLoanAmountRefusal(text).empty()) return;
  loanAmount = readNumberEntry(text).value;
}

// The hovers are checked in order: amount, take, return. The first one that is set handles the
// pointer and the rest are skipped.
void Phone::onPointerBank(int button, WindowContext& context) {
  TRACE("Phone::onPointerBank");
  const bool click = button == hintLeftClick;
  if (amountHover) {
    context.hints.setVerb(hintLeftButton, translate("Change amount", "imperative."));
    if (!click) return;
    if (context.assets) context.assets->playSoundButtonClick();
    TextInput& textInput = context.textInput;
    // Opens the text input. validate shows each refusal while the player types, and onAccept
    // writes the accepted number into this phone's loanAmount.
    textInput.start(translate("Enter amount:"), TextTarget(), getConfirmText(), std::string());
    textInput.validate = typedLoanAmountRefusal;
    textInput.onAccept = [this](const std::string& text) { acceptLoanAmount(text); };
    return;
  }
  if (signHover) {
    context.hints.setVerb(hintLeftButton, translate("Take the loan", "imperative."));
    // The loan limit is twice maxUSD, kept in US dollars and converted to local for the test. For
    // example, maxUSD 5000 gives a limit of 10000 USD.
    const double limitUSD = 2 * context.company.finance.maxUSD;
    const double amount = loanAmount;
    // The limit is tested before the existing loan, so the maximum hint also shows while a loan is
    // outstanding.
    if (amount > context.company.getLocalAmount(limitUSD)) {
      context.hints.set(translate("Maximum loan amount is: ") + context.company.getLocalAmountAsString(limitUSD), button);
      return;
    }
    // While any loan is outstanding, taking another does nothing and shows no hint.
    if (context.company.finance.loan != 0) return;
    const std::string refusal = loanAmountRefusal(amount);
    if (!refusal.empty()) {
      context.hints.set(refusal, button);
      return;
    }
    if (!click) return;
    if (context.assets) context.assets->playSoundButtonMajor();
    // Cash grows by the local amount, while the loan is stored in US dollars. Returning it
    // converts the stored value back to local.
    context.hooks.addMoney(amount);
    context.company.finance.loan = context.company.getAmountUSD(amount);
    return;
  }
  if (repayHover) {
    context.hints.setVerb(hintLeftButton, translate("Return loan", "imperative. return bank loan."));
    context.hints.setDetails(hintLeftButton, context.company.getLocalAmountAsString(context.company.finance.loan));
    // The amount owed is the stored USD loan converted to local currency, so it matches what the
    // cash check and the payment use.
    const double owed = context.company.getLocalAmount(context.company.finance.loan);
    if (owed > context.company.getLocalCash()) {
      context.hints.notEnoughMoney(button);
      return;
    }
    if (!click) return;
    if (context.assets) context.assets->playSoundButtonMajor();
    context.hooks.addMoney(-owed);
    context.company.finance.loan = 0;
  }
}

// Handles the pay-bills control and the end-the-game control of the bills app.
void Phone::onPointerBills(int button, WindowContext& context) {
  TRACE("Phone::onPointerBills");
  const bool click = button == hintLeftClick;
  if (payHover) {
    context.hints.setVerb(hintLeftButton, translate("Pay all bills", "imperative. pay expenses"));
    // Cash is tested before the already-paid check, so with too little cash the not-enough-money
    // hint wins even after paying.
    const double cost = context.company.getLocalMonthCost();
    if (cost > context.company.getLocalCash()) {
      context.hints.notEnoughMoney(button);
      return;
    }
    // A month that costs nothing counts as paid, the same as one already paid.
    if (cost == 0 || context.company.finance.lastMonthPaid) {
      context.hints.set(translate("Already paid."), button);
      return;
    }
    if (!click) return;
    if (context.assets) context.assets->playSoundButtonMajor();
    context.hooks.addMoney(-cost);
    context.company.finance.lastMonthPaid = true;
    // If the clock is stopped at speed 0, paying restarts it at speed 1; any other speed is left
    // as it is.
    if (context.company.clock.speed == 0) context.host.setSpeed(1);
    return;
  }
  if (bankruptcyHover) {
    context.hints.setVerb(hintLeftButton, translate("End the game", "imperative."));
    if (!click) return;
    if (context.assets) {
      context.assets->playSoundButtonMajor();
      // The end-game sound plays on top of the click sound.
      context.assets->playSound(kEndGameSound, 0, 5);
    }
    // The bankruptcy window opens at the pointer; this handler ends nothing itself.
    context.host.open({.window = windowBankruptcy, .at = SDL_Point{mouseX, mouseY}});
  }
}
