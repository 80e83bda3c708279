// The job board: storing, finding and completing jobs, item moves and removals, and the waiting persons.
#include "objects/facility/Job.h"

#include <limits>

#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/items/Item.h"

namespace {

// The time of the facility's context: a step's, else its company's; 0 without a facility.
double timeOf(const Facility* facility) { return facility ? facility->currentContext().now : 0; }

// Sentinel that orderOf returns for an item without a job. No row holds this key, so looking it up
// in a row finds nothing.
constexpr uint64_t kNoOrder = std::numeric_limits<uint64_t>::max();

}  // namespace

uint64_t JobBoard::orderOf(const Item* item) const {
  auto it = itemOrder.find(item);
  return it == itemOrder.end() ? kNoOrder : it->second;
}

// An item keeps the order number from its first job, so every job type on it sorts at the same
// place in its own row. For example, items A then B get 0 and 1, and a later job of any type on A
// still sorts ahead of B.
Job* JobBoard::add(const Job& job) {
  TRACE("JobBoard::add");
  uint64_t order = orderOf(job.item);
  if (order == kNoOrder) {
    order = nextOrder++;
    itemOrder[job.item] = order;
  }
  // operator[] creates the entry or overwrites it, so an earlier job of the same type and item is
  // replaced together with its assignee. The returned pointer stays valid until that entry is
  // erased, because std::map nodes do not move.
  Job& stored = jobs[job.type][order];
  stored = job;
  return &stored;
}

Job* JobBoard::get(int type, const Item* item) {
  TRACE("JobBoard::get");
  auto row = jobs.find(type);
  if (row == jobs.end()) return nullptr;
  // An item with no job looks up kNoOrder, which gives null.
  auto it = row->second.find(orderOf(item));
  return it == row->second.end() ? nullptr : &it->second;
}

void JobBoard::erase(int type, const Item* item) {
  auto row = jobs.find(type);
  if (row == jobs.end()) return;
  // The item's order number is dropped only once no row holds it, because all its job types share
  // that number. An emptied row is removed, so jobsOfType and size see only live types.
  row->second.erase(orderOf(item));
  if (row->second.empty()) jobs.erase(row);
  for (const auto& [otherType, other] : jobs)
    if (other.count(orderOf(item))) return;
  itemOrder.erase(item);  // no job left on the item: a later item at the same address starts afresh
}

void JobBoard::complete(Job* job) {
  TRACE("JobBoard::complete");
  if (!job) return;
  // Copied first because erase destroys the node that job points into, and the later steps still
  // read the type and item.
  const Job done = *job;
  // Only a holder that still matches this job is cleared; a person who has moved on to other work
  // keeps its current item.
  if (Person* person = done.getAssigned()) person->currentJobItem = nullptr;
  if (done.item) done.item->backlog.remove(done.type);
  // Types below jobNone are preparation jobs passed to the facility. Other types free the item by
  // powering it down when being powered marks it busy.
  if (done.type < jobNone) {
    if (facility) facility->jobComplete(done);
  } else if (done.item && done.item->type() && done.item->type()->poweredMeansBusy()) {
    done.item->powerUp(false, false, timeOf(facility));
  }
  erase(done.type, done.item);
  if (done.type == jobConstruction && facility && done.item && done.item->type() &&
      done.item->type()->subtype == stFloorTile)
    facility->mergeTile(done.item);
}

// A person names its job only by item and type. The job found there counts only while its own
// assigned field still names this person, so a stale link on either side yields null.
Job* JobBoard::getCurrentJob(const Person* person) {
  TRACE("JobBoard::getCurrentJob");
  if (!person || !person->currentJobItem) return nullptr;
  Job* job = get(person->currentJobType, person->currentJobItem);
  return job && job->getAssigned() == person ? job : nullptr;
}

Job* JobBoard::isPersonDoing(const Person* person, int type) {
  TRACE("JobBoard::isPersonDoing");
  if (!person || person->currentJobType != type) return nullptr;
  return getCurrentJob(person);
}

// Walks the row in item order and returns the first job that meets three tests. It must be free or
// already this person's. The person must have its skill, unless the skill is skillNone. It must
// not be an automatic install already running on its own.
Job* JobBoard::getJobForPerson(Person* person, int type) {
  TRACE("JobBoard::getJobForPerson");
  auto row = jobs.find(type);
  if (row == jobs.end()) return nullptr;
  for (auto& [order, job] : row->second) {
    Person* holder = job.getAssigned();
    if (holder && holder != person) continue;
    int skill = getRequiredSkill(job);
    // person is dereferenced whenever a skill is needed, so it must not be null.
    if (skill != skillNone && !person->hasSkill(skill)) continue;
    if (job.isAutonomous()) continue;
    return &job;
  }
  return nullptr;
}

