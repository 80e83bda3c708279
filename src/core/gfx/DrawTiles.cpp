// The drifting tiled background: one image repeated over the screen, moving diagonally a little every frame.
#include "core/gfx/DrawTiles.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

namespace {

float tileOffset = 0.0f;

}  // namespace

void resetTilesOffset() { tileOffset = 0.0f; }

float tilesOffset() { return tileOffset; }

int drawTiles(Camera* camera, AssetManager* assets, float dt, const std::string& image) {
  TRACE("drawTiles");
  if (!camera || !assets) return 0;
  Texture* texture = assets->getTexture(image);
  if (!texture || !texture->texture) return 0;
  const int w = texture->getWidth(), h = texture->getHeight();
  if (w <= 1 || h <= 0) return 0;
  tileOffset += dt * kTilesDriftPerSecond;
  const float wrap = static_cast<float>(w - 1);
  while (tileOffset > wrap) tileOffset -= wrap;
  if (image == "menu2.png") tileOffset = kFixedTilesOffset;
  // A frame that is not presented needs no background (the offset still moves on).
  if (camera->suppressRendering || camera->skipFrames != 0) return 0;
  int copies = 0;
  const int firstRow = static_cast<int>(static_cast<float>(h) * tileOffset / static_cast<float>(w) - static_cast<float>(w));
  for (int x = -static_cast<int>(tileOffset); x < camera->renderWidth; x += w) {
    for (int y = firstRow; y < camera->renderHeight; y += h) {
      const SDL_Rect dst{x, y, w, h};
      SDL_RenderCopy(camera->renderer, texture->texture, nullptr, &dst);
      copies += 1;
    }
  }
  return copies;
}
