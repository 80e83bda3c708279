#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "objects/facility/FacilityTestSupport.h"
#include "objects/facility/Pathfinding.h"
#include "objects/facility/RouteLinks.h"
#include "objects/facility/TiledGrid.h"

namespace {

using facility_test::StateFixture;

class RouteLinksTest : public StateFixture {
protected:
  // '#' a desk, '.' free.
  void build(const std::vector<std::string>& rows) {
    grid.setSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 6);
    for (int y = 0; y < grid.getHeight(); y++)
      for (int x = 0; x < grid.getWidth(); x++)
        if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#')
          grid.getTileAt(x, y)->addItem(things.make(&desk, x, y));
  }

  // Every location on and around the grid (and far off it) reads the same from the links as from the map.
  void expectSameAsMap(const RouteLinks& links, const std::map<GridLocation, GridLocation>& map) {
    EXPECT_EQ(links.size(), map.size());
    std::vector<GridLocation> probes{{-100, 3}, {3, 1000}};
    for (int x = -2; x <= grid.getWidth() + 1; x++)
      for (int y = -2; y <= grid.getHeight() + 1; y++) probes.push_back({x, y});
    for (const auto& [at, to] : map) probes.push_back(at);
    for (GridLocation at : probes) {
      GridLocation to{-7, -7};
      auto it = map.find(at);
      ASSERT_EQ(links.find(at, to), it != map.end()) << at.x << "," << at.y;
      if (it != map.end()) {
        EXPECT_EQ(to, it->second) << at.x << "," << at.y;
      }
    }
  }

  Object& desk = types.make(itFurniture, stDesk);
  TiledGrid grid;
};

// The came-from map's links along the route from the goal back to the start (a walker's route), the start's own
// link included; none when the goal was not reached.
std::map<GridLocation, GridLocation> alongTheRoute(const std::map<GridLocation, GridLocation>& cameFrom, GridLocation goal) {
  std::map<GridLocation, GridLocation> route;
  for (auto it = cameFrom.find(goal); it != cameFrom.end() && !route.contains(it->first); it = cameFrom.find(it->second))
    route.insert(*it);
  return route;
}

// A walker's links hold the came-from map of the same search along the route it found and nothing else: reachable
// and unreachable goals, a start off the grid, a start on the goal, and a later search on a grid of another shape
// reusing the same links. What they hold is in step with the route, whatever the floor.
TEST_F(RouteLinksTest, HoldTheCameFromMapAlongTheRoute) {
  struct Case {
    std::vector<std::string> rows;
    GridLocation start, goal;
    size_t links;  // the route's tiles
  };
  const Case cases[] = {
      {{".....", ".###.", ".#.#.", ".###.", "....."}, {0, 0}, {4, 4}, 9},
      {{".....", ".###.", ".#.#.", ".###.", "....."}, {0, 0}, {2, 2}, 0},  // unreachable
      {{"..#....", "..#.##.", "....#.."}, {6, 2}, {0, 0}, 12},
      {{"...", "...", "..."}, {-3, 1}, {0, 0}, 0},   // a start off the grid reaches only itself
      {{"...", "...", "..."}, {-3, 1}, {-3, 1}, 1},  // which is its own route
      {{"....", "...."}, {1, 1}, {1, 1}, 1},
      {std::vector<std::string>(200, std::string(200, '.')), {0, 0}, {199, 150}, 200},
  };
  RouteLinks links;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y << " -> " << c.goal.x << "," << c.goal.y);
    build(c.rows);
    std::map<GridLocation, GridLocation> map;
    findPath(grid, c.start, c.goal, map);
    findPath(grid, c.start, c.goal, links);
    expectSameAsMap(links, alongTheRoute(map, c.goal));
    EXPECT_EQ(links.size(), c.links);
    EXPECT_LE(links.heapBytes(), 4 * std::max<size_t>(links.size(), 32));
  }
}

// Links handed over as a list (a saved route) hold what they list, sorted once; a list that leaves a tile twice is
// refused and leaves no link.
TEST_F(RouteLinksTest, AssignedAsAList) {
  RouteLinks links;
  const std::vector<std::pair<GridLocation, GridLocation>> list = {
      {{5, 2}, {4, 1}}, {{0, 0}, {1, 0}}, {{3, 300}, {3, 300}}, {{-1, 4}, {0, 4}}, {{2, 2}, {9, 9}}, {{1, 0}, {2, 0}}};
  ASSERT_TRUE(links.assign(list));
  expectSameAsMap(links, std::map<GridLocation, GridLocation>(list.begin(), list.end()));

  std::vector<std::pair<GridLocation, GridLocation>> twice = list;
  twice.push_back({{0, 0}, {0, 1}});
  EXPECT_FALSE(links.assign(twice));
  EXPECT_TRUE(links.empty());
  twice.back() = {{-1, 4}, {0, 5}};  // a tile kept beside the packed ones
  EXPECT_FALSE(links.assign(twice));
  EXPECT_TRUE(links.empty());
}

// Links set by hand behave as map entries: added, replaced, on or off the grid, and gone after clear().
TEST_F(RouteLinksTest, SetReplaceAndClear) {
  build({"....", "....", "...."});
  RouteLinks links;
  std::map<GridLocation, GridLocation> map;
  // Before any search, then over a search's route.
  links.set({1, 1}, {2, 1});
  map[{1, 1}] = {2, 1};
  expectSameAsMap(links, map);

  findPath(grid, {0, 0}, {3, 2}, links);
  findPath(grid, {0, 0}, {3, 2}, map);
  map = alongTheRoute(map, {3, 2});
  map[{1, 1}] = {2, 1};
  links.set({1, 1}, {2, 1});
  const std::pair<GridLocation, GridLocation> sets[] = {
      {{3, 2}, {0, 0}},    // replaces a search link with a far one
      {{2, 1}, {2, 2}},    // a link to a neighbour, replaced in place below
      {{2, 1}, {-5, 9}},   // a tile on the grid linked off it
      {{2, 1}, {1, 1}},    // and back on it
      {{-1, -1}, {0, 0}},  // a tile off the grid
      {{-1, -1}, {3, 0}},  // replaced
      {{40, 2}, {40, 3}},
  };
  for (const auto& [at, to] : sets) {
    links.set(at, to);
    map[at] = to;
    expectSameAsMap(links, map);
  }

  links.clear();
  map.clear();
  expectSameAsMap(links, map);
  EXPECT_TRUE(links.empty());

  // A long route's memory is given back when it is emptied.
  build(std::vector<std::string>(100, std::string(100, '.')));
  findPath(grid, {0, 0}, {99, 99}, links);
  ASSERT_EQ(links.size(), 100u);
  links.clear();
  EXPECT_LE(links.heapBytes(), 4u * 32);
}

}  // namespace
