// A person's skills and research: what is known, learning progress, prerequisites and the learning rules.
#include <utility>
#include <vector>

#include "core/CircularLog.h"
#include "core/Random.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Skill.h"
#include "objects/context/SimContext.h"
#include "objects/persons/Person.h"

namespace {

// The skills a new candidate may get on top of its own: the common personal skills.
enum : int { firstCandidateSkill = skillScoutingBasic, lastCandidateSkill = skillMarketingExpert };

}  // namespace

// Ids in the closed range techFanRGB to techVirusVaccine are technologies; every other id is a
// personal skill.
bool Person::isTechnology(int id) { return id >= techFanRGB && id <= techVirusVaccine; }

// Picks the map that holds an id's progress: the person's own skills map for personal skills, or
// the company map that technologies points to.
std::map<int, double>& Person::getSkillsOrTech(int id) {
  TRACE("Person::getSkillsOrTech");
  if (!isTechnology(id)) return skills;
  if (technologies) return *technologies;
  // No company (a bare person in a tool or test): technologies are nobody's to keep.
  static std::map<int, double> scratch;
  // Cleared on every call, so progress written through the returned reference is gone at the next
  // technology lookup.
  scratch.clear();
  return scratch;
}

// Without a company map a technology lookup finds nothing here, so it counts as unknown.
const std::map<int, double>& Person::getSkillsOrTech(int id) const {
  TRACE("Person::getSkillsOrTech");
  static const std::map<int, double> none;
  if (!isTechnology(id)) return skills;
  if (technologies) return *technologies;
  return none;
}

// A skill counts as known only once its progress reaches getLearningDuration(id); skillNone and
// skillAutomatic are always known, and techSupport never is.
bool Person::hasSkill(int id) const {
  TRACE("Person::hasSkill");
  if (id == skillNone || id == skillAutomatic) return true;
  if (id == techSupport) return false;
  const std::map<int, double>& map = getSkillsOrTech(id);
  auto found = map.find(id);
  return found != map.end() && found->second >= getLearningDuration(id);
}

double& Person::getSkillResearchProgress(int id) {
  TRACE("Person::getSkillResearchProgress");
  // operator[] creates the entry at 0 when absent; techSupport's progress is reset to 0 on every
  // call, so it never builds up between calls.
  double& progress = getSkillsOrTech(id)[id];
  if (id == techSupport) progress = 0;
  return progress;
}

// A personal skill is set straight to its full learning duration, but a technology gets no entry
// here; either way, its prerequisites are added recursively.
void Person::addSkill(int id) {
  TRACE("Person::addSkill");
  if (!isTechnology(id)) skills[id] = getLearningDuration(id);
  std::vector<int> prerequisites;
  getSkillPrerequisites(id, prerequisites);
  for (int prerequisite : prerequisites) {
    if (prerequisite == id) {
      gAppLog << "ERROR: skill depends on itself!!! " << id;
      gAppLog.commitLine();
      continue;
    }
    addSkill(prerequisite);
  }
}

void Person::addSkillSet(int id, MersenneTwister* generator) {
  TRACE("Person::addSkillSet");
  addSkill(id);
  // Draws 0 to 3 extra skills. Only common skills from tier 1 up to the base skill's tier are
  // candidates, shuffled at random.
  int extra = randomInt(0, 3, generator);
  if (extra == 0) return;
  int tier = getSkillTier(id);
  int experts = tier == 3 ? 1 : 0;
  std::vector<int> candidates;
  for (int skill = firstCandidateSkill; skill <= lastCandidateSkill; skill++) {
    int candidateTier = getSkillTier(skill);
    if (candidateTier >= 1 && candidateTier <= tier) candidates.push_back(skill);
  }
  // Fisher–Yates shuffle, so each order of the candidates is drawn.
  for (int j = static_cast<int>(candidates.size()) - 1; j >= 1; j--) std::swap(candidates[j], candidates[randomInt(0, j, generator)]);
  for (int skill : candidates) {
    if (extra <= 0) break;
    bool expert = getSkillTier(skill) == 3;
    // Tier-3 candidates exist only when the base skill is tier 3. experts then starts at 1, so one
    // more expert is added and any later one is skipped.
    if (expert && experts > 1) continue;
    // A candidate the person already knows, such as the base skill or a prerequisite, still uses
    // up one of the extras.
    addSkill(skill);
    extra -= 1;
    if (expert) experts += 1;
  }
}

// Counts only personal skills at full duration; skills partly learned and technologies do not
// count against personMaxLearnedSkills.
int Person::countLearnedSkills() const {
  TRACE("Person::countLearnedSkills");
  int count = 0;
  for (const auto& [id, progress] : skills)
    if (!isTechnology(id) && progress >= getLearningDuration(id)) count += 1;
  return count;
}

// Returns a translated reason, or the literal "SkillOK" when learning is allowed. Checks run in
// order: auditor, already known, the skill cap (skills only), then the first missing prerequisite.
std::string Person::isAllowedToLearn(int id) const {
  TRACE("Person::isAllowedToLearn");
  if (isAuditor() && id != techAudit) return translate("Only does auditing", "Cannot use auditors to learn other skills");
  if (hasSkill(id)) return translate("Already known", "Employee already knows a skill or a technology");
  if (!isTechnology(id) && countLearnedSkills() >= personMaxLearnedSkills)
    return translate("Already has maximum number of skills", "Each person is limited to around a dozen skills.");
  std::vector<int> prerequisites;
  getSkillPrerequisites(id, prerequisites);
  for (int prerequisite : prerequisites)
    if (!hasSkill(prerequisite))
      return translate("Missing requirement:", "Need to learn other skill first") + " " + getSkillName(prerequisite);
  return "SkillOK";
}

// Completes currentResearch at full duration. The hook fires only for personal skills, and
// currentResearch then goes back to 0.
void Person::setSkillLearned(const SimContext& context) {
  TRACE("Person::setSkillLearned");
  int id = currentResearch;
  getSkillsOrTech(id)[id] = getLearningDuration(id);
  if (!isTechnology(id))
    if (context.hooks.researchComplete) context.hooks.researchComplete(facility, this, id);
  currentResearch = 0;
}
