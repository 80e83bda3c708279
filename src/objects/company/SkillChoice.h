// What the skills and research window offers: the ids each of its modes lists, what an id enables, how far a
// person or the company has come with it, and who researches it. Plain reads of the company; no drawing.
#pragma once

#include <string>
#include <vector>

class GlobalState;
class Person;

// The skills window's modes; the mode is also its visibility (0 hidden).
enum SkillUIMode : int {
  skillModeHidden = 0,
  skillModeSearchCriteria = 1,
  skillModeRequiredSkill = 2,
  skillModeResearchTarget = 3,
  skillModeMissingRequirement = 4,
};

// The groups of ids a list row is coloured by.
enum SkillGroup : int { skillGroupPersonal = 0, skillGroupCompanyTech = 1, skillGroupScenarioTech = 2 };

// Progress marks: none (no icon), not started, started, complete.
enum SkillProgressMark : int { progressNoMark = 0, progressNotStarted = 1, progressStarted = 2, progressComplete = 3 };

// Whether the id is a real skill or technology of the four ranges that the running scenario uses.
bool isListableSkill(const GlobalState& company, int id);
// The ids a mode lists, ascending: skills for modes 1 and 2, skills and technologies for 3 and 4; only the
// required id when it is not 0.
std::vector<int> listedSkills(const GlobalState& company, int mode, int required);
int skillGroupOf(int id);
bool isTechnologyId(int id);
// Every id whose prerequisites hold the id, ascending, without scenario ids the scenario does not use.
std::vector<int> skillsEnabledBy(const GlobalState& company, int id);
// The progress mark of the id: a person's skills or the company's technologies; without a person only
// technologies have a mark.
int skillProgressMark(const GlobalState& company, const Person* person, int id);
// Employees of every facility whose research target is the id.
int researchersOf(const GlobalState& company, int id);
// The company's progress with the id, 0 to 1 (0 without an entry or a learning duration).
double companyProgressFraction(const GlobalState& company, int id);
// The progress bar's fill inside its 246-pixel track: 0 for no progress, at least 1 pixel for any.
int progressFillWidth(double fraction);
// Whether the confirm button shows for the id in the mode.
bool skillConfirmShown(int mode, int id);
// The skill a scouting level lacks to search for a skill of that tier (0 when it may): Scouting Basic for
// tier 2, Scouting Expert for tier 3.
int scoutingSkillNeeded(int scoutingLevel, int tier);
