// The floor placeholders that stand in for items while the objects layer hides them.
#include "objects/view/ObjectPlaceholder.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/TiledGrid.h"

namespace {

// Neighbour k of a tile; bit k of the placeholder is set when it holds the same item.
const int kNeighbours[4][2] = {
    {0, 1},
    {1, 0},
    {0, -1},
    {-1, 0},
};

}  // namespace

PlaceholderPiece placeholderPiece(int bits) {
  PlaceholderPiece piece;
  piece.bits = bits;
  piece.offsetX = (bits & 7) >= 6 ? 0 : (bits & 7) >= 2 ? 4 : 7;
  piece.offsetY = bits >= 12 ? 0 : bits >= 4 ? 1 : 3;
  return piece;
}

int placeholderBits(const TiledGrid& grid, int x, int y, const Item* item) {
  int bits = 0;
  for (int k = 0; k < 4; k++) {
    const Tile* neighbour = grid.getTileAt(x + kNeighbours[k][0], y + kNeighbours[k][1]);
    if (neighbour && item && neighbour->items[slotFloor] == item) bits |= 1 << k;
  }
  return bits;
}

int drawObjectPlaceholder(Camera* camera, AssetManager* assets, const TiledGrid& grid, int x, int y, const SDL_Rect& rect) {
  TRACE("drawObjectPlaceholder");
  const Tile* tile = grid.getTileAt(x, y);
  if (!camera || !assets || !tile || !tile->items[slotFloor]) return 0;
  const PlaceholderPiece piece = placeholderPiece(placeholderBits(grid, x, y, tile->items[slotFloor]));
  AtlasImage* picture = assets->getAtlasImage("pack.png", "tiles/object" + toString(piece.bits));
  if (!picture || !picture->texture) return 0;
  const int Z = static_cast<int>(camera->zoom);
  const SDL_Rect src{picture->x, picture->y, picture->w, picture->h};
  const SDL_Rect dst{rect.x + piece.offsetX * Z, rect.y + piece.offsetY * Z, Z * picture->w, Z * picture->h};
  return camera->renderCropped(picture->texture, &src, &dst) ? 1 : 0;
}
