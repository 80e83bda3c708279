// A new player's first build-out: buy a rack, PCs and a desk, place the rack, fill it with CTRL, put a PC on the desk.
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/context/GoalIds.h"

using namespace world_test;

namespace {

class WorldPlaceNewUser : public WorldTest {
protected:
  // The first tile where the held thing may go, straight onto the floor (or into a container when wanted).
  bool findPlace(Facility* facility, bool intoContainer, int& x, int& y) {
    for (y = 0; y < facility->getHeight(); y++)
      for (x = 0; x < facility->getWidth(); x++) {
        world.manipulatedObject.setPosition(x, y);
        PlacementCheck answer = world.canPlaceObject(facility, world.manipulatedObject.getSelector(), x, y);
        if (answer.allowed && (answer.target != nullptr) == intoContainer) return true;
      }
    return false;
  }
  Item* fromGarage(const std::string& key) {
    Object* type = world.registry.get(key);
    return type ? world.globalState.garage->findMatchingItem(*type, world.registry, 0) : nullptr;
  }
};

}  // namespace

TEST_F(WorldPlaceNewUser, RackFilledWithCtrlAndAPCOnADesk) {
  startGame(0);
  Facility* room = world.globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);

  // The shopping: one rack, one desk and six PCs go through the cart into the garage.
  Cart& cart = *world.globalState.cart;
  cart.clear();
  for (const char* key : {"rack2x1x45U", "desk"}) {
    auto item = std::make_unique<Item>(world.registry.get(key));
    item->name = item->object->name;
    item->price = 100;
    cart.addItem(std::move(item));
  }
  auto pc = world.setupPC();
  pc->price = 300;
  cart.addItem(std::move(pc))->count = 6;
  cart.sumTotals([this](double usd) { return world.globalState.getLocalAmount(usd); });
  world.globalState.setMoneyUSD(10000);
  ShopWindow::purchaseCart(cart, context());
  ASSERT_NE(fromGarage("rack2x1x45U"), nullptr);
  ASSERT_NE(fromGarage("caseBlack"), nullptr);

  // The rack goes on a free spot with room to breathe.
  Item* rack = fromGarage("rack2x1x45U");
  world.manipulatedObject.takeItem(rack, heldFromGarage);
  int x = 0, y = 0;
  ASSERT_TRUE(findPlace(room, false, x, y));
  world.placeObjectIntoFacility(room, world.manipulatedObject.getSelector(),
                                world.canPlaceObject(room, world.manipulatedObject.getSelector(), x, y));
  ASSERT_EQ(room->getTileAt(x, y)->items[slotFloor], rack);
  EXPECT_EQ(fromGarage("rack2x1x45U"), nullptr);

  // One PC held over the rack, CTRL: the rack takes PCs until the garage's run out (one stays for the desk).
  Item* first = fromGarage("caseBlack");
  world.manipulatedObject.takeItem(first, heldFromGarage);
  world.manipulatedObject.setPosition(x, y);
  PlacementCheck intoRack = world.canPlaceObject(room, world.manipulatedObject.getSelector(), x, y);
  ASSERT_TRUE(intoRack.allowed) << intoRack.reason;
  ASSERT_EQ(intoRack.target, rack);
  world.fillTheRackWithCtrl(room, world.manipulatedObject.getSelector(), intoRack);
  const int inRack = rack->getChildrenCountOfType(itCaseFrame, stPC);
  EXPECT_EQ(inRack, 6);
  EXPECT_EQ(fromGarage("caseBlack"), nullptr);

  // The desk on the floor, then a PC onto it.
  Item* desk = fromGarage("desk");
  ASSERT_NE(desk, nullptr);
  world.manipulatedObject.takeItem(desk, heldFromGarage);
  ASSERT_TRUE(findPlace(room, false, x, y));
  world.placeObjectIntoFacility(room, world.manipulatedObject.getSelector(),
                                world.canPlaceObject(room, world.manipulatedObject.getSelector(), x, y));
  // The rack took every PC: one more comes through the cart for the desk.
  auto spare = world.setupPC();
  spare->price = 300;
  cart.addItem(std::move(spare));
  cart.sumTotals([this](double usd) { return world.globalState.getLocalAmount(usd); });
  ShopWindow::purchaseCart(cart, context());
  ASSERT_NE(fromGarage("caseBlack"), nullptr);
  world.manipulatedObject.takeItem(fromGarage("caseBlack"), heldFromGarage);
  Item* onDesk = world.manipulatedObject.get();
  world.manipulatedObject.setPosition(desk->posX, desk->posY);
  PlacementCheck ontoDesk = world.canPlaceObject(room, world.manipulatedObject.getSelector(), desk->posX, desk->posY);
  ASSERT_TRUE(ontoDesk.allowed) << ontoDesk.reason;
  ASSERT_EQ(ontoDesk.target, desk);
  world.placeObjectIntoFacility(room, world.manipulatedObject.getSelector(), ontoDesk);
  ASSERT_EQ(desk->contents.size(), 1u);
  EXPECT_EQ(desk->contents[0], onDesk);
  EXPECT_TRUE(world.globalState.scenario.challengeCompleted.count(goalPcOntoWorkstation));
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);

  // Every placed PC waits for its set-up; the founder gets to work as the game runs.
  for (Item* placed : rack->contents) EXPECT_NE(room->jobs.get(jobSetUpMovedObjects, placed), nullptr);
  EXPECT_NE(room->jobs.get(jobSetUpMovedObjects, onDesk), nullptr);
  world.globalState.clock.speed = 60;
  frames(300, 0.05);
  EXPECT_EQ(room->getTileAt(desk->posX, desk->posY)->items[slotFloor], desk);
}
