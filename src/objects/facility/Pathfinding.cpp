// A* over the tile grid: the frontier heap, the re-entry limit and its log line, route and came-from export.
#include "objects/facility/Pathfinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "objects/facility/TiledGrid.h"

namespace {

// The limit log line is written at most this many times per distinct text.
constexpr int kLimitLogRepeats = 100;

struct Offset {
  int dx, dy;
};
constexpr Offset kNeighbours[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace

double heuristic(GridLocation a, GridLocation b) {
  return static_cast<double>(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)));
}

double getTileDistance(double x1, double x2, double y1, double y2) {
  TRACE("getTileDistance");
  return std::max(std::fabs(x1 - x2), std::fabs(y1 - y2));
}

const PathSearch::Cell& PathSearch::loadCell(size_t index) {
  Cell& c = cells[index];
  cellStamp[index] = stamp;
  GridLocation location{static_cast<int32_t>(index % static_cast<size_t>(width)),
                        static_cast<int32_t>(index / static_cast<size_t>(width))};
  const Tile& tile = floor->allTiles()[index];
  const Item* standing = tile.items[slotFloor];
  uint8_t flags = tile.indoor ? cellIndoor : 0;
  if (standing) flags |= cellOccupied;
  if (standing && !floor->ignoredItems.empty()) {
    auto it = floor->ignoredItems.find(standing);
    if (it != floor->ignoredItems.end() && it->second != location) flags |= cellIgnoredElsewhere;
  }
  if (floor->canWalkInto(location, location)) flags |= cellWalk;
  c = Cell{flags, tile.personCount};
  return c;
}

bool PathSearch::step(GridLocation a, GridLocation b, double& stepCost_) {
  if (!floor || !inside(a) || !inside(b)) return false;
  const Cell& target = cell(at(b));
  if (!(target.flags & cellWalk)) return false;
  uint8_t c1 = cell(at(GridLocation{b.x, a.y})).flags;
  uint8_t c2 = cell(at(GridLocation{a.x, b.y})).flags;
  stepCost_ = stepCost(c1, c2, target, a.x != b.x && a.y != b.y);
  return true;
}

void PathSearch::put(const Entry& entry) {
  frontier.push_back(entry);
  size_t i = frontier.size() - 1;
  while (i > 0) {
    size_t parent = (i - 1) / 4;
    if (!before(entry, frontier[parent])) break;
    frontier[i] = frontier[parent];
    i = parent;
  }
  frontier[i] = entry;
}

PathSearch::Entry PathSearch::get() {
  Entry top = frontier.front();
  Entry last = frontier.back();
  frontier.pop_back();
  size_t n = frontier.size();
  if (n == 0) return top;
  size_t i = 0;
  for (;;) {
    size_t child = 4 * i + 1;
    if (child >= n) break;
    size_t best = child;
    size_t end = std::min(child + 4, n);
    for (size_t k = child + 1; k < end; k++)
      if (before(frontier[k], frontier[best])) best = k;
    if (!before(frontier[best], last)) break;
    frontier[i] = frontier[best];
    i = best;
  }
  frontier[i] = last;
  return top;
}

void PathSearch::siftUp(size_t i, Entry e) {
  while (i > 0) {
    size_t parent = (i - 1) / 4;
    if (!before(e, frontier[parent])) break;
    frontier[i] = frontier[parent];
    place[tileOf(frontier[i])] = static_cast<int32_t>(i);
    i = parent;
  }
  frontier[i] = e;
  place[tileOf(e)] = static_cast<int32_t>(i);
}

void PathSearch::putOrLower(size_t tile, const Entry& e) {
  int32_t at = place[tile];
  if (at < 0) {
    frontier.push_back(e);
    siftUp(frontier.size() - 1, e);
  } else {
    siftUp(static_cast<size_t>(at), e);  // a lower key: it can only move up
  }
}

