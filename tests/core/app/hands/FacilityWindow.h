// The facility window's hands: the facility's menu opened by a right click on its row of the side panel's list,
// "Software and mining" there, a mining target set on every device of a row (the row's "SET TARGET", then the
// coin), the operating system installed on every computer, and the task waited for and left by "Go back".
#pragma once

#include "core/app/hands/Pointer.h"

#include "objects/facility/Facility.h"
#include "objects/windows/facility/FacilityUI.h"

#include <gtest/gtest.h>

#include <string>

namespace hands {

inline FacilityUI& facilityWindow(PlayThroughRig& rig) { return rig.world().facilityUI; }

// A click on the facility's row of the side panel's list (left: shows it; right: its menu), once the list
// reports the row hovered.
inline bool clickFacilityRow(PlayThroughRig& rig, const Facility& facility, Uint8 button) {
  World& world = rig.world();
  rig.frames(1);
  auto row = world.facilityList.rows.find(&facility);
  if (row == world.facilityList.rows.end()) return false;
  return clickRectWhenOver(rig, row->second, [&] { return world.hoveredFacility == &facility; }, button);
}

// The facility's menu (a right click on its row) and one of its entries ("Software and mining", "Employees",
// "Cancel rent", ...).
inline bool facilityMenuEntry(PlayThroughRig& rig, const Facility& facility, const std::string& label) {
  if (!clickFacilityRow(rig, facility, SDL_BUTTON_RIGHT) || !rig.world().contextMenu.isVisible()) return false;
  const int entry = rig.menuEntry(label);
  if (entry < 0) {
    rig.key(SDLK_ESCAPE);
    return false;
  }
  return rig.clickMenuEntry(entry);
}

// The facility window opened from the facility's menu ("Software and mining"), its content drawn.
inline bool openFacilityWindow(PlayThroughRig& rig, const Facility& facility) {
  FacilityUI& window = facilityWindow(rig);
  if (window.isOpen() && window.facility() == &facility) return true;
  if (!facilityMenuEntry(rig, facility, "Software and mining")) return false;
  if (!waitFor(rig, [&] { return !window.isOpen() || window.contentShown(); }, 90)) return false;
  rig.frames(1);
  return window.isOpen() && window.facility() == &facility;
}

// Clicks the control where the window drew it, once its drawing reports it under the pointer.
inline bool clickFacilityWidget(PlayThroughRig& rig, int widget) {
  FacilityUI& window = facilityWindow(rig);
  rig.frames(1);
  return clickRectWhenOver(rig, window.widgetRects[widget], [&] { return window.pointer.widget == widget; });
}

// Frames until the running task has stepped every item, then "Go back": fails when it never ends. The task's
// warnings and infos are left in the window's task until "Go back" resets it, so they are copied out first.
inline ::testing::AssertionResult finishFacilityTask(PlayThroughRig& rig, std::string* messages = nullptr) {
  FacilityUI& window = facilityWindow(rig);
  if (!waitFor(rig, [&] { return window.task.isDone() && window.widgetRects[facilityWidgetGoBack].w > 0; }, 600))
    return ::testing::AssertionFailure() << "the task never ends: " << window.task.getStatusText();
  if (messages) *messages = window.task.getWarningText() + window.task.getInfoText();
  if (!clickFacilityWidget(rig, facilityWidgetGoBack)) return ::testing::AssertionFailure() << "no Go back";
  return ::testing::AssertionSuccess();
}

// Every computer's drive of the facility gets the system ("Install Linux" or "Install WinOS" in the window);
// the task is waited for and left. The facility window must be open.
inline ::testing::AssertionResult installOSOnAll(PlayThroughRig& rig, bool winOS, std::string* messages = nullptr) {
  if (!facilityWindow(rig).isOpen()) return ::testing::AssertionFailure() << "the facility window is not open";
  if (!clickFacilityWidget(rig, winOS ? facilityWidgetInstallWinOS : facilityWidgetInstallLinux))
    return ::testing::AssertionFailure() << "no install button: " << rig.world().mouseHints.message;
  return finishFacilityTask(rig, messages);
}

// Every device of the row (facilityRowCPU, facilityRowGPU, ...) set to mine the coin of the ticker (empty:
// "Stop mining"): the row's "SET TARGET", the coin in the selector, the task waited for and left.
inline ::testing::AssertionResult setMiningTargetOnAll(PlayThroughRig& rig, int row, const std::string& ticker,
                                                       std::string* messages = nullptr) {
  FacilityUI& window = facilityWindow(rig);
  if (!window.isOpen()) return ::testing::AssertionFailure() << "the facility window is not open";
  rig.frames(1);
  if (!clickRectWhenOver(rig, window.firstButtons[row],
                         [&] { return window.pointer.widget == facilityWidgetRowFirst && window.pointer.row == row; }))
    return ::testing::AssertionFailure() << "no SET TARGET on row " << row;
  if (!window.task.isSelectingCoin()) return ::testing::AssertionFailure() << "refused: " << rig.world().mouseHints.message;
  rig.frames(1);
  auto coin = window.coinRects.find(ticker);
  if (coin == window.coinRects.end()) return ::testing::AssertionFailure() << "the selector offers no " << ticker;
  const int expected = ticker.empty() ? facilityWidgetStopMining : facilityWidgetCoin;
  if (!clickRectWhenOver(rig, coin->second, [&] {
        return window.pointer.widget == expected && (ticker.empty() || window.pointer.coin.ticker == ticker);
      }))
    return ::testing::AssertionFailure() << "the coin's button never lay under the pointer";
  return finishFacilityTask(rig, messages);
}

// Closes the facility window (Escape).
inline void closeFacilityWindow(PlayThroughRig& rig) {
  if (facilityWindow(rig).isOpen()) rig.key(SDLK_ESCAPE);
  rig.moveTo(PlayThroughRig::kNowhere);
}

}  // namespace hands
