// Selling from the context menu (floor, garage, parts, several at once), the pick-up entries, and the menu letting go
// of its item on every path that takes the item away.
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/ManipulatedObject.h"
#include "../shop/ShopCounts.h"

using namespace menu_test;

namespace {

class WorldSell : public MenuTest {
protected:
  double cash() const { return world.globalState.getLocalCash(); }
  bool onFloor(const Item* item) const {
    for (Item* it : facility->items)
      if (it == item) return true;
    return false;
  }
  // The menu is open on the item and says nothing of it any more.
  void expectLetGo(const char* what) {
    EXPECT_EQ(world.contextMenu.getTargetItem(), nullptr) << what;
    EXPECT_EQ(world.contextMenu.getTargetSubItem(), nullptr) << what;
    EXPECT_FALSE(world.contextMenu.isVisible()) << what;
    world.mouseHints.clear();
    EXPECT_TRUE(world.onMouseActionContextMenu(SDL_Point{0, 0}, 0)) << what;  // the hover pass reads nothing freed
  }
};

}  // namespace

TEST_F(WorldSell, TwoClickSaleOfAFloorRig) {
  Item* rig = floorPC(1, 1);
  world.changePowered(rig, rig, true, true);
  facility->processHeatUpdate(0, nullptr);
  ASSERT_GT(facility->mining.kW, 0);
  const double price = world.globalState.getLocalAmount(rig->getFullValueUSD(now()));
  ASSERT_GT(price, 0);
  world.popContextMenuForItem(rig, nullptr, originFacility);
  const double before = cash();

  click("Sell");
  EXPECT_EQ(entry("Sell"), nullptr);
  ASSERT_NE(entry("Are you sure?"), nullptr) << "the first click only asks";
  EXPECT_TRUE(world.contextMenu.isVisible());
  EXPECT_TRUE(onFloor(rig));
  EXPECT_DOUBLE_EQ(cash(), before);

  // The value falls after the menu opened; the sale pays what was shown.
  world.globalState.datum += 86400.0 * 365;
  click("Are you sure?");
  EXPECT_FALSE(onFloor(rig));
  EXPECT_NEAR(cash(), before + price, 1e-6);
  EXPECT_NEAR(facility->mining.kW, 0, 1e-9) << "its power leaves the facility";
  EXPECT_TRUE(facility->mining.hashRateCoinTHs.empty() || facility->mining.hashRateCoinTHs.begin()->second == 0);
  expectLetGo("sold from the floor");
}

TEST_F(WorldSell, SalesByWhereTheItemIs) {
  // Garage item: leaves the garage; a rig in a rack: leaves the rack, the rack stays.
  Item* stored = inGarage(pc());
  const int inGarageBefore = itemsIn(garage());
  world.popContextMenuForItem(stored, nullptr, originStorage);
  double before = cash();
  double price = world.globalState.getLocalAmount(stored->getFullValueUSD(now()));
  click("Sell");
  click("Are you sure?");
  EXPECT_EQ(itemsIn(garage()), inGarageBefore - 1);
  EXPECT_NEAR(cash(), before + price, 1e-6);
  expectLetGo("sold from the garage");

  Item* rack = floorItem("rack2x1x45U", 4, 1);
  Item* rig = inRack(rack, pc());
  world.popContextMenuForItem(rig, rack, originFacility);
  before = cash();
  price = world.globalState.getLocalAmount(rig->getFullValueUSD(now()));
  click("Sell");
  click("Are you sure?");
  EXPECT_TRUE(rack->contents.empty());
  EXPECT_TRUE(onFloor(rack));
  EXPECT_NEAR(cash(), before + price, 1e-6);
  expectLetGo("sold out of a rack");

  // A part of a garage rig from the build screen: detached from the rig.
  Item* other = inGarage(pc());
  Item* ram = part(other, itRAM);
  ASSERT_NE(ram, nullptr);
  Item* board = part(other, itMotherboard);
  world.popContextMenuForItem(ram, board, originBuild);
  click("Sell");
  click("Are you sure?");
  EXPECT_EQ(part(other, itRAM), nullptr);
  expectLetGo("a part sold from the build screen");
}

