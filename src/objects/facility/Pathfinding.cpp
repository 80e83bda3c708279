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

// Bits of a step's key into kStepBase.
constexpr unsigned keyAcrossBorder = 1;
constexpr unsigned keySecondCornerOccupied = 2;
constexpr unsigned keyFirstCornerOccupied = 4;
constexpr unsigned keyDiagonal = 8;

// TiledGrid::cost without its last term (what stands or who is in the target), by key: the same
// additions in the same order, so every sum is the same double.
struct StepBase {
  double cost[16];
  constexpr StepBase() : cost{} {
    for (unsigned key = 0; key < 16; key++) {
      double total = kStepStraight;
      if (key & keyDiagonal) {
        total = kStepDiagonal;
        if (key & keyFirstCornerOccupied) total += kStepPastCorner;
        if (key & keySecondCornerOccupied) total += kStepPastCorner;
      }
      if (key & keyAcrossBorder) total += kStepAcrossBorder;
      cost[key] = total;
    }
  }
};
constexpr StepBase kStepBase;
// The fast search leaves out neighbours that no step could improve: that needs kStepStraight to be the
// cheapest step.
constexpr bool noStepBelowStraight() {
  for (double cost : kStepBase.cost)
    if (cost < kStepStraight) return false;
  return true;
}
static_assert(noStepBelowStraight());

}  // namespace

double heuristic(GridLocation a, GridLocation b) {
  return static_cast<double>(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)));
}

double getTileDistance(double x1, double x2, double y1, double y2) {
  TRACE("getTileDistance");
  return std::max(std::fabs(x1 - x2), std::fabs(y1 - y2));
}

double PathSearch::stepCost(uint8_t c1, uint8_t c2, const Cell& target, bool diagonal) {
  static_assert(cellIndoor == keyAcrossBorder && cellOccupied == keySecondCornerOccupied &&
                cellOccupied << 1 == keyFirstCornerOccupied);
  unsigned key = (diagonal ? keyDiagonal | (static_cast<unsigned>(c1 & cellOccupied) << 1) | (c2 & cellOccupied) : 0u) |
                 ((c1 ^ c2) & cellIndoor);
  // Adding 0 for an empty target with nobody on it leaves the sum as it is.
  return kStepBase.cost[key] + static_cast<double>(target.enter);
}

void PathSearch::loadBlock(size_t block) {
  cellStamp[block] = stamp;
  blocksLeft--;
  const size_t first = block * kCellBlock;
  const size_t last = std::min(first + kCellBlock, cells.size());
  const Tile* const tiles = floor->allTiles().data();
  const std::map<const Item*, GridLocation>& ignored = floor->ignoredItems;
  const bool anyIgnored = !ignored.empty();
  // A tile no step may enter reads to the fast search as one already reached at a cost no step
  // improves: one test per neighbour instead of two.
  auto blocked = [this](size_t index) {
    cells[index] = Cell{0, 0, 0};
    nodes[index] = Node{kBlocked, stamp, -1};
  };
  // The block in runs down one column each (a block may end in the next column).
  for (size_t index = first; index < last;) {
    const size_t padX = index / column;
    const size_t runEnd = std::min(last, (padX + 1) * column);
    const int x = static_cast<int>(padX) - 1;
    int y = static_cast<int>(index - padX * column) - 1;
    if (x < 0 || x >= width) {
      for (; index < runEnd; index++) blocked(index);
      continue;
    }
    const int32_t acrossToGoal = std::abs(x - goal.x);
    for (; index < runEnd; index++, y++) {
      if (y < 0 || y >= depth) {  // the border above or below the column
        blocked(index);
        continue;
      }
      const Tile& tile = tiles[floor->index(x, y)];
      const Item* standing = tile.items[slotFloor];
      Cell made{static_cast<uint8_t>(tile.indoor ? cellIndoor : 0), 0, std::max(acrossToGoal, std::abs(y - goal.y))};
      if (standing) {
        made.flags |= cellOccupied;
        // TiledGrid::canWalkInto: a floor tile waiting to be laid, or an item the search may walk through.
        bool walk = tile.isWalkable();
        if (anyIgnored) {
          auto it = ignored.find(standing);
          if (it != ignored.end()) {
            walk = true;
            if (it->second != GridLocation{x, y}) made.enter = static_cast<float>(kStepIgnoredElsewhere);
          }
        }
        if (!walk) {
          blocked(index);
          cells[index].flags = made.flags;
          cells[index].toGoal = made.toGoal;
          continue;
        }
        made.flags |= cellWalk;
      } else {
        made.flags |= cellWalk;
        if (tile.personCount > 0) made.enter = static_cast<float>(kStepPerPerson * tile.personCount);
      }
      cells[index] = made;
    }
  }
}

