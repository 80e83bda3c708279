// Scroll state of a vertical list: offset, 0.5-second linear transition, mouse dragging, and the bar beside the list.
#pragma once

#include <SDL.h>
#include "core/gfx/UiPalette.h"

class Camera;

class ScrollBar {
public:
  int pos() const { return position; }
  int posSmooth() const;
  void updateDelay(float seconds);
  void set(double offset);
  void skip(double offset);
  void scroll(int amount);
  void resetPosition();
  void resetMouse() { mouseTarget = -1; }
  bool isMouseInside() const { return mouseTarget >= 0; }
  void click();

  int position = 0;
  int previous = 0;
  float transition = 0;
  int mouseTarget = -1;
  bool dragging = false;
  bool visible = true;
  int maxPosition = 0;
  SDL_Color trackColor = palette::kDarkBlue;
};

// The bar's rectangles for one frame; drawn is false when the content fits the view.
struct ScrollBarLayout {
  bool drawn = false;
  SDL_Rect track{0, 0, 0, 0};
  SDL_Rect thumb{0, 0, 0, 0};
};

// Ties the offset to the heights, updates the mouse target (and the offset while dragging) and places the bar.
ScrollBarLayout layoutScrollBar(int x, int y, const int& contentHeight, const int& viewHeight, ScrollBar& bar, int mouseX,
                                int mouseY);
// layoutScrollBar, then fills the track and the thumb; returns the render operations.
int drawScrollBar(Camera& camera, int x, int y, const int& contentHeight, const int& viewHeight, ScrollBar& bar,
                  int mouseX, int mouseY);
