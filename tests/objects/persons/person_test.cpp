// The person record: kinds, skills and learning rules, wages and age, and who owns the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/Skill.h"
#include "objects/context/SimContext.h"
#include "objects/persons/Person.h"

namespace {

// A year of 365.25 days, in seconds: 31,557,600. It is used only for the age bounds.
constexpr double kYear = 365.25 * 86400;

// The company's part a person keeps, the test's own: a technology map and a seeded random engine.
class PersonTest : public ::testing::Test {
protected:
  // Each call builds a new context, but all of them point at the same map and engine. Every person
  // made from them therefore shares the fixture's technologies and random draws.
  SimContext company() {
    SimContext context;
    context.technologies = &technologies;
    context.random = &random;
    return context;
  }

  std::map<int, double> technologies;
  // A fixed seed makes the draws repeat from run to run. The engine-order test below copies it
  // into a twin engine.
  MersenneTwister random{20260101u};
};

// A person of that kind without the operating-system skills shift workers are given on construction.
Person blank(int kind = personEmployee) {
  Person person(kind);
  // Clears whatever skills the constructor gave, so the tests start from an empty map.
  person.skills.clear();
  return person;
}

// A person who knows the listed skills (set directly, without prerequisites).
Person knowing(std::initializer_list<int> ids, int kind = personEmployee) {
  Person person = blank(kind);
  // Setting progress to the full learning duration makes the skill count as known without teaching
  // its prerequisites.
  for (int id : ids) person.skills[id] = getLearningDuration(id);
  return person;
}

std::unique_ptr<Sprite> figure(int seed) {
  auto sprite = std::make_unique<Sprite>(nullptr);
  // figure(3) has layer 4 = 7 and direction 3, the values the copy test checks.
  for (int i = 0; i < Sprite::kLayers; i++) sprite->layers[i] = seed + i;
  sprite->direction = seed % 8;
  return sprite;
}

std::string lastLogLine() { return gAppLog.lines[gAppLog.getLastIndex()]; }

}  // namespace

TEST_F(PersonTest, KindsDecideShiftsPayHiringResearchJailAndSkillLimit) {
  struct Case {
    int kind;
    bool shifts, paid, hireFire, research, jail, founder, auditor;
    int limit, shift;
  } cases[] = {
      {personFounder, false, false, false, true, true, true, false, 12, 0},
      {personEmployee, true, true, true, true, false, false, false, 12, 1},
      {personTestSubject, false, true, true, false, false, false, false, 1, 0},
      {personAuditor, true, true, true, true, false, false, true, 3, 1},
  };
  // A person built without a context, so this table covers only what the kind alone decides.
  for (const Case& c : cases) {
    Person person(c.kind);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(person.worksInShifts(), c.shifts);
    EXPECT_EQ(person.getsPaidForWork(), c.paid);
    EXPECT_EQ(person.canGetHiredOrFired(), c.hireFire);
    EXPECT_EQ(person.canDoResearch(), c.research);
    EXPECT_EQ(person.canGoToJail(), c.jail);
    EXPECT_EQ(person.isFounder(), c.founder);
    EXPECT_EQ(person.isAuditor(), c.auditor);
    EXPECT_EQ(person.getDefaultSkillLimit(), c.limit);
    EXPECT_EQ(person.shift, c.shift);
    // Every kind starts with error code 22 and no figure until setSprite is called.
    EXPECT_EQ(person.errorCode, 22);
    EXPECT_TRUE(person.isMale);
    EXPECT_EQ(person.sprite, nullptr);
  }
}

TEST_F(PersonTest, AlwaysKnownAndNeverCompleteIds) {
  Person person(personEmployee, company());
  EXPECT_TRUE(person.hasSkill(skillNone));
  EXPECT_TRUE(person.hasSkill(skillAutomatic));
  technologies[techSupport] = 1e12;
  EXPECT_FALSE(person.hasSkill(techSupport));
  EXPECT_EQ(person.getSkillResearchProgress(techSupport), 0);
  // Reading the progress of a never-completing technology resets the company's entry from 1e12 to
  // 0.
  EXPECT_EQ(technologies[techSupport], 0);
}