bool PathSearch::step(GridLocation a, GridLocation b, double& stepCost_) {
  if (!floor || !inside(a) || !inside(b)) return false;
  const size_t target = at(b);
  const size_t c1 = at(GridLocation{b.x, a.y});
  const size_t c2 = at(GridLocation{a.x, b.y});
  for (size_t index : {target, c1, c2}) ensureCells(index);
  if (!(cells[target].flags & cellWalk)) return false;
  stepCost_ = stepCost(cells[c1].flags, cells[c2].flags, cells[target], a.x != b.x && a.y != b.y);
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
  Entry e = frontier.back();
  frontier.pop_back();
  const size_t n = frontier.size();
  if (n == 0) return top;
  size_t i = 0;
  for (;;) {
    size_t child = 4 * i + 1;
    if (child >= n) break;
    size_t best = child;
    for (size_t k = child + 1; k < std::min(child + 4, n); k++)
      if (before(frontier[k], frontier[best])) best = k;
    if (!before(frontier[best], e)) break;
    frontier[i] = frontier[best];
    i = best;
  }
  frontier[i] = e;
  return top;
}

void PathSearch::beginSearch() {
  if (++stamp == 0) {  // the stamp wrapped: forget every old mark once
    for (Node& node : nodes) node.seen = 0;
    std::fill(cellStamp.begin(), cellStamp.end(), 0);
    stamp = 1;
  }
  blocksLeft = cellStamp.size();
  frontier.clear();
  limited = false;
  taken = 0;
}

void PathSearch::run(const TiledGrid& grid, GridLocation start, GridLocation goal_, size_t frontierLimit, size_t tileLimit) {
  TRACE("a_star_search");
  width = grid.getWidth();
  depth = grid.getHeight();
  column = static_cast<size_t>(depth) + 2;
  count = static_cast<size_t>(width) * static_cast<size_t>(depth);
  const size_t padded = column * (static_cast<size_t>(width) + 2);
  if (nodes.size() != padded) {
    cells.assign(padded, Cell{0, 0, 0});
    cellStamp.assign((padded + kCellBlock - 1) / kCellBlock, 0);
    nodes.assign(padded, Node{0, 0, -1});
    from.assign(padded, 0);
    fastHeap.assign(padded, Entry{0, 0});
    stamp = 0;
  }
  floor = &grid;
  goal = goal_;
  origin = start;
  originInside = inside(start);
  beginSearch();
  cut = false;
  workDone = 0;
  // A start off the grid reaches only itself: no step leads out of it.
  if (!originInside) return;
  const size_t limit = frontierLimit ? frontierLimit : count * kFrontierPerTile;
  const size_t bound = tileLimit ? tileLimit : SIZE_MAX;
  if (!exactOnly && searchFast(at(start), limit, bound)) {
    workDone = taken;
    return;
  }
  // The exact search, alone or where the fast one gave up, with what is left of the bound.
  const size_t fastTaken = taken;
  beginSearch();
  searchExact(at(start), limit, bound - fastTaken);
  workDone = fastTaken + taken;
}

// The eight neighbours in their order, each a call of visit.template operator()<dx, dy>() (constant
// offsets: the diagonal test and the index steps fold away); stops at the first false.
template <typename Visit>
static bool visitNeighbours(Visit& visit) {
  return visit.template operator()<-1, -1>() && visit.template operator()<-1, 0>() &&
         visit.template operator()<-1, 1>() && visit.template operator()<0, -1>() &&
         visit.template operator()<0, 1>() && visit.template operator()<1, -1>() &&
         visit.template operator()<1, 0>() && visit.template operator()<1, 1>();
}

