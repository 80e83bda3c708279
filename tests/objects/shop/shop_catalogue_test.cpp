// The shop's catalogue from a list file, the release schedule and its saved order, and taking a type away.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ShopTestSupport.h"
#include "core/Paths.h"
#include "core/Storage.h"
#include "ShopCounts.h"

using namespace shop_test;

namespace {

// Copies the schedule as (date, key) pairs in its iteration order, so a whole schedule can be
// compared in one assertion.
std::vector<std::pair<double, std::string>> scheduleOf(const Shop& shop) {
  return {shop.activationRequired.begin(), shop.activationRequired.end()};
}

}  // namespace

TEST(ShopCatalogue, SetupFromAListFillsSectionsAndSchedulesLaterTypes) {
  // gpuStart must be positive so that now, one before it, is a time when gpu-1060 is not yet on
  // sale.
  double gpuStart = typeOf("gpu-1060")->getShopStartDate();
  ASSERT_GT(gpuStart, 0);
  const double now = gpuStart - 1;
  // The list mixes a comment line, a key padded with spaces, a tab and a CR, an unknown key, a
  // 600-character line and two plain keys. Setup must trim the padded key and skip the bad lines
  // without failing.
  TempFile listFile("# the test list\ncaseBlack  \t\r\nnosuchitem\n" + std::string(600, 'q') + "\nfanRed\ngpu-1060\n");
  Shop shop(false);
  shop.setupItems(now, catalogue(), listFile.path);

  // List entries come first in their sections, named after their type.
  ASSERT_FALSE(shop.sections[itCaseFrame].empty());
  // The listed case is first in its section, found by its trimmed key and named after its type.
  EXPECT_EQ(catalogue().find(shop.sections[itCaseFrame].all()[0]->object), "caseBlack");
  EXPECT_EQ(shop.sections[itCaseFrame].all()[0]->name, typeOf("caseBlack")->name);
  EXPECT_EQ(catalogue().find(shop.sections[itFAN].all()[0]->object), "fanRed");

  // Nothing on sale before its date; everything scheduled is due later, in date order.
  int items = 0;
  // Every offered item must already be on sale at now, sit in its type's section, and not be the
  // GPU that is still waiting.
  for (auto& [section, list] : shop.sections)
    for (Item* item : list) {
      EXPECT_LE(item->object->getShopStartDate(), now) << item->name;
      EXPECT_EQ(item->object->type, section);
      EXPECT_NE(catalogue().find(item->object), "gpu-1060");
      items++;
    }
  // More than 50 items, so setup adds catalogue types beyond the four usable list lines.
  EXPECT_GT(items, 50);
  ASSERT_FALSE(shop.activationRequired.empty());
  // Every scheduled date must lie after now, and the dates must never decrease along the schedule.
  double previous = -1e300;
  bool gpuScheduled = false;
  for (const auto& [date, key] : shop.activationRequired) {
    EXPECT_GT(date, now) << key;
    EXPECT_GE(date, previous);
    previous = date;
    gpuScheduled = gpuScheduled || key == "gpu-1060";
  }
  EXPECT_TRUE(gpuScheduled);

  // Released when the date comes, behind the items already in the section, in schedule order.
  size_t gpusBefore = shop.sections[itGPU].size();
  // The schedule is copied first, because releasing takes the due entries out of it.
  auto due = scheduleOf(shop);
  // The released items must follow the head of the copied schedule in order, each dated on or
  // before gpuStart.
  std::vector<Item*> released = shop.releaseDueItems(catalogue(), gpuStart);
  ASSERT_FALSE(released.empty());
  for (size_t i = 0; i < released.size(); i++) {
    EXPECT_EQ(catalogue().find(released[i]->object), due[i].second);
    EXPECT_LE(due[i].first, gpuStart);
  }
  EXPECT_GT(shop.sections[itGPU].size(), gpusBefore);
  // The released GPU lands at index gpusBefore, behind the GPUs already on sale.
  EXPECT_EQ(catalogue().find(shop.sections[itGPU].all()[gpusBefore]->object), "gpu-1060");
  EXPECT_GT(shop.activationRequired.begin()->first, gpuStart);
}

