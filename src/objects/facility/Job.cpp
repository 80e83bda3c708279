// One work order: its valid assignee, assigning a person, and whether an install runs on its own.
#include "objects/facility/Job.h"

#include "core/Trace.h"
#include "objects/persons/Person.h"
#include "objects/items/Item.h"

bool isAutoInstall(const Item* item) {
  auto it = item->customData.find("osInstall");
  return it != item->customData.end() && it->second == "auto";
}

Person* Job::getAssigned() const {
  TRACE("Job::getAssigned");
  if (assigned && assigned->currentJobItem == item && assigned->currentJobType == type) return assigned;
  return nullptr;
}

void Job::assign(Person* person, JobBoard& board) {
  TRACE("Job::assign");
  // The person already holds this very job of type 5 or above: completing its "previous" job would
  // erase this one, so a repeated assignment leaves everything as it is.
  if (person && type >= jobNone && board.getCurrentJob(person) == this) return;
  if (person) {
    board.stopWaitingForObjectToMove(person);
    if (Job* previous = board.getCurrentJob(person)) {
      previous->assigned = nullptr;
      if (previous->type >= jobNone) board.complete(previous);  // releases the bed or desk
    }
  }
  if (Person* holder = getAssigned()) holder->currentJobItem = nullptr;
  assigned = person;
  if (person) {
    person->currentJobItem = item;
    person->currentJobType = type;
  }
}

bool Job::isAutonomous(const BacklogEntry* entry) const {
  TRACE("Job::isAutonomous");
  if (type != jobInstallWinOS && type != jobInstallLinux) return false;
  if (!item || !isAutoInstall(item)) return false;
  if (!entry) entry = item->backlog.get(type);
  return entry && entry->spent > 0;
}
