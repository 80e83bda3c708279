// The fixture of the hands' own tests: a game of the region started from the main menu as a player starts it
// (the phone's typing set to instant first, the story's first messages left for later), paused.
#pragma once

#include "core/app/hands/Pointer.h"

#include "objects/story/Region.h"

#include <gtest/gtest.h>

class HandsRig : public PlayThroughRig {
protected:
  void startGame(int region) {
    useSteppedClock(40);
    frames(3);
    clickMenuItem("Play");
    ASSERT_EQ(main->current, &main->game);
    // A player who has earned the region's unlock.
    for (auto& button : main->game.selector.scenarios.buttons) button->unlocked = true;
    assets->phoneMessageTypingDelay = 0.1f;
    ASSERT_NO_FATAL_FAILURE(clickScenario(region));
    ASSERT_EQ(world().screenMode, 0);
    ASSERT_EQ(world().globalState.scenario.region.id, region);
    hands::pause(*this);
    moveTo(kNowhere);
  }
};
