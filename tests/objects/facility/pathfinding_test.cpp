#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/CircularLog.h"
#include "objects/facility/FacilityTestSupport.h"
#include "objects/facility/Pathfinding.h"
#include "objects/facility/TiledGrid.h"

namespace {

using facility_test::StateFixture;

class PathTest : public StateFixture {
protected:
  // Rows of the floor: '#' a desk, '.' free, 'i' free and indoor (everything else outdoor).
  void build(const std::vector<std::string>& rows) {
    grid.setSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 6);
    for (int y = 0; y < grid.getHeight(); y++)
      for (int x = 0; x < grid.getWidth(); x++) {
        char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (c == '#') grid.getTileAt(x, y)->addItem(things.make(&desk, x, y));
        if (c == 'i') grid.getTileAt(x, y)->indoor = true;
      }
  }

  Object& desk = types.make(itFurniture, stDesk);
  TiledGrid grid;
  PathSearch search;
};

TEST(PathHelpers, HeuristicAndTileDistance) {
  EXPECT_EQ(heuristic({2, 5}, {7, 3}), 5);
  EXPECT_EQ(heuristic({4, 4}, {4, 4}), 0);
  EXPECT_DOUBLE_EQ(getTileDistance(2.5, 4, 1, 1.25), 1.5);
  EXPECT_DOUBLE_EQ(getTileDistance(0, 0, -3, 2), 5);
}

TEST_F(PathTest, StartEqualToGoal) {
  build({"....", "....", "...."});
  std::map<GridLocation, GridLocation> cameFrom{{{9, 9}, {8, 8}}};
  findPath(grid, {1, 1}, {1, 1}, cameFrom);
  ASSERT_EQ(cameFrom.size(), 1u);
  EXPECT_EQ(cameFrom.at({1, 1}), (GridLocation{1, 1}));
}

TEST_F(PathTest, RoutesAroundDesksAndReportsUnreachableGoals) {
  build({".....",
         ".###.",
         ".#.#.",
         ".###.",
         "....."});
  search.run(grid, {0, 0}, {4, 4});
  std::vector<GridLocation> route = search.route({4, 4});
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(route.front(), (GridLocation{0, 0}));
  EXPECT_EQ(route.back(), (GridLocation{4, 4}));
  for (size_t i = 1; i < route.size(); i++) {
    EXPECT_TRUE(grid.canWalkInto(route[i - 1], route[i]));
    EXPECT_LE(heuristic(route[i - 1], route[i]), 1);
  }
  EXPECT_NEAR(search.costSoFar({4, 4}), 8, 1e-9);  // eight straight steps along the rim

  // The walled-in centre cannot be reached; every outside tile can.
  std::map<GridLocation, GridLocation> cameFrom;
  findPath(grid, {0, 0}, {2, 2}, cameFrom);
  EXPECT_EQ(cameFrom.count({2, 2}), 0u);
  EXPECT_EQ(cameFrom.size(), 16u);
  search.run(grid, {0, 0}, {2, 2});
  EXPECT_TRUE(search.route({2, 2}).empty());
  EXPECT_FALSE(search.reached({2, 2}));
  EXPECT_FALSE(search.reached({-1, 0}));
}

// Equal priorities go to the smaller x, then the smaller y: on an open floor the route to a goal
// straight below bends the same way every time, and the first expansions are fixed.
TEST_F(PathTest, TieBreaksAreFixed) {
  build({".....", ".....", ".....", ".....", "....."});
  std::map<GridLocation, GridLocation> cameFrom;
  findPath(grid, {2, 0}, {2, 4}, cameFrom);
  // From (2, 0) the neighbours (1, 1), (2, 1), (3, 1) have priorities 1.01 + 3, 1 + 3, 1.01 + 3:
  // (2, 1) first; then its neighbours ... the goal is reached straight down.
  EXPECT_EQ(cameFrom.at({2, 4}), (GridLocation{2, 3}));
  EXPECT_EQ(cameFrom.at({2, 3}), (GridLocation{2, 2}));
  EXPECT_EQ(cameFrom.at({1, 1}), (GridLocation{2, 0}));  // reached first from the start, never improved

  // Two routes of equal cost around a desk (diagonals past it cost more): the one over smaller x wins.
  build({"...", ".#.", "..."});
  search.run(grid, {1, 0}, {1, 2});
  std::vector<GridLocation> route = search.route({1, 2});
  ASSERT_EQ(route.size(), 5u);
  EXPECT_EQ(route[1], (GridLocation{0, 0}));
  EXPECT_EQ(route[2], (GridLocation{0, 1}));
  EXPECT_NEAR(search.costSoFar({1, 2}), 4, 1e-12);
}

