// North America played through the real input: the opening (the father's first thread, the tutorial's PC,
// the first Bitcoin and the father's reward) in the default run; in the long run the story from 2010 to the
// physics research: the founder's Linux, overclocking, management and scouting at a workstation, the tipster's
// threads to the research goal, a save continued, expert physicists hired and researching at workstations whose
// PCs simulate tachyons, each set to research the first technology. The run stops there: those PCs simulate fewer
// than the 500 H/s a physicist needs (researchPlan), and the three technologies take some 900 million
// researcher-seconds, which wants a dozen or more physicists, a bigger facility and the cash to pay them to 2015.
#include "core/app/scenarios/NorthAmericaPlay.h"

#include <gtest/gtest.h>

namespace north_america_play {

class NorthAmericaScenario : public NorthAmericaRig {};

TEST_F(NorthAmericaScenario, TheOpeningEndsTheTutorialWithTheFirstBitcoin) {
  useSteppedClock(40);
  runPlan(*this, "north_america", openingPlan(*this));
}

// Left out of the default run (ctest -L long): the story from 2010 to the physics research.
TEST_F(NorthAmericaScenario, DISABLED_TheStoryToThePhysicsResearch) {
  useSteppedClock(40);
  runPlan(*this, "north_america", fullPlan(*this));
}

}  // namespace north_america_play
