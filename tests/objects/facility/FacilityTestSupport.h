// Shared by the facility tests: synthetic object types, items placed on a grid, and a company-free context with a clock.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "objects/catalogue/Object.h"
#include "objects/context/SimContextTestSupport.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"

namespace facility_test {

// Object types made for a test; each lives as long as the holder.
class Types {
public:
  Object& make(int type, int subtype, int stacking = stackNot) {
    Object& object = store.emplace_back();
    object.type = type;
    object.subtype = subtype;
    object.stacking = stacking;
    return object;
  }
  Object& floorTile(int kind) {
    Object& object = make(itInfrastructure, stFloorTile, stackNot);
    object.capacity = kind;
    return object;
  }
  // A PC case with that many fan slots (2 fans remove half of the heat).
  Object& pcCase(int fans) {
    Object& object = make(itCaseFrame, stPC, stackOnTop);
    for (int i = 0; i < fans; i++) object.slot.emplace_back(itFAN, 0, 0, 1, 1, "fan");
    return object;
  }

private:
  std::deque<Object> store;
};

// Items made for a test and deleted with the holder (unless handed to a facility with release()).
class Things {
public:
  Item* make(Object* type, int x = 0, int y = 0, int ori = 0) {
    Item* item = new Item(type);
    item->posX = static_cast<int16_t>(x);
    item->posY = static_cast<int16_t>(y);
    item->ori = static_cast<int16_t>(ori);
    owned.emplace_back(item);
    return item;
  }
  Item* release(Item* item) {
    for (auto& slot : owned)
      if (slot.get() == item) return slot.release();
    return item;
  }

private:
  std::deque<std::unique_ptr<Item>> owned;
};

// A clock, climate and coin market of its own for the length of a test; no company is installed. A facility
// the test works outside a step gets state.source() as its company's context.
class StateFixture : public ::testing::Test {
protected:
  // The default region's prices at the clock, as a company without a scenario gives them.
  BuildingPrices prices() const { return BuildingPrices{state.datum, 0.6, 100.0}; }

  sim_test::TestCompany state;
  Types types;
  Things things;
};

}  // namespace facility_test
