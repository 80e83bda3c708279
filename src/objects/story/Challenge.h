// A goal of the running scenario: its record with four callbacks, construction by type id, saving and the per-frame poll.
#pragma once

#include "objects/context/GoalIds.h"

#include <functional>
#include <memory>
#include <string>

class GlobalState;

// Seconds the won scenario's timer starts at; the pause window counts it down.
constexpr float kScenarioCompleteSeconds = 4.5f;
class PhoneContact;
class Storage;

class Challenge {
public:
  // The defaults: a completion test that logs a warning and holds, a failure test that never holds,
  // and actions that do nothing.
  Challenge();
  Challenge(Challenge&&) = default;
  Challenge& operator=(Challenge&&) = default;

  int id = 0;        // type id, 1 to 91
  int parentId = 0;  // type shown above this one in the list; 0 = top level
  std::string title;
  std::string achievement;  // granted on success; empty = none
  PhoneContact* giver = nullptr;  // not owned; the contact that gave it, or none
  std::function<bool(GlobalState&)> isComplete;
  std::function<bool(GlobalState&)> isFailed;
  std::function<void(GlobalState&)> onComplete;
  std::function<void(GlobalState&, Challenge&)> onStart;
  bool handedOver = false;  // set by onStart: the hand-over puts the record first

  // A record of that type: the defaults with `id` set, then the type's factory when it has one.
  // Held behind a pointer so that a record stays put while actions append to the list.
  static std::unique_ptr<Challenge> createByType(int id);
  // Completion becomes the marker test: the company's challengeCompleted holds this id.
  void setupDefaultIsComplete();
  // "id" and, with a giver, "giver" (the contact's id, numbered by the contacts' save). The caller owns it.
  std::unique_ptr<Storage> save() const;

  // --- Factories of the tutorial and North America (Challenge_northAmerica.cpp) ---
  static void createNorthAmerica(Challenge& record);
  // --- The other regions' factories, one file per pair of regions ---
  static void createLatinWestEurope(Challenge& record);    // 32 to 47 (Challenge_latinWestEurope.cpp)
  static void createAfricaMiddleEast(Challenge& record);   // 48 to 59 (Challenge_africaMiddleEast.cpp)
  static void createEastEurope(Challenge& record);         // 60 to 72 (Challenge_eastEurope.cpp)
  static void createAsiaAustralia(Challenge& record);      // 73 to 83, 85 to 91 (Challenge_asiaAustralia.cpp)
};

// "Scenario objective" or, plural, "Scenario objectives".
std::string scenarioObjectiveTitle(bool plural);

// Builds a type, appends it with that giver and runs its onStart.
void createAndInitAsiaChallenge(GlobalState& state, int type, PhoneContact* giver);
// Creates a type and appends it with no giver; its onStart does not run (what the catalogue's actions do).
void appendChallenge(GlobalState& state, int type);

// Hands a challenge from a conversation: build, set the giver, run onStart, then put it first
// (handedOver) or last. Returns the record, which stays owned by the list.
Challenge* handOverChallenge(GlobalState& state, int type, PhoneContact* giver);

// What the world does when a poll ends a challenge; every hook may be left empty.
struct ChallengeHooks {
  std::function<bool(const std::string& code)> achieve;  // true when the achievement is granted now
  std::function<void(bool achievementGranted)> scenarioWon;
  std::function<void(int gameOverMode)> scenarioLost;
  std::function<void(PhoneContact* giver)> showGiver;
};

// One pass over the active challenges, in list order (records appended by a ending record's actions are
// polled in the same pass unless it was the last). Ended records leave the list.
void updateChallenges(GlobalState& state, const ChallengeHooks& hooks);
