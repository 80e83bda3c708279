// Where the selection screen's details panel goes on the map: a corner that hides no scenario button.
#pragma once

#include <SDL.h>

#include <vector>

// The top-left corner for the panel (first: its size and first place; inset: its distance from the edges).
// Never over a box in never (the described button, the close button). The first of its first place, its first
// row at the map's right edge, and the map's four corners (lower ones first) that covers nothing in keepFree;
// when each of them does, the lowest place within area (the screen, which may reach past the map) that covers
// nothing, else the one that covers the least of keepFree. The first place when every place covers a box in never.
// hidden (when given) receives the area of keepFree the place covers: 0 for a free place, the largest long when
// every place covers a box in never.
SDL_Point placeDetailsPanel(const SDL_Rect& map, const SDL_Rect& area, const SDL_Rect& first, int inset,
                            const std::vector<SDL_Rect>& never, const std::vector<SDL_Rect>& keepFree, long* hidden = nullptr);
