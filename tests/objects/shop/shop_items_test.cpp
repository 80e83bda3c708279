// Shop and garage items: tabs and colours, recent items and their owners, lookups, save and load, reset.
#include <gtest/gtest.h>

#include "ShopTestSupport.h"
#include "core/Storage.h"
#include "ShopCounts.h"

using namespace shop_test;
using items_test::addTo;
using items_test::buildPC;

namespace {

// An item of the key in a batch, with a fan inside when withParts.
std::unique_ptr<Item> stocked(const std::string& key, int batch, bool withParts = false, double wear = 0) {
  // Builds an item of the key with its batch and wear set. With withParts, a red fan is put inside
  // it.
  std::unique_ptr<Item> item(make(key));
  item->batch = batch;
  item->wear = wear;
  if (withParts) addTo(*item, make("fanRed"));
  return item;
}

// Finds the item by pointer in the section's list and returns its position, or -1 if it is not
// there.
int indexIn(Shop& shop, int section, const Item* item) {
  const auto& list = shop.sections[section].all();
  for (size_t i = 0; i < list.size(); i++)
    if (list[i] == item) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(ShopPanel, ColoursTabsAndModes) {
  Shop shop(false);
  Shop garage(true);
  // Each row pairs a colour getter, held as a member pointer, with its expected colour in the
  // shop, in the garage and in replacement mode.
  struct Case {
    ShopColor shopColor, garageColor, replaceColor;
    ShopColor (Shop::*get)() const;
  } cases[] = {
      {{32, 28, 39, 255}, {21, 38, 49, 255}, {18, 36, 30, 255}, &Shop::getDarkColor},
      {{59, 53, 73, 255}, {39, 72, 90, 255}, {40, 68, 58, 255}, &Shop::getMediumColor},
      {{95, 83, 115, 255}, {61, 112, 146, 255}, {65, 109, 96, 255}, &Shop::getLightColor},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((shop.*c.get)(), c.shopColor);
    EXPECT_EQ((garage.*c.get)(), c.garageColor);
    // Replacement mode gives the shop its own colours. close() must bring the shop colours back,
    // since the next row checks them first.
    shop.showReplaceHardware();
    EXPECT_EQ((shop.*c.get)(), c.replaceColor);
    shop.close();
  }
  EXPECT_EQ(shop.panelX, 10);
  EXPECT_EQ(shop.panelY, 35);

  // Replacement mode has only the first three top tabs.
  for (int tab : {0, 1, 2, 3, 4}) {
    shop.topTab = tab;
    shop.showReplaceHardware();
    EXPECT_EQ(shop.topTab, tab > 2 ? 0 : tab);
    EXPECT_TRUE(shop.isVisible());
    shop.close();
    EXPECT_FALSE(shop.isVisible());
  }

  // Choosing the GPU section moves to top tab 0 and side tab 3.
  shop.setSideTab(itGPU);
  EXPECT_EQ(shop.topTab, 0);
  EXPECT_EQ(shop.sideTab, 3);
  EXPECT_EQ(shop.getShopSectionName(0), "GPU: Graphics cards");
  // Section 3 reads as locked and section 4 is the recent list. Subsection 8 has no name.
  EXPECT_EQ(shop.getShopSectionName(3), "[LOCKED]");
  EXPECT_EQ(shop.getShopSectionName(4), "Recent items");
  EXPECT_EQ(Shop::getSubsectionName(0), "Mining rigs:  PC, FPGA, ASIC");
  EXPECT_EQ(Shop::getSubsectionName(8), "");

  // Tabs select sections; the recent tab its list.
  Item* chair = garage.addItem(Shop::makeCatalogueItem(*typeOf("fanRed")), true);
  EXPECT_EQ(garage.getItems(0, 7), std::vector<Item*>{chair});
  EXPECT_EQ(garage.getItems(4, 0), std::vector<Item*>{chair});
  EXPECT_TRUE(garage.getItems(2, 0).empty());
  EXPECT_TRUE(garage.getItems(9, 0).empty());
}

TEST(ShopRecent, TheGarageKeepsTheNewest200AndEverySectionItem) {
  Shop garage(true);
  std::vector<Item*> bought;
  // 250 items, alternating fan and GPU, are each added with the recent flag.
  for (int i = 0; i < 250; i++) {
    bought.push_back(garage.addItem(std::unique_ptr<Item>(make(i % 2 ? "gpu-1060" : "fanRed")), true));
  }
  // The recent list keeps the 200 newest, newest first. The back is bought[50], since 249 - 199 =
  // 50. All 250 stay in the sections.
  EXPECT_EQ(garage.recentItems.size(), 200u);
  EXPECT_EQ(garage.recentItems.front(), bought[249]);
  EXPECT_EQ(garage.recentItems.back(), bought[50]);
  EXPECT_EQ(itemsIn(garage), 250);
  EXPECT_EQ(garage.topTab, topTabRecent);
  // Adding with the recent flag switches to the recent tab and asks for a scroll to the top.
  EXPECT_TRUE(garage.scrollToTopRequested);
  // The garage keeps no copies of its own.
  garage.pushRecentItem(buildPC());
  EXPECT_EQ(garage.recentItems.size(), 200u);
}

TEST(ShopRecent, TheShopDeletesItsOldestCopyPast200) {
  Shop shop(false);
  std::vector<Item*> pushed;
  // Pushing 201 PCs deletes the oldest copy, pushed[0]. The front is pushed[200], the back is
  // pushed[1], and the badge counts 200.
  for (int i = 0; i < 201; i++) {
    auto pc = buildPC();
    pushed.push_back(pc.get());
    shop.pushRecentItem(std::move(pc));
  }
  EXPECT_EQ(shop.recentItems.size(), 200u);
  EXPECT_EQ(shop.recentBadge, 200);
  EXPECT_EQ(shop.recentItems.front(), pushed[200]);
  EXPECT_EQ(shop.recentItems.back(), pushed[1]);
  EXPECT_EQ(itemsIn(shop), 0);  // the copies live beside the sections

  // A catalogue item listed as recent in the shop is borrowed: it is never deleted from there.
  Item* fan = shop.addItem(Shop::makeCatalogueItem(*typeOf("fanRed")), true);
  shop.pushRecentItem(buildPC());
  EXPECT_EQ(shop.recentItems.size(), 200u);
  EXPECT_EQ(shop.sections[itFAN].all()[0], fan);
}

TEST(ShopItems, RemovedItemsLeaveEveryListAndBelongToTheCaller) {
  Shop garage(true);
  Item* pc = garage.addItem(buildPC(), true);
  garage.addItem(std::unique_ptr<Item>(make("fanRed")), true);
  // An arrival record keyed by the PC's uid must leave together with the PC.
  garage.arrivals[pc->uid] = ItemArrival{5, 6, 1.0};
  const uint64_t left = garage.getLeftCount();
  // The returned pointer owns the PC. It leaves its section, the recent list (the fan stays) and
  // arrivals, and the left count rises by one.
  std::unique_ptr<Item> owned = garage.removeItem(pc);
  EXPECT_EQ(owned.get(), pc);
  EXPECT_EQ(indexIn(garage, itCaseFrame, pc), -1);
  EXPECT_EQ(garage.recentItems.size(), 1u);
  EXPECT_EQ(garage.arrivals.count(pc->uid), 0u);
  EXPECT_EQ(garage.getLeftCount(), left + 1);
  // A null pointer, and an item this garage does not hold, both give back null.
  EXPECT_EQ(garage.removeItem(nullptr), nullptr);
  Item stranger(typeOf("fanRed"));
  EXPECT_EQ(garage.removeItem(&stranger), nullptr);  // not held here: not handed out

  // A complete PC taken out of the shop's recent list is the caller's as well.
  Shop shop(false);
  shop.pushRecentItem(buildPC());
  Item* copy = shop.recentItems.front();
  // Removing a copy from the shop's recent list empties that list and hands the copy to the
  // caller.
  std::unique_ptr<Item> taken = shop.removeItem(copy);
  EXPECT_EQ(taken.get(), copy);
  EXPECT_TRUE(shop.recentItems.empty());
}

TEST(ShopItems, ResetDeletesEverythingItOwnsIncludingAnOpenBuild) {
  Shop shop(false);
  shop.addItem(Shop::makeCatalogueItem(*typeOf("caseBlack")), false);
  shop.pushRecentItem(buildPC());
  shop.schedule(10, "fanRed");
  shop.batch = 4;
  shop.recentBadge = 1;
  shop.topTab = 3;
  shop.sideTab = 2;
  // The open build holds a PC it owns, and reset must let go of it.
  shop.showBuildAndCart();
  auto pc = buildPC();
  shop.build.setCurrentItem(pc.get(), nullptr, originShop);
  ASSERT_TRUE(shop.build.ownsCurrentItem());
  shop.replacement.useGarage = false;
  shop.replacement.matched = 3;

  // Reset clears items, recent copies, the schedule, the build, counters, tabs, visibility and
  // replacement counts, but keeps the replacement options.
  shop.reset();
  EXPECT_EQ(itemsIn(shop), 0);
  EXPECT_TRUE(shop.recentItems.empty());
  EXPECT_TRUE(shop.activationRequired.empty());
  EXPECT_EQ(shop.build.getCurrentItem(), nullptr);
  EXPECT_FALSE(shop.build.ownsCurrentItem());
  EXPECT_EQ(shop.batch, 0);
  EXPECT_EQ(shop.recentBadge, 0);
  EXPECT_EQ(shop.topTab, 0);
  EXPECT_EQ(shop.sideTab, 0);
  EXPECT_FALSE(shop.isVisible());
  EXPECT_EQ(shop.replacement.matched, 0);
  EXPECT_FALSE(shop.replacement.useGarage);  // options stay
}

TEST(ShopFind, MatchingItemPrefersTheBatchThenTheExactType) {
  struct Stock {
    const char* key;
    int batch;
  };
  // With batch 0 any batch counts: first exact, else first turned. With a batch: exact in the
  // batch, then turned in the batch, then first exact anywhere, then last turned anywhere.
  struct Case {
    const char* what;
    std::vector<Stock> stock;
    const char* wanted;
    int batch;
    int expected;  // index in the section, -1 for none
  } cases[] = {
      {"any batch: first exact", {{"caseBlackDesktop", 1}, {"caseBlack", 2}, {"caseBlack", 3}}, "caseBlack", 0, 1},
      {"any batch, only turned: first turned", {{"caseBlackDesktop", 1}, {"caseBlackDesktop", 2}}, "caseBlack", 0, 0},
      {"exact in the batch", {{"caseBlack", 2}, {"caseBlackDesktop", 3}, {"caseBlack", 3}}, "caseBlack", 3, 2},
      {"turned in the batch before exact elsewhere", {{"caseBlack", 2}, {"caseBlackDesktop", 3}}, "caseBlack", 3, 1},
      {"first turned in the batch", {{"caseBlackDesktop", 3}, {"caseBlackDesktop", 3}}, "caseBlack", 3, 0},
      {"no batch match: first exact", {{"caseBlackDesktop", 1}, {"caseBlack", 2}, {"caseBlack", 4}}, "caseBlack", 9, 1},
      {"no batch match, only turned: last turned", {{"caseBlackDesktop", 1}, {"caseBlackDesktop", 2}}, "caseBlack", 9, 1},
      {"the turned variant asks for its own type", {{"caseBlack", 1}, {"caseBlackDesktop", 2}}, "caseBlackDesktop", 1, 0},
      {"other types never match", {{"caseGreen", 1}, {"caseBlue", 1}}, "caseBlack", 1, -1},
      {"empty section", {}, "caseBlack", 0, -1},
  };
  // Each case starts from an empty garage, and the pointers are recorded in add order so expected
  // indexes them.
  for (const Case& c : cases) {
    Shop garage(true);
    std::vector<Item*> items;
    for (const Stock& s : c.stock) {
      items.push_back(garage.addItem(stocked(s.key, s.batch), false));
    }
    Object& wanted = *typeOf(c.wanted);
    Item* found = garage.findMatchingItem(wanted, catalogue(), c.batch);
    if (c.expected < 0) {
      EXPECT_EQ(found, nullptr) << c.what;
      continue;
    }
    EXPECT_EQ(found, items[c.expected]) << c.what;
    if (found) {
      // A turned item handed out has its type set to the one asked for.
      EXPECT_EQ(found->object, &wanted) << c.what << ": turned to the type asked for";
    }
  }
}

// Pick order: first exact with parts, then last turned with parts, then last exact without, then
// last turned without. Items worn at 1.0 or more are never picked, while 0.5 still is.
TEST(ShopFind, ReplacementPrefersPartsAndSkipsWornItems) {
  struct Stock {
    const char* key;
    bool parts;
    double wear;
  };
  struct Case {
    const char* what;
    std::vector<Stock> stock;
    const char* wanted;
    int expected;
  } cases[] = {
      {"first exact with parts",
       {{"caseBlackDesktop", true, 0}, {"caseBlack", false, 0}, {"caseBlack", true, 0}, {"caseBlack", true, 0}},
       "caseBlack", 2},
      {"then the last turned with parts",
       {{"caseBlackDesktop", true, 0}, {"caseBlack", false, 0}, {"caseBlackDesktop", true, 0}, {"caseBlackDesktop", false, 0}},
       "caseBlack", 2},
      {"then the last exact without parts", {{"caseBlack", false, 0}, {"caseBlackDesktop", false, 0}, {"caseBlack", false, 0}},
       "caseBlack", 2},
      {"then the last turned without parts", {{"caseBlackDesktop", false, 0}, {"caseBlackDesktop", false, 0}}, "caseBlack", 1},
      {"worn-out items are never handed out", {{"gpu-1060", false, 1.0}, {"gpu-1060", false, 0.5}, {"gpu-1060", false, 1.2}},
       "gpu-1060", 1},
      {"all worn out", {{"gpu-1060", false, 1.0}}, "gpu-1060", -1},
      {"nothing of the type", {{"gpu-1070", false, 0}}, "gpu-1060", -1},
  };
  for (const Case& c : cases) {
    Shop garage(true);
    std::vector<Item*> items;
    for (const Stock& s : c.stock) {
      items.push_back(garage.addItem(stocked(s.key, 1, s.parts, s.wear), false));
    }
    // A non-zero time makes the pick look at wear.
    Item* found = garage.findItemForReplacement(*typeOf(c.wanted), catalogue(), 1600000000.0);
    EXPECT_EQ(found, c.expected < 0 ? nullptr : items[c.expected]) << c.what;
  }
}

// Counts cover the exact type only, so the turned black case is not counted under caseBlack.
TEST(ShopFind, CountingTheExactTypeWithAndWithoutWear) {
  Shop garage(true);
  garage.addItem(stocked("caseBlack", 1, true), false);
  garage.addItem(stocked("caseBlack", 2, false), false);
  garage.addItem(stocked("caseBlackDesktop", 2, true), false);
  garage.addItem(stocked("gpu-1060", 1, false, 0.2), false);
  garage.addItem(stocked("gpu-1060", 1, false, 1.0), false);
  garage.addItem(stocked("gpu-1060", 1, false, 0.0), false);
  struct Case {
    const char* key;
    double time;
    int count, withParts;
  } cases[] = {
      {"caseBlack", 1, 2, 1},
      {"caseBlackDesktop", 1, 1, 1},
      {"gpu-1060", 1600000000.0, 2, 0},
      {"gpu-1060", 0, 3, 0},  // without a time, wear is not looked at
      {"fanRed", 1, 0, 0},
  };
  for (const Case& c : cases) {
    // withParts starts at 5 to show that the count adds to it rather than overwriting it. A null
    // pointer gives the same total.
    int withParts = 5;
    EXPECT_EQ(garage.countMatchingItems(*typeOf(c.key), &withParts, c.time), c.count) << c.key;
    EXPECT_EQ(withParts, 5 + c.withParts) << c.key;
    // With the GPU at wear 1.0 skipped, the timed count is 2; with time 0 all three GPUs count.
    EXPECT_EQ(garage.countMatchingItems(*typeOf(c.key), nullptr, c.time), c.count) << c.key;
  }
}

TEST(ShopSave, GarageItemsRoundTripInFullAndTheShopAsCatalogueEntries) {
  TypeKeys keys = buildTypeKeys(catalogue());
  Shop garage(true);
  Item* pc = garage.addItem(buildPC(), false);
  pc->batch = 7;
  pc->wear = 0.25;
  garage.addItem(stocked("gpu-1060", 3, false, 0.5), false);
  garage.addItem(stocked("fanRed", 3), false);
  garage.batch = 7;
  garage.shownFanHint = true;
  // One child node is written per garage item, the PC with its parts counting as one.
  std::unique_ptr<Storage> node(garage.save(keys));
  EXPECT_EQ(node->items.size(), 3u);

  Shop loaded(true);
  LoadProgress progress;
  std::vector<int32_t> reported;
  progress.callback = [&reported](int32_t count) {
    reported.push_back(count);
    return true;
  };
  EXPECT_EQ(loaded.load(*node, catalogue(), &progress), "");
  // Progress reports a running count after each item loaded.
  EXPECT_EQ(reported, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(loaded.batch, 7);
  EXPECT_TRUE(loaded.shownFanHint);
  ASSERT_EQ(loaded.sections[itCaseFrame].size(), 1u);
  Item* pcBack = loaded.sections[itCaseFrame].all()[0];
  EXPECT_EQ(pcBack->getChildrenCount(), pc->getChildrenCount());
  EXPECT_EQ(pcBack->batch, 7);
  EXPECT_EQ(loaded.sections[itGPU].all()[0]->wear, 0.5);
  EXPECT_EQ(loaded.sections[itGPU].all()[0]->batch, 3);

  // The shop writes only what the catalogue needs (no batch, no wear).
  Shop shop(false);
  // The shop saves only catalogue entries, so the batch of 9 comes back as 0.
  Item* offered = shop.addItem(Shop::makeCatalogueItem(*typeOf("gpu-1060")), false);
  offered->batch = 9;
  std::unique_ptr<Storage> shopNode(shop.save(keys));
  Shop shopBack(false);
  EXPECT_EQ(shopBack.load(*shopNode, catalogue(), nullptr), "");
  ASSERT_EQ(shopBack.sections[itGPU].size(), 1u);
  EXPECT_EQ(shopBack.sections[itGPU].all()[0]->name, offered->name);
  EXPECT_EQ(shopBack.sections[itGPU].all()[0]->batch, 0);
}

TEST(ShopSave, ALoadThatStopsPartWayLeavesNothingBehind) {
  TypeKeys keys = buildTypeKeys(catalogue());
  Shop garage(true);
  garage.addItem(stocked("caseBlack", 1), false);
  garage.addItem(stocked("gpu-1060", 1), false);
  garage.addItem(stocked("fanRed", 1), false);
  garage.schedule(5, "fanRed");
  garage.batch = 3;
  std::unique_ptr<Storage> node(garage.save(keys));
  // The second item's type key is made unknown, so loading fails partway through.
  node->items[1]->setString("oid", "no-such-type");

  Shop loaded(true);
  LoadProgress progress;
  // A failed load leaves no items, no schedule and batch 0. Progress shows one item done before
  // the failure.
  EXPECT_EQ(loaded.load(*node, catalogue(), &progress), "Cannot load item definition. no-such-type");
  EXPECT_EQ(itemsIn(loaded), 0);
  EXPECT_TRUE(loaded.activationRequired.empty());
  EXPECT_EQ(loaded.batch, 0);
  EXPECT_EQ(progress.done, 1);

  // A missing or empty node reads as an empty panel.
  Storage empty;
  // A node with no children loads without error and leaves the panel empty.
  EXPECT_EQ(loaded.load(empty, catalogue(), nullptr), "");
  EXPECT_EQ(itemsIn(loaded), 0);
}
