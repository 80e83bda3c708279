// Skill and research gates: the missing-skill refusal in the hint bar and whether a person may research a choice.
#include <string>

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/context/GoalIds.h"
#include "objects/world/World.h"

namespace {

// The agreed answer of a possible choice; compared, never shown.
const char* const kSkillOK = "SkillOK";

}  // namespace

void World::requireSkill(int skill, int button) {
  TRACE("World::requireSkill");
  const std::string learn = translate("Learn yourself or train employees.",
                                      "imperative telling the player to learn (some skill) themselves or train the employees.");
  // The refusal shows on every pass; a left click also pulses it and plays the refusal sound once.
  mouseHints.set(getRequiredSkillErrorText(skill) + ". " + learn, button);
  if (button != hintLeftClick) return;
  requiredSkillShown = skill;
  windowHost.open({.window = windowSkills,
                   .at = menuPointer(),
                   .skillMode = skillModeMissingRequirement,
                   .requiredId = skill});
}

std::string World::tryResearch(Person* person, int skill, int apply) {
  TRACE("World::tryResearch");
  if (!person) return translate("Research not possible.", "player selected something that doesn't make sense to research");
  std::string answer = skill == skillNone ? std::string(kSkillOK) : person->isAllowedToLearn(skill);
  if (answer != kSkillOK) return answer;
  if (person->canGoToJail() && globalState.isInJail()) return translate("Cannot use computers in prison.");
  if (skill == skillTestSubject || skill == skillAuditor)
    return translate("Research not possible.", "player selected something that doesn't make sense to research");
  if (apply != 1) return answer;
  person->currentResearch = skill;
  if (skill == skillNone) {
    if (Facility* facility = globalState.getPersonFacility(person)) facility->jobs.stopWaitingForObjectToMove(person);
  } else {
    globalState.completeChallengeIfActive(goalSetResearchTarget);
    if (person->currentResearch == techSupport) globalState.completeChallenge(goalSupport);
  }
  return answer;
}
