// The build screen model: who owns the item being built, the completeness rule, slot layers and the drop outline.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "objects/shop/BuildPC.h"

using namespace shop_test;
using items_test::addTo;
using items_test::buildPC;
using items_test::find;
using items_test::PCParts;

// The base PC has no graphics card, and its case expects an empty string, so a GPU is not needed
// for completeness; each other case removes one part from that base.
TEST(BuildPC, CompletenessReportsTheFirstMissingPart) {
  // need asks a built PC for its maximum draw, so the expected supply message follows the parts
  // actually built rather than a fixed wattage.
  auto need = [](const PCParts& parts) { return buildPC(parts)->maxPowerNeedW(); };
  PCParts full;
  full.gpu = "";
  PCParts noBoard = full;
  // Removing the board and the supply together expects only "No motherboard": the checks report
  // the first missing part, and the board is checked before the supply.
  noBoard.board = "";
  noBoard.psu = "";
  PCParts noCPU = full;
  noCPU.cpu = "";
  PCParts noRAM = full;
  noRAM.ram = "";
  PCParts noDrive = full;
  noDrive.drive = "";
  PCParts noPSU = full;
  noPSU.psu = "";
  struct Case {
    const char* what;
    PCParts parts;
    std::string expected;
  } cases[] = {
      {"complete without a graphics card", full, ""},
      {"board and supply missing: the board is named", noBoard, "No motherboard"},
      {"no CPU", noCPU, "No CPU"},
      {"no RAM", noRAM, "No RAM"},
      {"no drive", noDrive, "No storage"},
      {"no supply: the need in watts", noPSU, "No power supply (" + std::to_string(need(noPSU)) + "W)"},
  };
  // Each case gets a fresh screen and PC; with the storage origin the screen shows the given item
  // itself and does not copy or own it.
  for (const Case& c : cases) {
    BuildPC build;
    auto pc = buildPC(c.parts);
    build.setCurrentItem(pc.get(), nullptr, originStorage);
    EXPECT_EQ(build.isComplete(0), c.expected) << c.what;
  }

  BuildPC build;
  // With no current item at all, isComplete reports the missing rig.
  EXPECT_EQ(build.isComplete(0), "No mining rig");
  // Not a PC: complete whatever it holds.
  for (const char* key : {"asic-BTC-12", "fpga-1"}) {
    std::unique_ptr<Item> other(make(key));
    build.setCurrentItem(other.get(), nullptr, originStorage);
    EXPECT_EQ(build.isComplete(0), "") << key;
  }
}

TEST(BuildPC, SupplyCapacityMustReachTheNeed) {
  auto pc = buildPC();
  int needW = pc->maxPowerNeedW();
  Item* psu = find(*pc, itPSU);
  ASSERT_NE(psu, nullptr);
  // The supply's type is copied into a local Object and the PSU repointed to it, so changing
  // capacity below touches only this item, not the shared catalogue type.
  Object supply = *psu->object;
  psu->object = &supply;
  BuildPC build;
  build.setCurrentItem(pc.get(), nullptr, originStorage);
  struct Case {
    int capacity;
    std::string expected;
  } cases[] = {
      {needW, ""},
      {needW + 100, ""},
      {needW - 1, "Not enough power (" + std::to_string(needW) + "W)"},
      {0, "Not enough power (" + std::to_string(needW) + "W)"},
  };
  for (const Case& c : cases) {
    supply.capacity = c.capacity;
    EXPECT_EQ(build.isComplete(0), c.expected) << c.capacity;
  }
}

TEST(BuildPC, AShopBuildIsAnOwnedCopyThatClosingDeletes) {
  auto catalogueCase = buildPC();
  BuildPC build;
  build.setCurrentItem(catalogueCase.get(), nullptr, originShop);
  Item* firstCopy = build.getCurrentItem();
  ASSERT_NE(firstCopy, nullptr);
  EXPECT_NE(firstCopy, catalogueCase.get());
  EXPECT_TRUE(build.ownsCurrentItem());
  // A shop build arms the drop outline on the new copy.
  EXPECT_EQ(build.dropEffect.armedItem, firstCopy);
  // A second shop item replaces (and deletes) the first copy.
  build.setCurrentItem(catalogueCase.get(), nullptr, originShop);
  EXPECT_NE(build.getCurrentItem(), nullptr);
  // Setting the copy itself again copies it before the old one goes.
  build.setCurrentItem(build.getCurrentItem(), nullptr, originShop);
  // The screen copies the item before deleting its old copy, so the new copy keeps the catalogue
  // PC's children.
  EXPECT_EQ(build.getCurrentItem()->getChildrenCount(), catalogueCase->getChildrenCount());
  // Abandoned by closing: deleted (the leak checker sees it), screen hidden.
  build.close();
  EXPECT_EQ(build.getCurrentItem(), nullptr);
  EXPECT_FALSE(build.ownsCurrentItem());
  EXPECT_FALSE(build.isVisible());

  // Put into the cart: the copy changes hands.
  build.setActive(buildTabBuild);
  build.setCurrentItem(catalogueCase.get(), nullptr, originShop);
  Item* shown = build.getCurrentItem();
  // releaseCurrentItem hands the copy to the caller, so the later close has nothing to delete and
  // the taken item stays whole.
  std::unique_ptr<Item> taken = build.releaseCurrentItem();
  EXPECT_EQ(taken.get(), shown);
  EXPECT_EQ(build.getCurrentItem(), nullptr);
  build.close();  // nothing left to delete
  EXPECT_EQ(taken->getChildrenCount(), catalogueCase->getChildrenCount());
}

