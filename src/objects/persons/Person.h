// One human of the company (founder, employee, test subject or auditor): identity, pay, skills and figure.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objects/facility/GridLocation.h"
#include "objects/facility/RouteLinks.h"

class AssetManager;
class Facility;
class Item;
class Job;
class MersenneTwister;
class Person;
class Sprite;
class Storage;
struct SimContext;

// Person kinds; the save key is "type".
enum PersonKind : int { personFounder = 0, personEmployee = 1, personTestSubject = 2, personAuditor = 3 };

// What a kind of person may do; one row per kind, see personKindRules.
struct PersonKindRules {
  int kind;
  bool worksInShifts;
  bool paidForWork;
  bool canBeHiredOrFired;
  bool canResearch;
  bool canGoToJail;
  int defaultSkillLimit;
};

// The row of a kind; an unknown kind reads as an employee.
const PersonKindRules& personKindRules(int kind);

// Wage bases in US dollars per game hour for the persons that scenario actions hire.
enum PersonWageBase : int { wageBaseTestSubject = 8, wageBaseAuditor = 30 };

// Work status codes: the warning a person shows when it cannot work; the highest code a search finds wins.
enum PersonStatus : int {
  statusNoItem = 0,            // the facility has no bed or workstation at all
  statusNotFree = 1,           // every one is taken
  // 2 to 6 come from the desk's own checks (DeskStatus in objects/items/Item.h)
  statusTachyonSimulation = 7,
  statusMolecular120 = 8,
  statusMolecular35 = 9,
  statusMolecular200 = 10,
  statusScriptMining = 11,
  statusQuantumAI = 12,
  statusQuantumAtDesk = 13,
  statusTooHot = 14,
  statusTooNoisy = 15,
  statusTooCold = 16,
  statusQuantumNotCold = 17,
  statusQuantumDusty = 18,
  statusTestSubjects = 19,
  statusRefrigerators = 20,
  statusVirusSamples = 21,
  statusCannotWalk = 22,       // also the code a person shows until its first search
};
constexpr int personStatusNone = statusCannotWalk;

// Task kinds.
enum TaskKind : int { taskWork = 1, taskGoHome = 2, taskSleep = 3 };

// Figure poses.
enum PersonPose : int { poseStanding = 0, poseWalking = 1, poseNoProgress = 2, poseWorking = 3 };

// Day-cycle figures in game seconds.
constexpr double kMaxAwake = 57600;           // sleep is due after this long awake
constexpr double kMaxSleep = 28800;           // one night's sleep
constexpr double kSleepRestCredit = 86400;    // what a finished sleep takes off the time awake
constexpr double kRestAtHome = 8;             // sleep at home that resets the rest counters
constexpr double kTiredAfter = 604800;        // awake this long: the tired alert
constexpr double kHospitalAfter = 1036800;    // awake this long: hospital
constexpr double kWalkEstimatePerTile = 0.25; // the wake-up estimate of walking
constexpr double kShiftStartMargin = 0.15;    // hours before a shift that count as inside it

// Walking speeds in tiles per game second.
constexpr double kWalkSpeed = 4;
constexpr double kWalkSpeedCrossDiagonal = 2.8;  // steps (1, -1) and (-1, 1)

// Time spent in the two costly parts of a person's step, for the benchmark; null (the default) = not measured.
struct PersonStepTimers {
  double workSearchMs = 0;  // the bed and workstation search
  double pathSearchMs = 0;  // route planning (A*)
  long workSearches = 0;
  long pathSearches = 0;
};
extern PersonStepTimers* gPersonStepTimers;

