// Where the selection screen's details panel goes on the map: a corner that hides no scenario button.
#include "objects/screens/DetailsPlacement.h"

SDL_Point placeDetailsPanel(const SDL_Rect& map, const SDL_Rect& first, int inset, const SDL_Rect& described,
                            const std::vector<SDL_Rect>& keepFree) {
  const int left = map.x + inset, right = map.x + map.w - inset - first.w;
  const int top = map.y + inset, bottom = map.y + map.h - inset - first.h;
  const SDL_Point places[] = {{first.x, first.y}, {right, first.y}, {left, bottom}, {right, bottom}, {left, top}, {right, top}};
  auto covers = [&](SDL_Point p, const SDL_Rect& box) {
    const SDL_Rect r{p.x, p.y, first.w, first.h};
    return SDL_HasIntersection(&r, &box) == SDL_TRUE;
  };
  for (SDL_Point p : places) {
    bool free = !covers(p, described);
    for (const SDL_Rect& box : keepFree) free = free && !covers(p, box);
    if (free) return p;
  }
  for (SDL_Point p : places)
    if (!covers(p, described)) return p;
  return places[0];
}