TEST_F(PersonTest, TechnologiesLiveInTheCompanyAndSkillsInThePerson) {
  Person ann(personEmployee, company());
  Person bob(personEmployee, company());
  // getSkillResearchProgress returns a writable reference. For a technology it points into the
  // company map, for a skill into the person's own map.
  ann.getSkillResearchProgress(techGPUmining) = getLearningDuration(techGPUmining);
  ann.getSkillResearchProgress(skillScoutingBasic) = getLearningDuration(skillScoutingBasic);
  EXPECT_TRUE(bob.hasSkill(techGPUmining));  // the company owns it
  const Person& reader = bob;
  EXPECT_TRUE(reader.hasSkill(techGPUmining));
  // The const path reads through the same company map, not a copy.
  EXPECT_EQ(&reader.getSkillsOrTech(techGPUmining), &technologies);
  EXPECT_FALSE(bob.hasSkill(skillScoutingBasic));
  EXPECT_EQ(ann.skills.count(techGPUmining), 0u);
  EXPECT_EQ(&ann.getSkillsOrTech(techAudit), &technologies);
  // The audit technology is the company's, but the auditor skill belongs to the person.
  EXPECT_EQ(&ann.getSkillsOrTech(skillAuditor), &ann.skills);

  // A skill just short of its learning duration is not known.
  bob.skills[skillLinuxUser] = getLearningDuration(skillLinuxUser) - 1;
  EXPECT_FALSE(bob.hasSkill(skillLinuxUser));
}

TEST_F(PersonTest, TheDefaultTasksDrawFromTheCompanysEngine) {
  // A shift worker's system skill takes one draw of the company's engine, made or loaded; a founder none.
  MersenneTwister twin{20260101u};
  auto nextOf = [](MersenneTwister& engine) { return randomInt(0, 1 << 30, &engine); };
  Person employee(personEmployee, company());
  // The twin copies the draws the fixture engine should make. The employee takes one, the founder
  // none, and the load one, even though the saved skills then replace that draw. If the counts
  // differ, the next values of the two engines differ.
  randomInt(0, 99, &twin);
  Person founder(personFounder, company());
  Person loaded(*employee.save(), nullptr, company());
  randomInt(0, 99, &twin);
  EXPECT_EQ(loaded.skills, employee.skills) << "the saved skills replace the draw";
  EXPECT_EQ(nextOf(random), nextOf(twin));
}

TEST_F(PersonTest, AddSkillLearnsPrerequisitesButNoTechnology) {
  Person person(personEmployee, company());
  person.skills.clear();
  // The skills were cleared first, so every entry below comes from this one call, each at its full
  // learning duration.
  person.addSkill(skillProgrammingFPGA);
  std::set<int> learned;
  for (const auto& [id, progress] : person.skills) {
    learned.insert(id);
    EXPECT_EQ(progress, getLearningDuration(id)) << id;
  }
  // FPGA programming needs programming expert and hardware expert, and so on down.
  std::set<int> expected = {skillProgrammingFPGA, skillProgrammingExpert, skillProgrammingAdvanced, skillHardwareBasic,
                            skillProgrammingBasic, skillHardwareExpert, skillHardwareAdvanced};
  EXPECT_EQ(learned, expected);

  // A technology passed to addSkill is ignored: neither the person's map nor the company's gets an
  // entry.
  person.addSkill(techGPUmining);
  EXPECT_EQ(person.skills.count(techGPUmining), 0u);
  EXPECT_EQ(technologies.count(techGPUmining), 0u);
}

