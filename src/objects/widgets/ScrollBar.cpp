// Scroll bar: offset transitions, wheel scrolling and the geometry of track and thumb.
#include "objects/widgets/ScrollBar.h"

#include "core/Trace.h"

#include <algorithm>
#include <cstdint>

// Blends the two offsets by the transition weight, so 1 gives the old offset and 0 the new one;
// with previous 0, position 100 and transition 0.25 it returns 0 * 0.25 + 0.75 * 100 = 75.
int ScrollBar::posSmooth() const {
  if (transition != 0) {
    return static_cast<int>(previous * static_cast<double>(transition) + (1.0 - transition) * position);
  }
  return position;
}

void ScrollBar::updateDelay(float seconds) {
  if (transition > 0) {
    // The weight falls by 2 per second, so a transition started at 1 settles in half a second. At
    // zero, previous catches up with position, so the next blend starts from the current offset.
    transition -= 2 * seconds;
    if (transition <= 0) {
      transition = 0;
      previous = position;
    }
  }
}

void ScrollBar::set(double offset) {
  TRACE("ScrollBar::set");
  // Keeps the old offset as the start of the blend and restarts the transition at 1, whereas skip
  // and scroll jump at once.
  previous = position;
  position = static_cast<int>(offset);
  transition = 1;
}

void ScrollBar::skip(double offset) {
  TRACE("ScrollBar::skip");
  position = previous = static_cast<int>(offset);
  transition = 0;
}

void ScrollBar::scroll(int amount) {
  TRACE("ScrollBar::scroll");
  // A positive amount moves toward the top. The result is clamped to 0, and also to maxPosition
  // when that is non-negative; layoutScrollBar sets maxPosition.
  int value = std::max(position - amount, 0);
  if (maxPosition >= 0 && value > maxPosition) value = maxPosition;
  position = previous = value;
  transition = 0;
}

void ScrollBar::resetPosition() {
  position = previous = 0;
  transition = 0;
}

void ScrollBar::click() {
  TRACE("ScrollBar::click");
  set(mouseTarget);
  dragging = true;
}

ScrollBarLayout layoutScrollBar(int x, int y, const int& contentHeight, const int& viewHeight, ScrollBar& bar, int mouseX,
                                int mouseY) {
  TRACE("layoutScrollBar");
  // Widened to 64 bits so that products such as v * (v - 10) and (c - v) times a mouse distance
  // cannot overflow int.
  const int64_t c = contentHeight;
  const int64_t v = viewHeight;
  // A negative offset, or content that fits, goes back to the top; an offset past the end is
  // animated back to c - v.
  if (bar.position < 0 || v >= c) {
    bar.resetPosition();
  } else if (bar.position > c - v) {
    bar.set(static_cast<double>(c - v));
  }
  ScrollBarLayout layout;
  if (v >= c) {
    bar.maxPosition = 0;
    return layout;
  }
  bar.maxPosition = static_cast<int>(c - v);
  // The thumb's share of the track length v - 10 is view over content, at least 12 pixels. With v
  // 200 and c 800 the thumb is 200 * 190 / 800 = 47, the travel is 143, and offset 300 of 600 puts
  // the top at 71.
  const int64_t thumb = std::max<int64_t>(v * (v - 10) / c, 12);
  const int64_t travel = v - 10 - thumb;
  const int64_t top = bar.position * travel / (c - v);
  layout.drawn = true;
  layout.track = SDL_Rect{x, y, 14, static_cast<int>(v - 8)};
  const SDL_Point mouse{mouseX, mouseY};
  const bool onTrack = SDL_PointInRect(&mouse, &layout.track);
  if (bar.dragging || onTrack) {
    // A view of 22 pixels or less leaves no travel; map the mouse as if it had one pixel.
    const int64_t span = std::max<int64_t>(travel, 1);
    // Inverts the thumb mapping with the thumb centred on the mouse: a mouse at y + 1 + thumb / 2
    // gives 0, and the clamp keeps the result in 0..c - v.
    const int64_t target = (c - v) * (mouseY - y - 1 - thumb / 2) / span;
    bar.mouseTarget = static_cast<int>(std::clamp<int64_t>(target, 0, c - v));
    if (bar.dragging) bar.set(bar.mouseTarget);
  }
  layout.thumb = SDL_Rect{x + 1, static_cast<int>(y + top + 1), 12, static_cast<int>(thumb)};
  return layout;
}
