// What the company knows and can hire: skill levels, expert counts, technologies, the workforce market, challenges.
#include <algorithm>
#include <cstdlib>

#include "core/Trace.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"

namespace {

// Position of a skill on the line of related work fields; skills close on the line combine more often.
struct FieldOfWork {
  // first and last form an inclusive range of skill ids.
  int first;
  int last;
  int position;
};

// clang-format off
const FieldOfWork kFieldsOfWork[] = {
  {skillHardwareBasic, skillOverclockExpert, 48},         // hardware, overclocking
  {skillOverclockingFPGA, skillOverclockingFPGA, 48},     // FPGA overclocking
  {skillLinuxUser, skillLinuxUserExpert, 49},             // Linux
  {skillProgrammingFPGA, skillProgrammingFPGA, 49},       // FPGA programming
  {skillProgrammingBasic, skillProgrammingExpert, 50},    // programming
  {skillWindowsUser, skillWindowsUserExpert, 51},         // WinOS
  {skillManagementB, skillManagementExp, 52},             // management
  {skillScoutingBasic, skillScoutingExpert, 54},          // scouting
  {skillMarketingBasic, skillMarketingExpert, 55},        // marketing
  {skillConstructionBasic, skillConstructionExpert, 58},  // construction
};
// clang-format on
enum FieldOfWorkDefault : int { otherFieldOfWork = 53 };

// The basic and advanced skills a candidate may combine with a second one.
const int kPairSkills[] = {11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27, 29, 30, 32, 33, 37, 38};

enum MarketCounts : int {
  candidatesPerSkill = 10,
  openCandidates = 3,          // the first candidates of a basic skill need no scouting
  pairCandidatesBase = 10,
  lastPairSkill = skillMarketingAdv + 1,  // 39: the highest second skill of a pair
};

// Scouting level a candidate needs, by the tier of its skill.
int marketLevelFor(int tier, int index) {
  if (tier == 3) return skillLevelExpert;
  if (tier == 2) return skillLevelBasic;
  return index < openCandidates ? skillLevelNone : skillLevelBasic;
}

}  // namespace

bool GlobalState::companyHasSkill(int skill) const {
  TRACE("GlobalState::companyHasSkill");
  bool found = false;
  // The lambda returns false once a person has the skill, so that the walk can stop with found
  // still true.
  forEachEmployee([&](Facility&, Person& person) {
    found = person.hasSkill(skill);
    return !found;
  });
  return found;
}

// An expert ends the walk at once. The first advanced person replaces a basic one, and a basic
// person counts only while nothing better has been found. personOut is left untouched when nobody
// qualifies. For example, with A basic, B advanced and C advanced, the result is advanced with B.
int GlobalState::getSkillLevel(Person** personOut, int basic, int advanced, int expert) const {
  TRACE("GlobalState::getSkillLevel");
  int level = skillLevelNone;
  forEachEmployee([&](Facility&, Person& person) {
    if (person.hasSkill(expert)) {
      if (personOut) *personOut = &person;
      level = skillLevelExpert;
      return false;
    }
    if (person.hasSkill(advanced)) {
      if (level < skillLevelAdvanced) {
        if (personOut) *personOut = &person;
        level = skillLevelAdvanced;
      }
    } else if (person.hasSkill(basic) && level == skillLevelNone) {
      if (personOut) *personOut = &person;
      level = skillLevelBasic;
    }
    return true;
  });
  return level;
}

int GlobalState::getManagementLevel(Person** personOut) const {
  return getSkillLevel(personOut, skillManagementB, skillManagementAdv, skillManagementExp);
}

int GlobalState::getScoutingSkillLevel(Person** personOut) const {
  return getSkillLevel(personOut, skillScoutingBasic, skillScoutingAdvanced, skillScoutingExpert);
}

