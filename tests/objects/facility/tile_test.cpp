/*
 * Exercises Tile with item types and items from the StateFixture's `types` and `things` factories.
 * Each test builds fresh Tiles, sets their fields or adds items, then checks what the tile reports
 * against a table of cases. The checks cover slot choice, walkability, walls and light,
 * temperature and its display form, floor placement across the indoor border, machine heat, cursor
 * override and save/load. Tiles in one case never carry state into the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Storage.h"
#include "objects/facility/Tile.h"
#include "objects/facility/FacilityTestSupport.h"

namespace {

using facility_test::StateFixture;

class TileTest : public StateFixture {};

TEST_F(TileTest, ItemSlots) {
  Object& picture = types.make(itFurniture, stPicture, stackItOnWall);
  Object& desk = types.make(itFurniture, stDesk);
  Tile tile;
  struct Case {
    int ori;
    int slot;
  };
  // A wall-hung picture picks its slot from its orientation: 0 and 2 land in slot 1, 1 and 3 in
  // slot 2, and -1 falls back to slot 0. A fresh tile per case keeps the earlier pictures from
  // taking a slot.
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 1}, Case{3, 2}, Case{-1, 0}}) {
    Tile t;
    Item* item = things.make(&picture, 0, 0, c.ori);
    t.addItem(item);
    EXPECT_EQ(t.getItemIndex(item), c.slot) << c.ori;
  }
  Item* first = things.make(&desk);
  Item* second = things.make(&desk);
  tile.addItem(first);
  tile.addItem(second);  // replaces the first
  EXPECT_EQ(tile.items[0], second);
  EXPECT_EQ(tile.getItemIndex(first), -1);

  Tile both;
  Item* hung = things.make(&picture);
  // One item held in two slots at once; removeItem has to clear both, or hasAnyItems would still
  // find it afterwards.
  both.items[1] = hung;
  both.items[2] = hung;
  EXPECT_EQ(both.hasAnyItems(), hung);
  both.removeItem(hung);
  EXPECT_EQ(both.hasAnyItems(), nullptr);
}

TEST_F(TileTest, Walkable) {
  Tile empty;
  EXPECT_TRUE(empty.isWalkable());
  Tile floorTile;
  floorTile.addItem(things.make(&types.floorTile(2)));
  EXPECT_TRUE(floorTile.isWalkable());
  Tile desk;
  desk.addItem(things.make(&types.make(itFurniture, stDesk)));
  EXPECT_FALSE(desk.isWalkable());
  Tile untyped;
  // An item with no type blocks the tile, just like a desk.
  untyped.items[0] = things.make(nullptr);
  EXPECT_FALSE(untyped.isWalkable());
}

TEST_F(TileTest, WallsAndLight) {
  Tile tile;
  tile.walls[0] = 1;
  tile.walls[3] = 7;
  EXPECT_EQ(tile.getNumberOfWalls(), 2);
  tile.clearWalls();
  EXPECT_EQ(tile.getNumberOfWalls(), 0);

  // Sides outside 0..3 give a zero offset instead of a neighbour.
  const std::pair<int, std::pair<int, int>> sides[] = {{0, {0, -1}}, {1, {-1, 0}}, {2, {0, 1}}, {3, {1, 0}},
                                                       {4, {0, 0}},  {-1, {0, 0}}};
  for (const auto& [side, offset] : sides) EXPECT_EQ(Tile::getWallPosition(side), offset) << side;

  // The expected bytes follow (level + 22) x 8 held to 0..255: level 0 gives 22 x 8 = 176, while
  // level 10 gives 256, which is pinned at 255.
  const std::pair<int, int> light[] = {{-23, 0}, {-22, 0}, {-21, 8}, {0, 176}, {9, 248}, {10, 255}, {300, 255}};
  for (const auto& [level, byte] : light) {
    tile.light = static_cast<int16_t>(level);
    EXPECT_EQ(tile.getLightAsByte(), byte) << level;
  }
}

TEST_F(TileTest, TemperatureAndItsDisplayCompression) {
  struct Case {
    double climate;
    double heatSum;
    double raw;
    double shown;
  };
  // The raw readings are 2 + 40 x climate + heat sum, so climate 0.5 with no heat gives 22. The
  // shown value keeps readings down to -100 and compresses lower ones as (raw + 100) / 3 - 100, so
  // -300 shows -166.6667. It never goes below -270.
  const Case cases[] = {
      {0.5, 0, 22, 22},        {1.0, 0, 42, 42},          {0, -800, -798, -270},
      {0, -302, -300, -166.6667}, {0, -102, -100, -100},  {0, -101.5, -99.5, -99.5},
      {0, -612, -610, -270},   {0, -613, -611, -270},
  };
  for (const Case& c : cases) {
    Tile tile;
    // A single source at (1, 1) carries the whole heat sum.
    tile.heat.set(1, 1, c.heatSum);
    EXPECT_NEAR(tile.getTemperature(c.climate, false), c.raw, 1e-9) << c.heatSum;
    EXPECT_NEAR(tile.getTemperature(c.climate, true), c.shown, 1e-4) << c.heatSum;
  }
  // -610 is the last raw value compressed rather than pinned: (-610 + 100) / 3 - 100 = -270.
}

TEST_F(TileTest, PlacingFloorAcrossTheBuildingBorder) {
  struct Case {
    int subtype;
    int kind;
    bool indoor;
    bool allowed;
  };
  const Case cases[] = {
      {stFloorTile, 1, false, true},  {stFloorTile, 1, true, false},  {stFloorTile, 11, true, true},
      {stFloorTile, 11, false, false}, {stFloorTile, 12, true, true}, {stFloorTile, 2, true, false},
      {stFloorTile, 2, false, false}, {stFloorTile, 10, true, false}, {stDesk, 1, false, false},
  };
  for (const Case& c : cases) {
    Object& type = types.make(itInfrastructure, c.subtype);
    // The type's capacity is the floor kind being varied; together with the tile's indoor flag it
    // decides whether the tile takes it. A desk subtype is refused on either side.
    type.capacity = c.kind;
    Tile tile;
    tile.indoor = c.indoor;
    EXPECT_EQ(tile.canPlaceTileOntoFloor(&type), c.allowed) << c.kind << " indoor " << c.indoor;
  }
  Tile tile;
  EXPECT_FALSE(tile.canPlaceTileOntoFloor(nullptr));
}

// Heat h = kWafterPER x 30 of each PC, ASIC and FPGA in the tree standing on the tile.
TEST_F(TileTest, GeneratedHeatOfMachines) {
  struct Case {
    const char* what;
    int subtype;
    int fans;
    double heat;
    double overclock;
    double blown;
    double kept;
  };
  // In every row, kept is heat minus blown. An overclocked FPGA can keep more than it makes, which
  // drives blown below zero.
  const Case cases[] = {
      {"PC, half blown by two fans", stPC, 2, 100, 0, 50, 50},
      {"PC without fans keeps all", stPC, 0, 90, 0, 0, 90},
      {"cool ASIC goes by its fans", stASIC, 1, 30, 0, 12, 18},
      {"ASIC 300", stASIC, 0, 300, 0, 270, 30},
      {"ASIC 60", stASIC, 0, 60, 0, 38, 22},
      {"ASIC 300 overclocked 50%", stASIC, 0, 300, 0.5, 265, 35},
      {"FPGA 300", stFPGA, 0, 300, 0, 260, 40},
      {"FPGA 60 overclocked 100% keeps more than it makes", stFPGA, 0, 60, 1.0, -2, 62},
      {"cool FPGA", stFPGA, 2, 20, 0, 10, 10},
  };
  for (const Case& c : cases) {
    Object& type = types.pcCase(c.fans);
    type.subtype = c.subtype;
    // The machine is made with orientation 3, and that value reappears as the tile heat's flow.
    Item* machine = things.make(&type, 0, 0, 3);
    // The stored figure is heat / 30, so that kWafterPER x 30 gives back the heat of the case.
    machine->mining.kWafterPER = c.heat / 30;
    machine->overclock = c.overclock;
    Tile tile;
    tile.addItem(machine);
    auto [blown, kept] = tile.getGeneratedHeat(1);
    EXPECT_NEAR(blown, c.blown, 1e-9) << c.what;
    EXPECT_NEAR(kept, c.kept, 1e-9) << c.what;
    EXPECT_EQ(tile.heat.flow, 3) << c.what;
  }
}

TEST_F(TileTest, GeneratedHeatSumsTheTreeAndDivides) {
  Object& rackType = types.make(itFurniture, stRack, stackInside);
  Item* rack = things.make(&rackType, 0, 0, 1);
  for (int i = 0; i < 2; i++) {
    Item* pc = things.release(things.make(&types.pcCase(2)));
    pc->mining.kWafterPER = 2;  // 60 each
    rack->contents.push_back(std::unique_ptr<Item>(pc));
  }
  Item* fan = things.release(things.make(&types.make(itFAN, stFanRed)));
  fan->mining.kWafterPER = 10;  // not a machine: adds nothing
  rack->contents.push_back(std::unique_ptr<Item>(fan));
  Tile tile;
  tile.addItem(rack);
  // Each of the two PCs makes 60, for 120 in total. Its two fans blow half of that, giving 60 and
  // 60, and dividing by 2 gives 30 and 30. The flow takes the rack's orientation, 1.
  auto [blown, kept] = tile.getGeneratedHeat(2);
  EXPECT_DOUBLE_EQ(blown, 30);
  EXPECT_DOUBLE_EQ(kept, 30);
  EXPECT_EQ(tile.heat.flow, 1);

  Tile idle;
  idle.addItem(things.make(&types.pcCase(2), 0, 0, 2));
  // A case with no kWafterPER set makes no heat, so neither part gets anything.
  EXPECT_EQ(idle.getGeneratedHeat(1), std::make_pair(0.0, 0.0));
  EXPECT_EQ(idle.heat.flow, kNoFlow);  // nothing produced: the flow stays
}

TEST_F(TileTest, CursorOverride) {
  Object& heapType = types.make(itHeap, stNone, stackHeap);
  Object& part = types.make(itGPU, stNone, stackNot);
  Item* heap = things.make(&heapType);
  Item* top = things.release(things.make(&part));
  heap->contents.push_back(std::unique_ptr<Item>(things.release(things.make(&part))));
  heap->contents.push_back(std::unique_ptr<Item>(top));
  Tile tile;
  tile.addItem(heap);
  // On a heap, the cursor goes to the heap together with its last-added content as the subitem.
  ItemSelector selected = tile.getItemToOverrideCursor(nullptr);
  EXPECT_EQ(selected.item, heap);
  EXPECT_EQ(selected.subitem, top);
  EXPECT_EQ(tile.getItemToOverrideCursor(heap).item, nullptr);  // the held item itself
  Tile empty;
  EXPECT_EQ(empty.getItemToOverrideCursor(nullptr).item, nullptr);
}

TEST_F(TileTest, SaveRoundTripAndSixteenBitFields) {
  Tile tile;
  tile.indoor = true;
  tile.floorType = 4;
  tile.light = -5;
  tile.personCount = 2;
  tile.walls[1] = 1;
  tile.walls[2] = 9;
  tile.heat.set(3, 4, 12.5);
  tile.heat.flow = 0;
  tile.heat.addReached(3, 5);
  tile.noise.set(3, 4, 50);
  std::unique_ptr<Storage> node(tile.save());
  Tile loaded;
  loaded.load(*node);
  EXPECT_TRUE(loaded.indoor);
  EXPECT_EQ(loaded.floorType, 4);
  EXPECT_EQ(loaded.light, -5);
  EXPECT_EQ(loaded.personCount, 2);
  EXPECT_EQ(loaded.walls[1], 1);
  EXPECT_EQ(loaded.walls[2], 9);
  EXPECT_DOUBLE_EQ(loaded.heat.sum(), 12.5);
  EXPECT_EQ(loaded.heat.flow, 0);
  EXPECT_EQ(loaded.heat.reached.size(), 1u);
  EXPECT_TRUE(loaded.noise.contributions.empty());  // rebuilt from the items, never saved

  struct Case {
    const char* text;
    int16_t value;
  };
  // The 16-bit fields wrap modulo 65536 instead of clamping: 70000 - 65536 = 4464, 65535 reads as
  // -1, and -32769 wraps to 32767.
  for (Case c : {Case{"70000", 4464}, Case{"65535", -1}, Case{"-32769", 32767}, Case{"12", 12}}) {
    Storage wrapped;
    wrapped.setString("gfx", c.text);
    wrapped.setString("lf", c.text);
    wrapped.setString("pc", c.text);
    Tile t;
    t.load(wrapped);
    EXPECT_EQ(t.floorType, c.value) << c.text;
    EXPECT_EQ(t.light, c.value) << c.text;
    EXPECT_EQ(t.personCount, c.value) << c.text;
  }

  // Missing keys keep what the tile had (walls read 0), and a node without "tempC" keeps the heat.
  Storage bare;
  Tile kept;
  kept.floorType = 3;
  kept.walls[0] = 1;
  kept.heat.set(1, 1, 7);
  kept.load(bare);
  EXPECT_EQ(kept.floorType, 3);
  EXPECT_FALSE(kept.indoor);
  EXPECT_EQ(kept.walls[0], 0);
  EXPECT_DOUBLE_EQ(kept.heat.sum(), 7);
}

}  // namespace
