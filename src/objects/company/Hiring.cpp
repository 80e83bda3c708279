// The company's hiring rules: management ratios, the lists, the hire, laying off, shift changes and task moves.
#include "objects/company/Hiring.h"

#include <algorithm>

#include "core/Random.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/context/GoalIds.h"

// Checks and applies staffing changes for a company: whether management can take one more person,
// which market candidates and employees match a skill filter, moving a market candidate into a
// facility, laying off, shift changes and the management level a task move needs. Check functions
// read GlobalState and return a string or a small struct, while hireCandidate, layOff and
// changeShift change the company or the person. Candidates are owned records in
// workforce.workforceMarket. A hire copies the record into the facility, rerolls the record and
// parks it in workforce.hired with a return date. listCandidates fills or refills the market
// before reading it.
const char* const kHireOK = "ALLOK";

namespace {

// The most persons a company without any manager may have, and how many each level of management leads.
enum ManagementSpan : int { unmanagedMost = 5, managedPerManager = 10 };
// Who may move a task of theirs: the founder needs at most basic management, others up to expert.
enum TaskLockCap : int { founderTaskLockCap = 1, employeeTaskLockCap = 3 };

constexpr double kDaySeconds = 86400;

// Caps the kind of the task at index by the person's cap, so a founder's lock is never above 1 and
// anyone else's never above 3; index must be in range, since the caller checks it.
int taskLock(const Person& person, int index) {
  const int cap = person.isFounder() ? founderTaskLockCap : employeeTaskLockCap;
  return std::min(person.tasks[static_cast<size_t>(index)].kind, cap);
}

}  // namespace

// getPersonManagerCount fills the three level counts and returns the head count, and the
// candidate's own management skills are added before the ratios are checked.
std::string reasonCannotHire(const GlobalState& company, const Person& candidate) {
  TRACE("reasonCannotHire");
  int top = 0;
  int executives = 0;
  int managers = 0;
  const int total = company.getPersonManagerCount(top, executives, managers);
  if (candidate.hasSkill(skillManagementExp)) top++;
  if (candidate.hasSkill(skillManagementAdv)) executives++;
  if (candidate.hasSkill(skillManagementB)) managers++;
  const int c = top + executives;
  const int d = c + managers;
  // With no manager at all, even counting the candidate, only the head count limits the hire: 4
  // persons plus the candidate is allowed, 5 plus the candidate is refused.
  if (d == 0) {
    if (total + 1 <= unmanagedMost) return kHireOK;
    return translate("Basic management skill required to handle more than 5 people.");
  }
  // Integer division lets each level be short by up to nine: with 20 persons, one basic manager
  // and nobody else, d is 1, both upper checks pass (0 < 0 and 0 < 0 are false), but 1 < 21 / 10 =
  // 2 refuses the hire.
  if (top < c / managedPerManager) return translate("Need one top manager for every 10 executives.");
  if (c < d / managedPerManager) return translate("Need one executive per 10 operational managers.");
  if (d < (total + 1) / managedPerManager) return translate("Need one manager for every 10 employees.");
  return kHireOK;
}

bool hiringLockedDown(const GlobalState& company) {
  return company.scenario.region.id == regionAustralasia && !company.companyHasTech(techVirusVaccine);
}

// Without a valid index both directions stay -1. base is the task's own lock, but only when it
// exceeds the given management level, and each neighbour's lock replaces base only when it is
// higher than both. For example, with level 1, own lock 2 and next lock 3, down is 3; with
// previous lock 0, up is 2.
TaskMoveCheck reasonCannotMove(const Person& person, int index, int count, int managementLevel) {
  TaskMoveCheck check;
  const int tasks = static_cast<int>(person.tasks.size());
  if (index < 0 || index >= tasks) return check;
  const int own = taskLock(person, index);
  const int base = own > managementLevel ? own : 0;
  // Down needs a task below the index both within count and within the person's list.
  if (index < count - 1 && index + 1 < tasks) {
    const int next = taskLock(person, index + 1);
    check.down = next > managementLevel && next > base ? next : base;
  }
  if (index >= 1) {
    const int previous = taskLock(person, index - 1);
    check.up = previous > managementLevel && previous > base ? previous : base;
  }
  return check;
}

int getManagementSkill(int level) {
  if (level == 1) return skillManagementB;
  if (level == 2) return skillManagementAdv;
  return skillManagementExp;
}

bool hasEverySkill(const Person& person, const std::vector<int>& filter) {
  return std::all_of(filter.begin(), filter.end(), [&](int skill) { return person.hasSkill(skill); });
}

// Scouting 0 gives a limit of 1 and tier 1, 1 gives 1 and 2, 2 gives 2 and 2, and 3 gives 3 and 3.
int candidateFilterLimit(int scoutingLevel) { return std::max(scoutingLevel, 1); }

int searchableTier(int scoutingLevel) { return scoutingLevel < 2 ? scoutingLevel + 1 : scoutingLevel; }

std::vector<Person*> listCandidates(GlobalState& company, const std::vector<int>& filter) {
  TRACE("listCandidates");
  // An empty market is built from scratch; otherwise checkMarketRefill runs before every listing.
  if (company.workforce.workforceMarket.empty())
    company.initWorkforceMarket();
  else
    company.checkMarketRefill();
  const int scouting = company.getScoutingSkillLevel();
  std::vector<Person*> listed;
  for (const auto& person : company.workforce.workforceMarket)
    if (person->workforceMarketLevel <= scouting && hasEverySkill(*person, filter)) listed.push_back(person.get());
  return listed;
}

