// Window zoom animation: linear close in 0.2 s, eased open in one third of a second; and the drop zone.
#include "objects/widgets/WindowZoom.h"

#include "core/Easing.h"
#include "core/Trace.h"
#include "core/gfx/Camera.h"

#include <algorithm>

namespace {
// The rectangle scaled by s about its centre, its position pulled from the origin by e.
void place(SDL_Rect& rect, const SDL_Point& origin, double s, double e) {
  const int w = static_cast<int>(rect.w * s);
  const int h = static_cast<int>(rect.h * s);
  const int a = w / 2;
  const int b = h / 2;
  rect.x = static_cast<int>((rect.x + a) * e + origin.x * (1 - e) - a);
  rect.y = static_cast<int>((rect.y + b) * e + origin.y * (1 - e) - b);
  rect.w = w;
  rect.h = h;
}
}  // namespace

void updateZoomAnimation(ZoomState& zoom, SDL_Rect& rect, float seconds) {
  if (zoom.zoomProgress > 0 && !zoom.zoomOpening) {
    const double p = std::max(zoom.zoomProgress - 5.0 * seconds, 0.0);
    zoom.zoomProgress = p;
    place(rect, zoom.zoomOrigin, p, p);
  }
  if (zoom.zoomProgress < 1 && zoom.zoomOpening) {
    const double e0 = easeOutBack(zoom.zoomProgress);
    const double p = std::min(zoom.zoomProgress + 3.0 * seconds, 1.0);
    zoom.zoomProgress = p;
    place(rect, zoom.zoomOrigin, easeOutBack(p), e0);
  }
}

bool dropZoneHit(SDL_Point mouse, const SDL_Rect& rect) {
  return SDL_PointInRect(&mouse, &rect);
}

int drawDropZone(SDL_Point mouse, Camera& camera, const SDL_Rect& rect, bool& hovered) {
  TRACE("drawDropZone");
  Uint8 green = 120;
  if (dropZoneHit(mouse, rect)) {
    hovered = true;
    green = 170;
  }
  SDL_Renderer* r = camera.renderer;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 0, green, 0, 255);
  SDL_RenderFillRect(r, &rect);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderDrawRect(r, &rect);
  SDL_SetRenderDrawColor(r, 0, 220, 0, 255);
  SDL_RenderDrawLine(r, rect.x, rect.y, rect.x + rect.w - 1, rect.y);
  SDL_RenderDrawLine(r, rect.x, rect.y, rect.x, rect.y + rect.h - 1);
  return 1;
}
