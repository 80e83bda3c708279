// The follow-up conversation a challenge's completion starts, run on the contact it belongs to, by challenge type.
#pragma once

class GlobalState;

// Runs the follow-up of a completed challenge type on its contact (found by its index in the company's list, or
// made new) with the game time of now. A missing contact (a damaged save, a mod's short list) or a type
// without a follow-up here changes nothing. Returns true when a script ran.
bool runFollowUpConversation(GlobalState& state, int challengeType);
