// The preferences window's hands: opened by the hiring window's "Company settings" as a player does, and its
// exchange-rate entry (the button drawn while the currency is not the dollar). Every click goes where the window
// recorded it drew the button once its drawing reports it hovered.
#pragma once

#include "core/app/hands/Skills.h"

#include "objects/windows/preferences/PreferencesUI.h"

namespace hands {

inline PreferencesUI& preferencesWindow(PlayThroughRig& rig) { return rig.world().preferencesUI; }

// The founder's preferences: the employees list of the hiring window, then its "Company settings".
inline bool openPreferences(PlayThroughRig& rig) {
  PreferencesUI& window = preferencesWindow(rig);
  if (!window.isOpen() && (!openEmployees(rig) || !clickHiring(rig, hrCompanySettings))) return false;
  return settle(rig, window);
}

// The exchange-rate button clicked: the rate's entry opens. False for the dollar, which shows no rate.
inline bool openExchangeRateEntry(PlayThroughRig& rig) {
  if (!openPreferences(rig)) return false;
  PreferencesUI& window = preferencesWindow(rig);
  rig.frames(1);
  return clickRectWhenOver(rig, window.exchangeRateButton, [&] { return window.hovered() == PreferencesUI::widgetExchangeRate; }) &&
         rig.world().textInput.active;
}

}  // namespace hands
