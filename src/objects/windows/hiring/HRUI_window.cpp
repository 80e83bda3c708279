// The hiring window as a row of the World's window table: drawn in front over its dimming layer, Escape, the
// wheel over its list and the resets.
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "objects/windows/hiring/HRUI.h"

namespace {

constexpr int kHiringWindowDim = 180;

}  // namespace

int HRUI::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("HRUI::drawInFront");
  if (!isVisible()) return 0;
  refresh();
  return drawFramedWindow(*this, view, pointer, dt, context.assets, kHiringWindowDim);
}

bool HRUI::onEscape(WindowContext& context) {
  TRACE("HRUI::onEscape");
  if (context.assets) context.assets->playSoundWindowClose(false);
  return close();
}

bool HRUI::onWheel(int, int pixels, WindowContext&) {
  if (!isVisible() || !pointerInList) return false;
  if (scrollBarShown) scrollBar.scroll(pixels);
  return true;
}

void HRUI::closeForScreens() { close(); }

void HRUI::resetForNewGame() { startNewGame(); }
