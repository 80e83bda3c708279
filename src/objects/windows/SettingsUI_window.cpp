// The pause window in front of every other window (SettingsUI::drawInFront, onEscape): the dimming layer, the
// zooming panel and, once open, its page.
#include "objects/windows/SettingsUI.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"

int SettingsUI::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("SettingsUI::drawInFront");
  // No close button while the scenario-complete page still counts down.
  return drawFramedWindow(*this, view, pointer, dt, context.assets, kDimAlpha,
                          context.company.scenario.scenarioCompleteTimer < 1.0f);
}

bool SettingsUI::onEscape(WindowContext& context) {
  TRACE("SettingsUI::onEscape");
  context.host.resumeSpeed(resumeFromPause);
  if (context.assets) context.assets->playSoundWindowClose(false);
  return close();
}
