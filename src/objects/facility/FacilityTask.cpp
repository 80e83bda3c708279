// The facility task's record: its kinds, choices, headline and counted messages.
#include "objects/facility/FacilityTask.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/coins/Coin.h"
#include "objects/facility/FacilityStats.h"

// Named, not anonymous: the unity build compiles this file together with others.
namespace facility_task_record {

// Workloads show their translated name, coins their ticker.
std::string localizedTarget(const std::string& target) {
  // Only these two workload names are translated; anything else, such as a coin ticker, comes back
  // unchanged.
  if (target == "Database server" || target == "Web server") return translate(target);
  return target;
}

}  // namespace facility_task_record

using namespace facility_task_record;

// For ticker "BTC", name "Bitcoin" and algorithm "SHA-256", the label reads "BTC Bitcoin
// (SHA-256)".
void CoinChoice::setCoin(const Coin& coin) {
  nick = coin.nick;
  ticker = coin.ticker;
  algorithm = coin.algo;
  label = localizedTarget(coin.ticker) + " " + coin.name + " (" + coin.algo + ")";
}

// The choice is cleared first, so no coin is chosen; only the label is set.
void CoinChoice::setStopMining() {
  clear();
  label = translate("Stop mining");
}

void FacilityTask::reset() {
  kind = taskNone;
  itemIndex = taskIndexDone;
  warnings.clear();
  infos.clear();
  chosenCoin.clear();
  overclockPercent = 0;
}

// reset comes first so the warnings, infos, coin and overclock of an earlier task do not carry
// over.
void FacilityTask::startNewTask(int newKind) {
  TRACE("FacilityTask::startNewTask");
  reset();
  kind = newKind;
  itemIndex = taskIndexStarted;
}

// Ignored unless a coin is being selected. Otherwise the choice is stored and the kind is lowered
// by kCoinChosenStep.
void FacilityTask::chooseCoin(const CoinChoice& choice) {
  if (!isSelectingCoin()) return;
  chosenCoin = choice;
  kind -= kCoinChosenStep;
}

// Ignored unless an overclock level is being selected. Otherwise the percent is stored and the
// kind is lowered by kOverclockChosenStep.
void FacilityTask::chooseOverclock(int percent) {
  if (!isSelectingOverclock()) return;
  overclockPercent = percent;
  kind -= kOverclockChosenStep;
}

// The row is the kind's offset within whichever range holds it. Both air-conditioner kinds map to
// their row, and any other kind gives -1.
int FacilityTask::row() const {
  if (kind >= taskSetTargetFirst && kind <= taskSetTargetLast) return kind - taskSetTargetFirst;
  if (isSelectingCoin()) return kind - taskSelectCoinFirst;
  if (kind >= taskSetOverclockFirst && kind <= taskSetOverclockLast) return kind - taskSetOverclockFirst;
  if (isSelectingOverclock()) return kind - taskSelectOverclockFirst;
  if (kind == taskPowerUpACs || kind == taskShutDownACs) return facilityRowAirConditioner;
  return -1;
}

std::string FacilityTask::getStatusText() const {
  TRACE("FacilityTask::getStatusText");
  // Kinds matched by none of the checks below give an empty text.
  if (kind == taskNone) return "-";
  if (kind == taskInstallLinux) return translate("Install Linux", "employee task");
  if (kind == taskInstallWinOS) return translate("Install WinOS", "employee task");
  if (kind == taskPowerUpACs || kind == taskShutDownACs) return getFacilityRowName(facilityRowAirConditioner);
  std::string text;
  if (isSettingMiningTarget())
    text = translate("Setting mining target:", "remotely setting coin to mine for all GPU");
  else if (isSelectingCoin())
    text = translate("Select mining target:", "player should select coin to mine for all GPU");
  else if (kind >= taskSetOverclockFirst && kind <= taskSetOverclockLast)
    text = translate("Overclock:", "remotely setting overclock for all GPU");
  else if (isSelectingOverclock())
    text = translate("Select overclock level:", "player should select overclock percentage for all GPU");
  else
    return std::string();
  // Two spaces separate the heading from the row name.
  return text + "  " + getFacilityRowName(row());
}

// The lines come in map order, each as "line (count)" and separated by newlines; an empty map
// gives an empty string.
std::string FacilityTask::countedLines(const std::map<std::string, int32_t>& counted) {
  std::string text;
  for (const auto& [line, count] : counted) {
    if (!text.empty()) text += "\n";
    text += line + " (" + std::to_string(count) + ")";
  }
  return text;
}
