// Saving and loading the story of a game: the region id, the contacts, the challenges and their markers.
#pragma once

class AssetManager;
class GlobalState;
class Storage;

// Writes "region", "contacts", "challenges" and "challengeCompleted" into the company node. Contacts
// first: their save numbers them, and each challenge names its giver by that number.
void saveStory(GlobalState& state, Storage& company);
// Rebuilds them from a company node; damaged entries are refused with a log line and the rest loads.
void loadStory(GlobalState& state, const Storage& company, AssetManager* assets);
// The contacts of "contacts" and then the challenges of "challenges" (no onStart runs).
void loadContactsAndChallenges(GlobalState& state, const Storage* contacts, const Storage* challenges, AssetManager* assets);
