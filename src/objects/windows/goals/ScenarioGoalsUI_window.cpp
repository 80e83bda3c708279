// The scenario goals window as a row of the World's window table: the dimming layer, the zooming panel and, once
// open, its content and close button; Escape and the resets.
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

namespace {

constexpr int kGoalsWindowDim = 180;

}  // namespace

int ScenarioGoalsUI::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("ScenarioGoalsUI::drawInFront");
  if (!isVisible()) return 0;
  return drawFramedWindow(*this, view, pointer, dt, context.assets, kGoalsWindowDim);
}

bool ScenarioGoalsUI::onEscape(WindowContext& context) {
  TRACE("ScenarioGoalsUI::onEscape");
  if (context.assets) context.assets->playSoundWindowClose(false);
  return close();
}

void ScenarioGoalsUI::closeForScreens() { close(); }

void ScenarioGoalsUI::resetForNewGame() {
  close();
  enteredAmount = kDefaultAmount;
}
