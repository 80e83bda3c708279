// The pointer over the open context menu (hints, left and right clicks, refused entries, clicks outside), over the
// parts of its picture, and over the build panels' close button; and a new player's sale through the menu.
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "objects/facility/ManipulatedObject.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/widgets/Button.h"
#include "../shop/ShopCounts.h"

using namespace menu_test;

namespace {

class ContextPointer : public MenuTest {
protected:
  // A menu of three hand-made entries, counting the callbacks that ran.
  void handMadeMenu() {
    world.contextMenu.close();
    world.contextMenu.reset();
    ContextMenuItem plain;
    plain.label = "Plain";
    plain.leftSubText = "left detail";
    plain.rightVerb = "Other";
    plain.rightSubText = "right detail";
    plain.hoverMessage = "What it does";
    plain.onLeftClick = [this](World&) {
      ++lefts;
      return leftCloses;
    };
    plain.onRightClick = [this](World&) {
      ++rights;
      return true;
    };
    ContextMenuItem refused;
    refused.label = "Refused";
    refused.hoverMessage = "never shown";
    refused.disabledReason = "Not now.";
    refused.onLeftClick = refused.onRightClick = [this](World&) {
      ++lefts;
      return true;
    };
    ContextMenuItem closing;
    closing.label = "Rebuild";
    // Rebuilds the menu from inside its own callback: the entry that ran is gone afterwards.
    closing.onLeftClick = [this](World& w) {
      ++lefts;
      w.contextMenu.close();
      ContextMenuItem fresh;
      fresh.label = "Fresh";
      w.contextMenu.addItem(fresh);
      return false;
    };
    world.contextMenu.addItem(plain);
    world.contextMenu.addItem(refused);
    world.contextMenu.addItem(closing);
  }
  MouseActionHints& hints() { return world.mouseHints; }
  int lefts = 0;
  int rights = 0;
  bool leftCloses = true;
};

}  // namespace

TEST_F(ContextPointer, HoverHintsOfAnEntry) {
  handMadeMenu();
  hints().pulseScale = 1.0f;
  EXPECT_TRUE(pointAt(0, 0));
  EXPECT_EQ(hints().actionVerbs[hintLeftButton], "Plain");
  EXPECT_EQ(hints().actionDetails[hintLeftButton], "left detail");
  EXPECT_EQ(hints().actionVerbs[hintRightButton], "Other");
  EXPECT_EQ(hints().actionDetails[hintRightButton], "right detail");
  EXPECT_EQ(hints().message, "What it does");
  EXPECT_FALSE(hints().emphasised);

  // A refused entry shows its reason, emphasised, without the pulse on the hover pass; no right verb.
  EXPECT_TRUE(pointAt(1, 0));
  EXPECT_EQ(hints().message, "Not now.");
  EXPECT_TRUE(hints().emphasised);
  EXPECT_EQ(hints().pulseScale, 1.0f);
  EXPECT_EQ(hints().actionVerbs.count(hintRightButton), 0u);
  EXPECT_EQ(lefts + rights, 0) << "hovering runs nothing";
}

TEST_F(ContextPointer, ClicksOnEntries) {
  struct Case {
    const char* what;
    int entry;
    int button;
    bool leftCloses;
    int lefts;
    int rights;
    bool openAfter;
  } cases[] = {
      {"left runs the action and closes", 0, 1, true, 1, 0, false},
      {"an action returning false keeps the menu", 0, 1, false, 1, 0, true},
      {"right runs the right action", 0, 2, true, 0, 1, false},
      {"left on a refused entry runs nothing", 1, 1, true, 0, 0, true},
      {"right on a refused entry runs nothing", 1, 2, true, 0, 0, true},
      {"a callback that rebuilds the menu", 2, 1, true, 1, 0, true},
      {"a click on no entry inside the menu", -1, 1, true, 0, 0, true},
  };
  for (const Case& c : cases) {
    handMadeMenu();
    lefts = rights = 0;
    leftCloses = c.leftCloses;
    hints().pulseScale = 1.0f;
    EXPECT_TRUE(pointAt(c.entry, c.button)) << c.what;
    EXPECT_EQ(lefts, c.lefts) << c.what;
    EXPECT_EQ(rights, c.rights) << c.what;
    EXPECT_EQ(world.contextMenu.isVisible(), c.openAfter) << c.what;
    if (c.entry == 1) {
      EXPECT_EQ(hints().pulseScale, c.button == 1 ? 1.3f : 1.0f) << c.what << ": pulse on a left click only";
    }
  }
}

