// A* on a 46 x 66 floor with walls and furniture: the worst case (unreachable goal) and a typical cross-floor
// path, beside Boost Graph's astar_search on the same grid, costs and heuristic.
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

#include "BenchFloor.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Pathfinding.h"

// Replaces global new for the whole program, so the counter includes allocations by Boost and
// std::map; a zero size is raised to 1 so malloc returns a distinct pointer.
void* operator new(size_t size) {
  benchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both deletes use free, matching the malloc above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;
using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, double>>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

// The grid as a directed graph: an edge for every step the search may take, weighted by its cost.
Graph toGraph(const TiledGrid& grid) {
  int w = grid.getWidth();
  int h = grid.getHeight();
  // Vertex x + y * w stands for tile (x, y), the same numbering that Heuristic and boosts use.
  Graph g(static_cast<size_t>(w * h));
  const int offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (int x = 0; x < w; x++)
    for (int y = 0; y < h; y++)
      for (const auto& o : offsets) {
        GridLocation a{x, y}, b{x + o[0], y + o[1]};
        // Only the steps canWalkInto accepts become edges, weighted by grid.cost, so Boost
        // searches the same moves at the same costs.
        if (grid.canWalkInto(a, b))
          boost::add_edge(static_cast<Vertex>(x + y * w), static_cast<Vertex>(b.x + b.y * w), grid.cost(a, b), g);
      }
  return g;
}

struct Heuristic : boost::astar_heuristic<Graph, double> {
  int width;
  GridLocation goal;
  Heuristic(int width, GridLocation goal) : width(width), goal(goal) {}
  double operator()(Vertex v) const {
    // Decodes the vertex back to a tile; e.g. width 46 and vertex 100 give (8, 2).
    GridLocation at{static_cast<int>(v) % width, static_cast<int>(v) / width};
    return heuristic(at, goal);
  }
};

struct FoundGoal {};
// astar_search has no stopping goal, so the visitor throws when the goal is examined, and counts
// the vertices examined until then.
struct StopAtGoal : boost::default_astar_visitor {
  Vertex goal;
  size_t* examined;
  StopAtGoal(Vertex goal, size_t* examined) : goal(goal), examined(examined) {}
  void examine_vertex(Vertex v, const Graph&) {
    ++*examined;
    if (v == goal) throw FoundGoal();
  }
};

struct Result {
  double us;
  double cost;
  bool reached;
  size_t allocations;
};

// The fastest of the repetitions: the machine is shared, and the mean follows its load.
template <typename Run>
double fastestUs(int repeats, Run run) {
  // Keeps the fastest repetition rather than the mean.
  double best = 1e30;
  for (int i = 0; i < repeats; i++) {
    auto t = Clock::now();
    run();
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - t).count());
  }
  return best;
}

Result ours(PathSearch& search, const TiledGrid& grid, GridLocation start, GridLocation goal, int repeats) {
  size_t before = benchAllocations.load();
  double us = fastestUs(repeats, [&] { search.run(grid, start, goal); });
  bool reached = search.reached(goal);
  std::printf("  (ours expanded %zu tiles)\n", search.expansions());
  // The allocation count is the mean per search over all repeats; the cost is -1 when the goal was
  // not reached.
  return {us, reached ? search.costSoFar(goal) : -1, reached, (benchAllocations.load() - before) / repeats};
}

Result ofFindPath(const TiledGrid& grid, GridLocation start, GridLocation goal, int repeats) {
  // One map, reused by every repeat.
  std::map<GridLocation, GridLocation> cameFrom;
  size_t before = benchAllocations.load();
  double us = fastestUs(repeats, [&] { findPath(grid, start, goal, cameFrom); });
  bool reached = cameFrom.count(goal) > 0;
  // The cost is read from sharedPathSearch() after the calls, not from the map.
  return {us, reached ? sharedPathSearch().costSoFar(goal) : -1, reached, (benchAllocations.load() - before) / repeats};
}

Result ofFindPathLinks(const TiledGrid& grid, GridLocation start, GridLocation goal, int repeats) {
  RouteLinks links;
  findPath(grid, start, goal, links);  // sizes the links once, as a walker's are after its first route of that length
  size_t before = benchAllocations.load();
  double us = fastestUs(repeats, [&] { findPath(grid, start, goal, links); });
  GridLocation unused;
  // The goal counts as reached when the links hold an entry for it.
  bool reached = links.find(goal, unused);
  return {us, reached ? sharedPathSearch().costSoFar(goal) : -1, reached, (benchAllocations.load() - before) / repeats};
}

