// The facility task's per-item steps for mining targets, overclocking and the air conditioners, and powering a
// part up before it is set.
#include "objects/facility/FacilityTask.h"

#include <string>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/coins/CoinMarket.h"
#include "objects/facility/FacilityStats.h"
#include "objects/items/Item.h"

// Named, not anonymous: the unity build compiles this file together with others.
namespace facility_task_steps {

// Calls visit for the item and every descendant, parent before children, with the PC case that holds it
// (the item itself when it is one; null outside any case).
template <class Visit>
void visitWithComputer(Item& item, Item* computer, Visit& visit) {
  if (item.type() && item.type()->subtype == stPC) computer = &item;
  visit(item, computer);
  for (Item* child : item.contents)
    if (child) visitWithComputer(*child, computer, visit);
}

// Whether the part belongs to the row the task sets.
bool inTaskRow(const Object* type, int row) {
  if (!type) return false;
  switch (row) {
    case facilityRowCPU: return type->type == itCPU;
    case facilityRowGPU: return isRealGPU(type);
    case facilityRowFPGA: return type->subtype == stFPGA;
    case facilityRowASIC: return type->subtype == stASIC;
    case facilityRowStorage: return type->type == itHDD;
    default: return false;
  }
}

// Processors, graphics cards and drives run inside a computer; FPGA and ASIC devices stand alone.
bool rowNeedsComputer(int row) { return row == facilityRowCPU || row == facilityRowGPU || row == facilityRowStorage; }

// The changed floor item's hash rate and heat: the heat work is queued for the frames after the task.
void recomputeDeferred(Facility& facility, Item& top) {
  HeatDeferral deferral(facility.heatUpdater);
  facility.recomputeHashRate(&top, true);
}

// The algorithm of the coin on the company's market ("" without a market).
std::string algorithmOf(const FacilityTaskScope& scope, const std::string& coin) {
  return scope.context.coins ? scope.context.coins->getAlgoForCoin(coin) : "";
}

void setMiningTarget(FacilityTaskScope& scope, Item& part, Item* computer, Item& top, int row, bool& changed) {
  FacilityTask& task = scope.task;
  const CoinChoice& coin = task.chosenCoin;
  if (coin.empty()) {
    if (part.mining.miningTarget.empty()) {
      task.inform(translate("Already had no mining"));
      return;
    }
    task.inform(translate("Mining stopped"));
    part.mining.miningTarget.clear();
    part.updatePowerUsage(scope.context.now);
    changed = true;
    return;
  }
  const std::string algorithm = row == facilityRowASIC ? algorithmOf(scope, coin.ticker) : "";
  if (!algorithm.empty() && !part.type()->hashRate.count(algorithm)) {
    task.inform(translate("Coin algorithm not supported", "mining coin for ASIC"));
    return;
  }
  // A graphics card that starts mining takes one more GB of its computer's RAM.
  const int extraGB = row == facilityRowGPU && part.mining.miningTarget.empty() ? 1 : 0;
  if (!powerUpItem(scope, part, rowNeedsComputer(row) ? computer : nullptr, extraGB, changed)) return;
  if (part.mining.miningTarget == coin.ticker) {
    task.inform(translate("Was already set", "mining coin for GPU"));
    return;
  }
  task.inform(translate("New mining target set", "mining coin for GPU"));
  part.mining.miningTarget = coin.ticker;
  part.updatePowerUsage(scope.context.now);
  changed = true;
  if (scope.hooks.miningTargetSet) scope.hooks.miningTargetSet(coin, part.type()->subtype, top);
}

void setOverclock(FacilityTaskScope& scope, Item& part, Item* computer, int row, bool& changed) {
  FacilityTask& task = scope.task;
  const int percent = task.overclockPercent;
  if (percent <= 0) {
    if (part.getOverclock01() > 0) {
      part.changeOverclockRate(0, scope.context.now);
      changed = true;
      task.inform(translate("Overclocking turned off", "overclocking set off"));
    } else {
      task.inform(translate("Was already off", "overclocking was off"));
    }
    return;
  }
  Item* pc = rowNeedsComputer(row) ? computer : nullptr;
  if (!powerUpItem(scope, part, pc, 0, changed)) return;
  if (pc) {
    const int available = pc->getAvailablePowerW(scope.context.now);
    const double previous = part.getOverclock01();
    part.fakeOverclock(percent / 100.0);
    const int demand = pc->maxPowerNeedW();
    part.fakeOverclock(previous);
    if (available < demand) {
      std::string text = translate("Power demand ([DEMAND]) exceeds PSU capacity ([PSU]).",
                                   "Demand and PSU turn into numbers like 560W, 350W and similar.");
      replaceAll(text, "[DEMAND]", std::to_string(demand) + " W");
      replaceAll(text, "[PSU]", std::to_string(available) + " W");
      task.warn(text);
      return;
    }
  }
  task.inform(translate("Overclocking set", "overclocking set successfully"));
  part.changeOverclockRate(percent * 0.01, scope.context.now);
  changed = true;
}

}  // namespace facility_task_steps