// An improved tile is put back into the frontier only while the frontier holds fewer elements than the
// limit; past that the search goes on without requeueing and logs its line once.
TEST_F(PathTest, RequeueLimitAndItsLogLine) {
  // (1, 1) is first reached diagonally from the start past the desk at (1, 0) (2.01), then more cheaply
  // over (0, 1) (1 + 1): an improvement, put back into the frontier while there is room.
  build({".#........", "..........", "..........", "..........", "..........",
         "..........", "..........", "..........", "..........", ".........."});
  search.run(grid, {0, 0}, {3, 4});
  EXPECT_FALSE(search.hitLimit());  // 500 elements on a 10 x 10 floor: far from full
  ASSERT_TRUE(search.reached({3, 4}));
  double best = search.costSoFar({3, 4});

  const std::string line = "ERROR: pathfinding [goal: 3,4] reached memory limit.";
  int before = gAppLog.counters[line];
  search.run(grid, {0, 0}, {3, 4}, 2);
  EXPECT_TRUE(search.hitLimit());
  EXPECT_EQ(gAppLog.counters[line], before + 1);  // once per search
  EXPECT_TRUE(search.reached({3, 4}));           // the route is still found, maybe a longer one
  EXPECT_GE(search.costSoFar({3, 4}), best);
  search.run(grid, {0, 0}, {3, 4}, 2);
  EXPECT_EQ(gAppLog.counters[line], before + 2);
}

// The search reads the floor through its own compact copy and keeps one element per tile while it can:
// its steps agree with canWalkInto and cost, and it visits, links and prices exactly as the search that
// keeps every outdated element.
TEST_F(PathTest, FastSearchAgreesWithTheGridAndTheExactSearch) {
  build({"....i.......", ".#..ii#.....", "..#.iii..#..", ".....ii#....", "..#..i......",
         "......#..#..", "............", "...##..i....", "............"});
  for (int x = 0; x < grid.getWidth(); x++)
    for (int y = 0; y < grid.getHeight(); y++) {
      grid.getTileAt(x, y)->personCount = static_cast<int16_t>((x * 5 + y * 7) % 4 == 0 ? (x + y) % 3 : 0);
      if ((x + 2 * y) % 7 == 0) grid.getTileAt(x, y)->indoor = !grid.getTileAt(x, y)->indoor;
    }
  grid.ignoredItems[grid.getTileAt(6, 1)->items[0]] = GridLocation{6, 1};
  grid.ignoredItems[grid.getTileAt(2, 2)->items[0]] = GridLocation{0, 0};
  grid.getTileAt(9, 5)->addItem(things.make(&types.floorTile(3), 9, 5));

  search.run(grid, {0, 0}, {11, 8});
  for (int x = -1; x <= grid.getWidth(); x++)
    for (int y = -1; y <= grid.getHeight(); y++)
      for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
          if (!dx && !dy) continue;
          GridLocation a{x, y}, b{x + dx, y + dy};
          double stepCost = -1;
          bool walk = search.step(a, b, stepCost);
          ASSERT_EQ(walk, grid.canWalkInto(a, b)) << x << "," << y << " -> " << b.x << "," << b.y;
          if (walk) {
            ASSERT_EQ(stepCost, grid.cost(a, b)) << x << "," << y << " -> " << b.x << "," << b.y;
          }
        }

  const GridLocation pairs[][2] = {{{0, 0}, {11, 8}}, {{11, 0}, {0, 8}}, {{5, 4}, {0, 0}},
                                   {{3, 3}, {3, 3}},  {{0, 8}, {9, 1}},  {{7, 7}, {2, 1}}};
  PathSearch exact;
  exact.exactOnly = true;
  for (const auto& pair : pairs) {
    std::map<GridLocation, GridLocation> fastLinks, exactLinks;
    search.run(grid, pair[0], pair[1]);
    search.exportCameFrom(fastLinks);
    exact.run(grid, pair[0], pair[1]);
    exact.exportCameFrom(exactLinks);
    EXPECT_EQ(fastLinks, exactLinks);
    EXPECT_EQ(search.expansions(), exact.expansions());
    for (const auto& [tile, link] : fastLinks) EXPECT_EQ(search.costSoFar(tile), exact.costSoFar(tile));
  }
}

