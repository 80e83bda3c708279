// Until the Messages, eBank and Expenses apps are built: their screens draw nothing and their actions decline.
#include "objects/phone/Phone.h"

#include "core/Trace.h"

int Phone::drawScreenContacts() {
  TRACE("Phone::drawScreenContacts");
  return 0;
}

int Phone::drawScreenMessages() {
  TRACE("Phone::drawScreenMessages");
  return 0;
}

int Phone::drawMessage(PhoneMessage*, int&, bool) {
  TRACE("Phone::drawMessage");
  return 0;
}

void Phone::replyToMessage(PhoneMessage*) { TRACE("Phone::replyToMessage"); }

void Phone::waitingForContactToTypeMessage() { TRACE("Phone::waitingForContactToTypeMessage"); }

int Phone::drawScreenBank() {
  TRACE("Phone::drawScreenBank");
  return 0;
}

int Phone::drawScreenBills() {
  TRACE("Phone::drawScreenBills");
  return 0;
}

int Phone::drawScreenBillsSection(int&, std::array<double, 5>&, int, bool) {
  TRACE("Phone::drawScreenBillsSection");
  return 0;
}
