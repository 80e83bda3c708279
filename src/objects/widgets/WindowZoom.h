// Open and close zoom of the in-game windows, and the green drop-zone box.
#pragma once

#include <SDL.h>

class Camera;

struct ZoomState {
  double zoomProgress = 0;
  SDL_Point zoomOrigin{0, 0};
  bool zoomOpening = true;

  // At rest: fully open while opening, fully closed while closing.
  bool finished() const { return zoomOpening ? zoomProgress >= 1 : zoomProgress <= 0; }
};

// Advances the animation by the elapsed seconds and changes the rectangle in place to the one to draw.
void updateZoomAnimation(ZoomState& zoom, SDL_Rect& rect, float seconds);

// Fills the box green (lighter under the mouse, which also sets the flag) with a black outline and a light edge.
int drawDropZone(SDL_Point mouse, Camera& camera, const SDL_Rect& rect, bool& hovered);
// Whether the mouse is inside the box (half-open on the right and bottom).
bool dropZoneHit(SDL_Point mouse, const SDL_Rect& rect);
