// Skill levels, expert counts, technologies, the workforce market's candidates and the challenge bookkeeping.
#include <algorithm>
#include <map>
#include <set>

#include "objects/company/CompanyTestSupport.h"
#include "objects/items/ItemsTestSupport.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"

namespace company_test {
namespace {

// The skills a person has learned (progress reached), technologies aside.
// The learned skills the market gave, without the basic operating-system skill that every new employee is
// given on construction (WinOS or Linux user), which the market's own skills cannot be told apart from.
std::set<int> learned(const Person& person) {
  std::set<int> out;
  // A skill counts as learned only once its progress has reached the full learning duration for
  // that id, so partly learned skills are left out.
  for (const auto& [id, progress] : person.skills)
    if (progress >= getLearningDuration(id) && id != skillWindowsUser && id != skillLinuxUser) out.insert(id);
  return out;
}

// Fills the region's name lists before each test: three male first names, three female first names
// and four last names, from which the market names its candidates.
class WorkforceTest : public CompanyTest {
protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Region& region = state.scenario.region;
    region.maleFirstNames = {"Arno", "Bram", "Cyril"};
    region.femaleFirstNames = {"Dara", "Elke", "Fenna"};
    region.lastNames = {"Stone", "Ridge", "Vale", "Moor"};
  }

