// The Australia scenario played through pushed SDL events only: the virologist's thread on the phone, the virus
// goals it hands out, and the goals window's virus analysis panel with the refrigerators and the research rows.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/Goals.h"
#include "core/app/scenarios/AsauHands.h"

#include "core/menu/Menu.h"
#include "core/Paths.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace australia_scenario_test {

// The challenge types of the virus story, as the goals list shows them.
enum AustraliaGoal : int {
  australiaAnalysis = 85,
  australiaSamples = 86,
  australiaRna = 87,
  australiaObjective = 88,
};

class AustraliaScenario : public PlayThroughRig {
protected:
  // The goal's place in the list the World screen shows.
  int listPlace(int type) {
    const auto& list = company().scenario.challenges;
    for (size_t i = 0; i < list.size(); i++)
      if (list[i]->id == type) return static_cast<int>(i);
    return -1;
  }
  PhoneContact& sandra() { return *company().scenario.contacts.front(); }
  ScenarioGoalsUI& goals() { return world().scenarioGoalsUI; }

  // The main menu: the phone's typing set to instant in the gameplay settings, "Play", and Australasia on the
  // map (a player who has earned its unlock). The phone stays open on the virologist's first message.
  void startAustralia() {
    ASSERT_NO_FATAL_FAILURE(startRegionFromMenu(regionAustralasia));
  }
  // Answers the virologist's first thread to its end, the samples goal.
  void answerSandra() {
    ASSERT_TRUE(world().isPhoneShown());
    ASSERT_EQ(phone().currentContact, &sandra());
    answerConversation(sandra());
    for (int i = 0; i < 200 && contactTyping(sandra()); i++) frames(1);
    ASSERT_FALSE(playerToAnswer(sandra()));
    frames(3);
    shot("australia_02_samples_goal");
    ASSERT_NO_FATAL_FAILURE(closePhone());
  }
  void openGoals() { ASSERT_TRUE(hands::openGoals(*this)); }
  void closeGoals() { ASSERT_TRUE(hands::closeGoals(*this)); }

  ScenarioPlanTable openingPlan() {
    return {
        {"Start Australasia from the selection screen", [this] { startAustralia(); },
         [this] {
           return company().scenario.region.id == regionAustralasia && world().isPhoneShown() && sandra().name == "Sandra";
         },
         "australia_01_start"},
        {"Answer Sandra: the samples goal, listed under the virus analysis", [this] { answerSandra(); },
         [this] {
           return running(australiaSamples) && running(australiaAnalysis) && running(australiaRna) &&
                  listPlace(australiaSamples) < listPlace(australiaRna) && company().isSkillInScenario(techVirusSamples) &&
                  company().isSkillInScenario(techVirusAnalysis) && !company().isSkillInScenario(techVirusVaccine);
         },
         ""},
        {"Open the goals window: the virus analysis panel with her two refrigerators", [this] { openGoals(); },
         [this] {
           return goals().shownBody == goalsBodyVirus && goals().shownRatios.size() == 3 &&
                  goals().shownRatios[0] == 2.0 / 200;
         },
         "australia_03_goals_virus"},
        {"Close the goals window", [this] { closeGoals(); }, nullptr, ""},
    };
  }

  // --- the long road ---
  Facility* aliceRoom() { return company().buildings.facilities.front().get(); }
  Person& alice() { return *company().buildings.founder; }
  Item* deskIn(Facility& room) {
    for (Item* item : room.items)
      if (item->type() && item->type()->subtype == stDesk) return item;
    return nullptr;
  }
  Item* pcOn(Item* desk) {
    if (!desk) return nullptr;
    for (Item* child : desk->contents)
      if (child->type() && child->type()->type == itCaseFrame) return child;
    return nullptr;
  }
  int freezers() {
    int count = 0;
    for (const auto& facility : company().buildings.facilities) count += facility->items.getSubTypeCount(stFreezer);
    return count;
  }
  double samples() { return company().getCompanyTechProgress(techVirusSamples); }

