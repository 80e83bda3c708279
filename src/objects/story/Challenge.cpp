// The challenge record: defaults, construction by type id, the marker test, saving, hand-over and appends.
#include "objects/story/Challenge.h"

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"
#include "objects/story/PhoneContact.h"

// Each callback gets a default; the completion default logs a warning each time it is called and
// returns true.
Challenge::Challenge()
    : isComplete([](GlobalState&) {
        gAppLog << "WARNING: using default challenge completion event.";
        gAppLog.commitLine();
        return true;
      }),
      isFailed([](GlobalState&) { return false; }),
      onComplete([](GlobalState&) {}),
      onStart([](GlobalState&, Challenge&) {}) {}

// Every region's factory is called in turn; each fills only the ids in its own table, so an id
// none of them knows keeps the defaults with just id set.
std::unique_ptr<Challenge> Challenge::createByType(int id) {
  TRACE("Challenge::createByType");
  auto record = std::make_unique<Challenge>();
  record->id = id;
  // Each region's catalogue fills the types it knows and leaves the others at the defaults.
  createNorthAmerica(*record);
  createLatinWestEurope(*record);
  createAfricaMiddleEast(*record);
  createEastEurope(*record);
  createAsiaAustralia(*record);
  return record;
}

void Challenge::setupDefaultIsComplete() {
  TRACE("Challenge::setupDefaultIsComplete");
  int marker = id;
  // Captures the id by value, so later changes to the record's id do not alter the test.
  isComplete = [marker](GlobalState& state) { return state.scenario.challengeCompleted.count(marker) > 0; };
}

std::unique_ptr<Storage> Challenge::save() const {
  TRACE("Challenge::save");
  auto node = std::make_unique<Storage>();
  node->setInt("id", id);
  // The giver is stored as its contact id, and only when set.
  if (giver) node->setInt("giver", giver->id);
  return node;
}

std::string scenarioObjectiveTitle(bool plural) {
  TRACE("scenarioObjectiveTitle");
  return plural ? translate("Scenario objectives", "challenge text. Goals of current game scenario.")
                : translate("Scenario objective", "challenge text. Goal of current game scenario.");
}

void appendChallenge(GlobalState& state, int type) {
  TRACE("appendChallenge");
  state.scenario.challenges.push_back(Challenge::createByType(type));
}

void createAndInitAsiaChallenge(GlobalState& state, int type, PhoneContact* giver) {
  TRACE("createAndInitAsiaChallenge");
  state.scenario.challenges.push_back(Challenge::createByType(type));
  Challenge& record = *state.scenario.challenges.back();  // held behind a pointer: stays put while onStart appends
  record.giver = giver;
  // onStart runs after the push, so records it appends follow this one in the list.
  record.onStart(state, record);
}

Challenge* handOverChallenge(GlobalState& state, int type, PhoneContact* giver) {
  TRACE("handOverChallenge");
  std::unique_ptr<Challenge> record = Challenge::createByType(type);
  record->giver = giver;
  // onStart runs before placement so that the handedOver it sets decides the position: with [A]
  // and onStart appending B, the result is [A, B, R] or, when handed over, [R, A, B].
  record->onStart(state, *record);
  // Taken before the move; the list's pointer owns the same object, so the address stays valid
  // after it.
  Challenge* placed = record.get();
  auto& list = state.scenario.challenges;
  if (placed->handedOver)
    list.insert(list.begin(), std::move(record));
  else
    list.push_back(std::move(record));
  return placed;
}