// The same agreement on random floors of many shapes: desks, floor tiles waiting to be laid, indoor
// patches, people, items the search may walk through, starts and goals on and off the floor, and
// frontier limits small enough that improved tiles stop being requeued.
TEST_F(PathTest, FastAndExactSearchesAgreeOnRandomFloors) {
  std::mt19937 random(2718);
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Object& tile = types.floorTile(3);
  PathSearch exact;
  exact.exactOnly = true;
  for (int round = 0; round < 150; round++) {
    grid.ignoredItems.clear();
    int w = 1 + below(16);
    int d = 1 + below(16);
    grid.setSize(w, d, 6);
    int desks = below(45);
    std::vector<Item*> standing;
    for (int x = 0; x < w; x++)
      for (int y = 0; y < d; y++) {
        Tile* at = grid.getTileAt(x, y);
        int roll = below(100);
        if (roll < desks) standing.push_back(things.make(&desk, x, y));
        else if (roll < desks + 5) standing.push_back(things.make(&tile, x, y));
        if (roll < desks + 5) at->addItem(standing.back());
        at->indoor = below(4) ? x < w / 2 : below(2) == 0;
        if (below(5) == 0) at->personCount = static_cast<int16_t>(below(4));
      }
    for (int i = below(3); i > 0 && !standing.empty(); i--) {
      Item* item = standing[static_cast<size_t>(below(static_cast<int>(standing.size())))];
      grid.ignoredItems[item] = below(2) ? GridLocation{item->posX, item->posY} : GridLocation{below(w), below(d)};
    }
    for (int query = 0; query < 4; query++) {
      GridLocation start{below(w + 2) - 1, below(d + 2) - 1};
      GridLocation goal{below(w + 2) - 1, below(d + 2) - 1};
      size_t limit = below(3) == 0 ? static_cast<size_t>(1 + below(12)) : 0;
      std::map<GridLocation, GridLocation> fastLinks, exactLinks;
      search.run(grid, start, goal, limit);
      search.exportCameFrom(fastLinks);
      exact.run(grid, start, goal, limit);
      exact.exportCameFrom(exactLinks);
      ASSERT_EQ(fastLinks, exactLinks) << "round " << round << " query " << query;
      // An improvement whose new priority rounds to the same double as the tile's earlier one leaves the
      // exact search two equal elements, both expanded, where the fast search holds one: never fewer.
      EXPECT_GE(exact.expansions(), search.expansions());
      EXPECT_EQ(search.hitLimit(), exact.hitLimit());
      for (const auto& [at, link] : fastLinks) EXPECT_EQ(search.costSoFar(at), exact.costSoFar(at));
    }
  }
}

