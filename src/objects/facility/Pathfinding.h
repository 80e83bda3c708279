// A* over a facility's tile grid on flat arrays sized to the grid and reused between searches.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "objects/facility/GridLocation.h"
#include "objects/facility/TiledGrid.h"

// The frontier may hold this many elements per tile before improved tiles stop being requeued.
constexpr size_t kFrontierPerTile = 5;

// One search's working memory: a compact copy of what the step rules read of each tile, cost and came-from
// per tile (stamped with the search number so that a new search needs no clearing), and the frontier heap.
// Sized to the grid on first use and kept for the next search; after that a search allocates nothing (the
// heap only grows to its largest size once).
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
  // Run every search the exact way (for tests comparing the two ways).
  bool exactOnly = false;
  // Frontier elements taken during the last search.
  size_t expansions() const { return taken; }
  // The step from a to the neighbouring b as the search sees it (after run on that grid): false when
  // TiledGrid::canWalkInto refuses it, else true with TiledGrid::cost in cost. For tests.
  bool step(GridLocation a, GridLocation b, double& stepCost);

private:
  // A frontier element: (priority, x, y) packed into two unsigned 64-bit words whose order, high word
  // first, is the frontier's order (smallest priority first, ties by the smaller x, then the smaller y).
  // Priorities are never negative, and the bits of a non-negative double order as the double does; x and
  // y are on the grid. (Two words, not one 128-bit integer, which 32-bit targets lack.)
  struct Entry {
    uint64_t high;  // the priority's bits
    uint64_t low;   // x in the upper half, y in the lower
    double priority() const { return std::bit_cast<double>(high); }
    int32_t x() const { return static_cast<int32_t>(static_cast<uint32_t>(low >> 32)); }
    int32_t y() const { return static_cast<int32_t>(static_cast<uint32_t>(low)); }
  };
  static Entry entry(double priority, int32_t x, int32_t y) {
    return Entry{std::bit_cast<uint64_t>(priority),
                 (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y)};
  }
  static bool before(const Entry& a, const Entry& b) { return a.high < b.high || (a.high == b.high && a.low < b.low); }
  // The frontier is a 4-ary min-heap: the same order of removal as any heap under that total order.
  void put(const Entry& entry);
  Entry get();
  // The sift-down both heaps share; placed(slot) keeps `place` up to date for the indexed one.
  template <typename Placed>
  void siftDown(Entry e, Placed placed);
  // The same heap with one element per tile and its place kept in `place`, for the fast search.
  size_t tileOf(const Entry& e) const {
    return static_cast<size_t>(e.x()) + static_cast<size_t>(e.y()) * static_cast<size_t>(width);
  }
  void siftUp(size_t i, Entry e);
  void putOrLower(size_t tile, const Entry& e);
  Entry getIndexed();
  // One search. Fast: every tile at most once in the frontier, its element lowered when its cost
  // improves; the frontier of the described search would also hold the outdated elements, and while
  // that count (bounded from above) stays under the limit both take tiles out in the same order. When
  // the bound reaches the limit the fast search gives up (false) and the exact one runs: it keeps the
  // outdated elements, so the limit falls exactly where the description puts it.
  template <bool Exact>
  bool search(GridLocation start, GridLocation goal, size_t limit);
  void beginSearch();
  size_t at(GridLocation location) const {
    return static_cast<size_t>(location.x) + static_cast<size_t>(location.y) * static_cast<size_t>(width);
  }
  bool inside(GridLocation location) const {
    return location.x >= 0 && location.y >= 0 && location.x < width && location.y < depth;
  }

  // What the step rules read of a tile, copied when the search first touches it: 4 bytes, not a tile.
  enum : uint8_t { cellWalk = 1, cellOccupied = 2, cellIndoor = 4, cellIgnoredElsewhere = 8 };
  struct Cell {
    uint8_t flags;
    int16_t people;
  };
  // Cells are copied a block of kCellBlock tiles at a time, tiles that lie side by side in the grid's
  // memory: a tile's first reading waits on memory, and the readings of one block overlap.
  static constexpr size_t kCellBlock = 8;
  const Cell& cell(size_t index) {
    if (cellStamp[index / kCellBlock] != stamp) loadBlock(index / kCellBlock);
    return cells[index];
  }
  void loadBlock(size_t block);
  // TiledGrid::cost of a step between two valid neighbours from the cells of its corner tiles c1 at
  // (b.x, a.y) and c2 at (a.x, b.y) and of its target b: the same additions in the same order.
  static double stepCost(uint8_t c1, uint8_t c2, const Cell& target, bool diagonal) {
    double total = kStepStraight;
    if (diagonal) {
      total = kStepDiagonal;
      if (c1 & cellOccupied) total += kStepPastCorner;
      if (c2 & cellOccupied) total += kStepPastCorner;
    }
    if ((c1 ^ c2) & cellIndoor) total += kStepAcrossBorder;
    if (target.flags & cellOccupied) {
      if (target.flags & cellIgnoredElsewhere) total += kStepIgnoredElsewhere;
    } else if (target.people > 0) {
      total += kStepPerPerson * target.people;
    }
    return total;
  }

  int width = 0;
  int depth = 0;
  std::vector<Cell> cells;
  std::vector<uint32_t> cellStamp;  // == stamp: the block's cells were copied in this search
  const TiledGrid* floor = nullptr;  // the grid of the running search, not owned
  uint32_t stamp = 0;
  std::vector<uint32_t> seen;  // == stamp: the tile has a cost in this search
  std::vector<double> cost;
  std::vector<int32_t> from;  // tile index
  std::vector<int32_t> place;  // the fast search: index in frontier, -1 when out of it
  std::vector<Entry> frontier;
  bool limited = false;
  size_t taken = 0;
  size_t count = 0;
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
