// The hit test of a floor tile's diamond, worked out at zoom 1.
#include "objects/view/PointInTile.h"

namespace {

enum TileDiamond : int { diamondWidth = 48, diamondHeight = 23, diamondHalfWidth = 24, diamondMiddleRow = 11 };

}  // namespace

int pointInTile(SDL_Point point, const SDL_Rect& tile) {
  if (tile.w == 0) return 0;
  int c = point.x - tile.x;
  int d = point.y - tile.y;
  // Left of or above the rectangle: outside (division toward zero would pull -1 into column 0).
  if (c < 0 || d < 0) return 0;
  if (tile.w < diamondWidth) {
    c *= diamondWidth / tile.w;
    d *= diamondWidth / tile.w;
  } else if (tile.w > diamondWidth) {
    c /= tile.w / diamondWidth;
    d /= tile.w / diamondWidth;
  }
  if (c < 0 || c >= diamondWidth || d < 0 || d >= diamondHeight) return 0;
  const bool left = c < diamondHalfWidth, top = d < diamondMiddleRow;
  const int e = c - diamondHalfWidth;
  if (left && top) return c / 2 >= diamondMiddleRow - d ? 1 : 0;
  if (!left && top) return d >= e / 2 ? 2 : 0;
  if (left) return c / 2 >= d - diamondMiddleRow ? 4 : 0;
  return 22 - d >= e / 2 ? 3 : 0;
}