TEST_F(WorldSell, RefusedSalesChangeNothing) {
  Item* rack = floorItem("rack2x1x45U", 4, 1);
  Item* lower = nullptr;
  Item* upper = nullptr;
  stackedRigs(rack, lower, upper);
  const size_t rigs = rack->contents.size();
  world.popContextMenuForItem(lower, rack, originFacility);
  const double before = cash();
  EXPECT_FALSE(world.onContextMenuSellItem(50));
  EXPECT_EQ(rack->contents.size(), rigs);
  EXPECT_DOUBLE_EQ(cash(), before);
  EXPECT_EQ(world.contextMenu.getTargetItem(), lower);

  // A build-screen rig without a holder is not anywhere it can be sold from.
  Item* rig = inGarage(pc());
  world.popContextMenuForItem(rig, nullptr, originBuild);
  EXPECT_FALSE(world.onContextMenuSellItem(50));
  EXPECT_DOUBLE_EQ(cash(), before);
  EXPECT_EQ(world.contextMenu.getTargetItem(), rig);
}

TEST_F(WorldSell, SellingTheRigOnTheBuildScreenClosesIt) {
  Item* rack = floorItem("rack2x1x45U", 4, 1);
  Item* rig = inRack(rack, pc());
  garage().build.setCurrentItem(rig, rack, originFacility);
  garage().build.setActive(buildTabBuild);
  // Selling the rack takes the rig on the build screen with it.
  world.popContextMenuForItem(rack, nullptr, originFacility);
  click("Sell");
  click("Are you sure?");
  EXPECT_EQ(garage().build.getCurrentItem(), nullptr);
  EXPECT_FALSE(onFloor(rack));
}

TEST_F(WorldSell, WornItemsSellForTheFloorOfTheirPrice) {
  std::unique_ptr<Item> made = make("ac");
  Item* ac = inGarage(std::move(made));
  ac->wear = 1.0;
  const double floor = world.globalState.getLocalAmount(ac->getFullPriceUSD() * 0.05);
  world.popContextMenuForItem(ac, nullptr, originStorage);
  const double before = cash();
  click("Sell");
  click("Are you sure?");
  EXPECT_NEAR(cash() - before, floor, 0.011);
}

TEST_F(WorldSell, SellMultipleFromTheGarage) {
  for (int i = 0; i < 5; i++) inGarage(make("ac"));
  Item* one = nullptr;
  for (auto& [section, list] : garage().sections)
    for (Item* it : list)
      if (it->object == world.registry.get("ac")) one = it;
  ASSERT_NE(one, nullptr);
  const double each = world.globalState.getLocalAmount(one->getFullValueUSD(now()));
  world.popContextMenuForItem(one, nullptr, originStorage);
  click("Sell multiple");
  EXPECT_FALSE(world.contextMenu.isVisible());
  EXPECT_EQ(world.contextMenu.getTargetItem(), nullptr);
  ASSERT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.prompt, "Enter quantity");
  EXPECT_EQ(world.textInput.text, "5");

  struct Case {
    const char* typed;
    int left;
    int sold;
  } cases[] = {{"zero", 5, 0}, {"-2", 5, 0}, {"abc", 5, 0}, {"3", 2, 3}, {"9", 0, 2}};
  for (const Case& c : cases) {
    const double before = cash();
    world.textInput.onAccept(c.typed);
    EXPECT_EQ(garage().countMatchingItems(*world.registry.get("ac"), nullptr, 0), c.left) << c.typed;
    EXPECT_NEAR(cash() - before, c.sold * each, 0.011 * c.sold + 1e-9) << c.typed;
  }
}

TEST_F(WorldSell, PickUpAndMoveAllConfirm) {
  Item* plant = floorItem("plant", 2, 2);
  world.popContextMenuForItem(plant, nullptr, originFacility);
  click("Pick up");
  EXPECT_EQ(world.manipulatedObject.item, plant);
  EXPECT_EQ(world.manipulatedObject.source, heldFromFloor);
  EXPECT_EQ(facility->selection.item, nullptr);
  expectLetGo("picked up");
  world.manipulatedObject.reset();

  world.popContextMenuForItem(plant, nullptr, originFacility);
  click("Move all to garage");
  EXPECT_TRUE(world.contextMenu.isVisible());
  EXPECT_NE(entry("Are you sure?"), nullptr);
  EXPECT_EQ(entry("Are you sure?")->hoverMessage, "Move all objects of this type");

  // A rack's entry also empties the rack with the right button.
  Item* rack = floorItem("rack2x1x45U", 4, 1);
  world.popContextMenuForItem(rack, nullptr, originFacility);
  EXPECT_EQ(entry("Move all to garage")->rightVerb, "Move contents to garage");
  world.popContextMenuForItem(plant, nullptr, originFacility);
  EXPECT_EQ(entry("Move all to garage")->rightVerb, "");
}

