// An item tree's power: switching, overclocking, start checks, RAM, hash rates per coin and drive queries.
#include <cmath>

#include "core/TextUtil.h"
#include "core/Translator.h"
#include "objects/items/Item.h"

// A solar panel always reads as fully powered, whatever the stored level.
double Item::getPowered() const {
  const Object* t = type();
  return t && t->subtype == stSolarPanel ? 1.0 : powered;
}

// Wear is accumulated at the old level before the switch, so the time so far is charged at the
// rate then in force. An unchanged level returns early and leaves wearStartDate where it was.
void Item::changePowered(double level, double time) {
  TRACE("Item::changePowered");
  if (level == powered) return;
  accumulateWear(time);
  powered = level;
}

// A mining item runs at 1+overclock (overclock 0.2 gives 1.2). Any other item runs at its type's
// idle level, or 0 without a type.
void Item::updatePowerUsage(double time) {
  TRACE("Item::updatePowerUsage");
  if (!mining.miningTarget.empty())
    changePowered(1 + overclock, time);
  else
    changePowered(type() ? type()->poweredIdle : 0, time);
}

void Item::changeOverclockRate(double rate, double time) {
  TRACE("Item::changeOverclockRate");
  if (rate == overclock) return;
  overclock = rate;
  updatePowerUsage(time);
}

// Unlike changeOverclockRate, this sets the rate without recomputing power or wear.
void Item::fakeOverclock(double rate) {
  TRACE("Item::fakeOverclock");
  overclock = rate;
}

// Returns true when any visited item's level changed. On power-up, a worn-out item loses its
// mining target instead of being powered, so its level stays as it was.
bool Item::powerUp(bool on, bool recursive, double time) {
  TRACE("Item::powerUp");
  bool changed = false;
  recursiveIterate([&changed, on, recursive, time](Item& item) {
    double before = item.getPowered();
    if (!on)
      item.changePowered(0, time);
    else if (item.getCurrentWear(time) >= 1)
      item.mining.miningTarget.clear();
    else
      item.updatePowerUsage(time);
    if (item.getPowered() != before) changed = true;
    return recursive;
  });
  return changed;
}

// `next` is lowered to the earliest coming wear-out date through reachedWearOut. For every item
// that wears out, `worn` gets its tile heat.
bool Item::powerOffIfWornOut(double time, double& next, std::map<Item*, double>& worn) {
  TRACE("Item::powerOffIfWornOut");
  bool result = false;
  const Object* t = type();
  if (getPowered() != 0 && reachedWearOut(time, next)) {
    wear = 1;
    worn[this] = heatFromTileC;
    powerUp(false, true, time);
    drawWearOutIcon = true;
    result = true;
  }
  for (Item* child : contents)
    if (child->powerOffIfWornOut(time, next, worn)) result = true;
  // A PC with any worn part in its tree shows the icon, and is switched off only if it can no
  // longer start.
  if (result && t && t->subtype == stPC) {
    drawWearOutIcon = true;
    if (getPowered() != 0 && !canPowerUpPC(time).empty()) powerUp(false, true, time);
  }
  return result;
}

// Sums (1+overclock)·kW·1000 watts over the tree, then rounds up. For example, kW 0.25 at
// overclock 0.2 gives 300 W.
int Item::maxPowerNeedW() {
  TRACE("Item::maxPowerNeedW");
  double watts = 0;
  recursiveIterate([&watts](Item& item) {
    if (const Object* t = item.type()) watts += (1 + item.overclock) * t->kW * 1000;
    return true;
  });
  // A sum no int can hold (a damaged save's overclock) reads as the largest need.
  double need = std::ceil(watts);
  // Written as a negated comparison so that a NaN sum also lands on the largest value.
  if (!(need < 2147483647.0)) return 2147483647;
  return need > -2147483648.0 ? static_cast<int>(need) : -2147483647 - 1;
}

int Item::getAvailablePowerW(double time) {
  TRACE("Item::getAvailablePowerW");
  Item* psu = hasComponent(itPSU, time);
  return psu && psu->type() ? psu->type()->capacity : 0;
}

