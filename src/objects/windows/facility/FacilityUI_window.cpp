// The facility window as a row of the World's window table: drawing in front, Escape, the wheel and the resets.
#include "objects/windows/facility/FacilityUI.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

namespace {

constexpr int kFacilityWindowDim = 180;

}  // namespace

int FacilityUI::drawInFront(Camera* view, SDL_Point at, float dt, WindowContext& context) {
  TRACE("FacilityUI::drawInFront");
  if (!isVisible()) return 0;
  // The facility went (sold, left): the window has nothing left to show.
  if (!facility()) {
    close();
    return 0;
  }
  return drawFramedWindow(*this, view, at, dt, context.assets, kFacilityWindowDim);
}

bool FacilityUI::onEscape(WindowContext& context) {
  TRACE("FacilityUI::onEscape");
  if (context.assets) context.assets->playSoundWindowClose(false);
  return close();
}

bool FacilityUI::onWheel(int, int, WindowContext&) { return isVisible(); }

void FacilityUI::closeForScreens() { close(); }

void FacilityUI::resetForNewGame() { close(); }
