// Shared by the placing tests: a started company with one small room, items made into the garage, the hand and the floor.
#pragma once

#include <memory>
#include <string>

#include "WorldTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"

namespace world_test {

class WorldPlaceTest : public WorldTest {
public:
  // A company with an 8 x 8 plot whose columns 0 to 4 are one indoor room; that plot is the current facility.
  void SetUp() override {
    WorldTest::SetUp();
    world.globalState.startNewGame(at(2020, 1, 19), world.registry);
    world.globalState.finance.exchangeRate = 1;
    facility = world.globalState.addFacility();
    facility->setSize(8, 8, 6);
    facility->addBuilding(0, 0, 5, 8, 3);
    facility->updateLights(0, 0, 8, 8);
    world.globalState.setCurrentFacility(facility, true);
    World::shiftRackPlacements = 0;
  }
  void TearDown() override { world.manipulatedObject.reset(); }

  Shop& garage() { return *world.globalState.garage; }
  Item* toGarage(std::unique_ptr<Item> item) { return garage().addItem(std::move(item), false); }
  Item* garageItem(const std::string& key) { return toGarage(world.setupComponent(key, 0, 0, 0, 0)); }
  Item* garagePC() { return toGarage(world.setupPC()); }
  Item* floorItem(const std::string& key, int x, int y, int ori = 0) { return world.setupObject(facility, key, ori, x, y, 0); }
  // Takes the item into the hand with its first tile at (x, y).
  void hold(Item* item, int source, int x, int y, int rotation = 0) {
    world.manipulatedObject.takeItem(item, source);
    world.manipulatedObject.rotation = rotation;
    world.manipulatedObject.setPosition(x, y);
  }
  PlacementCheck check(int x, int y) { return world.canPlaceObject(facility, world.manipulatedObject.getSelector(), x, y); }
  // Checks the held thing at (x, y) and puts it down there; the check's answer.
  PlacementCheck place(int x, int y) {
    world.manipulatedObject.setPosition(x, y);
    PlacementCheck answer = check(x, y);
    if (answer.allowed) world.placeObjectIntoFacility(facility, world.manipulatedObject.getSelector(), answer);
    return answer;
  }
  int garageCount(const std::string& key) {
    const Object* type = world.registry.get(key);
    int n = 0;
    for (const auto& [section, list] : garage().sections)
      for (const Item* item : list) n += item->object == type;
    return n;
  }

  Facility* facility = nullptr;
};

}  // namespace world_test
