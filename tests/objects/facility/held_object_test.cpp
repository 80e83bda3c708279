// The held object: turning (wall items, desk PCs, case variants, rack contents), carrying places back, and what reset deletes.
#include <gtest/gtest.h>

#include "objects/facility/ManipulatedObject.h"
#include "objects/items/ItemsTestSupport.h"

namespace {

using items_test::addTo;
using items_test::catalogue;
using items_test::make;

TEST(HeldObject, TurningCyclesByStackingAndSwitchesCaseVariantsOnlyWhenAllowed) {
  struct {
    const char* key;
    bool allowTurn;
    std::vector<int> rotations;
    int typeChangesAt;  // turn (1-based) at which the type switches, 0 never
  } cases[] = {
      {"pictureRed", true, {1, 0, 1, 0}, 0},
      {"bed", true, {1, 2, 3, 0}, 0},
      {"caseBlack", true, {1, 2, 3, 0}, 4},
      {"caseBlack", false, {1, 2, 3, 0}, 0},
  };
  for (const auto& c : cases) {
    std::unique_ptr<Item> item(make(c.key));
    const Object* original = item->object;
    ManipulatedObject held;
    held.takeItem(item.get(), heldFromGarage);
    for (size_t turn = 0; turn < c.rotations.size(); turn++) {
      EXPECT_TRUE(held.rotate(catalogue(), c.allowTurn));
      EXPECT_EQ(held.rotation, c.rotations[turn]) << c.key << " turn " << turn + 1;
      bool changed = item->object != original;
      EXPECT_EQ(changed, c.typeChangesAt != 0 && static_cast<int>(turn) + 1 >= c.typeChangesAt) << c.key << " turn " << turn + 1;
    }
  }
  ManipulatedObject empty;
  EXPECT_FALSE(empty.rotate(catalogue(), true));
}

TEST(HeldObject, TurningARackMovesOnlyTheCopiesUntilPlaced) {
  std::unique_ptr<Item> rack(make("rack2x1x45U"));
  Item* first = addTo(*rack, make("caseBlack"));
  Item* second = addTo(*rack, make("caseBlack"));
  first->posX = 2;
  second->posX = 7;
  ManipulatedObject held;
  held.takeItem(rack.get(), heldFromFloor);
  ASSERT_EQ(held.childCopies.size(), 2u);
  int rackWidth = static_cast<int16_t>(rack->object->sizeColsU);
  int pcWidth = first->object->sizeColsU;
  held.rotate(catalogue(), true);
  std::vector<std::pair<int, int>> places;
  for (Item* copy : held.childCopies) places.push_back({copy->posX, copy->posY});
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, rackWidth - pcWidth - 7}, {0, rackWidth - pcWidth - 2}}));
  EXPECT_EQ(first->posX, 2) << "the real PCs stay until the rack is placed";
  held.rotate(catalogue(), true);
  places.clear();
  for (Item* copy : held.childCopies) places.push_back({copy->posX, copy->posY});
  std::sort(places.begin(), places.end());
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{rackWidth - pcWidth - 7, 0}, {rackWidth - pcWidth - 2, 0}}));
  rack->ori = static_cast<int16_t>(held.rotation);
  held.setChildrenPositions(rack.get());
  std::vector<int> xs;
  for (Item* child : rack->contents) xs.push_back(child->posX);
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, (std::vector<int>{rackWidth - pcWidth - 7, rackWidth - pcWidth - 2}));
  // A PC held out of the rack turns alone.
  held.setItemSubitem(rack.get(), first);
  held.rotate(catalogue(), true);
  EXPECT_EQ(held.childCopies[0]->ori, 2);
}

TEST(HeldObject, ResetDeletesOnlyWhatTheHandOwns) {
  std::unique_ptr<Item> floorItem(make("bed"));
  ManipulatedObject held;
  held.takeItem(floorItem.get(), heldFromFloor);
  held.setPosition(3, 4);
  held.reset();
  EXPECT_EQ(held.item, nullptr);
  EXPECT_EQ(held.rotation, 0);
  EXPECT_EQ(held.tileX, -1);
  EXPECT_EQ(held.tileY, -1);
  EXPECT_EQ(floorItem->object->name, catalogue().get("bed")->name) << "the floor item is untouched";

  // A shop sample is held as an owned copy; the sample stays in the shop, the copy goes with the hand.
  std::unique_ptr<Item> sample(make("caseBlack"));
  Item* copy = held.takeShopCopy(*sample);
  EXPECT_NE(copy, sample.get());
  EXPECT_EQ(held.source, heldFromShop);
  std::unique_ptr<Item> placed = held.releaseOwnedCopy();
  EXPECT_EQ(placed.get(), copy);
  held.reset();  // the placed copy is no longer the hand's to delete
  EXPECT_EQ(placed->object, sample->object);
  held.takeShopCopy(*sample);
  held.reset();  // deleting the copy here (leak check and sanitizers watch)
  EXPECT_EQ(held.releaseOwnedCopy(), nullptr);
}

}  // namespace