PathSearch::Entry PathSearch::getIndexed() {
  Entry top = frontier.front();
  place[tileOf(top)] = -1;
  Entry last = frontier.back();
  frontier.pop_back();
  size_t n = frontier.size();
  if (n == 0) return top;
  size_t i = 0;
  for (;;) {
    size_t child = 4 * i + 1;
    if (child >= n) break;
    size_t best = child;
    size_t end = std::min(child + 4, n);
    for (size_t k = child + 1; k < end; k++)
      if (before(frontier[k], frontier[best])) best = k;
    if (!before(frontier[best], last)) break;
    frontier[i] = frontier[best];
    place[tileOf(frontier[i])] = static_cast<int32_t>(i);
    i = best;
  }
  frontier[i] = last;
  place[tileOf(last)] = static_cast<int32_t>(i);
  return top;
}

void PathSearch::beginSearch() {
  if (++stamp == 0) {  // the stamp wrapped: forget every old mark once
    std::fill(seen.begin(), seen.end(), 0);
    std::fill(cellStamp.begin(), cellStamp.end(), 0);
    stamp = 1;
  }
  frontier.clear();
  limited = false;
  taken = 0;
}

void PathSearch::run(const TiledGrid& grid, GridLocation start, GridLocation goal, size_t frontierLimit) {
  TRACE("a_star_search");
  width = grid.getWidth();
  depth = grid.getHeight();
  count = static_cast<size_t>(width) * static_cast<size_t>(depth);
  if (seen.size() != count) {
    cells.assign(count, Cell{0, 0});
    cellStamp.assign(count, 0);
    seen.assign(count, 0);
    cost.assign(count, 0);
    from.assign(count, 0);
    place.assign(count, -1);
    stamp = 0;
  }
  floor = &grid;
  origin = start;
  originInside = inside(start);
  beginSearch();
  // A start off the grid reaches only itself: no step leads out of it.
  if (!originInside) return;
  const size_t limit = frontierLimit ? frontierLimit : count * kFrontierPerTile;
  if (exactOnly || !search<false>(start, goal, limit)) {
    beginSearch();
    search<true>(start, goal, limit);
  }
}

