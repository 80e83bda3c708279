// A facility-wide task of the facility window: one setting (a mining target, an overclock level, an operating
// system install, the air conditioners' power) applied to every matching machine of a facility, item by item,
// with counted information and warning messages. The per-item steps are check-then-apply rules.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "objects/facility/Facility.h"

class Coin;
class Item;

// One choice of the coin selector (also the chosen coin of a task): "Stop mining" has an empty ticker.
struct CoinChoice {
  std::string nick;
  std::string ticker;
  std::string algorithm;
  std::string label;
  // The coin's nick, ticker and algorithm; the label "<ticker> <name> (<algorithm>)".
  void setCoin(const Coin& coin);
  // The "Stop mining" choice.
  void setStopMining();
  void clear() { *this = CoinChoice(); }
  bool empty() const { return ticker.empty(); }
};

// The task kinds; rows as in FacilityRowIndex.
enum FacilityTaskKind : int {
  taskNone = 0,
  taskInstallLinux = 1,
  taskInstallWinOS = 2,
  taskSetTargetFirst = 3,  // 3 to 7: set the chosen coin on row kind - 3
  taskSetTargetLast = 7,
  taskSelectCoinFirst = 8,  // 8 to 12: choose a coin for row kind - 8
  taskSelectCoinLast = 12,
  taskSetOverclockFirst = 13,  // 13 to 16: set the chosen overclock on row kind - 13
  taskSetOverclockLast = 16,
  taskSelectOverclockFirst = 17,  // 17 to 20: choose a level for row kind - 17
  taskSelectOverclockLast = 20,
  taskPowerUpACs = 21,
  taskShutDownACs = 22,
};
// From choosing to applying: a coin choice lowers the kind by 5, an overclock level by 4.
enum FacilityTaskChoiceStep : int { kCoinChosenStep = 5, kOverclockChosenStep = 4 };
// The item index before the first step and once every item was stepped.
enum FacilityTaskIndex : int { taskIndexStarted = -1, taskIndexDone = -2 };

// The running task. Not saved with the game.
class FacilityTask {
public:
  int32_t kind = taskNone;
  int32_t itemIndex = taskIndexDone;
  // Translated text -> how many items produced it, in the map's (byte-wise) order.
  std::map<std::string, int32_t> warnings;
  std::map<std::string, int32_t> infos;
  CoinChoice chosenCoin;
  int32_t overclockPercent = 0;

  FacilityTask() { reset(); }
  void reset();
  void startNewTask(int newKind);
  void finish() { itemIndex = taskIndexDone; }
  // A coin (or "Stop mining") chosen in the selector: the task goes on to set it.
  void chooseCoin(const CoinChoice& choice);
  void chooseOverclock(int percent);

  bool isDone() const { return itemIndex == taskIndexDone; }
  bool isSelectingCoin() const { return kind >= taskSelectCoinFirst && kind <= taskSelectCoinLast; }
  bool isSettingMiningTarget() const { return kind >= taskSetTargetFirst && kind <= taskSetTargetLast; }
  bool isSelectingOverclock() const { return kind >= taskSelectOverclockFirst && kind <= taskSelectOverclockLast; }
  bool isProcessing() const { return kind != taskNone && !isDone() && !isSelectingCoin() && !isSelectingOverclock(); }
  // The row a kind works on (-1 for the installs and no task).
  int row() const;

  // The headline: "Select mining target:  GPU: Graphics cards" and the like; "-" without a task.
  std::string getStatusText() const;
  // One line per entry, "<text> (<count>)", joined by new lines; empty for an empty map.
  std::string getInfoText() const { return countedLines(infos); }
  std::string getWarningText() const { return countedLines(warnings); }
  void warn(const std::string& text) { warnings[text]++; }
  void inform(const std::string& text) { infos[text]++; }
  static std::string countedLines(const std::map<std::string, int32_t>& counted);
};

// What the task needs of the game screen: the employee install time of a drive kind, the licence price and
// the challenge checks after a new mining target (top: the floor item the part is in).
struct FacilityTaskHooks {
  std::function<int(int driveSubtype)> installMinutes;  // null: 10 for M.2, 20 for SSD, 60 otherwise
  double windowsPriceUSD = 120;
  std::function<void(const CoinChoice& coin, int subType, Item& top)> miningTargetSet;
};

// One task over one facility of the company.
struct FacilityTaskScope {
  const SimContext& context;  // the company's: its time, coin market, money and goals
  Facility& facility;
  FacilityTask& task;
  const FacilityTaskHooks& hooks;
};

// --- per item (FacilityTask_steps.cpp, FacilityTask_install.cpp) ---
// One floor item by the task's kind; heat work of a change is queued, not spread.
void performTaskStep(FacilityTaskScope& scope, Item& top);
// True when it switched the unit (only a floor air conditioner is handled).
bool performTaskAC(FacilityTaskScope& scope, Item& item, bool powerUp);
void performTaskMiningAndOverclock(FacilityTaskScope& scope, Item& top);
void performTaskInstallOS(FacilityTaskScope& scope, Item& top);
// One install request for the drive of the computer; true when the job was registered.
bool installOSOnDrive(FacilityTaskScope& scope, Item& top, Item& computer, Item& drive, bool winOS);
// Makes sure the part can run: through its computer when it has one (extraGB: one more GB of RAM the part
// will need), else the part itself. Sets changed when it switched something.
bool powerUpItem(FacilityTaskScope& scope, Item& part, Item* computer, int extraGB, bool& changed);

// --- per frame (FacilityTask_run.cpp) ---
// Milliseconds of real time, finer than whole ticks so that a frame's budget is kept to the item.
using TaskClock = std::function<double()>;
// The frame's stepping while the task processes: the first frame only starts it, then items are stepped
// until budgetMs of the clock have passed (at least one a frame); the task finishes after the last item.
// Returns the items stepped.
int stepFacilityTask(FacilityTaskScope& scope, const TaskClock& clock, double budgetMs);
// The high-temperature warning (heat-touched tiles over 85 C) and the "Updating heat" info, refreshed.
void updateTaskErrors(FacilityTaskScope& scope);
// The tile heat above which the task view warns.
constexpr double kHighTemperatureC = 85.0;
constexpr double kTaskFrameBudgetMs = 10;
