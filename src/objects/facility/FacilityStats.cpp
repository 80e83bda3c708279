// The facility window's statistics, row summaries and the gates of its row buttons.
#include "objects/facility/FacilityStats.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"

// The subtype checks come first: a type whose subtype is FPGA, ASIC or air conditioner lands in
// that row whatever its type. A null type has no row.
int facilityRowOf(const Object* type) {
  if (!type) return -1;
  if (type->subtype == stAirConditioner) return facilityRowAirConditioner;
  if (type->subtype == stFPGA) return facilityRowFPGA;
  if (type->subtype == stASIC) return facilityRowASIC;
  if (type->type == itCPU) return facilityRowCPU;
  if (isRealGPU(type)) return facilityRowGPU;
  if (type->type == itHDD) return facilityRowStorage;
  return -1;
}

// Walks every floor item tree and skips null entries of the floor list.
FacilityRows collectFacilityStats(const Facility& facility) {
  TRACE("FacilityUI::collectStats");
  FacilityRows rows;
  const std::string powered = translate("Powered", "power turned on for item");
  for (size_t i = 0; i < facility.items.size(); i++) {
    Item* top = facility.items.at(i);
    if (!top) continue;
    top->recursiveIterate([&](Item& item) {
      const int index = facilityRowOf(item.type());
      // Items whose type has no row add nothing.
      if (index < 0) return true;
      FacilityRow& row = rows[index];
      // A powered value of zero or less counts as off.
      const bool off = item.getPowered() <= 0;
      // An air conditioner counts either as off or under "Powered", never both, and adds no
      // algorithm.
      if (index == facilityRowAirConditioner) {
        if (off)
          row.turnedOff++;
        else
          row.targets[powered]++;
        return true;
      }
      // Any other item counts under its target even when off. For three GPUs on BTC with one off,
      // turnedOff is 1 and BTC is 3.
      if (off) row.turnedOff++;
      row.targets[item.mining.miningTarget]++;
      // The algorithms are the keys of the type's hash rate table, gathered as a set without
      // duplicates.
      for (const auto& rate : item.type()->hashRate) row.algorithms.insert(rate.first);
      return true;
    });
  }
  return rows;
}

bool facilityRowHas(const FacilityRow& row) { return row.turnedOff >= 1 || !row.targets.empty() || !row.algorithms.empty(); }

std::string facilityRowSummary(const FacilityRow& row) {
  std::string text;
  auto entry = [&text](const std::string& label, int32_t count) {
    if (!text.empty()) text += ", ";
    text += label + " (" + std::to_string(count) + ")";
  };
  // The targets in byte order, then the items without one: "BTC (4), No target (2)".
  for (const auto& [target, count] : row.targets)
    if (!target.empty()) entry(target, count);
  // Items without a target are kept under the empty string and listed after the named targets.
  auto untargeted = row.targets.find(std::string());
  if (untargeted != row.targets.end()) entry(translate("No target", "no mining target"), untargeted->second);
  // The off count always comes last.
  if (row.turnedOff != 0) {
    if (!text.empty()) text += ", ";
    text += translatePlural(row.turnedOff, "# is turned off.", "# are turned off.", "number of computers");
  }
  if (text.empty()) text = translate("(not found)", "no such hardware found, keep it short if possible");
  return text;
}

// The order must match FacilityRowIndex, because row indexes this array directly. The names are
// translated again on each call.
std::string getFacilityRowName(int row) {
  const std::string names[kFacilityRowCount] = {
      translate("CPU: Processors", "shop section"),
      translate("GPU: Graphics cards", "shop section"),
      translate("FPGA"),
      translate("ASIC"),
      translate("Storage: HDD, SSD, M.2", "shop section"),
      translate("Air Conditioner Units"),
  };
  return row >= 0 && row < kFacilityRowCount ? names[row] : std::string();
}

bool isGPUrow(int row) { return row == facilityRowGPU; }
bool isFPGArow(int row) { return row == facilityRowFPGA; }
bool isACrow(int row) { return row == facilityRowAirConditioner; }

std::string getSetUpAllItemsText() { return translate("Set up all items in the facility"); }

// Named, not anonymous: the unity build compiles this file together with others.
namespace facility_stats_rules {

// The task kinds the row buttons start: a coin choice (first column) or an overclock choice (second).
enum RowButtonTask : int { kChooseCoinBase = 8, kChooseOverclockBase = 17, kPowerUpACs = 21, kShutDownACs = 22 };

}  // namespace facility_stats_rules

using namespace facility_stats_rules;

// Out-of-range rows report no equipment. Both air-conditioner buttons pass with no skill or
// hardware check: task 21 to power up, 22 to shut down.
RowButtonCheck checkRowButton(const RowSkills& company, const FacilityRows& rows, int row, bool second) {
  TRACE("FacilityUI::checkRowButton");
  RowButtonCheck check;
  if (row < 0 || row >= kFacilityRowCount) {
    check.noEquipment = true;
    return check;
  }
  if (isACrow(row)) {
    check.taskKind = second ? kShutDownACs : kPowerUpACs;
    return check;
  }
  // The coin column's task is 8 plus the row, so the GPU row starts 9. Only the GPU and FPGA rows
  // need anything; CPU, ASIC and storage have no skill gate.
  if (!second) {
    if (isGPUrow(row) && !company.gpuMining)
      check.missingSkill = techGPUmining;
    else if (isFPGArow(row) && !company.fpgaProgramming)
      check.missingSkill = skillProgrammingFPGA;
    check.taskKind = kChooseCoinBase + row;
  } else {
    if (row == facilityRowStorage) {
      // Drives have no overclock: the row shows no such button.
      check.noEquipment = true;
      return check;
    }
    // An FPGA row needs only FPGA overclocking, not the basic skill. Every other row needs basic
    // overclocking, and its task is 17 plus the row, so the ASIC row starts 20.
    if (isFPGArow(row) && !company.fpgaOverclocking)
      check.missingSkill = skillOverclockingFPGA;
    else if (!company.basicOverclocking)
      check.missingSkill = skillOverclockBasic;
    check.taskKind = kChooseOverclockBase + row;
  }
  // Hardware is checked only when no skill is missing, so a missing skill is reported first.
  if (check.missingSkill == 0 && !facilityRowHas(rows[row])) check.noEquipment = true;
  return check;
}

// grade = (percent + 10) / 20: 10 and 20 give 1, 30 and 40 give 2, 50 and 60 give 3. A level that
// falls short of the grade gets skillOverclockBasic for grade 1 and the next two skill numbers for
// grades 2 and 3. Zero or less needs nothing.
int missingOverclockSkill(int bestOverclockLevel, int percent) {
  if (percent <= 0) return 0;
  const int grade = (percent + 10) / 20;
  return bestOverclockLevel >= grade ? 0 : skillOverclockBasic - 1 + grade;
}

// The requirement text, ". ", and then the advice.
std::string skillRefusalText(int skill) {
  return getRequiredSkillErrorText(skill) + ". " +
         translate("Learn yourself or train employees.",
                   "imperative telling the player to learn (some skill) themselves or train the employees.");
}
