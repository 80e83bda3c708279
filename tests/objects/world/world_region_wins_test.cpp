// Each story region played from its start to its win in the running world: the conversations read line by line
// (first option), the goals met as a player meets them, the follow-up threads arriving on the way, the frames
// polling the challenges, and at the end the achievement granted and the scenario-complete window shown.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "core/mods/ModLoader.h"
#include "objects/company/CompanySimContext.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/Donations.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/ConversationEffects.h"
#include "objects/context/GoalIds.h"
#include "objects/story/GoalRules.h"
#include "objects/story/PhoneContact.h"
#include "objects/world/WorldTestSupport.h"

namespace world_region_wins_test {

using world_test::WorldTest;

// Drives a freshly started region through its story until the scenario is won. The goal ids in
// `met` and `order` persist across calls to playToWin, so a second call picks up where the first
// left off and never meets a goal twice.
class RegionWin : public WorldTest {
protected:
  // The base set-up runs first, then the world is pointed at the fixture's own loader. That loader
  // is a member, so it outlives every world call in the test.
  void SetUp() override {
    WorldTest::SetUp();
    world.modLoaderForTests = &loader;
  }
  GlobalState& state() { return world.globalState; }
  bool active(int id) {
    for (const auto& record : state().scenario.challenges)
      if (record->id == id) return true;
    return false;
  }
  // Sets the company's entry for the tech to the tech's whole learning duration, so the goals see
  // it as done without any time being played.
  void own(int tech) { state().getCompanyTech()[tech] = getLearningDuration(tech); }
  // Each new person's skills are cleared before the one skill is added, so every hire counts for
  // that skill alone; for example, hire(40, skillTestSubject) adds forty test subjects to the
  // first facility. The expert count is invalidated once after the loop so the next query
  // recounts.
  void hire(int n, int skill) {
    Facility& facility = *state().buildings.facilities.front();
    for (int i = 0; i < n; i++) {
      auto person = std::make_unique<Person>(personEmployee, makeSimContext(state()));
      person->skills.clear();
      person->addSkill(skill);
      facility.addPerson(std::move(person));
    }
    state().invalidateExpertCount();
  }
  // Reads every contact's open conversation to its end, always taking the first option; true when a line was read.
  bool readConversations() {
    bool read = false;
    for (const auto& held : state().scenario.contacts) {
      PhoneContact& c = *held;
      if (c.history.empty()) continue;
      // shownFirst keeps the last line of a contact from being shown again on later calls, when
      // nothing new has arrived.
      if (!shownFirst.count(c.history.back())) {
        shownFirst.insert(c.history.back());
        // Only the contact's lines are shown; the player's own lines are not.
        if (!c.history.back()->fromPlayer) showContactLine(state(), c, *c.history.back());
      }
      // Follows the first reply of each message until a message has none. The cap of 500 steps
      // keeps a reply chain that loops back on itself from hanging the test.
      for (int guard = 0; guard < 500 && !c.history.back()->replies.empty(); guard++) {
        PhoneMessage* next = c.history.back()->replies.front();
        c.history.push_back(next);
        shownFirst.insert(next);
        if (!next->fromPlayer) showContactLine(state(), c, *next);
        // Special replies are applied as the game applies them, which is how goals and follow-up
        // threads get started here.
        if (next->special != 0) applyReplySpecial(world.globalState, *next, world.assets, world.eventHooks());
        // Only a followed reply counts as progress; showing the last line alone does not.
        read = true;
      }
    }
    return read;
  }
  // The earliest scheduled thread of any contact, or 0 when none.
  double nextThread() {
    // Zero means no event yet: the first event sets the value, and later ones only lower it.
    // Events at 500 and 300 give 300.
    double next = 0;
    for (const auto& c : state().scenario.contacts)
      for (const PhoneContactEvent& e : c->events)
        if (next == 0 || e.datum < next) next = e.datum;
    return next;
  }
  // Plays until the scenario is won: read, meet every running goal the table knows, run a frame; when nothing
  // moves, jump to the next scheduled thread. The goals met are remembered in order.
  void playToWin(const std::map<int, std::function<void()>>& goals, int steps = 400) {
    // Ends as soon as the scenario-complete timer starts, or after the step budget, 400 by
    // default, runs out.
    for (int step = 0; step < steps && state().scenario.scenarioCompleteTimer == 0; step++) {
      bool moved = readConversations();
      std::vector<int> running;
      // The ids are copied first because meeting a goal can change the challenge list while it is
      // being read.
      for (const auto& record : state().scenario.challenges) running.push_back(record->id);
      for (int id : running) {
        auto goal = goals.find(id);
        // Goals the table doesn't know, and goals met in an earlier call, are skipped.
        if (goal == goals.end() || met.count(id)) continue;
        goal->second();
        met.insert(id);
        order.push_back(id);
        moved = true;
      }
      // A frame that adds or drops a challenge also counts as progress.
      const size_t before = state().scenario.challenges.size();
      // These three are reset before every frame: normal speed, last month paid and the phone
      // closed.
      state().clock.speed = 1;
      state().finance.lastMonthPaid = true;
      world.phone.visible = false;
      world.update(0.02);
      moved = moved || state().scenario.challenges.size() != before;
      // When a whole step changed nothing, the date jumps one past the earliest thread so the next
      // frame finds it due. For example, a thread at 1000 moves the date to 1001.
      if (!moved && nextThread() > 0) state().datum = nextThread() + 1;
    }
  }
  void expectWon(const std::string& achievement) {
    // A won game shows the achievement exactly once, opens the pause window on its
    // scenario-complete page and leaves the clock stopped.
    EXPECT_GT(state().scenario.scenarioCompleteTimer, 0);
    EXPECT_EQ(count(achievement), 1) << achievement;
    EXPECT_TRUE(world.pauseWindow.isVisible()) << "the pause window opens on the scenario-complete page";
    EXPECT_EQ(world.pauseWindow.page(), PausePage::scenarioComplete);
    EXPECT_EQ(state().clock.speed, 0);
  }
  bool metGoal(int id) const { return met.count(id) > 0; }

