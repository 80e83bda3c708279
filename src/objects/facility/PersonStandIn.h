// A small employee record until the persons are built: the fields and rules the job board and the facility step use.
#pragma once

#include <map>
#include <string>

#include "objects/company/Skill.h"
#include "objects/facility/GridLocation.h"

class Facility;
class Item;

// Until the persons are built: replaced by the full person model (kinds, tasks, day cycle, walking).
class Person {
public:
  // 0 founder, 1 employee, 2 test subject, 3 auditor.
  int type = 1;
  std::string name;
  double hourlyWageGross = 0;
  // Earliest game time at which the facility must simulate this person again; 0 = no request.
  double mustUpdateOn = 0;
  int currentJobType = 0;
  Item* currentJobItem = nullptr;  // not owned
  // Learning progress in game seconds per skill id.
  std::map<int, double> skills;
  double timeWorkedSinceLastPay = 0;
  GridLocation walkTarget{-1, -1};
  Facility* facility = nullptr;  // not owned
  std::string error;
  int errorCode = 22;
  double x = 0;
  double y = 0;
  // Until the persons are built: how many times update ran, and the wake-up time it asks for next.
  int updates = 0;
  int lastUpdate = 0;  // position of its latest update among all persons' updates
  static inline int updateSerial = 0;
  double nextWakeUp = 0;

  bool hasSkill(int id) const {
    if (id == skillNone || id == skillAutomatic) return true;
    if (id == techSupport) return false;
    auto it = skills.find(id);
    return it != skills.end() && it->second >= getLearningDuration(id);
  }
  void addSkill(int id) { skills[id] = getLearningDuration(id); }
  bool getsPaidForWork() const { return type != 0; }
  double getUnpaidWage() const { return timeWorkedSinceLastPay * hourlyWageGross / 3600; }
  // Until the persons are built: counts the call and asks to be woken at nextWakeUp (0 = never).
  void update(double t0, double t1, Facility& where) {
    (void)t0;
    (void)t1;
    (void)where;
    updates++;
    lastUpdate = ++updateSerial;
    mustUpdateOn = nextWakeUp;
  }
};
