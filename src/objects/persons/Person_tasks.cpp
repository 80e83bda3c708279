// A person's prioritised tasks: the default lists, reordering, offering a slice to the tasks and doing the work.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Random.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"

namespace {

// Which kinds get a default task (bit 1 << kind).
enum : unsigned {
  // One bit per person kind; setPriorities tests 1u << type against these.
  forFounder = 1u << personFounder,
  forEmployee = 1u << personEmployee,
  forTestSubject = 1u << personTestSubject,
  forAuditor = 1u << personAuditor,
  forEveryone = forFounder | forEmployee | forTestSubject | forAuditor,
};

// Per cent chance that a new employee knows Linux rather than the other operating system.
constexpr int kLinuxUserChance = 10;

// The default task list in priority order: job type, name and translator's comment, who gets it.
struct DefaultTask {
  int jobType;
  const char* name;
  const char* comment;
  unsigned kinds;
};
// The table's order is the default priority. updateAI offers the slice to tasks front to back, and
// the first one returning true takes it.
const DefaultTask kDefaultTasks[] = {
    {jobSleep, "Sleeping", "employee task", forEveryone},
    {jobGoHome, "Adhere to work shift", "Employee task", forEmployee | forAuditor},
    {jobConstruction, "Construction", "employee task - building floors and walls, etc.", forFounder | forEmployee},
    {jobSetUpMovedObjects, "Equipment setup", "Employee task", forFounder | forEmployee},
    {jobSetUpHardware, "Rig components setup", "Employee task", forFounder | forEmployee},
    {jobInstallLinux, "Install Linux", "employee task", forFounder | forEmployee},
    {jobInstallWinOS, "Install WinOS", "employee task", forFounder | forEmployee},
    {jobResearch, "Research and development", "employee task", forFounder | forEmployee | forAuditor},
};

int sign(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// Brings any orientation into 0 to 3, negatives too: -1 gives ((-1 % 4) + 4) % 4 = 3, and 5 gives
// 1.
int wrapOrientation(int ori) { return ((ori % 4) + 4) % 4; }

// An item job: the job of this type the person does, else the board's next one for it.
Task createTaskForItem(int jobType, const std::string& name) {
  Task task(taskWork, jobType);
  task.name = name;
  // Returns false when there is no item job of this type, so the next task in priority order gets
  // its try.
  task.executeCallback = [jobType](Task&, Facility& where, Person& person, double& now, double end) {
    Job* job = where.getJobToExecute(jobType, &person);
    if (job && job->item) return person.executeItemJob(jobType, where, job, now, end);
    return false;
  };
  return task;
}

// Places the person on the item it uses: the far corner when the figure is drawn at the bottom, else the origin.
void sitOnItem(Person& person, const Item& item, int jobType) {
  const Object* type = item.type();
  int ori = wrapOrientation(item.ori);
  int px = item.posX;
  int py = item.posY;
  // The flag is indexed with the wrapped orientation. For example, a 2-column, 1-row item at posX
  // 4 puts the person at x 5.
  if (type && type->personIsBottom[static_cast<size_t>(ori)]) {
    px += type->getCols(item.ori) - 1;
    py += type->getRows(item.ori) - 1;
  }
  person.x = px;
  person.y = py;
  person.setWalkTarget(px, py);
  person.walkDirection = GridLocation{0, 0};
  if (jobType == jobResearch) {
    bool quantum = type && type->isQuantum();
    // The working direction comes from the item's orientation: ori 1 gives (2 + 3) % 8 = 5 at a
    // plain desk, and (2 + 7) % 8 = 1 at a quantum one.
    person.setPose(poseWorking, (2 * ori + (quantum ? 7 : 3)) % 8);
  }
}

// The furniture-using work of the sleep and research tasks, on a bed (stBed) or a workstation (stDesk).
bool executeWithFurniture(Task& task, Facility& where, Person& person, double& now, double end, int jobType, int subType) {
  TRACE("executeWithFurniture");
  // False here passes the slice on to lower-priority tasks.
  if (!task.canStartCallback(where, person, now)) return false;
  person.currentJobType = jobType;
  // The job the person already holds is kept only while its desk or bed still passes the checks;
  // otherwise the person leaves it and a new one is searched for.
  Job* job = where.jobs.isPersonDoing(&person, jobType);
  if (job && job->item) {
    int status = 0;
    int deskX = -1;
    int deskY = -1;
    bool usable = true;
    if (subType == stDesk) usable = person.canWorkAtDesk(status, deskX, deskY, job->item, where.stepContext());
    if (usable && (subType == stBed || subType == stDesk))
      usable = person.canWorkOnItemTile(status, deskX, deskY, job->item, where, subType);
    if (!usable) {
      where.personLeaveJob(&person, *job);
      job = nullptr;
    }
  } else {
    job = nullptr;
  }
  if (!job) {
    job = person.findPossibleTaskJob(where, jobType, subType, now, end);
    // Finding no job still claims the slice, with no time used, so lower tasks do not run this
    // call.
    if (!job) return true;
    // A found job of a type below jobNone is an item job and goes through executeItemJob instead.
    if (job->type < jobNone) return person.executeItemJob(job->type, where, job, now, end);
  }
  Item* item = job->item;
  GridLocation at = person.tile();
  // Not yet beside the item: only the walk target is set, and now does not advance.
  if (!item->isPositionAdjacent(at.x, at.y, where)) {
    person.ensureWalkTargetIsAdjacent(*job);
    return true;
  }
  if (person.needsCenteringOnTile()) return true;

  double dt = end - now;
  double speed = person.getExecutionSpeed(job->type, item);
  double work = speed * dt;
  double need = task.workNeededCallback(job, person);
  double& progress = task.progressCallback(job, person);
  double used = dt;
  // Completion case. For example, with need 100, progress 95, speed 2 and dt 10, work is 20, so
  // the time used is (100 − 95) / 2 = 2.5.
  if (speed > 0 && need <= progress + work) {
    // The time to the end of the work, from the progress before the completion resets it.
    double before = progress;
    // onCompleteCallback runs before personCompletedJob, and before can reset progress (sleep sets
    // sleepTime to 0), which is why progress was copied into before first.
    task.onCompleteCallback(where, person, work);
    used = std::clamp((need - before) / speed, 0.0, dt);
    where.personCompletedJob(&person, job);
  } else {
    where.jobs.stopWaitingForObjectToMove(&person);
    if (item->type() && item->type()->poweredMeansBusy()) item->powerUp(true, false, where.currentContext().now);
    // Progress only grows when speed is positive; at zero speed the whole slice is still used.
    if (speed > 0) progress += work;
    sitOnItem(person, *item, job->type);
  }
  // Only the time actually used is added; updateAI stops after this task, so the rest of the slice
  // goes to no other task.
  now += used;
  return true;
}

void createTaskForPerson(Task& task, int jobType, int subType) {
  // Only sets the execute step; each caller supplies the work, progress, start and completion
  // callbacks.
  task.executeCallback = [jobType, subType](Task& self, Facility& where, Person& person, double& now, double end) {
    return executeWithFurniture(self, where, person, now, end, jobType, subType);
  };
}

Task createTaskSleep(int jobType, const std::string& name) {
  Task task(taskSleep, jobType);
  task.name = name;
  createTaskForPerson(task, jobType, stBed);
  task.workNeededCallback = [](const Job*, Person&) { return kMaxSleep; };
  task.progressCallback = [](const Job*, Person& person) -> double& { return person.sleepTime; };
  // Sleep starts once the person has been awake longer than kMaxAwake and ends after kMaxSleep of
  // sleepTime.
  task.canStartCallback = [](Facility&, Person& person, double) { return person.timeSinceLastRest > kMaxAwake; };
  task.onCompleteCallback = [](Facility&, Person& person, double work) {
    // Rest credit is taken away, but not below -work. For example, timeSinceLastRest 10,
    // kSleepRestCredit 30 and work 5 give max(−20, −5) = −5.
    person.timeSinceLastRest = std::max(person.timeSinceLastRest - kSleepRestCredit, -work);
    person.sleepTime = 0;
  };
  return task;
}

Task createTaskResearch(int jobType, const std::string& name) {
  Task task(taskWork, jobType);
  task.name = name;
  createTaskForPerson(task, jobType, stDesk);
  task.workNeededCallback = [](const Job*, Person& person) { return getLearningDuration(person.currentResearch); };
  task.progressCallback = [](const Job*, Person& person) -> double& {
    // Refers into the skill or technology map and creates the entry if absent.
    return person.getSkillResearchProgress(person.currentResearch);
  };
  task.canStartCallback = [jobType](Facility& where, Person& person, double) {
    int research = person.currentResearch;
    // Research that is already known, for example a shared technology finished by another person,
    // closes the job and clears currentResearch before the start test.
    if (research != skillNone && person.hasSkill(research)) {
      if (Job* job = where.jobs.isPersonDoing(&person, jobType)) {
        where.personCompletedJob(&person, job);
        person.currentJobItem = nullptr;
        person.currentResearch = skillNone;
      }
    }
    research = person.currentResearch;
    if (research == skillNone || research == skillAutomatic) return false;
    if (research == techSupport) return true;
    const std::map<int, double>& known = person.getSkillsOrTech(research);
    auto entry = known.find(research);
    // May start while there is no entry yet or progress is below the learning duration.
    return entry == known.end() || entry->second < getLearningDuration(research);
  };
  task.onCompleteCallback = [](Facility& where, Person& person, double) { person.setSkillLearned(where.stepContext()); };
  return task;
}

Task createTaskGoHome(int jobType, const std::string& name) {
  Task task(taskGoHome, jobType);
  task.name = name;
  task.executeCallback = [](Task&, Facility& where, Person& person, double& now, double end) {
    return person.goHome(where, now, end);
  };
  return task;
}

}  // namespace

// Defaults make a task inert: it never starts or claims a slice, needs no work, and writes
// progress into one static value shared by all such tasks.
Task::Task(int kind, int jobType) : kind(kind), jobType(jobType) {
  executeCallback = [](Task&, Facility&, Person&, double&, double) { return false; };
  workNeededCallback = [](const Job*, Person&) { return 0.0; };
  progressCallback = [](const Job*, Person&) -> double& {
    static double unused = 0;
    return unused;
  };
  canStartCallback = [](Facility&, Person&, double) { return false; };
  onCompleteCallback = [](Facility&, Person&, double) {};
}

void Person::setPriorities(MersenneTwister* generator) {
  TRACE("Person::setPriorities");
  // Clamped so that the shift stays defined for any stored type.
  unsigned self = 1u << std::clamp(type, 0, 31);
  for (const DefaultTask& row : kDefaultTasks) {
    if (!(row.kinds & self)) continue;
    std::string name = translate(row.name, row.comment);
    switch (row.jobType) {
      case jobSleep:
        tasks.push_back(createTaskSleep(row.jobType, name));
        break;
      case jobGoHome:
        tasks.push_back(createTaskGoHome(row.jobType, name));
        break;
      case jobResearch:
        tasks.push_back(createTaskResearch(row.jobType, name));
        break;
      default:
        tasks.push_back(createTaskForItem(row.jobType, name));
        break;
    }
    // Granted with the go-home task to shift workers only. Auditors get both operating systems and
    // the auditor skill; others get Linux when the draw is below kLinuxUserChance.
    if (row.jobType == jobGoHome && worksInShifts()) {
      if (isAuditor()) {
        addSkill(skillWindowsUser);
        addSkill(skillLinuxUser);
        addSkill(skillAuditor);
      } else {
        addSkill(randomInt(0, 99, generator) < kLinuxUserChance ? skillLinuxUser : skillWindowsUser);
      }
    }
  }
}

bool Person::canMoveTask(int index, int delta) const {
  // Computed in long so that index + delta cannot overflow int.
  long to = static_cast<long>(index) + delta;
  return index >= 0 && static_cast<size_t>(index) < tasks.size() && to >= 0 && static_cast<size_t>(to) < tasks.size();
}

void Person::moveTask(int index, int delta) {
  TRACE("Person::moveTask");
  if (!canMoveTask(index, delta)) return;
  // Swaps with the task delta places away, so delta −1 moves the task up by one.
  std::swap(tasks[static_cast<size_t>(index)], tasks[static_cast<size_t>(index + delta)]);
}

Task* Person::getTaskByIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= tasks.size()) return nullptr;
  return &tasks[static_cast<size_t>(index)];
}