TEST_F(PersonTest, LearningRefusalsComeInOrder) {
  const std::string ok = "SkillOK";
  struct Case {
    const char* what;
    Person person;
    int id;
    std::string expected;
  };
  // Eleven finished skills by raw id, one under the employee limit of twelve.
  std::vector<int> eleven = {11, 14, 17, 20, 23, 26, 29, 32, 37, 24, 15};
  Person withEleven = blank();
  for (int id : eleven) withEleven.skills[id] = getLearningDuration(id);
  Person withTwelve = withEleven;
  withTwelve.skills[skillWindowsUserAdvanced] = getLearningDuration(skillWindowsUserAdvanced);
  // Unfinished learning does not count towards the limit.
  Person elevenAndOneStarted = withEleven;
  // A started skill with progress 1 is not finished, so it does not count towards the limit.
  elevenAndOneStarted.skills[skillMarketingAdv] = 1;

  std::vector<Case> cases;
  cases.push_back({"auditor, other skill", knowing({}, personAuditor), skillLinuxUser, "Only does auditing"});
  cases.push_back({"auditor, audit, missing requirement", knowing({}, personAuditor), techAudit,
                   "Missing requirement: " + getSkillName(skillAuditor)});
  cases.push_back({"auditor, audit", knowing({skillAuditor}, personAuditor), techAudit, ok});
  cases.push_back({"already known", knowing({skillLinuxUser}), skillLinuxUser, "Already known"});
  cases.push_back({"always known", knowing({}), skillAutomatic, "Already known"});
  cases.push_back({"eleven, may take a twelfth", withEleven, skillConstructionAdvanced, ok});
  cases.push_back({"eleven and one started", elevenAndOneStarted, skillConstructionAdvanced, ok});
  cases.push_back({"twelve, full", withTwelve, skillConstructionAdvanced, "Already has maximum number of skills"});
  // The limit is checked before prerequisites, so a full person gets the limit message even for a
  // skill whose requirement is missing.
  cases.push_back({"twelve, full before requirements", withTwelve, skillConstructionExpert,
                   "Already has maximum number of skills"});
  // A technology is not held against the person's skill limit.
  cases.push_back({"twelve, technology", withTwelve, techFanRGB, ok});
  cases.push_back({"first missing requirement", knowing({skillHardwareBasic}), skillWindowsUserExpert,
                   "Missing requirement: " + getSkillName(skillWindowsUserAdvanced)});
  // Requirements are checked in a fixed order. With the first one known, the second missing one is
  // named.
  cases.push_back({"second missing requirement", knowing({skillWindowsUserAdvanced}), skillWindowsUserExpert,
                   "Missing requirement: " + getSkillName(skillHardwareBasic)});
  cases.push_back({"all requirements", knowing({skillWindowsUserAdvanced, skillHardwareBasic}), skillWindowsUserExpert, ok});
  for (Case& c : cases) EXPECT_EQ(c.person.isAllowedToLearn(c.id), c.expected) << c.what;
}

TEST_F(PersonTest, FinishedResearchLandsInTheRightMap) {
  Person person(personEmployee, company());
  // A learned skill is the person's and alerts the company through the step's context; a technology
  // is the company's and alerts nobody.
  std::vector<int> alerted;
  SimContext context;
  context.hooks.researchComplete = [&alerted, &person](Facility*, Person* who, int skill) {
    EXPECT_EQ(who, &person);
    alerted.push_back(skill);
  };
  person.currentResearch = skillMarketingBasic;
  // A finished skill goes into the person's map and fires the context's hook. A finished
  // technology is written at its full duration into the company map from the constructor's
  // context, and the hook is not called.
  person.setSkillLearned(context);
  EXPECT_TRUE(person.hasSkill(skillMarketingBasic));
  EXPECT_EQ(person.currentResearch, 0);
  person.currentResearch = techFPGAmining;
  person.setSkillLearned(context);
  EXPECT_EQ(alerted, std::vector<int>{skillMarketingBasic});
  EXPECT_EQ(technologies[techFPGAmining], getLearningDuration(techFPGAmining));
  EXPECT_EQ(person.skills.count(techFPGAmining), 0u);
  EXPECT_EQ(person.currentResearch, 0);
}

