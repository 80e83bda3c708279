// The other regions' challenges on a started game of each region: the catalogue's rows, the hand-overs and their
// set-ups, the markers, the completion boundaries and the failure of the Western Europe objective.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "core/Translator.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/ItemsTestSupport.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"
#include "objects/story/FollowUpCalls.h"
#include "objects/context/GoalIds.h"
#include "objects/story/GoalRules.h"
#include "objects/story/Scenario.h"
#include "objects/story/ScenarioStart.h"

namespace region_challenges_test {

// Each test starts the region it needs through start. The hooks record achievements, wins and loss
// modes so the assertions can check them without ending the game.
class RegionGame : public ::testing::Test {
protected:
  RegionGame() : state(777u) {}
  void SetUp() override {
    // The state stays current for the whole test. TearDown clears it because it is a member that
    // dies with the fixture.
    GlobalState::setCurrent(&state);
    scenarios.loadButtons({});
  }
  void TearDown() override { GlobalState::setCurrent(nullptr); }

  // Starts the first scenario whose region id matches. The recording hooks are installed after the
  // start, so they are in place for every later hand-over and poll.
  void start(int region) {
    for (const auto& button : scenarios.buttons)
      if (button->region.id == region) {
        startScenarioGame(state, *button, items_test::catalogue(), nullptr);
        state.scenario.challengeHooks.achieve = [this](const std::string& code) {
          achieved.push_back(code);
          return true;
        };
        state.scenario.challengeHooks.scenarioWon = [this](bool) { won++; };
        state.scenario.challengeHooks.scenarioLost = [this](int mode) { lost.push_back(mode); };
        return;
      }
    // FAIL records the failure and returns from this helper when no button has the region.
    FAIL() << "no scenario of region " << region;
  }
  // Returns the ids in list order. The tests compare whole vectors, so this also checks the order
  // in which hand-overs insert their records.
  std::vector<int> ids() const {
    std::vector<int> list;
    for (const auto& record : state.scenario.challenges) list.push_back(record->id);
    return list;
  }
  // A nullptr result is how the tests see that a goal has ended and left the list.
  Challenge* find(int id) {
    for (const auto& record : state.scenario.challenges)
      if (record->id == id) return record.get();
    return nullptr;
  }
  // An out-of-range index gives nullptr, and handOverChallenge then receives that as the contact.
  PhoneContact* contact(size_t i) { return i < state.scenario.contacts.size() ? state.scenario.contacts[i].get() : nullptr; }
  // The returned challenge's giver shows which record the contact is attached to. In several
  // regions only the parent objective gets the contact, while the handed goal keeps nullptr.
  Challenge* hand(int type, size_t contactIndex = 0) { return handOverChallenge(state, type, contact(contactIndex)); }
  // Runs one challenge pass with the fixture's hooks but without the rest of a frame. This lets
  // the tests control the clock and the company state between passes.
  void poll() { updateChallenges(state, state.scenario.challengeHooks); }
  // Sets the company's progress on the technology to its full learning duration, which the checks
  // below treat as researched.
  void own(int tech) { state.getCompanyTech()[tech] = getLearningDuration(tech); }
  Facility& facility() { return *state.buildings.facilities.front(); }
  // Adds n employees with that skill to the first facility.
  void hire(int n, int skill) {
    for (int i = 0; i < n; i++) {
      auto person = std::make_unique<Person>(personEmployee, makeSimContext(state));
      // The generated skills are dropped so only the requested skill counts; skill 0 leaves the
      // person with no skills at all.
      person->skills.clear();
      if (skill) person->addSkill(skill);
      facility().addPerson(std::move(person));
    }
    // Called once after all the additions, so the next check counts the new staff.
    state.invalidateExpertCount();
  }
  // Counts shop releases of that key at exactly that time. Times are compared with ==, so the
  // expected time must be built the same way the code builds it.
  size_t releasesOf(const std::string& key, double when) const {
    size_t n = 0;
    for (const auto& [time, type] : state.shop->activationRequired) n += type == key && time == when;
    return n;
  }

