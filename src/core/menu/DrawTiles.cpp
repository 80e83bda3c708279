// The drifting tiled background: one image repeated over the screen, moving diagonally a little every frame.
#include "core/menu/DrawTiles.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

#include <cmath>

namespace {

// Shared by every drawTiles call in the process, so pages drawing different images keep one
// continuous drift.
double tileOffset = 0.0;

}  // namespace

void resetTilesOffset() { tileOffset = 0.0; }

int drawTiles(Camera* camera, AssetManager* assets, float dt, const std::string& image) {
  TRACE("drawTiles");
  if (!camera || !assets) return 0;
  Texture* texture = assets->getTexture(image);
  if (!texture || !texture->texture) return 0;
  int tw = texture->getWidth(), th = texture->getHeight();
  // A width of 1 or less would make the wrap length below 0 or negative, and fmod by zero.
  if (tw <= 1 || th <= 0) return 0;
  tileOffset += 70.0 * dt;
  double wrap = tw - 1;
  // For a 65-pixel image the wrap is 64, so an offset of 66.5 becomes 2.5.
  if (tileOffset >= wrap) tileOffset = std::fmod(tileOffset, wrap);
  int shift = static_cast<int>(tileOffset);
  int copies = 0;
  // The same shift moves both axes, so tiles start up to one tile above and left of the screen and
  // drift diagonally.
  for (int y = -(shift % th); y < camera->renderHeight; y += th) {
    for (int x = -(shift % tw); x < camera->renderWidth; x += tw) {
      SDL_Rect dst{x, y, tw, th};
      SDL_RenderCopy(camera->renderer, texture->texture, nullptr, &dst);
      copies += 1;
    }
  }
  return copies;
}
