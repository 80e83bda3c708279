// Scroll bar drawing: the track and the thumb.
#include "objects/widgets/ScrollBar.h"

#include "core/Trace.h"
#include "core/gfx/Camera.h"

int drawScrollBar(Camera& camera, int x, int y, const int& contentHeight, const int& viewHeight, ScrollBar& bar,
                  int mouseX, int mouseY) {
  TRACE("drawScrollBar");
  const ScrollBarLayout layout = layoutScrollBar(x, y, contentHeight, viewHeight, bar, mouseX, mouseY);
  // Content that fits the view draws nothing and counts zero operations.
  if (!layout.drawn) return 0;
  if (camera.renderer) {
    SDL_SetRenderDrawColor(camera.renderer, bar.trackColor.r, bar.trackColor.g, bar.trackColor.b, 255);
    SDL_RenderFillRect(camera.renderer, &layout.track);
    SDL_SetRenderDrawColor(camera.renderer, 197, 197, 197, 255);
    SDL_RenderFillRect(camera.renderer, &layout.thumb);
  }
  // Two fills are counted even without a renderer, because the layout and the bar's state were
  // updated either way.
  return 2;
}
