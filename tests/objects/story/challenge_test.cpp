// The challenge record: defaults, the catalogue rows, markers, the poll's order and outcomes, hand-over, save and rebuild.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Storage.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
#include "objects/story/StorySave.h"
#include "objects/story/StoryTestSupport.h"

namespace {

class ChallengeTest : public ::testing::Test {
protected:
  // The mem-initializer takes precedence over the member's brace initializer, so every test's
  // state is built from 7u.
  ChallengeTest() : state(7u) {}
  // Installs this fixture's state as the current one for each test, and TearDown clears it again,
  // so calls that reach the current state see this test's state.
  void SetUp() override { GlobalState::setCurrent(&state); }
  void TearDown() override { GlobalState::setCurrent(nullptr); }

  // A record with fixed test results; `ended` collects the ids of the records whose action ran.
  Challenge& add(int id, bool complete, bool failed = false) {
    // Starts from the catalogue record for the id, so title, parent and achievement are the real
    // ones. It then swaps in fixed results and an action that only records the id in `ended`.
    auto record = Challenge::createByType(id);
    record->isComplete = [complete](GlobalState&) { return complete; };
    record->isFailed = [failed](GlobalState&) { return failed; };
    record->onComplete = [this, id](GlobalState&) { ended.push_back(id); };
    state.scenario.challenges.push_back(std::move(record));
    // The record lives behind a unique_ptr, so the returned reference stays valid when later
    // pushes grow the vector. It dangles once a poll removes the record.
    return *state.scenario.challenges.back();
  }
  // Ids of the records still in the list, in list order. Records that ended or failed are gone
  // after a poll.
  std::vector<int> ids() const {
    std::vector<int> out;
    for (const auto& record : state.scenario.challenges) out.push_back(record->id);
    return out;
  }

