// What the software screen's component grid and mining panel show, worked out before anything is drawn.
#pragma once

#include "core/GameTime.h"

#include <map>
#include <string>
#include <vector>

class GlobalState;
class Item;
class Software;

// The tile temperatures (°C) at which the mining panel warns: above the first a warning, from the second an error.
enum SoftwareHeatLimit : int { kHeatWarningAboveC = 80, kHeatErrorFromC = 90 };
// The mining panel's heat icon.
enum SoftwareHeatAlert : int { heatAlertNone = 0, heatAlertWarning = 1, heatAlertError = 2 };
SoftwareHeatAlert softwareHeatAlert(double celsius);

// The income per day (US dollars) of a hash rate (TH/s) mining the target: the coin's price now times the
// share of the day's reward, with the company's whole rate for the coin. False (usd 0) when the target is not
// a market coin (a server workload, an unknown ticker).
bool miningIncomePerDayUSD(GlobalState& state, const std::string& target, double rateTHs, double now, double& usd);

// One line of the mining panel's right block: a target the item mines at a rate above 0.
struct MiningPanelLine {
  std::string target;
  double rateTHs = 0;
  bool coin = false;        // a market coin: revenue and the mined total are shown
  double revenueUSD = 0;    // per day
  double minedTotal = 0;    // the coin's total mined in this game
};

// The mining panel's figures for the item the screen was opened for.
struct MiningPanelFigures {
  double powerKW = 0;       // after the supply's efficiency
  double costUSD = 0;       // electricity per day at the shown facility's price
  std::vector<MiningPanelLine> lines;  // in the target key order
  int coinLines = 0;
  double revenueUSD = 0;    // the sum over the coin lines
  double profitUSD() const { return revenueUSD - costUSD; }
};
// kWhPriceUSD: the price of the facility on view (0 when none).
MiningPanelFigures miningPanelFigures(GlobalState& state, const Item& item, double kWhPriceUSD, double now);

// Row height of the grid for the "fontScale" setting (percent), and the pitch between rows.
int softwareRowHeight(int fontScale);
constexpr int kSoftwareRowGap = 5;

// The second button of a grid row.
enum SoftwareSecondButton : int { secondButtonInstallOS = 0, secondButtonOverclock = 1 };

// One drawn row of the component grid.
struct SoftwareGridRow {
  int component = -1;        // index into the screen's component list
  bool installing = false;   // the installing drive: "Installing..." and a bar instead of the values
  double progress = 0;       // work spent / needed of that installation
  std::string name;
  // The six values in the info table's cells.
  std::string hashRate, mining, dust, powerUsage, noise, wear;
  std::string rightLabel;    // boot mark and system for a drive, overclock for a part
  bool buttons = true;       // false for a burned-out part
  int secondButton = secondButtonOverclock;
  bool secondUsable = true;  // the overclock button's colour (the install button is always blue)
  bool targetUsable = false; // the computer has a working system
  std::string target;        // the mining target (empty: none)
  double rateTHs = 0;        // the part's hash rate for its target
};

// The rows of the grid in the screen's component order: every drive of a computer without a pending
// installation, only the installing drive of one with it, and the mining parts of computers in state 3
// without one. The skills decide the overclock button's colour.
std::vector<SoftwareGridRow> softwareGridRows(GlobalState& state, const Software& screen, double now,
                                              bool overclockSkill, bool fpgaOverclockSkill);

// Width in pixels of a mining row's activity bar fill at the real-time clock (seconds): rows above their
// target's average of the last frame run faster; a target without an average runs at the base speed.
int softwareActivityWidth(double rateTHs, const std::string& target, const std::map<std::string, double>& averages,
                          double clock);
// The averages of the next frame from this frame's mining rows: per target, the mean rate.
std::map<std::string, double> softwareTargetAverages(const std::vector<SoftwareGridRow>& rows);
