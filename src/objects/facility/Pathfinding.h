// A* over a facility's tile grid on flat arrays sized to the grid and reused between searches.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "objects/facility/GridLocation.h"
#include "objects/facility/RouteLinks.h"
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
  // frontierLimit 0 is the game's limit, width x height x kFrontierPerTile. A search that has taken tileLimit
  // elements out of the frontier (0: no such bound) stops there, cut short, when it would take out another: a bound
  // no smaller than the search's work (see work) leaves it as it is.
  void run(const TiledGrid& grid, GridLocation start, GridLocation goal, size_t frontierLimit = 0, size_t tileLimit = 0);

  // Whether the last search reached the tile (the goal is reachable exactly when it was reached).
  bool reached(GridLocation location) const;
  // The tile the last search reached the tile from (start maps to itself); only for reached tiles.
  GridLocation cameFrom(GridLocation location) const;
  double costSoFar(GridLocation location) const;
  // The route from start to goal, both included; empty when the goal was not reached.
  std::vector<GridLocation> route(GridLocation goal) const;
  // Copies the last search's came-from links into the map (after emptying it), in key order.
  void exportCameFrom(std::map<GridLocation, GridLocation>& out) const;
  // The route from the last search's goal back to its start, for a walker to keep: each of its tiles linked to
  // the tile it was reached from and the start to itself, as the came-from links have them, and no link of a
  // tile off the route. Empty when the goal was not reached or the search was cut short.
  void exportRoute(RouteLinks& out) const;
  // The frontier filled up during the last search and improved tiles were no longer requeued.
  bool hitLimit() const { return limited; }
  // Run every search the exact way (for tests comparing the two ways).
  bool exactOnly = false;
  // Frontier elements taken during the last search.
  size_t expansions() const { return taken; }
  // Frontier elements taken by the last run in all: those of the fast search too when the exact one took over.
  size_t work() const { return workDone; }
  // The last run stopped at its tileLimit with more to take out: its links are not a search's result.
  bool cutShort() const { return cut; }
  // The step from a to the neighbouring b as the search sees it (after run on that grid): false when
  // TiledGrid::canWalkInto refuses it, else true with TiledGrid::cost in cost. For tests.
  bool step(GridLocation a, GridLocation b, double& stepCost);

