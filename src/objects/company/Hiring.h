// The company's hiring rules: who may be hired, listing candidates and employees, the hire itself, laying off,
// shift changes and moving a task in a person's priorities. Check-then-apply functions; windows only call them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class AssetManager;
class Facility;
class GlobalState;
class MersenneTwister;
class Person;

// The agreed answer of an allowed hire; compared, never shown.
extern const char* const kHireOK;

// Counts of the hiring milestones.
enum HiringMilestone : int {
  milestonePhysicistsAbove = 9,
  milestoneChemistsAbove = 11,
  milestoneTestSubjectsAbove = 39,
  activityWaitingForTestSubjects = 19,
};

// Days after which a hired candidate's record returns to the market, both included.
enum MarketReturnDays : int { marketReturnFirstDay = 90, marketReturnLastDay = 360 };

// "ALLOK" when the company's management can take the candidate on, else the translated refusal.
std::string reasonCannotHire(const GlobalState& company, const Person& candidate);

// Whether the pandemic lockdown (Australasia until the vaccine is discovered) stops the job market now.
bool hiringLockedDown(const GlobalState& company);

// Both directions of a task move: -1 no neighbour that way, 0 allowed, 1 to 3 the management level it needs.
struct TaskMoveCheck {
  int down = -1;
  int up = -1;
};
TaskMoveCheck reasonCannotMove(const Person& person, int index, int count, int managementLevel);

// The management skill of a level: 1 basic, 2 advanced, anything else expert.
int getManagementSkill(int level);

// Whether the person has every skill of the filter (an empty filter holds for anyone).
bool hasEverySkill(const Person& person, const std::vector<int>& filter);

// The most skills the candidate filter may hold at a scouting level (0 to 3): max(level, 1).
int candidateFilterLimit(int scoutingLevel);
// The highest skill tier a scouting level lets the company search for: one above for none and basic.
int searchableTier(int scoutingLevel);

// The candidates the company's scouting reaches that have every filter skill, in market order. An empty
// market is made first; otherwise candidates whose time away is over come back to it.
std::vector<Person*> listCandidates(GlobalState& company, const std::vector<int>& filter);
// Every person of every facility (the founder too) that has every filter skill, by facility.
std::vector<Person*> listEmployees(const GlobalState& company, const std::vector<int>& filter);

// Every person the company reaches now (its facilities and the job market), by serial.
std::unordered_map<uint64_t, Person*> personsBySerial(const GlobalState& company);

// A hire of a market candidate into the facility: the new employee is a copy of the record and takes the
// record's figure; the record becomes another candidate (the other sex, a new name, wage, age and figure) and
// leaves the market for 90 to 360 days. Milestones of the new employee's skills are completed. Returns the
// new employee, null (nothing changed) when the candidate is not on the market.
Person* hireCandidate(GlobalState& company, Person& candidate, Facility& facility, AssetManager* assets,
                      MersenneTwister* generator = nullptr);

// Laying off: the cost (unpaid wage plus the lay-off cost, US dollars) and why it may not happen.
enum class LayOffBlock { none, founder, notEnoughMoney };
struct LayOffCheck {
  LayOffBlock block = LayOffBlock::none;
  double costUSD = 0;
  double localCost = 0;
};
LayOffCheck checkLayOff(const GlobalState& company, const Person& person);
// Lets the person go: the company loses the person (who is deleted). The caller charged the local cost first.
void layOff(GlobalState& company, Person& person);

// Days of absence a shift change keeps: more than three days count in whole days.
constexpr double kAbsenceKeptAbove = 259200;
constexpr double kAbsenceDay = 86400;
// The person's new shift (1 to 3); someone staying home gets the next start of that shift, and an absence of
// more than three days keeps its whole days. False (nothing changed) for a person without shifts.
bool changeShift(Person& person, int shift, double now);