TEST_F(PersonTest, WageFollowsSkillTiersWithinTheDrawnSpread) {
  struct Case {
    const char* what;
    std::vector<int> skills;
    // In the worked cases, one expert gives 9 / (3 × 1.1) ≈ 2.73, and basic, advanced and expert
    // give 14 / (3 × 1.3) ≈ 3.59. Two basics fall under 1, so the floor of 1 applies.
    double factor;  // s / (3 (1 + 0.1 k)), at least 1
  } cases[] = {
      {"no skills: the floor", {}, 1.0},
      {"two basic: still the floor", {11, 14}, 1.0},
      {"one expert", {13}, 9.0 / 3.3},
      {"basic, advanced, expert", {11, 12, 13}, 14.0 / 3.9},
      {"technology entries do not count", {13, techGPUmining}, 9.0 / 3.3},
      {"unfinished skills do not count", {13, -12}, 9.0 / 3.3},
  };
  for (const Case& c : cases) {
    for (uint32_t seed : {1u, 2u, 99u}) {
      Person person = blank();
      // A negative id in the table marks an unfinished skill: it is stored under the positive id
      // with 5 s of progress.
      for (int id : c.skills) person.skills[id < 0 ? -id : id] = id < 0 ? 5 : getLearningDuration(id);
      MersenneTwister generator(seed);
      MersenneTwister twin(seed);
      // The twin makes the same draw as setWage, a spread from 0 to 100 in thousandths. It moves
      // the factor within ±0.05: spread 0 gives factor − 0.05 and spread 100 gives factor + 0.05.
      int spread = randomInt(0, 100, &twin);
      person.setWage(12.0, &generator);
      EXPECT_NEAR(person.hourlyWageGross, (spread * 0.001 + c.factor - 0.05) * 12.0, 1e-9) << c.what;
      EXPECT_GE(person.hourlyWageGross, (c.factor - 0.05) * 12.0 - 1e-9) << c.what;
      EXPECT_LE(person.hourlyWageGross, (c.factor + 0.05) * 12.0 + 1e-9) << c.what;
    }
  }
  // Everything a person can learn still keeps the factor under its ceiling of 40.
  Person expert(personEmployee);
  // Gives every id from basic scouting to expert marketing at full duration.
  for (int id = skillScoutingBasic; id <= skillMarketingExpert; id++) expert.skills[id] = getLearningDuration(id);
  MersenneTwister generator(5);
  expert.setWage(1.0, &generator);
  EXPECT_LT(expert.hourlyWageGross, 40.0);
  EXPECT_GT(expert.hourlyWageGross, 2.0);
}

