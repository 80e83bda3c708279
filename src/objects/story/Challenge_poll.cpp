// The per-frame poll of the active challenges: tests, end actions, the scenario's end and removal.
#include <algorithm>
#include <string>

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"

namespace {

enum GameOverMode : int { gameOverDeadline = 0, gameOverWestEurope = 1 };

void endChallenge(GlobalState& state, Challenge& record, bool success, const ChallengeHooks& hooks) {
  // A sub-goal's title opens with a blank (" Place HDD into PC"); the log line takes the words alone.
  const size_t first = record.title.find_first_not_of(' ');
  const std::string title = first == std::string::npos ? std::string() : record.title.substr(first);
  gAppLog << "INFO: ended challenge " << title << ", success = " << (success ? 1 : 0);
  gAppLog.commitLine();
  if (success) {
    record.onComplete(state);
    bool granted = !record.achievement.empty() && hooks.achieve && hooks.achieve(record.achievement);
    if (state.scenario.scenarioCompleteTimer > 0) {
      if (hooks.scenarioWon) hooks.scenarioWon(granted);
    } else if (record.giver && hooks.showGiver) {
      hooks.showGiver(record.giver);
    }
    return;
  }
  if (!hooks.scenarioLost) return;
  if (record.id == goalNorthAmerica) hooks.scenarioLost(gameOverDeadline);
  if (record.id == goalQuantumFinal) hooks.scenarioLost(gameOverWestEurope);
}

}  // namespace

void updateChallenges(GlobalState& state, const ChallengeHooks& hooks) {
  TRACE("updateChallenges");
  auto& list = state.scenario.challenges;
  // By index over records held behind pointers: actions may append while a record ends, and the
  // records they append are polled in this pass unless the ending record was the last one.
  size_t i = 0;
  while (i < list.size()) {
    Challenge* record = list[i].get();
    bool wasLast = i + 1 == list.size();
    bool complete = record->isComplete(state);
    bool failed = record->isFailed(state);
    if (!complete && !failed) {
      i++;
      continue;
    }
    endChallenge(state, *record, complete, hooks);
    // The actions only append, but look the record up again rather than trust its old place.
    auto found = std::find_if(list.begin(), list.end(), [record](const auto& held) { return held.get() == record; });
    if (found != list.end()) {
      i = static_cast<size_t>(found - list.begin());
      list.erase(found);
    }
    if (wasLast) break;
  }
}