bool PathSearch::searchFast(size_t s, size_t limit, size_t tileLimit) {
  // Raw views of the working memory: nothing below changes the size of any of it.
  Cell* const cell = cells.data();
  Node* const node = nodes.data();
  int32_t* const link = from.data();
  Entry* const heap = fastHeap.data();
  const uint32_t mark = stamp;
  const ptrdiff_t across = static_cast<ptrdiff_t>(column);
  const size_t goalIndex = inside(goal) ? at(goal) : SIZE_MAX;
  size_t size = 0;
  size_t expanded = 0;
  // Elements the described frontier has received, and elements taken out; the described frontier holds
  // at most their difference (it also lets outdated elements out).
  size_t described = 1;
  size_t takenOut = 0;

  auto siftUp = [&](size_t i, Entry e) {
    while (i > 0) {
      size_t parent = (i - 1) / 4;
      if (!before(e, heap[parent])) break;
      heap[i] = heap[parent];
      node[heap[i].tile()].place = static_cast<int32_t>(i);
      i = parent;
    }
    heap[i] = e;
    node[e.tile()].place = static_cast<int32_t>(i);
  };
  // Fills the hole at the root with e: the smallest children move up one level all the way down to a
  // leaf, then e rises from there to its place. The element put back is the frontier's last, which
  // belongs near the bottom, so this saves a comparison with it on most levels on the way down. (The
  // elements are all different, so the frontier gives the same order either way.)
  auto siftDown = [&](Entry e) {
    size_t i = 0;
    for (;;) {
      const size_t child = 4 * i + 1;
      size_t best;
      if (child + 4 <= size) {
        // All four children: the smaller of each pair, then the smaller of the two. Chosen by arithmetic
        // on the comparisons, not by branches: which child is smaller is a coin toss a branch predictor
        // loses half the time.
        const size_t left = child + static_cast<size_t>(before(heap[child + 1], heap[child]));
        const size_t right = child + 2 + static_cast<size_t>(before(heap[child + 3], heap[child + 2]));
        const size_t pickRight = -static_cast<size_t>(before(heap[right], heap[left]));
        best = left ^ ((left ^ right) & pickRight);
      } else if (child < size) {
        best = child;
        for (size_t k = child + 1; k < size; k++)
          if (before(heap[k], heap[best])) best = k;
      } else {
        break;
      }
      heap[i] = heap[best];
      node[heap[i].tile()].place = static_cast<int32_t>(i);
      i = best;
    }
    siftUp(i, e);
  };
  auto ensure = [&](size_t index) {
    if (cellStamp[index / kCellBlock] != mark) loadBlock(index / kCellBlock);
  };

  ensure(s);
  node[s] = Node{0, mark, 0};
  link[s] = static_cast<int32_t>(s);
  heap[size++] = entry(0, s);
  node[s].place = 0;

  size_t c = 0;
  double base = 0;
  const Cell* here = nullptr;
  Node* hereNode = nullptr;
  // No step costs less than kStepStraight (the table's least entry, plus what the target adds, never
  // negative), and rounding keeps that order: a tile already reached at no more than base +
  // kStepStraight cannot be improved from here, and its step need not be priced. Most tiles the
  // search has taken out are such for their later neighbours, and so are the blocked ones.
  double noGain = 0;
  auto visit = [&]<int dx, int dy>() -> bool {
    constexpr bool diagonal = dx != 0 && dy != 0;
    Node& next = hereNode[dx * across + dy];
    if ((next.seen == mark) & (next.cost <= noGain)) return true;
    const Cell& target = here[dx * across + dy];
    const double newCost = base + stepCost(here[dx * across].flags, here[dy].flags, target, diagonal);
    if (next.seen != mark) {
      const size_t n = static_cast<size_t>(static_cast<ptrdiff_t>(c) + dx * across + dy);
      next.seen = mark;
      next.cost = newCost;
      link[n] = static_cast<int32_t>(c);
      siftUp(size++, entry(newCost + static_cast<double>(target.toGoal), n));
      described++;
    } else if (newCost < next.cost) {
      const size_t n = static_cast<size_t>(static_cast<ptrdiff_t>(c) + dx * across + dy);
      next.cost = newCost;
      if (described - takenOut >= limit) return false;  // the limit may be near: search exactly
      // In the frontier its element only moves up; taken out, it comes back at the end.
      size_t slot = next.place < 0 ? size++ : static_cast<size_t>(next.place);
      siftUp(slot, entry(newCost + static_cast<double>(target.toGoal), n));
      described++;
      link[n] = static_cast<int32_t>(c);
    }
    return true;
  };

  while (size > 0) {
    if (expanded == tileLimit) {
      cut = true;
      break;
    }
    const Entry top = heap[0];
    c = top.tile();
    node[c].place = -1;
    if (--size > 0) siftDown(heap[size]);
    takenOut++;
    expanded++;
    if (c == goalIndex) break;
    // Every step below reads its target and corners among the 3 x 3 tiles round the current one; a
    // tile off the grid reads as not walkable and is never a corner of a step into a tile on the grid.
    // A search that has taken out half the floor's tiles will most likely cover the rest: it copies the
    // remaining blocks at once and looks no more.
    if (blocksLeft != 0) {
      if (expanded * 2 >= count) {
        for (size_t block = 0; block < cellStamp.size(); block++)
          if (cellStamp[block] != mark) loadBlock(block);
      } else {
        for (size_t middle : {c - column, c, c + column}) {
          ensure(middle - 1);
          ensure(middle + 1);
        }
      }
    }
    base = node[c].cost;
    noGain = base + kStepStraight;
    here = cell + c;
    hereNode = node + c;
    if (!visitNeighbours(visit)) {
      taken = expanded;
      return false;
    }
  }
  taken = expanded;
  return true;
}

