// Placement inside racks and on desks, taking children out, full spans, drawing order and desk checks.
#include <gtest/gtest.h>

#include "ItemsTestSupport.h"

using namespace items_test;

namespace {

// A box type of the given size (twelfths) and stacking.
Object box(int cols, int height, int stacking) {
  // Only the type, both sizes and the stacking are set; every other member keeps its default, so a
  // box has no subtype unless the caller sets one, as the rack search table does with stRack.
  Object t;
  t.type = itFurniture;
  t.sizeColsU = cols;
  t.sizeHeightU = height;
  t.stacking = stacking;
  return t;
}

// Adds a new item of the given type to the holder through addTo and sets only its position along
// the holder and its height, leaving posY as constructed; the added child is returned so a test
// can refer to it afterwards.
Item* placeAt(Item& holder, Object* type, int along, int height) {
  Item* child = addTo(holder, new Item(type));
  child->posX = static_cast<int16_t>(along);
  child->posH = static_cast<int16_t>(height);
  return child;
}


}  // namespace

// Each case builds a fresh 24 x 48 holder with the case's stacking, places the listed children,
// then asks findRackSpace where one more item of the placed type would go, checking the verdict,
// the reason, the target and all three coordinates.
TEST(ItemPlacement, RackSearchTable) {
  // The types are static so the items that point at them stay valid across every case and every
  // test in this file.
  static Object unit = box(12, 12, stackAll);
  static Object onTop = box(12, 12, stackItOnTop);
  static Object wide = box(24, 4, stackAll);
  static Object shelf = box(24, 1, stackShelf);
  static Object notStacking = box(12, 12, stackNot);
  // A found place carries the reason reached so far: the default one when nothing else came up.
  const std::string kNote = "Cannot fit inside";
  // One child already in the rack: its type, its place along the rack and its height.
  struct Child {
    Object* type;
    int along, height;
  };
  struct Case {
    const char* what;
    int stacking;
    std::vector<Child> children;
    Object* placed;
    bool allowed;
    int along, height;
    std::string reason;
  } cases[] = {
      {"empty rack: floor, first place", stackInside, {}, &unit, true, 0, 0, kNote},
      {"second beside the first", stackInside, {{&unit, 0, 0}}, &unit, true, 12, 0, kNote},
      {"third on top of supporting ones", stackInside, {{&unit, 0, 0}, {&unit, 12, 0}}, &unit, true, 0, 12, kNote},
      {"full-width item rests on the sides", stackInside, {{&onTop, 0, 0}, {&onTop, 12, 0}}, &wide, true, 0, 12, kNote},
      {"children that do not stack leave their cells free", stackInside, {{&notStacking, 0, 0}}, &unit, true, 0, 0, kNote},
      {"shelf spacing noted when nothing fits", stackInside,
       {{&unit, 0, 0}, {&unit, 12, 0}, {&shelf, 0, 20}, {&unit, 0, 21}, {&unit, 12, 21}, {&unit, 0, 33}, {&unit, 12, 33}},
       &unit, false, 0, 0, "Cannot fit inside. Check shelf spacing?"},
      {"full rack", stackInside,
       {{&unit, 0, 0}, {&unit, 12, 0}, {&unit, 0, 12}, {&unit, 12, 12}, {&unit, 0, 24}, {&unit, 12, 24}, {&unit, 0, 36}, {&unit, 12, 36}},
       &wide, false, 0, 0, "Cannot fit inside"},
      {"heap: full", stackHeap, {{&unit, 0, 0}, {&unit, 12, 0}, {&unit, 0, 12}, {&unit, 12, 12}, {&unit, 0, 24}, {&unit, 12, 24}, {&unit, 0, 36}, {&unit, 12, 36}}, &unit, false, 0, 0, "Tile full"},
  };
  // Worked example for the shelf case: floor units fill heights 0 to 11, the shelf sits at 20, and
  // units fill 21 to 32 and 33 to 44. The gap from 12 to 20 is 8 tall and 45 to 48 is 3, both
  // under the 12 a unit needs, so nothing fits and the reason points at shelf spacing. In the full
  // rack, 8 units of 12 x 12 cover 24 x 48 exactly.
  for (const Case& c : cases) {
    // Rebuilt for each case so children of an earlier case never carry over; the rack dies at the
    // end of the iteration.
    Object rackType = box(24, 48, c.stacking);
    rackType.subtype = stRack;
    Item rack(&rackType);
    for (const Child& child : c.children) placeAt(rack, child.type, child.along, child.height);
    // A null second argument means no child is left out of the search.
    PlacementCheck check = rack.findRackSpace(c.placed, nullptr);
    EXPECT_EQ(check.allowed, c.allowed) << c.what;
    EXPECT_EQ(check.reason, c.reason) << c.what;
    // The rack itself is the target only for an allowed place; a refusal names no target.
    EXPECT_EQ(check.target, c.allowed ? &rack : nullptr) << c.what;
    EXPECT_EQ(check.posX, c.along) << c.what;
    // The rack is never turned here, so no case places anything along posY.
    EXPECT_EQ(check.posY, 0) << c.what;
    EXPECT_EQ(check.posH, c.height) << c.what;
  }
}

