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

}  // namespace north_america_play