// Checks run in order: PSU, motherboard, CPU (each for presence, then wear), RAM, then power. The
// first failure's message is returned, and an empty string means the PC can start.
std::string Item::canPowerUpPC(double time) {
  TRACE("Item::canPowerUpPC");
  Item* psu = hasComponent(itPSU, time);
  if (!psu) return translate("No power supply. Please insert a power supply unit.");
  if (psu->getCurrentWear(time) >= 1) return translate("Power supply unit hardware failure. Please replace.");
  Item* board = hasComponent(itMotherboard, time);
  if (!board) return translate("No motherboard. Computer won't start.");
  if (board->getCurrentWear(time) >= 1) return translate("Motherboard hardware failure. Please replace.");
  Item* cpu = hasComponent(itCPU, time);
  if (!cpu) return translate("No CPU. Computer won't start.");
  if (cpu->getCurrentWear(time) >= 1) return translate("CPU hardware failure. Please replace.");
  RAMRequirement ram{1, 0, 0, 0};
  if (!hasEnoughRAM(ram)) return translate("Cannot start.", "cannot start a computer") + " " + ram.getMessage();
  int demand = maxPowerNeedW();
  int capacity = psu->type() ? psu->type()->capacity : 0;
  // For example, a demand of 560 against a capacity of 350 reads "Power demand (560 W) exceeds PSU
  // capacity (350 W)."
  if (capacity < demand) {
    std::string text = translate("Power demand ([DEMAND]) exceeds PSU capacity ([PSU]).",
                                 "Demand and PSU turn into numbers like 560W, 350W and similar.");
    replaceAll(text, "[DEMAND]", std::to_string(demand) + " W");
    replaceAll(text, "[PSU]", std::to_string(capacity) + " W");
    return text;
  }
  return std::string();
}

// Adds installed RAM, plus 1 GB need per mining GPU, onto what `r` already holds. The OS share is
// 1 GB for osHint 3, 2 GB for osHint 2, and otherwise 2 for a WinOS drive or 1 for LinuxOS. For
// example, 4 GB installed with 2 GPU miners and WinOS needs 4 and is enough.
bool Item::hasEnoughRAM(RAMRequirement& r) {
  TRACE("Item::hasEnoughRAM");
  int foundKind = 0;
  bool bootFound = false;
  recursiveIterate([&r, &foundKind, &bootFound](Item& item) {
    const Object* t = item.type();
    if (!t) return true;
    if (t->type == itRAM) r.installedGB += t->capacity;
    if (isRealGPU(t) && !item.mining.miningTarget.empty()) r.totalGB += 1;
    // Before a boot drive is found, WinOS outranks LinuxOS. A boot-flagged drive sets the kind
    // outright, and drives after it are ignored.
    if (t->type == itHDD && !bootFound) {
      const std::string os = item.customData["os"];
      if (os == "WinOS" || os == "LinuxOS") {
        bool boot = !item.customData["boot"].empty();
        if (boot) bootFound = true;
        int kind = os == "WinOS" ? 2 : 1;
        if (kind > foundKind || boot) foundKind = kind;
      }
    }
    return true;
  });
  r.osGB = r.osHint == 3 ? 1 : r.osHint == 2 ? 2 : foundKind;
  r.totalGB += r.osGB;
  return r.installedGB >= r.totalGB;
}

std::string RAMRequirement::getMessage() const {
  TRACE("RAMRequirement::getMessage");
  std::string text;
  // The OS breakdown is shown only when GPU miners add to the total.
  if (osGB < totalGB) {
    text = translate("Need [TOTAL]GB RAM: [OS] for OS and 1GB per GPU miner.", "GB = gigabytes");
    replaceAll(text, "[OS]", std::to_string(osGB));
  } else {
    text = translate("Need [TOTAL]GB RAM.", "GB = gigabytes. Example: Need 2GB RAM.");
  }
  replaceAll(text, "[TOTAL]", std::to_string(totalGB));
  return text;
}