// One entry of a person's prioritised task list. The callbacks get the person they work for (they
// capture nothing but numbers), so a copied person's tasks work for the copy.
struct Task {
  // The slice [now, end): true when the task took it; it moves now on by the time it used.
  using Execute = std::function<bool(Task& task, Facility& facility, Person& person, double& now, double end)>;
  using WorkNeeded = std::function<double(const Job* job, Person& person)>;
  using Progress = std::function<double&(const Job* job, Person& person)>;
  using CanStart = std::function<bool(Facility& facility, Person& person, double now)>;
  using OnComplete = std::function<void(Facility& facility, Person& person, double work)>;

  Task(int kind, int jobType);

  std::string name;  // translated
  int kind = taskWork;
  int jobType = 5;  // saved as "task"
  Execute executeCallback;
  WorkNeeded workNeededCallback;
  Progress progressCallback;
  CanStart canStartCallback;
  OnComplete onCompleteCallback;
};

// A number naming one person for as long as the program runs, never reused: windows that list persons they do
// not own keep these and look them up again, so a person who is gone is never read. A copy is another person
// (a new number); a move hands the number over and the emptied source takes a fresh one. Not saved.
class PersonSerial {
public:
  PersonSerial() : value(next()) {}
  PersonSerial(const PersonSerial&) : value(next()) {}
  PersonSerial& operator=(const PersonSerial&) { return *this; }
  PersonSerial(PersonSerial&& other) noexcept : value(other.value) { other.value = next(); }
  PersonSerial& operator=(PersonSerial&& other) noexcept {
    value = other.value;
    other.value = next();
    return *this;
  }
  uint64_t get() const { return value; }

private:
  static uint64_t next() {
    static uint64_t counter = 0;
    return ++counter;
  }
  uint64_t value;
};

// Most skills (not technologies) a person can learn, whatever the kind.
enum : int { personMaxLearnedSkills = 12 };

// Owned by exactly one list (a facility's people, the workforce market, the hired list) at a time.
// Copying a person (hiring copies the candidate) deep-copies its figure, so each person owns its own;
// moving hands the figure over. The borrowed pointers (currentJobItem, facility) are copied as they are.
class Person {
public:
  // A new person of that kind with the initial values and its default tasks; the figure is made later.
  // The company's context gives the person its technologies and the random engine the default tasks draw
  // from. Without a company (a tool's or a test's person), technologies read as unknown and the draws
  // come from the program's engine.
  Person(int kind, const SimContext& company);
  explicit Person(int kind);
  // The loading constructor (Person_save.cpp); the saved figure is built on assets (null: the program's).
  // The default tasks draw as a new person's do, from the company's engine, though the saved skills replace
  // what they drew.
  Person(const Storage& node, AssetManager* assets, const SimContext& company);
  Person(const Storage& node, AssetManager* assets);
  Person(const Person& other);
  Person& operator=(const Person& other);
  Person(Person&& other) noexcept;
  Person& operator=(Person&& other) noexcept;
  ~Person();

  // --- record -------------------------------------------------------------------------------------
  PersonSerial serial;
  int type = personEmployee;
  std::string name;
  bool isMale = true;
  double hourlyWageGross = 0;  // US dollars per game hour
  double dob = 0;              // game seconds since 1970-01-01, may be negative
  int workforceMarketLevel = 0;
  double mustUpdateOn = 0;  // 0 = no request
  int currentJobType = 0;
  Item* currentJobItem = nullptr;  // borrowed: the item the person works on or uses
  // Skill id -> learning progress in game seconds; technologies (151 to 226) never go here.
  std::map<int, double> skills;
  int currentResearch = 0;
  double stayHomeUntil = 0;
  double sleepTime = 0;
  double timeSinceLastRest = 0;
  double timeWorkedSinceLastPay = 0;
  int shift = 0;
  // The figure, owned; null until made.
  std::unique_ptr<Sprite> sprite;
  Facility* facility = nullptr;  // borrowed: set by the facility the person is in
  // Borrowed: the company's technologies, shared by all its people (from the context the person was made
  // or loaded with); null for a person of no company.
  std::map<int, double>* technologies = nullptr;
  std::string error;
  int errorCode = personStatusNone;
  double x = 0;
  double y = 0;
  // The prioritised task list, first = highest priority.
  std::vector<Task> tasks;
  // For each tile of the planned route, the next tile towards walkTarget.
  RouteLinks path;
  // Tile the person walks to; (-1, -1) = none.
  GridLocation walkTarget{-1, -1};
  // The last tile before walkTarget on the planned route; x -1 = none.
  GridLocation pathLastStep{-1, -1};
  // Current step direction, each -1, 0 or 1; (0, 0) = standing.
  GridLocation walkDirection{0, 0};
  // The item of the job the person held at its last step, compared by address only and never read
  // through: when it is gone from the facility the person drops that work (see dropStaleWork).
  const Item* lastWorkItem = nullptr;
  // The person's place in its facility's line for a route search the frame's budget put off (0: not in it; see
  // RouteSearchBudget), and whether its search was put off in the step under way. Neither is saved or copied.
  uint64_t routeSearchTurn = 0;
  bool waitsForRouteSearch = false;

