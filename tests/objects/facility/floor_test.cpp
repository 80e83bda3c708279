// Heat, dust, placing, the save node, building generation, door and people, and worn-out texts of a facility.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "core/CircularLog.h"
#include "core/Random.h"
#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/facility/Facility.h"
#include "objects/facility/FacilityTestSupport.h"
#include "objects/items/ItemsTestSupport.h"

using namespace facility_test;

namespace {

// Each test starts from an 8 × 8 facility tied to the test state's company, after the base
// fixture's own set-up.
class FloorTest : public StateFixture {
protected:
  void SetUp() override {
    StateFixture::SetUp();
    facility.companyContext = state.source();
    facility.setSize(8, 8, 6);
  }
  // A powered PC standing on the floor at (x, y), facing ori, with a refreshed hash rate and heat.
  Item* placePC(int x, int y, int ori) { return placePC(facility, x, y, ori); }
  // The static form can place PCs in another facility. Power-up uses that facility's own current
  // time, and recomputeHashRate with true spreads the heat immediately.
  static Item* placePC(Facility& facility, int x, int y, int ori) {
    Item* pc = items_test::buildPC().release();
    pc->posX = static_cast<int16_t>(x);
    pc->posY = static_cast<int16_t>(y);
    pc->ori = static_cast<int16_t>(ori);
    facility.items.push_back(pc);
    facility.setItemTiles(pc);
    pc->powerUp(true, true, facility.currentContext().now);
    facility.recomputeHashRate(pc, true);
    return pc;
  }
  // Serialises the node and returns the bytes, marking the test failed if saving fails.
  std::string bytesOf(std::unique_ptr<Storage> owned) {
    std::string bytes;
    EXPECT_TRUE(owned->saveToMemory(bytes));
    return bytes;
  }
  Facility facility;
};

TEST_F(FloorTest, HeatOfAMachineWhoseFrontIsOffTheGridOrFacesAnotherStaysOnItsTile) {
  struct Case {
    const char* name;
    int x, y, ori;
    bool facing;
  };
  // Each case puts the machine's front either off the grid, on row 0 facing 0 or column 0 facing
  // 1, or into a second machine facing back at it.
  const Case cases[] = {
      {"front above row 0", 3, 0, 0, false},
      {"front left of column 0", 0, 3, 1, false},
      {"two machines blowing at each other", 3, 3, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Facility facility;
    facility.companyContext = state.source();
    facility.setSize(8, 8, 6);
    placePC(facility, c.x, c.y, c.ori);
    // The second PC stands to the right of the first and faces 1, against the first one's 3.
    if (c.facing) placePC(facility, c.x + 1, c.y, 1);
    const Tile& own = *facility.getTileAt(c.x, c.y);
    double onOwn = own.heat.get(c.x, c.y);
    EXPECT_GT(onOwn, 0);
    // Nothing of this source lies anywhere but its own tile (beyond the 0.001 mark on the facing one).
    double elsewhere = 0;
    for (int x = 0; x < 8; x++)
      for (int y = 0; y < 8; y++)
        if (x != c.x || y != c.y) elsewhere += facility.getTileAt(x, y)->heat.get(c.x, c.y);
    // The small allowance lets the facing machine's tile hold up to 0.001 of this source.
    EXPECT_LE(elsewhere, 0.001 + 1e-12);
    EXPECT_EQ(facility.heatUpdater.count(), 0u);
  }
}

TEST_F(FloorTest, OpenHeatIsSharedOutExactlyAndAWallStopsTheWalk) {
  facility.addBuilding(0, 0, 8, 8, 1);
  Item* pc = placePC(3, 3, 3);
  std::pair<double, double> parts = facility.getTileAt(3, 3)->getGeneratedHeat(1);
  double total = 0;
  for (const Tile& tile : facility.allTiles()) total += tile.heat.get(3, 3);
  // The heat from source (3, 3), summed over all tiles, equals both parts of the generated heat to
  // within 1e-9.
  EXPECT_NEAR(total, parts.first + parts.second, 1e-9);
  EXPECT_GT(facility.getTileAt(4, 3)->heat.get(3, 3), 0);  // the front tile takes the largest share
  // Taking the PC off and spreading again zeroes every old contribution.
  std::unique_ptr<Item> taken = facility.removeItem(pc);
  facility.spreadHeatNoise(pc, true);
  for (const Tile& tile : facility.allTiles()) {
    EXPECT_EQ(tile.heat.get(3, 3), 0);
    EXPECT_EQ(tile.noise.get(3, 3), 0);
  }
}

TEST_F(FloorTest, BudgetedDrainLeavesWorkAndADrainWithoutBudgetEmptiesTheQueue) {
  Item* pc = placePC(2, 2, 0);
  uint32_t now = 0;
  // Each reading of the clock adds 5 ms, so a 10 ms budget runs out after a couple of readings.
  TickClock clock = [&now] { return now += 5; };  // each reading advances 5 ms
  // While deferral lives, heat sources are queued on heatUpdater instead of being spread.
  HeatDeferral deferral(facility.heatUpdater);
  for (int x = 0; x < 8; x++)
    for (int y = 0; y < 8; y++) facility.heatUpdater.addSource(GridLocation{x, y});
  // A 10 ms budget does some work but leaves part of the 64 queued sources.
  EXPECT_TRUE(facility.processHeatUpdate(10, clock));
  EXPECT_GT(facility.heatUpdater.count(), 0u);
  EXPECT_TRUE(facility.processHeatUpdate(0, clock));
  EXPECT_EQ(facility.heatUpdater.count(), 0u);
  // A call with nothing queued returns false.
  EXPECT_FALSE(facility.processHeatUpdate(0, clock));
  (void)pc;
}

TEST_F(FloorTest, DustOfACleanTileAmongDirtyOnes) {
  struct Case {
    int centre, around;
    double dust;
  };
  // Each case rebuilds the whole grid at the surrounding level and then the centre tile at its
  // own. The last expected value, 94, is written as 70 + 4 × 0.2 × 30.
  const Case cases[] = {{4, 1, 82}, {1, 4, 100}, {3, 3, 30}, {2, 1, 70 + 4 * 0.2 * 30}};
  for (const Case& c : cases) {
    facility.addBuilding(0, 0, 8, 8, c.around);
    facility.addBuilding(3, 3, 1, 1, c.centre);
    EXPECT_DOUBLE_EQ(facility.getTileDust(3, 3), c.dust) << c.centre << " among " << c.around;
  }
  // A tile outside the grid has no dust.
  EXPECT_EQ(facility.getTileDust(-1, 0), 0);
}

TEST_F(FloorTest, ValueAndRentOfAWalledBuilding) {
  facility.setSize(10, 10, 6);
  facility.addBuilding(0, 0, 10, 10, 4);
  BuildingPrices regional = prices();
  regional.realEstate = 1.2;
  facility.updateValue(true, regional);
  // With a real-estate factor of 1.2, the 100-tile walled building is worth 383 and rents at
  // 1.532, which is 0.4 % of the value.
  EXPECT_NEAR(facility.building.valueUSD, 383, 1e-9);
  EXPECT_NEAR(facility.building.rentUSD, 1.532, 1e-12);
  EXPECT_EQ(facility.building.indoorTiles, 100);
}

TEST_F(FloorTest, LightFollowsTheWalls) {
  facility.setSize(12, 12, 6);
  facility.addBuilding(0, 0, 12, 12, 1);
  struct Case {
    int x, y, light;
  };
  // Light grows with the distance from the walls: 3 at the corner, 4 on an edge, then 5 and 6
  // moving in, and 10 at (5, 5).
  const Case cases[] = {{0, 0, 3}, {0, 5, 4}, {1, 5, 5}, {2, 5, 6}, {5, 5, 10}};
  for (const Case& c : cases) EXPECT_EQ(facility.getTileAt(c.x, c.y)->light, c.light) << c.x << "," << c.y;
  Facility single;
  single.companyContext = state.source();
  single.setSize(3, 3, 6);
  single.addBuilding(1, 1, 1, 1, 1);
  EXPECT_EQ(single.getTileAt(1, 1)->light, 1);  // four walls
}

TEST_F(FloorTest, GeneratedBuildingsHaveTheirSizeWallsAndADoorOffTheCorners) {
  Object* door = items_test::typeOf("doorGlass");
  // The fixed seed makes the generated buildings the same on every run.
  gRandom = MersenneTwister(1234);
  int lastFloor = -1;
  for (int shape = 0; shape <= Facility::kLastShape; shape++)
    for (int sizeClass = 0; sizeClass <= 2; sizeClass++) {
      SCOPED_TRACE(std::to_string(shape) + "/" + std::to_string(sizeClass));
      Facility building;
      building.companyContext = state.source();
      ASSERT_TRUE(building.create(shape, sizeClass, door, prices()));
      // Consecutive buildings must differ in their initial floor type.
      EXPECT_NE(building.building.initialTileType, lastFloor);
      lastFloor = building.building.initialTileType;
      if (shape == 0) {
        int c = building.getWidth();
        EXPECT_EQ(building.getHeight(), c);
        // A shape-0 building is square with a side between 6 × sizeClass + 6 and + 8, so size
        // class 1 gives 12 to 14.
        EXPECT_GE(c, 6 * sizeClass + 6);
        EXPECT_LE(c, 6 * sizeClass + 8);
        EXPECT_EQ(building.building.indoorTiles, c * c);
      }
      GridLocation at = building.getDoorCoordinate();
      ASSERT_GE(at.x, 0);
      EXPECT_TRUE(at.x == 0 || at.y == 0);
      // The door lies on the x = 0 or y = 0 edge but never on the corner tile.
      EXPECT_FALSE(at.x == 0 && at.y == 0);
      EXPECT_TRUE(building.getTileAt(at.x, at.y)->indoor);
      // Walls exactly where an indoor tile borders the outside.
      for (int x = 0; x < building.getWidth(); x++)
        for (int y = 0; y < building.getHeight(); y++) {
          const Tile& tile = *building.getTileAt(x, y);
          for (int k = 0; k < 4; k++) {
            auto [dx, dy] = Tile::getWallPosition(k);
            const Tile* next = building.getTileAt(x + dx, y + dy);
            bool border = tile.indoor && (!next || !next->indoor);
            EXPECT_EQ(tile.walls[k] != 0, border);
          }
        }
      if (shape == 10) {
        EXPECT_EQ(building.getTileAt(building.getWidth() / 2, building.getHeight() / 2)->floorType, 11);
      }
    }
}

TEST_F(FloorTest, ShapesOutOfRangeAndBuildingsWithoutADoorStretchAreRefused) {
  Object* door = items_test::typeOf("doorGlass");
  Facility building;
  building.companyContext = state.source();
  // Shapes outside 0 to 10 are refused and the grid stays empty.
  EXPECT_FALSE(building.create(11, 0, door, prices()));
  EXPECT_FALSE(building.create(-1, 0, door, prices()));
  EXPECT_EQ(building.getWidth(), 0);
  // A grid with no indoor tiles has no stretch of wall, so adding a door fails, logs the reason
  // and adds no item.
  building.setSize(3, 3, 6);  // all outdoor: no stretch of wall
  EXPECT_FALSE(building.addDoor(door, prices()));
  EXPECT_NE(items_test::lastLogLine().find("no stretch of wall"), std::string::npos);
  EXPECT_TRUE(building.items.items.empty());
}

TEST_F(FloorTest, SaveLoadSaveGivesTheSameBytesAndRebuildsTheFloor) {
  Object* door = items_test::typeOf("doorGlass");
  // The fixed seed makes the generated building, and so the saved bytes, the same on every run.
  gRandom = MersenneTwister(7);
  Facility original;
  original.companyContext = state.source();
  ASSERT_TRUE(original.create(3, 1, door, prices()));
  Item* pc = items_test::buildPC().release();
  pc->posX = 3;
  pc->posY = 3;
  original.items.push_back(pc);
  original.setItemTiles(pc);
  pc->powerUp(true, true, state.datum);
  original.recomputeHashRate(pc, true);
  // A wear entry is saved too, so the schedule must come back byte for byte.
  original.wear.set(GridLocation{3, 3}, 1700000000.0);
  auto person = std::make_unique<Person>(personEmployee);
  person->name = "Ada";
  // Loading a shift worker grants a basic system skill drawn from the company's random numbers; with both
  // the grant changes nothing, so the bytes never depend on the draw.
  person->addSkill(skillWindowsUser);
  person->addSkill(skillLinuxUser);
  original.addPerson(std::move(person));
  TypeKeys keys = buildTypeKeys(items_test::catalogue());
  std::string first = bytesOf(original.save(keys));

  Storage node;
  ASSERT_TRUE(node.loadFromMemory(first.data(), first.size(), "facility"));
  Facility loaded;
  loaded.companyContext = state.source();
  ItemLoadProgress progress;
  ASSERT_TRUE(loaded.load(node, items_test::catalogue(), &progress));
  // Two items come back: the generated building's door and the PC.
  EXPECT_EQ(progress.itemsLoaded, 2);
  std::string second = bytesOf(loaded.save(keys));
  size_t differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin();
  // On a mismatch, up to 200 characters around the first differing byte are printed.
  EXPECT_EQ(differ, first.size()) << first.substr(differ > 120 ? differ - 120 : 0, 200);
  EXPECT_EQ(second.size(), first.size());
  // Loading rebuilds the heat without leaving work queued, restores the PC in its tile's floor
  // slot and restores the same noise.
  EXPECT_EQ(loaded.heatUpdater.count(), 0u);
  EXPECT_NE(loaded.getTileAt(3, 3)->items[slotFloor], nullptr);
  EXPECT_DOUBLE_EQ(loaded.getTileAt(3, 3)->getNoise(), original.getTileAt(3, 3)->getNoise());
  ASSERT_EQ(loaded.people.size(), 1u);
  EXPECT_EQ(loaded.people[0]->name, "Ada");
}

TEST_F(FloorTest, ALoadWithAWrongTileCountOrAnUnknownItemTypeKeepsWhatItCan) {
  Object* door = items_test::typeOf("doorGlass");
  Facility original;
  original.companyContext = state.source();
  ASSERT_TRUE(original.createEmptyPlot(door, prices()));
  TypeKeys keys = buildTypeKeys(items_test::catalogue());
  std::unique_ptr<Storage> node = original.save(keys);
  // The door is renamed to a key the catalogue does not know.
  node->getObject("items")->items[0]->setString("oid", "modDoorGone");
  std::string saved;
  ASSERT_TRUE(node->saveToMemory(saved));
  {
    Storage again;
    ASSERT_TRUE(again.loadFromMemory(saved.data(), saved.size(), "facility"));
    Facility loaded;
    loaded.companyContext = state.source();
    EXPECT_TRUE(loaded.load(again, items_test::catalogue(), nullptr));
    // The unknown door is still kept as an item, marked as having no type, and it is not placed in
    // a tile slot.
    ASSERT_EQ(loaded.items.size(), 1u);
    EXPECT_TRUE(loaded.items.at(0)->isTypeMissing());
    EXPECT_EQ(loaded.getTileAt(loaded.items.at(0)->posX, loaded.items.at(0)->posY)->items[slotFloor], nullptr);
    EXPECT_EQ(bytesOf(loaded.save(keys)), saved);  // the unknown door is written back as it was
  }
  Storage* tiles = node->getObject("tiles");
  tiles->items.erase(tiles->items.size() - 1);
  Facility shortTiles;
  shortTiles.companyContext = state.source();
  // One tile short of the plot's 1064 tiles makes the whole load fail. The tiles stay fresh:
  // outdoor pavement.
  EXPECT_FALSE(shortTiles.load(*node, items_test::catalogue(), nullptr));
  EXPECT_NE(items_test::lastLogLine().find("but save file contains 1063 tiles."), std::string::npos);
  EXPECT_EQ(shortTiles.getTileAt(0, 0)->floorType, floorPavement);
  EXPECT_FALSE(shortTiles.getTileAt(0, 0)->indoor);
}

TEST_F(FloorTest, MiningSumStaysTheSumOverItemsAcrossPlacingPickingUpAndWearingOut) {
  std::mt19937 random(42);
  // Compares the facility's running mining totals with a fresh sum over its items, within 1e-9.
  auto checkSum = [&] {
    Mining sum;
    for (Item* item : facility.items) sum.add(item->mining);
    EXPECT_NEAR(facility.mining.kW, sum.kW, 1e-9);
    for (const auto& [coin, rate] : sum.hashRateCoinTHs) EXPECT_NEAR(facility.mining.hashRateCoinTHs[coin], rate, 1e-9);
  };
  // Four PCs along row 0 at x = 0, 2, 4 and 6, each facing 2.
  for (int i = 0; i < 4; i++) placePC(i * 2, 0, 2);
  checkSum();
  for (int step = 0; step < 60; step++) {
    // The fixed seed 42 makes the 60 steps of picking, job completion and wear-out the same on
    // every run.
    Item* item = facility.items.at(random() % facility.items.size());
    switch (random() % 3) {
      case 0: {  // pick up and place elsewhere on the floor
        facility.selection.item = item;
        ManipulatedObject held;
        facility.pickUpObject(held);
        held.tileX = static_cast<int>(random() % 8);
        // The new spot is anywhere on columns 0 to 7 and rows 0 to 5.
        held.tileY = static_cast<int>(random() % 6);
        ItemSelector source = facility.selection;
        facility.placeObject(source, PlacementTarget{}, held);
        break;
      }
      case 1: {  // its set-up job completes
        facility.jobComplete(Job(jobSetUpHardware, item, GridLocation{item->posX, item->posY}));
        // Queued heat is drained at once so the next sum sees the settled state.
        facility.processHeatUpdate(0, {});
        break;
      }
      case 2: {  // it wears out
        // Moves the clock 400 days on and schedules wear-out exactly now at the item's tile.
        state.datum += 86400.0 * 400;
        facility.wear.set(GridLocation{item->posX, item->posY}, state.datum);
        facility.updateWearOut(state.context());
        facility.processHeatUpdate(0, {});
        break;
      }
    }
    checkSum();
  }
}

TEST_F(FloorTest, PeopleAreFoundBySkillPresentFirstElseTheLastAway) {
  struct Case {
    double firstAway, secondAway;
    int expected;  // index into people, -1 none
  };
  const double now = state.datum;
  // Someone present wins over someone away. Among two people away until the same time, the second
  // is chosen, and with both present, the first.
  const Case cases[] = {{now + 10, 0, 1}, {now + 10, now + 10, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    Facility here;
    here.companyContext = state.source();
    here.setSize(4, 4, 6);
    Person* a = here.spawnPerson(std::make_unique<Person>(personEmployee), now);
    Person* b = here.spawnPerson(std::make_unique<Person>(personEmployee), now);
    a->addSkill(skillConstructionAdvanced);
    b->addSkill(skillConstructionAdvanced);
    a->stayHomeUntil = c.firstAway;
    b->stayHomeUntil = c.secondAway;
    EXPECT_EQ(here.findPersonWithSkill(skillConstructionAdvanced, now), here.people[c.expected].get());
    // With no door, people spawn at the far corner (3, 3), and the door coordinate reads x = -2.
    EXPECT_EQ(a->x, 3);  // no door: the far corner
    EXPECT_EQ(here.getDoorCoordinate().x, -2);
  }
}

TEST_F(FloorTest, WornOutTextsNameTheLocationTheDetailsAndTheHint) {
  facility.building.name = "Barn";
  std::unique_ptr<Item> pc = items_test::buildPC();
  pc->name = "Box";
  Item* cpu = items_test::find(*pc, itCPU);
  cpu->name = "Chip";
  // A dust value of 0.3 shows as "Dust: 30%".
  cpu->dustFromTile01 = 0.3;
  // A single worn-out part at 85 adds a temperature line.
  std::string single = facility.getWornOutText(state.context(), pc.get(), {{cpu, 85}});
  EXPECT_EQ(single.substr(0, 20), "Location: Barn, Box\n");
  EXPECT_NE(single.find("\nDust: 30%\nWorn out: Chip"), std::string::npos);
  EXPECT_NE(single.find("Temperature:"), std::string::npos);
  Item* ram = items_test::find(*pc, itRAM);
  // Two parts at 40 drop the temperature line and are summed up as "2 items in Box".
  std::string plural = facility.getWornOutText(state.context(), pc.get(), {{cpu, 40}, {ram, 40}});
  EXPECT_EQ(plural.find("Temperature:"), std::string::npos);
  EXPECT_NE(plural.find("2 items in Box\n\nHint:"), std::string::npos);
}

}  // namespace

// Writes the fuzz target's seed corpus (saved facilities) into the folder named by VARNHOLLOW_FUZZ_SEEDS.
// Run on demand: varnhollow_tests --gtest_also_run_disabled_tests --gtest_filter='*WriteFacilityFuzzSeeds'
TEST_F(FloorTest, DISABLED_WriteFacilityFuzzSeeds) {
  const char* folder = std::getenv("VARNHOLLOW_FUZZ_SEEDS");
  // The test stops at once if the folder variable is not set.
  ASSERT_NE(folder, nullptr);
  Object* door = items_test::typeOf("doorGlass");
  TypeKeys keys = buildTypeKeys(items_test::catalogue());
  // Saves a facility and writes its bytes to a file under folder with the given name.
  auto write = [&](const std::string& name, Facility& source) {
    std::string bytes = bytesOf(source.save(keys));
    FILE* f = std::fopen((std::string(folder) + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  };
  // The fixed seed makes the seed files the same on every run.
  gRandom = MersenneTwister(3);
  Facility plot;
  plot.companyContext = state.source();
  ASSERT_TRUE(plot.createEmptyPlot(door, prices()));
  write("empty_plot", plot);
  Facility small;
  small.companyContext = state.source();
  small.building.name = "Shed";
  ASSERT_TRUE(small.create(0, 0, door, prices()));
  Item* pc = items_test::buildPC().release();
  pc->posX = 2;
  pc->posY = 2;
  small.items.push_back(pc);
  small.setItemTiles(pc);
  pc->powerUp(true, true, state.datum);
  small.recomputeHashRate(pc, true);
  // The wear entry puts a non-empty wear schedule into the shed seed as well.
  small.wear.set(GridLocation{2, 2}, 1700000000.0);
  write("shed_with_pc", small);
}
