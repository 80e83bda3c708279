// The follow-up conversations of the father (started by the completion actions of his goals, both openings of
// the skill goals) and of the Asia partner, the Middle East doctor and Sandra: where each thread hangs, what it
// pays and hands out when read, and nothing at all without a contact.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/items/ItemsTestSupport.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/story/ConversationEffects.h"
#include "objects/story/FollowUps.h"
#include "objects/context/GoalIds.h"
#include "objects/story/Region.h"
#include "objects/story/Scenario.h"
#include "objects/story/ScenarioStart.h"
#include "objects/story/StoryTestSupport.h"

namespace {

class FollowUps : public ::testing::Test {
protected:
  void SetUp() override {
    scenarios.loadButtons({});
    newGame();
  }
  void TearDown() override { GlobalState::setCurrent(nullptr); }

  // A fresh North America story game, paid in dollars at a rate of 1.
  void newGame() {
    state = std::make_unique<GlobalState>(20241u);
    GlobalState::setCurrent(state.get());
    for (const auto& button : scenarios.buttons)
      if (button->completionAchievement == "NA") startScenarioGame(*state, *button, items_test::catalogue(), nullptr);
    state->finance.exchangeRate = 1;
    state->finance.playerCurrency = "$";
  }
  PhoneContact& father() { return *state->scenario.contacts.at(0); }
  // Reads the conversation to its end, always taking the first option; the contact's lines run their effects.
  void walk(PhoneContact& c) {
    for (int guard = 0; guard < 1000 && !c.history.empty() && !c.history.back()->replies.empty(); guard++) {
      PhoneMessage* next = c.history.back()->replies.front();
      c.history.push_back(next);
      if (!next->fromPlayer) showContactLine(*state, c, *next);
    }
  }
  std::vector<int> challengeIds() const {
    std::vector<int> ids;
    for (const auto& record : state->scenario.challenges) ids.push_back(record->id);
    return ids;
  }
  void complete(int type) { Challenge::createByType(type)->onComplete(*state); }

