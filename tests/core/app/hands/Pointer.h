// The hands' shared pointer moves: clicking at a place a window reports it drew once the drawing marks it
// hovered, the wheel over a list, typing into an entry, and waiting a bounded number of frames for a window to
// settle; the verbs on the game itself (pause, the phone put away, save and continue) come with them (Game.h).
#pragma once

#include "core/app/hands/Game.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <string>

namespace hands {

// The centre of the part of the rectangle that lies inside the clip (a list's well), or {-1, -1} when less than
// a few pixels of it show.
inline SDL_Point visibleCentre(const SDL_Rect& rect, const SDL_Rect& clip) {
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&rect, &clip, &shown) || shown.h < 6 || shown.w < 6) return {-1, -1};
  return {shown.x + shown.w / 2, shown.y + shown.h / 2};
}
inline bool drawn(const SDL_Rect& rect) { return rect.w > 0 && rect.h > 0; }

// Moves the pointer there; once the drawing reports the place hovered, presses the button: whether it did.
inline bool clickWhenOver(PlayThroughRig& rig, SDL_Point at, const std::function<bool()>& over, Uint8 button = SDL_BUTTON_LEFT) {
  if (at.x < 0 || at.y < 0) return false;
  rig.moveTo(at);
  if (!over()) return false;
  rig.press(button, at);
  return true;
}
// The same at the centre of a drawn rectangle.
inline bool clickRectWhenOver(PlayThroughRig& rig, const SDL_Rect& rect, const std::function<bool()>& over,
                              Uint8 button = SDL_BUTTON_LEFT) {
  if (!drawn(rect)) return false;
  return clickWhenOver(rig, PlayThroughRig::centreOf(rect), over, button);
}

// One wheel turn at the pointer (positive: towards the list's top) and a frame.
inline void wheel(PlayThroughRig& rig, SDL_Point at, int steps) {
  rig.moveTo(at);
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = steps;
  SDL_PushEvent(&e);
  rig.frames(1);
}

// Frames (at most the given number) until the condition holds; whether it held.
inline bool waitFor(PlayThroughRig& rig, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); i++) rig.frames(1);
  return done();
}

// Types the text as the keyboard hands it on: input events of as many whole letters as one holds, then a frame.
inline void typeText(PlayThroughRig& rig, const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  const size_t room = sizeof(e.text.text) - 1;
  for (size_t at = 0; at < text.size();) {
    size_t cut = std::min(text.size(), at + room);
    // Never between the bytes of one letter.
    while (cut < text.size() && cut > at + 1 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) cut--;
    SDL_strlcpy(e.text.text, text.substr(at, cut - at).c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
    at = cut;
  }
  rig.frames(1);
}
// Types into the open text entry as a player does: Backspace until it is empty, the text, then Return.
// Whether an entry was open.
inline bool typeIntoEntry(PlayThroughRig& rig, const std::string& text) {
  TextInput& entry = rig.world().textInput;
  if (!entry.active) return false;
  for (int i = 0; i < 80 && !entry.text.empty(); i++) rig.key(SDLK_BACKSPACE);
  typeText(rig, text);
  rig.key(SDLK_RETURN);
  rig.frames(1);
  return true;
}
// Where a tile's centre is wanted on the screen: the bounds, each included.
struct ScreenBounds {
  int left, right, top, bottom;
};
// The view scrolled by the pointer held at the screen's edges, as a player does, until the tile's centre lies within
// the bounds (at most 300 moves; the pointer rests at the view's middle on an axis already within them); the pointer
// is moved away after. Whether the tile lies there.
inline bool scrollTileInto(PlayThroughRig& rig, int tileX, int tileY, const ScreenBounds& wanted) {
  const int viewRight = PlayThroughRig::kW - World::getUIpanelWidth();
  const auto placed = [&] {
    const SDL_Point at = rig.tileCentre(tileX, tileY);
    return at.x >= wanted.left && at.x <= wanted.right && at.y >= wanted.top && at.y <= wanted.bottom;
  };
  for (int i = 0; i < 300 && !placed(); i++) {
    const SDL_Point at = rig.tileCentre(tileX, tileY);
    SDL_Point edge{viewRight / 2, PlayThroughRig::kH / 2};
    if (at.x < wanted.left) edge.x = 0;
    else if (at.x > wanted.right) edge.x = PlayThroughRig::kW - 1;
    if (at.y < wanted.top) edge.y = 0;
    else if (at.y > wanted.bottom) edge.y = PlayThroughRig::kH - 1;
    rig.moveTo(edge);
  }
  rig.moveTo(PlayThroughRig::kNowhere);
  return placed();
}
// A number as a player types it (no exponent, no trailing zeros).
inline std::string typedNumber(double value) {
  char text[40];
  SDL_snprintf(text, sizeof(text), "%.8f", value);
  std::string typed = text;
  while (typed.find('.') != std::string::npos && (typed.back() == '0' || typed.back() == '.')) {
    const bool dot = typed.back() == '.';
    typed.pop_back();
    if (dot) break;
  }
  return typed;
}

}  // namespace hands
