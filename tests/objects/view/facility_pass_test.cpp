// The facility pass: render counts of known scenes, culling, people on tiles, install marks, progress icons and the held-object guard.
#include "objects/view/FacilityDraw.h"
#include "objects/view/HeldObjectDrawGuard.h"
#include "objects/view/ViewTestRig.h"

#include <map>

namespace {

using view_test::ViewRig;

class FacilityPassTest : public ::testing::Test {
protected:
  ViewRig view;
};

// An empty 10 x 10 room: 100 floors; full back walls along the first row and column (the corner piece at
// (0, 0), 9 + 9 single walls and one end at each far corner); the front walls' feet along the last row and
// column (20); the tiles inside see the room behind and have no back walls.
constexpr int kEmptyRoomCopies = 100 + 1 + 9 + 9 + 1 + 1 + 20;

TEST_F(FacilityPassTest, RenderCountsOfKnownScenes) {
  view.makeFacility(10, 10);
  EXPECT_EQ(view.drawFacility(ViewRig::nowhere()), kEmptyRoomCopies);
  EXPECT_FALSE(view.world.globalState.tileCursorHasPosition());
  // The pointer over a tile: six cursor pieces with the tiles, then the four sides again, see-through.
  EXPECT_EQ(view.drawFacility(view.over(5, 5)), kEmptyRoomCopies + 6 + 4);
  // The floor colouring draws the plain tile instead of the floor picture: the same count.
  view.world.displayLayers.selected[layerFloorColouring] = floorTemperature;
  EXPECT_EQ(view.drawFacility(ViewRig::nowhere()), kEmptyRoomCopies);
  view.world.displayLayers.selected[layerFloorColouring] = 5;  // no floor at all
  EXPECT_EQ(view.drawFacility(ViewRig::nowhere()), kEmptyRoomCopies - 100);
  view.world.displayLayers.selected.clear();
  // Outdoors: the ground only.
  view.makeFacility(10, 10, false);
  EXPECT_EQ(view.drawFacility(ViewRig::nowhere()), 100);
  // Without a facility nothing is drawn.
  EXPECT_EQ(view.world.drawFacility(&view.camera(), 0, nullptr, ViewRig::nowhere(), 0), 0);
}

// A frame the loop will not present (after a slow one) copies no pixels of the room or the ground, so that a
// slow machine catches up, but it counts the same copies and still finds the tile under the pointer.
TEST_F(FacilityPassTest, AFrameNotPresentedCountsTheSameAndCopiesNoPixels) {
  auto litPixels = [&] {
    SDL_LockSurface(view.surface);
    int lit = 0;
    const auto* pixels = static_cast<const uint32_t*>(view.surface->pixels);
    for (int i = 0; i < view.surface->w * view.surface->h; i++) lit += (pixels[i] & 0xffffff00u) != 0 ? 1 : 0;
    SDL_UnlockSurface(view.surface);
    return lit;
  };
  for (bool indoor : {true, false}) {
    view.makeFacility(10, 10, indoor);
    view.camera().skipFrames = 0;
    view.clear();
    const int presented = view.drawFacility(view.over(5, 5));
    EXPECT_GT(litPixels(), 1000) << "indoor " << indoor;
    view.world.globalState.invalidateTileCursorPosition();
    view.camera().skipFrames = 1;
    view.clear();
    EXPECT_EQ(view.drawFacility(view.over(5, 5)), presented) << "indoor " << indoor;
    EXPECT_TRUE(view.world.globalState.tileCursorHasPosition());
    EXPECT_EQ(litPixels(), 0) << "indoor " << indoor;
  }
}

TEST_F(FacilityPassTest, TilesBelowTheViewAreCulledWithTheWallMargin) {
  struct Case {
    int zoom;
    int belowBottom;  // how far the tile's top lies below the view's bottom edge
    bool indoor;
    bool drawn;
  } cases[] = {
      {1, 100, true, true},     // its walls reach into the view
      {1, 250, true, false},    // beyond the margin
      {2, 300, true, true},     // the margin grows with the zoom
      {2, 450, true, false},    //
      {1, 10, false, false},    // flat ground below the edge: the background pass culls it too
      {1, -10, false, true},    // ground just inside
  };
  for (const Case& c : cases) {
    Facility* facility = view.makeFacility(1, 1, c.indoor);
    if (c.indoor) {
      Tile* tile = facility->getTileAt(0, 0);
      for (int& wall : tile->walls) wall = 1;
    }
    view.camera().zoom = static_cast<float>(c.zoom);
    view.camera().viewY = view.camera().renderHeight + c.belowBottom;
    view.camera().viewX = 0;
    int copies = view.drawFacility(SDL_Point{-100, 400});
    ASSERT_EQ(World::getTargetRect(view.camera(), 0, 0).y, view.camera().renderHeight + c.belowBottom) << "the camera moved";
    EXPECT_EQ(copies > 0, c.drawn) << "zoom " << c.zoom << ", " << c.belowBottom << " below";
    if (!c.indoor) {
      EXPECT_EQ(view.world.drawFacilityBackground(&view.camera(), 0, facility, nullptr, SDL_Point{-100, 400}), c.drawn ? 1 : 0);
    }
  }
}

TEST_F(FacilityPassTest, PeopleAreListedOnTheirTiles) {
  Facility* facility = view.makeFacility(10, 10);
  struct Case {
    double x, y;
    int pose, direction;
    GridLocation tile;
  } cases[] = {
      {4.2, 5.0, 3, 7, {6, 6}},  // sitting facing 7: one tile further
      {4.2, 5.0, 3, 1, {6, 6}},
      {4.2, 5.0, 3, 2, {5, 5}},
      {4.2, 5.0, 1, 7, {5, 5}},  // walking: where it is
      {3.0, 3.0, 0, 0, {3, 3}},
  };
  std::vector<Person*> people;
  for (const Case& c : cases) people.push_back(view.addPerson(facility, c.x, c.y, c.pose, c.direction));
  std::vector<float> before;
  for (Person* p : people) before.push_back(p->sprite->getDrawCounter());
  std::multimap<GridLocation, Person*> tilePersons;
  view.world.markPersonTiles(tilePersons, facility, 0.25f);
  ASSERT_EQ(tilePersons.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); i++) {
    bool found = false;
    for (auto [at, person] : tilePersons) found = found || (person == people[i] && at == cases[i].tile);
    EXPECT_TRUE(found) << i;
    EXPECT_NEAR(people[i]->sprite->getDrawCounter(), before[i] + 0.25f, 1e-4) << i;
  }
}

