// The pointer over the facility while holding something: people in the way, putting back, placing, the SHIFT and
// CTRL hints over a rack, and laying a whole floor with a right click.
#include "WorldPlaceSupport.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/Tile.h"
#include "objects/persons/Person.h"

using namespace world_test;

namespace {

class HeldPointer : public WorldPlaceTest {
protected:
  HeldPointer() : sounds(nullptr, false) {}
  void SetUp() override {
    WorldPlaceTest::SetUp();
    // Each sound the world asks for is recorded in `heard` instead of being played, so tests can
    // check which sound names were requested.
    sounds.soundAsked = [this](const std::string& name) { heard.push_back(name); };
    world.assets = &sounds;
    // Every HUD button starts idle, so each test's pointer actions begin from the same button
    // state.
    for (const auto& button : world.hudButtons) button->state = BUTTON_IDLE;
  }
  void TearDown() override {
    WorldPlaceTest::TearDown();
    // The world's asset pointer is reset after the base teardown, so the world keeps no pointer to
    // this fixture's member.
    world.assets = nullptr;
  }
  // The pointer over (x, y) as the facility drawing leaves it: the cursor, what stands there, the hand's place.
  void pointAt(int x, int y, std::initializer_list<Person*> persons = {}) {
    world.globalState.tileCursor = TileCursor{x, y, 1, 1};
    // The selection depends on the held object, so pointAt must be called after hold() or a
    // pick-up for the selection to match what is in the hand.
    facility->selection = facility->getTileAt(x, y)->getItemToOverrideCursor(world.manipulatedObject.get());
    world.manipulatedObject.setPosition(x, y);
    world.globalState.personsUnderCursor.clear();
    // The list is cleared first so people from an earlier call do not stay under the cursor.
    for (Person* person : persons) world.globalState.personsUnderCursor.add(world.globalState, person);
  }
  // The screen point is always the same; what the action does depends on tileCursor and the
  // selection that pointAt sets.
  bool dispatch(int button) { return world.onMouseAction(SDL_Point{300, 300}, button); }
  MouseActionHints& hints() { return world.mouseHints; }
  // A code with no details gives an empty string, so a case can expect "" where no detail text is
  // shown.
  std::string details(int code) { return hints().actionDetails.count(code) ? hints().actionDetails.at(code) : std::string(); }
  std::unique_ptr<Person> person(const std::string& name) {
    // These people are not added to any facility; they only take part through personsUnderCursor
    // and currentJobItem.
    auto made = std::make_unique<Person>(personEmployee, makeSimContext(world.globalState));
    made->name = name;
    return made;
  }

