// The facility window's statistics: per hardware kind what the items mine, which algorithms they know and how
// many are off, the row summaries, and the gates of the rows' buttons.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

class Facility;
class Object;

// The six hardware rows of the facility window.
enum FacilityRowIndex : int {
  facilityRowCPU = 0,
  facilityRowGPU = 1,
  facilityRowFPGA = 2,
  facilityRowASIC = 3,
  facilityRowStorage = 4,
  facilityRowAirConditioner = 5,
  kFacilityRowCount = 6,
};

// One hardware kind of a facility: items per mining target (for air conditioners the powered units under the
// translated "Powered"), every algorithm an item of the kind has a hash rate for, and the items turned off.
struct FacilityRow {
  std::map<std::string, int32_t> targets;
  std::set<std::string> algorithms;
  int32_t turnedOff = 0;
};

using FacilityRows = std::array<FacilityRow, kFacilityRowCount>;

// The row an item type counts in (air conditioners first, then FPGA, ASIC, CPU, real GPU, drive); -1 for none.
int facilityRowOf(const Object* type);
// Counts every item of the facility's floor trees, parent before children; items without a type are skipped,
// so a case, a motherboard or a rack never counts itself, only the parts in it.
FacilityRows collectFacilityStats(const Facility& facility);
// The row holds anything: an item turned off, a target or an algorithm.
bool facilityRowHas(const FacilityRow& row);
// The targets in byte order and the items without one after them, then the items turned off:
// "BTC (4), No target (2), 1 is turned off."; "(not found)" for an empty row.
std::string facilityRowSummary(const FacilityRow& row);
// The translated title of a row ("GPU: Graphics cards"); empty outside 0 to 5.
std::string getFacilityRowName(int row);
bool isGPUrow(int row);
bool isFPGArow(int row);
bool isACrow(int row);
// The heading of the rows and the hint title of their buttons.
std::string getSetUpAllItemsText();

// What a click on a row's button may do: a missing skill or technology (0 none), no hardware of the row, or
// start the task of the kind.
struct RowButtonCheck {
  int missingSkill = 0;
  bool noEquipment = false;
  int taskKind = 0;
  bool allowed() const { return missingSkill == 0 && !noEquipment; }
};
// What the company knows that the rows' buttons need: the GPU mining technology and the skills some of its
// people have.
struct RowSkills {
  bool gpuMining = false;
  bool fpgaProgramming = false;
  bool fpgaOverclocking = false;
  bool basicOverclocking = false;
};
// second: the "OVERCLOCK" (or "Shut it down") column. The air-conditioner row has no gate.
RowButtonCheck checkRowButton(const RowSkills& company, const FacilityRows& rows, int row, bool second);
// The overclock skill a level of percent needs that the company lacks (26 basic for 10 and 20, 27 advanced
// for 30 and 40, 28 expert for 50 and 60), its best overclocking level (skillLevelNone to skillLevelExpert)
// given; 0 when the level may be chosen.
int missingOverclockSkill(int bestOverclockLevel, int percent);
// The refusal of a missing skill: its requirement text, ". " and "Learn yourself or train employees.".
std::string skillRefusalText(int skill);