Result boosts(const Graph& g, int width, GridLocation start, GridLocation goal, int repeats) {
  size_t n = boost::num_vertices(g);
  // Allocated once, before the timing, and reused by every repeat.
  std::vector<Vertex> predecessor(n);
  std::vector<double> distance(n);
  Vertex s = static_cast<Vertex>(start.x + start.y * width);
  Vertex e = static_cast<Vertex>(goal.x + goal.y * width);
  bool reached = false;
  size_t examined = 0;
  size_t before = benchAllocations.load();
  double us = fastestUs(repeats, [&] {
    // Reset each repeat; if the search runs out of vertices without reaching the goal, no
    // exception is thrown and reached stays false.
    reached = false;
    examined = 0;
    try {
      boost::astar_search(g, s, Heuristic(width, goal),
                          boost::predecessor_map(boost::make_iterator_property_map(
                                                     predecessor.begin(), boost::get(boost::vertex_index, g)))
                              .distance_map(boost::make_iterator_property_map(distance.begin(),
                                                                              boost::get(boost::vertex_index, g)))
                              .visitor(StopAtGoal(e, &examined)));
    } catch (const FoundGoal&) {
      reached = true;
    }
  });
  std::printf("  (Boost examined %zu vertices)\n", examined);
  // distance[e] is read only when the goal was reached.
  return {us, reached ? distance[e] : -1, reached, (benchAllocations.load() - before) / repeats};
}

void row(const char* what, const Result& r) {
  std::printf("  %-34s %9.1f us  cost %9.2f  %s  %zu allocations per search\n", what, r.us, r.cost,
              r.reached ? "reached    " : "unreachable", r.allocations);
}

}  // namespace

int main() {
  GlobalState state;
  GlobalState::setCurrent(&state);
  bench_floor::Floor floor;
  // The worst case's goal, (40, 50), is the tile given here.
  floor.enclose(40, 50);
  const TiledGrid& grid = floor.facility;
  Graph graph = toGraph(grid);
  PathSearch search;
  // An untimed first run, so the timed runs reuse working memory already sized.
  search.run(grid, {1, 60}, {44, 1});  // sizes the working memory once

  struct Case {
    const char* name;
    GridLocation start, goal;
    int repeats;
  };
  const Case cases[] = {
      {"typical: across the floor", {1, 60}, {44, 1}, 300},
      {"typical: along a row of desks", {7, 4}, {44, 6}, 300},
      {"worst: unreachable goal", {1, 60}, {40, 50}, 200},
  };
  std::printf("A* on a %d x %d floor (%zu edges)\n", bench_floor::kWidth, bench_floor::kDepth, boost::num_edges(graph));
  bool ok = true;
  for (const Case& c : cases) {
    std::printf("%s, (%d,%d) -> (%d,%d)\n", c.name, c.start.x, c.start.y, c.goal.x, c.goal.y);
    Result a = ours(search, grid, c.start, c.goal, c.repeats);
    // The exact-only variant runs once and is switched back off before the findPath cases, which
    // use other searches.
    search.exactOnly = true;
    Result x = ours(search, grid, c.start, c.goal, c.repeats);
    search.exactOnly = false;
    // A third of the repeats plus one for the map version; e.g. 300 becomes 101.
    Result m = ofFindPath(grid, c.start, c.goal, c.repeats / 3 + 1);
    Result l = ofFindPathLinks(grid, c.start, c.goal, c.repeats);
    Result b = boosts(graph, bench_floor::kWidth, c.start, c.goal, c.repeats);
    row("ours (flat arrays)", a);
    row("ours, every outdated element kept", x);
    row("ours + came-from map (findPath)", m);
    row("ours + walker's route (findPath)", l);
    row("Boost astar_search", b);
    std::printf("  ours / Boost: %.2fx (target: at most 1x)\n", a.us / b.us);
    // Only the flat-array result is checked against Boost: they must agree on reaching the goal,
    // and on its cost within 1e-9.
    if (a.reached != b.reached || (a.reached && std::abs(a.cost - b.cost) > 1e-9)) {
      std::printf("  MISMATCH between the two searches\n");
      ok = false;
    }
  }
  GlobalState::setCurrent(nullptr);
  // Exit status 1 when any case disagreed.
  return ok ? 0 : 1;
}
