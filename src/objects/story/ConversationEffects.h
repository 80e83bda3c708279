// The one-time effect of a contact line the first time it is shown: reminder, secret, money or a challenge.
#pragma once

class GlobalState;
class PhoneContact;
class PhoneMessage;

// Marks the line shown and, the first time only, runs its effect: a reminder alert, the player's
// secret in place of the text, the money paid in the local currency rounded up to a hundred, or the
// challenge handed over with the contact as giver. The phone calls it before drawing the line.
void showContactLine(GlobalState& state, PhoneContact& contact, PhoneMessage& message);
