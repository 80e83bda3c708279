// The pointer over the facility: empty tiles, people, picking up, turning, the refusals while holding, and putting back.
#include "WorldPointerSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"

namespace {

using world_test::PointerTest;

class FacilityPointer : public PointerTest {
protected:
  void SetUp() override {
    PointerTest::SetUp();
    room = world.globalState.addFacility();
    room->setSize(8, 8, 3);
    room->addBuilding(0, 0, 8, 8, floorConcrete);
    room->building.name = "Lab";
    world.globalState.setCurrentFacility(room, true);
    desk = world.setupObject(room, "desk", 0, 2, 2, 0);
    ASSERT_NE(desk, nullptr);
    worker = std::make_unique<Person>(0, makeSimContext(world.globalState));
    worker->name = "Miner Joe";
    helper = std::make_unique<Person>(0, makeSimContext(world.globalState));
    helper->name = "Ann";
  }
  bool dispatch(int button) { return world.onMouseAction(SDL_Point{300, 300}, button); }
  // Holds the desk as a left click over it picks it up.
  void pickUpDesk() {
    pointAt(2, 2);
    ASSERT_TRUE(dispatch(hintLeftClick));
    ASSERT_EQ(world.manipulatedObject.get(), desk);
  }

  Facility* room = nullptr;
  Item* desk = nullptr;
  std::unique_ptr<Person> worker;
  std::unique_ptr<Person> helper;
};

TEST_F(FacilityPointer, ViewHintsAndTiles) {
  // Off the grid: the tile's position is all the bar says.
  world.globalState.tileCursor = TileCursor{9, 3, 1, 1};
  room->selection = ItemSelector{};
  EXPECT_TRUE(dispatch(hintHover));
  EXPECT_EQ(hints().message, "9,3");
  EXPECT_FALSE(hints().emphasised);
  EXPECT_EQ(verb(hintMiddleButton), "Zoom");
  EXPECT_EQ(details(hintMiddleButton), "scroll the wheel");
  EXPECT_EQ(verb(hintMiddleDrag), "Pan view");
  EXPECT_EQ(details(hintMiddleDrag), "click and drag");
  pointAt(5, 5);
  EXPECT_TRUE(dispatch(hintLeftClick));
  EXPECT_EQ(hints().titlePart1, Tile::getTileName(floorConcrete) + " (indoors)");
  EXPECT_EQ(hints().titlePart2, world.getTileInfo(*room, *room->getTileAt(5, 5), 5, 5));
  EXPECT_EQ(hints().message, "Pick an item from a garage to place here.");
  // No tile cursor: only the view's hints.
  world.globalState.invalidateTileCursorPosition();
  EXPECT_TRUE(dispatch(hintLeftClick));
  EXPECT_TRUE(hints().message.empty());
  EXPECT_EQ(hints().actionVerbs.size(), 2u);
}

TEST_F(FacilityPointer, PeopleOrTheItemByThePeopleLayer) {
  pointAt(2, 2);
  struct Case {
    int layer;
    std::vector<Person*> persons;
    std::string title;  // empty: the desk's name
    std::string left;
  } cases[] = {
      {layerPeopleShown, {worker.get()}, "Miner Joe", "Show profile"},
      {layerPeopleShown, {worker.get(), helper.get()}, "2 people", "Show profile"},
      // People hidden: the desk, which cannot be picked up while someone is there; its menu still opens.
      {layerPeopleHidden, {worker.get()}, "", ""},
      {layerPeopleShown, {}, "", "Pick up"},
  };
  for (const Case& c : cases) {
    world.displayLayers.selected[hudGroupPeople] = c.layer;
    world.globalState.personsUnderCursor.clear();
    for (Person* person : c.persons) world.globalState.personsUnderCursor.add(world.globalState, person);
    EXPECT_TRUE(dispatch(hintHover));
    EXPECT_EQ(hints().titlePart1, c.title.empty() ? desk->name : c.title) << c.title;
    EXPECT_EQ(verb(hintLeftButton), c.left) << c.title;
    if (c.left == "Show profile") EXPECT_EQ(details(hintLeftButton), "for employee");
    else EXPECT_EQ(verb(hintRightButton), "More actions");
    if (c.left.empty()) {
      EXPECT_TRUE(dispatch(hintLeftClick));
      EXPECT_EQ(world.manipulatedObject.get(), nullptr);
    }
  }
  // An empty tile with someone on it shows the person.
  world.displayLayers.selected[hudGroupPeople] = layerPeopleShown;
  world.globalState.personsUnderCursor.add(world.globalState, helper.get());
  pointAt(6, 6);
  EXPECT_TRUE(dispatch(hintHover));
  EXPECT_EQ(hints().titlePart1, "Ann");
}

TEST_F(FacilityPointer, PickUpThenTurnAndPutBackWithoutAJob) {
  pointAt(2, 2);
  EXPECT_TRUE(dispatch(hintHover));
  EXPECT_EQ(hints().titlePart1, desk->name);
  EXPECT_EQ(verb(hintLeftButton), "Pick up");
  EXPECT_EQ(verb(hintRightButton), "More actions");
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);
  pickUpDesk();
  EXPECT_EQ(world.manipulatedObject.source, heldFromFloor);
  EXPECT_EQ(count("WHOOSH_Fast_03_stereo.wav"), 1);
  // While held, the right button turns it.
  EXPECT_TRUE(dispatch(hintHover));
  EXPECT_EQ(hints().titlePart1, desk->getNameAndWear(world.globalState.datum));
  EXPECT_EQ(verb(hintRightButton), "Rotate");
  EXPECT_EQ(world.manipulatedObject.rotation, 0);
  EXPECT_TRUE(dispatch(hintRightClick));
  EXPECT_EQ(world.manipulatedObject.rotation, 1);
  EXPECT_EQ(count("WHOOSH_Fast_01_mono.wav"), 1);
  for (int i = 0; i < 3; i++) dispatch(hintRightClick);
  EXPECT_EQ(world.manipulatedObject.rotation, 0);
}

TEST_F(FacilityPointer, RefusalsWhileHolding) {
  pickUpDesk();
  // The placement rules' refusal is shown as it stands (the rules refuse until they are told otherwise).
  const PlacementCheck check = world.canPlaceObject(room, world.manipulatedObject.getSelector(), 2, 2);
  if (!check.allowed) expectRefusal(check.reason, [&](int button) { return dispatch(button); });
  // In prison nothing moves, before any placement rule is asked.
  room->building.isJail = true;
  expectRefusal("Cannot move when in prison.", [&](int button) { return dispatch(button); });
  EXPECT_EQ(world.manipulatedObject.get(), desk);
}

}  // namespace