// Every way an item leaves while its menu is open: the menu lets go of it (and of its holder).
TEST_F(WorldSell, MenuLetsGoOnEveryRemovalPath) {
  // A part deleted out of its rig (as the bulk hardware replacement does) while the part's menu is open.
  Item* rack = floorItem("rack2x1x45U", 4, 1);
  Item* rig = inRack(rack, pc());
  Item* cpu = part(rig, itCPU);
  Item* board = part(rig, itMotherboard);
  world.popContextMenuForItem(cpu, board, originFacility);
  board->removeComponentWhichCannotBeInHeap(cpu).reset();
  expectLetGo("part replaced");

  // The holder deleted (the rig sold another way) while a part's menu is open.
  Item* ram = part(rig, itRAM);
  world.popContextMenuForItem(ram, board, originFacility);
  facility->removeSubitem(rack, rig, nullptr, true).reset();
  expectLetGo("holder deleted");

  // A constructed floor tile laid into the floor (the item is used up) while its menu is open.
  std::string tileKey;
  for (auto& [key, type] : world.registry.objects)
    if (type.subtype == stFloorTile && tileKey.empty()) tileKey = key;
  ASSERT_FALSE(tileKey.empty());
  Item* tile = floorItem(tileKey, 7, 7);
  world.popContextMenuForItem(tile, nullptr, originFacility);
  facility->mergeTile(tile);
  expectLetGo("floor tile laid");

  // Wear-out: the item stays, so does the menu, and its rebuild shows the worn item.
  Item* ac = floorItem("ac", 5, 5);
  world.changePowered(ac, ac, true, false);
  world.popContextMenuForItem(ac, nullptr, originFacility);
  ac->wear = 1.0;
  facility->update(now(), now() + 60, makeSimContext(world.globalState));
  std::map<Item*, std::map<Item*, double>> worn;
  facility->updateWearOutForTile(GridLocation{5, 5}, now() + 60, worn);
  EXPECT_EQ(world.contextMenu.getTargetItem(), ac);
  world.updateContextMenuWithItem();
  ASSERT_NE(entry("Start it up"), nullptr);
  EXPECT_EQ(entry("Start it up")->disabledReason, "Worn out. Sell and get a new one");

  // The whole facility removed while a floor item's menu is open.
  Item* plant = floorItem("plant", 2, 2);
  world.popContextMenuForItem(plant, nullptr, originFacility);
  std::unique_ptr<Facility> removed(facility);  // the company hands a removed facility to the caller
  world.globalState.removeFacility(facility);
  facility = nullptr;
  removed.reset();
  expectLetGo("facility removed");

  // A new game (or a load) drops every item.
  Item* stored = inGarage(make("ac"));
  world.popContextMenuForItem(stored, nullptr, originStorage);
  world.globalState.reset();
  expectLetGo("company reset");
}

TEST_F(WorldSell, MoveAllOfATypeAndEmptyARack) {
  Item* a = floorItem("plant", 1, 1);
  floorItem("plant", 3, 1);
  Item* other = floorItem("planti", 5, 1);  // another model of the same kind stays
  const size_t floorBefore = facility->items.size();
  const int garageBefore = itemsIn(garage());
  world.popContextMenuForItem(a, nullptr, originFacility);
  click("Move all to garage");
  click("Are you sure?");
  EXPECT_EQ(facility->items.size(), floorBefore - 2);
  EXPECT_EQ(itemsIn(garage()), garageBefore + 2);
  EXPECT_TRUE(onFloor(other));
  EXPECT_EQ(world.manipulatedObject.item, nullptr);
  expectLetGo("moved to the garage");

  // The right button on a rack's entry empties that rack only; the rack stays and a notice rises.
  Item* rack = floorItem("rack2x1x45U", 4, 4);
  inRack(rack, pc());
  inRack(rack, pc());
  Item* otherRack = floorItem("rack2x1x45U", 8, 4);
  inRack(otherRack, pc());
  const int stored = itemsIn(garage());
  world.popContextMenuForItem(rack, nullptr, originFacility);
  world.floatingTexts.clear();
  click("Move all to garage", 2);
  EXPECT_TRUE(rack->contents.empty());
  EXPECT_EQ(otherRack->contents.size(), 1u);
  EXPECT_TRUE(onFloor(rack));
  EXPECT_EQ(itemsIn(garage()), stored + 2);
  ASSERT_EQ(world.floatingTexts.size(), 1u);
  EXPECT_EQ(world.floatingTexts[0].text, "Sent to garage");
  EXPECT_FALSE(world.contextMenu.isVisible());
}
