// Image button: mouse state, look choice and look building from atlas regions.
#include "objects/widgets/Button.h"

#include "core/Trace.h"

Button::Button() { TRACE("Button::Button"); }

Button::~Button() { TRACE("Button::~Button"); }

// The state is worked out again on every call. Outside the x, y, width, height box it is idle;
// inside it is pressed while the left button is down, otherwise hover. The previous state is
// returned so the caller can see a change.
int Button::updateState(int mouseX, int mouseY, bool leftDown) {
  TRACE("Button::updateState");
  const int previous = state;
  state = BUTTON_IDLE;
  const SDL_Point mouse{mouseX, mouseY};
  const SDL_Rect area{x, y, width, height};
  if (SDL_PointInRect(&mouse, &area)) {
    state = leftDown ? BUTTON_PRESSED : BUTTON_HOVER;
  }
  return previous;
}

std::string Button::lookForState() const {
  // A toggle shows its pressed look while its option is current; a push button shows it only while
  // the mouse holds it down.
  if (state == BUTTON_PRESSED || (!isPushButton() && pressed)) return "pressed";
  return state == BUTTON_HOVER ? "hover" : "idle";
}

void Button::applyLook(int previousState) {
  TRACE("Button::applyLook");
  if (!looks) return;
  // If the state did not change, the current look keeps animating; a change restarts the new look
  // from frame 0.
  if (state == previousState) {
    looks->advanceAnimations();
  } else {
    looks->setAnimation(lookForState(), 0, 0);
  }
}

void Button::setPressed(bool value) {
  TRACE("Button::setPressed");
  pressed = value;
  if (looks) looks->setAnimation(value ? "pressed" : "idle", 0, 0);
}

void Button::addLook(const std::string& page, const SDL_Rect& region, const std::string& look) {
  TRACE("Button::addLook");
  // Each call overwrites the size, so the last look added sets the button's size.
  width = region.w;
  height = region.h;
  Image* image = looks->addImage("main/" + page, look, "TOP", region.x, region.y, region.w, region.h);
  // Shifting by half the width and the full height anchors the image at its bottom centre,
  // matching the x + width/2, y + height point that draw passes.
  image->addPositionFrame(look, new FramePosition(0, -(region.w / 2), -region.h, true));
  image->addRotationFrame(look, new FrameRotation(0, 0, 0, 0, false, false));
  looks->addAnimation(look, 1);
}
