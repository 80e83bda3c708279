// Heat spread worked out tile by tile (an air conditioner, a 2 x 2 machine from its corner, a 1 x 3 in thirds) and noise after a load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Storage.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/facility/FacilityTestSupport.h"
#include "objects/items/Item.h"
#include "objects/items/ItemsTestSupport.h"

using namespace facility_test;

namespace {

struct Share {
  GridLocation at;
  double value;
};

class HeatSpreadTest : public StateFixture {
protected:
  // An item of the type standing on the floor at (x, y), facing ori, owned by the facility; its heat is not yet spread.
  Item* stand(Facility& facility, Object& type, int x, int y, int ori) {
    Item* item = things.release(things.make(&type, x, y, ori));
    facility.items.push_back(item);
    facility.setItemTiles(item);
    return item;
  }
  // A PC case of cols x rows tiles with two fans (half its heat is blown out) making 60 heat: 30 spread, 30 kept.
  Item* standMachine(Facility& facility, int cols, int rows, int x, int y, int ori) {
    Object& type = types.pcCase(2);
    type.setColsRows(cols, rows);
    Item* item = stand(facility, type, x, y, ori);
    item->mining.kWafterPER = 2;
    return item;
  }
  // The heat that source sends onto every tile: exactly the listed shares, and no entry anywhere else.
  static void expectShares(const Facility& facility, GridLocation source, const std::vector<Share>& shares) {
    for (int x = 0; x < facility.getWidth(); x++)
      for (int y = 0; y < facility.getHeight(); y++) {
        const Spread& heat = facility.getTileAt(x, y)->heat;
        const Share* listed = nullptr;
        for (const Share& share : shares)
          if (share.at == GridLocation{x, y}) listed = &share;
        if (listed) {
          EXPECT_TRUE(heat.has(source.x, source.y)) << "on " << x << "," << y;
          EXPECT_NEAR(heat.get(source.x, source.y), listed->value, 1e-9) << "on " << x << "," << y;
        } else {
          EXPECT_FALSE(heat.has(source.x, source.y)) << "on " << x << "," << y;
        }
      }
  }
};

TEST_F(HeatSpreadTest, AnAirConditionerCoolsWhatItReachesButNotItsOwnTile) {
  // kW 2 cools by 400, shared out by 1 / (1 + distance) over the open 3 x 3 floor; unpowered it gives its
  // first neighbour (the one above) a share of 0, and the walk ends at the next one.
  const double near = -1200.0 / 19;  // distance 1 from the corner: -400 x (1/2) / (3/2 + 5/3)
  const double far = -800.0 / 19;    // distance 2 from the corner: -400 x (1/3) / (19/6)
  struct Case {
    const char* name;
    int x, y;
    bool powered;
    std::vector<Share> shares;
  };
  const Case cases[] = {
      {"powered, in the centre", 1, 1, true,
       {{{1, 1}, 0}, {{0, 0}, -50}, {{1, 0}, -50}, {{2, 0}, -50}, {{0, 1}, -50}, {{2, 1}, -50}, {{0, 2}, -50},
        {{1, 2}, -50}, {{2, 2}, -50}}},
      {"powered, in the corner", 0, 0, true,
       {{{0, 0}, 0}, {{1, 0}, near}, {{0, 1}, near}, {{1, 1}, near}, {{2, 0}, far}, {{2, 1}, far}, {{0, 2}, far},
        {{1, 2}, far}, {{2, 2}, far}}},
      {"unpowered, in the centre", 1, 1, false, {{{1, 1}, 0}, {{1, 0}, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Facility facility;
    facility.companyContext = state.source();
    facility.setSize(3, 3, 6);
    Object& type = types.make(itInfrastructure, stAirConditioner);
    type.kW = 2;
    Item* cooler = stand(facility, type, c.x, c.y, 3);
    if (c.powered) cooler->changePowered(1, state.datum);
    facility.spreadHeatNoise(cooler, true);
    expectShares(facility, GridLocation{c.x, c.y}, c.shares);
    EXPECT_EQ(facility.getTileAt(c.x, c.y)->heat.flow, kNoFlow);
    EXPECT_EQ(facility.getTileAt(c.x, c.y)->heat.reached.size(), c.shares.size());
  }
}

TEST_F(HeatSpreadTest, ATwoByTwoMachineSpreadsAllItsHeatFromOneCorner) {
  // Orientations 0 and 1 spread from the item's own corner, 2 and 3 from the far one. The corner keeps its
  // 30, the front tile takes 1.8 / 2.3 of the 30 spread, the one open tile beside it (distance 1) 0.5 / 2.3;
  // the other three tiles of the item send nothing.
  struct Case {
    int width, depth;
    int x, y, ori;
    GridLocation corner, front, beside;
  };
  const Case cases[] = {
      {2, 3, 0, 1, 0, {0, 1}, {0, 0}, {1, 0}},
      {3, 2, 1, 0, 1, {1, 0}, {0, 0}, {0, 1}},
      {2, 3, 0, 0, 2, {1, 1}, {1, 2}, {0, 2}},
      {3, 2, 0, 0, 3, {1, 1}, {2, 1}, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("orientation " + std::to_string(c.ori));
    Facility facility;
    facility.companyContext = state.source();
    facility.setSize(c.width, c.depth, 6);
    Item* machine = standMachine(facility, 2, 2, c.x, c.y, c.ori);
    facility.spreadHeatNoise(machine, true);
    expectShares(facility, c.corner, {{c.corner, 30}, {c.front, 30 * 1.8 / 2.3}, {c.beside, 30 * 0.5 / 2.3}});
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++) {
        GridLocation tile{c.x + i, c.y + j};
        if (tile != c.corner) expectShares(facility, tile, {});
      }
    EXPECT_EQ(facility.getTileAt(c.corner.x, c.corner.y)->heat.flow, c.ori);
  }
}

TEST_F(HeatSpreadTest, AOneByThreeMachineSpreadsAThirdFromEachOfItsTiles) {
  // 60 heat over three tiles: each keeps 10 and spreads 10 from its own front tile along row 0 (row 2 lies
  // behind the machine, out of the walk's reach). Ends: 1.8 + 1/2 + 1/3 = 79/30; middle: 1.8 + 1/2 + 1/2.
  Facility facility;
  facility.companyContext = state.source();
  facility.setSize(3, 3, 6);
  Item* machine = standMachine(facility, 3, 1, 0, 1, 0);
  facility.spreadHeatNoise(machine, true);
  expectShares(facility, {0, 1}, {{{0, 1}, 10}, {{0, 0}, 540.0 / 79}, {{1, 0}, 150.0 / 79}, {{2, 0}, 100.0 / 79}});
  expectShares(facility, {1, 1}, {{{1, 1}, 10}, {{1, 0}, 18 / 2.8}, {{0, 0}, 5 / 2.8}, {{2, 0}, 5 / 2.8}});
  expectShares(facility, {2, 1}, {{{2, 1}, 10}, {{2, 0}, 540.0 / 79}, {{1, 0}, 150.0 / 79}, {{0, 0}, 100.0 / 79}});
  for (int x = 0; x < 3; x++) EXPECT_EQ(facility.getTileAt(x, 1)->heat.flow, 0);
}

TEST_F(HeatSpreadTest, ALoadedFloorHoldsTheNoiseItsItemsSpreadOneByOne) {
  // The load enters all the noise at once; it must come out as spreadNoiseAfterLoad item by item gives it,
  // entry order included, also when two items stand at one position (they write the same entries).
  struct Case {
    const char* name;
    std::vector<GridLocation> places;
  };
  const Case cases[] = {
      {"every item at its own place", {{1, 1}, {4, 2}, {6, 6}, {0, 7}}},
      {"two items at one place", {{1, 1}, {4, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Facility original;
    original.companyContext = state.source();
    original.setSize(8, 8, 6);
    for (const GridLocation& at : c.places) {
      Item* pc = items_test::buildPC().release();
      pc->posX = static_cast<int16_t>(at.x);
      pc->posY = static_cast<int16_t>(at.y);
      original.items.push_back(pc);
      original.setItemTiles(pc);
      pc->powerUp(true, true, state.datum);  // running, it makes noise
    }
    TypeKeys keys = buildTypeKeys(items_test::catalogue());
    std::string bytes;
    ASSERT_TRUE(original.save(keys)->saveToMemory(bytes));
    Storage node;
    ASSERT_TRUE(node.loadFromMemory(bytes.data(), bytes.size(), "facility"));
    Facility loaded;
    loaded.companyContext = state.source();
    ASSERT_TRUE(loaded.load(node, items_test::catalogue(), nullptr));

    std::vector<std::vector<std::pair<GridLocation, double>>> afterLoad;
    for (Tile& tile : loaded.allTiles()) {
      afterLoad.push_back(tile.noise.contributions);
      tile.noise.contributions.clear();
      tile.noise.invalidate();
    }
    EXPECT_FALSE(afterLoad.front().empty());
    for (Item* item : loaded.items) loaded.spreadNoiseAfterLoad(item);
    for (size_t i = 0; i < afterLoad.size(); i++)
      EXPECT_EQ(afterLoad[i], loaded.allTiles()[i].noise.contributions) << "tile " << i;
  }
}

// Heat work still queued when the game is saved (a drawn frame drains it bit by bit) is saved with the floor: once
// drained, the loaded floor holds the heat the unsaved one does. A settled floor saves no queue.
TEST_F(HeatSpreadTest, QueuedHeatWorkIsSavedWithTheFloor) {
  Facility original;
  original.companyContext = state.source();
  original.setSize(8, 8, 6);
  Item* pc = items_test::buildPC().release();
  pc->posX = 3;
  pc->posY = 4;
  original.items.push_back(pc);
  original.setItemTiles(pc);
  {
    HeatDeferral deferral(original.heatUpdater);
    pc->powerUp(true, true, state.datum);
    original.recomputeHashRate(pc, true);
  }
  ASSERT_GT(original.heatUpdater.count(), 0u);
  TypeKeys keys = buildTypeKeys(items_test::catalogue());
  std::string bytes;
  ASSERT_TRUE(original.save(keys)->saveToMemory(bytes));
  Storage node;
  ASSERT_TRUE(node.loadFromMemory(bytes.data(), bytes.size(), "facility"));
  Facility loaded;
  loaded.companyContext = state.source();
  ASSERT_TRUE(loaded.load(node, items_test::catalogue(), nullptr));
  EXPECT_EQ(loaded.heatUpdater.sources, original.heatUpdater.sources);
  EXPECT_EQ(loaded.heatUpdater.targets, original.heatUpdater.targets);

  original.processHeatUpdate(0, {});
  loaded.processHeatUpdate(0, {});
  double total = 0;
  for (int x = 0; x < 8; x++)
    for (int y = 0; y < 8; y++) {
      const Spread& heat = original.getTileAt(x, y)->heat;
      EXPECT_EQ(loaded.getTileAt(x, y)->heat.contributions, heat.contributions) << "on " << x << "," << y;
      total += heat.sum();
    }
  EXPECT_GT(total, 0);
  EXPECT_EQ(original.save(keys)->getObject(std::string_view("heatQueue")), nullptr);
}

}  // namespace
