// The task list of an item: the progress of each job done on it (operating-system installs, set-up work).
#pragma once

#include <memory>
#include <vector>

class Storage;

// Job types, shared by the job board, the employees' tasks and the items' backlogs: those below jobNone
// prepare an item and keep a backlog entry of the same number. Saved as these numbers.
enum JobType : int {
  jobSetUpMovedObjects = 0,
  jobSetUpHardware = 1,
  jobInstallWinOS = 2,
  jobInstallLinux = 3,
  jobConstruction = 4,
  jobNone = 5,
  jobSleep = 6,
  jobGoHome = 7,
  jobResearch = 8,
};

// One task's progress on the item; unfinished while req > spent.
struct BacklogEntry {
  int task = 0;       // a JobType number; the item's own tasks are those below jobNone
  double req = 0;     // work needed
  double spent = 0;   // work done
};

class Backlog {
public:
  std::vector<BacklogEntry> entries;

  // The first entry of the task gets req and nothing spent; without one a new entry is appended.
  void set(int task, double req);
  BacklogEntry* get(int task);
  void remove(int task);
  // True when no entry is unfinished.
  bool isEmpty() const;
  // Sum of work done over sum of work needed; 0 when nothing is needed.
  double getProgress() const;
  // The first unfinished entry of a task below jobNone, or null.
  BacklogEntry* findAnyItemTask();

  // A new list node owned by the caller: one child {"t", "req", "spent"} per entry, in order.
  std::unique_ptr<Storage> save() const;
  // Replaces the entries with those of the list node; a null node leaves the list empty.
  void load(const Storage* list);
};
