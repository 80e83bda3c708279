// Western Europe played from the selection screen by pushed events only: the sister's thread (her money and the
// quantum computing goal), the HR manager hired from the phone, the goals window. The opening is an ordinary
// test; the long runs (label "long") go on from the same plan.
#include "core/app/ScenarioPlan.h"

#include "core/menu/Menu.h"
#include "objects/story/Challenge.h"
#include "objects/story/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace west_europe_test {

// The goals of the story by type, as the catalogue numbers them.
enum WestEuropeGoal : int {
  goalQuantumLogic = 41,
  goalQuantumProcessor = 42,
  goalQuantumComputing = 43,
  goalQuantumAI = 44,
  goalQuantumFabricators = 45,
  goalQuantumGPU = 46,
  goalQuantumFinal = 47,
};

class WestEuropeRun : public PlayThroughRig {
protected:
  GlobalState& company() { return world().globalState; }
  PhoneContact& contact(size_t index) { return *company().scenario.contacts.at(index); }
  std::set<int> activeGoals() {
    std::set<int> ids;
    for (const auto& goal : company().scenario.challenges) ids.insert(goal->id);
    return ids;
  }
  int employees() {
    int count = 0;
    for (const auto& room : company().buildings.facilities) count += static_cast<int>(room->people.size());
    return count;
  }

  // The main menu: the phone's typing made instant in the gameplay settings, then "Play" and the region, for a
  // player who has earned its unlock.
  void startWestEurope() {
    useSteppedClock(40);
    frames(3);
    clickMenuItem("Settings");
    clickMenuItem("Gameplay");
    clickMenuItem("Phone message typing");
    clickMenuItem(backText());
    clickMenuItem(backText());
    clickMenuItem("Play");
    ASSERT_EQ(main->current, &main->game);
    for (auto& button : main->game.selector.scenarios.buttons) button->unlocked = true;
    clickScenario(regionWestEurope, false);
    ASSERT_EQ(world().screenMode, 0);
  }

  // Opens the phone's conversation with the contact from its contact list (the HUD's phone button first when
  // the phone is closed), as a player picks the contact's row.
  void openConversationOf(PhoneContact& who) {
    if (!world().isPhoneShown()) clickHud("Phone");
    for (int i = 0; i < 60 && phone().openProgress > 0; i++) frames(1);
    for (int i = 0; i < 5 && phone().screen != screenContacts; i++) {
      pushKey(SDLK_ESCAPE);
      frames(2);
      if (!world().isPhoneShown()) clickHud("Phone");
      for (int j = 0; j < 60 && phone().openProgress > 0; j++) frames(1);
    }
    ASSERT_EQ(phone().screen, screenContacts);
    const SDL_Point row = findPoint(phone().screenRect, 12, [&] { return phone().hoveredContact == &who; });
    ASSERT_GE(row.x, 0);
    press(SDL_BUTTON_LEFT, row);
    frames(2);
    ASSERT_EQ(phone().currentContact, &who);
  }

  // Top speed until the game time has passed the date, leaving the phone alone when it opens (it pauses or
  // slows the game; Escape steps it back).
  bool runPast(double date, int maxFrames) {
    return runUntil([&] { return company().datum > date; }, maxFrames);
  }

  // Opens the goals window from the HUD, lets it draw, shoots it and closes it with Escape.
  void lookAtGoals(const std::string& shotName) {
    if (world().isPhoneShown()) closePhone();
    clickHud("Scenario Target");
    ASSERT_TRUE(world().scenarioGoalsUI.isOpen());
    frames(20);
    moveTo(kNowhere);
    shot(shotName);
    key(SDLK_ESCAPE);
    frames(10);
    ASSERT_FALSE(world().scenarioGoalsUI.isOpen());
  }

  // The opening: the sister's thread, the HR manager's thread with her hired, the goals window.
  ScenarioPlanTable openingPlan() {
    return {
        {"Start Western Europe from the selection screen",
         [this] { startWestEurope(); },
         [this] {
           EXPECT_EQ(company().scenario.region.id, regionWestEurope);
           EXPECT_EQ(today().asString().substr(0, 10), "2014-10-01");
           EXPECT_EQ(company().scenario.contacts.size(), 2u) << "the sister and the HR manager";
           EXPECT_TRUE(world().isPhoneShown());
           EXPECT_EQ(phone().currentContact, &contact(0)) << "the phone opens on the sister";
           return !::testing::Test::HasFailure();
         },
         "west_europe_01_sister"},
        {"Answer the sister's thread: her 50000 and the quantum computing goal",
         [this] {
           cashBefore = cash();
           sisterReplies = answerConversation(contact(0));
           for (int i = 0; i < 100 && contactTyping(contact(0)); i++) frames(1);
         },
         [this] {
           const PhoneContact& sister = contact(0);
           EXPECT_EQ(sisterReplies, 18) << "the first replies' path asks for a reply eighteen times";
           EXPECT_FALSE(playerToAnswer(sister));
           EXPECT_FALSE(contactTyping(sister));
           EXPECT_EQ(sister.history.back(), sister.all.back().get()) << "the thread ends on her last line";
           EXPECT_NEAR(cash() - cashBefore, 50000, 0.01) << "her investment, in dollars";
           EXPECT_EQ(activeGoals(), (std::set<int>{goalQuantumLogic, goalQuantumFabricators, goalQuantumProcessor,
                                                   goalQuantumGPU, goalQuantumComputing}));
           EXPECT_EQ(company().knowledge.scenarioSkills.count(techQuantumGPU), 1u);
           return !::testing::Test::HasFailure();
         },
         "west_europe_02_sister_answered"},
        {"Close the phone; the HR manager is not on the contact list before the 10th",
         [this] { closePhone(); },
         [this] { return !world().isPhoneShown() && !contact(1).active; },
         ""},
        {"Top speed to the 10th, when the HR manager writes",
         [this] { ASSERT_TRUE(runPast(static_cast<double>(makeTime(2014, 10, 10, 10, 0, 0)), 3000)); },
         [this] { return contact(1).active && !contact(1).history.empty(); },
         ""},
        {"Answer the HR manager and hire her",
         [this] {
           if (company().clock.speed != 0) key(SDLK_SPACE);
           const int before = employees();
           openConversationOf(contact(1));
           answerConversation(contact(1));
           for (int i = 0; i < 100 && contactTyping(contact(1)); i++) frames(1);
           hiredByPhone = employees() - before;
         },
         [this] {
           const PhoneContact& anna = contact(1);
           EXPECT_EQ(hiredByPhone, 1) << "her hire option adds one employee";
           EXPECT_EQ(anna.history.back(), anna.all.back().get()) << "the thread ends on the farewell";
           EXPECT_FALSE(playerToAnswer(anna));
           return !::testing::Test::HasFailure();
         },
         "west_europe_03_hr_manager_hired"},
        {"Look at the goals window",
         [this] { lookAtGoals("west_europe_04_goals"); },
         nullptr,
         ""},
    };
  }

  double cashBefore = 0;
  int sisterReplies = 0;
  int hiredByPhone = 0;
};

// The opening: the sister's money and the quantum computing goal with its four research and shopping goals,
// then the HR manager's curt thread that ends with her hired, and the goals window.
TEST_F(WestEuropeRun, TheSisterFundsTheCompanyAndTheHrManagerJoins) {
  runPlan(*this, "west_europe", openingPlan());
}

}  // namespace west_europe_test