  // Resets the working values to their initial state; kind, name, date of birth, skills and figure stay.
  void init();

  // --- kind (Person.cpp) --------------------------------------------------------------------------
  bool isFounder() const { return type == personFounder; }
  bool isAuditor() const { return type == personAuditor; }
  bool worksInShifts() const { return personKindRules(type).worksInShifts; }
  bool getsPaidForWork() const { return personKindRules(type).paidForWork; }
  bool canGetHiredOrFired() const { return personKindRules(type).canBeHiredOrFired; }
  bool canDoResearch() const { return personKindRules(type).canResearch; }
  bool canGoToJail() const { return personKindRules(type).canGoToJail; }
  int getDefaultSkillLimit() const { return personKindRules(type).defaultSkillLimit; }
  // The figure: replaces (and deletes) the one held.
  void setSprite(std::unique_ptr<Sprite> figure);
  // One log line with the person's state.
  void dump() const;

  // --- skills and research (Person_skills.cpp) ----------------------------------------------------
  static bool isTechnology(int id);
  // The company's technology map for a technology, else this person's skills. Without a company's
  // technologies, technologies read from a scratch map that forgets every write.
  std::map<int, double>& getSkillsOrTech(int id);
  // The same for reading; without a company's technologies, technologies read as unknown.
  const std::map<int, double>& getSkillsOrTech(int id) const;
  bool hasSkill(int id) const;
  // The progress entry of the id, created at 0; the never-complete support technology reads 0 always.
  double& getSkillResearchProgress(int id);
  // Learns the id (technologies are left alone) and, recursively, its prerequisites.
  void addSkill(int id);
  // A new candidate's skills: the id and up to three more of tiers up to its own.
  void addSkillSet(int id, MersenneTwister* generator = nullptr);
  // Skills (not technologies) whose progress reached their learning duration.
  int countLearnedSkills() const;
  // "SkillOK" or the translated reason the person may not start learning or researching the id.
  std::string isAllowedToLearn(int id) const;
  // Completes currentResearch and stops researching; a learned skill raises the company's alert.
  void setSkillLearned(const SimContext& context);

  // --- tasks (Person_tasks.cpp) -------------------------------------------------------------------
  // Appends the default tasks of the kind to the empty list (shift workers also get their basic skills,
  // drawn from the generator; null: the program's engine).
  void setPriorities(MersenneTwister* generator);
  bool canMoveTask(int index, int delta) const;
  void moveTask(int index, int delta);
  // Null when the index is outside the list.
  Task* getTaskByIndex(int index);
  // Offers the slice to the tasks in order; returns the time reached.
  double updateAI(double t0, double t1);
  bool executeItemJob(int jobType, Facility& where, Job* job, double& now, double end);
  // Work per game second on that job type and item.
  double getExecutionSpeed(int jobType, const Item* item) const;
  // Fraction done for the person panel (-1 for job types without one), remaining seconds and research bonus.
  double getProgress(const Job* job, double& remaining, double& bonus);

