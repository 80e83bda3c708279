// One human of the company (founder, employee, test subject or auditor): identity, pay, skills and figure.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "objects/facility/GridLocation.h"

class Facility;
class Item;
class MersenneTwister;
class Sprite;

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

// Work status code a person shows until its first work search.
enum : int { personStatusNone = 22 };

// Most skills (not technologies) a person can learn, whatever the kind.
enum : int { personMaxLearnedSkills = 12 };

// Owned by exactly one list (a facility's people, the workforce market, the hired list) at a time.
// Copying a person (hiring copies the candidate) deep-copies its figure, so each person owns its own;
// moving hands the figure over. The borrowed pointers (currentJobItem, facility) are copied as they are.
class Person {
public:
  // A new person of that kind with the initial values; the figure is made later (sprite null).
  explicit Person(int kind);
  Person(const Person& other);
  Person& operator=(const Person& other);
  Person(Person&& other) noexcept;
  Person& operator=(Person&& other) noexcept;
  ~Person();

  // --- record -------------------------------------------------------------------------------------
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
  std::string error;
  int errorCode = personStatusNone;
  double x = 0;
  double y = 0;
  // Tile the person walks to; (-1, -1) = none. The rest of the walking state comes with the walking.
  GridLocation walkTarget{-1, -1};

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
  // The company's technology map for a technology, else this person's skills. Without a company
  // state, technologies read from a scratch map that forgets every write.
  std::map<int, double>& getSkillsOrTech(int id);
  // The same for reading; without a company state, technologies read as unknown.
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
  void setSkillLearned();

  // --- day cycle (Person_update.cpp) -------------------------------------------------------------
  // Until the day cycle is built: counts its calls, notes their order among all persons' updates and asks
  // the facility to wake it at nextWakeUp (0 = never); nothing else changes.
  void update(double t0, double t1, Facility& where);
  int updates = 0;
  int lastUpdate = 0;
  static inline int updateSerial = 0;
  double nextWakeUp = 0;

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
