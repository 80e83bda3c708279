// The door of a facility and its people: where they arrive, who may move the door, skill searches and work orders.
#include "objects/facility/Facility.h"

#include <algorithm>
#include <cmath>

#include "core/Trace.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/items/Item.h"

namespace {

// Marks that a search found no door. getDoorCoordinate does not search again until moveDoor sets a
// new position.
constexpr int kDoorNotFound = -2;
// Half a day: a person working in shifts starts its first shift that long after it arrives.
constexpr double kFirstShiftDelay = 43200;
// The job type a removed person's current job takes.
constexpr int kJobTypeLeft = 7;

bool isDoor(const Item* item) { return item && item->type() && item->type()->subtype == stDoor; }

}  // namespace

// The coordinate is valid when x is non-negative and some slot of that tile holds a door.
bool Facility::isDoorCoordinateValid() const {
  TRACE("Facility::isDoorCoordinateValid");
  if (door.x < 0) return false;
  const Tile* tile = getTileAt(door.x, door.y);
  return tile && std::any_of(std::begin(tile->items), std::end(tile->items), isDoor);
}

// When the stored door is gone, floor items are searched in order and the first door wins. If none
// is found, x becomes -2 and y keeps its old value.
GridLocation Facility::getDoorCoordinate() {
  TRACE("Facility::getDoorCoordinate");
  if (door.x != kDoorNotFound && !isDoorCoordinateValid()) {
    door.x = kDoorNotFound;
    for (const Item* item : items)
      if (isDoor(item)) {
        door.x = item->posX;
        door.y = item->posY;
        break;
      }
  }
  return GridLocation{door.x, door.y};
}

// Acts only when the current coordinate is no longer a valid door. The placed item is not checked
// to be a door. People still at home (stayHomeUntil >= now) are moved to it so they arrive there.
void Facility::moveDoor(const Item* placed, double now) {
  TRACE("Facility::moveDoor");
  if (!placed || isDoorCoordinateValid()) return;
  for (const auto& person : people)
    if (person->stayHomeUntil >= now) {
      person->x = placed->posX;
      person->y = placed->posY;
    }
  door.x = placed->posX;
  door.y = placed->posY;
}

// Returns 0 when no skill is needed. Otherwise it returns the skill required. Because
// findPersonWithSkill falls back to people at home, a skilled person who is away still allows the
// door to be moved.
int Facility::canManipulateDoor(const Item* item, double now) {
  TRACE("Facility::canManipulateDoor");
  if (!isDoor(item)) return 0;
  return findPersonWithSkill(skillConstructionAdvanced, now) ? 0 : skillConstructionAdvanced;
}

// Without a valid door, the person starts at the far corner (sizeX - 1, sizeY - 1). The walk
// target is set to the start tile, so the person stands still. A shift worker arriving at now =
// 1000 starts at 44200.
Person* Facility::spawnPerson(std::unique_ptr<Person> person, double now) {
  TRACE("Facility::spawnPerson");
  Person* added = addPerson(std::move(person));
  GridLocation at = getDoorCoordinate();
  if (!isDoorCoordinateValid()) at = GridLocation{sizeX - 1, sizeY - 1};
  added->x = at.x;
  added->y = at.y;
  added->stop();
  added->setWalkTarget(at.x, at.y);
  if (added->worksInShifts()) added->setShiftStart(now + kFirstShiftDelay);
  return added;
}

// Returns null for a person the facility does not hold. Otherwise the person's jobs are dropped,
// the person is detached, and ownership goes back to the caller.
std::unique_ptr<Person> Facility::removePerson(Person* person) {
  TRACE("Facility::removePerson");
  auto found = std::find_if(people.begin(), people.end(), [person](const auto& held) { return held.get() == person; });
  if (found == people.end()) return nullptr;
  jobs.removePerson(person);
  person->currentJobItem = nullptr;
  person->currentJobType = kJobTypeLeft;
  person->facility = nullptr;
  std::unique_ptr<Person> owned = std::move(*found);
  people.erase(found);
  return owned;
}

// Returns the first skilled person who is not staying home. Failing that, it returns the last
// skilled person in the list, or null if nobody has the skill.
Person* Facility::findPersonWithSkill(int skill, double now) const {
  TRACE("Facility::findPersonWithSkill");
  Person* lastSkilled = nullptr;
  for (const auto& person : people) {
    if (!person->hasSkill(skill)) continue;
    if (person->stayHomeUntil <= now) return person.get();
    lastSkilled = person.get();
  }
  return lastSkilled;
}

// Appends to the list without clearing it first.
void Facility::getPeopleWithSkill(int skill, std::vector<Person*>& list) const {
  TRACE("Facility::getPeopleWithSkill");
  for (const auto& person : people)
    if (person->hasSkill(skill)) list.push_back(person.get());
}

double Facility::getResearchBonus() const {
  TRACE("Facility::getResearchBonus");
  // The items' figure is already a fraction (their percentages times 0.01).
  return items.getResearchBonus01();
}

// A job of this type that the person is already doing is kept. Otherwise a new one is assigned.
// Returns null when there is none.
Job* Facility::getJobToExecute(int jobType, Person* person) {
  TRACE("Facility::getJobToExecute");
  if (Job* doing = jobs.isPersonDoing(person, jobType)) {
    person->ensureWalkTargetIsAdjacent(*doing);
    return doing;
  }
  Job* job = jobs.getJobForPerson(person, jobType);
  if (job) {
    job->assign(person, jobs);
    person->ensureWalkTargetIsAdjacent(*job);
  }
  return job;
}

// person may be null. An item whose power means busy is still powered down in that case.
void Facility::personLeaveJob(Person* person, const Job& job) {
  TRACE("Facility::personLeaveJob");
  if (person) {
    if (person->currentJobItem == job.item) person->currentJobItem = nullptr;
    person->exitItem(job.item, *this);
    GridLocation at = person->tile();
    person->setWalkTarget(at.x, at.y);
    person->stop();
  }
  if (job.item && job.item->type() && job.item->type()->poweredMeansBusy()) job.item->powerUp(false, false, currentContext().now);
}

void Facility::personCompletedJob(Person* person, Job* job) {
  TRACE("Facility::personCompletedJob");
  // The person leaves the job before it is completed.
  if (!job) return;
  personLeaveJob(person, *job);
  jobs.complete(job);
}

// Powers the item down only when nobody is working on it.
void Facility::resetAnimationForUnusedItem(Item* item) {
  TRACE("Facility::resetAnimationForUnusedItem");
  if (item && !jobs.getPersonWorkingOn(item)) item->powerUp(false, false, currentContext().now);
}