  void pcOntoAlicesDesk() {
    ASSERT_EQ(company().getCurrentFacility(), aliceRoom());
    Item* desk = deskIn(*aliceRoom());
    ASSERT_NE(desk, nullptr);
    Item* pc = asau_hands::buyBuildPcOntoDesk(*this, *aliceRoom(), *desk);
    ASSERT_NE(pc, nullptr) << world().mouseHints.message;
    ASSERT_NO_FATAL_FAILURE(asau_hands::startAndInstall(*this, *aliceRoom(), *desk, *pc, asau_hands::kManualWindows));
  }
  void buyAFreezer() {
    asau_hands::pause(*this);
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    ASSERT_NO_FATAL_FAILURE(asau_hands::buyFromShop(*this, topTabInfrastructure, "freezer"));
    ASSERT_NE(asau_hands::placeFromGarage(*this, *aliceRoom(), topTabInfrastructure, "freezer"), nullptr)
        << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
  }
  void saveAndContinue() {
    asau_hands::pause(*this);
    ASSERT_NO_FATAL_FAILURE(saveExitAndContinue());
  }

  // The samples research as far as the refrigerators let it go, one refrigerator more and the research on.
  ScenarioPlanTable samplesPlan() {
    return {
        {"Buy and build a PC, put it onto Alice's desk, start it and install Windows", [this] { pcOntoAlicesDesk(); },
         [this] { return pcOn(deskIn(*aliceRoom())) && pcOn(deskIn(*aliceRoom()))->getPowered() != 0; }, "australia_04_workstation"},
        {"Set Alice's research target to gathering virus samples",
         [this] { ASSERT_TRUE(hands::setResearchTarget(*this, alice(), techVirusSamples)); },
         [this] { return alice().currentResearch == techVirusSamples; }, ""},
        {"Run until the samples fill her two refrigerators (1%)",
         [this] { asau_hands::runPayingBills(*this, [this] { return samples() >= 2.0 / 200; }, 8000); key(SDLK_SPACE); },
         [this] { return samples() >= 2.0 / 200 && running(australiaSamples); }, ""},
        {"Run two weeks more: the research waits for refrigerators",
         [this] {
           capped = samples();
           const double until = company().datum + 14 * 86400.0;
           asau_hands::runPayingBills(*this, [this, until] { return company().datum >= until; }, 3000);
           key(SDLK_SPACE);
         },
         [this] { return samples() < capped + 0.002; }, "australia_05_refrigerators_full"},
        {"Buy a refrigerator and place it in Alice's room", [this] { buyAFreezer(); }, [this] { return freezers() == 3; }, ""},
        {"Save and exit from the pause menu, continue from the main menu", [this] { saveAndContinue(); },
         [this] {
           return company().scenario.region.id == regionAustralasia && freezers() == 3 && running(australiaSamples) &&
                  alice().currentResearch == techVirusSamples;
         },
         ""},
        {"Run until the samples fill three refrigerators (1.5%)",
         [this] { asau_hands::runPayingBills(*this, [this] { return samples() >= 3.0 / 200; }, 8000); key(SDLK_SPACE); },
         [this] { return samples() >= 3.0 / 200; }, ""},
        {"Open the goals window: three refrigerators and the samples collected", [this] { openGoals(); },
         [this] { return goals().shownBody == goalsBodyVirus && goals().shownRatios[0] == 3.0 / 200; },
         "australia_06_goals_three_refrigerators"},
        {"Close the goals window", [this] { closeGoals(); }, nullptr, ""},
    };
  }

  double capped = 0;
};

TEST_F(AustraliaScenario, SandrasThreadHandsTheSamplesGoalAndTheVirusPanelShowsIt) {
  runPlan(*this, "australia", openingPlan());
}

// The long road as far as a run of minutes reaches: the samples research limited by the refrigerators, one more
// refrigerator bought, a save and load on the way. Left out of the default run (ctest -L long).
TEST_F(AustraliaScenario, DISABLED_TheVirusResearchRunsToTheRefrigeratorLimit) {
  asau_hands::LogWatch log;
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : samplesPlan()) plan.push_back(std::move(step));
  runPlan(*this, "australia", plan);
  for (const std::string& line : log.errorLines()) ADD_FAILURE() << "the log has an error line: " << line;
  std::cout << "[australia] samples " << samples() * 100 << "%, refrigerators " << freezers() << ", cash " << cash() << "\n";
}

}  // namespace australia_scenario_test