TEST(BuildPC, OtherOriginsAreShownNotOwned) {
  auto garagePC = buildPC();
  std::unique_ptr<Item> rack(make("rack2x1x45U"));
  BuildPC build;
  // For every origin except the shop, the screen keeps the caller's pointer, records the parent
  // and origin, and release returns null because nothing is owned.
  for (int origin : {originStorage, originFacility, originBuild, originSoftware}) {
    build.setCurrentItem(garagePC.get(), rack.get(), origin);
    EXPECT_EQ(build.getCurrentItem(), garagePC.get());
    EXPECT_FALSE(build.ownsCurrentItem());
    EXPECT_EQ(build.facilityParent, rack.get());
    EXPECT_EQ(build.origin, origin);
    EXPECT_EQ(build.releaseCurrentItem(), nullptr);
  }
  build.setCurrentItem(garagePC.get(), garagePC.get(), originFacility);
  EXPECT_EQ(build.facilityParent, nullptr);  // its own parent counts as none
  build.close();
  EXPECT_NE(garagePC->getChildrenCount(), 0);  // never deleted by the screen

  // Replacing an owned copy by a garage item deletes the copy only.
  build.setCurrentItem(garagePC.get(), nullptr, originShop);
  build.setCurrentItem(garagePC.get(), nullptr, originStorage);
  EXPECT_EQ(build.getCurrentItem(), garagePC.get());
  EXPECT_FALSE(build.ownsCurrentItem());
}

TEST(BuildPC, Tabs) {
  BuildPC build;
  EXPECT_EQ(build.activeTab, buildTabBuild);
  EXPECT_TRUE(build.isVisible());
  // Width and height are static, so they are read without a screen object.
  EXPECT_EQ(BuildPC::getWidth(), 560);
  EXPECT_EQ(BuildPC::getHeight(), 525);
  build.setActive(buildTabCart);
  EXPECT_TRUE(build.isActiveTab(buildTabCart));
  build.close();
  EXPECT_FALSE(build.isVisible());
}

// Case frame is layer 1; board, drive and supply 2; CPU, GPU and RAM 3; fans 4; other slot types
// get layer 0 and no title.
TEST(BuildPosition, LayersAndTitlesBySlotType) {
  struct Case {
    int slotType;
    int layer;
    const char* name;
  } cases[] = {
      {itCaseFrame, 1, "Mining rig"},
      {itMotherboard, 2, "Motherboard slot"},
      {itCPU, 3, "CPU slot"},
      {itGPU, 3, "PCI-express slot for GPU"},
      {itRAM, 3, "RAM slot"},
      {itHDD, 2, "Space for HDD or SSD drives. Can hold multiple."},
      {itPSU, 2, "Power supply unit space"},
      {itFAN, 4, "Fan slot. Contains a regular fan. Can be upgraded to an RGB fan."},
      {itFurniture, 0, ""},
      {itHeap, 0, ""},
  };
  for (const Case& c : cases) {
    ObjectSlot slot;
    slot.type = c.slotType;
    BuildPosition position;
    position.slot = &slot;
    EXPECT_EQ(position.getLayer(), c.layer) << c.slotType;
    EXPECT_EQ(position.getSlotName(), c.name) << c.slotType;
  }
  // A position without a slot reports layer 0, no title, an empty rectangle and no parent.
  BuildPosition none;
  EXPECT_EQ(none.getLayer(), 0);
  EXPECT_EQ(none.getSlotName(), "");
  EXPECT_EQ(none.rect.w, 0);
  EXPECT_EQ(none.parent, nullptr);
}

TEST(DropEffect, GrowsByTheWholeElapsedTimeAndStopsAtTheLimit) {
  DropEffect effect;
  // A non-null dummy pointer, only compared and never dereferenced, shows that start clears the
  // armed item.
  effect.armedItem = reinterpret_cast<const Item*>(&effect);
  effect.start({100, 50, 20, 10});
  EXPECT_TRUE(effect.active);
  EXPECT_EQ(effect.armedItem, nullptr);
  struct Step {
    float step;
    int grow;
    bool active;
  } steps[] = {{0.5f, 0, true}, {2.0f, 2, true}, {10.0f, 12, true}, {100.0f, 30, false}};
  for (const Step& s : steps) {
    // The rectangle grows by the same amount on every side: at growth 12 it becomes x 88, y 38, w
    // 44, h 34.
    ScreenRect r = effect.update(s.step, 30);
    EXPECT_EQ(r.x, 100 - s.grow);
    EXPECT_EQ(r.y, 50 - s.grow);
    EXPECT_EQ(r.w, 20 + 2 * s.grow);
    EXPECT_EQ(r.h, 10 + 2 * s.grow);
    EXPECT_EQ(effect.active, s.active);
  }
  EXPECT_EQ(effect.elapsed, 30.0f);
}