using namespace facility_task_steps;

void performTaskStep(FacilityTaskScope& scope, Item& top) {
  TRACE("FacilityUI::performTaskStep");
  const int kind = scope.task.kind;
  if (kind == taskPowerUpACs || kind == taskShutDownACs)
    performTaskAC(scope, top, kind == taskPowerUpACs);
  else if (kind == taskInstallLinux || kind == taskInstallWinOS)
    performTaskInstallOS(scope, top);
  else
    performTaskMiningAndOverclock(scope, top);
}

bool performTaskAC(FacilityTaskScope& scope, Item& item, bool powerUp) {
  TRACE("FacilityUI::performTaskAC");
  if (!item.type() || item.type()->subtype != stAirConditioner) return false;
  const bool powered = item.getPowered() != 0;
  if (powered && powerUp) {
    scope.task.inform(translate("Already powered up"));
    return false;
  }
  if (!powered && !powerUp) {
    scope.task.inform(translate("Already powered down"));
    return false;
  }
  {
    HeatDeferral deferral(scope.facility.heatUpdater);
    item.powerUp(powerUp, false, scope.context.now);
    scope.facility.recomputeHashRate(&item, true);
    if (powerUp) scope.facility.jobs.wakePeopleWaitingForItemToPowerUp();
  }
  scope.task.inform(powerUp ? translate("Powered up", "AC has been powered up") : translate("Shut down", "AC has been shut down"));
  return true;
}

void performTaskMiningAndOverclock(FacilityTaskScope& scope, Item& top) {
  TRACE("FacilityUI::performTaskMiningAndOverclock");
  const int kind = scope.task.kind;
  const bool mining = kind >= taskSetTargetFirst && kind <= taskSetTargetLast;
  const bool overclock = kind >= taskSetOverclockFirst && kind <= taskSetOverclockLast;
  if (!mining && !overclock) return;
  const int row = scope.task.row();
  bool changed = false;
  // Each part goes through the PC case that holds it. A processor, card or drive outside any case (loose in a
  // heap, even one that also holds a PC) cannot run and is left alone.
  auto step = [&](Item& part, Item* computer) {
    if (!inTaskRow(part.type(), row)) return;
    if (rowNeedsComputer(row) && !computer) return;
    if (rowNeedsComputer(row)) {
      std::string os;
      if (!computer->getInstallingOS(nullptr, nullptr, &os, nullptr).empty()) {
        scope.task.warn(translate("Operating system install in progress. Cannot change settings"));
        return;
      }
      if (os.empty()) {
        scope.task.warn(translate("No OS. Operating system is required."));
        return;
      }
    }
    if (mining)
      setMiningTarget(scope, part, computer, top, row, changed);
    else
      setOverclock(scope, part, computer, row, changed);
  };
  visitWithComputer(top, nullptr, step);
  if (changed) recomputeDeferred(scope.facility, top);
}

bool powerUpItem(FacilityTaskScope& scope, Item& part, Item* computer, int extraGB, bool& changed) {
  TRACE("FacilityUI::powerUpItem");
  Item* target = &part;
  if (computer) {
    RAMRequirement ram{1, 0, 0, 0};
    computer->hasEnoughRAM(ram);
    ram.totalGB += extraGB;
    if (ram.totalGB > ram.installedGB) {
      scope.task.warn(ram.getMessage());
      return false;
    }
    if (computer->getPowered() > 0) return true;
    const std::string reason = computer->canPowerUpPC(scope.context.now);
    if (!reason.empty()) {
      scope.task.warn(reason);
      return false;
    }
    target = computer;
  } else if (part.getPowered() > 0) {
    return true;
  }
  if (target->powerUp(true, true, scope.context.now)) changed = true;
  if (target->getPowered() > 0) return true;
  scope.task.warn(translate("Cannot power up", "cannot turn on the computer or other hardware"));
  return false;
}
