// The facility window as a row of the World's window table: drawing in front, Escape, the wheel and the resets.
#include "objects/windows/facility/FacilityUI.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

// Named, not anonymous: the unity build compiles this file together with others.
namespace facility_ui_window {

constexpr int kFacilityWindowDim = 180;

}  // namespace facility_ui_window

using namespace facility_ui_window;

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
