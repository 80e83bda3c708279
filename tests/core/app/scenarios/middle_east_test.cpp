// The Middle East scenario played from the selection screen through pushed events only: the father's budget and his
// profit test, the doctor's call that ends the father's story (the Rightful Heir thread), and the doctor's research
// goal. Shots go to <build>/screen-shots/middle_east_*.png.
#include "core/app/ScenarioPlan.h"
#include "core/app/scenarios/StoryPhoneHands.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Region.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <gtest/gtest.h>

namespace middle_east_run {

using namespace story_phone_hands;

// The challenge types of the scenario, as the story hands them.
enum MiddleEastGoal : int {
  goalElixir = 52,
  goalAgingSuppressant = 53,
  goalBiologists = 54,
  goalProfitable = 57,
  goalHeir = 58,
  goalObjective = 59,
};

constexpr double kStartCash = 1000000;
constexpr double kFathersBudget = 250000;
// The doctor's call comes at 2015-06-02 07:00, four weeks after the start: a little more than that at top speed.
constexpr int kFramesToTheCall = 4000;

class MiddleEastRun : public PlayThroughRig {
protected:
  PhoneContact& father() { return *world().globalState.scenario.contacts.at(0); }
  PhoneContact& doctor() { return *world().globalState.scenario.contacts.at(1); }
  bool runs(int type) { return challengeRuns(*this, type); }

  // The first part of the story, shared by the opening and the full run.
  ScenarioPlanTable openingPlan() {
    return {
        {"Start the Middle East from the selection screen",
         [this] {
           useSteppedClock(40);
           frames(3);
           setFastTyping(*this);
           startRegion(*this, regionMiddleEast);
         },
         [this] {
           return world().isPhoneShown() && phone().currentContact == &father() && !doctor().active &&
                  world().globalState.getLocalCash() == kStartCash;
         },
         ""},
        {"Answer the father's thread: his budget and the profit test",
         [this] { EXPECT_EQ(readToTheEnd(*this, father()), 9); },
         [this] {
           return runs(goalProfitable) && runs(goalHeir) && !playerToAnswer(father()) &&
                  world().globalState.getLocalCash() == kStartCash + kFathersBudget;
         },
         "middle_east_01_father"},
        {"Run to the doctor's call: the father's story ends with the Rightful Heir thread",
         [this] {
           closePhone();
           ASSERT_TRUE(runUntil([this] { return doctor().active && !runs(goalProfitable) && !runs(goalHeir); }, kFramesToTheCall))
               << "no call by " << today().asString();
         },
         [this] {
           const auto& done = world().globalState.scenario.challengeCompleted;
           return done.count(goalProfitable) && done.count(goalHeir) && today().month() == 6 && today().day() == 2 &&
                  !playerToAnswer(father()) && !contactTyping(father());
         },
         ""},
        {"Answer the doctor's thread: the aging suppressant research",
         [this] {
           ASSERT_TRUE(openConversation(*this, doctor())) << "the doctor's conversation does not open";
           EXPECT_EQ(readToTheEnd(*this, doctor()), 16);
         },
         [this] {
           return runs(goalAgingSuppressant) && runs(goalElixir) && runs(goalBiologists) && !runs(goalObjective) &&
                  world().globalState.coinMarket.getCoin("MSIM") != nullptr &&
                  world().globalState.isSkillInScenario(skillBiologyExpert);
         },
         "middle_east_02_doctor"},
        {"The goals window: the objective is not revealed yet",
         [this] {
           closePhone();
           clickHud("Scenario Target");
           for (int i = 0; i < 60 && world().scenarioGoalsUI.shownBody == goalsBodyNone; i++) frames(1);
           frames(2);
         },
         [this] { return world().scenarioGoalsUI.isOpen() && world().scenarioGoalsUI.shownBody == goalsBodyNotYet; },
         "middle_east_03_goals"},
    };
  }
};

TEST_F(MiddleEastRun, TheFathersBudgetThenTheDoctorsCallHandsTheAgingResearch) {
  runPlan(*this, "middle_east", openingPlan());
  key(SDLK_ESCAPE);
  EXPECT_FALSE(world().scenarioGoalsUI.isOpen());
}

}  // namespace middle_east_run
