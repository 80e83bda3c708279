// The floor placeholders that stand in for items while the objects layer is set to placeholders.
#pragma once

#include <SDL.h>

class AssetManager;
class Camera;
class Item;
class TiledGrid;

// One placeholder piece: bit k is set when neighbour k ((0, 1), (1, 0), (0, -1), (-1, 0)) holds the same
// item, so the pieces of one item join into one outline; the offset is in zoom-1 pixels from the tile corner.
struct PlaceholderPiece {
  int bits = 0;
  int offsetX = 0;
  int offsetY = 0;
};

PlaceholderPiece placeholderPiece(int bits);
// The neighbour bits of the tile (x, y) for the item standing on it.
int placeholderBits(const TiledGrid& grid, int x, int y, const Item* item);
// Draws the placeholder of the tile's standing item ("tiles/object" + bits of "pack.png"); 1 when drawn.
int drawObjectPlaceholder(Camera* camera, AssetManager* assets, const TiledGrid& grid, int x, int y, const SDL_Rect& rect);
