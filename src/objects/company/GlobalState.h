// Minimal company state until the company simulation builds the real one: present game time and coin market.
#pragma once

#include <map>

#include "objects/company/CoinMarket.h"

class Facility;
class Person;

class GlobalState {
public:
  // The present game time (seconds since 1970-01-01).
  double datum = 0;
  CoinMarket coinMarket;

  // The company state of the running game, null when none is recorded.
  static GlobalState* get();
  // Records the state the running game uses (the world does it once; tests set their own).
  static void setCurrent(GlobalState* state);

  // Needed by the persons: technology id -> research progress in seconds.
  std::map<int, double> companyTechnologies;
  // Needed by the persons: the alert that a person finished learning a skill; nothing is raised until
  // the alerts are built.
  void alertPersonResearchComplete(Facility* facility, Person* person, int skill);

  // Refreshes the worn-out icon of the PC on the build screen; nothing to refresh until the garage exists.
  void updateWearOutIconForItemInBuild();
};
