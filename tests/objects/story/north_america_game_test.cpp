// A new North America story game driven through the company's update: contacts, news, founder, cash, the first
// thread's payout and steps, the winning technology and the deadline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/ConversationEffects.h"
#include "objects/context/GoalIds.h"
#include "objects/story/Scenario.h"
#include "objects/story/ScenarioStart.h"
#include "objects/items/ItemsTestSupport.h"
#include "objects/story/StoryTestSupport.h"

namespace {

// Turns a calendar hour into the double the game keeps in datum and in event times, with minutes
// and seconds at zero. The tests compare these values with EXPECT_EQ, so both sides must be built
// through makeTime.
double at(int year, int month, int day, int hour) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

// Each test gets one North America game, started in SetUp. Its challenge hooks record achievement
// codes, wins and loss modes instead of acting on them.
class NorthAmericaGame : public ::testing::Test {
protected:
  NorthAmericaGame() : state(2010u) {}
  void SetUp() override {
    // The state is registered as current before the game starts. TearDown clears it again because
    // the state is a fixture member that dies with the test.
    GlobalState::setCurrent(&state);
    scenarios.loadButtons({});
    startScenarioGame(state, northAmerica(), items_test::catalogue(), nullptr);
    // The hooks are installed after startScenarioGame, so they are the ones in place for every
    // walk and frame the test runs. achieve answers true for every code.
    state.scenario.challengeHooks.achieve = [this](const std::string& code) {
      achieved.push_back(code);
      return true;
    };
    state.scenario.challengeHooks.scenarioWon = [this](bool) { won++; };
    state.scenario.challengeHooks.scenarioLost = [this](int mode) { lost.push_back(mode); };
  }
  void TearDown() override { GlobalState::setCurrent(nullptr); }

  // Picks the scenario button whose completion achievement is "NA". If the catalogue has none, the
  // throw makes SetUp fail instead of returning a reference to nothing.
  const ScenarioButton& northAmerica() const {
    for (const auto& button : scenarios.buttons)
      if (button->completionAchievement == "NA") return *button;
    throw std::runtime_error("no North America button");
  }
  PhoneContact& contact(size_t i) { return *state.scenario.contacts.at(i); }

