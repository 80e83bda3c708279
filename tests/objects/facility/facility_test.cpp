/*
 * Tests Facility on its own: the defaults of a fresh one, freeing its items and people, the tile
 * dump, and the update step, cut short by wake-up times. They also cover mining credit and energy,
 * the climate used for heat outside a step, monthly wages, the wear-out schedule, saving and
 * loading the grid with its size checks, and walls changed by floor-tile construction jobs. Each
 * test uses the fixture's facility, whose company context is set from the test state, and hire
 * adds people who stay away but can still ask to be woken.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "objects/facility/Facility.h"
#include "objects/facility/FacilityTestSupport.h"
#include "objects/items/ItemsTestSupport.h"

namespace {

using facility_test::StateFixture;

class FacilityTest : public StateFixture {
protected:
  // A person away for good: its step leaves its wake-up request (0 = none) as it is.
  Person& hire(double wakeUp = 0) {
    auto person = std::make_unique<Person>(personEmployee);
    // 1e12 keeps the person at home for the whole test, so its own step changes nothing but its
    // wake-up request.
    person->stayHomeUntil = 1e12;
    person->mustUpdateOn = wakeUp;
    return *facility.addPerson(std::move(person));
  }

  void SetUp() override { facility.companyContext = state.source(); }

  Facility facility;
};

TEST_F(FacilityTest, AFreshFacility) {
  EXPECT_EQ(facility.getWidth(), 0);
  EXPECT_EQ(facility.getHeight(), 0);
  EXPECT_EQ(facility.getTileAt(0, 0), nullptr);
  EXPECT_EQ(facility.items.size(), 0u);
  EXPECT_TRUE(facility.people.empty());
  EXPECT_EQ(facility.door.x, -1);
  EXPECT_EQ(facility.door.y, -1);
  EXPECT_EQ(facility.building.valueUSD, 15000);
  EXPECT_EQ(facility.building.name, "My bedroom");
  EXPECT_EQ(facility.building.initialTileType, 3);
  EXPECT_EQ(facility.meter.kWhPriceUSD, 0.1);
  EXPECT_EQ(facility.mustUpdateOn, 0);
}

// Deleting a facility through its grid base frees its item trees and people (the leak check sees it).
TEST_F(FacilityTest, DestructionFreesItemsAndPeople) {
  // Owned through a unique_ptr, so reset() destroys the facility with a PC and a person still
  // attached.
  std::unique_ptr<Facility> owned = std::make_unique<Facility>();
  owned->setSize(4, 4, 6);
  Item* pc = items_test::buildPC().release();
  owned->items.push_back(pc);
  owned->setItemTiles(pc);
  owned->addPerson(std::make_unique<Person>(personEmployee));
  owned.reset();
}

TEST_F(FacilityTest, DumpOfATileWithoutHeat) {
  facility.setSize(1, 2, 6);
  // 2.4 is dumped as "2", and the zero entry at (5, 6) does not appear in the line.
  facility.getTileAt(0, 1)->heat.set(3, 4, 2.4);
  facility.getTileAt(0, 1)->heat.set(5, 6, 0);
  facility.dump();
  int last = gAppLog.getLastIndex();
  // tile (0, 0), tile (0, 1), employees start, employees end
  int index = last;
  // Walks back from the last line, "employees end", past "employees start" and tile (0, 1) to
  // reach tile (0, 0).
  for (int i = 0; i < 3; i++) index = gAppLog.getPreviousIndex(index);
  EXPECT_EQ(gAppLog.lines[index], "Tile:  0, 0 heat ()");
  EXPECT_EQ(gAppLog.lines[gAppLog.getPreviousIndex(gAppLog.getPreviousIndex(last))], "Tile:  0, 1 heat ( 3,4:2)");
  EXPECT_EQ(gAppLog.lines[last], "--- employees end   ---");
}

TEST_F(FacilityTest, WakeUpTimesCutTheStep) {
  struct Case {
    const char* what;
    double wakeUp;
    double reached;
  };
  // update(100, 200) stops early only at a wake-up strictly inside the step, as 150 does; one at
  // either end or outside it lets the step reach 200.
  const Case cases[] = {
      {"no wake-up", 0, 200},
      {"inside", 150, 150},
      {"at t0", 100, 200},
      {"at t1", 200, 200},
      {"before t0", 50, 200},
      {"after t1", 250, 200},
  };
  for (const Case& c : cases) {
    Facility f;
    f.mustUpdateOn = c.wakeUp;
    EXPECT_EQ(f.update(100, 200, SimContext{}), c.reached) << c.what;
    // With no people, nobody asks to be woken, so mustUpdateOn is cleared.
    EXPECT_EQ(f.mustUpdateOn, 0) << c.what;  // no people: nothing pending afterwards
  }
}

// A wake-up asked for in one frame cuts the next frame's step there; the company calls again for the rest.
TEST_F(FacilityTest, APersonWakeUpSplitsTheFrameInTwoSteps) {
  facility.building.name = "Garage";
  facility.setSize(4, 4, 6);
  // The first person asks for 2500 and the second for 1500.
  hire(2500);
  hire(1500);
  std::ostringstream stepLog;
  // Neither wake-up lies inside 0 to 1000, so the frame takes one step. Afterwards the facility
  // keeps the earlier wake-up, 1500.
  EXPECT_EQ(facility.simulateUntil(0, 1000, state.context(), stepLog), 1);
  EXPECT_EQ(facility.mustUpdateOn, 1500);  // the earliest non-zero wake-up of the people
  // 1500 lies inside 1000 to 2000, so the frame is split there into two steps.
  EXPECT_EQ(facility.simulateUntil(1000, 2000, state.context(), stepLog), 2);
  EXPECT_EQ(stepLog.str(), "Facility Garage, simulated steps: 1\nFacility Garage, simulated steps: 2\n");

  for (const auto& person : facility.people) person->mustUpdateOn = 0;
  std::ostringstream again;
  // The stored 1500 lies before this frame, so it takes one step and nothing stays pending.
  EXPECT_EQ(facility.simulateUntil(2000, 3000, state.context(), again), 1);  // 1500 lies before the frame
  EXPECT_EQ(again.str(), "Facility Garage, simulated steps: 1\n");
  EXPECT_EQ(facility.mustUpdateOn, 0);
}

TEST_F(FacilityTest, MiningCreditsCoinsAndEnergy) {
  facility.setSize(4, 4, 6);
  Item* pc = items_test::buildPC().release();
  facility.items.push_back(pc);
  facility.setItemTiles(pc);
  items_test::find(*pc, itCPU)->mining.miningTarget = "BTC";
  pc->powerUp(true, true, state.datum);
  // recomputeHashRate with true spreads the heat at once, so the queue is empty and the PC reads
  // its tile's temperature right away.
  facility.recomputeHashRate(pc, true);
  double rate = facility.mining.hashRateCoinTHs["BTC"];
  double kW = facility.mining.kWafterPER;
  ASSERT_GT(rate, 0);
  ASSERT_GT(kW, 0);
  // The heat was spread at once and the PC took its tile's temperature.
  EXPECT_EQ(facility.heatUpdater.count(), 0u);
  EXPECT_DOUBLE_EQ(pc->heatFromTileC, facility.getTileAt(0, 0)->getTemperature(state.climate, false));

  Coin* btc = state.coinMarket.getCoin("BTC");
  ASSERT_NE(btc, nullptr);
  // The coin is copied before the update, so the expected share is worked out from the state
  // before mining changes it.
  Coin reference = *btc;
  double t0 = 1600000000.0;
  double expected = reference.getMinerShare(t0, t0 + 3600, rate, 0);
  double walletBefore = btc->wallet;
  facility.meter.kWhThisMonth = 5;
  facility.update(t0, t0 + 3600, state.context());
  // Wallet and mined total must both match the share to a relative error of 1e-12.
  EXPECT_NEAR(btc->wallet - walletBefore, expected, std::abs(expected) * 1e-12);
  EXPECT_GT(expected, 0);
  EXPECT_NEAR(facility.mining.mined["BTC"], expected, std::abs(expected) * 1e-12);
  // One hour at kW adds kW kWh to the 5 already metered.
  EXPECT_NEAR(facility.meter.kWhThisMonth, 5 + kW, 1e-9);  // one hour at kW
}

// Outside a step (a click) the heat is worked out in the climate and at the time of the company that holds the
// facility; without a company, in the default region's climate at time 0.
TEST_F(FacilityTest, HeatOutsideAStepTakesTheCompanysClimateAndTime) {
  struct Case {
    bool company;
    double climate;
    double ambient;
  };
  // With a company, climate 1 gives 42 °C and climate 0 gives 2 °C. Without one, the facility uses
  // 22 °C even though state.climate is 1.
  for (const Case& c : {Case{true, 1.0, 42}, Case{true, 0.0, 2}, Case{false, 1.0, 22}}) {
    state.climate = c.climate;
    Facility room;
    if (c.company) room.companyContext = state.source();
    room.setSize(4, 4, 6);
    Item* pc = items_test::buildPC().release();
    room.items.push_back(pc);
    room.setItemTiles(pc);
    pc->powerUp(true, true, room.currentContext().now);
    room.recomputeHashRate(pc, true);
    const Tile& tile = *room.getTileAt(0, 0);
    EXPECT_DOUBLE_EQ(pc->heatFromTileC, c.ambient + tile.heat.sum()) << c.climate;
    // The wear start takes the company's current time; without a company it is 0.
    EXPECT_DOUBLE_EQ(pc->wearStartDate, c.company ? state.datum : 0) << c.climate;
  }
}

TEST_F(FacilityTest, MiningSkipsUnknownCoinsAndIdleRatesButCountsEnergy) {
  facility.mining.hashRateCoinTHs["NOPE"] = 5;
  facility.mining.hashRateCoinTHs["ETH"] = 0;
  facility.mining.kWafterPER = 1;
  // "NOPE" is no market coin and ETH has rate 0, so nothing is mined. 1 kW over 3600 s is still
  // metered as 1 kWh.
  facility.reapMining(0, 3600, state.context());
  EXPECT_TRUE(facility.mining.mined.empty());
  EXPECT_DOUBLE_EQ(facility.meter.kWhThisMonth, 1);
}

TEST_F(FacilityTest, MonthWages) {
  Person& founder = hire();
  // A type-0 person is not paid, and that person's worked time is kept.
  founder.type = 0;
  founder.hourlyWageGross = 100;
  founder.timeWorkedSinceLastPay = 3600;
  Person& employee = hire();
  employee.hourlyWageGross = 20;
  employee.timeWorkedSinceLastPay = 7200;
  // The employee earns 20 × 2 h = 40. With false the hours are not reset, so the same 40 comes
  // again.
  EXPECT_DOUBLE_EQ(facility.wagesMonthPassed(false), 40);
  EXPECT_DOUBLE_EQ(facility.wagesMonthPassed(false), 40);
  EXPECT_DOUBLE_EQ(facility.wagesMonthPassed(true), 40);
  // With true the 40 is paid and the hours are cleared, so the next month pays 0.
  EXPECT_DOUBLE_EQ(facility.wagesMonthPassed(true), 0);
  EXPECT_DOUBLE_EQ(founder.timeWorkedSinceLastPay, 3600);  // not paid, not reset
  Facility empty;
  EXPECT_DOUBLE_EQ(empty.wagesMonthPassed(true), 0);
}

TEST_F(FacilityTest, WearOutEntriesDueNowAreProcessedAndFutureOnesWait) {
  facility.setSize(4, 4, 6);
  state.datum = 1000;
  // The entry at 1000 falls inside the 900 to 1100 step, and with no item at (1, 1) it just leaves
  // the schedule.
  facility.wear.set({1, 1}, 1000);  // due exactly now, no item there: leaves the schedule
  facility.wear.set({2, 2}, 5000);  // later
  facility.wear.set({3, 3}, 0);     // 0: never scheduled
  facility.update(900, 1100, state.context());
  ASSERT_EQ(facility.wear.entries.size(), 1u);
  EXPECT_EQ(facility.wear.entries[0].x, 2);

  WearOutOrder order;
  order.insert({1, 0}, 10);
  order.insert({2, 0}, 30);
  order.insert({3, 0}, 20);
  // Entries are kept sorted by time, and an equal time goes after those already there: 5, 10, 20,
  // 20, 30 gives x = 5, 1, 3, 4, 2.
  order.insert({4, 0}, 20);  // after the one of the same time
  order.insert({5, 0}, 5);
  std::vector<int> xs;
  for (const auto& e : order.entries) xs.push_back(e.x);
  EXPECT_EQ(xs, (std::vector<int>{5, 1, 3, 4, 2}));
  // Removing a location that is not in the schedule leaves it as it was.
  order.remove({9, 9});
  EXPECT_EQ(order.entries.size(), 5u);
}

TEST_F(FacilityTest, GridSaveRoundTripAndSizeChecks) {
  facility.setSize(3, 2, 6);
  facility.getTileAt(2, 1)->floorType = 7;
  facility.getTileAt(2, 1)->heat.set(0, 0, 4.5);
  Storage node;
  facility.saveGrid(node);
  Facility loaded;
  EXPECT_TRUE(loaded.loadGrid(node));
  EXPECT_EQ(loaded.getWidth(), 3);
  EXPECT_EQ(loaded.getHeight(), 2);
  EXPECT_EQ(loaded.getTileAt(2, 1)->floorType, 7);
  EXPECT_DOUBLE_EQ(loaded.getTileAt(2, 1)->heat.sum(), 4.5);

  // A list of the wrong length: fresh tiles and one error line.
  Storage* tileList = node.getObject("tiles");
  // Dropping one tile leaves 5 tiles for a 3 × 2 grid. The load still succeeds, with fresh
  // pavement tiles and the logged error line.
  tileList->items.erase(tileList->items.size() - 1);
  EXPECT_TRUE(loaded.loadGrid(node));
  EXPECT_EQ(loaded.getTileAt(2, 1)->floorType, floorPavement);
  EXPECT_EQ(items_test::lastLogLine(), "ERROR: Facility size is 3 x 2 = 6, but save file contains 5 tiles.");

  // Sizes that no building has are refused before anything is allocated.
  struct Case {
    const char* x;
    const char* y;
  };
  // Zero, negative, 257, very large and non-numeric sides are all refused, and no tiles are
  // allocated.
  for (Case c : {Case{"0", "5"}, Case{"5", "-1"}, Case{"257", "4"}, Case{"100000", "100000"},
                 Case{"2147483647", "2147483647"}, Case{"abc", "4"}}) {
    Storage bad;
    bad.setString("sizeX", c.x);
    bad.setString("sizeY", c.y);
    Facility f;
    EXPECT_FALSE(f.loadGrid(bad)) << c.x << " x " << c.y;
    EXPECT_EQ(f.tileCount(), 0u);
  }
  Storage largest;
  // The largest accepted side is kMaxFacilitySide, here paired with 68 rows.
  largest.setInt("sizeX", kMaxFacilitySide);
  largest.setInt("sizeY", 68);
  Facility big;
  EXPECT_TRUE(big.loadGrid(largest));
  EXPECT_EQ(big.tileCount(), static_cast<size_t>(kMaxFacilitySide) * 68);
}

TEST_F(FacilityTest, BuildingWallsAndLaidFloorTiles) {
  facility.setSize(5, 4, 6);
  // A 3 × 3 building at the corner of a 5 × 4 grid: the corner tile has walls on sides 0 and 1
  // only, the middle tile has none, and (2, 1) has a wall on side 3.
  facility.addBuilding(0, 0, 3, 3, 2);
  const Tile& corner = *facility.getTileAt(0, 0);
  EXPECT_TRUE(corner.indoor);
  EXPECT_EQ(corner.walls[0], 1);
  EXPECT_EQ(corner.walls[1], 1);
  EXPECT_EQ(corner.walls[2], 0);
  EXPECT_EQ(facility.getTileAt(1, 1)->getNumberOfWalls(), 0);
  EXPECT_EQ(facility.getTileAt(2, 1)->walls[3], 1);
  EXPECT_FALSE(facility.getTileAt(3, 1)->indoor);

  // Concrete laid outdoors extends the building; pavement laid indoors demolishes it.
  Item* concrete = things.release(things.make(&types.floorTile(1), 3, 1));
  facility.items.push_back(concrete);
  facility.setItemTiles(concrete);
  facility.registerJob(Job(jobConstruction, concrete, {3, 1}), 1200);
  // Completing the construction job turns outdoor (3, 1) indoor. The wall on side 3 moves from (2,
  // 1) to (3, 1), and the floor tile is used up.
  facility.jobs.complete(facility.jobs.get(jobConstruction, concrete));
  EXPECT_TRUE(facility.getTileAt(3, 1)->indoor);
  EXPECT_EQ(facility.getTileAt(2, 1)->walls[3], 0);
  EXPECT_EQ(facility.getTileAt(3, 1)->walls[3], 1);
  EXPECT_EQ(facility.items.size(), 0u);  // the floor tile is spent
  EXPECT_EQ(facility.getTileAt(3, 1)->items[0], nullptr);

  Item* pavement = things.release(things.make(&types.floorTile(11), 1, 1));
  facility.items.push_back(pavement);
  facility.setItemTiles(pavement);
  facility.registerJob(Job(jobConstruction, pavement, {1, 1}), 1200);
  // Pavement indoors makes (1, 1) outdoor with floor type 11, and (1, 0) gains a wall on side 2
  // facing it.
  facility.jobs.complete(facility.jobs.get(jobConstruction, pavement));
  EXPECT_FALSE(facility.getTileAt(1, 1)->indoor);
  EXPECT_EQ(facility.getTileAt(1, 1)->floorType, 11);
  EXPECT_EQ(facility.getTileAt(1, 0)->walls[2], 1);
}

}  // namespace
