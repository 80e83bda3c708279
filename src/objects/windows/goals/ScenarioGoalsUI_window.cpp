// The scenario goals window's new-game reset (the framed window's defaults for the rest of its row).
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

void ScenarioGoalsUI::resetForNewGame() {
  close();
  enteredAmount = kDefaultAmount;
}
