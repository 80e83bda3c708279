// The Africa scenario played from the selection screen through pushed events only: the friend's thread that hands
// the carbon and community goals, the goals window's Africa panel and a donation made on it. Shots go to
// <build>/screen-shots/africa_*.png.
#include "core/app/ScenarioPlan.h"
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Goals.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Shop.h"
#include "core/app/scenarios/StoryPhoneHands.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/story/GoalRules.h"
#include "objects/story/Region.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The rest of the story as far as the run goes: a physicist, a workstation in the hut, the solar research, the
// panels on the ground and the power balance below zero.
class AfricaFullRun : public AfricaRun {
protected:
  static constexpr int kPanels = 6;
  Facility& room() { return *world().globalState.getCurrentFacility(); }
  const Object* type(const char* key) { return world().registry.get(key); }
  // The banker's 62318 dollars, credited rounded up to a whole hundred.
  static constexpr double kBankersLastCent = 62400;
  PhoneContact& banker() { return *world().globalState.scenario.contacts.at(1); }
  double cashBeforeBanker = 0;
  Person* physicist = nullptr;
  Item* desk = nullptr;
  int monthsPaid = 0;

  // Moves the held PC over the desk's tiles until the hint bar offers to place it with the desk's tile under the
  // pointer, and clicks: whether the PC went onto the desk.
  bool placeHeldOnDesk(Item& pc) {
    const Object& deskType = *desk->type();
    const int cols = deskType.getCols(desk->ori);
    const int rows = deskType.getRows(desk->ori);
    ManipulatedObject& held = world().manipulatedObject;
    for (int dx = 0; dx < cols; dx++)
      for (int dy = 0; dy < rows; dy++) {
        const SDL_Rect tile = World::getTargetRect(main->camera, desk->posX + dx, desk->posY + dy);
        for (int lift = 0; lift <= tile.h; lift += std::max(2, tile.h / 6)) {
          probe({tile.x + tile.w / 2, tile.y + tile.h / 2 - lift});
          if (verb(hintLeftButton) != "Place object" || world().mouseHints.emphasised) continue;
          if (held.tileX < desk->posX || held.tileX >= desk->posX + cols || held.tileY < desk->posY || held.tileY >= desk->posY + rows)
            continue;
          press(SDL_BUTTON_LEFT, {tile.x + tile.w / 2, tile.y + tile.h / 2 - lift});
          return std::find(desk->contents.begin(), desk->contents.end(), &pc) != desk->contents.end();
        }
      }
    return false;
  }

  // The parts of a PC bought, built in the garage and the PC put on the desk, as the first month's play-through
  // builds one but placed on the workstation instead of the floor.
  void buildPcOntoDesk() {
    hands::pause(*this);
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    // The shop shows the tab of the last purchase (the desk's); the components tab is chosen again.
    Item* pc = nullptr;
    ASSERT_NO_FATAL_FAILURE(buildPcIntoHand(pc));
    ASSERT_TRUE(placeHeldOnDesk(*pc)) << world().mouseHints.message;
    closeGarage();
    moveTo(kNowhere);
  }

