// The goals window's hands: opened by the HUD's "Scenario Target" as a player does, shot and closed by its close
// button; the amount field and "Donate" of the Africa and Eastern Europe panels; the Asia (and free play)
// exchange's deposits (fiat, a coin's value or amount) and its fee options. Every click goes where the window
// recorded the widget (`widgetRects`) once its drawing reports it hovered.
#pragma once

#include "core/app/hands/Skills.h"

#include "objects/company/ExchangeRules.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <string>

namespace hands {

inline ScenarioGoalsUI& goalsWindow(PlayThroughRig& rig) { return rig.world().scenarioGoalsUI; }

// Opens the goals window by the HUD button and waits until its content is drawn.
inline bool openGoals(PlayThroughRig& rig) {
  ScenarioGoalsUI& window = goalsWindow(rig);
  if (!window.isOpen()) rig.clickHud("Scenario Target");
  return settle(rig, window);
}

// Clicks the named widget ("donate", "amountField", "deposit", "setFee", "fee:3", "value:<key>", "coin:<key>")
// of the open goals window once the drawing reports it as the widget under the pointer.
inline bool clickGoals(PlayThroughRig& rig, const std::string& name, GoalsWidget expected) {
  ScenarioGoalsUI& window = goalsWindow(rig);
  if (!settle(rig, window)) return false;
  auto place = window.widgetRects.find(name);
  if (place == window.widgetRects.end()) return false;
  return clickRectWhenOver(rig, place->second, [&] { return window.hoveredWidget() == expected; });
}

// Closes the goals window with its close button.
inline bool closeGoals(PlayThroughRig& rig) {
  ScenarioGoalsUI& window = goalsWindow(rig);
  if (!window.isOpen()) return true;
  const Button& close = window.closeButton;
  clickRectWhenOver(rig, SDL_Rect{close.x, close.y, close.width, close.height},
                    [&] { return window.hoveredWidget() == goalsWidgetClose; });
  rig.moveTo(PlayThroughRig::kNowhere);
  return !window.isOpen();
}

// Opens the goals window, writes a presented shot of it and closes it; the body it showed.
inline GoalsBody shotGoals(PlayThroughRig& rig, const std::string& shotName) {
  if (!openGoals(rig)) return goalsBodyNone;
  rig.moveTo(PlayThroughRig::kNowhere);
  rig.shot(shotName);
  const GoalsBody shown = goalsWindow(rig).shownBody;
  closeGoals(rig);
  return shown;
}

// --- the donation row (Africa, Eastern Europe) ---
// The amount field clicked and the amount typed (the local currency in Africa, coins in Eastern Europe).
inline bool enterGoalsAmount(PlayThroughRig& rig, double amount) {
  if (!clickGoals(rig, "amountField", goalsWidgetAmountField)) return false;
  return typeIntoEntry(rig, typedNumber(amount)) && goalsWindow(rig).enteredAmount == amount;
}
// Enters the amount and clicks "Donate"; whether the donation was taken (the field empties then). Fails with
// the hint bar's refusal otherwise.
inline ::testing::AssertionResult donate(PlayThroughRig& rig, double amount) {
  if (!openGoals(rig)) return ::testing::AssertionFailure() << "no goals window";
  if (!enterGoalsAmount(rig, amount)) return ::testing::AssertionFailure() << "no amount field, or the amount was not taken";
  if (!clickGoals(rig, "donate", goalsWidgetDonate)) return ::testing::AssertionFailure() << "no Donate button";
  if (goalsWindow(rig).enteredAmount == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the donation was refused: " << rig.world().mouseHints.message;
}

// --- the exchange (Asia, free play) ---
// The portfolio in edit mode (its deposit button), so that its cells take amounts.
inline bool openDeposits(PlayThroughRig& rig) {
  if (!openGoals(rig)) return false;
  if (goalsWindow(rig).portfolioEdit) return true;
  return clickGoals(rig, "deposit", goalsWidgetDeposit) && goalsWindow(rig).portfolioEdit;
}
// The fiat row's value cell: the local amount the exchange may use.
inline bool depositFiat(PlayThroughRig& rig, double localAmount) {
  if (!openDeposits(rig) || !clickGoals(rig, std::string("value:") + ScenarioGoalsUI::kFiatKey, goalsWidgetValueCell)) return false;
  return typeIntoEntry(rig, typedNumber(localAmount));
}
// A coin row's value cell (the coin's worth in the local currency) or its amount cell (in coins).
inline bool depositCoinValue(PlayThroughRig& rig, const std::string& ticker, double localValue) {
  if (!openDeposits(rig) || !clickGoals(rig, "value:" + ticker, goalsWidgetValueCell)) return false;
  return typeIntoEntry(rig, typedNumber(localValue));
}
inline bool depositCoinAmount(PlayThroughRig& rig, const std::string& ticker, double coins) {
  if (!openDeposits(rig) || !clickGoals(rig, "coin:" + ticker, goalsWidgetCoinCell)) return false;
  return typeIntoEntry(rig, typedNumber(coins));
}
// The revenue box's fee button, then the option of that per cent (1 to 10); fails with the game's refusal (the
// options are closed again by the present fee's option).
inline ::testing::AssertionResult setExchangeFee(PlayThroughRig& rig, int percent) {
  if (!openGoals(rig)) return ::testing::AssertionFailure() << "no goals window";
  if (!goalsWindow(rig).feeOptionsOpen && !clickGoals(rig, "setFee", goalsWidgetSetFee))
    return ::testing::AssertionFailure() << "no fee button";
  if (!clickGoals(rig, "fee:" + std::to_string(percent), goalsWidgetFeeOption))
    return ::testing::AssertionFailure() << "no fee option " << percent;
  if (!goalsWindow(rig).feeOptionsOpen) return ::testing::AssertionSuccess();
  // Refused: the present fee's option only closes the options again.
  const std::string refusal = rig.world().mouseHints.message;
  clickGoals(rig, "fee:" + std::to_string(currentFeePercent(rig.world().globalState)), goalsWidgetFeeOption);
  return ::testing::AssertionFailure() << "the fee was not taken: " << refusal;
}

}  // namespace hands
