// The hiring rules without a window: management ratios, task moves, the lists, the hire and its figure, laying
// off, shift changes, person serials, and what the skills window lists and marks.
#include <algorithm>

#include "core/anim/Sprite.h"
#include "objects/company/CompanyTestSupport.h"
#include "objects/company/Hiring.h"
#include "objects/company/SkillChoice.h"
#include "objects/context/GoalIds.h"

namespace company_test {
namespace {

// Each test starts from CompanyTest's state with fixed region name lists and one facility, home,
// which fill, staff and the hires put people into.
class HiringRules : public CompanyTest {
protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Region& region = state.scenario.region;
    region.maleFirstNames = {"Arno", "Bram"};
    region.femaleFirstNames = {"Dara", "Elke"};
    region.lastNames = {"Stone", "Vale"};
    home = state.addFacility();
    // An 8 by 6 floor, so a hire placed without a door lands in the far corner at x 7 and y 5, as
    // the hire test checks.
    home->setSize(8, 6, 1);
  }
  // n employees, each with the skills given.
  void fill(int n, std::initializer_list<int> skills = {}) {
    // Names repeat on each call (p0, p1, ...), so the tests count people and never look one up by
    // name.
    for (int i = 0; i < n; i++) staff(*home, "p" + std::to_string(i), skills);
  }
  // A person in no facility and not on the market, so reasonCannotHire weighs him against the
  // staff without his being added.
  Person candidate(std::initializer_list<int> skills = {}) {
    Person p(personEmployee);
    for (int skill : skills) p.addSkill(skill);
    return p;
  }
  // A market candidate the company's scouting reaches.
  Person& marketCandidate(std::initializer_list<int> skills = {}) {
    // The market's list owns the record, so the returned reference stays on the same Person while
    // its unique_ptr moves, even into the hired list.
    auto p = std::make_unique<Person>(personEmployee);
    // A fixed name and sex let the hire test see the record come back under another name and as
    // the other sex.
    p->name = "Cand";
    p->isMale = true;
    for (int skill : skills) p->addSkill(skill);
    // A figure of its own, so the hire test can follow that exact Sprite to the new employee.
    p->setSprite(std::make_unique<Sprite>(nullptr));
    state.workforce.workforceMarket.push_back(std::move(p));
    return *state.workforce.workforceMarket.back();
  }
  // Set in SetUp from state.addFacility(); every test's staff live here.
  Facility* home = nullptr;
};

TEST_F(HiringRules, ManagementRatiosDecideAHire) {
  struct Case {
    const char* what;
    int plain;
    int basic;
    int executives;
    std::initializer_list<int> candidateSkills;
    const char* expected;
  };
  // Worked from the rows: five people need no manager, and a sixth needs basic management unless
  // he brings it; 17 plain plus one basic manager plus the hire makes 19 and passes, while 18 plus
  // one plus the hire makes 20 and fails; with 10 executives, any hire short of the expert grade
  // breaks the top-manager ratio.
  const Case cases[] = {
      {"four unmanaged take a fifth", 4, 0, 0, {}, "ALLOK"},
      {"five unmanaged refuse a sixth", 5, 0, 0, {}, "Basic management skill required to handle more than 5 people."},
      {"a basic manager candidate manages himself in", 5, 0, 0, {skillManagementB}, "ALLOK"},
      {"one basic manager grows to 19", 17, 1, 0, {}, "ALLOK"},
      {"and refuses the 20th", 18, 1, 0, {}, "Need one manager for every 10 employees."},
      {"ten executives refuse a plain hire", 0, 0, 10, {}, "Need one top manager for every 10 executives."},
      {"and a basic manager", 0, 0, 10, {skillManagementB}, "Need one top manager for every 10 executives."},
      {"but not a management expert", 0, 0, 10, {skillManagementExp}, "ALLOK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so each row starts from exactly its own counts.
    home->people.clear();
    fill(c.plain);
    fill(c.basic, {skillManagementB});
    fill(c.executives, {skillManagementAdv});
    Person hire = candidate(c.candidateSkills);
    // "ALLOK" is the text of an allowed hire; any other text is the refusal shown.
    EXPECT_EQ(reasonCannotHire(state, hire), c.expected);
  }
}

TEST_F(HiringRules, ACandidateWithThreeManagementSkillsCountsInEachWhileStaffCountOnce) {
  // Nine executives who are also basic managers count once, at their highest level; the candidate with 14, 15
  // and 16 adds one to each: top 1, executives 10, managers 1: 1 >= 11 / 10 holds.
  fill(9, {skillManagementB, skillManagementAdv});
  Person both = candidate({skillManagementB, skillManagementAdv, skillManagementExp});
  EXPECT_EQ(reasonCannotHire(state, both), "ALLOK");
  // Twenty executives: the expert candidate makes 1 top, 21 executives: 1 < 21 / 10.
  fill(11, {skillManagementAdv});
  EXPECT_EQ(reasonCannotHire(state, both), "Need one top manager for every 10 executives.");
}

TEST_F(HiringRules, TaskMovesNeedTheManagementOfTheirLock) {
  Person worker(personEmployee);
  Person founder(personFounder);
  // The lock of every task is its kind: 1 work, 2 going home, 3 sleep.
  auto kinds = [](const Person& p) {
    std::vector<int> out;
    for (const Task& t : p.tasks) out.push_back(t.kind);
    return out;
  };
  // Work, going home and sleep must all be present for the sleep index below to mean anything.
  ASSERT_GE(worker.tasks.size(), 3u);
  const int n = static_cast<int>(worker.tasks.size());
  const auto k = kinds(worker);
  // Index of the first sleep task; the assert below fails the test when there is none.
  const int sleep = static_cast<int>(std::find(k.begin(), k.end(), taskSleep) - k.begin());
  ASSERT_LT(sleep, n);
  // Levels 0 to 3 are none, basic, advanced and expert, the grades getManagementSkill maps at the
  // end.
  for (int level = 0; level <= 3; level++) {
    SCOPED_TRACE(level);
    for (int i = 0; i < n; i++) {
      // As the checks below read a TaskMoveCheck, -1 is a blank slot with no neighbour, 0 is an
      // allowed move and a positive value is the management level the move needs.
      const TaskMoveCheck m = reasonCannotMove(worker, i, n, level);
      if (i == 0) {
        EXPECT_EQ(m.up, -1) << "the first task's up slot is blank";
      }
      if (i == n - 1) {
        EXPECT_EQ(m.down, -1) << "the last task's down slot is blank";
      }
      if (level == 0) {
        EXPECT_NE(m.up, 0) << "no management: every arrow red";
        EXPECT_NE(m.down, 0);
      }
      if (level == 3) {
        EXPECT_LE(m.up, 0) << "an expert moves anything";
        EXPECT_LE(m.down, 0);
      }
      // Moving sleep up, or moving the task after it up across it, takes level 3; i > 0 keeps the
      // first task's blank up slot out of this check.
      if (level < 3 && (i == sleep || i == sleep + 1) && i > 0) {
        EXPECT_EQ(m.up, 3) << "sleep, or past it, needs an expert";
      }
    }
  }
  const int fn = static_cast<int>(founder.tasks.size());
  for (int i = 0; i < fn; i++) {
    // At level 1, basic management, every founder move is either allowed or blank.
    const TaskMoveCheck m = reasonCannotMove(founder, i, fn, 1);
    EXPECT_LE(m.up, 0) << "the founder needs at most basic management";
    EXPECT_LE(m.down, 0);
  }
  // One task: both slots blank.
  Person single(personEmployee);
  // Shrinking to one keeps only the first task; the fill value would be used only for growing.
  single.tasks.resize(1, single.tasks.front());
  const TaskMoveCheck one = reasonCannotMove(single, 0, 1, 3);
  EXPECT_EQ(one.up, -1);
  EXPECT_EQ(one.down, -1);
  EXPECT_EQ(getManagementSkill(1), skillManagementB);
  EXPECT_EQ(getManagementSkill(2), skillManagementAdv);
  EXPECT_EQ(getManagementSkill(3), skillManagementExp);
}

TEST_F(HiringRules, ScoutingZeroListsOnlyMarketLevelZeroAndTheFilterNarrows) {
  // Fills the market; with no scouting, only records of market level 0 are listed, and they are
  // fewer than the whole market.
  state.initWorkforceMarket();
  const std::vector<Person*> open = listCandidates(state, {});
  ASSERT_FALSE(open.empty());
  for (const Person* p : open) EXPECT_EQ(p->workforceMarketLevel, 0);
  EXPECT_LT(open.size(), state.workforce.workforceMarket.size());
  const std::vector<Person*> scouts = listCandidates(state, {skillScoutingBasic});
  for (const Person* p : scouts) EXPECT_TRUE(p->hasSkill(skillScoutingBasic));
  EXPECT_LT(scouts.size(), open.size());
  // Levels 0 and 1 both give 1, and from there the limit equals the level.
  EXPECT_EQ(candidateFilterLimit(0), 1);
  EXPECT_EQ(candidateFilterLimit(1), 1);
  EXPECT_EQ(candidateFilterLimit(2), 2);
  EXPECT_EQ(candidateFilterLimit(3), 3);

  // Two hardware-only staff and one with both skills: a filter of both skills matches 1 and
  // hardware alone matches all 3, so a listed employee must hold every skill in the filter.
  fill(2, {skillHardwareBasic});
  staff(*home, "both", {skillHardwareBasic, skillMarketingBasic});
  EXPECT_EQ(listEmployees(state, {skillHardwareBasic, skillMarketingBasic}).size(), 1u);
  EXPECT_EQ(listEmployees(state, {skillHardwareBasic}).size(), 3u);
}

TEST_F(HiringRules, AHireCopiesTheRecordWhichHandsOverItsFigureAndComesBackAsSomebodyElse) {
  marketCandidate();  // the market is not empty after the hire: the search refills it, not makes it anew
  Person& record = marketCandidate({skillHardwareBasic});
  Sprite* figure = record.sprite.get();
  // Kept to show that the hire gets a new serial and that personsBySerial does not find the record
  // while it waits.
  const uint64_t recordSerial = record.serial.get();
  const size_t before = state.workforce.workforceMarket.size();
  Person* hired = hireCandidate(state, record, *home, nullptr);
  ASSERT_NE(hired, nullptr);
  EXPECT_EQ(hired->name, "Cand");
  EXPECT_EQ(hired->sprite.get(), figure) << "the figure moved to the new employee";
  EXPECT_NE(hired->serial.get(), recordSerial);
  // Home is 8 by 6, so its far corner is x 7, y 5.
  EXPECT_EQ(hired->x, 7) << "no door: the far corner";
  EXPECT_EQ(hired->y, 5);
  EXPECT_EQ(home->people.back().get(), hired);
  EXPECT_EQ(state.workforce.workforceMarket.size(), before - 1);
  ASSERT_EQ(state.workforce.hired.size(), 1u);
  const HiredCandidate& away = state.workforce.hired.front();
  EXPECT_EQ(away.person.get(), &record) << "the record itself waits to come back";
  EXPECT_FALSE(record.isMale) << "as the other sex";
  EXPECT_NE(record.name, "Cand");
  ASSERT_NE(record.sprite, nullptr);
  EXPECT_NE(record.sprite.get(), figure) << "with a figure of its own";
  // The return date lies a whole number of days ahead, from 90 to 360.
  const double days = (away.hireDate - state.datum) / kDay;
  EXPECT_GE(days, 90);
  EXPECT_LE(days, 360);
  EXPECT_EQ(days, static_cast<int>(days));
  EXPECT_EQ(personsBySerial(state).count(recordSerial), 0u) << "a record away from the market is not listable";
  EXPECT_EQ(hireCandidate(state, record, *home, nullptr), nullptr) << "a record off the market cannot be hired twice";
  // Back after its date.
  state.datum = away.hireDate + 1;
  listCandidates(state, {});
  EXPECT_TRUE(state.workforce.hired.empty());
  EXPECT_EQ(state.workforce.workforceMarket.back().get(), &record);
}

TEST_F(HiringRules, HiringMilestonesFireAboveTheirCounts) {
  // Nine staffed physicists plus one hire make ten, which completes goalExpertPhysicists.
  fill(9, {skillPhyBasic});
  hireCandidate(state, marketCandidate({skillPhyBasic}), *home, nullptr);
  EXPECT_TRUE(state.scenario.challengeCompleted.count(goalExpertPhysicists)) << "the 10th physicist";
  // Eleven staffed chemists leave goalChemists open; the hired twelfth completes it.
  fill(11, {skillChemExpert});
  EXPECT_FALSE(state.scenario.challengeCompleted.count(goalChemists));
  hireCandidate(state, marketCandidate({skillChemExpert}), *home, nullptr);
  EXPECT_TRUE(state.scenario.challengeCompleted.count(goalChemists));
}

TEST_F(HiringRules, LayingOffCostsUnpaidWageAndLayOffCostAndNeverTheFounder) {
  Person& worker = staff(*home, "w");
  worker.hourlyWageGross = 20;
  // Ten hours worked at 20 an hour stay unpaid, so the cost holds a wage part besides the
  // termination cost.
  worker.timeWorkedSinceLastPay = 3600 * 10;
  Person& founder = staff(*home, "f", {}, personFounder);
  // At 2 local per USD, setting localCost / 2 in USD leaves exactly localCost in local cash.
  state.finance.exchangeRate = 2;
  const LayOffCheck check = checkLayOff(state, worker);
  EXPECT_DOUBLE_EQ(check.costUSD, worker.getTerminationCost() + worker.getUnpaidWage());
  ASSERT_GT(check.costUSD, 0);
  state.setMoneyUSD(check.localCost / 2);  // exactly the local cost in cash
  EXPECT_EQ(checkLayOff(state, worker).block, LayOffBlock::none) << "equal cash is enough";
  // One cent short in USD blocks the lay-off.
  state.setMoneyUSD(check.localCost / 2 - 0.01);
  EXPECT_EQ(checkLayOff(state, worker).block, LayOffBlock::notEnoughMoney);
  // Ample cash, so the founder's refusal cannot come from money.
  state.setMoneyUSD(1e9);
  EXPECT_EQ(checkLayOff(state, founder).block, LayOffBlock::founder);
  layOff(state, worker);
  // Home held the worker and the founder; only the founder is left.
  EXPECT_EQ(home->people.size(), 1u);
}

TEST_F(HiringRules, AShiftChangeKeepsWholeDaysOfALongAbsence) {
  struct Case {
    double daysAway;
    int keptDays;
  };
  // An absence of more than 3 days keeps its whole days (3.5 keeps 3, 5.25 keeps 5); 3 days or
  // less keeps none.
  const Case cases[] = {{3.5, 3}, {3.0, 0}, {2.0, 0}, {5.25, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.daysAway);
    Person p(personEmployee);
    p.shift = 1;
    p.stayHomeUntil = state.datum + c.daysAway * kDay;
    // A person already on shift 3 with its start set now gives the stayHomeUntil that a change to
    // shift 3 starts from.
    Person reference(personEmployee);
    reference.shift = 3;
    reference.setShiftStart(state.datum);
    ASSERT_TRUE(changeShift(p, 3, state.datum));
    EXPECT_EQ(p.shift, 3);
    EXPECT_DOUBLE_EQ(p.stayHomeUntil, reference.stayHomeUntil + c.keptDays * kDay);
  }
  Person founder(personFounder);
  // A founder's shift cannot be changed.
  EXPECT_FALSE(changeShift(founder, 2, state.datum));
}

TEST(PersonSerial, ACopyIsAnotherPersonAMoveKeepsTheNumber) {
  Person a(personEmployee);
  Person b(a);
  // A copy gets a serial of its own.
  EXPECT_NE(a.serial.get(), b.serial.get());
  const uint64_t kept = a.serial.get();
  Person c(std::move(a));
  EXPECT_EQ(c.serial.get(), kept);
  EXPECT_NE(a.serial.get(), kept) << "the emptied source is nobody listed";
  b = c;
  EXPECT_NE(b.serial.get(), kept) << "assigning keeps one's own number";
}

TEST_F(HiringRules, TheSkillsWindowListsByModeAndScenario) {
  // Search criteria lists skills only, from basic scouting to expert marketing; research target
  // goes on into technologies and ends at techPreinstallWinOS until scenario entries are added,
  // after which techSupport ends the list and skillPhyBasic appears in it.
  const std::vector<int> skills = listedSkills(state, skillModeSearchCriteria, 0);
  EXPECT_EQ(skills.front(), skillScoutingBasic);
  EXPECT_EQ(skills.back(), skillMarketingExpert) << "no scenario skills outside their scenario";
  for (int id : skills) EXPECT_FALSE(isTechnologyId(id));
  const std::vector<int> research = listedSkills(state, skillModeResearchTarget, 0);
  EXPECT_EQ(research.back(), techPreinstallWinOS);
  state.knowledge.scenarioSkills.insert(skillPhyBasic);
  state.knowledge.scenarioSkills.insert(techSupport);
  const std::vector<int> scenario = listedSkills(state, skillModeResearchTarget, 0);
  EXPECT_TRUE(std::count(scenario.begin(), scenario.end(), skillPhyBasic));
  EXPECT_EQ(scenario.back(), techSupport);
  // Missing requirement lists just the technology asked for, or nothing when the scenario lacks
  // it.
  EXPECT_EQ(listedSkills(state, skillModeMissingRequirement, techGPUmining), std::vector<int>{techGPUmining});
  EXPECT_TRUE(listedSkills(state, skillModeMissingRequirement, techAudit).empty()) << "not in this scenario";

  EXPECT_EQ(progressFillWidth(0), 0);
  EXPECT_EQ(progressFillWidth(0.004), 1) << "0.4 % fills one pixel";
  // Half gives 123 of the 246 pixels, and 2 is held to the full 246.
  EXPECT_EQ(progressFillWidth(0.5), 123);
  EXPECT_EQ(progressFillWidth(2), 246);
  // The confirmation shows for a technology in research target and missing requirement mode, but
  // not in search criteria, and not for the test subject and auditor skills.
  EXPECT_FALSE(skillConfirmShown(skillModeResearchTarget, skillTestSubject));
  EXPECT_FALSE(skillConfirmShown(skillModeResearchTarget, skillAuditor));
  EXPECT_TRUE(skillConfirmShown(skillModeResearchTarget, techGPUmining));
  EXPECT_FALSE(skillConfirmShown(skillModeSearchCriteria, techGPUmining));
  EXPECT_TRUE(skillConfirmShown(skillModeMissingRequirement, techGPUmining));
  // Returns 0 when the level held already reaches the one wanted, or when level 1 is wanted;
  // otherwise it returns the scouting skill of the level wanted, basic for 2 and expert for 3.
  EXPECT_EQ(scoutingSkillNeeded(0, 1), 0);
  EXPECT_EQ(scoutingSkillNeeded(0, 2), skillScoutingBasic);
  EXPECT_EQ(scoutingSkillNeeded(1, 2), 0);
  EXPECT_EQ(scoutingSkillNeeded(2, 3), skillScoutingExpert);
  EXPECT_EQ(scoutingSkillNeeded(3, 3), 0);
}

TEST_F(HiringRules, ProgressMarksAndResearchers) {
  Person& p = staff(*home, "r", {skillHardwareBasic});
  EXPECT_EQ(skillProgressMark(state, nullptr, skillHardwareBasic), progressNoMark) << "a skill without a person";
  // A held skill is complete, an untouched one is not started, and a progress of 1 marks it
  // started.
  EXPECT_EQ(skillProgressMark(state, &p, skillHardwareBasic), progressComplete);
  EXPECT_EQ(skillProgressMark(state, &p, skillHardwareExpert), progressNotStarted);
  p.skills[skillHardwareAdvanced] = 1;
  EXPECT_EQ(skillProgressMark(state, &p, skillHardwareAdvanced), progressStarted);
  // With no person, a technology is read from the company's tech, and at its full learning
  // duration it counts as complete.
  EXPECT_EQ(skillProgressMark(state, nullptr, techGPUmining), progressNotStarted);
  state.getCompanyTech()[techGPUmining] = getLearningDuration(techGPUmining);
  EXPECT_EQ(skillProgressMark(state, nullptr, techGPUmining), progressComplete);
  p.currentResearch = techASICmining;
  staff(*home, "s").currentResearch = techASICmining;
  // Counts the staff whose currentResearch is the technology; here both of them.
  EXPECT_EQ(researchersOf(state, techASICmining), 2);
  const std::vector<int> enabled = skillsEnabledBy(state, skillHardwareBasic);
  // Basic hardware's list of enabled skills contains advanced hardware.
  EXPECT_TRUE(std::count(enabled.begin(), enabled.end(), skillHardwareAdvanced));
}

}  // namespace
}  // namespace company_test
