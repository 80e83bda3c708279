// The placement rules: the refusal table, wall and air-flow rules, containers, the heap a check makes, floor tiles.
#include <gtest/gtest.h>

#include <functional>

#include "WorldPlaceSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Tile.h"
#include "objects/persons/Person.h"

using namespace world_test;

namespace {

class WorldPlaceRules : public WorldPlaceTest {
public:
  // The table's set-up lambdas reach it through this type.
  using WorldPlaceTest::floorItem;

protected:
  // The facility's mining sum against the sum over its floor items.
  void expectMiningSumMatchesItems() {
    Mining sum;
    for (Item* item : facility->items) sum.add(item->mining);
    EXPECT_DOUBLE_EQ(facility->mining.kW, sum.kW);
    EXPECT_DOUBLE_EQ(facility->mining.kWafterPER, sum.kWafterPER);
    for (const auto& [coin, rate] : sum.hashRateCoinTHs) EXPECT_DOUBLE_EQ(facility->mining.hashRateCoinTHs[coin], rate) << coin;
    for (const auto& [coin, rate] : facility->mining.hashRateCoinTHs) EXPECT_DOUBLE_EQ(sum.hashRateCoinTHs[coin], rate) << coin;
  }
};

}  // namespace

// The room is columns 0 to 4 (indoor, walled on its outer sides); columns 5 to 7 are outdoors.
TEST_F(WorldPlaceRules, RefusalsAndAllowedPlaces) {
  struct Case {
    const char* what;
    const char* held;  // type key of the held item ("PC" for a complete PC)
    int x, y, rotation;
    std::function<void(WorldPlaceRules&)> setup;
    const char* reason;  // "" = allowed
  } cases[] = {
      {"left of the grid", "plant", -1, 2, 0, nullptr, "Invalid position"},
      {"above the grid", "plant", 2, -1, 0, nullptr, "Cannot find tile"},
      {"right of the grid", "plant", 8, 2, 0, nullptr, "Cannot find tile"},
      {"a component on the floor", "ram-ddr4-8gb", 2, 2, 0, nullptr, "Use the Build screen to add components to rigs"},
      {"an indoor item outdoors", "plant", 6, 3, 0, nullptr, "Must be placed indoors"},
      {"an outdoor item indoors", "plantOutside", 2, 3, 0, nullptr, "Must be placed outdoors"},
      {"an outdoor item outdoors", "plantOutside", 6, 3, 0, nullptr, ""},
      {"a rack blowing into the outer wall", "rack2x1x45U", 1, 0, 0, nullptr, "Air flow blocked. Place away from walls and objects."},
      {"a rack blowing outdoors", "rack2x1x45U", 4, 3, 3, nullptr, "Air flow blocked. Place away from walls and objects."},
      {"a rack blowing into furniture", "rack2x1x45U", 1, 4, 0, [](WorldPlaceRules& t) { t.floorItem("nightstand", 2, 3); },
       "Air flow blocked. Place away from walls and objects."},
      {"a rack with free air", "rack2x1x45U", 1, 4, 0, nullptr, ""},
      {"a picture without a wall behind", "pictureRed", 2, 3, 0, nullptr, "Must hang on a wall"},
      {"a picture on a wall", "pictureRed", 1, 0, 0, nullptr, ""},
      {"a wide picture reaching outdoors", "pictureRed", 2, 0, 0, nullptr, "Must be placed indoors"},
      {"a picture on a taken wall", "pictureRed", 2, 0, 0, [](WorldPlaceRules& t) { t.floorItem("pictureRed", 2, 0, 0); },
       "Cannot put two objects on the same wall"},
      {"a picture beside one on the other wall", "pictureRed", 0, 0, 0, [](WorldPlaceRules& t) { t.floorItem("pictureBlue", 0, 0, 1); }, ""},
      {"a shelf board on the floor", "shelf2x1", 2, 3, 0, nullptr, "Used only inside racks or frames"},
      {"furniture onto a bed", "plant", 2, 5, 0, [](WorldPlaceRules& t) { t.floorItem("bed", 2, 5); }, "Another object already there"},
      {"a PC into a rack", "PC", 2, 4, 0, [](WorldPlaceRules& t) { t.floorItem("rack2x1x45U", 1, 4); }, ""},
      {"a PC onto a desk", "PC", 2, 4, 0, [](WorldPlaceRules& t) { t.floorItem("desk", 2, 4); }, ""},
      {"a plant onto a desk", "plant", 2, 4, 0, [](WorldPlaceRules& t) { t.floorItem("desk", 2, 4); }, "Another object already there"},
      {"a free floor tile", "PC", 3, 6, 0, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh room for each case.
    for (Item* item : std::vector<Item*>(facility->items.items)) static_cast<void>(facility->removeItem(item));
    if (c.setup) c.setup(*this);
    Item* held = std::string(c.held) == "PC" ? garagePC() : garageItem(c.held);
    ASSERT_NE(held, nullptr);
    hold(held, heldFromGarage, c.x, c.y, c.rotation);
    PlacementCheck answer = check(c.x, c.y);
    EXPECT_EQ(answer.reason, c.reason);
    EXPECT_EQ(answer.allowed, std::string(c.reason).empty());
    world.manipulatedObject.reset();
  }
}

TEST_F(WorldPlaceRules, ContainersGiveTheirRoomAndAHeldPartIgnoresItself) {
  Item* rack = floorItem("rack2x1x45U", 1, 4);
  Item* desk = floorItem("desk", 3, 6);
  hold(garagePC(), heldFromGarage, 1, 4);
  PlacementCheck intoRack = check(1, 4);
  ASSERT_TRUE(intoRack.allowed);
  EXPECT_EQ(intoRack.target, rack);
  world.placeObjectIntoFacility(facility, world.manipulatedObject.getSelector(), intoRack);
  ASSERT_EQ(rack->contents.size(), 1u);
  Item* inRack = rack->contents[0];

  // Picked up again from the rack: over the same rack it is asked for room without counting the PC itself.
  world.manipulatedObject.setItemSubitem(rack, inRack);
  world.manipulatedObject.source = heldFromFloor;
  PlacementCheck back = check(2, 4);
  ASSERT_TRUE(back.allowed);
  EXPECT_EQ(back.target, rack);
  EXPECT_EQ(back.posX, intoRack.posX);
  EXPECT_EQ(back.posH, intoRack.posH);

  // One computer per desk.
  PlacementCheck ontoDesk = check(3, 6);
  ASSERT_TRUE(ontoDesk.allowed);
  EXPECT_EQ(ontoDesk.target, desk);
  desk->contents.push_back(world.setupPC());
  EXPECT_EQ(check(3, 6).reason, "Only one computer per workstation allowed");
}

// A stackable thing held over a floor item that can only share its tile in a heap: the check itself makes
// the heap, and the facility stays consistent while the drawing and the hover pass run the check every frame.
TEST_F(WorldPlaceRules, TheCheckGathersAFloorItemIntoAHeapAndKeepsTheMiningSum) {
  std::unique_ptr<Item> pc = world.setupPC();
  pc->name = "Old PC";
  pc->posX = 3;
  pc->posY = 5;
  Item* standing = pc.release();
  facility->items.push_back(standing);
  facility->setItemTiles(standing);
  standing->powerUp(true, true, world.globalState.datum);
  facility->recomputeHashRate(standing, false);
  ASSERT_GT(facility->mining.kW, 0);
  facility->registerJob(Job(jobSetUpMovedObjects, standing, GridLocation{3, 5}), 20);
  facility->selection = ItemSelector{standing, nullptr};
  world.facilityFrame.jobMarks[standing] = JobMark{};

  hold(garagePC(), heldFromGarage, 3, 5);
  for (int frame = 0; frame < 3; frame++) {
    SCOPED_TRACE(frame);
    PlacementCheck answer = check(3, 5);
    Item* heap = facility->getTileAt(3, 5)->items[slotFloor];
    ASSERT_NE(heap, nullptr);
    ASSERT_NE(heap, standing);
    EXPECT_EQ(heap->type()->type, itHeap);
    EXPECT_EQ(heap->name, "Heap with: Old PC");
    ASSERT_EQ(heap->contents.size(), 1u);
    EXPECT_EQ(heap->contents[0], standing);
    EXPECT_EQ(standing->posX, 0);
    EXPECT_EQ(standing->posH, 0);
    EXPECT_EQ(heap->posX, 3);
    EXPECT_EQ(heap->posY, 5);
    ASSERT_EQ(facility->items.size(), 1u);
    EXPECT_EQ(facility->items.at(0), heap);
    EXPECT_TRUE(answer.allowed) << answer.reason;
    EXPECT_EQ(answer.target, heap);
    expectMiningSumMatchesItems();
  }
  // Nothing of this frame still holds the old floor item as a floor item; its pending work goes on in the heap.
  EXPECT_EQ(facility->selection.item, nullptr);
  EXPECT_EQ(world.facilityFrame.jobMarks.count(standing), 0u);
  ASSERT_NE(facility->jobs.get(jobSetUpMovedObjects, standing), nullptr);
  EXPECT_EQ(facility->jobs.get(jobSetUpMovedObjects, standing)->location, (GridLocation{3, 5}));

  // Putting the held PC down lands it in the heap beside the old one.
  world.placeObjectIntoFacility(facility, world.manipulatedObject.getSelector(), check(3, 5));
  Item* heap = facility->getTileAt(3, 5)->items[slotFloor];
  EXPECT_EQ(heap->contents.size(), 2u);
  expectMiningSumMatchesItems();
}

TEST_F(WorldPlaceRules, FloorTiles) {
  Person* builder = nullptr;
  auto addBuilder = [&](int skill) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    person->name = "Builder";
    person->skills[skill] = 1e12;  // learned long ago
    builder = facility->addPerson(std::move(person));
  };
  auto floorTile = [&](int floor) { return world.setupComponent(Tile::getTileObjectID(floor), 0, 0, 0, 0); };
  auto pavement = floorTile(floorPavement);
  auto concrete = floorTile(floorConcrete);
  ASSERT_TRUE(pavement && concrete);
  bool indoorFloor = true, tileIndoor = true;

  // The same floor: refused before the flags are touched.
  facility->getTileAt(6, 2)->floorType = floorPavement;
  EXPECT_EQ(world.canPlaceFloorTile(facility, 6, 2, pavement.get(), indoorFloor, tileIndoor), "It's already that type of floor");
  EXPECT_TRUE(indoorFloor);
  EXPECT_TRUE(tileIndoor);

  // Nobody to build: the skill text (basic construction for indoor on indoor; expert across).
  Item* bed = floorItem("bed", 1, 5);
  std::string expert = getRequiredSkillErrorText(skillConstructionExpert);
  EXPECT_EQ(world.canPlaceFloorTile(facility, 1, 5, pavement.get(), indoorFloor, tileIndoor), expert);
  EXPECT_FALSE(indoorFloor);
  EXPECT_TRUE(tileIndoor);
  EXPECT_EQ(world.canPlaceFloorTile(facility, 6, 3, concrete.get(), indoorFloor, tileIndoor), expert);
  EXPECT_TRUE(indoorFloor);
  EXPECT_FALSE(tileIndoor);

  // An expert there: demolishing the foundation under the bed is refused, outdoors is fine.
  addBuilder(skillConstructionExpert);
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(world.canPlaceFloorTile(facility, 1, 5, pavement.get(), indoorFloor, tileIndoor),
            "Cannot demolish foundation. Obstacle: " + bed->name);
  EXPECT_EQ(world.canPlaceFloorTile(facility, 3, 2, pavement.get(), indoorFloor, tileIndoor), "");
  EXPECT_EQ(world.canPlaceFloorTile(facility, 6, 3, concrete.get(), indoorFloor, tileIndoor), "");

  // A one-tile room whose back wall holds a picture: an indoor floor behind it would take the wall away.
  facility->addBuilding(6, 5, 1, 1, 3);
  Item* picture = floorItem("pictureRed", 6, 5, 0);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(world.canPlaceFloorTile(facility, 6, 4, concrete.get(), indoorFloor, tileIndoor), "Would destroy wall with: " + picture->name);

  // Laying one: the facility takes it as a construction order of 1200 seconds; a refusal leaves it with the caller.
  EXPECT_EQ(world.replaceFloorTile(facility, 1, 5, pavement.get()), "Cannot demolish foundation. Obstacle: " + bed->name);
  Item* laid = concrete.release();
  EXPECT_EQ(world.replaceFloorTile(facility, 6, 3, laid), "");
  EXPECT_EQ(facility->getTileAt(6, 3)->items[slotFloor], laid);
  ASSERT_NE(facility->jobs.get(jobConstruction, laid), nullptr);
  EXPECT_DOUBLE_EQ(laid->backlog.get(jobConstruction)->req, 1200);
}