  AssetManager sounds;
  std::vector<std::string> heard;
};

TEST_F(HeldPointer, PeopleUsingSomethingBlockOnlyWhatGoesOntoTheFloor) {
  Item* desk = floorItem("desk", 0, 0);
  Item* rack = floorItem("rack2x1x45U", 1, 4);
  auto idle = person("Ann");
  auto busy = person("Miner Joe");
  // The busy person's job item is the desk at 0,0, away from the target tile, yet being under the
  // cursor still blocks floor placement.
  busy->currentJobItem = desk;
  struct Case {
    const char* what;  // "PC": a complete PC from the garage
    int x, y;
    std::vector<Person*> persons;
    std::string refusal;  // empty: allowed
  } cases[] = {
      {"plant", 2, 6, {busy.get()}, "Cannot place because of Miner Joe."},
      // The name is the first person's of the list, though another is the one using something.
      {"plant", 2, 6, {idle.get(), busy.get()}, "Cannot place because of Ann."},
      {"plant", 2, 6, {idle.get()}, ""},
      {"PC", 2, 4, {busy.get()}, ""},  // into the rack
  };
  ASSERT_NE(rack, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.refusal);
    Item* item = std::string(c.what) == "PC" ? garagePC() : garageItem(c.what);
    hold(item, heldFromGarage, c.x, c.y);
    world.globalState.tileCursor = TileCursor{c.x, c.y, 1, 1};
    world.globalState.personsUnderCursor.clear();
    for (Person* p : c.persons) world.globalState.personsUnderCursor.add(world.globalState, p);
    heard.clear();
    ASSERT_TRUE(dispatch(hintHover));
    // A refused hover is emphasised and plays no sound; only the click plays disabled.wav,
    // restarts the pulse and leaves the item in the hand.
    if (!c.refusal.empty()) {
      EXPECT_EQ(hints().message, c.refusal);
      EXPECT_TRUE(hints().emphasised);
      EXPECT_TRUE(heard.empty());
      EXPECT_TRUE(dispatch(hintLeftClick));
      EXPECT_EQ(hints().pulseScale, MouseActionHints::kPulseStart);
      EXPECT_EQ(heard, std::vector<std::string>{"disabled.wav"});
      EXPECT_EQ(world.manipulatedObject.get(), item);  // still held
      // The pulse is set back to 1 so the next refused case shows that its click set kPulseStart
      // again.
      hints().pulseScale = 1;
    } else {
      EXPECT_FALSE(hints().emphasised) << hints().message;
      EXPECT_EQ(hints().actionVerbs.at(hintLeftButton), "Place object");
      EXPECT_TRUE(dispatch(hintLeftClick));
      EXPECT_EQ(world.manipulatedObject.get(), nullptr);
      // A PC goes into the rack, which stands at 1,4 and as a 2x1 rack also covers 2,4, so the
      // check looks for the rack in that tile instead of the PC.
      EXPECT_GE(facility->getTileAt(c.x, c.y)->getItemIndex(std::string(c.what) == "PC" ? rack : item), 0);
    }
    // The hand is emptied after every case, because in a refused case the item is still held.
    world.manipulatedObject.reset();
  }
}

TEST_F(HeldPointer, PutBackWhereItStoodEndsTheMoveWithoutAJob) {
  Item* desk = floorItem("desk", 2, 2);
  auto worker = person("Miner Joe");
  worker->currentJobItem = desk;
  pointAt(2, 2);
  ASSERT_TRUE(dispatch(hintLeftClick));
  ASSERT_EQ(world.manipulatedObject.get(), desk);
  // Back on its own tile, turned as it was: nobody there blocks it and no set-up job is made.
  pointAt(2, 2, {worker.get()});
  EXPECT_TRUE(dispatch(hintHover));
  EXPECT_FALSE(hints().emphasised) << hints().message;
  EXPECT_TRUE(dispatch(hintLeftClick));
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);
  // Putting the desk back where it stood makes no set-up job, and its position stays the same.
  EXPECT_EQ(facility->jobs.get(jobSetUpMovedObjects, desk), nullptr);
  EXPECT_EQ(desk->posX, 2);
  // Elsewhere: moved, with its set-up job.
  pointAt(2, 2);
  ASSERT_TRUE(dispatch(hintLeftClick));
  pointAt(2, 5);
  EXPECT_TRUE(dispatch(hintHover));
  EXPECT_EQ(hints().titlePart1, desk->getNameAndWear(world.globalState.datum));
  EXPECT_EQ(hints().actionVerbs.at(hintEscape), "Cancel");
  EXPECT_EQ(details(hintEscape), "Press the ESCAPE key");
  EXPECT_TRUE(dispatch(hintLeftClick));
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);
  EXPECT_EQ(desk->posY, 5);
  // Placing it on a different tile, 2,5 here, moves it and makes a set-up job for it.
  EXPECT_NE(facility->jobs.get(jobSetUpMovedObjects, desk), nullptr);
}