private:
  // Every per-tile array of the search is laid out column by column over the grid with a border of one
  // tile round it: tile (x, y) is at (x + 1) x (depth + 2) + (y + 1). Neighbours are at fixed offsets
  // with no bounds checks (a border tile reads as not walkable), and the index orders tiles as the
  // frontier breaks ties, x first, then y.
  size_t at(GridLocation location) const {
    return static_cast<size_t>(location.x + 1) * column + static_cast<size_t>(location.y + 1);
  }
  GridLocation location(size_t index) const {
    return GridLocation{static_cast<int32_t>(index / column) - 1, static_cast<int32_t>(index % column) - 1};
  }
  bool inside(GridLocation location) const {
    return location.x >= 0 && location.y >= 0 && location.x < width && location.y < depth;
  }

  // A frontier element: (priority, tile index) in two unsigned 64-bit words whose order, high word
  // first, is the frontier's order (smallest priority first, ties by the smaller x, then the smaller y).
  // Priorities are never negative, and the bits of a non-negative double order as the double does.
  struct Entry {
    uint64_t low;   // the tile index
    uint64_t high;  // the priority's bits
    double priority() const { return std::bit_cast<double>(high); }
    size_t tile() const { return static_cast<size_t>(low); }
  };
  static Entry entry(double priority, size_t tile) { return Entry{tile, std::bit_cast<uint64_t>(priority)}; }
  static bool before(const Entry& a, const Entry& b) {
#if defined(__SIZEOF_INT128__)
    // One 128-bit comparison: no branch on the tie.
    using Wide = unsigned __int128;
    return ((static_cast<Wide>(a.high) << 64) | a.low) < ((static_cast<Wide>(b.high) << 64) | b.low);
#else
    return a.high < b.high || (a.high == b.high && a.low < b.low);
#endif
  }
  // Both frontiers are 4-ary min-heaps: the same order of removal as any heap under that total order.
  // The exact search's, in `frontier`, keeps outdated elements.
  void put(const Entry& entry);
  Entry get();
  // One search each way. Fast: every tile at most once in the frontier, its element lowered when its
  // cost improves; the frontier of the described search would also hold the outdated elements, and
  // while that count (bounded from above) stays under the limit both take tiles out in the same order.
  // When the bound reaches the limit the fast search gives up (false) and the exact one runs: it keeps
  // the outdated elements, so the limit falls exactly where the description puts it.
  // Each sets cut and stops when it would take out an element beyond its tileLimit.
  bool searchFast(size_t start, size_t limit, size_t tileLimit);
  void searchExact(size_t start, size_t limit, size_t tileLimit);
  void beginSearch();

  // What the step rules read of a tile, copied when the search first touches it. `enter` is what a step
  // into the tile adds for what stands or who is there (0, kStepIgnoredElsewhere or kStepPerPerson per
  // person; each exact in a float); `toGoal` is the heuristic from the tile to this search's goal.
  // The bits sit where a step's key into the table of step costs wants them (see stepCost).
  enum : uint8_t { cellIndoor = 1, cellOccupied = 2, cellWalk = 8 };
  struct Cell {
    uint8_t flags;
    float enter;
    int32_t toGoal;
  };
  // Cells are copied a block of kCellBlock tiles at a time: a tile's first reading waits on memory, and
  // the readings of one block overlap.
  static constexpr size_t kCellBlock = 8;
  void ensureCells(size_t index) {
    if (cellStamp[index / kCellBlock] != stamp) loadBlock(index / kCellBlock);
  }
  void loadBlock(size_t block);
  // TiledGrid::cost of a step between two valid neighbours from the flags of its corner tiles c1 at
  // (b.x, a.y) and c2 at (a.x, b.y) and from its target: the same additions in the same order (the
  // constant part comes from a table built with them).
  static double stepCost(uint8_t c1, uint8_t c2, const Cell& target, bool diagonal);

  // A tile's state in the search.
  struct Node {
    double cost;    // kBlocked for a tile no step may enter
    uint32_t seen;  // == stamp: the tile has a cost in this search, or is blocked
    int32_t place;  // the fast search: index in its frontier, -1 when out of it
  };
  static constexpr double kBlocked = -1;
  // The tile was reached in this search (blocked tiles are marked as their cells are copied).
  bool hasCost(size_t index) const { return nodes[index].seen == stamp && nodes[index].cost >= 0; }

  int width = 0;
  int depth = 0;
  size_t column = 0;  // depth + 2: the distance between horizontal neighbours in the arrays
  size_t count = 0;   // tiles on the grid
  std::vector<Cell> cells;
  std::vector<uint32_t> cellStamp;  // == stamp: the block's cells were copied in this search
  size_t blocksLeft = 0;            // blocks not copied yet in this search
  const TiledGrid* floor = nullptr;  // the grid of the running search, not owned
  GridLocation goal{0, 0};           // the running search's goal
  uint32_t stamp = 0;
  std::vector<Node> nodes;
  std::vector<int32_t> from;    // tile index
  std::vector<Entry> fastHeap;  // the fast search's frontier: one element per tile at most
  std::vector<Entry> frontier;  // the exact search's
  bool limited = false;
  size_t taken = 0;
  size_t workDone = 0;
  bool cut = false;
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
// What a search for a walker cost: the frontier elements it took out, and whether it stopped at its bound before
// the goal (the route is then empty and says nothing of whether the goal can be reached).
struct SearchWork {
  size_t tiles = 0;
  bool cutShort = false;
};
// The same search, keeping only the route from goal back to start in a walker's links (PathSearch::exportRoute):
// a walker searches from its target to where it stands, and follows the links from there. tileLimit bounds the
// search as PathSearch::run does (0: no bound).
SearchWork findPath(const TiledGrid& grid, GridLocation start, GridLocation goal, RouteLinks& route, size_t tileLimit = 0);
// The working memory findPath uses (the main thread's one).
PathSearch& sharedPathSearch();