// `own` is reset, so a subtree's totals are rebuilt on each call. An item with any backlog task
// mines nothing and does not visit its children, but still adds its power to the parent. Children
// are added into `own` before `own` is added to the parent.
void Item::computeTotalHashRate(Mining* parent, const CoinAlgorithmLookup& algorithmOf) {
  TRACE("Item::computeTotalHashRate");
  Mining& own = mining;
  own.reset();
  const Object* t = type();
  double kW = t ? getPowered() * t->kW : 0;
  own.kW = kW;
  own.kWafterPER = kW / pe;
  if (!backlog.findAnyItemTask()) {
    if (!own.miningTarget.empty() && getPowered() > 0) {
      double rate = 0;
      if (t && algorithmOf) {
        // Read-only lookup: a type that cannot run the algorithm mines nothing and stays as it is.
        auto found = t->hashRate.find(algorithmOf(own.miningTarget));
        // The type's rate is divided by a million and scaled by overclock. For example, 2,000,000
        // at overclock 0.5 gives 3.
        if (found != t->hashRate.end()) rate = found->second / 1000000.0 * (1 + overclock);
      }
      own.hashRateCoinTHs[own.miningTarget] = rate;
    }
    for (Item* child : contents) child->computeTotalHashRate(&own, algorithmOf);
  }
  if (parent) parent->add(own);
}

void Item::resetMining() {
  TRACE("Item::resetMining");
  recursiveIterate([](Item& item) {
    item.mining.reset();
    return true;
  });
}

void Item::setMiningTargetIfPossible(const std::string& coin, const std::string& algorithm) {
  TRACE("Item::setMiningTargetIfPossible");
  const Object* t = type();
  // A type without a rate for the algorithm keeps its previous target.
  if (t && t->hashRate.count(algorithm)) mining.miningTarget = coin;
}

int Item::countGPUminers() {
  TRACE("Item::countGPUminers");
  int count = 0;
  recursiveIterate([&count](Item& item) {
    if (isRealGPU(item.type()) && !item.mining.miningTarget.empty()) count++;
    return true;
  });
  return count;
}

bool Item::hasOperatingSystem() {
  TRACE("Item::hasOperatingSystem");
  return type() && type()->type == itHDD && !customData["os"].empty();
}

bool Item::isDefaultBootDevice() {
  TRACE("Item::isDefaultBootDevice");
  return type() && type()->type == itHDD && !customData["boot"].empty();
}

bool Item::hasWinLicense() const {
  TRACE("Item::hasWinLicense");
  auto found = customData.find("windowsLicense");
  // Only the exact value "paid" counts as a license.
  return found != customData.end() && found->second == "paid";
}

int Item::getTotalHDDspaceGB() {
  TRACE("Item::getTotalHDDspaceGB");
  int total = 0;
  recursiveIterate([&total](Item& item) {
    if (item.type() && item.type()->type == itHDD) total += item.type()->capacity;
    return true;
  });
  return total;
}

// Walks the drives in recursiveIterate's order and stops at the first one with an install running,
// meaning req > spent and req > 0. lastDrive and task then hold that drive, or the last one
// visited. osName takes the first non-empty OS of the drives walked. Returns "install" when an
// install is running and an empty string otherwise.
std::string Item::getInstallingOS(Item** installingDrive, BacklogEntry** task, std::string* osName, Item** lastDrive) {
  TRACE("Item::getInstallingOS");
  std::string result;
  recursiveIterate([&](Item& item) {
    if (!item.type() || item.type()->type != itHDD) return true;
    if (lastDrive) *lastDrive = &item;
    BacklogEntry* entry = item.backlog.get(jobInstallWinOS);
    if (!entry) entry = item.backlog.get(jobInstallLinux);
    if (task) *task = entry;
    if (entry && entry->req > entry->spent && entry->req > 0) {
      result = "install";
      if (installingDrive) *installingDrive = &item;
      return false;
    }
    if (osName && osName->empty()) *osName = item.customData["os"];
    return true;
  });
  return result;
}
