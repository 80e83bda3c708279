// A story played as a player plays it, beyond the rig's own hands: the game started from the main menu and the
// list of running goals read. The phone is tended at top speed by the hands library (hands::playUntil).
#pragma once

#include "core/app/PlayThroughRig.h"
#include "core/app/hands/Phone.h"

#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace scenario_play {

class StoryPlayRig : public PlayThroughRig {
public:
  bool allRunning(std::initializer_list<int> types) {
    for (int type : types)
      if (!running(type)) return false;
    return true;
  }
  bool noneRunning(std::initializer_list<int> types) {
    for (int type : types)
      if (running(type)) return false;
    return true;
  }
  std::string runningList() {
    std::string list;
    for (const auto& goal : company().scenario.challenges) list += std::to_string(goal->id) + " ";
    return list;
  }

  // The main menu's gameplay setting for an instant phone, then "Play" and the region on the selection screen.
  void startFromMenu(int region) {
    ASSERT_NO_FATAL_FAILURE(openSelection());
    clickScenario(region, false);
  }
  // The main menu's gameplay setting for an instant phone, then "Play": the selection screen.
  void openSelection() { ASSERT_NO_FATAL_FAILURE(openSelectionFromMenu()); }
};

}  // namespace scenario_play
