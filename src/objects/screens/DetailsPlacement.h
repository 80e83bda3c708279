// Where the selection screen's details panel goes on the map: a corner that hides no scenario button.
#pragma once

#include <SDL.h>

#include <vector>

// The top-left corner for the panel (first: its size and first place; inset: its distance from the map's edges):
// the first of its first place, its first row at the right edge, and the map's four corners (lower ones first)
// that covers neither the described button nor anything in keepFree; failing that, the first that leaves the
// described button free; failing that, the first place.
SDL_Point placeDetailsPanel(const SDL_Rect& map, const SDL_Rect& first, int inset, const SDL_Rect& described,
                            const std::vector<SDL_Rect>& keepFree);