Person* JobBoard::getPersonWorkingOn(const Item* item) {
  TRACE("JobBoard::getPersonWorkingOn");
  uint64_t order = orderOf(item);
  if (order == kNoOrder) return nullptr;
  // Types are checked in ascending order, and the first live holder found for the item is
  // returned.
  for (auto& [type, row] : jobs) {
    auto it = row.find(order);
    if (it == row.end()) continue;
    if (Person* person = it->second.getAssigned()) return person;
  }
  return nullptr;
}

// Any job held by someone else, or needing a skill the person lacks, returns 2 at once, even when
// an earlier type fitted. In that case out may already point at that earlier job. Otherwise out
// ends at the last fitting type.
int JobBoard::canPersonPrepare(Person* person, const Item* item, Job** out) {
  TRACE("JobBoard::canPersonPrepare");
  int result = 0;
  for (int type = jobSetUpMovedObjects; type <= jobNone; type++) {
    Job* job = get(type, item);
    if (!job) continue;
    Person* holder = job->getAssigned();
    if (holder && holder != person) return 2;
    int skill = getRequiredSkill(*job);
    if (skill != skillNone && !person->hasSkill(skill)) return 2;
    if (out) *out = job;
    result = 1;
  }
  return result;
}

int JobBoard::getRequiredSkill(const Job& job, const Facility* facility) {
  TRACE("JobBoard::getRequiredSkill");
  const Item* item = job.item;
  switch (job.type) {
    case jobInstallWinOS:
    // A started automatic install (spent above 0) needs only skillAutomatic, and an unstarted
    // automatic one needs the expert user skill. A manual install needs the plain user skill.
    case jobInstallLinux: {
      bool windows = job.type == jobInstallWinOS;
      if (item && isAutoInstall(item)) {
        const BacklogEntry* entry = const_cast<Item*>(item)->backlog.get(job.type);
        if (entry && entry->spent > 0) return skillAutomatic;
        return windows ? skillWindowsUserExpert : skillLinuxUserExpert;
      }
      return windows ? skillWindowsUser : skillLinuxUserAdvanced;
    }
    case jobConstruction: {
      if (!item || !item->type()) return skillConstructionBasic;
      if (item->type()->subtype == stDoor) return skillConstructionAdvanced;
      int kind = item->type()->capacity;
      const Tile* tile = facility ? facility->getTileAt(item->posX, item->posY) : nullptr;
      bool tileIndoor = tile && tile->indoor;
      // The catalogue capacity field holds the floor kind. Expert is needed for a raised floor, or
      // when the kind's indoor side (below floorFirstOutdoor) differs from the tile's. A missing
      // tile counts as outdoor.
      if (kind == floorRaised || (kind < floorFirstOutdoor) != tileIndoor) return skillConstructionExpert;
      return skillConstructionBasic;
    }
    default:
      return skillNone;
  }
}

void JobBoard::removeItemJobs(Item* item) {
  // Types are copied first because erase can remove a whole row from jobs while it is being
  // looped.
  std::vector<int> types;
  for (const auto& [type, row] : jobs) types.push_back(type);
  for (int type : types) {
    Job* job = get(type, item);
    if (!job) continue;
    if (Person* person = job->getAssigned()) person->currentJobItem = nullptr;
    erase(type, item);
  }
  // Recurses into the contents, so jobs on parts inside the item go too.
  for (Item* child : item->contents) removeItemJobs(child);
}

void JobBoard::removeItem(Item* item) {
  TRACE("JobBoard::removeItem");
  if (!item) return;
  // Every waiting person is released since the floor changed, and the item is powered down before
  // its jobs are dropped.
  clearAllWaiting();
  item->powerUp(false, false, timeOf(facility));
  removeItemJobs(item);
}

void JobBoard::removePerson(Person* person) {
  TRACE("JobBoard::removePerson");
  stopWaitingForObjectToMove(person);
  // Only jobs this person validly holds are detached; the jobs themselves stay on the board for
  // someone else.
  for (auto& [type, row] : jobs)
    for (auto& [order, job] : row)
      if (job.getAssigned() == person) {
        person->currentJobItem = nullptr;
        job.assigned = nullptr;
      }
}