// Counts are cached per skill and stay as they are until invalidateExpertCount runs or advance
// clears the cache at a new month.
int GlobalState::getExpertCount(int skill) {
  TRACE("GlobalState::getExpertCount");
  auto cached = workforce.expertCountCache.find(skill);
  if (cached != workforce.expertCountCache.end()) return cached->second;
  int count = 0;
  forEachEmployee([&](Facility&, Person& person) {
    if (person.hasSkill(skill)) count++;
    return true;
  });
  workforce.expertCountCache[skill] = count;
  return count;
}

void GlobalState::invalidateExpertCount() { workforce.expertCountCache.clear(); }

void GlobalState::invalidateExpertCount(int skill) { workforce.expertCountCache.erase(skill); }

// The three counters are only added to, so the caller must zero them first. Each employee counts
// once, at their highest management level, and the return value is the number of employees walked.
int GlobalState::getPersonManagerCount(int& expert, int& advanced, int& basic) const {
  TRACE("GlobalState::getPersonManagerCount");
  int employees = 0;
  forEachEmployee([&](Facility&, Person& person) {
    employees++;
    if (person.hasSkill(skillManagementExp))
      expert++;
    else if (person.hasSkill(skillManagementAdv))
      advanced++;
    else if (person.hasSkill(skillManagementB))
      basic++;
    return true;
  });
  return employees;
}

const std::map<int, double>& GlobalState::getCompanyTech() const { return knowledge.companyTechnologies; }

std::map<int, double>& GlobalState::getCompanyTech() { return knowledge.companyTechnologies; }

bool GlobalState::companyHasTech(int tech) const {
  auto found = knowledge.companyTechnologies.find(tech);
  // A technology counts as owned only once its progress reaches its full learning duration.
  return found != knowledge.companyTechnologies.end() && found->second >= getLearningDuration(tech);
}

double GlobalState::getCompanyTechProgress(int tech) const {
  TRACE("GlobalState::getCompanyTechProgress");
  auto found = knowledge.companyTechnologies.find(tech);
  if (found == knowledge.companyTechnologies.end()) return 0;
  double duration = getLearningDuration(tech);
  // A present technology with no positive duration counts as complete; otherwise, for example, 30
  // out of 120 gives 0.25.
  if (duration <= 0) return 1;
  return std::clamp(found->second / duration, 0.0, 1.0);
}

bool GlobalState::isSkillInScenario(int skill) const {
  // The range bounds are exclusive. Common skills and techs always count, while scenario ones
  // count only if listed in scenarioSkills.
  if ((skill > skillAutomatic && skill < skillCommonEnd) || (skill > techSTART && skill < techCommonEND)) return true;
  if ((skill > skillScenario && skill < skillSkillsEnd) || (skill > techScenario && skill < techEND))
    return knowledge.scenarioSkills.count(skill) > 0;
  return false;
}

void GlobalState::discoverTechnologiesAtGameStart(double startTime) {
  TRACE("GlobalState::discoverTechnologiesAtGameStart");
  for (int tech = techSTART + 1; tech < techCommonEND; tech++) {
    double date = getTechnologyDate(tech);
    // A date of 0 means the technology has no date. A technology dated before the start is
    // discovered and fully learned, so companyHasTech returns true for it.
    if (date != 0 && startTime > date) {
      knowledge.discoveredTechnologies.insert(tech);
      knowledge.companyTechnologies[tech] = getLearningDuration(tech);
    }
  }
}

int GlobalState::getFieldOfWork(int skill) {
  // The first row whose range holds the skill decides; a skill in no row gets 53.
  for (const FieldOfWork& row : kFieldsOfWork)
    if (skill >= row.first && skill <= row.last) return row.position;
  return otherFieldOfWork;
}

int GlobalState::getPairCandidateCount(int first, int second) {
  // Programming (50) with marketing (55) gives 10 - 5 = 5 candidates, and hardware (48) with
  // construction (58) gives max(1, 0) = 1.
  return std::max(1, pairCandidatesBase - std::abs(getFieldOfWork(first) - getFieldOfWork(second)));
}