// Entries with equal dates must keep the order they were scheduled in, both in memory and after a
// save.
TEST(ShopCatalogue, EqualDatesReleaseInScheduleOrderAndSurviveASave) {
  Shop shop(false);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(shop.schedule(200, "fanRed"));
  EXPECT_TRUE(shop.schedule(100, "caseBlack"));
  EXPECT_TRUE(shop.schedule(200, "gpu-1060"));
  int mark = gAppLog.getLastIndex();
  // NaN and both infinities are refused with false and nothing is stored. The first refusal is
  // also checked in the log.
  EXPECT_FALSE(shop.schedule(nan, "fanBlue"));
  EXPECT_TRUE(loggedSince(mark, "ERROR: shop entry [fanBlue] has no valid date, skipped"));
  EXPECT_FALSE(shop.schedule(inf, "fanBlue"));
  EXPECT_FALSE(shop.schedule(-inf, "fanBlue"));
  EXPECT_TRUE(shop.schedule(200, "caseBlackDesktop"));
  EXPECT_TRUE(shop.schedule(0.5, "caseGreen"));

  // Sorted by date. The three entries at 200 stay in call order (fanRed, gpu-1060,
  // caseBlackDesktop) even though caseBlackDesktop was added after two refusals.
  std::vector<std::pair<double, std::string>> expected = {
      {0.5, "caseGreen"}, {100, "caseBlack"}, {200, "fanRed"}, {200, "gpu-1060"}, {200, "caseBlackDesktop"}};
  EXPECT_EQ(scheduleOf(shop), expected);

  // Saved with the catalogue's type keys and loaded into a fresh shop, the order must come back
  // unchanged.
  std::unique_ptr<Storage> node(shop.save(buildTypeKeys(catalogue())));
  Shop loaded(false);
  EXPECT_EQ(loaded.load(*node, catalogue(), nullptr), "");
  EXPECT_EQ(scheduleOf(loaded), expected);
  // Through the file format too.
  std::string bytes;
  // Written to bytes and parsed again, so the order must also survive the stored format.
  ASSERT_TRUE(node->saveToMemory(bytes));
  Storage reread;
  ASSERT_TRUE(reread.loadFromMemory(bytes.data(), bytes.size(), "shop"));
  Shop fromFile(false);
  EXPECT_EQ(fromFile.load(reread, catalogue(), nullptr), "");
  EXPECT_EQ(scheduleOf(fromFile), expected);

  // At 150 only the entries dated 0.5 and 100 are due. At 199.9 nothing is due. At 200 the three
  // ties come out in schedule order, leaving the schedule empty.
  EXPECT_EQ(keysOf(fromFile.releaseDueItems(catalogue(), 150)), (std::vector<std::string>{"caseGreen", "caseBlack"}));
  EXPECT_EQ(keysOf(fromFile.releaseDueItems(catalogue(), 199.9)), std::vector<std::string>{});
  EXPECT_EQ(keysOf(fromFile.releaseDueItems(catalogue(), 200)),
            (std::vector<std::string>{"fanRed", "gpu-1060", "caseBlackDesktop"}));
  EXPECT_TRUE(fromFile.activationRequired.empty());
  // Top tab components with side tab 0 lists only the released cases, in release order. The fan
  // and the GPU belong to other sections.
  EXPECT_EQ(keysOf(fromFile.getItems(topTabComponents, 0)), (std::vector<std::string>{"caseGreen", "caseBlack", "caseBlackDesktop"}));
}

TEST(ShopCatalogue, LoadedScheduleRefusesDatesThatAreNotNumbers) {
  Storage node;
  // Builds a save node by hand: each child of activationRequired carries a "dt" date string and an
  // "obj" key.
  Storage* scheduleNode = node.getObject("activationRequired", true);
  auto entry = [scheduleNode](const char* date, const char* key) {
    auto child = std::make_unique<Storage>();
    if (date) child->setString("dt", date);
    child->setString("obj", key);
    scheduleNode->items.push_back(std::move(child));
  };
  entry("nan", "fanRed");
  // Hex floats are read as numbers: 0x1.4 is 1 + 4/16 = 1.25, and times 2^2 that gives 5.
  entry("0x1.4p+2", "caseBlack");  // 5
  entry(nullptr, "gpu-1060");      // missing: 0
  entry("inf", "fanBlue");
  entry("-inf", "fanGreen");
  entry("5", "caseGreen");
  Shop shop(true);
  int mark = gAppLog.getLastIndex();
  EXPECT_EQ(shop.load(node, catalogue(), nullptr), "");
  // The NaN and infinite dates are dropped with a logged error, and loading still succeeds.
  EXPECT_TRUE(loggedSince(mark, "ERROR: shop entry [fanRed] has no valid date, skipped"));
  EXPECT_TRUE(loggedSince(mark, "ERROR: shop entry [fanGreen] has no valid date, skipped"));
  // Sorted by date. The two entries at 5 keep the order in which they were read.
  std::vector<std::pair<double, std::string>> expected = {{0, "gpu-1060"}, {5, "caseBlack"}, {5, "caseGreen"}};
  EXPECT_EQ(scheduleOf(shop), expected);
}

