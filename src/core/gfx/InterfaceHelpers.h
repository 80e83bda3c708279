// Small drawings and geometry several windows share: checkbox rows, count badges, icon names, tile quarters.
#pragma once

#include <SDL.h>

#include <string>

class AssetManager;
class Camera;
class CachedText;

// A checkbox row at (x, y): highlight (40, 68, 58) when the mouse is in the row (and hovered = true; it is
// never set false here), an h x h outline, the inner square when checked and the label right of it. y grows
// by the row height + 3, so consecutive calls stack rows. h is the label's font height. Render operations.
int drawCheckbox(Camera* camera, SDL_Point mouse, int x, int& y, int rowWidth, bool checked, bool& hovered, CachedText* label);

// The red count badge "phone/pillRed" with its right cap ending 6 pixels right of x, centred on y; the
// count in "twentyone0". Render operations (3 + the text's).
int drawPill(int x, int y, Camera* camera, AssetManager* assets, int count);

// The shop icon of a component kind from the case on: 0 "case", 1 "mobo", 2 "cpu", 3 "gpu", 4 "ram",
// 5 "hdd", 6 "psu", 7 "fan"; empty for any other index.
std::string getComponentShopIcon(int index);

// Steps along the axes from (x, y) to the nearest cell of the rectangle; 0 inside it.
int getDistanceFromObject(int x, int y, const SDL_Rect& rect);

// The quarter of the isometric floor diamond drawn in the tile rectangle that holds the point: 1 top-left,
// 2 top-right, 3 bottom-right, 4 bottom-left; 0 outside the diamond (or for a tile of width 0).
int pointInTile(SDL_Point point, const SDL_Rect& tile);
