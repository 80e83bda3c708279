#include <gtest/gtest.h>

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

// A walker's per-tile links hold exactly the came-from map of the same search: reachable and unreachable
// goals, a start off the grid, and a later search on a grid of another shape reusing the same links.
TEST_F(RouteLinksTest, HoldTheSameLinksAsTheCameFromMap) {
  struct Case {
    std::vector<std::string> rows;
    GridLocation start, goal;
  };
  const Case cases[] = {
      {{".....", ".###.", ".#.#.", ".###.", "....."}, {0, 0}, {4, 4}},
      {{".....", ".###.", ".#.#.", ".###.", "....."}, {0, 0}, {2, 2}},  // unreachable: every outside tile
      {{"..#....", "..#.##.", "....#.."}, {6, 2}, {0, 0}},
      {{"...", "...", "..."}, {-3, 1}, {0, 0}},  // off the grid: only itself
      {{"....", "...."}, {1, 1}, {1, 1}},
  };
  RouteLinks links;
  for (const Case& c : cases) {
    build(c.rows);
    std::map<GridLocation, GridLocation> map;
    findPath(grid, c.start, c.goal, map);
    findPath(grid, c.start, c.goal, links);
    expectSameAsMap(links, map);
  }
}

// Links set by hand behave as map entries: added, replaced, on or off the grid, and gone after clear().
TEST_F(RouteLinksTest, SetReplaceAndClear) {
  build({"....", "....", "...."});
  RouteLinks links;
  std::map<GridLocation, GridLocation> map;
  // With no grid held (as after clear), then over a search's links.
  links.set({1, 1}, {2, 1});
  map[{1, 1}] = {2, 1};
  expectSameAsMap(links, map);

  findPath(grid, {0, 0}, {3, 2}, links);
  findPath(grid, {0, 0}, {3, 2}, map);
  const std::pair<GridLocation, GridLocation> sets[] = {
      {{3, 2}, {0, 0}},    // replaces a search link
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
}

}  // namespace
