// The Middle East scenario played from the selection screen through pushed events only: the father's budget and his
// profit test, the doctor's call that ends the father's story (the Rightful Heir thread), and the doctor's research
// goal. Shots go to <build>/screen-shots/middle_east_*.png.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Hiring.h"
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

// The rest of the story: the staff for the research, the workstations, the research itself.
class MiddleEastFullRun : public MiddleEastRun {
protected:
  Facility& room() { return *world().globalState.getCurrentFacility(); }
  // The start room's deluxe desk and the PC standing on it.
  Item* startDesk() {
    for (Item* item : room().items)
      if (item->type() && item->type()->subtype == stDesk) return item;
    return nullptr;
  }
  std::vector<Person*> chemists;
  int monthsPaid = 0;

  ScenarioPlanTable staffPlan() {
    return {
        {"Hire a manager and a scout from the open candidates",
         [this] {
           hands::closeGoals(*this);
           ASSERT_EQ(hands::hire(*this, {skillManagementB}, 1).size(), 1u) << world().mouseHints.message;
           ASSERT_EQ(hands::hire(*this, {skillScoutingBasic}, 1).size(), 1u) << world().mouseHints.message;
         },
         [this] { return world().globalState.getScoutingSkillLevel() >= 1; },
         ""},
        {"Hire advanced chemists, whom the scout now finds",
         [this] {
           chemists = hands::hire(*this, {skillChemAdvanced}, 3);
           ASSERT_EQ(chemists.size(), 3u) << world().mouseHints.message;
         },
         nullptr,
         "middle_east_04_staff"},
        {"The PC on the start desk: started up and its system installed from the facility window",
         [this] {
           Item* desk = startDesk();
           ASSERT_NE(desk, nullptr);
           ASSERT_TRUE(openMenuOf(*desk));
           ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer")));
           frames(1);
           if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
           moveTo(kNowhere);
           ASSERT_TRUE(hands::openFacilityWindow(*this, room()));
           std::string messages;
           ASSERT_TRUE(hands::installOSOnAll(*this, true, &messages)) << messages;
           std::cout << "install: " << messages << "\n";
           Item* pc = desk->contents.empty() ? nullptr : desk->contents.front();
           ASSERT_NE(pc, nullptr);
           ASSERT_NE(pc->getPowered(), 0);
           hands::closeFacilityWindow(*this);
         },
         nullptr,
         "middle_east_05_desk"},
        {"The chemists learn basic biology, the first step to molecular biology",
         [this] {
           for (Person* chemist : chemists) ASSERT_TRUE(hands::setResearchTarget(*this, *chemist, skillBiologyBasic));
         },
         nullptr,
         ""},
        {"Run until the three chemists know basic biology, taking turns at the desk",
         [this] {
           ASSERT_TRUE(runPayingBills(*this, [this] {
             for (Person* chemist : chemists)
               if (!chemist->hasSkill(skillBiologyBasic)) return false;
             return true;
           }, 6000)) << "not all learnt it by " << today().asString();
         },
         nullptr,
         "middle_east_06_learnt"},
        {"The first chemist studies molecular biology",
         [this] { ASSERT_TRUE(hands::setResearchTarget(*this, *chemists.front(), skillBiologyExpert)); },
         nullptr,
         ""},
        {"Run to mid-August, paying the bills",
         [this] {
           ASSERT_TRUE(runPayingBills(*this, [this] { return today().month() == 8 && today().day() >= 15; }, 8000, &monthsPaid));
         },
         [this] { return monthsPaid >= 2 && world().globalState.getCompanyTechProgress(techAgingDrug) == 0; },
         ""},
        {"Save from the pause menu and continue the slot from the main menu",
         [this] {
           const std::string student = chemists.front()->name;
           ASSERT_TRUE(saveAndContinue(*this));
           chemists.clear();
           for (Person* person : hands::employeesWith(*this, skillChemAdvanced))
             (person->name == student ? chemists.insert(chemists.begin(), person) : chemists.insert(chemists.end(), person));
           ASSERT_EQ(chemists.size(), 3u);
         },
         [this] { return chemists.front()->currentResearch == skillBiologyExpert && runs(goalBiologists); },
         "middle_east_07_continued"},
        {"Run until molecular biology is learnt: 'Train or hire molecular biologists' ends",
         [this] {
           ASSERT_TRUE(runPayingBills(*this, [this] { return !runs(goalBiologists); }, 40000, &monthsPaid))
               << "not learnt by " << today().asString() << ", progress "
               << chemists.front()->getSkillResearchProgress(skillBiologyExpert);
         },
         [this] { return world().globalState.companyHasSkill(skillBiologyExpert) && runs(goalAgingSuppressant); },
         "middle_east_08_biologist"},
        {"The biologist turns to the aging suppressant: the desk's PC lacks the 35 TB of molecular simulation",
         [this] {
           ASSERT_TRUE(hands::setResearchTarget(*this, *chemists.front(), techAgingDrug));
           ASSERT_TRUE(runPayingBills(*this, [this] { return chemists.front()->errorCode == statusMolecular35; }, 400, &monthsPaid))
               << chemists.front()->error;
         },
         [this] {
           return chemists.front()->error == "PC needs 35 TB dedicated to molecular simulation!" &&
                  world().globalState.getCompanyTechProgress(techAgingDrug) == 0;
         },
         "middle_east_09_needs_storage"},
        {"The goals window still hides the objective (human testing comes after the aging research)",
         [this] { EXPECT_EQ(hands::shotGoals(*this, "middle_east_10_goals"), goalsBodyNotYet); },
         nullptr,
         ""},
    };
  }
};

TEST_F(MiddleEastFullRun, DISABLED_ToTheFurthestMilestone) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : staffPlan()) plan.push_back(std::move(step));
  runPlan(*this, "middle_east_full", plan);
}

TEST_F(MiddleEastRun, TheFathersBudgetThenTheDoctorsCallHandsTheAgingResearch) {
  runPlan(*this, "middle_east", openingPlan());
  key(SDLK_ESCAPE);
  EXPECT_FALSE(world().scenarioGoalsUI.isOpen());
}

}  // namespace middle_east_run
