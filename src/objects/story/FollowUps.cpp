// Stand-ins for the follow-up conversations, until the follow-up conversations are built: they add nothing yet.
#include "objects/story/FollowUps.h"

#include "core/Trace.h"
#include "objects/story/PhoneContact.h"

void setupDadChallenge2(PhoneContact&) { TRACE("setupDadChallenge2"); }
void setupDadAfterLinux(PhoneContact&, bool) { TRACE("setupDadAfterLinux"); }
void setupDadAfterOverclock(PhoneContact&, bool) { TRACE("setupDadAfterOverclock"); }
void setupDadAfterRack(PhoneContact&) { TRACE("setupDadAfterRack"); }
