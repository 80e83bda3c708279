// The hiring window as a row of the World's window table: drawn in front with its list refreshed, the wheel
// and the new-game reset (the framed window's defaults for the rest).
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "objects/windows/hiring/HRUI.h"

int HRUI::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("HRUI::drawInFront");
  if (!isVisible()) return 0;
  refresh();
  return FramedWindow::drawInFront(view, pointer, dt, context);
}

// The open window takes the wheel wherever the pointer is on it (nothing behind it zooms).
bool HRUI::onWheel(int, int pixels, WindowContext&) {
  if (!isVisible()) return false;
  if (scrollBarShown) scrollBar.scroll(pixels);
  return true;
}

void HRUI::resetForNewGame() { startNewGame(); }