double Person::updateAI(double t0, double t1) {
  TRACE("Person::updateAI");
  if (!facility) return t0;
  Facility& where = *facility;
  Item* inUse = nullptr;
  // Remembers the powered item in use before the tasks run, so its animation can be reset if the
  // person moves to another item.
  if (where.jobs.isPersonDoing(this, currentJobType) && currentJobItem && currentJobItem->type() &&
      currentJobItem->type()->poweredMeansBusy())
    inUse = currentJobItem;
  double now = t0;
  bool taken = false;
  for (Task& task : tasks)
    if (task.executeCallback(task, where, *this, now, t1)) {
      taken = true;
      break;
    }
  if (inUse && inUse != currentJobItem) where.resetAnimationForUnusedItem(inUse);
  // Returns the time reached by the task that took the slice; otherwise returns t0, and a centred
  // person steps off its floor item and stands.
  if (taken) return now;
  if (!needsCenteringOnTile()) {
    GridLocation at = tile();
    // Off the item standing on the tile (a bed, a desk); a wall item such as the door is no place to stand in.
    if (const Tile* standing = where.getTileAt(at.x, at.y))
      if (const Item* item = standing->items[slotFloor]) exitItem(item, where);
    setPose(poseStanding, 0);
  }
  return t0;
}

bool Person::executeItemJob(int jobType, Facility& where, Job* job, double& now, double end) {
  TRACE("Person::executeItemJob");
  Item* item = job->item;
  BacklogEntry* entry = item->backlog.get(jobType);
  // A missing or already finished backlog entry closes the job, and false lets a later task try.
  if (!entry || !(entry->spent < entry->req)) {
    where.jobs.complete(job);
    return false;
  }
  GridLocation at = tile();
  // True without using time while the person is still walking up or being centred.
  if (!isAdjacentToJob(*job, at.x, at.y) || needsCenteringOnTile()) return true;
  int sx = sign(job->location.x - x);
  int sy = sign(job->location.y - y);
  if (sx != 0 || sy != 0) setPose(poseStanding, getAnimationDirection(sx, sy));

  double dt = end - now;
  double speed = getExecutionSpeed(jobType, item);
  double work = dt * speed;
  // On an unpowered item, installs post a wait with a message and research makes no progress;
  // other jobs go on unpowered.
  if (item->getPowered() == 0) {
    if (jobType == jobInstallWinOS || jobType == jobInstallLinux) {
      where.jobs.waitForSomeObjectToMove(this, translate("PC needs to be powered on!", "employee warning. PC = computer"),
                                         deskSwitchedOff);
      work = 0;
    } else if (jobType == jobResearch) {
      work = 0;
    }
  }
  double left = entry->req - entry->spent;
  double used = dt;
  // Completion takes left / speed of the slice. Otherwise an update is scheduled at now + left and
  // the work so far is added.
  if (speed > 0 && work >= left) {
    used = left / speed;
    entry->spent += left;
    where.jobs.complete(job);  // drops the backlog entry and the job
    job = nullptr;
  } else {
    setMustUpdate(mustUpdateOn, now + left);
    entry->spent += work;
  }
  now += used;
  // An autonomous job still open is assigned to nobody after each slice.
  if (job && job->isAutonomous()) job->assign(nullptr, where.jobs);
  return true;
}

