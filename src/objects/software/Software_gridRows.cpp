// The software screen's figures: which components get a grid row and what it reads, incomes, panel sums, heat alert.
#include <cmath>
#include <map>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/company/GlobalState.h"
#include "objects/items/Item.h"
#include "objects/software/Software.h"
#include "objects/software/SoftwareGrid.h"

namespace {

// The base row height, scaled only when the font is enlarged.
constexpr int kRowHeight = 68;
// The activity bar's fill wraps at this width and runs at this speed (pixels a second) at the target's average.
constexpr int kActivityWrap = 48;
constexpr double kActivitySpeed = 37;

bool isDrive(const Item& item) { return item.type() && item.type()->type == itHDD; }

// Uses find, which leaves customData unchanged as a const Item requires, and returns an empty
// string for a missing key.
std::string customValue(const Item& item, const std::string& key) {
  auto found = item.customData.find(key);
  return found == item.customData.end() ? std::string() : found->second;
}

// A pending installation of a computer: the installing drive and its progress.
struct PendingInstall {
  Item* drive = nullptr;
  double progress = 0;
};

// Lists only computers whose item reports "install" with a drive, a task and a positive req; !(req
// > 0) also rejects NaN. Progress is spent / req, so 30 spent of 120 gives 0.25.
std::map<const SoftwarePC*, PendingInstall> pendingInstallations(const Software& screen) {
  std::map<const SoftwarePC*, PendingInstall> pending;
  for (const auto& computer : screen.getComputers()) {
    Item* drive = nullptr;
    BacklogEntry* task = nullptr;
    if (!computer->item) continue;
    if (computer->item->getInstallingOS(&drive, &task, nullptr, nullptr) != "install" || !drive || !task || !(task->req > 0))
      continue;
    pending[computer.get()] = PendingInstall{drive, task->spent / task->req};
  }
  return pending;
}

// The drive's label: the boot mark when it is its computer's drive, then its system or "empty disk".
std::string driveLabel(const Item& drive, const SoftwarePC& computer) {
  std::string label;
  // The boot prefix is added only when this drive is the computer's recorded drive.
  if (computer.drive == &drive) label = "(" + translate("default boot device", "default hard disk") + ") ";
  const std::string os = customValue(drive, "os");
  return label + (os.empty() ? translate("empty disk", "marks that the hard disk is empty") : os);
}

std::string perDay() { return translate("day", "Used as /day, i.e. per day"); }

}  // namespace

// An error starts at kHeatErrorFromC inclusive. A warning needs a temperature strictly above
// kHeatWarningAboveC, so a value equal to it gives no alert.
SoftwareHeatAlert softwareHeatAlert(double celsius) {
  if (celsius >= static_cast<double>(kHeatErrorFromC)) return heatAlertError;
  if (celsius > static_cast<double>(kHeatWarningAboveC)) return heatAlertWarning;
  return heatAlertNone;
}

// Returns false with usd 0 for an unknown target or a coin whose purpose is not kPurposeCoin.
// Otherwise usd is the price now times the miner's share over the next day, and a non-finite
// product is set to 0 while still returning true.
bool miningIncomePerDayUSD(GlobalState& state, const std::string& target, double rateTHs, double now, double& usd) {
  TRACE("miningIncomePerDayUSD");
  usd = 0;
  Coin* coin = state.coinMarket.getCoin(target);
  if (!coin || coin->purpose != kPurposeCoin) return false;
  const double share = coin->getMinerShare(now, now + kSecondsPerDay, rateTHs, state.getTotalPlayerHRcached(target));
  usd = coin->getPrice(now) * share;
  if (!std::isfinite(usd)) usd = 0;
  return true;
}

MiningPanelFigures miningPanelFigures(GlobalState& state, const Item& item, double kWhPriceUSD, double now) {
  TRACE("miningPanelFigures");
  MiningPanelFigures figures;
  figures.powerKW = item.mining.kWafterPER;
  // Daily cost is price × kW × 24. For example, 0.1 USD/kWh at 1.5 kW gives 3.6 USD.
  figures.costUSD = kWhPriceUSD * figures.powerKW * 24;
  for (const auto& [target, rate] : item.mining.hashRateCoinTHs) {
    if (!(rate > 0)) continue;
    MiningPanelLine line;
    line.target = target;
    line.rateTHs = rate;
    line.coin = miningIncomePerDayUSD(state, target, rate, now, line.revenueUSD);
    // A target that is not a coin still gets a line, but it adds no revenue and does not raise
    // coinLines.
    if (line.coin) {
      line.minedTotal = state.coinMarket.getCoin(target)->totalMined;
      figures.revenueUSD += line.revenueUSD;
      figures.coinLines++;
    }
    figures.lines.push_back(line);
  }
  return figures;
}

// fontScale is a percentage that only enlarges rows. For example, 150 gives 150 × 68 / 100 = 102,
// while any value of 100 or below keeps 68.
int softwareRowHeight(int fontScale) { return fontScale > 100 ? fontScale * kRowHeight / 100 : kRowHeight; }