std::vector<Person*> listEmployees(const GlobalState& company, const std::vector<int>& filter) {
  TRACE("listEmployees");
  std::vector<Person*> listed;
  // The callback returns true on each visit, which keeps forEachEmployee going over every
  // employee.
  company.forEachEmployee([&](Facility&, Person& person) {
    if (hasEverySkill(person, filter)) listed.push_back(&person);
    return true;
  });
  return listed;
}

std::unordered_map<uint64_t, Person*> personsBySerial(const GlobalState& company) {
  std::unordered_map<uint64_t, Person*> found;
  company.forEachEmployee([&](Facility&, Person& person) {
    found[person.serial.get()] = &person;
    return true;
  });
  // Market records are inserted after employees, so for a serial found in both, the map holds the
  // market record.
  for (const auto& person : company.workforce.workforceMarket) found[person->serial.get()] = person.get();
  return found;
}

Person* hireCandidate(GlobalState& company, Person& candidate, Facility& facility, AssetManager* assets,
                      MersenneTwister* generator) {
  TRACE("hireCandidate");
  auto& market = company.workforce.workforceMarket;
  // The candidate is matched by address, so only a record the market itself owns can be hired.
  auto listed = std::find_if(market.begin(), market.end(), [&](const auto& held) { return held.get() == &candidate; });
  if (listed == market.end()) return nullptr;
  // Without a generator the company's own random stream is used, which advances it.
  MersenneTwister* random = generator ? generator : &company.random;
  const double now = company.datum;
  company.invalidateExpertCount();

  // The new employee is the record as it stands and takes its figure: one owner for each figure.
  auto employee = std::make_unique<Person>(candidate);
  employee->setSprite(std::move(candidate.sprite));
  if (employee->sprite) employee->sprite->setAnimation(0, 0);

  // The record becomes somebody else before it leaves the market for a while.
  candidate.isMale = !candidate.isMale;
  candidate.name = company.scenario.region.getRandomName(candidate.isMale, random);
  candidate.setWage(company.scenario.region.wages, random);
  candidate.setRandomDOB(now, random);
  auto figure = std::make_unique<Sprite>(assets);
  figure->loadRandomHuman(candidate.isMale);
  figure->setAnimation(0, 0);
  candidate.setSprite(std::move(figure));

  // From here the new employee belongs to the facility; hired is the pointer the facility returns.
  Person* hired = facility.spawnPerson(std::move(employee), now);
  HiredCandidate away;
  // The return date is counted in seconds: a draw of 100 days gives now plus 8,640,000.
  away.hireDate = now + randomInt(marketReturnFirstDay, marketReturnLastDay, random) * kDaySeconds;
  // The unique_ptr moves out before erase, so the candidate record lives on in workforce.hired,
  // and the candidate reference stays valid.
  away.person = std::move(*listed);
  market.erase(listed);
  company.workforce.hired.push_back(std::move(away));

  // Milestones, counted with the new employee.
  company.invalidateExpertCount();
  if (hired->hasSkill(skillPhyBasic) && company.getExpertCount(skillPhyBasic) > milestonePhysicistsAbove)
    company.completeChallenge(goalExpertPhysicists);
  if (hired->hasSkill(skillChemExpert) && company.getExpertCount(skillChemExpert) > milestoneChemistsAbove)
    company.completeChallenge(goalChemists);
  // Enough test subjects release each person researching human testing who is blocked waiting for
  // them.
  if (hired->hasSkill(skillTestSubject) && company.getExpertCount(skillTestSubject) > milestoneTestSubjectsAbove)
    for (const auto& building : company.buildings.facilities)
      for (const auto& person : building->people)
        if (person->currentResearch == techHumanTesting && person->errorCode == activityWaitingForTestSubjects)
          building->jobs.stopWaitingForObjectToMove(person.get());
  return hired;
}

LayOffCheck checkLayOff(const GlobalState& company, const Person& person) {
  LayOffCheck check;
  check.costUSD = person.getTerminationCost() + person.getUnpaidWage();
  check.localCost = company.getLocalAmount(check.costUSD);
  // The founder check comes first, so a founder is reported as founder even when cash is also
  // short.
  if (!person.canGetHiredOrFired())
    check.block = LayOffBlock::founder;
  else if (check.localCost > company.getLocalCash())
    check.block = LayOffBlock::notEnoughMoney;
  return check;
}

void layOff(GlobalState& company, Person& person) {
  TRACE("layOff");
  company.removePerson(&person);
}

bool changeShift(Person& person, int shift, double now) {
  TRACE("changeShift");
  if (!person.worksInShifts()) return false;
  person.shift = shift;
  // Only a person still staying home after now has their absence reworked.
  if (person.stayHomeUntil > now) {
    double gap = person.stayHomeUntil - now;
    person.setShiftStart(now);
    // Absences of three days or less are not extended after setShiftStart. Above that, one day is
    // added for each whole day while the gap stays above a day: a gap of 4.5 days adds 4 days, and
    // a gap of exactly 4 days adds 3.
    if (gap > kAbsenceKeptAbove)
      while (gap > kAbsenceDay) {
        gap -= kAbsenceDay;
        person.stayHomeUntil += kAbsenceDay;
      }
  }
  return true;
}
