// Where the selection screen's details panel goes on the map: a corner that hides no scenario button.
#pragma once

#include <SDL.h>

#include <vector>

// The top-left corner for the panel (first: its size and first place; inset: its distance from the map's edges).
// Never over the described button. The first of its first place, its first row at the right edge, and the map's
// four corners (lower ones first) that covers nothing in keepFree; on a map so crowded that each of them does,
// the place that covers the least of keepFree. The first place when every place covers the described button.
SDL_Point placeDetailsPanel(const SDL_Rect& map, const SDL_Rect& first, int inset, const SDL_Rect& described,
                            const std::vector<SDL_Rect>& keepFree);