std::vector<SoftwareGridRow> softwareGridRows(GlobalState& state, const Software& screen, double now, bool overclockSkill,
                                              bool fpgaOverclockSkill) {
  TRACE("softwareGridRows");
  const auto pending = pendingInstallations(screen);
  // With two or more computers, every part other than the computer's own item is prefixed with the
  // computer's name.
  const bool manyComputers = screen.getComputers().size() >= 2;
  std::vector<SoftwareGridRow> rows;
  const auto& components = screen.getRows();
  for (size_t i = 0; i < components.size(); i++) {
    const SoftwareRow& component = components[i];
    if (!component.device || !component.computer) continue;
    Item& item = *component.device;
    const SoftwarePC& computer = *component.computer;
    auto install = pending.find(&computer);
    const bool drive = isDrive(item);
    SoftwareGridRow row;
    row.component = static_cast<int>(i);
    if (install != pending.end()) {
      // While a system installs only its drive is listed.
      if (!drive || install->second.drive != &item) continue;
      row.installing = true;
      row.progress = install->second.progress;
    } else if (!drive && computer.state != osStateUsable) {
      continue;
    }

    row.name = !manyComputers || &item == computer.item ? item.name : computer.item->name + ": " + item.name;
    if (drive && customValue(item, "windowsLicense") == "paid")
      row.name += " (" + translate("WinOS license attached", "WinOS license is paid for some piece of hardware.") + ")";

    row.target = item.mining.miningTarget;
    auto rate = item.mining.hashRateCoinTHs.find(row.target);
    // The rate is 0 when there is no target or no hash-rate entry for it.
    row.rateTHs = row.target.empty() || rate == item.mining.hashRateCoinTHs.end() ? 0 : rate->second;
    if (row.target.empty()) {
      row.hashRate = "-";
      row.mining = "-";
    } else {
      if (row.rateTHs != 0) {
        row.hashRate = GlobalState::formatHashRateTHs(row.rateTHs);
      } else if (item.getCurrentWear(now) >= 1) {
        row.hashRate = translate("Burned out. Replace it.", "component has worn out. make it short.");
        row.buttons = false;
      } else {
        row.hashRate = translate("Waiting setup...", "component is waiting for setup before mining. make it short.");
      }
      row.mining = localizeMiningTarget(row.target);
      double incomeUSD = 0;
      if (row.rateTHs > 0 && miningIncomePerDayUSD(state, row.target, row.rateTHs, now, incomeUSD))
        row.mining += ": " + state.getLocalAmountAsString(incomeUSD) + " / " + perDay();
    }
    // Dust is the tile fraction × 100, truncated. Power is kWafterPER × 1000, labelled "Wh".
    row.dust = toString(static_cast<int32_t>(item.dustFromTile01 * 100)) + "%";
    row.powerUsage = toString(static_cast<int32_t>(item.mining.kWafterPER * 1000)) + " Wh";
    row.noise = formatNumber(item.getNoise(), 1) + " dB";
    row.wear = formatNumber(item.getCurrentWear(now) * 100, 2) + "%";

    if (drive) {
      row.secondButton = secondButtonInstallOS;
      row.rightLabel = driveLabel(item, computer);
    } else {
      row.secondButton = secondButtonOverclock;
      const bool fpga = item.type()->subtype == stFPGA;
      // Overclocking needs the basic skill, and an FPGA also needs the FPGA skill.
      row.secondUsable = overclockSkill && (!fpga || fpgaOverclockSkill);
      row.rightLabel = translate("+#% overclock", "Example: +10% overclock for GPU");
      replaceAll(row.rightLabel, "#", toString(static_cast<int32_t>(std::lround(item.getOverclock01() * 100))));
    }
    // Depends on the state order: only states above osStateNoBootSystem enable the target button.
    row.targetUsable = computer.state > osStateNoBootSystem;
    rows.push_back(std::move(row));
  }
  return rows;
}

// The speed scales with the rate relative to the target's average, and the distance is speed ×
// clock, floored and wrapped at 48. For example, rate 2 against average 1 at clock 10 gives 74 ×
// 10 = 740, and 740 mod 48 = 20. A negative or non-finite distance gives 0.
int softwareActivityWidth(double rateTHs, const std::string& target, const std::map<std::string, double>& averages,
                          double clock) {
  double speed = kActivitySpeed;
  auto average = averages.find(target);
  if (average != averages.end() && average->second > 0) speed = kActivitySpeed * rateTHs / average->second;
  const double distance = speed * clock;
  if (!std::isfinite(distance) || distance < 0) return 0;
  return static_cast<int>(std::fmod(std::floor(distance), kActivityWrap));
}

// Averages only positive rates per target, so every target kept has a count of at least 1 and the
// division is never by zero.
std::map<std::string, double> softwareTargetAverages(const std::vector<SoftwareGridRow>& rows) {
  std::map<std::string, std::pair<int, double>> sums;
  for (const SoftwareGridRow& row : rows) {
    if (!(row.rateTHs > 0)) continue;
    auto& sum = sums[row.target];
    sum.first++;
    sum.second += row.rateTHs;
  }
  std::map<std::string, double> averages;
  for (const auto& [target, sum] : sums) averages[target] = sum.second / sum.first;
  return averages;
}