TEST_F(ContextPointer, OutsideTheMenu) {
  handMadeMenu();
  world.contextMenu.mouseInside = false;
  world.contextMenu.mouseEntry = -1;
  EXPECT_TRUE(world.onMouseActionContextMenu(SDL_Point{0, 0}, 0));
  EXPECT_TRUE(world.contextMenu.isVisible()) << "hovering outside leaves it open";
  for (int button : {1, 2}) {
    handMadeMenu();
    world.contextMenu.mouseInside = false;
    EXPECT_TRUE(world.onMouseActionContextMenu(SDL_Point{0, 0}, button));
    EXPECT_FALSE(world.contextMenu.isVisible()) << "button " << button;
    EXPECT_EQ(lefts + rights, 0);
  }
}

TEST_F(ContextPointer, PartsOfTheMenuPicture) {
  Item* rack = floorItem("rack2x1x45U", 4, 1);
  Item* lower = nullptr;
  Item* upper = nullptr;
  stackedRigs(rack, lower, upper);
  lower->name = "Lower";
  upper->name = "Upper";
  world.popContextMenuForItem(rack, nullptr, originFacility);
  auto over = [&](Item* part, int button) {
    hints().clear();
    world.contextMenu.partUnderMouse = part;
    world.contextMenu.mouseInside = true;
    world.contextMenu.mouseEntry = -1;
    return world.onMouseActionContextMenu(SDL_Point{0, 0}, button);
  };
  // No part: the rack's name and the hint about its rigs; the menu's own handling goes on.
  EXPECT_FALSE(world.onMouseActionContextMenuWithItem(SDL_Point{0, 0}, 0));
  EXPECT_EQ(hints().titlePart1, rack->name);
  EXPECT_EQ(hints().message, "Access individual rigs by hovering the mouse over them.");

  // A rig with another on top: refused for picking, but its own menu opens 136 pixels further left.
  over(lower, 0);
  EXPECT_EQ(hints().titlePart1, "Lower");
  EXPECT_EQ(hints().message, "Cannot remove because of items stacked on top of it.");
  EXPECT_TRUE(hints().emphasised);
  over(lower, 1);
  EXPECT_EQ(world.manipulatedObject.item, nullptr);
  const int x = world.contextMenu.x;
  over(lower, 2);
  EXPECT_EQ(world.contextMenu.getTargetItem(), lower);
  EXPECT_EQ(world.contextMenu.getTargetSubItem(), rack);
  EXPECT_EQ(world.contextMenu.x, x - 136);
  EXPECT_EQ(world.contextMenu.partUnderMouse, nullptr);

  // The free rig: a left click takes it into the hand and closes the menu.
  world.popContextMenuForItem(rack, nullptr, originFacility);
  over(upper, 1);
  EXPECT_EQ(world.manipulatedObject.getSelector().item, rack);
  EXPECT_EQ(world.manipulatedObject.getSelector().subitem, upper);
  EXPECT_FALSE(world.contextMenu.isVisible());
  EXPECT_EQ(world.contextMenu.getTargetItem(), nullptr);
  world.manipulatedObject.reset();

  // In the jail the same click does nothing.
  Facility* jail = world.getJail();
  Item* jailRack = world.setupObject(jail, "rack2x1x45U", 0, 2, 2, 0);
  Item* jailRig = inRack(jailRack, pc());
  world.globalState.setCurrentFacility(jail, true);
  world.popContextMenuForItem(jailRack, nullptr, originFacility);
  over(jailRig, 1);
  EXPECT_EQ(world.manipulatedObject.item, nullptr);
  EXPECT_TRUE(world.contextMenu.isVisible());
}

