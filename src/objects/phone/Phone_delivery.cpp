// Delivery of the scheduled conversation threads (deliverDueThread): at most one due thread a running frame.
#include "objects/phone/Phone.h"

#include "core/Trace.h"
#include "objects/company/GlobalState.h"
#include "objects/context/GoalIds.h"
#include "objects/story/PhoneContact.h"

namespace {

// A delivered thread with this special code ends the first contact's story: its pending rest and scheduled
// threads are cut and the two challenges waiting on it are marked.
constexpr int kSpecialEndsFirstContact = 4;

}  // namespace

bool deliverDueThread(GlobalState& globalState) {
  TRACE("deliverDueThread");
  auto& contacts = globalState.scenario.contacts;
  for (size_t c = 0; c < contacts.size(); c++) {
    PhoneContact& contact = *contacts[c];
    for (size_t e = 0; e < contact.events.size(); e++) {
      if (!(contact.events[e].datum < globalState.datum)) continue;
      PhoneMessage* first = contact.events[e].firstMessage;
      contact.active = true;
      contact.linkConversation(first);
      if (first && first->special == kSpecialEndsFirstContact) {
        contacts.front()->cancelPendingMessages();
        globalState.completeChallenge(goalHeir);
        globalState.completeChallenge(goalProfitable);
      }
      // The first contact's scheduled threads may just have been dropped (this one with them): look again.
      for (size_t i = 0; i < contact.events.size(); i++)
        if (contact.events[i].firstMessage == first) {
          contact.events.erase(contact.events.begin() + static_cast<long>(i));
          break;
        }
      return true;
    }
  }
  return false;
}