TEST(ItemPlacement, SupportReasonsWhenOnlyUnsupportedPlacesRemain) {
  // Floor full of items that take nothing on top; above them only unsupported places.
  static Object onTop = box(12, 12, stackItOnTop);
  static Object unit = box(12, 12, stackAll);
  // Both holders get the same floor: two items that take nothing on top cover all 24 columns at
  // heights 0 to 11, so the only room left, 12 to 23, has no support.
  for (int stacking : {stackInside, stackHeap}) {
    Object rackType = box(24, 24, stacking);
    Item rack(&rackType);
    placeAt(rack, &onTop, 0, 0);
    placeAt(rack, &onTop, 12, 0);
    PlacementCheck check = rack.findRackSpace(&unit, nullptr);
    EXPECT_FALSE(check.allowed);
    // The same layout gives a different refusal text in each stacking mode.
    EXPECT_EQ(check.reason, stacking == stackHeap ? "Cannot stack." : "No support underneath. Use shelves.");
    // In a heap even a full-width item needs support.
    Object wide = box(24, 4, stackAll);
    // Under stackInside the full-width box is allowed, resting on the sides as in the rack table.
    EXPECT_EQ(rack.findRackSpace(&wide, nullptr).allowed, stacking != stackHeap);
  }
}

// A real rack filled with PCs of one type, each placed where the search reports.
TEST(ItemPlacement, TwelvePCsFillARealRackAndOddOrientationsUsePosY) {
  std::unique_ptr<Item> rack(make("rack2x1x45U"));
  Object* pcType = typeOf("caseBlack");
  for (int i = 0; i < 12; i++) {
    PlacementCheck check = rack->findRackSpace(pcType, nullptr);
    ASSERT_TRUE(check.allowed) << i;
    // Worked example: the expectations put four PCs per level, 6 apart, and levels 12 high, so i =
    // 5 lands at posX 6, posH 12 and i = 11 at posX 18, posH 24.
    EXPECT_EQ(check.posX, (i % 4) * 6);
    EXPECT_EQ(check.posH, (i / 4) * 12);
    Item* pc = addTo(*rack, new Item(pcType));
    // The found place is copied onto the new PC so the next search sees it occupied.
    pc->posX = check.posX;
    pc->posH = check.posH;
  }
  // After twelve PCs no place is left.
  EXPECT_FALSE(rack->findRackSpace(pcType, nullptr).allowed);
  // Moving one of them: it is ignored, so its own place is found again.
  Item* last = rack->contents.all().back();
  EXPECT_TRUE(rack->findRackSpace(pcType, last).allowed);

  // An empty frame turned to orientation 1 with one PC at the origin.
  std::unique_ptr<Item> turned(make("frame2x1x45U"));
  turned->ori = 1;
  placeAt(*turned, pcType, 0, 0);
  PlacementCheck check = turned->findRackSpace(pcType, nullptr);
  EXPECT_EQ(check.posX, 0);
  // In this orientation the next free place moves along posY instead of posX.
  EXPECT_EQ(check.posY, 6);
}

