// Work orders of a facility (one job per type and item) and the board that holds them with the waiting persons.
#pragma once

#include "objects/items/Backlog.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "objects/facility/GridLocation.h"

class Facility;
class Item;
class Person;
class JobBoard;
struct BacklogEntry;

// Job types; 0..4 prepare an item and keep a backlog entry of the same number.

// Work status a person shows while waiting for a switched-off PC to start its install.
constexpr int kWaitingForPowerUp = 6;

// True when the item's operating system installs itself ("osInstall" is "auto").
bool isAutoInstall(const Item* item);

class Job {
public:
  Job() = default;
  Job(int type, Item* item, GridLocation location) : type(type), item(item), location(location) {}

  Person* assigned = nullptr;  // not owned; valid only while getAssigned agrees
  int type = jobSetUpMovedObjects;
  Item* item = nullptr;  // not owned
  GridLocation location{-1, -1};

  // The assignee while that person still works on this job's type and item, else null.
  Person* getAssigned() const;
  // Gives the job to the person (or to nobody); see the .cpp.
  void assign(Person* person, JobBoard& board);
  // An automatic OS install that has started (progress of the given entry, or of the item's own).
  bool isAutonomous(const BacklogEntry* entry = nullptr) const;
};

class JobBoard {
public:
  explicit JobBoard(Facility* facility) : facility(facility) {}
  JobBoard(const JobBoard&) = delete;
  JobBoard& operator=(const JobBoard&) = delete;

  // Stores a copy under (type, item), replacing an earlier job there with its assignment.
  Job* add(const Job& job);
  Job* get(int type, const Item* item);
  // Releases the assignee, drops the item's backlog entry, finishes the item or frees the furniture,
  // lays a constructed floor, and erases the job (which must not be used afterwards).
  void complete(Job* job);
  Job* getCurrentJob(const Person* person);
  Job* isPersonDoing(const Person* person, int type);
  Job* getJobForPerson(Person* person, int type);
  Person* getPersonWorkingOn(const Item* item);
  // 0 the item is free, 1 the person can prepare it first (job in out), 2 it cannot use it now.
  int canPersonPrepare(Person* person, const Item* item, Job** out);
  static int getRequiredSkill(const Job& job, const Facility* facility);
  int getRequiredSkill(const Job& job) const { return getRequiredSkill(job, facility); }
  void removeItem(Item* item);
  void removePerson(Person* person);
  void updateItemLocation(Item* item, GridLocation location);
  void markObjectMoved(Item* item, bool forcePowerDown);
  void waitForSomeObjectToMove(Person* person, const std::string& warning, int code);
  bool isWaitingForObjectToMove(const Person* person) const;
  void stopWaitingForObjectToMove(const Person* person);
  void clearAllWaiting();
  void wakePeopleWaitingForItemToPowerUp();
  // Advances the started automatic installs of that type on powered items by to - from.
  void updateAutoInstall(double from, double to, int type);

  // Every job of a type in the board's item order (the order items were first given a job).
  std::vector<Job*> jobsOfType(int type);
  size_t size() const;
  Facility* getFacility() const { return facility; }

private:
  // Item order within a type: the sequence number an item got when it first received a job, so that
  // the order is the same in every run of the same game (never the order of addresses).
  using Row = std::map<uint64_t, Job>;
  std::map<int, Row> jobs;
  std::unordered_map<const Item*, uint64_t> itemOrder;
  uint64_t nextOrder = 0;
  // Person -> (its job type and walk target when it started waiting).
  std::map<const Person*, std::pair<int, GridLocation>> waiting;
  Facility* facility;  // the owner, not owned

  // The order number of an item that has a job, none (-1 as unsigned max) when it has none.
  uint64_t orderOf(const Item* item) const;
  void erase(int type, const Item* item);
  void removeItemJobs(Item* item);
  void relocate(Item* item, GridLocation location);
};

// Keeps the earliest pending time (0 = none): takes candidate when it is not 0 and held is 0 or later.
bool setMustUpdate(double& held, double candidate);
