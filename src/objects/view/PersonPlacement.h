// Where a person's figure stands inside a tile rectangle.
#pragma once

#include <SDL.h>

// The figure's point for a person at (x, y) tiles drawn on the tile rectangle; outdoors it stands 8 zoomed
// pixels lower. A whole position is the tile's centre; the fraction moves it towards the tile behind.
SDL_Point personPoint(double x, double y, const SDL_Rect& rect, float zoom, bool indoor);
