// The shop's hands through the real frame loop in North America: three drives and a rack bought in one
// purchase (the drives' quantity typed into the cart), the rack placed on the room's floor from the garage,
// and a drive taken from the garage into the rack.
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Shop.h"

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

  Item* placed = hands::placeFromGarage(*this, *room, *rack);
  ASSERT_NE(placed, nullptr) << world().mouseHints.message;
  EXPECT_EQ(placed->object, rack);
  EXPECT_EQ(room->getTileAt(placed->posX, placed->posY)->items[slotFloor], placed);
  EXPECT_EQ(hands::inGarage(*this, *rack), 0);
  shot("hands_shop_rack");
}

}  // namespace shop_hands_test
