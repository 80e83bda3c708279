// The effects of conversation lines: a contact line's one-time effect the first time it is shown (reminder,
// secret, money or a challenge) and the story's special codes of the player's replies.
#pragma once

class AssetManager;
class GlobalState;
struct CompanyEventHooks;
class PhoneContact;
class PhoneMessage;

// Marks the line shown and, the first time only, runs its effect: a reminder alert, the player's
// secret in place of the text, the money paid in the local currency rounded up to a hundred, or the
// challenge handed over with the contact as giver. The phone calls it before drawing the line.
void showContactLine(GlobalState& state, PhoneContact& contact, PhoneMessage& message);

// The special code of a reply the player chose: the detective paid (his next demand is scheduled), the sister
// joins the first facility (her figure from the assets, none without them), the scammer caught (a news item
// through the hooks). Nothing for a line without a code.
void applyReplySpecial(GlobalState& state, const PhoneMessage& reply, AssetManager* assets, const CompanyEventHooks& hooks);