TEST(ItemPlacement, DeskTable) {
  Object* pcType = typeOf("caseBlack");
  Object* frame = typeOf("frame2x1x45U");
  Object* desktop = typeOf("caseBlackDesktop");
  // A copy of the desktop case whose only difference is an empty tiltObject, so the last two cases
  // separate a case that has a tower form from one that has none.
  Object wideNoTilt = *desktop;
  wideNoTilt.tiltObject.clear();
  struct Case {
    const char* what;
    int ori;
    bool deskHasPC;
    bool ignoreIt;
    Object* placed;
    bool allowed;
    int x, y;
    std::string reason;
  } cases[] = {
      {"frame on a desk", 0, false, false, frame, false, 0, 0, "Only PC computers can be placed onto workstations"},
      {"second PC", 0, true, false, pcType, false, 0, 0, "Only one computer per workstation allowed"},
      {"moving the PC on the desk", 0, true, true, pcType, true, 1, 0, ""},
      {"orientation 1", 1, false, false, pcType, true, 0, 1, ""},
      {"orientation 2", 2, false, false, pcType, true, 19, 12, ""},
      {"orientation 3", 3, false, false, pcType, true, 13, 19, ""},
      {"desktop case with a tower form", 0, false, false, desktop, false, 0, 0,
       "Base is too big to fit. Rotate into tower configuration?"},
      {"wide case without one", 0, false, false, &wideNoTilt, false, 0, 0,
       "Too big to fit on the desk. Use PC with standard ATX Tower"},
  };
  // The two size cases rely on the desktop case being wider than 6; this guards that precondition
  // of the table.
  ASSERT_GT(desktop->sizeColsU, 6);
  for (const Case& c : cases) {
    Item desk(typeOf("desk"));
    desk.ori = static_cast<int16_t>(c.ori);
    // The PC is added only when the case asks for one; the moving case also passes it as the item
    // to leave out, which frees its own place.
    Item* onDesk = c.deskHasPC ? addTo(desk, new Item(pcType)) : nullptr;
    PlacementCheck check = desk.findRackSpace(c.placed, c.ignoreIt ? onDesk : nullptr);
    EXPECT_EQ(check.allowed, c.allowed) << c.what;
    EXPECT_EQ(check.reason, c.reason) << c.what;
    EXPECT_EQ(check.posX, c.x) << c.what;
    EXPECT_EQ(check.posY, c.y) << c.what;
    // Refusals leave all three coordinates at 0; every allowed place on a desk has height 14.
    EXPECT_EQ(check.posH, c.allowed ? 14 : 0) << c.what;
  }
}

TEST(ItemPlacement, SpansRemovalAndDrawingOrder) {
  static Object unit = box(12, 12, stackAll);
  static Object tall = box(12, 24, stackAll);
  static Object shelf = box(24, 1, stackShelf);
  Object rackType = box(24, 48, stackInside);
  Item rack(&rackType);
  Item* a = placeAt(rack, &unit, 0, 0);
  Item* b = placeAt(rack, &unit, 12, 0);
  // Two 12-wide units side by side at height 0 fill the whole 24-wide span at their top, height
  // 12.
  EXPECT_TRUE(rack.spanIsFullAtHeight(12));
  EXPECT_FALSE(rack.spanIsFullAtHeight(11));  // something rises above
  Item* c = placeAt(rack, &tall, 0, 12);
  // The tall box now rises from height 12 on the left, so the span there is no longer full.
  EXPECT_FALSE(rack.spanIsFullAtHeight(12));

  EXPECT_FALSE(rack.canRemove(a));  // c rests on it
  // Nothing rests on b yet.
  EXPECT_TRUE(rack.canRemove(b));
  EXPECT_TRUE(rack.canRemove(c));
  // The shelf at height 12 lies across both a and b.
  Item* s = placeAt(rack, &shelf, 0, 12);
  (void)s;
  EXPECT_TRUE(rack.canRemove(b));  // a shelf resting on it does not block
  auto pc = buildPC();
  EXPECT_TRUE(pc->canRemove(find(*pc, itMotherboard)));  // components come out freely

  // Drawing order: left and low first, whatever the insertion order.
  Item shuffled(&rackType);
  Item* top = placeAt(shuffled, &unit, 0, 12);
  Item* right = placeAt(shuffled, &unit, 12, 0);
  Item* left = placeAt(shuffled, &unit, 0, 0);
  // An item with a null type goes last.
  Item* bare = addTo(shuffled, new Item(nullptr));
  shuffled.sortContentsForDrawing();
  // Height is compared before position along: right at (12, 0) comes before top at (0, 12).
  EXPECT_EQ(shuffled.contents.all(), (std::vector<Item*>{left, right, top, bare}));

  // The rack was never sorted, so its first child is still a, which c rests on; removal through
  // this call does not ask canRemove.
  Item* loose = rack.contents.all()[0];
  std::unique_ptr<Item> removed = rack.removeComponentWhichCannotBeInHeap(loose);
  EXPECT_EQ(removed.get(), loose);
  EXPECT_EQ(rack.contents.size(), 3u);
  // A second call with the same item finds nothing to take out and returns null.
  EXPECT_EQ(rack.removeComponentWhichCannotBeInHeap(loose), nullptr);
}