// The rules read plainly, straight off the grid: a frontier of (priority, x, y) that keeps every element,
// no closed set, a tile's link and cost replaced only by a strictly cheaper step, the search ending when
// the goal comes out. Far from the requeue limit both searches must give exactly these links and costs.
std::map<GridLocation, GridLocation> plainSearch(const TiledGrid& grid, GridLocation start, GridLocation goal,
                                                 std::map<GridLocation, double>& cost) {
  using Element = std::tuple<double, int, int>;
  std::priority_queue<Element, std::vector<Element>, std::greater<Element>> frontier;
  std::map<GridLocation, GridLocation> from{{start, start}};
  cost = {{start, 0.0}};
  frontier.emplace(0.0, start.x, start.y);
  const int offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  while (!frontier.empty()) {
    GridLocation here{std::get<1>(frontier.top()), std::get<2>(frontier.top())};
    frontier.pop();
    if (here == goal) break;
    for (const auto& offset : offsets) {
      GridLocation next{here.x + offset[0], here.y + offset[1]};
      if (!grid.canWalkInto(here, next)) continue;
      double newCost = cost.at(here) + grid.cost(here, next);
      auto known = cost.find(next);
      if (known != cost.end() && !(newCost < known->second)) continue;
      cost[next] = newCost;
      from[next] = here;
      frontier.emplace(newCost + heuristic(next, goal), next.x, next.y);
    }
  }
  return from;
}

// Both searches against that plain reading on random floors with desks, floor tiles waiting to be laid,
// indoor patches, crowds, items walked through (where they stand or elsewhere) and blocked starts: it
// checks the searches' own copy of the floor (walkability, step costs, heuristic, the border) as well as
// their order, which the agreement of the two searches with each other cannot.
TEST_F(PathTest, BothSearchesFollowAPlainReadingOfTheRules) {
  std::mt19937 random(1618);
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Object& tile = types.floorTile(3);
  PathSearch exact;
  exact.exactOnly = true;
  for (int round = 0; round < 60; round++) {
    grid.ignoredItems.clear();
    int w = 1 + below(24);
    int d = 1 + below(24);
    grid.setSize(w, d, 6);
    int desks = below(35);
    std::vector<Item*> standing;
    for (int x = 0; x < w; x++)
      for (int y = 0; y < d; y++) {
        Tile* at = grid.getTileAt(x, y);
        int roll = below(100);
        if (roll < desks + 5) {
          standing.push_back(things.make(roll < desks ? &desk : &tile, x, y));
          at->addItem(standing.back());
        }
        at->indoor = below(3) == 0 ? below(2) == 0 : y < d / 2;
        if (below(4) == 0) at->personCount = static_cast<int16_t>(below(6));
      }
    for (int i = below(3); i > 0 && !standing.empty(); i--) {
      Item* item = standing[static_cast<size_t>(below(static_cast<int>(standing.size())))];
      grid.ignoredItems[item] = below(2) ? GridLocation{item->posX, item->posY} : GridLocation{below(w), below(d)};
    }
    for (int query = 0; query < 3; query++) {
      GridLocation start{below(w), below(d)};
      GridLocation goal = below(4) ? GridLocation{below(w), below(d)} : GridLocation{below(w + 2) - 1, below(d + 2) - 1};
      std::map<GridLocation, double> plainCost;
      std::map<GridLocation, GridLocation> plain = plainSearch(grid, start, goal, plainCost);
      for (PathSearch* way : {&search, &exact}) {
        std::map<GridLocation, GridLocation> links;
        way->run(grid, start, goal);
        way->exportCameFrom(links);
        ASSERT_EQ(links, plain) << "round " << round << " query " << query << (way == &exact ? " exact" : " fast");
        for (const auto& [at, cost] : plainCost) ASSERT_EQ(way->costSoFar(at), cost);
        EXPECT_EQ(way->reached(goal), plain.count(goal) == 1);
      }
    }
  }
}

