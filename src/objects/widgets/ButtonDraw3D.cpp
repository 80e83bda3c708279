// Bevelled button painter: colour presets, derived hover and edge colours, and the paint decision.
#include "objects/widgets/ButtonDraw3D.h"

#include "core/Trace.h"

#include <algorithm>

// These are static, so every painter shares them: the hover hook fires once per mouse entry,
// whichever painter draws that button.
bool* ButtonDraw3D::hoverOwner = nullptr;
bool ButtonDraw3D::hoverActive = false;

ButtonDraw3D::ButtonDraw3D(Camera* camera, const SDL_Rect& clipRect, int mouseX, int mouseY)
    : camera(camera), clipRect(clipRect), mouseX(mouseX), mouseY(mouseY) {
  TRACE("ButtonDraw3D::ButtonDraw3D");
  // A new painter starts with the green colours.
  setGreenColor();
}

void ButtonDraw3D::setColor(int red, int green, int blue) {
  TRACE("ButtonDraw3D::setColor");
  const Uint8 r = static_cast<Uint8>(red), g = static_cast<Uint8>(green), b = static_cast<Uint8>(blue);
  faceColor = SDL_Color{r, g, b, 255};
  // When blue is strictly the largest channel, zero channels are lifted as well; otherwise zero
  // channels stay at 0. Example: green (0,120,0) gives hover (0,170,0) and edge (0,220,0). Blue
  // (0,100,255) gives hover (50,150,255) and edge (100,200,255).
  const bool blueLead = b > r && b > g;
  auto lift = [blueLead](Uint8 value, int amount) -> Uint8 {
    if (value == 0 && !blueLead) return 0;
    // Lifted channels are capped at 255.
    return static_cast<Uint8>(std::min(value + amount, 255));
  };
  hoverColor = SDL_Color{lift(r, 50), lift(g, 50), lift(b, 50), 255};
  edgeColor = SDL_Color{lift(r, 100), lift(g, 100), lift(b, 100), 255};
}

void ButtonDraw3D::setGreenColor() { setColor(0, 120, 0); }
void ButtonDraw3D::setRedColor() { setColor(120, 0, 0); }
void ButtonDraw3D::setBlueColor() { setColor(0, 100, 255); }
void ButtonDraw3D::setBrownColor() { setColor(118, 78, 37); }
void ButtonDraw3D::setPurpleColor() { setColor(135, 30, 139); }
void ButtonDraw3D::setVioletColor() { setColor(95, 83, 115); }

void ButtonDraw3D::colorEnabled(int reason) {
  if (reason != 0) {
    setRedColor();
  } else {
    setGreenColor();
  }
}

SDL_Color ButtonDraw3D::iconColor() const {
  // Each channel is 83% of the face colour, using integer division: the green face's 120 becomes
  // 99.
  return SDL_Color{static_cast<Uint8>(faceColor.r * 83 / 100), static_cast<Uint8>(faceColor.g * 83 / 100),
                   static_cast<Uint8>(faceColor.b * 83 / 100), 255};
}

BevelPlan ButtonDraw3D::plan(const SDL_Rect& rect, int labelWidth, int labelHeight, bool* hovered) {
  TRACE("ButtonDraw3D::plan");
  BevelPlan result;
  // With no overlap with clipRect, the default plan has drawn false, and the hover state is left
  // untouched.
  if (!SDL_IntersectRect(&rect, &clipRect, &result.visible)) return result;
  result.drawn = true;
  const SDL_Rect& v = result.visible;
  if (showFace) {
    const SDL_Point mouse{mouseX, mouseY};
    const bool inside = SDL_PointInRect(&mouse, &v);
    if (!inside) {
      // When the mouse is off the button that owns the hover, hoverActive is cleared, so moving
      // back onto it fires the hook again.
      if (hovered && hovered == hoverOwner) hoverActive = false;
      result.fill = faceColor;
    } else {
      // The hook fires on entering a different button, or on entering the owner again after
      // leaving it.
      if (hovered && (hovered != hoverOwner || !hoverActive)) {
        hoverOwner = hovered;
        hoverActive = true;
        result.hoverHook = true;
      }
      // A pressed, inert button keeps its face colour under the mouse and does not set the
      // caller's hover flag.
      if (pressed && pressedInert) {
        result.fill = faceColor;
      } else {
        if (hovered) *hovered = true;
        result.fill = hoverColor;
      }
    }
  }
  const int x = rect.x, w = rect.w;
  // A negative textOffset right-aligns the label that far in from the right edge. Zero centres it,
  // but no closer than 40 px to the left edge when there is an icon. A positive value insets it
  // from the left, plus 16 with an icon. Example: x=10, w=100, label 30, offset -8 gives a label x
  // of 72.
  if (textOffset < 0) {
    result.label.x = x + w + textOffset - labelWidth;
  } else if (textOffset == 0) {
    result.label.x = x + w / 2 - labelWidth / 2;
    if (icon != 0) result.label.x = std::max(result.label.x, x + 40);
  } else {
    result.label.x = x + textOffset + (icon != 0 ? 16 : 0);
  }
  result.label.y = rect.y + rect.h / 2 - labelHeight / 2;
  return result;
}
