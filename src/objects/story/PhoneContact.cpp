// The unread count of a story contact, until the story is built.
#include "objects/story/PhoneContact.h"

#include "core/Trace.h"

int PhoneContact::getNumberOfUnreadMessages() const {
  TRACE("PhoneContact::getNumberOfUnreadMessages");
  return !pendingMessages.empty() && !pendingMessages.back().empty() ? 1 : 0;
}
