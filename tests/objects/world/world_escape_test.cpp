// The Escape key in a running game: it closes the thing in front, one step a press, and only opens the pause
// window when nothing else is open.
#include "objects/shop/Shop.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::WorldTest;

class Escape : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0, 3);
    world.phone.visible = false;
    held = world.setupComponent("rack2x1x45U", 0, 0, 0, 0);
  }
  void TearDown() override { world.manipulatedObject.reset(); }
  void openMenu() {
    ContextMenuItem entry;
    entry.label = "Cancel";
    world.contextMenu.addItem(entry);
  }
  void hold() { world.manipulatedObject.takeItem(held.get(), heldFromGarage); }
  Shop& shop() { return *world.globalState.shop; }
  Shop& garage() { return *world.globalState.garage; }

  std::unique_ptr<Item> held;
};

TEST_F(Escape, EachPressClosesTheFrontmostThingAndThePauseWindowComesLast) {
  // A held rack over an open context menu over the garage's build screen: four presses take them away in
  // the game's order, the fifth opens the pause window.
  garage().mode = shopCatalogue;
  garage().build.setActive(buildTabBuild);
  hold();
  openMenu();

  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(world.contextMenu.isVisible()) << "the menu goes first";
  EXPECT_NE(world.manipulatedObject.item, nullptr);
  EXPECT_FALSE(world.pauseWindow.isVisible());

  EXPECT_TRUE(world.esc());
  EXPECT_EQ(world.manipulatedObject.item, nullptr) << "then the held item is let go";
  EXPECT_TRUE(garage().build.isVisible());

  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(garage().build.isVisible()) << "then the build screen, the garage stays";
  EXPECT_TRUE(garage().isVisible());

  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(garage().isVisible());
  EXPECT_FALSE(world.pauseWindow.isVisible());

  EXPECT_TRUE(world.esc());
  EXPECT_TRUE(world.pauseWindow.isVisible()) << "with nothing open, the pause window";
}

TEST_F(Escape, InTheShopTheFirstPressOnlyLetsGoOfTheHeldItem) {
  shop().mode = shopCatalogue;
  hold();
  EXPECT_TRUE(world.esc());
  EXPECT_EQ(world.manipulatedObject.item, nullptr);
  EXPECT_TRUE(shop().isVisible());
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(shop().isVisible());
  EXPECT_FALSE(world.pauseWindow.isVisible());
}

TEST_F(Escape, AnOpenTextEntryKeepsTheKeyAndClosingTheScreensStopsItAndTheMenu) {
  openMenu();
  world.textInput.active = true;
  EXPECT_TRUE(world.esc());
  EXPECT_TRUE(world.textInput.active);
  EXPECT_TRUE(world.contextMenu.isVisible()) << "the entry takes the key; nothing behind it closes";

  EXPECT_TRUE(world.closeScreens());
  EXPECT_FALSE(world.textInput.active);
  EXPECT_FALSE(world.contextMenu.isVisible());
  EXPECT_FALSE(world.pauseWindow.isVisible());
}

}  // namespace