TEST(ShopCatalogue, UnknownTypesAreLoggedAndSkipped) {
  Shop shop(false);
  int mark = gAppLog.getLastIndex();
  // An unknown key is logged, and nothing is added to a section or to the schedule.
  shop.addObjectNowOrScheduleForLater(catalogue(), "no-such-type", 0);
  EXPECT_TRUE(loggedSince(mark, "ERROR: cannot find item definition for: no-such-type"));
  EXPECT_EQ(itemsIn(shop), 0);
  EXPECT_TRUE(shop.activationRequired.empty());
  // Scheduling an unknown key is not checked here. It is caught on release, where it is logged and
  // dropped, so no item comes out and the schedule ends empty.
  shop.schedule(10, "no-such-type");
  mark = gAppLog.getLastIndex();
  EXPECT_TRUE(shop.releaseDueItems(catalogue(), 10).empty());
  EXPECT_TRUE(loggedSince(mark, "ERROR: cannot find item definition for: no-such-type"));
  EXPECT_TRUE(shop.activationRequired.empty());
}

TEST(ShopCatalogue, RemovingATypeTakesItsItemsAndFirstScheduleEntry) {
  Shop shop(false);
  Object& black = *typeOf("caseBlack");
  shop.addItem(Shop::makeCatalogueItem(*typeOf("caseGreen")), false);
  // The first black case is added with the recent flag set, so removing the type must also clear
  // the recent list.
  shop.addItem(Shop::makeCatalogueItem(black), true);
  shop.addItem(Shop::makeCatalogueItem(*typeOf("caseBlue")), false);
  shop.addItem(Shop::makeCatalogueItem(black), false);
  const uint64_t left = shop.getLeftCount();
  // Index 3 is the second black case. The replacement target must be cleared when that item goes.
  shop.replacement.itemToReplace = shop.sections[itCaseFrame].all()[3];
  shop.schedule(50, "caseBlack");
  // The type is scheduled twice, at 50 and 60. Removing it takes only the earlier entry.
  shop.schedule(60, "caseBlack");
  shop.schedule(55, "fanRed");

  shop.removeObject(catalogue(), "caseBlack");
  EXPECT_EQ(keysOf(shop.sections[itCaseFrame].all()), (std::vector<std::string>{"caseGreen", "caseBlue"}));
  EXPECT_TRUE(shop.recentItems.empty());
  // Each removed item raises the left count by one: two black cases give left + 2.
  EXPECT_EQ(shop.getLeftCount(), left + 2) << "both black cases left";
  EXPECT_EQ(shop.replacement.itemToReplace, nullptr);
  std::vector<std::pair<double, std::string>> expected = {{55, "fanRed"}, {60, "caseBlack"}};
  EXPECT_EQ(scheduleOf(shop), expected);

  int mark = gAppLog.getLastIndex();
  // An unknown key is logged and leaves the two remaining cases in place.
  shop.removeObject(catalogue(), "no-such-type");
  EXPECT_TRUE(loggedSince(mark, "ERROR: cannot find item definition for: no-such-type"));
  EXPECT_EQ(itemsIn(shop), 2);
}

TEST(ShopCatalogue, TheGeneratedListNamesOnlyKnownTypes) {
  std::vector<std::string> keys;
  // readShopList calls back once for each key it reads and returns a negative value when the file
  // cannot be read, in which case the test is skipped.
  int read = readShopList(getDataDir("data/shop_items.txt"), [&keys](const std::string& key) { keys.push_back(key); });
  if (read < 0) GTEST_SKIP() << "no generated data set beside the tests";
  EXPECT_FALSE(keys.empty());
  for (const std::string& key : keys) EXPECT_EQ(catalogue().objects.count(key), 1u) << key;
}

