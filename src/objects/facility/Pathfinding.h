// A* over a facility's tile grid on flat arrays sized to the grid and reused between searches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "objects/facility/GridLocation.h"

class TiledGrid;

// The frontier may hold this many elements per tile before improved tiles stop being requeued.
constexpr size_t kFrontierPerTile = 5;

// One search's working memory: cost and came-from per tile, stamped with the search number so that a new
// search needs no clearing, and the frontier heap. Sized to the grid on first use and kept for the next
// search; after that a search allocates nothing (the heap only grows to its largest size once).
class PathSearch {
public:
  // Runs the search from start to goal. Visiting order: the frontier's smallest (priority, x, y) first;
  // neighbours in the order (-1,-1), (-1,0), (-1,1), (0,-1), (0,1), (1,-1), (1,0), (1,1); no closed set.
  // frontierLimit 0 is the game's limit, width x height x kFrontierPerTile.
  void run(const TiledGrid& grid, GridLocation start, GridLocation goal, size_t frontierLimit = 0);

  // Whether the last search reached the tile (the goal is reachable exactly when it was reached).
  bool reached(GridLocation location) const;
  // The tile the last search reached the tile from (start maps to itself); only for reached tiles.
  GridLocation cameFrom(GridLocation location) const;
  double costSoFar(GridLocation location) const;
  // The route from start to goal, both included; empty when the goal was not reached.
  std::vector<GridLocation> route(GridLocation goal) const;
  // Copies the last search's came-from links into the map (after emptying it), in key order.
  void exportCameFrom(std::map<GridLocation, GridLocation>& out) const;
  // The frontier filled up during the last search and improved tiles were no longer requeued.
  bool hitLimit() const { return limited; }
  // Frontier elements taken during the last search.
  size_t expansions() const { return taken; }

private:
  struct Entry {
    double priority;
    int32_t x;
    int32_t y;
  };
  // Smallest priority first; ties by the smaller x, then the smaller y.
  static bool after(const Entry& a, const Entry& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.x != b.x) return a.x > b.x;
    return a.y > b.y;
  }
  size_t at(GridLocation location) const {
    return static_cast<size_t>(location.x) + static_cast<size_t>(location.y) * static_cast<size_t>(width);
  }
  bool inside(GridLocation location) const {
    return location.x >= 0 && location.y >= 0 && location.x < width && location.y < depth;
  }

  int width = 0;
  int depth = 0;
  uint32_t stamp = 0;
  std::vector<uint32_t> seen;  // == stamp: the tile has a cost in this search
  std::vector<double> cost;
  std::vector<int32_t> from;  // tile index
  std::vector<Entry> frontier;
  bool limited = false;
  size_t taken = 0;
  GridLocation origin{0, 0};  // the last search's start (reached from itself, even off the grid)
  bool originInside = false;
};

// max(|dx|, |dy|).
double heuristic(GridLocation a, GridLocation b);
// max(|x1 - x2|, |y1 - y2|) for fractional positions.
double getTileDistance(double x1, double x2, double y1, double y2);
// Empties cameFrom and fills it from a search on the shared working memory: for every tile reached, the
// tile it was reached from, start mapping to itself.
void findPath(const TiledGrid& grid, GridLocation start, GridLocation goal, std::map<GridLocation, GridLocation>& cameFrom);
// The working memory findPath uses (the main thread's one).
PathSearch& sharedPathSearch();