TEST_F(FacilityPassTest, PeopleCountOnTilesAndUnderTheCursor) {
  Facility* facility = view.makeFacility(10, 10);
  Person* a = view.addPerson(facility, 3, 3);
  Person* b = view.addPerson(facility, 3, 3);
  // A third one steps from (2, 3) onto (3, 3): drawn on (2, 3), it marks (3, 3) as its next tile.
  Person* walker = view.addPerson(facility, 2, 3, poseWalking, 0);
  walker->walkDirection = GridLocation{1, 0};
  view.drawFacility(view.over(3, 3));
  EXPECT_EQ(facility->getTileAt(3, 3)->personCount, 3);
  EXPECT_EQ(facility->getTileAt(2, 3)->personCount, 1);
  EXPECT_EQ(facility->getTileAt(5, 5)->personCount, 0);
  std::vector<Person*> under(view.world.globalState.personsUnderCursor.begin(), view.world.globalState.personsUnderCursor.end());
  EXPECT_EQ(under.size(), 2u);
  EXPECT_NE(std::find(under.begin(), under.end(), a), under.end());
  EXPECT_NE(std::find(under.begin(), under.end(), b), under.end());
  // The next frame counts again from the marks, it does not add up.
  view.drawFacility(ViewRig::nowhere());
  EXPECT_EQ(facility->getTileAt(3, 3)->personCount, 3);
  EXPECT_EQ(view.world.globalState.personsUnderCursor.size(), 0u);
}

TEST_F(FacilityPassTest, InstallJobsMarkTheCaseAboveTheDrive) {
  Facility* facility = view.makeFacility(10, 10);
  World& world = view.world;
  Item* desk = world.setupObject(facility, "desk", 0, 4, 4, 0);
  ASSERT_NE(desk, nullptr);
  Item* pc = desk->contents.push_back(world.setupPC());
  ASSERT_NE(pc, nullptr);
  ASSERT_EQ(pc->type()->type, itCaseFrame);
  Item* drive = nullptr;
  pc->recursiveIterate([&](Item& item) {
    if (item.name.find("250") != std::string::npos) drive = &item;
    return true;
  });
  ASSERT_NE(drive, nullptr);
  facility->jobs.add(Job(jobInstallWinOS, drive, GridLocation{4, 4}));
  // An order on a tile with nothing standing on it marks nothing.
  Item stray(nullptr);
  facility->jobs.add(Job(jobInstallLinux, &stray, GridLocation{8, 8}));
  world.markInstallJobs(facility, jobInstallWinOS);
  world.markInstallJobs(facility, jobInstallLinux);
  ASSERT_EQ(world.facilityFrame.jobMarks.size(), 1u);
  const auto& [marked, mark] = *world.facilityFrame.jobMarks.begin();
  EXPECT_EQ(marked, pc);
  EXPECT_EQ(mark.jobItem, drive);
  EXPECT_EQ(mark.rect.x, -1);
  EXPECT_EQ(mark.alpha, 255);
  facility->jobs.removeItem(&stray);
}