TEST_F(ContextPointer, PartOfAGarageRigGoesToTheHand) {
  Item* rig = inGarage(pc());
  Item* psu = part(rig, itPSU);
  world.popContextMenuForItem(rig, nullptr, originStorage);
  const int before = itemsIn(garage());
  world.contextMenu.partUnderMouse = psu;
  world.onMouseActionContextMenuWithItem(SDL_Point{0, 0}, 1);
  EXPECT_EQ(part(rig, itPSU), nullptr);
  EXPECT_EQ(itemsIn(garage()), before + 1);
  EXPECT_EQ(world.manipulatedObject.item, psu);
  EXPECT_FALSE(world.contextMenu.isVisible());
  world.manipulatedObject.reset();
}

TEST_F(ContextPointer, CloseButtonOfTheBuildPanels) {
  ShopScreenWidgets& widgets = world.shopWindow.widgets;
  widgets.buildCloseButton = std::make_unique<Button>();
  Button& close = *widgets.buildCloseButton;
  Shop& shop = *world.globalState.shop;
  Item* rig = inGarage(pc());

  close.state = BUTTON_IDLE;
  EXPECT_FALSE(world.shopWindow.onBuildCloseButton(&garage(), 1, context()));

  // The garage's build panel: only the build screen closes, and its rig flashes; the garage stays.
  garage().showBuildAndCart();
  garage().build.setCurrentItem(rig, nullptr, originStorage);
  garage().build.setActive(buildTabBuild);
  close.state = BUTTON_HOVER;
  hints().clear();
  EXPECT_TRUE(world.shopWindow.onBuildCloseButton(&garage(), 0, context()));
  EXPECT_EQ(hints().message, "Close the build screen.");
  EXPECT_TRUE(world.shopWindow.onBuildCloseButton(&garage(), 1, context()));
  EXPECT_FALSE(garage().build.isVisible());
  EXPECT_TRUE(garage().isVisible());
  EXPECT_GT(rig->highlightUntil, world.globalState.effectClock);

  // The shop's: the whole shop screen closes and the hand lets go.
  shop.showBuildAndCart();
  world.manipulatedObject.takeShopCopy(*rig);
  hints().clear();
  EXPECT_TRUE(world.shopWindow.onBuildCloseButton(&shop, 0, context()));
  EXPECT_EQ(hints().message, "Cancel any purchase and close the shop screen.");
  EXPECT_TRUE(shop.isVisible()) << "a hover closes nothing";
  EXPECT_TRUE(world.shopWindow.onBuildCloseButton(&shop, 1, context()));
  EXPECT_FALSE(shop.isVisible());
  EXPECT_EQ(world.manipulatedObject.item, nullptr);
}

// A new player's first sale: the floor PC's menu, "Sell" twice, and the cash rises by the price shown.
TEST_F(ContextPointer, NewPlayerSellsTheFloorPC) {
  Facility* start = world.globalState.buildings.facilities.front().get();
  world.globalState.setCurrentFacility(start, true);
  facility = start;
  int freeX = -1, freeY = -1;
  for (int y = 1; start->isPositionValid(1, y + 1) && freeX < 0; y++)
    for (int x = 1; start->isPositionValid(x + 1, y) && freeX < 0; x++) {
      Tile* tile = start->getTileAt(x, y);
      if (tile && tile->indoor && !tile->items[0]) freeX = x, freeY = y;
    }
  ASSERT_GE(freeX, 0);
  Item* rig = floorPC(freeX, freeY);
  const double cashBefore = world.globalState.getLocalCash();
  const size_t floorBefore = start->items.size();

  world.popContextMenuForItem(rig, nullptr, originFacility);
  ContextMenuItem* sell = entry("Sell");
  ASSERT_NE(sell, nullptr);
  const std::string shown = sell->sideText;
  click("Sell");
  click("Are you sure?");

  const double gained = world.globalState.getLocalCash() - cashBefore;
  EXPECT_EQ(world.globalState.getLocalAmountAsString(world.globalState.getAmountUSD(gained)), shown);
  EXPECT_GT(gained, 0);
  EXPECT_EQ(start->items.size(), floorBefore - 1);
  EXPECT_FALSE(world.contextMenu.isVisible());
  ASSERT_FALSE(world.floatingTexts.empty()) << "the amount rises from the pointer";
}