// A search bounded by the tiles it may take out of the frontier: a bound no smaller than the search's work (the fast
// search's tiles counted too where the exact one took over) leaves its links, costs and route as they are; a smaller
// one stops it at exactly the bound, cut short, and a walker gets no route from it. Random floors with desks, crowds,
// walled-in goals, starts and goals off the floor, and frontier limits small enough that the exact search takes over.
TEST_F(PathTest, ABoundedSearchStopsAtItsBoundOrFindsTheSameLinks) {
  std::mt19937 random(5772);
  auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  PathSearch bounded;
  for (int round = 0; round < 80; round++) {
    search.exactOnly = bounded.exactOnly = round % 4 == 3;
    int w = 1 + below(20);
    int d = 1 + below(20);
    grid.setSize(w, d, 6);
    int desks = below(40);
    for (int x = 0; x < w; x++)
      for (int y = 0; y < d; y++) {
        Tile* at = grid.getTileAt(x, y);
        if (below(100) < desks) at->addItem(things.make(&desk, x, y));
        at->indoor = below(3) == 0;
        if (below(4) == 0) at->personCount = static_cast<int16_t>(below(6));
      }
    for (int query = 0; query < 4; query++) {
      GridLocation start{below(w + 2) - 1, below(d + 2) - 1};
      GridLocation goal{below(w + 2) - 1, below(d + 2) - 1};
      size_t limit = below(3) == 0 ? static_cast<size_t>(1 + below(12)) : 0;
      std::map<GridLocation, GridLocation> whole, part;
      search.run(grid, start, goal, limit);
      search.exportCameFrom(whole);
      const size_t work = search.work();
      ASSERT_GE(work, search.expansions());
      ASSERT_FALSE(search.cutShort());
      for (size_t bound : {size_t{1}, work / 2, work - 1, work, work + 1}) {
        if (bound == 0) continue;
        SCOPED_TRACE("round " + std::to_string(round) + " query " + std::to_string(query) + " bound " + std::to_string(bound));
        bounded.run(grid, start, goal, limit, bound);
        RouteLinks walker;
        walker.set(GridLocation{0, 0}, GridLocation{1, 1});  // a route of before, replaced
        bounded.exportRoute(walker);
        if (bound >= work) {
          ASSERT_FALSE(bounded.cutShort());
          EXPECT_EQ(bounded.work(), work);
          bounded.exportCameFrom(part);
          EXPECT_EQ(part, whole);
          EXPECT_EQ(bounded.route(goal), search.route(goal));
          EXPECT_EQ(walker.size(), search.route(goal).size());
          if (search.reached(goal)) {
            EXPECT_EQ(bounded.costSoFar(goal), search.costSoFar(goal));
          }
        } else {
          ASSERT_TRUE(bounded.cutShort());
          EXPECT_EQ(bounded.work(), bound);
          EXPECT_TRUE(walker.empty());
        }
      }
    }
  }
}

// A walker's search through findPath tells what it took and whether it was cut short, with the route only when not.
TEST_F(PathTest, AWalkersSearchReportsItsWork) {
  build({"..........", ".######...", "..........", "...######.", ".........."});
  RouteLinks route;
  const SearchWork whole = findPath(grid, {0, 0}, {9, 4}, route);
  EXPECT_FALSE(whole.cutShort);
  EXPECT_GT(whole.tiles, 10u);
  EXPECT_FALSE(route.empty());
  const SearchWork cut = findPath(grid, {0, 0}, {9, 4}, route, 10);
  EXPECT_TRUE(cut.cutShort);
  EXPECT_EQ(cut.tiles, 10u);
  EXPECT_TRUE(route.empty());
  const SearchWork enough = findPath(grid, {0, 0}, {9, 4}, route, whole.tiles);
  EXPECT_FALSE(enough.cutShort);
  EXPECT_EQ(enough.tiles, whole.tiles);
  EXPECT_FALSE(route.empty());
}

// The working memory is reused: a second search on another grid size starts clean.
TEST_F(PathTest, ReuseAcrossGridsAndSearches) {
  build({"...", "...", "..."});
  search.run(grid, {0, 0}, {2, 2});
  EXPECT_TRUE(search.reached({2, 2}));
  build({".#...", ".#...", ".#..."});
  search.run(grid, {0, 0}, {4, 2});
  EXPECT_FALSE(search.reached({4, 2}));
  EXPECT_FALSE(search.reached({2, 2}));
  EXPECT_TRUE(search.reached({0, 2}));
  // A start off the grid reaches only itself.
  std::map<GridLocation, GridLocation> cameFrom;
  findPath(grid, {-3, 1}, {0, 0}, cameFrom);
  ASSERT_EQ(cameFrom.size(), 1u);
  EXPECT_EQ(cameFrom.at({-3, 1}), (GridLocation{-3, 1}));
}

}  // namespace
