#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "objects/facility/FacilityTestSupport.h"
#include "objects/facility/TiledGrid.h"

namespace {

using facility_test::StateFixture;

class GridTest : public StateFixture {};

TEST_F(GridTest, TileLookupIsBoundsChecked) {
  TiledGrid grid;  // 12 x 12
  struct Case {
    int x, y;
    bool valid;
  };
  const Case cases[] = {{0, 0, true},   {11, 11, true}, {12, 0, false},  {0, 12, false},  {0, -1, false},
                        {-1, 0, false}, {11, 0, true},  {-5, -5, false}, {1 << 30, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(grid.isPositionValid(c.x, c.y), c.valid) << c.x << "," << c.y;
    EXPECT_EQ(grid.getTileAt(c.x, c.y) != nullptr, c.valid) << c.x << "," << c.y;
  }
  EXPECT_EQ(grid.getTileAt(11, 11), &grid.allTiles()[143]);
  EXPECT_EQ(grid.getTileAt(3, 2), &grid.allTiles()[3 + 2 * 12]);

  grid.setSize(5, 3, 6);
  EXPECT_EQ(grid.tileCount(), 15u);
  EXPECT_EQ(grid.getTileAt(5, 0), nullptr);
  EXPECT_NE(grid.getTileAt(4, 2), nullptr);
  EXPECT_EQ(grid.getTileAt(4, 2)->floorType, floorPavement);
  grid.setSize(-3, 4, 6);
  EXPECT_EQ(grid.tileCount(), 0u);
  EXPECT_EQ(grid.getTileAt(0, 0), nullptr);
}

TEST_F(GridTest, WalkingIntoTiles) {
  TiledGrid grid;
  Object& desk = types.make(itFurniture, stDesk);
  Item* deskItem = things.make(&desk, 2, 2);
  grid.getTileAt(2, 2)->addItem(deskItem);
  grid.getTileAt(3, 3)->addItem(things.make(&types.floorTile(4), 3, 3));
  grid.getTileAt(4, 4)->walls[0] = 1;

  EXPECT_FALSE(grid.canWalkInto({1, 1}, {2, 2}));
  EXPECT_TRUE(grid.canWalkInto({2, 1}, {3, 3}));    // a floor tile waiting to be laid
  EXPECT_TRUE(grid.canWalkInto({4, 3}, {4, 4}));    // walls play no part
  EXPECT_TRUE(grid.canWalkInto({2, 2}, {1, 1}));    // out of a blocked tile
  EXPECT_FALSE(grid.canWalkInto({-1, 0}, {0, 0}));  // from off the grid
  EXPECT_FALSE(grid.canWalkInto({0, 0}, {0, -1}));
  grid.ignoredItems[deskItem] = GridLocation{7, 7};  // any recorded position lets the walk through
  EXPECT_TRUE(grid.canWalkInto({1, 1}, {2, 2}));
}

// Step costs for the path search.
TEST_F(GridTest, StepCosts) {
  Object& desk = types.make(itFurniture, stDesk);
  struct Case {
    const char* what;
    GridLocation from, to;
    double cost;
  };
  TiledGrid grid;
  // Indoor block x 0..5, y 0..5; a desk at (1, 0), another at (0, 1); two people at (4, 4).
  for (int x = 0; x < 6; x++)
    for (int y = 0; y < 6; y++) grid.getTileAt(x, y)->indoor = true;
  grid.getTileAt(1, 0)->addItem(things.make(&desk, 1, 0));
  grid.getTileAt(0, 1)->addItem(things.make(&desk, 0, 1));
  grid.getTileAt(4, 4)->personCount = 2;
  Item* ignoredHere = things.make(&desk, 3, 1);
  Item* ignoredThere = things.make(&desk, 1, 3);
  grid.getTileAt(3, 1)->addItem(ignoredHere);
  grid.getTileAt(1, 3)->addItem(ignoredThere);
  grid.ignoredItems[ignoredHere] = GridLocation{3, 1};
  grid.ignoredItems[ignoredThere] = GridLocation{9, 9};
  Item* standing = things.make(&desk, 2, 4);
  grid.getTileAt(2, 4)->addItem(standing);
  grid.getTileAt(2, 4)->personCount = 3;  // people on an occupied tile cost nothing extra

  const Case cases[] = {
      {"straight, both indoor", {2, 2}, {3, 2}, 1},
      {"diagonal, free corners", {2, 2}, {3, 3}, 1.01},
      {"diagonal past an occupied corner c1", {1, 1}, {0, 2}, 2.01},
      {"diagonal past an occupied corner c2", {1, 1}, {2, 0}, 2.01},
      {"diagonal past two occupied corners", {0, 0}, {1, 1}, 3.01},
      {"straight from outdoor into indoor", {6, 2}, {5, 2}, 101},
      {"diagonal with a corner on each side", {5, 4}, {6, 5}, 101.01},
      {"diagonal with both corners outdoor", {5, 5}, {6, 6}, 1.01},
      {"onto an empty tile with two people", {3, 4}, {4, 4}, 11},
      {"onto an ignored item recorded there", {3, 2}, {3, 1}, 1},
      {"onto an ignored item recorded elsewhere", {1, 2}, {1, 3}, 21},
      {"onto an occupied tile with people", {2, 3}, {2, 4}, 1},
      {"corner off the grid", {0, 0}, {-1, 1}, 99000},
      {"target off the grid", {11, 11}, {12, 11}, 99000},
  };
  for (const Case& c : cases) EXPECT_NEAR(grid.cost(c.from, c.to), c.cost, 1e-12) << c.what;
}

// The fill as a recursive walk writes it, for comparing the order on small floors.
void referenceFill(const TiledGrid& grid, int x, int y, std::vector<GridLocation>& out, bool indoor, int floorType,
                   std::set<GridLocation>& visited) {
  for (int dx = -1; dx <= 1; dx++)
    for (int dy = -1; dy <= 1; dy++) {
      if (dx == 0 && dy == 0) continue;
      GridLocation n{x + dx, y + dy};
      const Tile* tile = grid.getTileAt(n.x, n.y);
      if (visited.count(n) || !tile || tile->indoor != indoor) continue;
      visited.insert(n);
      if (!tile->isWalkable()) continue;
      if (!tile->items[0] && tile->floorType != floorType) out.push_back(n);
      referenceFill(grid, n.x, n.y, out, indoor, floorType, visited);
    }
}

TEST_F(GridTest, FloodFillKeepsTheDepthFirstOrder) {
  TiledGrid grid;
  grid.setSize(9, 7, 6);
  Object& desk = types.make(itFurniture, stDesk);
  // A room with a hole, a desk, a laid-out floor tile and some tiles already of the new type.
  for (int x = 0; x < 9; x++)
    for (int y = 0; y < 7; y++) {
      Tile* tile = grid.getTileAt(x, y);
      tile->indoor = !(x == 8 || (x == 4 && y < 5));
      tile->floorType = (x + y) % 5 == 0 ? 4 : 2;
    }
  grid.getTileAt(2, 3)->addItem(things.make(&desk, 2, 3));
  grid.getTileAt(6, 1)->addItem(things.make(&types.floorTile(4), 6, 1));
  std::vector<GridLocation> out;
  grid.floodFillFloors(1, 1, out, true, 4);
  std::vector<GridLocation> expected;
  std::set<GridLocation> visited{{1, 1}};
  referenceFill(grid, 1, 1, expected, true, 4, visited);
  EXPECT_EQ(out, expected);
  ASSERT_FALSE(out.empty());
  for (const GridLocation& n : out) {
    EXPECT_FALSE(n == (GridLocation{1, 1}));
    EXPECT_NE(grid.getTileAt(n.x, n.y)->floorType, 4);
  }
  // dx outer, dy inner from the start: (0, 0) is visited first but already has the new type.
  EXPECT_EQ(out.front(), (GridLocation{0, 1}));
}

TEST_F(GridTest, FloodFillCases) {
  TiledGrid grid;
  grid.setSize(5, 5, 6);
  for (Tile& tile : grid.allTiles()) {
    tile.indoor = true;
    tile.floorType = 2;
  }
  std::vector<GridLocation> out;
  grid.floodFillFloors(2, 2, out, true, 2);
  EXPECT_TRUE(out.empty());  // the same type: passed through, nothing collected
  grid.floodFillFloors(2, 2, out, true, 4);
  EXPECT_EQ(out.size(), 24u);  // every tile but the start
  out.clear();
  grid.floodFillFloors(2, 2, out, false, 4);  // the start is not on that side
  grid.floodFillFloors(7, 2, out, true, 4);   // the start is not on the grid
  EXPECT_TRUE(out.empty());

  // A column of desks cuts the room; the fill does not pass a blocked tile.
  Object& desk = types.make(itFurniture, stDesk);
  for (int y = 0; y < 5; y++) grid.getTileAt(2, y)->addItem(things.make(&desk, 2, y));
  grid.floodFillFloors(0, 0, out, true, 4);
  EXPECT_EQ(out.size(), 9u);
  for (const GridLocation& n : out) EXPECT_LT(n.x, 2);
}

// A whole 46 x 66 floor in one connected area: the fill needs no call-stack depth.
TEST_F(GridTest, FloodFillOfALargeFloor) {
  TiledGrid grid;
  grid.setSize(46, 66, 6);
  for (Tile& tile : grid.allTiles()) tile.indoor = true;
  std::vector<GridLocation> out;
  grid.floodFillFloors(0, 0, out, true, 3);
  EXPECT_EQ(out.size(), 46u * 66u - 1);
}

}  // namespace