  ScenarioPlanTable solarPlan() {
    return {
        {"Hire a physicist from the open candidates",
         [this] {
           ASSERT_TRUE(hands::closeGoals(*this));
           const std::vector<Person*> hired = hands::hire(*this, {skillPhyBasic}, 1);
           ASSERT_EQ(hired.size(), 1u) << world().mouseHints.message;
           physicist = hired.front();
         },
         nullptr,
         ""},
        {"A standard workstation bought and placed in the hut",
         [this] {
           ASSERT_TRUE(hands::buy(*this, {{type("deskred"), 1}}));
           desk = hands::placeFromGarage(*this, room(), *type("deskred"));
           ASSERT_NE(desk, nullptr) << world().mouseHints.message;
           ASSERT_TRUE(runPayingBills(*this, [this] { return !awaitsSetUp(room(), *desk); }, 600));
         },
         nullptr,
         ""},
        {"A PC bought in parts, built in the garage and put on the workstation",
         [this] { ASSERT_NO_FATAL_FAILURE(buildPcOntoDesk()); },
         [this] { return desk->contents.size() == 1; },
         "africa_04_workstation"},
        {"The PC started up from the desk's menu and its system installed from the facility window",
         [this] {
           ASSERT_TRUE(runPayingBills(*this, [this] { return !awaitsSetUp(room(), *desk->contents.front()); }, 600));
           hands::pause(*this);
           ASSERT_TRUE(openMenuOf(*desk));
           ASSERT_TRUE(clickMenuEntry(menuEntry("Start up the computer"))) << "no way to start the PC";
           frames(1);
           if (world().contextMenu.isVisible()) clickMenuEntry(menuEntry("Close"));
           moveTo(kNowhere);
           ASSERT_TRUE(hands::openFacilityWindow(*this, room()));
           std::string messages;
           ASSERT_TRUE(hands::installOSOnAll(*this, false, &messages)) << messages;
           hands::closeFacilityWindow(*this);
         },
         [this] { return desk->contents.front()->getPowered() != 0; },
         ""},
        {"The physicist researches solar panels",
         [this] { ASSERT_TRUE(hands::setResearchTarget(*this, *physicist, techSolarBasic)); },
         nullptr,
         ""},
        {"Run until solar panels are discovered: 'Research solar panel technology' ends, the panels come to the shop",
         [this] {
           ASSERT_TRUE(runPayingBills(*this, [this] { return !runs(goalSolar); }, 8000, &monthsPaid))
               << "not discovered by " << today().asString() << ", progress "
               << world().globalState.getCompanyTechProgress(techSolarBasic) << ", " << physicist->error;
         },
         [this] { return world().globalState.companyHasTech(techSolarBasic) && runs(goalObjectives); },
         "africa_05_solar"},
        {"Buy solar panels and place them on the ground around the hut",
         [this] {
           ASSERT_TRUE(hands::buy(*this, {{type("solar0"), kPanels}}));
           for (int i = 0; i < kPanels; i++) ASSERT_NE(hands::placeFromGarage(*this, room(), *type("solar0")), nullptr) << i;
         },
         nullptr,
         "africa_06_panels"},
        {"Save from the pause menu and continue the slot from the main menu",
         [this] { ASSERT_TRUE(saveAndContinue(*this)); },
         [this] { return runs(goalObjectives) && world().globalState.companyHasTech(techSolarBasic); },
         ""},
        {"Run until the power balance is below zero: carbon negative",
         [this] {
           ASSERT_TRUE(runPayingBills(*this, [this] { return isCarbonNegative(world().globalState); }, 8000, &monthsPaid))
               << "still " << world().globalState.getCurrentPowerBill() + world().globalState.finance.totalPower << " on "
               << today().asString();
         },
         nullptr,
         ""},
        {"The goals window: carbon negative satisfactory, the community still incomplete",
         [this] {
           ASSERT_TRUE(hands::openGoals(*this));
           moveTo(kNowhere);
         },
         [this] { return goals().shownStatus == std::vector<std::string>{"satisfactory", "incomplete"}; },
         "africa_07_carbon_negative"},
        {"Run to the banker's first message (2016-07-02)",
         [this] {
           ASSERT_TRUE(hands::closeGoals(*this));
           ASSERT_TRUE(runPayingBills(*this, [this] { return banker().active; }, 4000, &monthsPaid)) << today().asString();
         },
         [this] { return today().month() == 7 && today().day() == 2 && world().globalState.scenario.contacts.size() == 2; },
         ""},
        {"Answer the banker: unmask him, refuse twice, take his last cent",
         [this] {
           cashBeforeBanker = world().globalState.getLocalCash();
           ASSERT_TRUE(openConversation(*this, banker()));
           // The refusals (options 59 and 64) and the last offer taken (66).
           answerPreferring(*this, banker(), {banker().all.at(58).get(), banker().all.at(63).get(), banker().all.at(65).get()});
         },
         [this] {
           return world().globalState.getLocalCash() == cashBeforeBanker + kBankersLastCent && banker().all.at(67)->wasShown &&
                  !playerToAnswer(banker());
         },
         "africa_08_banker"},
        {"Donate the banker's money on the goals panel: the community still far from the target",
         [this] {
           closePhone();
           ASSERT_TRUE(hands::donate(*this, kBankersLastCent));
           moveTo(kNowhere);
         },
         [this] {
           return world().globalState.finance.donationsUSD == kFirstDonation + kBankersLastCent &&
                  goals().shownStatus == std::vector<std::string>{"satisfactory", "incomplete"};
         },
         "africa_09_donated"},
    };
  }
};

TEST_F(AfricaFullRun, DISABLED_ToTheFurthestMilestone) {
  ScenarioPlanTable plan = openingPlan();
  for (PlanStep& step : solarPlan()) plan.push_back(std::move(step));
  runPlan(*this, "africa_full", plan);
}

TEST_F(AfricaRun, AziHandsTheGoalsAndTheGoalsPanelTakesADonation) {
  runPlan(*this, "africa", openingPlan());
  key(SDLK_ESCAPE);
  EXPECT_FALSE(goals().isOpen());
  // The target keeps growing: a thousandth of it is far from enough.
  EXPECT_LT(world().globalState.finance.donationsUSD, world().globalState.getCurrentDonationTargetUSD());
}

}  // namespace africa_run
