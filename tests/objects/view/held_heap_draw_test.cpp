// The facility pass while a held PC over a floor PC makes the placement check gather the floor PC into a heap.
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/view/ViewTestRig.h"

namespace {

using view_test::ViewRig;

TEST(HeldHeapDraw, FramesOverAFloorItemThatBecomesAHeapDrawTheHeapAndGiveTheHeldBack) {
  ViewRig view;
  World& world = view.world;
  Facility* facility = view.makeFacility(10, 10);
  std::unique_ptr<Item> standing = world.setupPC();
  standing->posX = 4;
  standing->posY = 4;
  Item* floorPC = standing.release();
  facility->items.push_back(floorPC);
  facility->setItemTiles(floorPC);
  facility->selection = ItemSelector{floorPC, nullptr};

  std::unique_ptr<Item> heldPC = world.setupPC();
  world.manipulatedObject.takeItem(heldPC.get(), heldFromGarage);
  for (int frame = 0; frame < 3; frame++) {
    SCOPED_TRACE(frame);
    EXPECT_GT(view.drawFacility(view.over(4, 4)), 0);
    Item* heap = facility->getTileAt(4, 4)->items[slotFloor];
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(heap->type()->type, itHeap);
    // The held PC was shown inside the heap only while the heap was drawn.
    ASSERT_EQ(heap->contents.size(), 1u);
    EXPECT_EQ(heap->contents[0], floorPC);
    EXPECT_EQ(facility->items.size(), 1u);
    EXPECT_NE(facility->selection.item, floorPC);  // never the old floor item as a floor item
  }
  world.manipulatedObject.reset();
}

}  // namespace