TEST_F(HeldPointer, RackHintsFollowShiftAndCtrl) {
  Item* rack = floorItem("rack2x1x45U", 1, 4);
  hold(garagePC(), heldFromGarage, 2, 4);
  struct Case {
    bool shift, ctrl;
    std::string details;
    std::string message;
    bool box;
  } cases[] = {
      {false, false, "", "Hold SHIFT to grab one more. Hold CTRL to fill the rack.", true},
      {true, false, "and grab another", "Hold SHIFT to grab one more from the garage afterwards.", false},
      {false, true, "fill the rack", "Hold SHIFT to grab one more from the garage afterwards.", false},
      {true, true, "fill the rack", "Hold SHIFT to grab one more from the garage afterwards.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shift) + std::to_string(c.ctrl));
    sounds.shiftHeld = c.shift;
    sounds.ctrlHeld = c.ctrl;
    // The hover sets modifierHint, so it is reset before each case; otherwise one case's value
    // would carry into the next.
    world.modifierHint = false;
    pointAt(2, 4);
    ASSERT_TRUE(dispatch(hintHover));
    EXPECT_EQ(details(hintLeftButton), c.details);
    EXPECT_EQ(hints().message, c.message);
    EXPECT_EQ(world.modifierHint, c.box);
    // The third title part names the rack under the held PC in every modifier case.
    EXPECT_EQ(hints().titlePart3, rack->name);
  }
  // A shelf board over the same rack gets no rack hints.
  sounds.shiftHeld = sounds.ctrlHeld = false;
  world.manipulatedObject.reset();
  hold(garageItem("shelf2x1"), heldFromGarage, 2, 4);
  world.modifierHint = false;
  pointAt(2, 4);
  ASSERT_TRUE(dispatch(hintHover));
  EXPECT_FALSE(world.modifierHint);
  EXPECT_NE(hints().message, "Hold SHIFT to grab one more. Hold CTRL to fill the rack.");
}

TEST_F(HeldPointer, RightClickLaysTheWholeFloorFromTheGarage) {
  auto builder = person("Builder");
  builder->skills[skillConstructionBasic] = 1e12;
  builder->skills[skillConstructionExpert] = 1e12;
  facility->addPerson(std::move(builder));
  const int floor = floorBrickPavement;
  const std::string key = Tile::getTileObjectID(floor);
  std::vector<Item*> tiles;
  // Five floor tiles of the same kind are put in the garage; the right click should use up exactly
  // these five.
  for (int i = 0; i < 5; i++) tiles.push_back(garageItem(key));
  ASSERT_NE(tiles[0], nullptr);
  // Something standing outdoors: its tile is left out.
  Item* box = floorItem("plant", 6, 1);
  ASSERT_NE(box, nullptr);
  hold(tiles[0], heldFromGarage, 6, 2);
  pointAt(6, 2);
  ASSERT_TRUE(dispatch(hintHover));
  ASSERT_FALSE(hints().emphasised) << hints().message;
  EXPECT_EQ(hints().actionVerbs.at(hintRightButton), "Fill the floor");
  EXPECT_EQ(details(hintRightButton), "with this tile");
  EXPECT_EQ(world.manipulatedObject.get(), tiles[0]);  // the hover pass lays nothing

  std::vector<GridLocation> area;
  // The expected order comes from the facility's own flood fill from 6,2: the clicked tile comes
  // first, the plant's tile 6,1 is skipped, and the remaining tiles follow in fill order until
  // there is one for each of the five.
  facility->floodFillFloors(6, 2, area, false, floor);
  std::vector<GridLocation> expected{{6, 2}};
  for (const GridLocation& at : area) {
    if (expected.size() == tiles.size()) break;
    if (at == GridLocation{6, 2} || at == GridLocation{6, 1}) continue;
    expected.push_back(at);
  }
  ASSERT_EQ(expected.size(), tiles.size());
  EXPECT_TRUE(dispatch(hintRightClick));
  // With all five tiles laid the garage is empty, so nothing is left to hold.
  EXPECT_EQ(garageCount(key), 0);
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);  // the garage ran out
  std::vector<GridLocation> laid;
  for (Item* tile : tiles) {
    laid.push_back(GridLocation{tile->posX, tile->posY});
    EXPECT_EQ(facility->getTileAt(tile->posX, tile->posY)->items[slotFloor], tile);
    ASSERT_NE(facility->jobs.get(jobConstruction, tile), nullptr);
    // Each laid tile has a construction job with a requirement of 1200.
    EXPECT_DOUBLE_EQ(tile->backlog.get(jobConstruction)->req, 1200);
  }
  // The whole vector is compared, so the order in which the tiles are laid matters as well as
  // which tiles are used.
  EXPECT_EQ(laid, expected);
  // The tile under the plant keeps its earlier floor item and is not given a new one.
  EXPECT_EQ(facility->getTileAt(6, 1)->items[slotFloor], box);
}

}  // namespace
