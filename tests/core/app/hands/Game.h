// The hands' verbs on the game itself: the clock stopped, the phone closed or put away, the company saved from
// the pause menu and continued from the main menu, the message box closed, and a run's play kept up to a date.
#pragma once

#include "core/app/PlayThroughRig.h"

#include "core/GameTime.h"
#include "core/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace hands {

// Pauses the game (Space) when it runs: a careful player stops the clock before working in the windows.
inline void pause(PlayThroughRig& rig) {
  if (rig.world().globalState.clock.speed != 0) rig.key(SDLK_SPACE);
}

// The bills of the month that ended while they wait to be paid (power, wages, rent, the loan and the hospital); 0
// once paid.
inline double billsDue(PlayThroughRig& rig) {
  const CompanyFinance& f = rig.world().globalState.finance;
  return f.lastMonthPaid ? 0 : f.lastMonthPower + f.lastMonthWages + f.lastMonthRent + f.lastMonthLoan + f.hospitalBills;
}

// The phone put away and the clock stopped, as a player does before using the windows: the month's bills paid
// where the phone shows them ("Pay now", when the cash covers them), Escape until it has closed (which gives the
// clock its speed back), then Space; an alert that opens it again on the way is put away too.
inline void putPhoneAway(PlayThroughRig& rig) {
  World& world = rig.world();
  for (int i = 0; i < 60; i++) {
    if (world.isPhoneShown()) {
      Phone& phone = rig.phone();
      if (phone.openProgress > 0 || phone.closeProgress > 0) {
        rig.frames(1);
        continue;
      }
      const double due = billsDue(rig);
      if (phone.screen == screenBills && due > 0 && due < rig.cash() && phone.payButton.w > 0)
        rig.clickAt(PlayThroughRig::centreOf(phone.payButton));
      else
        rig.key(SDLK_ESCAPE);
      rig.frames(1);
    } else if (world.globalState.clock.speed != 0) {
      pause(rig);
    } else {
      return;
    }
  }
}

// "Save and exit" from the pause menu, then "Play" and the first saved slot, as a player continues the company.
// Whether the game came back without a load error at the saved time. The caller puts the phone away first.
inline ::testing::AssertionResult saveAndContinue(PlayThroughRig& rig) {
  rig.openPauseMenu();
  if (!rig.world().pauseWindow.isVisible()) return ::testing::AssertionFailure() << "Escape did not open the pause menu";
  // The pause menu has stopped the clock: the slot keeps this moment.
  const double savedAt = rig.world().globalState.datum;
  rig.clickAt(rig.pauseMenuButton(true, false));
  if (rig.main->current != &rig.main->menu) return ::testing::AssertionFailure() << "the pause menu's save did not go back to the menu";
  if (!std::filesystem::exists(getSavePath(1))) return ::testing::AssertionFailure() << "no save in slot 1";
  rig.clickMenuItem("Play");
  if (rig.main->menu.getCurrentMenu().empty()) return ::testing::AssertionFailure() << "Play lists no slot";
  rig.clickMenuItem(rig.main->menu.getCurrentMenu()[0]->plainText);
  if (rig.main->current != &rig.main->game) return ::testing::AssertionFailure() << "the slot did not continue the game";
  if (!rig.world().globalState.loadError.empty())
    return ::testing::AssertionFailure() << "load error: " << rig.world().globalState.loadError;
  if (std::abs(rig.world().globalState.datum - savedAt) > 1.0) return ::testing::AssertionFailure() << "continued at another time";
  return ::testing::AssertionSuccess();
}

// The message box's close button clicked where it was drawn, once its opening has ended. Whether the box closed.
inline ::testing::AssertionResult closeMessageBox(PlayThroughRig& rig) {
  MessageBoxUI& box = rig.world().messageBox;
  for (int i = 0; i < 60 && box.zoom.zoomProgress < 1; i++) rig.frames(1);
  const SDL_Point at = rig.findPoint(box.panel, 8, [&] { return box.closeHovered || box.closeButton.state != BUTTON_IDLE; });
  if (at.x < 0) return ::testing::AssertionFailure() << "the message box's close button is never under the pointer";
  rig.press(SDL_BUTTON_LEFT, at);
  if (box.isVisible()) return ::testing::AssertionFailure() << "the message box stays open";
  return ::testing::AssertionSuccess();
}

// The game's clock at the hour (UTC) of the day.
inline double dateAt(int year, int month, int day, int hour) {
  return static_cast<double>(makeTime(year, month, day, hour, 0, 0));
}

// The run's own way of playing (play: on until the condition holds; whether it did) kept up until the game's clock
// reaches the moment: in one go, or in slices of at most sliceDays with afterSlice called after each (a run's
// report of where the company stands; no slice when the moment has passed). False when the play stopped short.
inline bool playToDate(PlayThroughRig& rig, double until, const std::function<bool(const std::function<bool()>&)>& play,
                       double sliceDays = 0, const std::function<void()>& afterSlice = {}) {
  const double& now = rig.world().globalState.datum;
  if (sliceDays <= 0) return play([&] { return now >= until; });
  while (now < until) {
    const double next = std::min(until, now + sliceDays * 86400.0);
    if (!play([&] { return now >= next; })) return false;
    if (afterSlice) afterSlice();
  }
  return true;
}

}  // namespace hands
