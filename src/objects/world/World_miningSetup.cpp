// Mass mining set-up over the software screen's devices, and the scenario challenges a chosen mining target completes.
#include "objects/context/GoalIds.h"
#include "objects/world/World.h"

#include <set>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/story/Challenge.h"

namespace {

// Above this tile temperature (degrees Celsius) a device is only set when the change does not raise its overclock.
constexpr double kSafeDeviceHeatC = 85;
// More GPU miners than this in the shown item complete the serious mining challenge.
constexpr int kSeriousGpuMiners = 35;

// The power line of the report: the demand and the capacity as whole watts.
std::string powerDemandText(int need, int available) {
  // With need 560 and available 350 the text reads Power demand (560 W) exceeds PSU capacity (350
  // W).
  std::string text = translate("Power demand ([DEMAND]) exceeds PSU capacity ([PSU]).",
                               "Demand and PSU turn into numbers like 560W, 350W and similar.");
  replaceAll(text, "[DEMAND]", toString(need) + " W");
  replaceAll(text, "[PSU]", toString(available) + " W");
  return text;
}

// The PCs of the listing that install an operating system now.
std::set<const Item*> computersUnderInstallation(const Software& listing) {
  std::set<const Item*> installing;
  for (const auto& computer : listing.getComputers()) {
    Item* drive = nullptr;
    BacklogEntry* task = nullptr;
    // A PC counts only when getInstallingOS returns install and yields both a drive and a task
    // whose req is above zero.
    if (computer->item->getInstallingOS(&drive, &task, nullptr, nullptr) == "install" && drive && task && task->req > 0)
      installing.insert(computer->item);
  }
  return installing;
}

}  // namespace

// An overclockPercent of 0 means a target change, checked for RAM; any other value is an
// overclock, checked against PSU power. Rows without a computer or of another kind are skipped.
bool World::setForAllItemsInRack(int itemType, int subType, int overclockPercent,
                                 const std::function<bool(Item*)>& isAlreadySet,
                                 const std::function<void(Item*)>& apply) {
  TRACE("World::setForAllItemsInRack");
  Facility* facility = globalState.getCurrentFacility();
  Item* shown = software.getItemOnTile();
  if (!facility || !shown) return false;

  const std::set<const Item*> installing = computersUnderInstallation(software);
  int32_t applied = 0;
  int32_t alreadySet = 0;
  int32_t skippedNoOS = 0;
  int32_t failed = 0;
  bool tooHot = false;
  std::string report;
  // Converts percent to a fraction: 50 gives 0.5.
  const double newOverclock = overclockPercent * 0.01;

  // The rows are copied: applying a change never alters the listing, but the facility's recompute may run callbacks.
  const std::vector<SoftwareRow> rows = software.getRows();
  for (const SoftwareRow& row : rows) {
    Item* device = row.device;
    const Object* t = device ? device->type() : nullptr;
    if (!t || t->type != itemType || t->subtype != subType || !row.computer) continue;
    Item* pc = row.computer->item;
    // Already-set devices are counted before the OS check, so they count even on a PC without a
    // usable OS.
    if (isAlreadySet(device)) {
      alreadySet++;
      continue;
    }
    if (installing.count(pc) || row.computer->state < kSoftwareOSUsable) {
      skippedNoOS++;
      continue;
    }
    bool checkPower = overclockPercent != 0;
    // Above 85 °C, only an overclock that does not rise is let through: at 90 °C with 0.3 now, a
    // request of 20 passes and 40 fails. A target change on a hot device always fails.
    if (device->heatFromTileC > kSafeDeviceHeatC && !(overclockPercent != 0 && !(newOverclock > device->getOverclock01()))) {
      tooHot = true;
      failed++;
      continue;
    }
    if (!checkPower) {
      RAMRequirement requirement;
      requirement.osHint = 1;
      pc->hasEnoughRAM(requirement);
      // An idle GPU needs one more GB, as in popContextCoin.
      if (itemType == itGPU && device->mining.miningTarget.empty()) requirement.totalGB += 1;
      if (requirement.installedGB < requirement.totalGB) {
        report += pc->name + ": " + requirement.getMessage() + "\n";
        failed++;
        continue;
      }
    } else if (pc->type() && pc->type()->subtype == stPC) {
      const int available = pc->getAvailablePowerW(globalState.datum);
      const double previous = device->getOverclock01();
      device->fakeOverclock(newOverclock);
      const int need = pc->maxPowerNeedW();
      device->fakeOverclock(previous);
      if (available < need) {
        report += pc->name + ": " + powerDemandText(need, available) + "\n";
        failed++;
        continue;
      }
    }
    apply(device);
    device->updatePowerUsage(globalState.datum);
    // Only the first applied device asks the facility to requeue targets.
    facility->recomputeHashRate(shown, applied == 0);
    applied++;
  }

  // The report is written only when something failed, the software screen is open and hasErrorText
  // holds; otherwise the counts are dropped.
  if (failed > 0 && software.isOpen() && software.hasErrorText()) {
    if (assets) assets->playSoundMultiWarning();
    if (tooHot)
      report += translate("Aborted because the temperature is beyond the safe limit.\nLower the heat or setup manually.");
    std::string message = translate("ACTION FAILED") + "\n\n";
    message += translatePlural(applied, "# item set successfully", "# items set successfully", "mass mining setup") + "\n";
    message += translatePlural(failed, "# item failed to set", "# items failed to set", "mass mining setup") + "\n";
    if (skippedNoOS > 0)
      message += translatePlural(skippedNoOS, "# item skipped (no operating system)", "# items skipped (no operating system)",
                                 "mass mining setup") +
                 "\n";
    if (alreadySet > 0)
      message += translatePlural(alreadySet, "# item was already set", "# items were already set", "mass mining setup") + "\n";
    message += "\n" + report;
    software.setErrorString(message);
  }
  // Returns true when at least one device took the change, which the multi menu uses to decide on
  // challenges.
  return applied > 0;
}

void World::checkMiningChallenge(const std::string& target, const std::string& algorithm, int subType, Item* shownItem) {
  TRACE("World::checkMiningChallenge");
  // Each matching algorithm or target completes its challenge if active. Msim and goalStartMining
  // use completeChallenge, and goalStartMining is reached on every call. Without shownItem the
  // software screen's item is counted, and 36 GPU miners are needed for the serious mining
  // challenge.
  if (algorithm == "Usim") globalState.completeChallengeIfActive(goalUsimTarget);
  if (algorithm == "Msim") globalState.completeChallenge(goalAustraliaSimulation);
  if (target == "Batica") globalState.completeChallengeIfActive(goalMiningTargetOnCpu);
  if (target == "MSIM") globalState.completeChallengeIfActive(goalMolecularSimulation);
  if (target == "WEBsim") globalState.completeChallengeIfActive(goalWebServer);
  if (target == "DBsim") globalState.completeChallengeIfActive(goalDatabase);
  Item* shown = shownItem ? shownItem : software.getItemOnTile();
  if (shown && shown->countGPUminers() > kSeriousGpuMiners) globalState.completeChallengeIfActive(goalGettingSerious);
  if (subType == stFPGA) globalState.completeChallengeIfActive(goalMineOnFpga);
  globalState.completeChallenge(goalStartMining);
}