  ModLoader loader;
  std::set<PhoneMessage*> shownFirst;
  std::set<int> met;
  std::vector<int> order;
};

TEST_F(RegionWin, LatinAmericaGoesLegalAnalysesTheSubstanceAndWinsWithTheAntiDrug) {
  startGame(regionLatinAmerica);
  playToWin({
      {goalSellPlants, [this] { state().completeChallenge(goalSellPlants); }},
      {goalStartMining, [this] { state().completeChallenge(goalStartMining); }},
      {goalSubstanceAnalysis, [this] { own(techSubstanceAnalysis); }},
      {goalLatinAmerica, [this] { own(techAntidrug); }},
  });
  // The doctor's second and third threads each handed the next goal.
  EXPECT_TRUE(metGoal(goalSubstanceAnalysis));
  EXPECT_TRUE(metGoal(goalLatinAmerica));
  expectWon("LA");
}

TEST_F(RegionWin, WesternEuropeResearchesQuantumAIBeforeTheDeadline) {
  startGame(regionWestEurope);
  playToWin({
      {goalQuantumLogic, [this] { own(techQuantumLogic); }},
      {goalQuantumProcessor, [this] { own(techQuantumCPU); }},
      {goalQuantumGPU, [this] { own(techQuantumGPU); }},
      {goalQuantumFinal, [this] { own(techQuantumAI); }},
  });
  EXPECT_TRUE(metGoal(goalQuantumFinal)) << "the former boss's thread after the quantum GPU handed the AI goal";
  EXPECT_EQ(state().scenario.contacts.size(), 3u);
  expectWon("EU");
}

TEST_F(RegionWin, AfricaGoesCarbonNegativeAndKeepsUpTheDonations) {
  startGame(regionAfrica);
  playToWin({
      {goalSolar, [this] { own(techSolarBasic); }},
      {51,
       [this] {
         // Total power is set 100 below the negative of the current bill; with a bill of 50, that
         // is -150.
         state().finance.totalPower = -100 - state().getCurrentPowerBill();
         // The cash is twice the target plus a million, enough for the donation below. With the
         // exchange rate at 1, the dollar amounts are used as they stand.
         state().setMoneyUSD(state().getCurrentDonationTargetUSD() * 2 + 1e6);
         state().finance.exchangeRate = 1;
         // The donation is 100000 more than the current target.
         ASSERT_TRUE(applyMoneyDonation(state(), CompanyEventHooks(), state().getCurrentDonationTargetUSD() + 1e5));
       }},
  });
  expectWon("AFRICA");
}

TEST_F(RegionWin, MiddleEastResearchesTheElixirHiresTestSubjectsAndTestsOnHumans) {
  startGame(regionMiddleEast);
  playToWin({
      {goalAgingSuppressant, [this] { own(techAgingDrug); }},
      {goalTestSubjects, [this] { hire(40, skillTestSubject); }},
      {goalMiddleEast, [this] { own(techHumanTesting); }},
  });
  EXPECT_TRUE(metGoal(goalTestSubjects)) << "the doctor's second thread handed the test subjects";
  expectWon("ME");
}

TEST_F(RegionWin, EastEuropeHacksLaunchesItsCoinAndMakesItCredible) {
  startGame(regionEastEurope);
  // The boss's three jobs first, each handed by the follow-up of the one before.
  const std::map<int, std::function<void()>> hacks = {
      {goalWebsiteHack, [this] { own(techHackWebsite); }},
      {goalDatabaseHack, [this] { own(techHackDatabase); }},
      {goalBlockchainHack, [this] { own(techHackBlockchain); }},
  };
  // The game isn't won yet, so this first call uses its whole step budget and returns with the
  // three hacks recorded in order.
  playToWin(hacks);
  EXPECT_EQ(order, (std::vector<int>{goalWebsiteHack, goalDatabaseHack, goalBlockchainHack}));
  // The second call skips the hack goals, which are already in `met`, and gets a fresh budget of
  // steps.
  playToWin({
      {63,
       [this] {
         // The coin's start date is one before the current date, and its public start is the
         // current date.
         Coin* coin = state().coinMarket.addCoin("OWN", "Own coin", "SHA-256", "OWN", state().datum - 1, false);
         coin->source = "BTC";
         coin->publicStartDate = state().datum;
       }},
      {69,
       [this] {
         own(techAudit);
         Coin* coin = state().coinMarket.getCustomCoin();
         const double price = confidencePriceUSD(*coin);
         // Two points at the same confidence price, at 0 and 4e9, make the price flat over that
         // whole span. The wallet is filled to the reserve target before the deposit of that same
         // amount.
         coin->prices.points = {TimeSeriesPoint{0, price}, TimeSeriesPoint{4e9, price}};
         coin->wallet = kCoinReserveTarget;
         ASSERT_TRUE(applyReserveDeposit(state(), kCoinReserveTarget));
       }},
  });
  EXPECT_TRUE(metGoal(goalPublicConfidence)) << "the friend's thread after the launch handed the objective";
  expectWon("EE");
  EXPECT_EQ(count("ICO"), 1);
}

TEST_F(RegionWin, AsiaLaunchesTheExchangeAndReachesHalfTheMarket) {
  startGame(regionAsia);
  playToWin({
      {goalLaunchExchange, [this] { state().completeChallenge(goalLaunchExchange); }},
      {goalAsiaFinal, [this] { state().completeChallengeIfActive(goalAsiaFinal); }},
  });
  EXPECT_TRUE(metGoal(goalAsiaFinal)) << "the partner's second thread handed the market-share goal";
  expectWon("ASIA");
  // The exchange cut is expected to be 0.02 once the region is won.
  EXPECT_DOUBLE_EQ(state().finance.exchangeWeiCut, 0.02);
}

TEST_F(RegionWin, AustraliaGathersAndAnalysesSamplesAndDevelopsTheVaccine) {
  startGame(regionAustralasia);
  playToWin({
      {goalVirusSamples, [this] { own(techVirusSamples); }},
      {goalVirusAnalysis, [this] { own(techVirusAnalysis); }},
      {goalAustraliaStorage, [this] { state().completeChallengeIfActive(goalAustraliaStorage); }},
      {goalAustralia, [this] { own(techVirusVaccine); }},
  });
  EXPECT_TRUE(metGoal(goalAustralia)) << "Sandra's second thread handed the storage goal and with it the objective";
  expectWon("AU");
}

}  // namespace world_region_wins_test