  std::unique_ptr<GlobalState> state;
  ScenarioSet scenarios;
};

TEST_F(FollowUps, TheFathersGoalsHangTheirThreadsAfterTheConversationsEndAndPayWhenRead) {
  struct Case {
    const char* name;
    int completed;
    int founderSkill;  // 0: the founder lacks the goal's skill
    size_t nodes;
    size_t openingOptions;
    double paid;
    std::vector<int> handedOut;
  } cases[] = {
      {"mine one Bitcoin", goalMineOneBitcoin, 0, 19, 2, 8000,
       {goalCompetence, goalSetResearchTarget, goalBuyWorkstation, goalPcOntoWorkstation, goalLearnLinux, goalOverclocking}},
      {"Linux, learnt by the founder", goalLearnLinux, skillLinuxUserAdvanced, 7, 3, 3000, {}},
      {"Linux, by someone hired", goalLearnLinux, 0, 6, 2, 3000, {}},
      {"overclocking, learnt by the founder", goalOverclocking, skillOverclockBasic, 14, 2, 2000,
       {goalLeadership, goalBasicManagement, goalScoutingExpert}},
      {"overclocking, by someone hired", goalOverclocking, 0, 14, 2, 2000, {goalLeadership, goalBasicManagement, goalScoutingExpert}},
      {"the rack", goalGettingSerious, 0, 11, 3, 1000, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    newGame();
    if (test.founderSkill) state->findFounder()->addSkill(test.founderSkill);
    // The first thread is still unread: the new one waits after its end, reached along first replies.
    PhoneMessage* end = father().all[29].get();
    ASSERT_TRUE(end->replies.empty());
    const size_t before = father().all.size();
    const double cash = state->finance.usd;
    complete(test.completed);
    ASSERT_EQ(father().all.size(), before + test.nodes);
    PhoneMessage* opening = father().all[before].get();
    EXPECT_EQ(end->replies, std::vector<PhoneMessage*>{opening});
    EXPECT_EQ(opening->replies.size(), test.openingOptions);
    EXPECT_EQ(father().events.size(), 1u);  // the second thread's event is untouched

    // Read through the first thread (2000 and the tutorial goals) into the new one.
    walk(father());
    EXPECT_EQ(state->finance.usd, cash + 2000 + test.paid);
    std::vector<int> expected{goalOpenShop,          goalPcIntoBuild,         goalPsuIntoPc,  goalHddIntoPc,
                              goalMotherboardIntoPc, goalCpuIntoMotherboard, goalRamIntoMotherboard, goalPcIntoRoom,
                              goalInstallWinOS,      goalMiningTargetOnCpu,  goalMineOneBitcoin};
    expected.insert(expected.end(), test.handedOut.begin(), test.handedOut.end());
    EXPECT_EQ(challengeIds(), expected);
    for (const auto& record : state->scenario.challenges)
      EXPECT_TRUE(record->giver == &father() || (record->id != goalLearnLinux && record->id != goalOverclocking)) << record->id;
    EXPECT_EQ(father().history.back(), father().all.back().get());
  }
}

TEST_F(FollowUps, TheTwoOpeningsOfTheSkillGoalsDiffer) {
  complete(goalLearnLinux);
  const std::string hired = father().all[64]->text;
  newGame();
  state->findFounder()->addSkill(skillLinuxUserAdvanced);
  complete(goalLearnLinux);
  EXPECT_NE(father().all[64]->text, hired);
  EXPECT_EQ(father().all[64]->text, "You learned to install Linux yourself. Great!");
  EXPECT_EQ(hired, "You hired someone who can install Linux. Fine.");
}

TEST_F(FollowUps, ChallengeTwoLogsItsSetUpAndNoContactMeansNoThread) {
  complete(goalMineOneBitcoin);
  EXPECT_NE(story_test::loggedText().find("INFO: Setting up Dad Challenge 2"), std::string::npos);
  // A game without contacts (a damaged save, a mod's scenario): the actions leave it as it is.
  state->scenario.contacts.clear();
  for (int type : {goalMineOneBitcoin, goalLearnLinux, goalOverclocking, goalGettingSerious}) complete(type);
  EXPECT_TRUE(state->scenario.contacts.empty());
}

TEST_F(FollowUps, TheOtherRegionsThreadsHangAtOnceAndHandOutTheirGoals) {
  struct Case {
    const char* name;
    void (*region)(Region&);
    size_t contact;
    void (*followUp)(PhoneContact&);
    size_t nodes;
    std::vector<int> handedOut;
  } cases[] = {
      // Each handed goal lists its objective above it (Australia's storage goal goes first under it).
      {"Asia", [](Region& r) { r.setAsia(); }, 0, setupAsia2, 14, {goalAsiaFinal, goalHalfMarket}},
      {"Middle East", [](Region& r) { r.setMiddleEast(); }, 1, setupDoctorMiddleEast2, 19, {goalMiddleEast, goalTestSubjects, goalHumanTesting}},
      {"Australia", [](Region& r) { r.setAustralia(); }, 0, setupSandra2, 18,
       {goalAustraliaStorage, goalAustralia, goalAustraliaSimulation, goalVirusVaccine}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Region region;
    test.region(region);
    ContactList contacts;
    region.setupContacts(contacts, nullptr);
    PhoneContact& c = *contacts.at(test.contact);
    const size_t before = c.all.size();
    PhoneMessage* end = c.findFinalNode();
    test.followUp(c);
    ASSERT_EQ(c.all.size(), before + test.nodes);
    PhoneMessage* opening = c.all[before].get();
    if (!end) {
      // The doctor's first thread is not delivered yet: the follow-up becomes the first line shown.
      EXPECT_EQ(c.history, std::vector<PhoneMessage*>{opening});
    } else {
      EXPECT_EQ(end->replies.back(), opening);
    }
    state->scenario.challenges.clear();
    c.history.assign(1, opening);
    walk(c);
    EXPECT_EQ(challengeIds(), test.handedOut);
  }
}

TEST_F(FollowUps, OptionsAfterAChallengeAnswerItAndLinesAfterOneFollowIt) {
  ContactList contacts;
  setupMiddleEastContacts(contacts, nullptr);
  PhoneContact& doctor = *contacts[1];
  const size_t base = doctor.all.size();
  setupDoctorMiddleEast2(doctor);
  auto step = [&](size_t n) { return doctor.all[base + n - 1].get(); };
  EXPECT_EQ(step(15)->challenge, goalTestSubjects);
  EXPECT_EQ(step(15)->replies, std::vector<PhoneMessage*>{step(16)});
  EXPECT_EQ(step(18)->challenge, goalHumanTesting);
  EXPECT_EQ(step(18)->replies, std::vector<PhoneMessage*>{step(19)});
  EXPECT_TRUE(step(19)->replies.empty());

  ContactList australia;
  setupAustraliaContacts(australia, nullptr);
  PhoneContact& sandra = *australia[0];
  PhoneMessage* end = sandra.all.back().get();
  setupSandra2(sandra);
  EXPECT_EQ(end->replies.size(), 1u);  // hung after her first thread's challenge
  EXPECT_EQ(sandra.all[sandra.all.size() - 3]->challenge, goalAustraliaStorage);
  EXPECT_EQ(sandra.all[sandra.all.size() - 3]->replies, std::vector<PhoneMessage*>{sandra.all[sandra.all.size() - 2].get()});

  ContactList asia;
  setupAsiaContacts(asia, nullptr);
  PhoneContact& chao = *asia[0];
  const size_t first = chao.all.size();
  setupAsia2(chao);
  // The two smileys are the same in every language.
  EXPECT_EQ(chao.all[first + 1]->text, ":D");
  EXPECT_EQ(chao.all[first + 2]->text, ":)");
  EXPECT_EQ(chao.all[first]->replies.size(), 2u);
}

}  // namespace
