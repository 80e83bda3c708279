// The Africa scenario played from the selection screen through pushed events only: the friend's thread that hands
// the carbon and community goals, the goals window's Africa panel and a donation made on it. Shots go to
// <build>/screen-shots/africa_*.png.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/Goals.h"
#include "core/app/scenarios/StoryPhoneHands.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Region.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace africa_run {

using namespace story_phone_hands;

enum AfricaGoal : int {
  goalSolar = 48,
  goalCarbonNegative = 49,
  goalDonations = 50,
  goalObjectives = 51,
};

constexpr double kStartCash = 10000;
constexpr double kFirstDonation = 2500;

class AfricaRun : public PlayThroughRig {
protected:
  PhoneContact& azi() { return *world().globalState.scenario.contacts.at(0); }
  bool runs(int type) { return challengeRuns(*this, type); }
  ScenarioGoalsUI& goals() { return world().scenarioGoalsUI; }

  ScenarioPlanTable openingPlan() {
    return {
        {"Start Africa from the selection screen",
         [this] {
           useSteppedClock(40);
           frames(3);
           setFastTyping(*this);
           startRegion(*this, regionAfrica);
         },
         [this] { return world().isPhoneShown() && phone().currentContact == &azi() && world().globalState.getLocalCash() == kStartCash; },
         ""},
        {"Answer Azi's thread: the carbon goal and the community goal",
         [this] { EXPECT_EQ(readToTheEnd(*this, azi()), 9); },
         [this] {
           return runs(goalCarbonNegative) && runs(goalDonations) && runs(goalObjectives) && runs(goalSolar) &&
                  world().globalState.isSkillInScenario(techSolarBasic) && world().globalState.isSkillInScenario(skillPhyBasic);
         },
         "africa_01_azi"},
        {"The goals window: the Africa panel, both objectives incomplete",
         [this] {
           closePhone();
           ASSERT_TRUE(hands::openGoals(*this));
         },
         [this] {
           return goals().isOpen() && goals().shownBody == goalsBodyAfrica &&
                  goals().shownStatus == std::vector<std::string>{"incomplete", "incomplete"};
         },
         "africa_02_goals"},
        {"Donate from the panel: the amount typed in its field, then Donate",
         [this] { ASSERT_TRUE(hands::donate(*this, kFirstDonation)); },
         [this] {
           return world().globalState.finance.donationsUSD == kFirstDonation &&
                  world().globalState.getLocalCash() == kStartCash - kFirstDonation && goals().enteredAmount == 0;
         },
         "africa_03_donated"},
    };
  }
};

TEST_F(AfricaRun, AziHandsTheGoalsAndTheGoalsPanelTakesADonation) {
  runPlan(*this, "africa", openingPlan());
  key(SDLK_ESCAPE);
  EXPECT_FALSE(goals().isOpen());
  // The target keeps growing: a thousandth of it is far from enough.
  EXPECT_LT(world().globalState.finance.donationsUSD, world().globalState.getCurrentDonationTargetUSD());
}

}  // namespace africa_run