  GlobalState state;
  ScenarioSet scenarios;
  std::vector<std::string> achieved;
  std::vector<int> lost;
  int won = 0;
};

// The coin's price is that figure from long before now to long after.
void setPrice(Coin& coin, double price) {
  // Two points with the same price, at time 0 and at 4e9, so any time between them sees exactly
  // that price, whatever the series does between points.
  coin.prices.points.clear();
  coin.prices.points.push_back(TimeSeriesPoint{0, price});
  coin.prices.points.push_back(TimeSeriesPoint{4e9, price});
}

// One row of the challenge catalogue: parent 0 marks a top-level record, and an empty achievement
// marks one that unlocks nothing.
struct RowCase {
  int id;
  const char* title;
  int parent;
  const char* achievement;
};

TEST_F(RegionGame, EveryTypeOfTheOtherRegionsHasItsRowTitleParentAndAchievement) {
  const RowCase rows[] = {
      {goalSellPlants, "Sell all illegal plants", goalGoLegal, ""},
      {goalStartMining, "Start mining crypto currency", goalGoLegal, ""},
      {goalGoLegal, "Go legal", 0, ""},
      {goalSubstanceAnalysis, "Substance analysis", 0, ""},
      {goalMolecularSimulation, "Use computer storage for molecular simulation", goalSubstanceAnalysis, ""},
      {goalHugeStorage, "Set up a PC with 120 TB of storage", goalSubstanceAnalysis, ""},
      {goalChemists, "Train or hire 12 expert chemists", goalSubstanceAnalysis, ""},
      {goalAntiDrug, "Research anti-drug drug", goalLatinAmerica, ""},
      {goalLatinAmerica, "Scenario objective", 0, "LA"},
      {goalQuantumLogic, "Research Quantum Logic Gates", goalQuantumComputing, ""},
      {goalQuantumProcessor, "Research Quantum Processor", goalQuantumComputing, ""},
      {goalQuantumComputing, "Quantum Computing", 0, ""},
      {goalQuantumAI, "Research Quantum AI", goalQuantumFinal, ""},
      {goalQuantumFabricators, "Buy Quantum Fabricators", goalQuantumComputing, ""},
      {goalQuantumGPU, "Research Quantum GPU", goalQuantumComputing, ""},
      {goalQuantumFinal, "Scenario objective", 0, "EU"},
      {goalSolar, "Research solar panel technology", goalAfrica, ""},
      {goalCarbonNegative, "Become carbon negative", goalAfrica, ""},
      {goalDonations, "Help local community", goalAfrica, ""},
      {goalAfrica, "Scenario objectives", 0, "AFRICA"},
      {goalElixir, "Elixir of life", 0, ""},
      {goalAgingSuppressant, "Research aging suppressant", goalElixir, ""},
      {goalBiologists, "Train or hire molecular biologists", goalElixir, ""},
      {goalTestSubjects, "Hire 40 test subjects", goalMiddleEast, ""},
      {goalHumanTesting, "Complete human testing", goalMiddleEast, ""},
      {goalProfitable, "Be profitable on June 10th", goalHeir, ""},
      {goalHeir, "Rightful Heir", 0, ""},
      {goalMiddleEast, "Scenario objective", 0, "ME"},
      {goalWebsiteHack, "Research website hack", 0, ""},
      {goalDatabaseHack, "Research database hack", 0, ""},
      {goalBlockchainHack, "Research blockchain hack", 0, ""},
      {goalLaunchCoin, "Launch a new coin", 0, "ICO"},
      {goalCreateCoin, "Create a new coin on the Coin Market screen", goalLaunchCoin, ""},
      {goalMiningSoftware, "Research Mining Software", goalLaunchCoin, ""},
      {goalSeedNetwork, "Create Seed Network", goalLaunchCoin, ""},
      {goalMineOffering, "Mine coins for the initial offering", goalLaunchCoin, ""},
      {goalSpreadAwareness, "Spread awareness", goalLaunchCoin, ""},
      {goalPublicConfidence, "Scenario objectives", 0, "EE"},
      {goalCoinReserve, "Give 2 million coins to Coin Reserve", goalPublicConfidence, ""},
      {goalDoublePrice, "Double the launch price", goalPublicConfidence, ""},
      {goalAudit, "Hire auditors and audit your company", goalPublicConfidence, ""},
      {goalExchangeShare20, "Start earning money from exchange", goalLaunchExchange, ""},
      {goalExchangeShare40, "Start earning money from exchange", goalLaunchExchange, ""},
      {goalExchangeShare60, "Start earning money from exchange", goalLaunchExchange, ""},
      {goalLaunchExchange, "Launch a new exchange", 0, ""},
      {goalWebApp, "Research and develop the web application", goalLaunchExchange, ""},
      {goalDatabase, "Dedicate disk space to databases", goalLaunchExchange, ""},
      {goalWebServer, "Dedicate CPU to web server", goalLaunchExchange, ""},
      {goalDeposit, "Deposit funds for liquidity", goalLaunchExchange, ""},
      {goalSupport, "Assign employees to customer support", goalLaunchExchange, ""},
      {goalAsiaFinal, "Scenario objective", 0, "ASIA"},
      {goalHalfMarket, "Reach 50% market share with your exchange", goalAsiaFinal, ""},
      {goalVirusAnalysis, "Virus analysis", 0, ""},
      {goalVirusSamples, "Gather virus samples", goalVirusAnalysis, ""},
      {goalVirusRna, "Research Virus RNA", goalVirusAnalysis, ""},
      {goalAustralia, "Scenario objective", 0, "AU"},
      {goalVirusVaccine, "Develop Universal Virus Vaccine", goalAustralia, ""},
      {goalAustraliaStorage, "Set up a PC with 200 TB storage", goalAustralia, ""},
      {goalAustraliaSimulation, "Dedicate PC storage to molecular simulation", goalAustralia, ""},
  };
  for (const RowCase& row : rows) {
    SCOPED_TRACE(row.id);
    // Each row is built by createByType alone, with no state involved, so its title, parent and
    // achievement depend on the type only.
    std::unique_ptr<Challenge> record = Challenge::createByType(row.id);
    EXPECT_EQ(record->id, row.id);
    EXPECT_EQ(record->title, row.title);
    EXPECT_EQ(record->parentId, row.parent);
    EXPECT_EQ(record->achievement, row.achievement);
  }
  // None of them is the default record any more: a fresh state completes none of the never-ending ones.
  for (int never : {goalQuantumAI, goalCarbonNegative, goalDonations, goalHumanTesting, goalExchangeShare20, goalExchangeShare40,
                    goalExchangeShare60, goalHalfMarket, goalVirusRna, goalVirusVaccine}) {
    SCOPED_TRACE(never);
    // Each never-ending type must answer false on the fresh state.
    EXPECT_FALSE(Challenge::createByType(never)->isComplete(state));
  }
}

TEST_F(RegionGame, LatinAmericaListsItsGoalsAndTheObjectiveComesBeforeTheAntiDrugGoal) {
  start(regionLatinAmerica);
  // Handing the legal objective lists its two goals before it.
  hand(goalGoLegal);
  EXPECT_EQ(ids(), (std::vector<int>{goalSellPlants, goalStartMining, goalGoLegal}));
  // 33 is marked always: a target set before the hand-over counts; 32 only while it runs.
  state.scenario.challenges.clear();
  state.scenario.challengeCompleted.clear();
  // completeChallenge marks the mining goal even though it is not listed.
  // completeChallengeIfActive on the plant goal, before the hand-over, leaves no mark.
  state.completeChallenge(goalStartMining);
  state.completeChallengeIfActive(goalSellPlants);
  hand(goalGoLegal);
  // The first pass ends the mining goal from its early mark. The plant goal stays because its mark
  // was never set.
  poll();
  EXPECT_EQ(ids(), (std::vector<int>{goalSellPlants, goalGoLegal}));
  // Now that the plant goal runs, marking it completes it, and the objective then has both marks.
  state.completeChallengeIfActive(goalSellPlants);
  poll();
  EXPECT_TRUE(ids().empty()) << "34 ends in the pass in which both markers are there";

  // Substance analysis lists three goals before itself and takes contact 0 as giver. It also opens
  // four scenario skills and adds the MSIM workload coin, which starts an hour (3600 s) later.
  Challenge* chemistry = hand(goalSubstanceAnalysis);
  EXPECT_EQ(ids(), (std::vector<int>{goalChemists, goalHugeStorage, goalMolecularSimulation, goalSubstanceAnalysis}));
  EXPECT_EQ(chemistry->giver, contact(0));
  for (int skill : {204, 104, 105, 106}) EXPECT_EQ(state.knowledge.scenarioSkills.count(skill), 1u) << skill;
  Coin* msim = state.coinMarket.getCoin("MSIM");
  ASSERT_NE(msim, nullptr);
  EXPECT_EQ(msim->start, state.datum + 3600);
  EXPECT_EQ(msim->algo, "Msim");
  EXPECT_EQ(msim->purpose, kPurposeWorkload);

  // With the list emptied, the anti-drug hand-over puts the region objective before the goal.
  // Owning the anti-drug technology then ends both in one pass and reports LA.
  state.scenario.challenges.clear();
  hand(goalAntiDrug);
  EXPECT_EQ(ids(), (std::vector<int>{goalLatinAmerica, goalAntiDrug}));
  EXPECT_EQ(state.knowledge.scenarioSkills.count(techAntidrug), 1u);
  own(techAntidrug);
  poll();
  EXPECT_TRUE(ids().empty());
  EXPECT_EQ(achieved, (std::vector<std::string>{"LA"}));
  EXPECT_EQ(won, 2) << "39 ends on the won path too";
}

TEST_F(RegionGame, SubstanceAnalysisNeedsAnEmployeeNotOnlyTheCompanysTechnology) {
  start(regionLatinAmerica);
  hand(goalSubstanceAnalysis);
  own(techSubstanceAnalysis);
  // Nobody works for the company: the technology alone does not end it.
  std::vector<std::unique_ptr<Person>> away;
  // The staff are moved into away, which keeps them alive until the test ends. The moved-from
  // slots are then cleared so the facility has nobody.
  for (auto& person : facility().people) away.push_back(std::move(person));
  facility().people.clear();
  poll();
  EXPECT_NE(find(goalSubstanceAnalysis), nullptr);
  // One employee with no skills is enough, so the condition is any employee plus the technology.
  hire(1, 0);
  poll();
  EXPECT_EQ(find(goalSubstanceAnalysis), nullptr);
}

TEST_F(RegionGame, WesternEuropesQuantumGoalsReleasesContactsAndTheDeadline) {
  start(regionWestEurope);
  ASSERT_EQ(state.scenario.contacts.size(), 2u);
  // Handing quantum computing lists its four research and purchase goals before it. Its giver
  // stays null even though contact 0 exists.
  Challenge* quantum = hand(goalQuantumComputing);
  EXPECT_EQ(ids(), (std::vector<int>{goalQuantumLogic, goalQuantumFabricators, goalQuantumProcessor, goalQuantumGPU, goalQuantumComputing}));
  EXPECT_EQ(quantum->giver, nullptr);
  for (int skill : {206, 207, 208}) EXPECT_EQ(state.knowledge.scenarioSkills.count(skill), 1u) << skill;

  // The release times below are offsets from this start time: fabricators at 3 s, the processor at
  // 1 s and the GPU at one day (86400 s).
  const double t = state.datum;
  own(techQuantumLogic);
  poll();
  EXPECT_EQ(releasesOf("quantumfab", t + 3), 1u);
  own(techQuantumCPU);
  poll();
  EXPECT_EQ(releasesOf("quantumCPU", t + 1), 1u);
  // The processor brings a third contact, whose first event is due one week later (604800 s). The
  // GPU then adds a second event only 20 s after the start.
  ASSERT_EQ(state.scenario.contacts.size(), 3u) << "the former boss joins";
  ASSERT_EQ(contact(2)->events.size(), 1u);
  EXPECT_EQ(contact(2)->events[0].datum, t + 604800);
  own(techQuantumGPU);
  poll();
  EXPECT_EQ(releasesOf("quantumGPU", t + 86400), 1u);
  EXPECT_EQ(contact(2)->events.size(), 2u);
  EXPECT_EQ(contact(2)->events[1].datum, t + 20);
  EXPECT_EQ(ids(), (std::vector<int>{goalQuantumFabricators})) << "the fabricators wait for a purchase";
}

TEST_F(RegionGame, QuantumAISetsTheDeadlineAndTheSimulatorTickerStaysEnglish) {
  start(regionWestEurope);
  // A translation of the simulator's name changes its display name only, never the ticker saves key it by.
  gTranslator.translations[{"Universal Simulator", "computer simulation of everything"}] = "Simulateur universel";
  gTranslator.translations[{"Artificial intelligence", ""}] = "Intelligence artificielle";
  hand(goalQuantumAI, 1);
  gTranslator.translations.clear();
  EXPECT_EQ(ids(), (std::vector<int>{goalQuantumFinal, goalQuantumAI}));
  Coin* usim = state.coinMarket.getCoinByNick("Usim");
  ASSERT_NE(usim, nullptr);
  EXPECT_EQ(usim->ticker, "Universal Simulator");
  EXPECT_EQ(usim->start, state.datum + 3600);
  EXPECT_EQ(usim->purpose, kPurposeWorkload);
  // The fail date is 63244800 s after now, that is 732 days of 86400 s each.
  EXPECT_EQ(state.scenario.quantumFailDate, state.datum + 63244800);
  EXPECT_EQ(state.knowledge.scenarioSkills.count(techQuantumAI), 1u);
}

TEST_F(RegionGame, TheQuantumObjectiveFailsOnlyOnceItsDateIsSetAndPast) {
  start(regionWestEurope);
  struct Case {
    double failDate;  // relative to now; 0 = not set
    bool set;
    bool failed;
  };
  const double now = state.datum;
  // No date never fails, and a date 10 s ahead does not fail. A date equal to now does not fail
  // either, so failure needs the clock to be strictly past the date; one second past fails.
  for (const Case& test : {Case{0, false, false}, Case{10, true, false}, Case{0, true, false}, Case{-1, true, true}}) {
    SCOPED_TRACE(test.failDate);
    std::unique_ptr<Challenge> objective = Challenge::createByType(goalQuantumFinal);
    state.scenario.quantumFailDate = test.set ? now + test.failDate : 0;
    EXPECT_EQ(objective->isFailed(state), test.failed);
  }
  // Played: the deadline passes first and the game is lost in mode 1.
  state.scenario.challenges.clear();
  // Handing the AI goal sets the fail date. One second past it, the pass loses the game in mode 1
  // and removes the objective, leaving only the AI goal listed.
  hand(goalQuantumAI, 1);
  state.datum = state.scenario.quantumFailDate + 1;
  poll();
  EXPECT_EQ(lost, (std::vector<int>{1}));
  EXPECT_EQ(ids(), (std::vector<int>{goalQuantumAI}));
}

TEST_F(RegionGame, AfricaOpensTheSolarResearchAndWinsOnlyBelowZeroWithTheDonations) {
  start(regionAfrica);
  // The two hand-overs add the objective and the solar goal only once, ahead of the handed goals,
  // and open six scenario skills.
  hand(goalCarbonNegative);
  hand(goalDonations);
  EXPECT_EQ(ids(), (std::vector<int>{goalAfrica, goalSolar, goalCarbonNegative, goalDonations}));
  for (int skill : {210, 211, 212, 101, 102, 103}) EXPECT_EQ(state.knowledge.scenarioSkills.count(skill), 1u) << skill;
  // The three solar panel generations are scheduled for fixed dates, one minute later in the hour
  // each time.
  EXPECT_EQ(releasesOf("solar0", static_cast<double>(makeTime(2019, 4, 4, 9, 41, 0))), 1u);
  EXPECT_EQ(releasesOf("solar1", static_cast<double>(makeTime(2026, 5, 16, 9, 42, 0))), 1u);
  EXPECT_EQ(releasesOf("solar2", static_cast<double>(makeTime(2031, 9, 21, 9, 43, 0))), 1u);

  // The power balance: exactly 0 is not carbon negative, -0.01 is; the donations equal to the target count.
  state.finance.donationsUSD = state.getCurrentDonationTargetUSD();
  const double bill = state.getCurrentPowerBill();
  state.finance.totalPower = 0 - bill;
  poll();
  EXPECT_NE(find(goalAfrica), nullptr);
  state.finance.totalPower = -0.01 - bill;
  state.finance.donationsUSD = state.getCurrentDonationTargetUSD() - 0.01;
  // Power is below zero, but the donations are 0.01 short, so the objective still waits. Both
  // conditions must hold in the same pass.
  poll();
  EXPECT_NE(find(goalAfrica), nullptr) << "donations behind the target";
  state.finance.donationsUSD = state.getCurrentDonationTargetUSD();
  poll();
  EXPECT_EQ(find(goalAfrica), nullptr);
  EXPECT_EQ(achieved, (std::vector<std::string>{"AFRICA"}));
  // Only the objective leaves the list; its three goals stay listed after the win.
  EXPECT_EQ(ids(), (std::vector<int>{goalSolar, goalCarbonNegative, goalDonations}));
}

TEST_F(RegionGame, MiddleEastBiologyTestSubjectsAndTheirCount) {
  start(regionMiddleEast);
  ASSERT_GE(state.scenario.contacts.size(), 2u);
  // Handing the aging goal with the doctor as contact lists the elixir objective and the
  // biologists goal before it. Here the MSIM coin starts only 600 s later.
  hand(goalAgingSuppressant, 1);
  EXPECT_EQ(ids(), (std::vector<int>{goalElixir, goalBiologists, goalAgingSuppressant}));
  Coin* msim = state.coinMarket.getCoin("MSIM");
  ASSERT_NE(msim, nullptr);
  EXPECT_EQ(msim->start, state.datum + 600) << "ten minutes in the Middle East";
  for (int skill : {104, 105, 106, 107, 108, 109, 213}) EXPECT_EQ(state.knowledge.scenarioSkills.count(skill), 1u) << skill;

  const size_t before = state.workforce.workforceMarket.size();
  // The test-subject goal arrives with no giver and puts the region objective before itself. The
  // market grows by exactly 100 candidates.
  Challenge* subjects = hand(goalTestSubjects, 1);
  EXPECT_EQ(subjects->giver, nullptr);
  EXPECT_EQ(ids(), (std::vector<int>{goalElixir, goalBiologists, goalAgingSuppressant, goalMiddleEast, goalTestSubjects}));
  ASSERT_EQ(state.workforce.workforceMarket.size(), before + 100);
  for (size_t i = before; i < state.workforce.workforceMarket.size(); i++) {
    const Person& candidate = *state.workforce.workforceMarket[i];
    EXPECT_EQ(candidate.type, personTestSubject);
    EXPECT_TRUE(candidate.hasSkill(skillTestSubject));
    EXPECT_EQ(candidate.workforceMarketLevel, 0);
    EXPECT_FALSE(candidate.name.empty());
    // Every new candidate is a level-0 test subject with the test-subject skill, paid within 6% of
    // 8 per hour.
    EXPECT_NEAR(candidate.hourlyWageGross, 8, 8 * 0.06);
  }
  // 39 hired test subjects are not enough, 40 are.
  hire(39, skillTestSubject);
  poll();
  EXPECT_NE(find(goalTestSubjects), nullptr);
  hire(1, skillTestSubject);
  poll();
  EXPECT_EQ(find(goalTestSubjects), nullptr);

  // The aging research ends 52 and 53 in one pass and starts the doctor's next thread.
  const size_t events = contact(1)->events.size();
  own(techAgingDrug);
  poll();
  EXPECT_EQ(find(goalElixir), nullptr);
  EXPECT_EQ(find(goalAgingSuppressant), nullptr);
  EXPECT_GT(contact(1)->events.size() + contact(1)->history.size(), events);
}

TEST_F(RegionGame, EastEuropeNeedsAllFourConditionsOfTheObjectiveInOneFrame) {
  start(regionEastEurope);
  // A custom coin one second old. Its source "BTC" is one of the four conditions toggled below.
  Coin* coin = state.coinMarket.addCoin("OWN", "Own coin", "SHA-256", "OWN", state.datum - 1, false);
  ASSERT_NE(coin, nullptr);
  coin->source = "BTC";
  ASSERT_EQ(state.coinMarket.getCustomCoin(), coin);
  std::unique_ptr<Challenge> objective = Challenge::createByType(goalPublicConfidence);
  struct Case {
    bool audit, price, reserve, coin;
  };
  for (const Case& test : {Case{true, true, true, true}, Case{false, true, true, true}, Case{true, false, true, true},
                           Case{true, true, false, true}, Case{true, true, true, false}}) {
    SCOPED_TRACE(std::to_string(test.audit) + std::to_string(test.price) + std::to_string(test.reserve) + std::to_string(test.coin));
    // Each case resets the audit technology and then sets all four conditions, so nothing carries
    // over from the previous case.
    state.getCompanyTech().erase(techAudit);
    if (test.audit) own(techAudit);
    coin->source = test.coin ? "BTC" : "";
    // At the price boundary, exactly confidencePriceUSD counts and one cent below does not.
    setPrice(*coin, test.price ? confidencePriceUSD(*coin) : confidencePriceUSD(*coin) - 0.01);
    // The reserve is read from donationsUSD: the target counts, and one dollar below does not.
    state.finance.donationsUSD = test.reserve ? kCoinReserveTarget : kCoinReserveTarget - 1;
    // Only the first case, with all four true, completes; each other case drops exactly one
    // condition.
    EXPECT_EQ(objective->isComplete(state), test.audit && test.price && test.reserve && test.coin);
  }
}

TEST_F(RegionGame, EastEuropeAuditorsAndTheBlockchainHacksEnd) {
  start(regionEastEurope);
  // The audit goal is handed with no giver and opens scenario skills 111 and 219.
  Challenge* audit = hand(goalAudit);
  EXPECT_EQ(audit->giver, nullptr);
  for (int skill : {111, 219}) EXPECT_EQ(state.knowledge.scenarioSkills.count(skill), 1u) << skill;
  // An empty market is filled first; the auditors come after its candidates.
  const auto& market = state.workforce.workforceMarket;
  // More than 100 candidates in total shows that the market was filled before the auditors were
  // added. Exactly 100 auditors exist in the whole market, all at its end, so the fill added none
  // of that kind.
  ASSERT_GT(market.size(), 100u);
  EXPECT_EQ(std::count_if(market.begin(), market.end(), [](const auto& p) { return p->type == personAuditor; }), 100);
  for (size_t i = market.size() - 100; i < market.size(); i++) {
    const Person& candidate = *market[i];
    EXPECT_EQ(candidate.type, personAuditor);
    // The audit needs auditors who know the auditing and both systems, as their kind starts with.
    for (int skill : {skillAuditor, skillWindowsUser, skillLinuxUser}) EXPECT_TRUE(candidate.hasSkill(skill)) << skill;
    // Auditor wages lie within 6% of 30 per hour.
    EXPECT_NEAR(candidate.hourlyWageGross, 30, 30 * 0.06);
  }
  hand(goalDoublePrice);
  EXPECT_EQ(ids(), (std::vector<int>{goalAudit, goalPublicConfidence, goalDoublePrice}));
  // The blockchain hack's end cancels the boss's pending threads.
  ASSERT_GE(state.scenario.contacts.size(), 2u);
  // Scheduling the boss's post-database-hack events first gives the end of the blockchain hack
  // something to cancel.
  contact(1)->setupAfterDatabaseHack(state.datum + 100);
  ASSERT_FALSE(contact(1)->events.empty());
  hand(goalBlockchainHack, 1);
  own(techHackBlockchain);
  poll();
  EXPECT_TRUE(contact(1)->events.empty());
}

TEST_F(RegionGame, AsiaDealsSetThePartnersShareAndTheWinLowersIt) {
  start(regionAsia);
  struct Deal {
    int type;
    double cut;
  };
  // Each deal is handed on an emptied list and sets the partner's cut: 0.2, 0.4 and 0.6 for types
  // 73, 74 and 75. The exchange objective gets contact 0 as giver; the deal gets none.
  for (const Deal& deal : {Deal{73, 0.2}, Deal{74, 0.4}, Deal{75, 0.6}}) {
    SCOPED_TRACE(deal.type);
    state.scenario.challenges.clear();
    Challenge* handed = hand(deal.type);
    EXPECT_EQ(ids(), (std::vector<int>{goalLaunchExchange, goalWebApp, goalWebServer, goalDatabase, goalDeposit, goalSupport, deal.type}));
    EXPECT_EQ(handed->giver, nullptr);
    EXPECT_EQ(find(goalLaunchExchange)->giver, contact(0));
    EXPECT_DOUBLE_EQ(state.finance.exchangeWeiCut, deal.cut);
  }
  for (int skill : {220, 221, 222, 223}) EXPECT_EQ(state.knowledge.scenarioSkills.count(skill), 1u) << skill;

  // 80 is marked always: funds deposited count before it is handed. 82 only while it runs.
  state.scenario.challenges.clear();
  state.scenario.challengeCompleted.clear();
  // With nothing listed, any deposit (here 1 dollar) marks the deposit goal once getMarketShare
  // runs.
  state.finance.exchangeDepositUSD = 1;
  state.getMarketShare();
  EXPECT_EQ(state.scenario.challengeCompleted.count(goalDeposit), 1u);
  // The Asia objective's mark is refused before the hand-over and accepted after it. The pass that
  // ends the objective lowers the cut to 0.02 and reports ASIA.
  state.completeChallengeIfActive(goalAsiaFinal);
  EXPECT_EQ(state.scenario.challengeCompleted.count(goalAsiaFinal), 0u);
  hand(goalHalfMarket);
  EXPECT_EQ(ids(), (std::vector<int>{goalAsiaFinal, goalHalfMarket}));
  EXPECT_EQ(find(goalHalfMarket)->giver, nullptr);
  state.completeChallengeIfActive(goalAsiaFinal);
  poll();
  EXPECT_DOUBLE_EQ(state.finance.exchangeWeiCut, 0.02);
  EXPECT_EQ(achieved, (std::vector<std::string>{"ASIA"}));
}

TEST_F(RegionGame, AustraliaPutsTheHandedGoalsFirstUnderTheirParents) {
  start(regionAustralasia);
  // Handing the samples goal puts it first, ahead of its parent and the RNA goal. Its giver stays
  // null, while the parent gets contact 0.
  Challenge* samples = hand(goalVirusSamples);
  EXPECT_EQ(ids(), (std::vector<int>{goalVirusSamples, goalVirusAnalysis, goalVirusRna}));
  EXPECT_EQ(samples->giver, nullptr);
  EXPECT_EQ(find(goalVirusAnalysis)->giver, contact(0));
  for (int skill : {224, 225}) EXPECT_EQ(state.knowledge.scenarioSkills.count(skill), 1u) << skill;
  // 91 is marked always, before its hand-over.
  state.completeChallenge(goalAustraliaSimulation);
  Challenge* storage = hand(goalAustraliaStorage);
  EXPECT_EQ(ids(), (std::vector<int>{goalAustraliaStorage, goalVirusSamples, goalVirusAnalysis, goalVirusRna, goalAustralia,
                                     goalAustraliaSimulation, goalVirusVaccine}));
  EXPECT_EQ(storage->giver, nullptr);
  Coin* msim = state.coinMarket.getCoin("MSIM");
  ASSERT_NE(msim, nullptr);
  EXPECT_EQ(msim->start, state.datum + 3600);
  // The first pass ends the simulation goal from that early mark.
  poll();
  EXPECT_EQ(find(goalAustraliaSimulation), nullptr);
  own(techVirusSamples);
  poll();
  EXPECT_EQ(find(goalVirusSamples), nullptr);
  EXPECT_NE(find(goalVirusRna), nullptr) << "never ends";
  // Owning the vaccine technology ends the region objective and reports AU.
  own(techVirusVaccine);
  poll();
  EXPECT_EQ(find(goalAustralia), nullptr);
  EXPECT_EQ(achieved, (std::vector<std::string>{"AU"}));
}

}  // namespace region_challenges_test
