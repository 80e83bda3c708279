// The shop's hands through the real frame loop in North America: three drives and a rack bought in one
// purchase (the drives' quantity typed into the cart), the rack placed on the room's floor from the garage,
// and a drive taken from the garage into the rack.
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Workstation.h"

#include <gtest/gtest.h>

namespace shop_hands_test {

class ShopHands : public HandsRig {};

TEST_F(ShopHands, DrivesAndARackAreBoughtAndTheRackPlaced) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  const Object* drive = hands::findShopType(*this, [](const Object& type) { return type.type == itHDD; });
  const Object* rack = hands::findShopType(*this, [](const Object& type) { return type.subtype == stRack; });
  ASSERT_NE(drive, nullptr);
  ASSERT_NE(rack, nullptr);
  const double before = cash();
  ASSERT_TRUE(hands::buy(*this, {{drive, 3}, {rack, 1}}));
  EXPECT_LT(cash(), before);
  EXPECT_EQ(hands::inGarage(*this, *drive), 3);
  EXPECT_EQ(hands::inGarage(*this, *rack), 1);
  EXPECT_FALSE(shop().isVisible());
  EXPECT_FALSE(garage().isVisible());

  // The rack goes to a chosen free tile, the farthest from the door where it fits.
  ASSERT_TRUE(hands::openGarage(*this));
  Item* placed = hands::takeFromPanel(*this, garage(), *rack);
  ASSERT_NE(placed, nullptr);
  int tx = -1, ty = -1;
  for (int y = room->getHeight() - 1; y >= 0 && tx < 0; y--)
    for (int x = room->getWidth() - 1; x >= 0 && tx < 0; x--) {
      const Tile* tile = room->getTileAt(x, y);
      if (tile && tile->indoor && !tile->items[slotFloor] && hands::placeHeldAt(*this, x, y)) tx = x, ty = y;
    }
  closeGarage();
  ASSERT_GE(tx, 0) << "no tile takes the rack: " << world().mouseHints.message;
  EXPECT_EQ(placed->posX, tx);
  EXPECT_EQ(placed->posY, ty);
  EXPECT_EQ(placed->object, rack);
  EXPECT_EQ(room->getTileAt(placed->posX, placed->posY)->items[slotFloor], placed);
  EXPECT_EQ(hands::inGarage(*this, *rack), 0);
  shot("hands_shop_rack");
}

}  // namespace shop_hands_test

namespace shop_hands_test {

TEST_F(ShopHands, ANewPcGoesOnABoughtDeskAndGetsItsSystemFromItsMenu) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  Item* desk = hands::buyAndPlaceDesk(*this, *room, "deskred");
  ASSERT_NE(desk, nullptr) << world().mouseHints.message;
  ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(*room, *desk); }, 600)) << "the desk is never set up";
  hands::pause(*this);
  Item* pc = hands::putNewPcOnDesk(*this, *desk);
  ASSERT_NE(pc, nullptr) << world().mouseHints.message;
  EXPECT_FALSE(garage().isVisible());
  ASSERT_TRUE(runUntil([&] { return !awaitsSetUp(*room, *pc) && !awaitsSetUp(*room, *desk); }, 600)) << "the PC is never set up";
  ASSERT_TRUE(hands::installOSFromMenu(*this, *pc, 0));
  Item* drive = hands::driveOf(*pc, world().globalState.datum);
  ASSERT_NE(drive, nullptr);
  EXPECT_EQ(drive->customData["os"], "WinOS");
  EXPECT_FALSE(world().contextMenu.isVisible());
  EXPECT_FALSE(world().software.isOpen());
  EXPECT_TRUE(hands::waitInstalled(*this, *drive));
  shot("hands_workstation");
}

}  // namespace shop_hands_test

namespace shop_hands_test {

// The shop's grid keeps its scroll from one tab to the next: after the longest list of parts was scrolled to its
// end, a shorter list shows from its end too, its top row cut off at the grid's top edge; its first part is
// still taken, the grid scrolled back up to it.
TEST_F(ShopHands, TheTopRowIsTakenAfterAnotherTabWasScrolledToItsEnd) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  ASSERT_TRUE(hands::openShop(*this));
  int longest = -1, shorter = -1;
  size_t longestCount = 0;
  for (int side = 0; side <= itFAN - itCaseFrame; side++)
    if (shop().getItems(topTabComponents, side).size() > longestCount) {
      longestCount = shop().getItems(topTabComponents, side).size();
      longest = side;
    }
  std::string sizes;
  for (int side = 0; side <= itFAN - itCaseFrame; side++) sizes += " " + std::to_string(shop().getItems(topTabComponents, side).size());
  for (int side = 0; side <= itFAN - itCaseFrame; side++) {
    const size_t count = shop().getItems(topTabComponents, side).size();
    if (side != longest && count > 5 && count < longestCount &&
        (shorter < 0 || count > shop().getItems(topTabComponents, shorter).size()))
      shorter = side;
  }
  ASSERT_GE(longest, 0);
  ASSERT_GE(shorter, 0) << "no second list long enough to scroll:" << sizes;
  const Object& last = *shop().getItems(topTabComponents, longest).back()->object;
  ASSERT_NE(hands::takeFromPanel(*this, shop(), last), nullptr) << "the longest list's last part";
  key(SDLK_ESCAPE);
  ASSERT_EQ(world().manipulatedObject.get(), nullptr);
  ASSERT_TRUE(hands::openShop(*this));
  const Object& first = *shop().getItems(topTabComponents, shorter).front()->object;
  Item* held = hands::takeFromPanel(*this, shop(), first);
  ASSERT_NE(held, nullptr) << "the shorter list's first part";
  EXPECT_EQ(held->object, &first);
}

}  // namespace shop_hands_test
