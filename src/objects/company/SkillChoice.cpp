// What the skills and research window offers: listed ids per mode, enabled ids, progress marks and researchers.
#include "objects/company/SkillChoice.h"

#include <algorithm>

#include "core/Trace.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/persons/Person.h"

namespace {

// The progress bar's inner width in pixels.
constexpr int kProgressFillTrack = 246;

// The ranges are open, so the boundary ids themselves are never listed.
bool inListRanges(int id) {
  return (id > skillAutomatic && id < skillCommonEnd) || (id > skillScenario && id < skillSkillsEnd) ||
         (id > techSTART && id < techCommonEND) || (id > techScenario && id < techEND);
}

}  // namespace

bool isTechnologyId(int id) { return id > techSTART && id < techEND; }

// Checks run from the highest boundary down. Any id above techScenario is scenario tech, any other
// id above techSTART is company tech, and the rest count as personal.
int skillGroupOf(int id) {
  if (id > techScenario) return skillGroupScenarioTech;
  if (id > techSTART) return skillGroupCompanyTech;
  return skillGroupPersonal;
}

bool isListableSkill(const GlobalState& company, int id) { return inListRanges(id) && company.isSkillInScenario(id); }

std::vector<int> listedSkills(const GlobalState& company, int mode, int required) {
  TRACE("listedSkills");
  // Search-criteria and required-skill modes stop at skillAuditor. Every other mode runs on to
  // techVirusVaccine.
  const int last = mode == skillModeSearchCriteria || mode == skillModeRequiredSkill ? skillAuditor : techVirusVaccine;
  std::vector<int> ids;
  for (int id = skillScoutingBasic; id <= last; id++) {
    if (!isListableSkill(company, id)) continue;
    // A non-zero required id narrows the list to itself, and it must still be listable. A required
    // id the scenario does not use therefore gives an empty list.
    if (required != 0 && id != required) continue;
    ids.push_back(id);
  }
  return ids;
}

// Scans every id from skillAutomatic to techVirusVaccine. Scenario ids are skipped when the
// running scenario lacks them. The needs list is cleared before each lookup so only this id's
// prerequisites are searched.
std::vector<int> skillsEnabledBy(const GlobalState& company, int id) {
  std::vector<int> enabled;
  std::vector<int> needs;
  for (int other = skillAutomatic; other <= techVirusVaccine; other++) {
    const bool scenarioId = (other > skillScenario && other < skillSkillsEnd) || other > techScenario;
    if (scenarioId && !company.isSkillInScenario(other)) continue;
    needs.clear();
    getSkillPrerequisites(other, needs);
    if (std::find(needs.begin(), needs.end(), id) != needs.end()) enabled.push_back(other);
  }
  return enabled;
}

// Technologies are read from the company whether or not a person is given. An entry of exactly 0
// counts as not started, and progress at or above the learning duration counts as complete.
int skillProgressMark(const GlobalState& company, const Person* person, int id) {
  const bool tech = isTechnologyId(id);
  if (!person && !tech) return progressNoMark;
  const std::map<int, double>& progress = tech ? company.getCompanyTech() : person->skills;
  auto found = progress.find(id);
  if (found == progress.end() || found->second == 0) return progressNotStarted;
  if (found->second >= getLearningDuration(id)) return progressComplete;
  return progressStarted;
}

int researchersOf(const GlobalState& company, int id) {
  int count = 0;
  company.forEachEmployee([&](Facility&, Person& person) {
    // The comparison adds 1 for each employee researching the id and 0 otherwise.
    count += person.currentResearch == id;
    return true;
  });
  return count;
}

double companyProgressFraction(const GlobalState& company, int id) {
  const double duration = getLearningDuration(id);
  // The guard avoids dividing by a zero or negative learning duration.
  if (duration <= 0) return 0;
  auto found = company.getCompanyTech().find(id);
  if (found == company.getCompanyTech().end()) return 0;
  return found->second / duration;
}

// For example, a fraction of 0.001 gives 0.246, which truncates to 0 and is then raised to 1. A
// fraction of 0.5 gives 123, and 1.2 gives 295, which is capped at 246.
int progressFillWidth(double fraction) {
  if (fraction <= 0) return 0;
  return std::clamp(static_cast<int>(fraction * kProgressFillTrack), 1, kProgressFillTrack);
}

// A missing requirement always shows the button. Search and required modes show it only for
// skills. A research target shows it for anything but skillTestSubject and skillAuditor. Hidden
// and unknown modes never show it.
bool skillConfirmShown(int mode, int id) {
  if (mode == skillModeMissingRequirement) return true;
  if (mode == skillModeSearchCriteria || mode == skillModeRequiredSkill) return !isTechnologyId(id);
  if (mode == skillModeResearchTarget) return id != skillTestSubject && id != skillAuditor;
  return false;
}

// A tier the level can already search needs nothing. Above that, tier 3 or higher needs Scouting
// Expert and lower tiers need Scouting Basic.
int scoutingSkillNeeded(int scoutingLevel, int tier) {
  if (tier <= searchableTier(scoutingLevel)) return 0;
  return tier >= 3 ? skillScoutingExpert : skillScoutingBasic;
}
