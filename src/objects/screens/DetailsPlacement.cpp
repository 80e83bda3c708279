// Where the selection screen's details panel goes on the map: a corner that hides no scenario button.
#include "objects/screens/DetailsPlacement.h"

#include <limits>

namespace {
// Places between the corners are tried this many pixels apart.
constexpr int kSearchStep = 8;

long coveredArea(const SDL_Rect& panel, const std::vector<SDL_Rect>& boxes) {
  long area = 0;
  for (const SDL_Rect& box : boxes) {
    SDL_Rect both;
    if (SDL_IntersectRect(&panel, &box, &both)) area += static_cast<long>(both.w) * both.h;
  }
  return area;
}
}  // namespace

SDL_Point placeDetailsPanel(const SDL_Rect& map, const SDL_Rect& area, const SDL_Rect& first, int inset,
                            const std::vector<SDL_Rect>& never, const std::vector<SDL_Rect>& keepFree, long* hidden) {
  SDL_Point best{first.x, first.y};
  long bestArea = -1;
  // The place found, with what it hides of keepFree told to the caller.
  auto found = [&] {
    if (hidden) *hidden = bestArea < 0 ? std::numeric_limits<long>::max() : bestArea;
    return best;
  };
  // Keeps the place if it hides less than the best so far; true once a place hides nothing.
  auto consider = [&](SDL_Point p) {
    const SDL_Rect panel{p.x, p.y, first.w, first.h};
    if (coveredArea(panel, never) > 0) return false;
    const long covered = coveredArea(panel, keepFree);
    if (bestArea < 0 || covered < bestArea) {
      best = p;
      bestArea = covered;
    }
    return covered == 0;
  };
  const int left = map.x + inset, right = map.x + map.w - inset - first.w;
  const int top = map.y + inset, bottom = map.y + map.h - inset - first.h;
  const SDL_Point corners[] = {{first.x, first.y}, {right, first.y}, {left, bottom}, {right, bottom}, {left, top}, {right, top}};
  for (SDL_Point p : corners)
    if (consider(p)) return found();
  // On a crowded map every corner may hide a button: then a place anywhere on the screen, the panel reaching
  // past the map's edges if it must, that hides none of them or else the least. The places are walked, not
  // listed, as the panel is placed on every frame.
  const int areaLeft = area.x + inset, areaRight = area.x + area.w - inset - first.w;
  const int areaTop = area.y + inset, areaBottom = area.y + area.h - inset - first.h;
  for (int y = areaBottom; y >= areaTop; y -= kSearchStep)
    for (int x = areaLeft; x <= areaRight; x += kSearchStep)
      if (consider(SDL_Point{x, y})) return found();
  return found();
}