void GlobalState::initWorkforceMarket() {
  TRACE("GlobalState::initWorkforceMarket");
  populateWorkforceMarket(skillScoutingBasic, skillCommonEnd);
}

// Candidates are appended, so the existing market is kept.
void GlobalState::populateWorkforceMarket(int first, int end) {
  TRACE("GlobalState::populateWorkforceMarket");
  Region& region = scenario.region;
  const SimContext company = makeSimContext(*this);
  auto makeCandidate = [&](int mainSkill, int secondSkill, int tier, int level) {
    auto person = std::make_unique<Person>(personEmployee, company);
    person->isMale = randomInt(0, 99, &random) < 50;
    person->name = region.getRandomName(person->isMale, &random);
    // A tier-3 candidate without a second skill gets a whole skill set; everyone else gets single
    // skills.
    if (secondSkill == 0 && tier == 3) {
      person->addSkillSet(mainSkill, &random);
    } else {
      person->addSkill(mainSkill);
      if (secondSkill) person->addSkill(secondSkill);
    }
    person->workforceMarketLevel = level;
    person->setWage(region.wages, &random);
    workforce.workforceMarket.push_back(std::move(person));
  };
  for (int skill = first; skill < end; skill++) {
    // Windows user skills, and skills not in the scenario, get no candidates.
    if (skill == skillWindowsUser || !isSkillInScenario(skill)) continue;
    int tier = getSkillTier(skill);
    int count = tier == 3 ? region.experts : candidatesPerSkill;
    for (int i = 0; i < count; i++) makeCandidate(skill, 0, tier, marketLevelFor(tier, i));
    // Only tier 1 and tier 2 skills get pair candidates.
    if (tier != 1 && tier != 2) continue;
    for (int second : kPairSkills) {
      // Requiring second > skill builds each pair only once, from its lower skill.
      if (second <= skill || second > lastPairSkill || !isSkillInScenario(second)) continue;
      int pairs = getPairCandidateCount(skill, second);
      for (int i = 0; i < pairs; i++) makeCandidate(skill, second, tier, skillLevelAdvanced);
    }
  }
}

void GlobalState::checkMarketRefill() {
  TRACE("GlobalState::checkMarketRefill");
  std::vector<HiredCandidate>& hired = workforce.hired;
  auto stays = hired.begin();
  // Hires dated before the current datum go back to the market. The rest are moved forward in
  // their original order, and the tail left over is erased after the loop.
  for (auto entry = hired.begin(); entry != hired.end(); ++entry) {
    if (entry->hireDate < datum) {
      workforce.workforceMarket.push_back(std::move(entry->person));
    } else {
      if (stays != entry) *stays = std::move(*entry);
      ++stays;
    }
  }
  hired.erase(stays, hired.end());
}

// Because the ids are kept in a set, completing a challenge twice has no further effect.
void GlobalState::completeChallenge(int challenge) { scenario.challengeCompleted.insert(challenge); }

void GlobalState::completeChallengeIfActive(int challenge) {
  TRACE("GlobalState::completeChallengeIfActive");
  // Only a challenge that is in the running list is completed.
  for (const auto& running : scenario.challenges)
    if (running->id == challenge) {
      completeChallenge(challenge);
      return;
    }
}

void GlobalState::checkIllegalPlantChallenge() {
  TRACE("GlobalState::checkIllegalPlantChallenge");
  for (const auto& facility : buildings.facilities)
    if (facility->items.getSubTypeCount(stPlantIllegal) > 0) return;
  auto furniture = garage->sections.find(itFurniture);
  if (furniture != garage->sections.end())
    for (const Item* item : furniture->second)
      if (item && item->object && item->object->subtype == stPlantIllegal) return;
  completeChallengeIfActive(goalSellPlants);
}