// Unpaid wage is the wage times the hours worked: 18 × 2 = 36, 8 × 0.5 = 4 and 30 × 1 = 30.
// Termination is 80 hours of wage for employees and test subjects (18 × 80 = 1440, 8 × 80 = 640)
// and nothing for auditors and founders.
TEST_F(PersonTest, UnpaidWageAndTerminationCost) {
  struct Case {
    int kind;
    double wage, worked, unpaid, termination;
  } cases[] = {
      {personEmployee, 18.0, 7200, 36.0, 1440.0},
      {personTestSubject, 8.0, 1800, 4.0, 640.0},
      {personAuditor, 30.0, 3600, 30.0, 0.0},
      {personFounder, 0.0, 3600, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    Person person(c.kind);
    person.hourlyWageGross = c.wage;
    person.timeWorkedSinceLastPay = c.worked;
    EXPECT_DOUBLE_EQ(person.getUnpaidWage(), c.unpaid) << c.kind;
    EXPECT_DOUBLE_EQ(person.getTerminationCost(), c.termination) << c.kind;
  }
}

TEST_F(PersonTest, DateOfBirthGivesAnAgeFrom20To55) {
  const double now = 1600000000.0;
  double youngest = 1e300, oldest = -1e300;
  // Two hundred seeds must each give an age from 20 to 55 years, and between them reach below 25
  // and above 50.
  for (uint32_t seed = 1; seed <= 200; seed++) {
    MersenneTwister generator(seed);
    Person person(personEmployee);
    person.setRandomDOB(now, &generator);
    double age = now - person.dob;
    EXPECT_GE(age, 20 * kYear);
    EXPECT_LE(age, 55 * kYear);
    youngest = std::min(youngest, age);
    oldest = std::max(oldest, age);
  }
  EXPECT_LT(youngest, 25 * kYear);  // the whole range is drawn from
  EXPECT_GT(oldest, 50 * kYear);
  Person old(personEmployee);
  // Accepts a null generator. With now at 0 the birth date lies before the epoch.
  old.setRandomDOB(0, nullptr);  // before 1970: a negative date
  EXPECT_LT(old.dob, 0);
}

TEST_F(PersonTest, SkillSetsStayWithinTheTierOfTheirSkill) {
  // The experts a single skill brings with its prerequisites.
  auto expertsOf = [](int id) {
    Person probe(personEmployee);
    probe.addSkill(id);
    std::set<int> experts;
    for (const auto& [skill, progress] : probe.skills)
      if (getSkillTier(skill) == 3) experts.insert(skill);
    return experts;
  };
  bool sawExtra = false;
  for (uint32_t seed = 1; seed <= 60; seed++) {
    MersenneTwister generator(seed);
    Person basic(personEmployee);
    basic.addSkillSet(skillMarketingBasic, &generator);
    for (const auto& [id, progress] : basic.skills) EXPECT_EQ(getSkillTier(id), 1) << "seed " << seed << " id " << id;
    // At least one seed must give a basic set of more than one skill, or the tier check above
    // would prove little.
    sawExtra = sawExtra || basic.skills.size() > 1;

    Person expert(personEmployee);
    expert.addSkillSet(skillScoutingExpert, &generator);
    std::set<int> others;
    for (const auto& [id, progress] : expert.skills)
      if (getSkillTier(id) == 3 && id != skillScoutingExpert) others.insert(id);
    // At most one further expert skill, with whatever experts its prerequisites bring.
    bool explained = others.empty();
    for (int candidate : others) {
      std::set<int> allowed = expertsOf(candidate);
      // std::includes needs sorted ranges, which std::set gives. The extra experts are explained
      // if one of them brings in all the others as prerequisites.
      if (std::includes(allowed.begin(), allowed.end(), others.begin(), others.end())) explained = true;
    }
    EXPECT_TRUE(explained) << "seed " << seed;
  }
  EXPECT_TRUE(sawExtra);
}

TEST_F(PersonTest, CopiesOwnTheirOwnFigureAndMovesHandItOver) {
  auto original = std::make_unique<Person>(personEmployee);
  original->name = "Ann Example";
  original->skills[skillLinuxUser] = 5;
  original->setSprite(figure(3));
  Sprite* first = original->sprite.get();

  // Hiring copies the candidate: the copy gets a figure of its own.
  Person hired(*original);
  ASSERT_NE(hired.sprite, nullptr);
  EXPECT_NE(hired.sprite.get(), first);
  // figure(3) gives layer 4 = 3 + 4 = 7 and direction 3 % 8 = 3.
  EXPECT_EQ(hired.sprite->layers[4], 7);
  EXPECT_EQ(hired.sprite->direction, 3);
  EXPECT_EQ(hired.name, "Ann Example");
  EXPECT_EQ(hired.skills, original->skills);
  original.reset();  // the candidate leaves; the copy's figure stays valid
  // The copy's figure is still readable after the original and its figure are destroyed.
  EXPECT_EQ(hired.sprite->layers[0], 3);

  // Copy assignment replaces the figure held before.
  Person other(personAuditor);
  other.setSprite(figure(20));
  other = hired;
  EXPECT_NE(other.sprite.get(), hired.sprite.get());
  EXPECT_EQ(other.sprite->layers[0], 3);
  EXPECT_EQ(other.type, personEmployee);
  Person& alias = other;
  // Assigning a person to itself must keep the figure and not free it.
  other = alias;  // self-assignment keeps the figure
  EXPECT_EQ(other.sprite->layers[0], 3);

  // A copy of a person without a figure has none.
  Person bare(personFounder);
  Person bareCopy(bare);
  EXPECT_EQ(bareCopy.sprite, nullptr);

  // Moves hand the figure over.
  Sprite* held = hired.sprite.get();
  Person moved(std::move(hired));
  EXPECT_EQ(moved.sprite.get(), held);
  // The moved-from person is left without a figure.
  EXPECT_EQ(hired.sprite, nullptr);
  Person target(personEmployee);
  target.setSprite(figure(40));
  target = std::move(moved);
  EXPECT_EQ(target.sprite.get(), held);

  // Lists that grow move their persons; every figure is freed once.
  std::vector<Person> staff;
  for (int i = 0; i < 20; i++) {
    Person person(personEmployee);
    person.setSprite(figure(i));
    // Alternates copy and move push_back. Growing the vector relocates the persons each time, so
    // every figure must stay valid and be freed once.
    staff.push_back(i % 2 ? person : std::move(person));
  }
  for (int i = 0; i < 20; i++) EXPECT_EQ(staff[i].sprite->layers[0], i);
  std::vector<Person> copies = staff;
  staff.clear();
  // figure(19) gives layer 8 = 19 + 8 = 27 in the copy after the originals are cleared.
  EXPECT_EQ(copies[19].sprite->layers[8], 27);
}

TEST_F(PersonTest, DumpNamesThePersonNotAddresses) {
  Person person(personEmployee);
  person.name = "Bo Example";
  person.setSprite(figure(1));
  // Job type 8 is research, whose text the job-type table below lists.
  person.currentJobType = 8;
  person.dump();
  std::string line = lastLogLine();
  // rfind with position 0 checks that the line starts with this text.
  EXPECT_EQ(line.rfind("Person: Bo Example, pos=0,0, stayHomeUntil=1970-01-01 00:00:00", 0), 0u) << line;
  EXPECT_NE(line.find("currentJobType=Research and development, currentJobItem=none"), std::string::npos) << line;
  EXPECT_NE(line.find("layers = 1 2 3 4 5 6 7 8 9"), std::string::npos) << line;
  EXPECT_EQ(line.find("0x"), std::string::npos) << line;
}

TEST(PersonWithoutCompany, TechnologiesReadAsUnknownAndWritesAreForgotten) {
  Person person(personEmployee);
  // With no company, the write goes nowhere and the next read gives 0.
  person.getSkillResearchProgress(techGPUmining) = 1e12;
  EXPECT_FALSE(person.hasSkill(techGPUmining));
  EXPECT_EQ(person.getSkillResearchProgress(techGPUmining), 0);
  person.addSkill(skillLinuxUser);
  EXPECT_TRUE(person.hasSkill(skillLinuxUser));
  person.currentResearch = techFanRGB;
  // An empty context has no company to keep the technology, yet the current research is still
  // cleared.
  person.setSkillLearned(SimContext{});  // no company to keep it, nothing to alert
  EXPECT_EQ(person.currentResearch, 0);
  EXPECT_FALSE(person.hasSkill(techFanRGB));
}

TEST(TaskDescription, JobTypeTexts) {
  const char* expected[] = {"Set up moved objects", "Set up hardware components", "Install WinOS", "Install Linux",
                            "Construction", "-", "Sleeping", "Going home", "Research and development"};
  // Indices 0 to 8 map to their texts. Both 9 and -1 give the missing-description text.
  for (int jobType = 0; jobType < 9; jobType++) EXPECT_EQ(getTaskDescription(jobType), expected[jobType]);
  EXPECT_EQ(getTaskDescription(9), "ERROR: task description missing");
  EXPECT_EQ(getTaskDescription(-1), "ERROR: task description missing");
}