TEST_F(FacilityPassTest, ProgressAndWornOutIcons) {
  view.makeFacility(4, 4);
  World& world = view.world;
  Item working(nullptr), worn(nullptr);
  worn.drawWearOutIcon = true;
  struct Case {
    SDL_Rect rect;
    Item* item;
    double clock;
    int copies;
  } cases[] = {
      {{-1, 0, 40, 40}, &working, 0, 0},    // not drawn this frame
      {{100, 100, 40, 40}, &working, 0, 2},  // icon and bar
      {{100, 100, 40, 40}, &worn, 0, 0},     // the worn-out mark blinks: off at 0
      {{100, 100, 40, 40}, &worn, 1.0, 1},   // phase 0.5: on
      {{100, 100, 40, 40}, &worn, 2.4, 0},   // phase 0.2: off
  };
  for (const Case& c : cases) {
    world.facilityFrame.jobMarks.clear();
    world.facilityFrame.jobMarks[c.item] = JobMark{c.rect, 50, c.item};
    world.globalState.effectClock = c.clock;
    EXPECT_EQ(world.drawFacilityProgressIcons(&view.camera()), c.copies) << c.clock;
  }
}

TEST_F(FacilityPassTest, HeldObjectGuardPutsEverythingBack) {
  Facility* facility = view.makeFacility(10, 10);
  World& world = view.world;
  ManipulatedObject& held = world.manipulatedObject;
  Item* rack = world.setupObject(facility, "rack2x1x45U", 0, 2, 2, 0);
  Item* desk = world.setupObject(facility, "desk", 0, 6, 6, 0);
  ASSERT_TRUE(rack && desk);
  Item* inRack = rack->contents.push_back(world.setupPC());
  inRack->name = "rack PC";
  auto loose = world.setupPC();
  loose->name = "loose PC";
  loose->posX = 1;
  loose->posY = 2;
  loose->posH = 3;

  // Allowed into the rack: the loose PC is shown inside it, green, at the check's place.
  held.takeItem(loose.get(), heldFromGarage);
  PlacementCheck into;
  into.allowed = true;
  into.target = rack;
  into.posX = 7;
  into.posY = 8;
  into.posH = 9;
  {
    HeldObjectDrawGuard guard(held, into, rack, false);
    ASSERT_EQ(rack->contents.size(), 2u);
    EXPECT_EQ(rack->contents.back(), loose.get());
    EXPECT_EQ(loose->name, kMakeItGreen);
    EXPECT_EQ(loose->posX, 7);
    EXPECT_EQ(loose->posH, 9);
  }
  EXPECT_EQ(rack->contents.size(), 1u);
  EXPECT_EQ(loose->name, "loose PC");
  EXPECT_EQ(loose->posX, 1);
  EXPECT_EQ(loose->posY, 2);
  EXPECT_EQ(loose->posH, 3);
  {
    HeldObjectDrawGuard other(held, into, desk, false);  // another item: nothing changes
    EXPECT_EQ(desk->contents.size(), 0u);
    EXPECT_EQ(loose->name, "loose PC");
  }

  // A PC taken out of the rack: hidden in its old place, green where it would go back.
  held.reset();
  held.setItemSubitem(rack, inRack);
  const Object* type = inRack->object;
  {
    HeldObjectDrawGuard away(held, PlacementCheck{}, rack, false);
    EXPECT_EQ(inRack->object, nullptr);
  }
  EXPECT_EQ(inRack->object, type);
  {
    HeldObjectDrawGuard atCursor(held, PlacementCheck{}, rack, true);
    EXPECT_EQ(inRack->name, kMakeItGreen);
    EXPECT_EQ(inRack->object, type);
  }
  EXPECT_EQ(inRack->name, "rack PC");
  // Put back into its own rack at the cursor: both marks, both undone.
  into.target = rack;
  {
    HeldObjectDrawGuard back(held, into, rack, true);
    EXPECT_EQ(rack->contents.size(), 2u);
    EXPECT_EQ(inRack->name, kMakeItGreen);
  }
  ASSERT_EQ(rack->contents.size(), 1u);
  EXPECT_EQ(rack->contents[0], inRack);
  EXPECT_EQ(inRack->name, "rack PC");
  held.reset();
}

TEST_F(FacilityPassTest, HeldRackFollowsThePointerAndLosesItsTargetOffTheGrid) {
  Facility* facility = view.makeFacility(10, 10);
  World& world = view.world;
  auto rack = world.setupComponent("rack2x1x45U", 0, 0, 0, 0);
  world.manipulatedObject.takeItem(rack.get(), heldFromGarage);
  // The rack may stand there (free air on its side), so it is drawn on its tiles.
  PlacementCheck check = world.canPlaceObject(facility, world.manipulatedObject.getSelector(), 3, 3);
  EXPECT_TRUE(check.allowed) << check.reason;
  view.drawFacility(view.over(3, 3));
  EXPECT_EQ(world.manipulatedObject.tileX, 3);
  EXPECT_TRUE(world.globalState.tileCursorHasPosition());
  view.drawFacility(ViewRig::nowhere());
  EXPECT_EQ(world.manipulatedObject.tileX, -1);
  world.manipulatedObject.reset();
}

}  // namespace
