// The worn-out walk over an item tree.
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/items/Item.h"

using namespace world_test;

namespace {

// Each test runs in a world whose game has already been started, so the registry and global state
// are ready to use.
class WornOutWalk : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
  }
  GlobalState& state() { return world.globalState; }
};

}  // namespace

TEST_F(WornOutWalk, WornOutWalkRemembersTheLastWornItemAndAnyAsic) {
  Item rack(world.registry.get("rack2x1x45U"));
  Item* asic = rack.contents.push_back(std::make_unique<Item>(world.registry.get("asic-BTC-1")));
  Item* pc = rack.contents.push_back(std::make_unique<Item>(world.registry.get("caseBlack")));
  Item* gpu = pc->contents.push_back(std::make_unique<Item>(world.registry.get("gpu-1060")));
  bool asicFlag = false;
  // Nothing is worn yet, so the walk finds no item and leaves the flag false.
  EXPECT_EQ(World::findWornOutItem(rack, state().datum, asicFlag), nullptr);
  EXPECT_FALSE(asicFlag);
  asic->wear = 1;
  gpu->wear = 1;
  // The gpu sits inside the case, which was added after the asic, so it is the last worn item the
  // walk reaches; the flag turns true because the worn asic was passed on the way.
  EXPECT_EQ(World::findWornOutItem(rack, state().datum, asicFlag), gpu) << "the last worn-out item of the walk";
  EXPECT_TRUE(asicFlag);
}
