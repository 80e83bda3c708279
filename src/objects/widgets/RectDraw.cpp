// Plain shapes through the camera's crop rectangle: a filled rectangle, an outline and an atlas image.
#include "objects/widgets/RectDraw.h"

#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"

int fillRect(Camera& camera, const SDL_Rect& rect, SDL_Color colour) {
  return camera.renderCroppedBox(rect, colour.r, colour.g, colour.b, colour.a) ? 1 : 0;
}

int outlineRect(Camera& camera, const SDL_Rect& rect, SDL_Color colour) {
  if (!camera.renderer) return 0;
  const SDL_Rect* crop = camera.getCropRect();
  if (!crop) {
    camera.setColor(colour);
    SDL_RenderDrawRect(camera.renderer, &rect);
    return 1;
  }
  // Inside a crop rectangle the four edges are one-pixel boxes through it, so a frame of a row scrolled out of
  // a list leaves nothing behind on the window's footer.
  if (rect.w <= 0 || rect.h <= 0) return 0;
  const SDL_Rect edges[] = {{rect.x, rect.y, rect.w, 1},
                            {rect.x, rect.y + rect.h - 1, rect.w, 1},
                            {rect.x, rect.y, 1, rect.h},
                            {rect.x + rect.w - 1, rect.y, 1, rect.h}};
  bool drawn = false;
  for (const SDL_Rect& edge : edges) drawn = camera.renderCroppedBox(edge, colour.r, colour.g, colour.b, colour.a) || drawn;
  return drawn ? 1 : 0;
}

int drawAtlasImage(Camera& camera, const AtlasImage* image, int x, int y) {
  if (!image || !image->texture) return 0;
  const SDL_Rect src{image->x, image->y, image->w, image->h};
  const SDL_Rect dst{x, y, image->w, image->h};
  return camera.renderCropped(image->texture, &src, &dst) ? 1 : 0;
}
