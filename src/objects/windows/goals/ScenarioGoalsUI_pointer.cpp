// The scenario goals window's pointer handling (ScenarioGoalsUI::onPointer): the close button, the amount field,
// the exchange's deposit button, fee options, fee button and portfolio cells, and the Donate button. The rules it
// applies are the company's (objects/company/ExchangeRules.h, Donations.h).
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include "core/NumberEntry.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/Donations.h"
#include "objects/company/ExchangeRules.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/UiWords.h"

namespace {

std::string setMaxLabel() { return translate("Set MAX", "set maximum possible amount to trade"); }
std::string totalAmountPrompt() { return translate("Total amount to be used by exchange:"); }

}  // namespace

bool ScenarioGoalsUI::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("ScenarioGoalsUI::onPointer");
  GlobalState& state = context.company;
  MouseActionHints& hints = context.hints;
  AssetManager* sounds = context.assets;
  const bool left = button == hintLeftClick;
  auto click = [sounds] {
    if (sounds) sounds->playSoundButtonClick();
  };
  switch (hoveredWidget()) {
    case goalsWidgetClose:
      takeCloseButton(true, button, hints, sounds, closeSoundPlain, [this] { close(); });
      return true;
    case goalsWidgetAmountField:
      hints.addChangeAmount(hintLeftButton, false);
      if (!left) return true;
      click();
      context.textInput.start(translate("Enter amount:"), TextTarget(), getConfirmText(), std::string());
      // The window lives as long as the World, which owns the entry too. The whole text is one number, taken as
      // typed: a negative one too, which "Donate" then refuses (and the coin reserve's panel reads as the part of
      // the reserve still missing). A text that is no number stays in the entry with its reason.
      context.textInput.validate = numberEntryRefusal;
      context.textInput.onAccept = [this](const std::string& text) { enteredAmount = numberEntryOr(text, 0); };
      return true;
    case goalsWidgetDeposit:
      hints.addChangeAmount(hintLeftButton, false);
      if (!left) return true;
      click();
      portfolioEdit = true;
      return true;
    case goalsWidgetFeeOption: {
      hints.addSelect(hintLeftButton);
      const int percent = hover.feeOption;
      if (checkFeeChange(state, percent) == feeChoiceLocked) {
        hints.set(feeLockedMessage(state), button);
        return true;
      }
      if (!left) return true;
      if (sounds) sounds->playSoundButtonMajor();
      applyFeeChange(state, percent);
      feeOptionsOpen = false;
      return true;
    }
    case goalsWidgetSetFee:
      hints.addChangeAmount(hintLeftButton, false);
      if (!left) return true;
      click();
      feeOptionsOpen = true;
      return true;
    case goalsWidgetValueCell: {
      hints.addChangeAmount(hintLeftButton, false);
      if (!left) return true;
      click();
      const std::string key = hover.valueCell;
      GlobalState* company = &state;
      CompanyEventHooks hooks = context.hooks;
      if (key == kFiatKey) {
        const double deposit = state.finance.exchangeDepositUSD;
        context.textInput.start(totalAmountPrompt(), TextTarget(), getConfirmText(),
                                deposit > 0 ? formatNumber(state.getLocalAmount(deposit), 2) : std::string());
        // The exchange's totals take the whole text as one amount of 0 or more; an empty text is left to the
        // accept, anything else that is no such amount (a negative one too) stays in the entry with its reason.
        context.textInput.validate = amountEntryRefusal;
        context.textInput.onAccept = [company, hooks](const std::string& text) {
          applyFiatDeposit(*company, hooks, checkFiatDeposit(*company, amountEntryOr(text, 0)));
        };
        context.textInput.leftButton(setMaxLabel(), [company](TextInput& entry) { entry.text = maxFiatText(*company); });
        return true;
      }
      context.textInput.start(totalAmountPrompt(), TextTarget(), getConfirmText(), std::string());
      context.textInput.validate = amountEntryRefusal;
      context.textInput.onAccept = [company, key](const std::string& text) {
        applyCoinDeposit(*company, key, checkCoinValueDeposit(*company, key, amountEntryOr(text, -1)));
      };
      context.textInput.leftButton(setMaxLabel(), [company, key](TextInput& entry) {
        std::string most;
        if (maxCoinValueText(*company, key, most)) entry.text = most;
      });
      return true;
    }
    case goalsWidgetCoinCell: {
      hints.addChangeAmount(hintLeftButton, false);
      if (!left) return true;
      click();
      const std::string key = hover.coinCell;
      Coin* coin = state.coinMarket.getCoin(key);
      if (!coin) return true;
      GlobalState* company = &state;
      context.textInput.start(totalAmountPrompt(), TextTarget(), getConfirmText(),
                              coin->exchangeDeposit > 0 ? formatNumber(coin->exchangeDeposit, 8) : std::string());
      context.textInput.validate = amountEntryRefusal;
      context.textInput.onAccept = [company, key](const std::string& text) {
        applyCoinDeposit(*company, key, checkCoinAmountDeposit(*company, key, amountEntryOr(text, -1)));
      };
      context.textInput.leftButton(setMaxLabel(), [company, key](TextInput& entry) { entry.text = maxCoinAmountText(*company, key); });
      return true;
    }
    case goalsWidgetDonate: {
      hints.setVerb(hintLeftButton, translate("Donate", "imperative. Donate money."));
      switch (checkDonation(state, enteredAmount)) {
        case donationNegative:
          hints.set(translate("Positive value required.", "cannot enter negative number"), button);
          return true;
        case donationNotEnough:
          if (state.scenario.region.id == regionAfrica)
            hints.notEnoughMoney(button);
          else
            hints.set(translate("Insufficient amount", "amount of crypto currency"), button);
          return true;
        case donationAllowed:
          if (!left) return true;
          if (sounds) sounds->playSoundButtonMajor();
          applyDonation(state, context.hooks, enteredAmount);
          enteredAmount = 0;
          return true;
        case donationNothing:
          // A click with nothing entered sounds in Africa and gives nothing.
          if (left && sounds && state.scenario.region.id == regionAfrica) sounds->playSoundButtonMajor();
          return true;
        default: return true;
      }
    }
    case goalsWidgetNone: return true;
  }
  return true;
}
