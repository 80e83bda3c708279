// The custom scenario's rules: slider values written into the free-play region, the founder skill sets, typed year and capital.
#pragma once

#include <set>
#include <string>

class Region;

// The attribute rows of the selection screen's details panel and of the editor's sliders.
enum ScenarioRow : int {
  rowCapital = 0,
  rowWages = 1,
  rowHardware = 2,
  rowRealEstate = 3,
  rowMediaReach = 4,
  rowExperts = 5,
  rowGovernment = 6,
  rowClimate = 7,
  kScenarioRows = 8,
};

// What the editor accepts as a start year and a capital.
enum CustomLimits : int { kFirstStartYear = 2010, kLastStartYear = 2030 };
constexpr double kMaxCapitalUSD = 10000000000.0;

// (x - min) / (max - min), clamped to 0..1.
double normalizeValue(double min, double max, double x);
// The bar positions of a scenario's attributes (rows 1 to 7 from the region, row 0 from the capital).
void scenarioRowValues(const Region& region, double startMoneyUSD, double values[kScenarioRows]);
// Writes slider rows 1 to 7 into the region (wages, prices, real estate, reach, experts, government, climate);
// each value is clamped to 0..1 first, so nothing outside the regional ranges reaches a game.
void writeCustomRegion(Region& region, const double values[kScenarioRows]);

// Inserts the skill and, recursively, every skill it requires.
void addRequiredSkills(std::set<int>& skills, int id);
// Removes the skill and, recursively, every skill or technology that requires it.
void removeDependentSkills(std::set<int>& skills, int id);
// A row's clear button: the three levels of base id k (35 and 36 for FPGA).
void clearSkillRow(std::set<int>& skills, int baseId);
// The translated family name of a base skill id; "ERROR: Unknown skill name" for any other id.
std::string skillBaseName(int id);

// The typed start year: its integer part between 2010 and 2030 gives 1 October of that year, 09:00 local
// time. Anything else (out of range, not a number, too large for an integer) answers false.
bool startTimeFromText(const std::string& text, double& startTime);
// The typed capital in US dollars: a number from 0 to 10 billion; a text that is not a number reads 0.
bool capitalFromText(const std::string& text, double& capitalUSD);
// "$ " and the amount without decimals, groups of three digits parted by ",".
std::string capitalLabel(double capitalUSD);