void JobBoard::relocate(Item* item, GridLocation location) {
  uint64_t order = orderOf(item);
  if (order != kNoOrder)
    for (auto& [type, row] : jobs) {
      auto it = row.find(order);
      if (it != row.end()) it->second.location = location;
    }
  // Contents share their container's job location, so each nested item's jobs get the same tile.
  for (Item* child : item->contents) relocate(child, location);
}

void JobBoard::updateItemLocation(Item* item, GridLocation location) {
  TRACE("JobBoard::updateItemLocation");
  if (!item) return;
  clearAllWaiting();
  // A move releases all waiting persons, since what blocked them may have moved. Only item types
  // that ask for it are powered down.
  if (item->type() && item->type()->shouldDeactivateWhenMoved()) item->powerUp(false, false, timeOf(facility));
  relocate(item, location);
}

void JobBoard::markObjectMoved(Item* item, bool forcePowerDown) {
  TRACE("JobBoard::markObjectMoved");
  clearAllWaiting();
  if (item && (forcePowerDown || (item->type() && item->type()->shouldDeactivateWhenMoved()))) item->powerUp(false, false, timeOf(facility));
}

void JobBoard::waitForSomeObjectToMove(Person* person, const std::string& warning, int code) {
  TRACE("JobBoard::waitForSomeObjectToMove");
  // Keeps the job type and walk target of this moment. isWaitingForObjectToMove holds only while
  // both are unchanged, so a person who takes other work or walks elsewhere stops counting as
  // waiting without being erased.
  waiting[person] = {person->currentJobType, person->walkTarget};
  person->error = warning;
  person->errorCode = code;
}

bool JobBoard::isWaitingForObjectToMove(const Person* person) const {
  TRACE("JobBoard::isWaitingForObjectToMove");
  auto it = waiting.find(person);
  return it != waiting.end() && it->second.first == person->currentJobType && it->second.second == person->walkTarget;
}

void JobBoard::stopWaitingForObjectToMove(const Person* person) {
  TRACE("JobBoard::stopWaitingForObjectToMove");
  waiting.erase(person);
}

void JobBoard::clearAllWaiting() {
  TRACE("JobBoard::clearAllWaiting");
  waiting.clear();
}

void JobBoard::wakePeopleWaitingForItemToPowerUp() {
  TRACE("JobBoard::wakePeopleWaitingForItemToPowerUp");
  // Removes only persons showing kWaitingForPowerUp while on an OS install job; other waiting
  // persons stay.
  std::erase_if(waiting, [](const auto& entry) {
    const Person* person = entry.first;
    return person->errorCode == kWaitingForPowerUp &&
           (person->currentJobType == jobInstallWinOS || person->currentJobType == jobInstallLinux);
  });
}

void JobBoard::updateAutoInstall(double from, double to, int type) {
  TRACE("JobBoard::updateAutoInstall");
  auto row = jobs.find(type);
  if (row == jobs.end()) return;
  // Finished items are gathered and completed after the loop, because complete erases entries from
  // the row being walked.
  std::vector<Item*> finished;
  for (auto& [order, job] : row->second) {
    Item* item = job.item;
    // Only started automatic installs on items drawing power advance. For example, spent 5, req 8
    // and from 10 to 14 gives 9, which reaches req and finishes.
    if (!item || !isAutoInstall(item) || item->mining.kW == 0) continue;
    BacklogEntry* entry = item->backlog.get(type);
    if (!entry || entry->spent <= 0) continue;
    entry->spent += to - from;
    if (entry->spent >= entry->req) finished.push_back(item);
  }
  for (Item* item : finished) complete(get(type, item));
}

std::vector<Job*> JobBoard::jobsOfType(int type) {
  TRACE("JobBoard::jobsOfType");
  std::vector<Job*> result;
  auto row = jobs.find(type);
  if (row != jobs.end())
    for (auto& [order, job] : row->second) result.push_back(&job);
  return result;
}

size_t JobBoard::size() const {
  size_t count = 0;
  for (const auto& [type, row] : jobs) count += row.size();
  return count;
}

bool setMustUpdate(double& held, double candidate) {
  TRACE("setMustUpdate");
  // For example, held 0 and candidate 5 gives 5, and then candidate 3 gives 3. Candidate 7, 0 or 3
  // leaves 3 and returns false.
  if (candidate != 0 && (held == 0 || held > candidate)) {
    held = candidate;
    return true;
  }
  return false;
}