  // Candidates by their learned skills.
  std::map<std::set<int>, int> bySkills() const {
    std::map<std::set<int>, int> counts;
    // Each candidate is keyed by its whole learned set, so candidates with identical skills add up
    // under one key.
    for (const auto& person : state.workforce.workforceMarket) counts[learned(*person)]++;
    return counts;
  }
};

// The pair count must not depend on which skill is given first, so each case is checked in both
// orders.
TEST(WorkforcePairs, CloseFieldsOfWorkCombineMoreOften) {
  struct Case {
    int first;
    int second;
    int candidates;
  };
  const Case cases[] = {
      {skillScoutingBasic, skillMarketingBasic, 9},        // 54, 55
      {skillHardwareBasic, skillConstructionBasic, 1},     // 48, 58: at least one
      {skillScoutingBasic, skillScoutingAdvanced, 10},     // the same field
      {skillScoutingBasic, skillWindowsUser, 7},           // 54, 51
      {skillManagementB, skillWindowsUser, 9},             // 52, 51
      {skillLinuxUser, skillProgrammingBasic, 9},          // 49, 50
      {skillOverclockingFPGA, skillConstructionBasic, 1},  // 48, 58
      {skillPhyBasic, skillScoutingBasic, 9},              // any other field is 53
  };
  for (const Case& c : cases) {
    // The streamed pair labels a failure with the two ids that produced it.
    EXPECT_EQ(GlobalState::getPairCandidateCount(c.first, c.second), c.candidates) << c.first << "+" << c.second;
    EXPECT_EQ(GlobalState::getPairCandidateCount(c.second, c.first), c.candidates);
  }
}

TEST_F(WorkforceTest, MarketHoldsSinglesPairsAndExpertsAtTheirScoutingLevels) {
  state.initWorkforceMarket();
  // 1254 is the sum of the four level counts checked below: 24 + 146 + 864 + 220.
  EXPECT_EQ(state.workforce.workforceMarket.size(), 1254u);

  std::map<std::set<int>, int> skills = bySkills();
  // The 10 scouting singles and the 7 scouting + WinOS and 5 scouting + Linux pairs look alike once the given
  // OS skill is left out.
  EXPECT_EQ(skills[(std::set<int>{skillScoutingBasic})], 10 + 7 + 5);
  EXPECT_EQ(skills[(std::set<int>{skillScoutingBasic, skillMarketingBasic})], 9);
  EXPECT_EQ(skills[(std::set<int>{skillHardwareBasic, skillConstructionBasic})], 1);
  // Every candidate carries one OS-user skill, which is why learned() drops both.
  for (const auto& person : state.workforce.workforceMarket)
    EXPECT_TRUE(person->hasSkill(skillWindowsUser) || person->hasSkill(skillLinuxUser)) << person->name;

  std::map<int, int> levels;
  for (const auto& person : state.workforce.workforceMarket) {
    levels[person->workforceMarketLevel]++;
    EXPECT_EQ(person->type, personEmployee);
    EXPECT_FALSE(person->name.empty());
    // setWage with no skill floor of 1: at least 0.95 of the regional wage.
    EXPECT_GE(person->hourlyWageGross, 0.95 * 12.0);
  }
  // 3 open candidates for each of 8 basic skills, experts at 3, pairs at 2, the rest at 1.
  EXPECT_EQ(levels[0], 24);
  // 7 * 8 + 10 * 9 = 56 + 90 = 146 candidates at level 1.
  EXPECT_EQ(levels[1], 7 * 8 + 10 * 9);
  EXPECT_EQ(levels[2], 864);
  // 20 * 11 = 220 candidates at level 3.
  EXPECT_EQ(levels[3], 20 * 11);
}

TEST_F(WorkforceTest, RegionSetsTheExpertCountAndTheSeedTheDraws) {
  // With 8 experts the market shrinks from 1254 to 1122. That is 132 fewer, or 11 * 12, which fits
  // 11 expert groups each falling from 20 to 8.
  state.scenario.region.experts = 8;
  state.initWorkforceMarket();
  EXPECT_EQ(state.workforce.workforceMarket.size(), 1122u);

  // The twin gets the same seed and the same region. It is made current only while its market is
  // built, and the fixture's state is restored right after, so the rest of the test runs against
  // the fixture's state.
  GlobalState twin(kSeed);
  twin.scenario.region = state.scenario.region;
  GlobalState::setCurrent(&twin);
  twin.initWorkforceMarket();
  GlobalState::setCurrent(&state);
  ASSERT_EQ(twin.workforce.workforceMarket.size(), 1122u);
  int men = 0;
  // Identical names, sexes, wages and skills at every index show that the seed and region alone
  // fix the whole sequence of draws.
  for (size_t i = 0; i < 1122; i++) {
    const Person& a = *state.workforce.workforceMarket[i];
    const Person& b = *twin.workforce.workforceMarket[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.isMale, b.isMale);
    EXPECT_EQ(a.hourlyWageGross, b.hourlyWageGross);
    EXPECT_EQ(a.skills, b.skills);
    men += a.isMale;
  }
  // This is a loose balance check: with 1122 candidates the men must number more than 374 and
  // fewer than 748.
  EXPECT_GT(men, 1122 / 3);
  EXPECT_LT(men, 1122 * 2 / 3);
}

TEST_F(WorkforceTest, ScenarioScientistsOnlyWhenTheScenarioHasThem) {
  // The range end is exclusive, so skillPhyExpert + 1 takes the expert skill in. With no scenario
  // skills set, nothing is added.
  state.populateWorkforceMarket(skillPhyBasic, skillPhyExpert + 1);
  EXPECT_TRUE(state.workforce.workforceMarket.empty());
  state.knowledge.scenarioSkills = {skillPhyBasic, skillPhyAdvanced, skillPhyExpert};
  state.populateWorkforceMarket(skillPhyBasic, skillPhyExpert + 1);
  // 10 + 10 + 20 experts; no pairs for scenario skills.
  EXPECT_EQ(state.workforce.workforceMarket.size(), 40u);
  std::map<std::set<int>, int> skills = bySkills();
  // The basic-plus-advanced set also counts 10, so the advanced candidates hold the basic skill
  // learned as well.
  EXPECT_EQ(skills[(std::set<int>{skillPhyBasic})], 10);
  EXPECT_EQ(skills[(std::set<int>{skillPhyBasic, skillPhyAdvanced})], 10);
}

TEST_F(CompanyTest, SkillLevelIsTheBestFoundAndNamesWhoHasIt) {
  struct Case {
    std::vector<std::vector<int>> staffSkills;  // per person: even ones in the first facility, odd ones in the second
    int level;
    int who;  // index of the person named, -1 for none
  };
  const Case cases[] = {
      {{}, 0, -1},
      {{{}, {skillTestSubject}}, 0, -1},
      {{{skillManagementB}}, 1, 0},
      {{{skillManagementB}, {skillManagementAdv}}, 2, 1},
      {{{skillManagementAdv}, {skillManagementB}}, 2, 0},
      {{{skillManagementAdv}, {skillManagementAdv}}, 2, 0},
      {{{skillManagementB}, {skillManagementExp}, {skillManagementAdv}}, 3, 1},
      {{{}, {skillManagementB}, {skillManagementB}}, 1, 2},  // the first facility is searched first
  };
  for (const Case& c : cases) {
    // Resetting between cases keeps facilities and staff from earlier cases out of the search.
    state.reset();
    Facility* facilities[] = {state.addFacility(), state.addFacility()};
    std::vector<Person*> persons;
    for (size_t i = 0; i < c.staffSkills.size(); i++) {
      // Even-indexed persons go to the first facility and odd-indexed ones to the second, matching
      // the Case comment.
      Person& p = staff(*facilities[i % 2], "P" + std::to_string(i));
      for (int skill : c.staffSkills[i]) p.addSkill(skill);
      persons.push_back(&p);
    }
    Person* who = nullptr;
    // The level is the highest management skill found: basic 1, advanced 2, expert 3, and 0 with
    // none. On a tie the person found first is kept, as in the case with two advanced managers.
    EXPECT_EQ(state.getManagementLevel(&who), c.level);
    EXPECT_EQ(who, c.who < 0 ? nullptr : persons[c.who]);
    // The overload without an out-parameter must give the same level.
    EXPECT_EQ(state.getManagementLevel(), c.level);
  }
  // Scouting uses its own three ids.
  state.reset();
  staff(*state.addFacility(), "Scout", {skillScoutingAdvanced});
  // Only the advanced scouting skill was added, giving level 2. The management level stays 0
  // because scouting ids are not management ids.
  EXPECT_EQ(state.getScoutingSkillLevel(), 2);
  EXPECT_EQ(state.getManagementLevel(), 0);
  // Holding the advanced skill is enough for companyHasSkill on the basic one, but not on the
  // expert one.
  EXPECT_TRUE(state.companyHasSkill(skillScoutingBasic));
  EXPECT_FALSE(state.companyHasSkill(skillScoutingExpert));
}

TEST_F(CompanyTest, ManagersAreCountedOnceAtTheirHighestLevel) {
  Facility& office = *state.addFacility();
  staff(office, "E", {skillManagementExp});
  staff(office, "A", {skillManagementAdv});
  staff(office, "B1", {skillManagementB});
  staff(office, "B2", {skillManagementB});
  staff(office, "None");
  int expert = 0, advanced = 0, basic = 0;
  // The return value is 5, although only four staff have a management skill, so the person without
  // one is counted too. The three counters start at zero before the call.
  EXPECT_EQ(state.getPersonManagerCount(expert, advanced, basic), 5);
  EXPECT_EQ(expert, 1);
  EXPECT_EQ(advanced, 1);
  EXPECT_EQ(basic, 2);
}

TEST_F(CompanyTest, ExpertCountIsCachedUntilDropped) {
  Facility& office = *state.addFacility();
  staff(office, "A", {skillLinuxUser});
  EXPECT_EQ(state.getExpertCount(skillLinuxUser), 1);
  staff(office, "B", {skillLinuxUser});
  // Still 1 after B is hired: the count from the first call is reused.
  EXPECT_EQ(state.getExpertCount(skillLinuxUser), 1);
  // Dropping another skill's cached count leaves this one cached.
  state.invalidateExpertCount(skillHardwareBasic);
  EXPECT_EQ(state.getExpertCount(skillLinuxUser), 1);
  state.invalidateExpertCount(skillLinuxUser);
  // Dropping this skill's entry forces a recount, which now sees B.
  EXPECT_EQ(state.getExpertCount(skillLinuxUser), 2);
  staff(office, "C", {skillLinuxUser});
  // With no argument every cached count is dropped, so C is seen.
  state.invalidateExpertCount();
  EXPECT_EQ(state.getExpertCount(skillLinuxUser), 3);
}

TEST_F(CompanyTest, TechnologiesOwnedAndInProgress) {
  double duration = getLearningDuration(techCustomCoin);
  EXPECT_EQ(state.getCompanyTechProgress(techCustomCoin), 0);
  state.getCompanyTech()[techCustomCoin] = duration / 2;
  // Progress is stored time over duration: half the duration gives 0.5.
  EXPECT_DOUBLE_EQ(state.getCompanyTechProgress(techCustomCoin), 0.5);
  EXPECT_FALSE(state.companyHasTech(techCustomCoin));
  state.getCompanyTech()[techCustomCoin] = duration * 3;
  // Three times the duration still reads 1, so progress is capped at 1.
  EXPECT_EQ(state.getCompanyTechProgress(techCustomCoin), 1);
  EXPECT_TRUE(state.companyHasTech(techCustomCoin));
  state.getCompanyTech()[techCustomCoin] = -5;
  // A negative stored value reads 0, not a negative fraction.
  EXPECT_EQ(state.getCompanyTechProgress(techCustomCoin), 0);
}

TEST_F(CompanyTest, SkillsInTheScenario) {
  struct Case {
    int id;
    bool always;
  };
  // These ids are in the scenario without any scenario skills being set.
  for (int id : {11, 25, 39, 151, 157}) EXPECT_TRUE(state.isSkillInScenario(id)) << id;
  for (int id : {0, 10, 40, 100, 112, 150, 158, 200, 227, 300, -1}) EXPECT_FALSE(state.isSkillInScenario(id)) << id;
  // These ids count only once they are inserted into scenarioSkills.
  for (int id : {101, 111, 201, 226}) {
    EXPECT_FALSE(state.isSkillInScenario(id)) << id;
    state.knowledge.scenarioSkills.insert(id);
    EXPECT_TRUE(state.isSkillInScenario(id)) << id;
  }
  state.knowledge.scenarioSkills.insert(40);
  // Inserting 40 does not bring it in, so scenarioSkills is consulted only for some ids.
  EXPECT_FALSE(state.isSkillInScenario(40));
}

TEST_F(CompanyTest, HiredCandidatesReturnToTheMarketWhenDue) {
  // Two hire dates lie in the past and one, a day ahead, in the future.
  for (double offset : {-kDay, kDay, -2 * kDay}) {
    auto person = std::make_unique<Person>(personEmployee);
    person->name = "due " + std::to_string(offset);
    state.workforce.hired.push_back({state.datum + offset, std::move(person)});
  }
  // The candidate already on the market keeps index 0.
  state.workforce.workforceMarket.push_back(std::make_unique<Person>(personEmployee));
  // Entries whose date has passed move to the end of the market in the order they were held, not
  // in date order; the future one stays hired.
  state.checkMarketRefill();
  ASSERT_EQ(state.workforce.hired.size(), 1u);
  EXPECT_EQ(state.workforce.hired[0].hireDate, state.datum + kDay);
  ASSERT_EQ(state.workforce.workforceMarket.size(), 3u);
  EXPECT_EQ(state.workforce.workforceMarket[1]->name, "due " + std::to_string(-kDay));
  EXPECT_EQ(state.workforce.workforceMarket[2]->name, "due " + std::to_string(-2 * kDay));
}

TEST_F(CompanyTest, ChallengesCompleteDirectlyOrOnlyWhenRunning) {
  // With no challenge of this type running, the IfActive call records nothing, while
  // completeChallenge records the goal regardless.
  state.completeChallengeIfActive(goalLaunchExchange);
  EXPECT_TRUE(state.scenario.challengeCompleted.empty());
  state.completeChallenge(goalLaunchExchange);
  EXPECT_EQ(state.scenario.challengeCompleted, std::set<int>{goalLaunchExchange});
  state.scenario.challenges.push_back(Challenge::createByType(goalDeposit));
  // Once a goalDeposit challenge is in the list, the IfActive call records it alongside the
  // earlier goal.
  state.completeChallengeIfActive(goalDeposit);
  EXPECT_EQ(state.scenario.challengeCompleted, (std::set<int>{goalLaunchExchange, goalDeposit}));
  EXPECT_EQ(GlobalState::getRequiredRefrigeratorCount(), 200);
}

TEST_F(CompanyTest, IllegalPlantsMustLeaveFloorAndGarage) {
  state.scenario.challenges.push_back(Challenge::createByType(goalSellPlants));
  Item* plant = state.garage->addItem(std::unique_ptr<Item>(items_test::make("planti")), false);
  // While the plant is in the garage the challenge stays open. It completes only after the plant
  // is removed and the check runs again.
  state.checkIllegalPlantChallenge();
  EXPECT_TRUE(state.scenario.challengeCompleted.empty());
  state.garage->removeItem(plant);
  state.checkIllegalPlantChallenge();
  EXPECT_EQ(state.scenario.challengeCompleted.count(goalSellPlants), 1u);
}

}  // namespace
}  // namespace company_test
