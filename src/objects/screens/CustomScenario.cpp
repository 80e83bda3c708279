// The custom scenario's rules: display scaling, the region written from sliders, skill sets, typed values.
#include "objects/screens/CustomScenario.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Skill.h"
#include "objects/story/Region.h"

namespace {

// Skill and technology ids the dependents are looked up among.
enum SkillIdRange : int { kFirstSkillId = 10, kLastSkillId = 226 };
// The clear button of the FPGA row stops after its second level.
enum : int { kLastFpgaLevel = 36 };

// A base skill id together with its display name and its translator comment.
struct BaseName {
  int id;
  const char* name;
  const char* comment;
};

// skillBaseName searches this table linearly, so entries need no order; FPGA (35) follows
// Marketing (37).
const BaseName kBaseNames[] = {
    {11, "Scouting", "skill base"},
    {14, "Management", "skill base"},
    {17, "WinOS", "skill base"},
    {20, "Linux", "skill base"},
    {23, "Computer Hardware", "skill base"},
    {26, "Overclocking", "skill base"},
    {29, "Construction", "skill base"},
    {32, "Programming", "skill base"},
    {37, "Marketing", "skill base"},
    {35, "FPGA", "skill base. Keep it short if possible"},
};

// NaN reads as 0, and everything else is cut to 0..1; for example 1.7 gives 1 and -0.2 gives 0.
double clamp01(double v) { return std::isnan(v) ? 0.0 : std::min(1.0, std::max(0.0, v)); }

// The id goes into skills even when it was already visited. The visited set stops both cycles and
// repeated branches.
void addWithVisited(std::set<int>& skills, int id, std::set<int>& visited) {
  skills.insert(id);
  if (!visited.insert(id).second) return;  // a prerequisite cycle ends here
  std::vector<int> required;
  getSkillPrerequisites(id, required);
  for (int p : required) addWithVisited(skills, p, visited);
}

// Dependents are found by scanning the prerequisites of every id from 10 to 226. Each removed id
// therefore walks the whole range once.
void removeWithVisited(std::set<int>& skills, int id, std::set<int>& visited) {
  skills.erase(id);
  if (!visited.insert(id).second) return;
  std::vector<int> dependents;
  for (int i = kFirstSkillId; i <= kLastSkillId; i++) {
    std::vector<int> required;
    getSkillPrerequisites(i, required);
    if (std::find(required.begin(), required.end(), id) != required.end()) dependents.push_back(i);
  }
  for (int d : dependents) removeWithVisited(skills, d, visited);
}

}  // namespace

// For example, normalizeValue(8, 20, 14) gives 0.5, and any x below 8 gives 0.
double normalizeValue(double min, double max, double x) {
  double v = (x - min) / (max - min);
  if (v < 0) return 0;
  if (v > 1) return 1;
  return v;
}

// Media reach, government and climate are copied as they are, with no normalizing. Wages of 6 give
// 6 / 12 = 0.5.
void scenarioRowValues(const Region& region, double startMoneyUSD, double values[kScenarioRows]) {
  TRACE("scenarioRowValues");
  values[rowCapital] = normalizeValue(0, 50000, startMoneyUSD);
  values[rowWages] = normalizeValue(0, 12, region.wages);
  values[rowHardware] = normalizeValue(0, 2, region.hardwarePrices);
  values[rowRealEstate] = normalizeValue(0, 300, region.realEstate);
  values[rowMediaReach] = region.mediaReach;
  values[rowExperts] = normalizeValue(8, 20, region.experts);
  values[rowGovernment] = region.government;
  values[rowClimate] = region.climate;
}

// Row 0, the capital, is not written here. A wages row of 0.5 gives 0.5 * 11.8 + 0.2 = 6.1.
void writeCustomRegion(Region& region, const double values[kScenarioRows]) {
  TRACE("writeCustomRegion");
  region.wages = clamp01(values[rowWages]) * 11.8 + 0.2;
  region.hardwarePrices = clamp01(values[rowHardware]) * 1.6 + 0.52;
  region.realEstate = clamp01(values[rowRealEstate]) * 280 + 20;
  region.mediaReach = clamp01(values[rowMediaReach]) * 0.9 + 0.1;
  // Experts are cut to an integer: 0.53 * 20 = 10.6 gives 10.
  region.experts = static_cast<int32_t>(clamp01(values[rowExperts]) * 20);
  region.government = clamp01(values[rowGovernment]);
  region.climate = clamp01(values[rowClimate]);
  region.id = regionCustom;
}

// Each call starts with a new visited set, so an earlier call does not limit this one.
void addRequiredSkills(std::set<int>& skills, int id) {
  TRACE("addRequiredSkills");
  std::set<int> visited;
  addWithVisited(skills, id, visited);
}

void removeDependentSkills(std::set<int>& skills, int id) {
  TRACE("removeDependentSkills");
  std::set<int> visited;
  removeWithVisited(skills, id, visited);
}

// Removes base, base + 1 and base + 2, each with its dependents; for example base 11 removes 11,
// 12 and 13. For FPGA (35) the loop stops after 36.
void clearSkillRow(std::set<int>& skills, int baseId) {
  TRACE("clearSkillRow");
  for (int id = baseId; id <= baseId + 2; id++) {
    removeDependentSkills(skills, id);
    if (id == kLastFpgaLevel) break;
  }
}

std::string skillBaseName(int id) {
  for (const BaseName& row : kBaseNames)
    if (row.id == id) return translate(row.name, row.comment);
  return "ERROR: Unknown skill name";
}

bool startTimeFromText(const std::string& text, double& startTime) {
  TRACE("startTimeFromText");
  double typed = toDouble(text, 0.0);
  // Range-checked before the cut to an integer, so no typed number is converted out of range.
  if (!(typed >= static_cast<double>(kFirstStartYear) && typed < static_cast<double>(kLastStartYear + 1))) return false;
  int year = static_cast<int>(typed);
  startTime = static_cast<double>(makeTime(year, 10, 1, 9, 0, 0));
  return true;
}

// A text that is not a number reads as 0 and is accepted as 0. NaN fails both comparisons and is
// refused.
bool capitalFromText(const std::string& text, double& capitalUSD) {
  TRACE("capitalFromText");
  double typed = toDouble(text, 0.0);
  if (!(typed >= 0 && typed <= kMaxCapitalUSD)) return false;
  capitalUSD = typed;
  return true;
}

std::string capitalLabel(double capitalUSD) { return "$ " + formatNumber(capitalUSD, 0, ','); }