TEST(ShopCatalogue, ANewGameShopSurvivesSaveAndLoadInOrder) {
  Shop shop(false);
  const double start = typeOf("gpu-1060")->getShopStartDate() - 86400;
  TempFile listFile("bed\ncaseBlack\nfanRed\n");
  shop.setupItems(start, catalogue(), listFile.path);
  std::unique_ptr<Storage> node(shop.save(buildTypeKeys(catalogue())));
  Shop loaded(false);
  ASSERT_EQ(loaded.load(*node, catalogue(), nullptr), "");
  // Schedule, section count, per-section key order, names and item total must all match the shop
  // that was saved.
  EXPECT_EQ(scheduleOf(loaded), scheduleOf(shop));
  ASSERT_EQ(loaded.sections.size(), shop.sections.size());
  for (auto& [section, items] : shop.sections) {
    EXPECT_EQ(keysOf(loaded.sections[section].all()), keysOf(items.all())) << section;
    for (size_t i = 0; i < items.size() && i < loaded.sections[section].size(); i++)
      EXPECT_EQ(loaded.sections[section].all()[i]->name, items.all()[i]->name);
  }
  EXPECT_EQ(itemsIn(loaded), itemsIn(shop));
}

TEST(ShopCatalogue, SectionsKeepTheOrderOfTheSetUpSteps) {
  // Late enough that every type not waiting for a technology is on sale.
  const double later = 4.0e9;
  TempFile listFile("ac\ncaseBlack\nfpga-2\n");
  Shop shop(false);
  shop.setupItems(later, catalogue(), listFile.path);
  // Whatever is still scheduled must fall after the setup time.
  for (const auto& [date, key] : shop.activationRequired) EXPECT_GT(date, later) << key;

  // The keys the catalogue has and sells by then, in the order given.
  auto existing = [later](const std::vector<std::string>& keys) {
    std::vector<std::string> kept;
    for (const std::string& key : keys) {
      auto found = catalogue().objects.find(key);
      // Keeps a key only if the catalogue has it and sells it by later, in the order given.
      if (found != catalogue().objects.end() && found->second.getShopStartDate() <= later) kept.push_back(key);
    }
    return kept;
  };
  // Power supplies in the order the catalogue enumerates them.
  std::vector<std::string> psus;
  // iteratePSU calls back with a wattage and a rating for each supply, and getPSUkey turns them
  // into the section's keys.
  ObjectRegistry::iteratePSU([&psus](int watts, int rating) { psus.push_back(ObjectRegistry::getPSUkey(watts, rating)); });
  EXPECT_EQ(keysOf(shop.sections[itPSU].all()), existing(psus));

  // Cases and miners: the list first, then the FPGAs, then the ASIC levels with ETH after BTC.
  std::vector<std::string> rigs = {"caseBlack", "fpga-2", "fpga-1", "fpga-2"};
  // BTC levels start at 1 and ETH levels at 3, each ETH key right after the BTC key of its level.
  // Levels the catalogue lacks are filtered out by existing.
  for (int level = 1; level <= 99; level++) {
    rigs.push_back(ObjectRegistry::getASICkey("BTC", level));
    if (level >= 3) rigs.push_back(ObjectRegistry::getASICkey("ETH", level));
  }
  EXPECT_EQ(keysOf(shop.sections[itCaseFrame].all()), existing(rigs));

  // Infrastructure: the list's air conditioner, then the floor tiles for sale.
  std::vector<std::string> infrastructure = {"ac"};
  // Floor tiles 1 to 8, 11 and 12 are expected; 9 and 10 are not.
  for (int floor : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12}) infrastructure.push_back("floortile" + std::to_string(floor));
  EXPECT_EQ(keysOf(shop.sections[itInfrastructure].all()), existing(infrastructure));
  // Drives end with the preinstalled ones, Linux before WinOS.
  const auto& drives = shop.sections[itHDD].all();
  ASSERT_GE(drives.size(), 2u);
  // The last two drives are the preinstalled ones, in this order.
  EXPECT_EQ(catalogue().find(drives[drives.size() - 2]->object), "ssd-preinstall-linux");
  EXPECT_EQ(catalogue().find(drives.back()->object), "ssd-preinstall-winos");
}
