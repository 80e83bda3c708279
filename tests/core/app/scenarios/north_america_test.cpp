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
    static const std::map<std::string, std::string> kPrevious = {
        {"DISABLED_Lab", "NorthAmericaStory"},
        {"DISABLED_Dip", "NorthAmericaLab"},
        {"DISABLED_Growth", "NorthAmericaDip"},
        {"DISABLED_Research", "NorthAmericaGrowth"},
        {"DISABLED_Win", "NorthAmericaResearch"},
    };
    const auto previous = kPrevious.find(::testing::UnitTest::GetInstance()->current_test_info()->name());
    if (previous != kPrevious.end()) {
      ASSERT_NO_FATAL_FAILURE(restoreKeptSave(previous->second));
    }
    NorthAmericaRig::SetUp();
    useAchievementStore();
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
  runPlan(*this, "north_america", labPlan(*this, 10, 50));
  if (HasFailure()) return;
  saveExitAndKeep("NorthAmericaLab");
}

// The research to June 2012; at Bitcoin's low of December 2011 the cash beyond the wages' reserve goes into
// Bitcoin, held for its rise while the bills are paid from it.
TEST_F(NorthAmericaRun, DISABLED_Dip) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  runPlan(*this, "north_america",
          {
              {"Research at top speed to 11 December 2011, Bitcoin's low: the cash beyond a month's wages into Bitcoin",
               [this] {
                 ASSERT_NO_FATAL_FAILURE(researchUntil(*this, [this] { return company().datum >= naDate(2011, 12, 11, 3); }, 100000, 200000));
                 ASSERT_NO_FATAL_FAILURE(buyBitcoinWithCash(*this, 250000));
               },
               [this] { return bitcoinHeld(*this) > 100000; }, ""},
              {"Research at top speed to June 2012, the bills paid from the Bitcoin held",
               [this] { ASSERT_NO_FATAL_FAILURE(researchUntil(*this, [this] { return company().datum >= naDate(2012, 6, 1); }, 100000, 100000)); },
               // The PCs still simulate: about half of the first technology in the year.
               [this] { return company().getCompanyTechProgress(techSuperliminalParticles) > 0.45; }, "north_america_15_summer_2012"},
          });
  printLab(*this);
  if (HasFailure()) return;
  saveExitAndKeep("NorthAmericaDip");
}

// Research to March 2013, the lab grown to every expert physicist the market has, in three shifts, then
// research to May 2013.
TEST_F(NorthAmericaRun, DISABLED_Growth) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  runPlan(*this, "north_america",
          {
              {"Research at top speed to March 2013 (ten physicists are what the Bitcoin pays for until its spring rise)",
               [this] { ASSERT_NO_FATAL_FAILURE(researchUntil(*this, [this] { return company().datum >= naDate(2013, 3, 1); }, 150000, 200000)); },
               nullptr, ""},
              {"Ten more expert physicists hired into the shifts, workstations for them, each on the current technology",
               [this] {
                 ASSERT_NO_FATAL_FAILURE(goToLab(*this));
                 ASSERT_NO_FATAL_FAILURE(sellBitcoinFor(*this, 300000));
                 ASSERT_NO_FATAL_FAILURE(staffLab(*this, 10, 1000));
                 ASSERT_NO_FATAL_FAILURE(researchTechnology(*this, nextTechnology(*this)));
               },
               [this] { return physicists(*this).size() >= 16u; }, "north_america_16_grown"},
              {"Research at top speed to May 2013, the bills paid from the Bitcoin held",
               [this] { ASSERT_NO_FATAL_FAILURE(researchUntil(*this, [this] { return company().datum >= naDate(2013, 5, 1); }, 300000, 100000)); },
               nullptr, ""},
          });
  printLab(*this);
  if (HasFailure()) return;
  saveExitAndKeep("NorthAmericaGrowth");
}

// Research at top speed to January 2014.
TEST_F(NorthAmericaRun, DISABLED_Research) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  runPlan(*this, "north_america",
          {
              {"Research at top speed to January 2014, the bills paid from the Bitcoin held",
               [this] { ASSERT_NO_FATAL_FAILURE(researchUntil(*this, [this] { return company().datum >= naDate(2014, 1, 1); }, 300000, 150000)); },
               [this] { return !scenarioWon(*this); }, "north_america_17_winter_2013"},
          });
  printLab(*this);
  if (HasFailure()) return;
  saveExitAndKeep("NorthAmericaResearch");
}

// The Tachyon Antiphone discovered before the deadline: the achievement, and the pause window on its
// scenario-complete page.
TEST_F(NorthAmericaRun, DISABLED_Win) {
  ASSERT_NO_FATAL_FAILURE(continueKeptSave());
  runPlan(*this, "north_america",
          {
              {"Research at top speed until the Tachyon Antiphone is discovered",
               [this] { ASSERT_NO_FATAL_FAILURE(researchUntil(*this, [] { return false; }, 300000, 200000)); },
               [this] { return scenarioWon(*this) && company().companyHasTech(techTachyonAntiphone) && company().datum < naDate(2015, 3, 3, 10); },
               ""},
              {"The win: the game paused under the scenario-complete window",
               [this] {
                 // The page shows once the panel has zoomed open, its close button once the countdown has run down.
                 for (int i = 0; i < 600 && !world().pauseWindow.isVisible(); i++) frames(1);
                 for (int i = 0; i < 600 && !(world().pauseWindow.contentShown() && world().pauseWindow.countdown() < 1.0f); i++) frames(1);
                 EXPECT_TRUE(achievementStore->hasAchievement("NA")) << "the North America achievement";
                 EXPECT_TRUE(world().pauseWindow.isVisible());
                 EXPECT_EQ(world().pauseWindow.page(), PausePage::scenarioComplete);
                 EXPECT_EQ(company().clock.speed, 0);
               },
               [this] { return world().pauseWindow.isVisible() && world().pauseWindow.page() == PausePage::scenarioComplete && company().clock.speed == 0; },
               "north_america_18_won"},
          });
  printLab(*this);
}

}  // namespace north_america_play