void PathSearch::searchExact(size_t s, size_t limit, size_t tileLimit) {
  bool requeue = true;
  ensureCells(s);
  nodes[s].seen = stamp;
  nodes[s].cost = 0;
  from[s] = static_cast<int32_t>(s);
  put(entry(0, s));
  const size_t goalIndex = inside(goal) ? at(goal) : SIZE_MAX;

  while (!frontier.empty()) {
    const Entry next = get();
    const size_t c = next.tile();
    const double base = nodes[c].cost;
    // An entry left behind by an improvement of its tile: while every improvement is requeued, the
    // entry of the tile's present cost came out earlier (its priority is lower) and was expanded, so
    // expanding this one again would find nothing better; it is passed over. Once requeueing stops,
    // improvements travel only through such entries, and every entry is expanded as it comes. (The
    // start's one entry, at priority 0, is never left behind: no step makes a cost below 0.)
    if (requeue && c != s && next.priority() != base + static_cast<double>(cells[c].toGoal)) continue;
    if (taken == tileLimit) {
      cut = true;
      break;
    }
    taken++;
    if (c == goalIndex) break;
    for (size_t middle : {c - column, c, c + column}) {
      ensureCells(middle - 1);
      ensureCells(middle + 1);
    }
    for (const Offset& offset : kNeighbours) {
      const ptrdiff_t toFirstCorner = offset.dx * static_cast<ptrdiff_t>(column);
      const size_t n = static_cast<size_t>(static_cast<ptrdiff_t>(c) + toFirstCorner + offset.dy);
      const Cell& target = cells[n];
      if (!(target.flags & cellWalk)) continue;
      const double newCost =
          base + stepCost(cells[static_cast<size_t>(static_cast<ptrdiff_t>(c) + toFirstCorner)].flags,
                          cells[static_cast<size_t>(static_cast<ptrdiff_t>(c) + offset.dy)].flags, target,
                          offset.dx != 0 && offset.dy != 0);
      const double priority = newCost + static_cast<double>(target.toGoal);
      Node& node = nodes[n];
      if (node.seen != stamp) {
        node.seen = stamp;
        node.cost = newCost;
        from[n] = static_cast<int32_t>(c);
        put(entry(priority, n));
      } else if (newCost < node.cost) {
        node.cost = newCost;
        if (requeue) {
          if (frontier.size() < limit) {
            put(entry(priority, n));
          } else {
            requeue = false;
            limited = true;
            gAppLog.logLimited("ERROR: pathfinding [goal: " + std::to_string(goal.x) + "," + std::to_string(goal.y) +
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
  return inside(location) && hasCost(at(location));
}

GridLocation PathSearch::cameFrom(GridLocation tile) const {
  if (tile == origin) return origin;
  return location(static_cast<size_t>(from[at(tile)]));
}

double PathSearch::costSoFar(GridLocation location) const { return location == origin ? 0 : nodes[at(location)].cost; }

std::vector<GridLocation> PathSearch::route(GridLocation goal) const {
  TRACE("PathSearch::route");
  std::vector<GridLocation> path;
  if (!reached(goal)) return path;
  GridLocation step = goal;
  path.push_back(step);
  // Every link points to a tile reached earlier, so the walk ends at the start within the tile count.
  for (size_t guard = count; guard > 0; guard--) {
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
      GridLocation tile{x, y};
      if (hasCost(at(tile))) out.emplace_hint(out.end(), tile, cameFrom(tile));
    }
}

void PathSearch::exportRoute(RouteLinks& out) const {
  TRACE("PathSearch::exportRoute");
  if (cut || !reached(goal)) {
    out.clear();
    return;
  }
  // Every link points to a tile reached earlier, so the walk ends at the start within the tile count. Walked
  // once to count, so that the links get the room of this route and no more.
  size_t length = 1;
  for (GridLocation step = goal; length <= count; length++) {
    const GridLocation previous = cameFrom(step);
    if (previous == step) break;
    step = previous;
  }
  out.startRoute(length);
  GridLocation step = goal;
  for (size_t left = length; left > 0; left--) {
    const GridLocation previous = cameFrom(step);
    uint32_t packed = 0;
    if (RouteLinks::pack(step, previous, packed)) out.steps.push_back(packed);
    else out.others.emplace_back(step, previous);
    step = previous;
  }
  out.sortSteps();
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

SearchWork findPath(const TiledGrid& grid, GridLocation start, GridLocation goal, RouteLinks& route, size_t tileLimit) {
  TRACE("findPath");
  PathSearch& search = sharedPathSearch();
  search.run(grid, start, goal, 0, tileLimit);
  search.exportRoute(route);
  return SearchWork{search.work(), search.cutShort()};
}
