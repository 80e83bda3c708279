// North America played through the real input: the opening (the father's first thread, the tutorial's PC,
// the first Bitcoin and the father's reward) in the default run; the whole story to the win in the long run.
#include "core/app/scenarios/NorthAmericaPlay.h"

#include <gtest/gtest.h>

namespace north_america_play {

class NorthAmericaScenario : public NorthAmericaRig {};

TEST_F(NorthAmericaScenario, TheOpeningEndsTheTutorialWithTheFirstBitcoin) {
  useSteppedClock(40);
  runPlan(*this, "north_america", openingPlan(*this));
}

// Left out of the default run (ctest -L long): the story from 2010 to the win.
TEST_F(NorthAmericaScenario, DISABLED_TheStoryToTheWin) {
  useSteppedClock(40);
  runPlan(*this, "north_america", fullPlan(*this));
}

}  // namespace north_america_play