  // A fixed seed: the company's draws (a hired or loaded employee's basic skill, ...) never follow the clock.
  GlobalState state{20240u};
  std::vector<int> ended;
  // Default hooks: each test sets only the callbacks it checks.
  ChallengeHooks hooks;
};

TEST_F(ChallengeTest, UnknownTypesKeepTheDefaults) {
  // 0, one past the last goal id and a negative id all fall outside the catalogue.
  for (int id : {0, goalLastId + 1, -3}) {
    std::unique_ptr<Challenge> record = Challenge::createByType(id);
    EXPECT_EQ(record->id, id);
    EXPECT_TRUE(record->title.empty());
    EXPECT_EQ(record->parentId, 0);
    EXPECT_FALSE(record->isFailed(state));
    EXPECT_TRUE(record->isComplete(state));
  }
  // One of the calls above puts this warning into gAppLog. It is searched for in all the kept
  // lines joined by loggedText.
  EXPECT_NE(story_test::loggedText().find("WARNING: using default challenge completion event."), std::string::npos);
}

TEST_F(ChallengeTest, CatalogueRows) {
  struct Row {
    int id;
    const char* title;
    int parent;
    const char* achievement;
  };
  // The HDD row's title starts with a blank, and only the North America objective carries an
  // achievement code.
  const Row rows[] = {
      {goalMineOneBitcoin, "Mine one Bitcoin", 0, ""},
      {goalHddIntoPc, " Place HDD into PC", goalMineOneBitcoin, ""},
      {goalNorthAmerica, "Scenario objective", 0, "NA"},
      {goalDiscoverTelegraph, "Discover Tachyonic Antitelephone", goalNorthAmerica, ""},
      {goalLeadership, "Leadership", 0, ""},
      {goalUsimTarget, "Set Universal Simulator as mining target", goalNorthAmerica, ""},
  };
  for (const Row& row : rows) {
    std::unique_ptr<Challenge> record = Challenge::createByType(row.id);
    EXPECT_EQ(record->title, row.title);
    EXPECT_EQ(record->parentId, row.parent);
    EXPECT_EQ(record->achievement, row.achievement);
  }
}

TEST_F(ChallengeTest, MarkersAlwaysAndIfActive) {
  // "Always": a workstation bought before the goal is handed ends it at the first poll after.
  state.completeChallenge(goalBuyWorkstation);
  // "If active": a PC placed in a room before the goal is handed leaves no marker.
  state.completeChallengeIfActive(goalPcIntoRoom);
  // Handed over after the markers were set. The workstation's "always" marker is already there, so
  // the first poll ends that goal, while the room goal polls as unfinished.
  handOverChallenge(state, goalBuyWorkstation, nullptr);
  handOverChallenge(state, goalPcIntoRoom, nullptr);
  updateChallenges(state, hooks);
  EXPECT_EQ(ids(), std::vector<int>{goalPcIntoRoom});
  // Marked while active this time, so the next poll ends the goal and the list empties.
  state.completeChallengeIfActive(goalPcIntoRoom);
  updateChallenges(state, hooks);
  EXPECT_TRUE(ids().empty());
}

TEST_F(ChallengeTest, TheEndLogLineTakesASubGoalsTitleWithoutItsLeadingBlank) {
  // The catalogue title is " Place HDD into PC". With a true test and no failure, the first poll
  // ends the record with success 1.
  add(goalHddIntoPc, true);
  updateChallenges(state, hooks);
  EXPECT_NE(story_test::loggedText().find("INFO: ended challenge Place HDD into PC, success = 1"), std::string::npos);
}

TEST_F(ChallengeTest, SuccessWinsOverFailureAndOnlyTheFinalsLose) {
  std::vector<int> lost;
  // Collects the mode of each scenarioLost call, in list order.
  hooks.scenarioLost = [&lost](int mode) { lost.push_back(mode); };
  // Complete and failed at once: the record ends as a success, so its action runs and no loss is
  // reported for it.
  add(goalNorthAmerica, true, true);
  // The failing quantum final reports mode 1 and the second, failing North America record reports
  // mode 0. The failing build goal ends without any loss call.
  add(goalQuantumFinal, false, true);
  add(goalNorthAmerica, false, true);
  add(goalPcIntoBuild, false, true);
  updateChallenges(state, hooks);
  EXPECT_EQ(ended, std::vector<int>{goalNorthAmerica});
  EXPECT_EQ(lost, (std::vector<int>{1, 0}));
  // Failed records leave the list as well as completed ones.
  EXPECT_TRUE(ids().empty());
}

TEST_F(ChallengeTest, RecordsAppendedDuringAPass) {
  // Appended while a record that is not the last ends: polled in the same pass.
  add(goalMineOneBitcoin, true).onComplete = [this](GlobalState&) {
    add(goalOpenShop, true);
    ended.push_back(goalMineOneBitcoin);
  };
  add(goalPcIntoBuild, false);
  updateChallenges(state, hooks);
  EXPECT_EQ(ended, (std::vector<int>{goalMineOneBitcoin, goalOpenShop}));
  EXPECT_EQ(ids(), std::vector<int>{goalPcIntoBuild});

  // Appended while the last record ends: first polled in the next frame.
  ended.clear();
  // The list is now build, PSU. PSU is last, so the HDD goal its action appends is not polled in
  // this pass.
  add(goalPsuIntoPc, true).onComplete = [this](GlobalState&) {
    add(goalHddIntoPc, true);
    ended.push_back(goalPsuIntoPc);
  };
  updateChallenges(state, hooks);
  EXPECT_EQ(ended, std::vector<int>{goalPsuIntoPc});
  EXPECT_EQ(ids(), (std::vector<int>{goalPcIntoBuild, goalHddIntoPc}));
  // The second poll reaches the HDD goal and ends it.
  updateChallenges(state, hooks);
  EXPECT_EQ(ids(), std::vector<int>{goalPcIntoBuild});
}

TEST_F(ChallengeTest, EndingOpensTheGiverUnlessTheScenarioIsWon) {
  PhoneContact giver;
  std::vector<PhoneContact*> shown;
  std::vector<bool> won;
  hooks.showGiver = [&shown](PhoneContact* c) { shown.push_back(c); };
  hooks.scenarioWon = [&won](bool granted) { won.push_back(granted); };
  // Accepts only "NA", the North America row's achievement code, and the won hook then receives
  // true.
  hooks.achieve = [](const std::string& code) { return code == "NA"; };
  // The build goal ends in this poll and opens its giver once.
  add(goalPcIntoBuild, true).giver = &giver;
  add(goalPsuIntoPc, true);  // no giver: nothing opens
  updateChallenges(state, hooks);
  EXPECT_EQ(shown, std::vector<PhoneContact*>{&giver});

  // Pushed without add, so the catalogue's own failure test and action stay in place. Only
  // completion and giver are overridden.
  state.scenario.challenges.push_back(Challenge::createByType(goalNorthAmerica));
  state.scenario.challenges.back()->isComplete = [](GlobalState&) { return true; };
  state.scenario.challenges.back()->giver = &giver;
  updateChallenges(state, hooks);
  // Winning sets the scenario-complete timer to its full length and reports the win once. The
  // giver is not opened, so shown still holds a single entry.
  EXPECT_EQ(state.scenario.scenarioCompleteTimer, kScenarioCompleteSeconds);
  EXPECT_EQ(won, std::vector<bool>{true});
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ChallengeTest, HandOverPutsFirstWhenAsked) {
  add(goalPcIntoBuild, false);
  // With a null giver the record is appended, and the returned pointer is that last entry.
  Challenge* last = handOverChallenge(state, goalPsuIntoPc, nullptr);
  EXPECT_EQ(state.scenario.challenges.back().get(), last);
  // Basic management appends leadership and clears its own giver.
  PhoneContact giver;
  Challenge* leadership = handOverChallenge(state, goalBasicManagement, &giver);
  EXPECT_EQ(leadership->giver, nullptr);
  // Leadership lands ahead of basic management, and both come after the two earlier records.
  EXPECT_EQ(ids(), (std::vector<int>{goalPcIntoBuild, goalPsuIntoPc, goalLeadership, goalBasicManagement}));
}

TEST_F(ChallengeTest, SaveAndRebuildKeepOrderAndGivers) {
  // Two contacts, so a giver can be saved as either one. Only the second gets a name, to tell them
  // apart after loading.
  for (int i = 0; i < 2; i++) state.scenario.contacts.push_back(std::make_unique<PhoneContact>());
  state.scenario.contacts[1]->name = "second";
  add(goalDiscoverTelegraph, false).giver = state.scenario.contacts[1].get();
  add(goalMineOneBitcoin, false).giver = state.scenario.contacts[0].get();
  add(goalHddIntoPc, false);
  // A completion marker for a goal with no record in the list, so the load must restore it from
  // the save alone.
  state.completeChallenge(goalExpertPhysicists);
  Storage company;
  saveStory(state, company);
  // A giver that names no contact stays null.
  std::unique_ptr<Storage> damaged = Challenge::createByType(goalMotherboardIntoPc)->save();
  damaged->setInt("giver", 9);
  company.getObject("challenges")->items.push_back(std::move(damaged));

  // Built with 8u, unlike the fixture's state, and never installed as the current state.
  GlobalState loaded(8u);
  loadStory(loaded, company, nullptr);
  std::vector<int> got;
  for (const auto& record : loaded.scenario.challenges) got.push_back(record->id);
  EXPECT_EQ(got, (std::vector<int>{goalDiscoverTelegraph, goalMineOneBitcoin, goalHddIntoPc, goalMotherboardIntoPc}));
  const auto& list = loaded.scenario.challenges;
  ASSERT_NE(list[0]->giver, nullptr);
  EXPECT_EQ(list[0]->giver->name, "second");
  EXPECT_EQ(list[1]->giver, loaded.scenario.contacts[0].get());
  EXPECT_EQ(list[2]->giver, nullptr);
  EXPECT_EQ(list[3]->giver, nullptr);
  EXPECT_EQ(list[0]->title, "Discover Tachyonic Antitelephone");  // the factory's record, onStart not run
  EXPECT_EQ(loaded.scenario.challengeCompleted.count(goalExpertPhysicists), 1u);
  // The region id is the 8 the loaded state was built with.
  EXPECT_EQ(loaded.scenario.region.id, 8);
}

}  // namespace
