// The facility window as a row of the World's window table: drawing in front (closed once its facility went)
// and the wheel (the framed window's defaults for the rest).
#include "objects/windows/facility/FacilityUI.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

int FacilityUI::drawInFront(Camera* view, SDL_Point at, float dt, WindowContext& context) {
  TRACE("FacilityUI::drawInFront");
  if (!isVisible()) return 0;
  // The facility went (sold, left): the window has nothing left to show.
  if (!facility()) {
    close();
    return 0;
  }
  return FramedWindow::drawInFront(view, at, dt, context);
}

bool FacilityUI::onWheel(int, int, WindowContext&) { return isVisible(); }
