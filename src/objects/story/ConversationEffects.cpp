// The one-time effect of a contact line the first time it is shown: reminder, secret, money or a challenge.
#include "objects/story/ConversationEffects.h"

#include <string>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"

void showContactLine(GlobalState& state, PhoneContact& contact, PhoneMessage& message) {
  TRACE("showContactLine");
  if (message.wasShown) return;
  message.wasShown = true;
  if (message.reminderDate != 0) {
    Alert alert;
    alert.type = alertReminder;
    alert.status = alertNew;
    alert.severity = severityInformation;
    alert.datum = message.reminderDate;
    alert.title = translate("Reminder", "remind player to do something in a certain date");
    alert.text = message.reminderText;
    state.insertAlert(alert);
  }
  switch (message.type) {
    case msgSecret:
      // The player's own words: shown in the conversation, never written to the log.
      message.text = state.profile.playerSecret;
      break;
    case msgMoney: {
      double amount = GlobalState::getNiceLocalAmount(state.getLocalAmount(message.cash));
      state.addMoney(amount);
      replaceAll(message.text, "[NAME]", contact.name);
      // The amount paid, as paid: converting it back to dollars and again to the local currency could lose a cent.
      replaceAll(message.text, "[AMOUNT]", state.finance.playerCurrency + " " + formatNumber(amount, 2, ','));
      break;
    }
    case msgChallenge: {
      Challenge* record = handOverChallenge(state, message.challenge, &contact);
      replaceAll(message.text, "[NAME]", contact.name);
      replaceAll(message.text, "[TASK]", record->title);
      break;
    }
    default: break;
  }
}