  // Reads a conversation to its end the way a player would, always picking the first option.
  void walk(PhoneContact& c) {
    // The walk takes at most 1000 steps, so a reply graph that loops back cannot hang the test. It
    // ends on an empty history or on a message with no replies.
    for (int guard = 0; guard < 1000 && !c.history.empty() && !c.history.back()->replies.empty(); guard++) {
      PhoneMessage* next = c.history.back()->replies.front();
      c.history.push_back(next);
      // Player options only extend the history. Contact lines go through showContactLine, which
      // runs their payments and hand-overs.
      if (!next->fromPlayer) showContactLine(state, c, *next);
    }
  }
  // Stands in for an event arriving: the contact becomes active and the event's first message is
  // linked into its conversation.
  void deliver(PhoneContact& c, size_t event) {
    c.active = true;
    c.linkConversation(c.events.at(event).firstMessage);
    // walk only shows the lines it steps onto, never the one it starts from. So when the history
    // is just this one message, its line is shown here to run its effects.
    if (c.history.size() == 1) showContactLine(state, c, *c.history.front());
  }
  std::vector<int> challengeIds() const {
    std::vector<int> ids;
    for (const auto& record : state.scenario.challenges) ids.push_back(record->id);
    return ids;
  }
  bool active(int id) const {
    std::vector<int> ids = challengeIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  // One update of 1.0. Whether it advances anything depends on state.clock.speed, and the
  // paused-frame check below relies on that.
  void runFrame() { state.update(1.0); }

  // A fixed seed: the company's draws (a hired or loaded employee's basic skill, ...) never follow the clock.
  GlobalState state{20240u};
  ScenarioSet scenarios;
  std::vector<std::string> achieved;
  std::vector<int> lost;
  int won = 0;
};

TEST_F(NorthAmericaGame, StartsWithTheStoryContactsNewsFounderAndCash) {
  // The game opens on 2010-10-01 at 10:00 with 3000 dollars and hardware prices of 1.0.
  EXPECT_EQ(state.datum, at(2010, 10, 1, 10));
  EXPECT_EQ(state.scenario.region.id, 0);
  EXPECT_EQ(state.scenario.region.hardwarePrices, 1.0);
  EXPECT_EQ(state.finance.usd, 3000);
  EXPECT_EQ(state.finance.playerCurrency, "$");
  EXPECT_EQ(state.profile.companyName, "Cryptonite Inc.");
  ASSERT_EQ(state.feed.news.size(), 3u);
  EXPECT_EQ(state.feed.news[0].title, "First Bitcoin trade");
  EXPECT_LT(state.feed.news[2].datum, state.datum);
  ASSERT_EQ(state.buildings.facilities.size(), 1u);
  Person* founder = state.findFounder();
  ASSERT_NE(founder, nullptr);
  EXPECT_EQ(founder->name, "Joe Miner");
  EXPECT_TRUE(founder->isMale);

  ASSERT_EQ(state.scenario.contacts.size(), 2u);
  EXPECT_EQ(contact(0).name, "Pops");
  // The father starts active with his first line already in the history; that line is the unread
  // message counted at the end. His only event is due twenty days after the start.
  EXPECT_TRUE(contact(0).active);
  EXPECT_EQ(contact(0).all.size(), 64u);
  EXPECT_EQ(contact(0).history.size(), 1u);
  ASSERT_EQ(contact(0).events.size(), 1u);
  EXPECT_EQ(contact(0).events[0].datum, at(2010, 10, 21, 10));
  EXPECT_EQ(contact(1).name, "Mysterious Tipster");
  // The tipster starts inactive, with an empty history and four events. The first is due 4 days
  // and 15 hours after the start, on 2010-10-06 at 01:00.
  EXPECT_FALSE(contact(1).active);
  EXPECT_EQ(contact(1).all.size(), 69u);
  EXPECT_TRUE(contact(1).history.empty());
  std::vector<double> due;
  for (const PhoneContactEvent& e : contact(1).events) due.push_back(e.datum);
  EXPECT_EQ(due, (std::vector<double>{at(2010, 10, 6, 1), at(2011, 1, 7, 15), at(2011, 4, 12, 10), at(2011, 5, 2, 10)}));
  EXPECT_EQ(state.getTotalUnread() >= 1, true);
}

TEST_F(NorthAmericaGame, EveryFirstThreadBranchPaysAndListsTheSteps) {
  // Every branch of the father's first thread meets the money and the challenge.
  for (size_t option = 0; option < 3; option++) {
    SCOPED_TRACE(option);
    // Each branch runs on its own GlobalState and contact list, outside the fixture's game. The
    // money therefore starts at 0, and the expected 2000 is the thread's payment alone.
    GlobalState other(1u);
    other.finance.exchangeRate = 1;
    other.finance.playerCurrency = "$";
    ContactList contacts;
    setupNorthAmericaContacts(contacts, nullptr);
    PhoneContact& father = *contacts[0];
    for (int guard = 0; guard < 100 && !father.history.back()->replies.empty(); guard++) {
      const auto& replies = father.history.back()->replies;
      // Option n is clamped to the last reply. For example, option 2 at a node offering two
      // replies takes index min(2, 1) = 1, and a node with one reply always gives that reply.
      PhoneMessage* next = replies[std::min(option, replies.size() - 1)];
      father.history.push_back(next);
      if (!next->fromPlayer) showContactLine(other, father, *next);
    }
    // Every branch converges on node 29, the end that the father's later follow-ups hang after.
    EXPECT_EQ(father.history.back(), father.all[29].get());
    EXPECT_EQ(other.finance.usd, 2000);
    std::vector<int> ids;
    for (const auto& record : other.scenario.challenges) ids.push_back(record->id);
    EXPECT_EQ(ids, (std::vector<int>{goalOpenShop, goalPcIntoBuild, goalPsuIntoPc, goalHddIntoPc, goalMotherboardIntoPc,
                                     goalCpuIntoMotherboard, goalRamIntoMotherboard, goalPcIntoRoom, goalInstallWinOS,
                                     goalMiningTargetOnCpu, goalMineOneBitcoin}));
  }

  walk(contact(0));
  // 3000 from the start plus the thread's 2000.
  EXPECT_EQ(state.finance.usd, 5000);
  EXPECT_EQ(contact(0).all[26]->text, "Pops sent you $ 2,000.00.");
  EXPECT_EQ(contact(0).all[27]->text, "Pops gave you a challenge: Mine one Bitcoin.");
  EXPECT_EQ(state.scenario.challenges.back()->giver, &contact(0));

  // A tutorial step ends at the next running frame once its marker is set, and not while paused.
  state.completeChallengeIfActive(goalOpenShop);
  // Marking the goal does not remove it at once: a frame at clock speed 0 leaves it listed. The
  // first frame at speed 1 ends it, while the final goal stays.
  state.clock.speed = 0;
  runFrame();
  EXPECT_TRUE(active(goalOpenShop));
  state.clock.speed = 1;
  runFrame();
  EXPECT_FALSE(active(goalOpenShop));
  EXPECT_TRUE(active(goalMineOneBitcoin));
  // Walking it again pays nothing more.
  walk(contact(0));
  // The history already ends on a message without replies, so the second walk takes no step and no
  // line pays again.
  EXPECT_EQ(state.finance.usd, 5000);
}

TEST_F(NorthAmericaGame, TheWinningTechnologyEndsTheScenario) {
  // The tipster's node 13 echoes the secret, but the log must never contain it.
  state.profile.playerSecret = "my cat is called Tachyon";
  // Events 1 and 3 are delivered out of schedule; event 3's thread hands out the objective and its
  // research goals.
  deliver(contact(1), 1);
  walk(contact(1));
  EXPECT_EQ(contact(1).all[13]->text, "my cat is called Tachyon");
  deliver(contact(1), 3);
  walk(contact(1));
  for (int id : {goalNorthAmerica, goalExpertPhysicists, goalUsimTarget, goalTachyonicField, goalSuperluminalParticles,
                 goalDiscoverTelegraph}) EXPECT_TRUE(active(id)) << id;
  EXPECT_EQ(state.knowledge.scenarioSkills.count(techTachyonAntiphone), 1u);
  EXPECT_FALSE(state.workforce.workforceMarket.empty());
  ASSERT_NE(state.coinMarket.getCoinByNick("Usim"), nullptr);
  EXPECT_EQ(state.coinMarket.getCoinByNick("Usim")->ticker, "Universal Simulator");
  EXPECT_EQ(story_test::loggedText().find("my cat is called Tachyon"), std::string::npos);

  runFrame();
  EXPECT_TRUE(active(goalNorthAmerica));
  // Owning the antiphone and moving the clock to the deadline are both set up before a single
  // frame, so the two conditions meet in the same update.
  state.knowledge.companyTechnologies[techTachyonAntiphone] = 1e12;
  // The deadline passes in the same frame: the scenario is still won.
  state.datum = at(2015, 3, 3, 10);
  runFrame();
  EXPECT_FALSE(active(goalNorthAmerica));
  EXPECT_EQ(won, 1);
  EXPECT_EQ(achieved, std::vector<std::string>{"NA"});
  EXPECT_TRUE(lost.empty());
  // After the win, the scenario's completion timer starts at 4.5.
  EXPECT_EQ(state.scenario.scenarioCompleteTimer, 4.5f);
  EXPECT_TRUE(active(goalDiscoverTelegraph));  // never ends
}

TEST_F(NorthAmericaGame, AClockPastTheDeadlineFailsIt) {
  deliver(contact(1), 3);
  walk(contact(1));
  ASSERT_TRUE(active(goalNorthAmerica));
  // With a deadline of 2015-03-03 10:00, nothing is lost one hour before it. At exactly 10:00 the
  // game is lost in mode 0, so reaching the deadline counts as passing it, and the objective
  // leaves the list with no win reported.
  state.datum = at(2015, 3, 3, 9);
  runFrame();
  EXPECT_TRUE(lost.empty());
  state.datum = at(2015, 3, 3, 10);
  runFrame();
  EXPECT_EQ(lost, std::vector<int>{0});
  EXPECT_FALSE(active(goalNorthAmerica));
  EXPECT_EQ(won, 0);
}

}  // namespace