double Person::getExecutionSpeed(int jobType, const Item* item) const {
  // Every job but research runs at speed 1. Research runs at 1 + facility bonus + capacity/100, so
  // a bonus of 0.2 and capacity 50 give 1.7.
  if (jobType != jobResearch) return 1;
  double bonus = facility ? facility->getResearchBonus() : 0;
  double capacity = item && item->type() ? item->type()->capacity : 0;
  return 1 + bonus + 0.01 * capacity;
}

// Returns the fraction done, −1 for no job or a job other than sleep or research, and 0 when the
// research needs no time. It also fills remaining and a bonus in per cent.
double Person::getProgress(const Job* job, double& remaining, double& bonus) {
  TRACE("Person::getProgress");
  remaining = 0;
  bonus = 0;
  if (!job) return -1;
  if (job->type == jobSleep) {
    remaining = kMaxSleep - sleepTime;
    return sleepTime / kMaxSleep;
  }
  if (job->type != jobResearch) return -1;
  double total = getLearningDuration(currentResearch);
  // Not const: this call creates an entry at 0 for research not started yet.
  double done = getSkillResearchProgress(currentResearch);
  if (job->item && job->item->type() && job->item->type()->subtype == stDesk) bonus = job->item->type()->capacity;
  if (facility) bonus += 100 * facility->getResearchBonus();
  if (total == 0) return 0;
  // For example, a total of 1000, 400 done and a bonus of 50 give (1000 − 400) / 1.5 = 400
  // remaining.
  remaining = (total - done) / (1 + 0.01 * bonus);
  return done / total;
}
