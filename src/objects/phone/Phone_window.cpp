// The phone as the first row of the game screen's window table (Phone::isOpen, drawInFront, onEscape, onWheel and
// the resets): the dimming layer, the phone and its close button.
#include "objects/phone/Phone.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

namespace {

constexpr int kPhoneWindowDim = 80;

}  // namespace

bool Phone::isOpen() const { return visible && !(heldBack && heldBack()); }

int Phone::drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) {
  TRACE("Phone::drawInFront");
  int ops = dimBehindWindow(view, context.assets, kPhoneWindowDim);
  prepare(view, pointer, dt);
  ops += drawMainPanel();
  ops += drawCloseButton();
  return ops;
}

bool Phone::onEscape(WindowContext& context) {
  TRACE("Phone::onEscape");
  if (context.assets) context.assets->playSoundButtonCancel();
  if (closeCurrentScreen()) {
    if (context.assets) context.assets->playSoundWindowClose(false);
    context.host.resumeSpeed(resumeFromPhone);
  }
  return true;
}

bool Phone::onWheel(int, int pixels, WindowContext&) {
  if (!isOpen() || !isMouseInside() || !screenIsScrollable()) return false;
  if (viewportCanScroll())
    scrollBar.scroll(pixels);
  else
    scrollBar.resetPosition();
  return true;
}

void Phone::closeForScreens() {
  // Back through the phone's screens until it starts closing (a conversation takes three steps).
  if (isOpen())
    for (int step = 0; step < 3; step++)
      if (closeCurrentScreen()) break;
}

void Phone::resetForNewGame() {
  visible = false;
  currentContact = nullptr;
}