// Each case fills one desk step by step; the status number grows with how far the desk is from
// ready.
TEST(ItemPlacement, DeskWorkStatus) {
  struct Case {
    const char* what;
    bool pc;
    bool drive;
    bool installing;
    std::string os;
    bool on;
    bool canWork;
    int status;
  } cases[] = {
      {"no computer", false, false, false, "", false, false, 2},
      {"no drive", true, false, false, "", false, false, 3},
      {"installing", true, true, true, "", false, false, 4},
      {"no system", true, true, false, "", false, false, 5},
      {"switched off", true, true, false, "WinOS", false, false, 6},
      {"ready", true, true, false, "WinOS", true, true, 0},
  };
  for (const Case& c : cases) {
    Item desk(typeOf("desk"));
    desk.posX = 4;
    desk.posY = 9;
    if (c.pc) {
      // An empty drive name builds the PC without a drive.
      auto pc = buildPC({.drive = c.drive ? "hdd-1TB" : "", .os = c.os});
      // An open backlog task on the drive is what marks it as installing.
      if (c.installing) find(*pc, itHDD)->backlog.set(2, 10);
      if (c.on) pc->powerUp(true, false, 0);
      addTo(desk, pc.release());
    }
    // status, x and y are in-out: the call only writes them when it finds a worse status than the
    // one passed in.
    int status = 0, x = -1, y = -1;
    EXPECT_EQ(desk.canWorkAtDesk(status, x, y), c.canWork) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
    // The desk's position is reported only for a non-zero status; a ready desk leaves x at -1.
    EXPECT_EQ(x, c.status ? 4 : -1) << c.what;
  }
  // Over two desks the worst status and its desk win.
  Item first(typeOf("desk")), second(typeOf("desk"));
  second.posX = 7;
  addTo(first, buildPC({.drive = ""}).release());
  addTo(second, buildPC().release());
  // The first desk has no drive (status 3); the second is installing (status 4), so the higher
  // number wins.
  find(second, itHDD)->backlog.set(3, 5);
  int status = 0, x = 0, y = 0;
  first.canWorkAtDesk(status, x, y);
  second.canWorkAtDesk(status, x, y);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(x, 7);
  first.canWorkAtDesk(status, x, y);
  // Calling the first desk again with status 4 in hand leaves both status and place alone.
  EXPECT_EQ(x, 7);  // a better status does not take the place
}

TEST(ItemPlacement, PositionsAndOrigins) {
  // A 10 x 10 grid whose only rule is its bounds.
  struct Grid {
    int w, h;
    bool isPositionValid(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  } grid{10, 10};
  Item bed(typeOf("bed"));  // 3 x 2 tiles
  bed.posX = 2;
  bed.posY = 2;
  // Worked example: the bed covers x 2 to 4 and y 2 to 3; grown by one tile that is x 1 to 5 and y
  // 1 to 4, so (1, 1) and (5, 4) are inside and (6, 4) is not.
  EXPECT_TRUE(bed.isPositionAdjacent(1, 1, grid));   // diagonal
  EXPECT_TRUE(bed.isPositionAdjacent(5, 4, grid));   // far corner grown by one
  EXPECT_FALSE(bed.isPositionAdjacent(6, 4, grid));
  EXPECT_TRUE(bed.isPositionAdjacent(3, 3, grid));   // footprint itself
  // Turned, the bed covers x 2 to 3 and y 2 to 4, grown to x 1 to 4 and y 1 to 5.
  bed.ori = 1;
  EXPECT_FALSE(bed.isPositionAdjacent(5, 4, grid));  // turned: 2 x 3
  EXPECT_TRUE(bed.isPositionAdjacent(4, 5, grid));
  bed.posX = 0;
  // With posX 0 the grown area reaches x = -1, but the grid rejects that tile.
  EXPECT_FALSE(bed.isPositionAdjacent(-1, 2, grid));  // off the grid

  EXPECT_TRUE(Item(typeOf("door")).isMovedByConstruction());
  EXPECT_FALSE(Item(typeOf("desk")).isMovedByConstruction());
  // Numbers with no name of their own fall back to "Unknown" followed by the number.
  const char* names[] = {"Storage", "Shop", "Facility", "Build", "Software", "Unknown 7"};
  int origins[] = {0, 1, 2, 3, 4, 7};
  for (int i = 0; i < 6; i++) EXPECT_EQ(origin2string(origins[i]), names[i]);
}
