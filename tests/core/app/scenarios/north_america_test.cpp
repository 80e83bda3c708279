// North America played through the real input: the opening (the father's first thread, the tutorial's PC,
// the first Bitcoin and the father's reward) in the default run; in the long run, in legs each continued from
// the save the leg before it kept, the whole story: the founder's Linux, overclocking, management and scouting
// at a workstation, the tipster's tips traded, the research goal, then the physics lab (expert physicists in
// three shifts at workstations whose PCs simulate tachyons) researching the three technologies to the win.
#include "core/app/scenarios/NorthAmericaLab.h"

#include <gtest/gtest.h>

#include <map>

namespace north_america_play {

class NorthAmericaScenario : public NorthAmericaRig {};

TEST_F(NorthAmericaScenario, TheOpeningEndsTheTutorialWithTheFirstBitcoin) {
  useSteppedClock(40);
  runPlan(*this, "north_america", openingPlan(*this));
}

// The long run's legs (ctest -L long): each but the first starts from the save its predecessor kept.
class NorthAmericaRun : public NorthAmericaRig {
protected:
  void SetUp() override {
    static const std::map<std::string, std::string> kPrevious = {{"DISABLED_Lab", "NorthAmericaStory"}};
    const auto previous = kPrevious.find(::testing::UnitTest::GetInstance()->current_test_info()->name());
    if (previous != kPrevious.end()) {
      ASSERT_NO_FATAL_FAILURE(restoreKeptSave(previous->second));
    }
    NorthAmericaRig::SetUp();
  }
};

// From the main menu to the research goal in May 2011, the tipster's tips traded on the way.
TEST_F(NorthAmericaRun, DISABLED_Story) {
  useSteppedClock(40);
  ScenarioPlanTable plan = openingPlan(*this);
  for (ScenarioPlanTable part : {workstationPlan(*this), firstTipPlan(*this, 3000), competencePlan(*this), tipsPlan(*this, 3000), futureSelfPlan(*this)})
    plan.insert(plan.end(), part.begin(), part.end());
  runPlan(*this, "north_america", plan);
  if (HasFailure()) return;
  std::cout << "[plan] cash " << cash() << ", Bitcoin held " << bitcoinHeld(*this) << " worth " << bitcoinHeld(*this) * bitcoinPrice(*this) << "\n";
  saveExitAndKeep("NorthAmericaStory");
}

// The lab: expert physicists in three shifts at workstations whose PCs simulate tachyons.
TEST_F(NorthAmericaRun, DISABLED_Lab) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  runPlan(*this, "north_america", labPlan(*this, 9, 45));
  if (HasFailure()) return;
  saveExitAndKeep("NorthAmericaLab");
}

}  // namespace north_america_play