template <bool Exact>
bool PathSearch::search(GridLocation start, GridLocation goal, size_t limit) {
  bool requeue = true;
  // The fast search: elements the described frontier has received, and fast elements taken out; the
  // described frontier holds at most their difference (it also lets outdated elements out).
  size_t described = 1;
  size_t takenOut = 0;
  size_t s = at(start);
  seen[s] = stamp;
  cost[s] = 0;
  from[s] = static_cast<int32_t>(s);
  if constexpr (Exact) {
    put(entry(0, start.x, start.y));
  } else {
    place[s] = -1;
    putOrLower(s, entry(0, start.x, start.y));
  }

  while (!frontier.empty()) {
    const Entry next = Exact ? get() : getIndexed();
    GridLocation current{next.x(), next.y()};
    size_t c = at(current);
    double base = cost[c];
    if constexpr (Exact) {
      // An entry left behind by an improvement of its tile: while every improvement is requeued, the
      // entry of the tile's present cost came out earlier (its priority is lower) and was expanded, so
      // expanding this one again would find nothing better; it is passed over. Once requeueing stops,
      // improvements travel only through such entries, and every entry is expanded as it comes. (The
      // start's one entry, at priority 0, is never left behind: no step makes a cost below 0.)
      if (requeue && c != s && next.priority() != base + heuristic(current, goal)) continue;
    } else {
      takenOut++;
    }
    taken++;
    if (current == goal) break;
    // The 3 x 3 cells around the current tile: every step below reads its corners and target from them.
    // A tile off the grid reads as not walkable (canWalkInto refuses it) and is never a corner of a step
    // into a tile on the grid.
    Cell around[3][3];
    for (int dx = -1; dx <= 1; dx++)
      for (int dy = -1; dy <= 1; dy++) {
        int nx = current.x + dx;
        int ny = current.y + dy;
        around[dx + 1][dy + 1] = nx < 0 || ny < 0 || nx >= width || ny >= depth
                                     ? Cell{0, 0}
                                     : cell(static_cast<size_t>(nx) + static_cast<size_t>(ny) * static_cast<size_t>(width));
      }
    for (const Offset& offset : kNeighbours) {
      const Cell& target = around[offset.dx + 1][offset.dy + 1];
      if (!(target.flags & cellWalk)) continue;
      int nx = current.x + offset.dx;
      int ny = current.y + offset.dy;
      size_t n = static_cast<size_t>(nx) + static_cast<size_t>(ny) * static_cast<size_t>(width);
      double newCost = base + stepCost(around[offset.dx + 1][1].flags, around[1][offset.dy + 1].flags, target,
                                       offset.dx != 0 && offset.dy != 0);
      if (seen[n] != stamp) {
        seen[n] = stamp;
        cost[n] = newCost;
        from[n] = static_cast<int32_t>(c);
        if constexpr (Exact) {
          put(entry(newCost + heuristic(GridLocation{nx, ny}, goal), nx, ny));
        } else {
          place[n] = -1;
          putOrLower(n, entry(newCost + heuristic(GridLocation{nx, ny}, goal), nx, ny));
          described++;
        }
      } else if (newCost < cost[n]) {
        cost[n] = newCost;
        if constexpr (Exact) {
          if (requeue) {
            if (frontier.size() < limit) {
              put(entry(newCost + heuristic(GridLocation{nx, ny}, goal), nx, ny));
            } else {
              requeue = false;
              limited = true;
              gAppLog.logLimited("ERROR: pathfinding [goal: " + std::to_string(goal.x) + "," +
                                    std::to_string(goal.y) + "] reached memory limit.",
                                kLimitLogRepeats);
            }
          }
        } else {
          if (described - takenOut >= limit) return false;  // the limit may be near: search exactly
          putOrLower(n, entry(newCost + heuristic(GridLocation{nx, ny}, goal), nx, ny));
          described++;
        }
        from[n] = static_cast<int32_t>(c);
      }
    }
  }
  return true;
}

bool PathSearch::reached(GridLocation location) const {
  if (location == origin) return true;
  return inside(location) && seen[at(location)] == stamp;
}

GridLocation PathSearch::cameFrom(GridLocation location) const {
  if (location == origin) return origin;
  int32_t i = from[at(location)];
  return GridLocation{i % width, i / width};
}

double PathSearch::costSoFar(GridLocation location) const { return location == origin ? 0 : cost[at(location)]; }

std::vector<GridLocation> PathSearch::route(GridLocation goal) const {
  TRACE("PathSearch::route");
  std::vector<GridLocation> path;
  if (!reached(goal)) return path;
  GridLocation step = goal;
  path.push_back(step);
  // Every link points to a tile reached earlier, so the walk ends at the start within the tile count.
  for (size_t guard = seen.size(); guard > 0; guard--) {
    GridLocation previous = cameFrom(step);
    if (previous == step) break;
    step = previous;
    path.push_back(step);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

void PathSearch::exportCameFrom(std::map<GridLocation, GridLocation>& out) const {
  TRACE("PathSearch::exportCameFrom");
  out.clear();
  if (!originInside) out.emplace(origin, origin);
  // Columns outer, rows inner: the map's own key order, so each insertion lands at the end.
  for (int x = 0; x < width; x++)
    for (int y = 0; y < depth; y++) {
      GridLocation location{x, y};
      if (seen[at(location)] == stamp) out.emplace_hint(out.end(), location, cameFrom(location));
    }
}

PathSearch& sharedPathSearch() {
  static PathSearch search;
  return search;
}

void findPath(const TiledGrid& grid, GridLocation start, GridLocation goal, std::map<GridLocation, GridLocation>& cameFrom) {
  TRACE("findPath");
  PathSearch& search = sharedPathSearch();
  search.run(grid, start, goal);
  search.exportCameFrom(cameFrom);
}
