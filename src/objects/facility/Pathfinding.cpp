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

void PathSearch::run(const TiledGrid& grid, GridLocation start, GridLocation goal, size_t frontierLimit) {
  TRACE("a_star_search");
  width = grid.getWidth();
  depth = grid.getHeight();
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(depth);
  if (seen.size() != count) {
    seen.assign(count, 0);
    cost.assign(count, 0);
    from.assign(count, 0);
    stamp = 0;
  }
  if (++stamp == 0) {  // the stamp wrapped: forget every old mark once
    std::fill(seen.begin(), seen.end(), 0);
    stamp = 1;
  }
  frontier.clear();
  limited = false;
  taken = 0;
  origin = start;
  originInside = inside(start);
  // A start off the grid reaches only itself: no step leads out of it.
  if (!originInside) return;

  const size_t limit = frontierLimit ? frontierLimit : count * kFrontierPerTile;
  bool requeue = true;
  size_t s = at(start);
  seen[s] = stamp;
  cost[s] = 0;
  from[s] = static_cast<int32_t>(s);
  frontier.push_back(Entry{0, start.x, start.y});

  while (!frontier.empty()) {
    std::pop_heap(frontier.begin(), frontier.end(), after);
    GridLocation current{frontier.back().x, frontier.back().y};
    frontier.pop_back();
    taken++;
    if (current == goal) break;
    size_t c = at(current);
    double base = cost[c];
    for (const Offset& offset : kNeighbours) {
      GridLocation next{current.x + offset.dx, current.y + offset.dy};
      if (!grid.canWalkInto(current, next)) continue;
      double newCost = base + grid.cost(current, next);
      size_t n = at(next);
      if (seen[n] != stamp) {
        seen[n] = stamp;
        cost[n] = newCost;
        from[n] = static_cast<int32_t>(c);
        frontier.push_back(Entry{newCost + heuristic(next, goal), next.x, next.y});
        std::push_heap(frontier.begin(), frontier.end(), after);
      } else if (newCost < cost[n]) {
        cost[n] = newCost;
        if (requeue) {
          if (frontier.size() < limit) {
            frontier.push_back(Entry{newCost + heuristic(next, goal), next.x, next.y});
            std::push_heap(frontier.begin(), frontier.end(), after);
          } else {
            requeue = false;
            limited = true;
            appLog.logLimited("ERROR: pathfinding [goal: " + std::to_string(goal.x) + "," + std::to_string(goal.y) +
                                  "] reached memory limit.",
                              kLimitLogRepeats);
          }
        }
        from[n] = static_cast<int32_t>(c);
      }
    }
  }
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