  // --- day cycle (Person_day.cpp) -----------------------------------------------------------------
  // Simulates the slice [t0, t1) in that facility.
  void update(double t0, double t1, Facility& where, const SimContext& context);
  static bool isHourInShift(double hour, int shift);
  static int getShiftStart(int shift) { return (8 * shift + 1) % 24; }
  static int getShiftEnd(int shift) { return (8 * shift + 9) % 24; }
  // stayHomeUntil becomes the start of the person's next shift after now.
  void setShiftStart(double now);
  std::string getAwakeSleepString() const;
  // The go-home task: outside the shift the person walks to the door and stays home until its next shift.
  bool goHome(Facility& where, double& now, double end);
  // A position off the facility's floor (a damaged save, a changed building) becomes the door, logged.
  void placeInside(Facility& where);

  // --- walking (Person_walk.cpp) ------------------------------------------------------------------
  void setWalkTarget(int tx, int ty);
  void stop();
  bool isWalking() const { return walkDirection.x != 0 || walkDirection.y != 0; }
  // False when standing exactly on walkTarget; else the target becomes the tile it is on (true).
  bool needsCenteringOnTile();
  // 0 nothing to walk (also when the route search was put off: waitsForRouteSearch), 1 a step started, 2 arrived
  // and stopped.
  int keepGoingAfterTile();
  int walkFurther();
  // Plans the route from where the person stands (cur) to walkTarget within the facility's route-search budget;
  // false when the budget put the search off (the person then stands in the line, without a route).
  bool searchRoute(Facility& where, GridLocation cur);
  // Walks for at most dt game seconds; returns the time spent walking.
  double move(double dt);
  bool hasValidPath(GridLocation at) const;
  bool isAdjacentToJob(const Job& job, int px, int py) const;
  void ensureWalkTargetIsAdjacent(const Job& job);
  // The figure's direction index of a step (dx, dy); 0 for any other pair.
  static int getAnimationDirection(int dx, int dy);
  // Shows a pose in a direction when the person has a figure.
  void setPose(int pose, int direction);
  // The tile the person stands on (the position truncated).
  GridLocation tile() const;

  // --- work search and warnings (Person_work.cpp) -------------------------------------------------
  // The first usable bed or workstation (or a setup job to do first); none after setting the warning.
  Job* findPossibleTaskJob(Facility& where, int jobType, int subType, double& now, double end);
  bool canWorkAtDesk(int& status, int& deskX, int& deskY, Item* desk, const SimContext& context);
  bool canWorkOnItemTile(int& status, int& deskX, int& deskY, const Item* item, const Facility& where, int subType) const;
  // Steps off the item onto a free tile around it.
  void exitItem(const Item* item, const Facility& where);
  // Drops a job whose item is gone or a route that belongs to another floor (Person_day.cpp).
  void dropStaleWork(Facility& where);

  // --- save format (Person_save.cpp) --------------------------------------------------------------
  // A new node owned by the caller; full adds the working state (persons in facilities and hired).
  std::unique_ptr<Storage> save(bool full = true) const;

  // --- pay and age (Person_pay.cpp) ---------------------------------------------------------------
  // Draws the wage from the learned skills and the base wage (US dollars per hour).
  void setWage(double base, MersenneTwister* generator = nullptr);
  double getUnpaidWage() const;
  double getTerminationCost() const;
  // Born 20 to 55 years (of 365.25 days) before now.
  void setRandomDOB(double now, MersenneTwister* generator = nullptr);

private:
  void copyFrom(const Person& other);
};

// The translated description of a job type (0 to 8); empty for any other number.
std::string getTaskDescription(int jobType);
// The warning text of a failed search for that sub-type (bed, desk or anything else) and status code.
std::string getWorkSearchWarning(int subType, int status);
