// A walker's came-from links: lookups by location over the per-tile copy and the few links beside it.
// No trace scopes here: a walker asks these at every tile it steps onto.
#include "objects/facility/RouteLinks.h"

void RouteLinks::clear() {
  width = 0;
  depth = 0;
  column = 0;
  others.clear();
  count = 0;
}

void RouteLinks::clear(int gridWidth, int gridDepth) {
  clear();
  if (gridWidth <= 0 || gridDepth <= 0) return;
  width = gridWidth;
  depth = gridDepth;
  column = static_cast<size_t>(depth) + 2;
  links.assign(column * (static_cast<size_t>(width) + 2), kNone);
}

bool RouteLinks::find(GridLocation at, GridLocation& to) const {
  if (onGrid(at)) {
    int32_t link = links[index(at)];
    if (link == kNone) return false;
    if (link != kElsewhere) {
      to = GridLocation{static_cast<int32_t>(static_cast<size_t>(link) / column) - 1,
                        static_cast<int32_t>(static_cast<size_t>(link) % column) - 1};
      return true;
    }
  }
  for (const auto& [key, value] : others)
    if (key == at) {
      to = value;
      return true;
    }
  return false;
}

void RouteLinks::set(GridLocation at, GridLocation to) {
  if (onGrid(at)) {
    int32_t& link = links[index(at)];
    if (link == kNone) count++;
    if (onGrid(to)) {
      link = static_cast<int32_t>(index(to));
      return;
    }
    link = kElsewhere;
  }
  for (auto& [key, value] : others)
    if (key == at) {
      value = to;
      return;
    }
  others.emplace_back(at, to);
  if (!onGrid(at)) count++;
}
