// Which quarter of a floor tile's diamond a screen point lies in.
#pragma once

#include <SDL.h>

// 0 outside the diamond drawn in the tile rectangle, else its quarter: 1 top-left, 2 top-right,
// 3 bottom-right, 4 bottom-left. Only the rectangle's x, y and width are read (a tile is 48 x 23 at zoom 1).
int pointInTile(SDL_Point point, const SDL_Rect& tile);
