// Shared by the context menu tests: a new game with a plain facility of our own, items made where each test needs
// them, and the pointer as the menu drawing would leave it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"

namespace menu_test {

class MenuTest : public world_test::WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    world.globalState.finance.exchangeRate = 1;
    world.globalState.setMoneyUSD(1000);
    facility = world.globalState.addFacility();
    facility->building.name = "Test room";
    facility->setSize(12, 12, 6);
    facility->addBuilding(0, 0, 12, 12, 3);
    facility->updateLights(0, 0, 12, 12);
    world.globalState.setCurrentFacility(facility, true);
  }

  double now() const { return world.globalState.datum; }
  Shop& garage() { return *world.globalState.garage; }
  Item* floorItem(const std::string& key, int x, int y) {
    Item* item = world.setupObject(facility, key, 0, x, y, 0);
    EXPECT_NE(item, nullptr) << key;
    return item;
  }
  // The starting PC (case, board, CPU, RAM, drive, supply), unplaced.
  std::unique_ptr<Item> pc() {
    std::unique_ptr<Item> made = world.setupPC();
    EXPECT_NE(made, nullptr);
    made->name = "Rig";
    return made;
  }
  Item* floorPC(int x, int y) {
    Item* item = pc().release();
    item->posX = static_cast<int16_t>(x);
    item->posY = static_cast<int16_t>(y);
    facility->items.push_back(item);
    facility->setupItemAfterPlacingOnFloor(item);
    return item;
  }
  Item* inRack(Item* rack, std::unique_ptr<Item> item) {
    PlacementCheck space = rack->findRackSpace(item->object, nullptr);
    EXPECT_TRUE(space.allowed);
    item->posX = space.posX;
    item->posY = space.posY;
    item->posH = space.posH;
    return rack->contents.push_back(std::move(item));
  }
  // Fills the rack until one rig rests on another; gives the one below (lower) and the one on it (upper).
  void stackedRigs(Item* rack, Item*& lower, Item*& upper) {
    lower = upper = nullptr;
    for (int i = 0; i < 8 && !lower; i++) {
      Item* added = inRack(rack, pc());
      for (Item* child : rack->contents)
        if (!rack->canRemove(child)) lower = child;
      if (lower) upper = added;
    }
    ASSERT_NE(lower, nullptr) << "the rack never stacked one rig on another";
  }
  Item* inGarage(std::unique_ptr<Item> item) { return garage().addItem(std::move(item), false); }
  std::unique_ptr<Item> make(const std::string& key) {
    auto item = std::make_unique<Item>(world.registry.get(key));
    item->name = key;
    item->purchase(now());
    item->setShopPriceUSD(now(), 1);
    return item;
  }
  // The first child of that item type anywhere in the tree.
  static Item* part(Item* root, int itemType) {
    Item* found = nullptr;
    root->recursiveIterate([&](Item& it) {
      if (it.type() && it.type()->type == itemType && !found) found = &it;
      return true;
    });
    return found;
  }

  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const ContextMenuItem& entry : world.contextMenu.entries) out.push_back(entry.label);
    return out;
  }
  ContextMenuItem* entry(const std::string& label) {
    for (ContextMenuItem& e : world.contextMenu.entries)
      if (e.label == label) return &e;
    return nullptr;
  }
  int indexOf(const std::string& label) const {
    for (size_t i = 0; i < world.contextMenu.entries.size(); i++)
      if (world.contextMenu.entries[i].label == label) return static_cast<int>(i);
    return -1;
  }
  // The pointer over an entry (as the menu drawing leaves it), then the event.
  bool pointAt(int index, int button) {
    world.mouseHints.clear();
    world.contextMenu.mouseInside = true;
    world.contextMenu.mouseEntry = index;
    world.contextMenu.partUnderMouse = nullptr;
    return world.onMouseActionContextMenu(SDL_Point{0, 0}, button);
  }
  bool click(const std::string& label, int button = 1) {
    const int index = indexOf(label);
    EXPECT_GE(index, 0) << label;
    return pointAt(index, button);
  }

  Facility* facility = nullptr;
};

}  // namespace menu_test
