// The bulk hardware replacement: the start check in rule order, the steps on small companies, the driver's budget.
#include <gtest/gtest.h>

#include <deque>

#include "ReplacementTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/facility/Tile.h"
#include "ShopCounts.h"

using namespace replacement_test;

namespace hardware_replacement_test {

// Object types made for the check; each lives as long as the holder.
struct Kinds {
  // Appends a type to the deque; deque growth at the end keeps earlier references valid, so every
  // returned Object& stays usable.
  Object& make(int type, int subtype, int generation = 0, int cols = 12, int rows = 12) {
    Object& object = store.emplace_back();
    object.type = type;
    object.subtype = subtype;
    object.generation = generation;
    object.sizeColsU = cols;
    object.sizeRowsU = rows;
    return object;
  }
  std::deque<Object> store;
};

}  // namespace hardware_replacement_test

using hardware_replacement_test::Kinds;

// getReplaceItemError checks, in order: the old item, the new item, a run already going (state 1),
// and then compatibility. An SSD may take an HDD's place only if its cols × rows is not larger;
// for example, 3 × 4 = 12 fits 4 × 6 = 24, but 6 × 6 = 36 does not. M.2 and HDD never swap. PSUs
// and fans swap across sub-types. Generations must match unless the new one is 0.
TEST(ReplaceItemError, RulesInOrder) {
  Kinds k;
  Object& hdd = k.make(itHDD, stHDD, 0, 4, 6);
  Object& ssd = k.make(itHDD, stSSD, 0, 3, 4);
  Object& wideSsd = k.make(itHDD, stSSD, 0, 6, 6);
  Object& m2 = k.make(itHDD, stM2, 0, 2, 6);
  Object& psuA = k.make(itPSU, 1);
  Object& psuB = k.make(itPSU, 2);
  Object& fanA = k.make(itFAN, stFanRed);
  Object& fanB = k.make(itFAN, stFanBlue);
  Object& gpu9 = k.make(itGPU, 0, 9);
  Object& gpu10 = k.make(itGPU, 0, 10);
  Object& gpuAny = k.make(itGPU, 0, 0);
  Object& desk = k.make(itFurniture, stDesk);
  Object& chair = k.make(itFurniture, 4);
  struct Case {
    const char* what;
    Object* old;
    Object* next;
    int state;
    const char* error;
  } cases[] = {
      {"nothing chosen", nullptr, &hdd, 0, "Item to replace not selected"},
      {"no replacement", &hdd, nullptr, 0, "Replacement item not selected"},
      {"running", &hdd, &ssd, 1, "Replacement in progress"},
      {"same type", &gpu9, &gpu9, 0, ""},
      {"HDD by SSD", &hdd, &ssd, 0, ""},
      {"SSD by HDD is wider", &ssd, &hdd, 0, "Cannot replace automatically when new disk occupies bigger area inside PC case"},
      {"a wider SSD", &hdd, &wideSsd, 0, "Cannot replace automatically when new disk occupies bigger area inside PC case"},
      {"M.2 for an HDD", &hdd, &m2, 0, "Incompatible objects"},
      {"HDD for an M.2", &m2, &hdd, 0, "Incompatible objects"},
      {"power supplies of any kind", &psuA, &psuB, 0, ""},
      {"fans of any kind", &fanA, &fanB, 0, ""},
      {"another item type", &gpu9, &fanA, 0, "Incompatible objects"},
      {"another furniture sub-type", &desk, &chair, 0, "Incompatible objects"},
      {"another generation", &gpu9, &gpu10, 0, "Incompatible object or slot"},
      {"a generation of 0 fits any", &gpu9, &gpuAny, 0, ""},
  };
  for (const Case& c : cases) {
    HardwareReplacementInfo info;
    std::deque<Item> items;
    // Items live in a deque so the first pointer survives the second emplace_back.
    if (c.old) info.itemToReplace = &items.emplace_back(c.old);
    if (c.next) info.replacement = &items.emplace_back(c.next);
    info.state = c.state;
    EXPECT_EQ(getReplaceItemError(info), c.error) << c.what;
  }
}

class Replacement : public ReplacementFixture {};

// The first two PCs have default parts, two matching GPUs each. The third holds gpu-1070 only, so
// it is neither matched nor switched off.
TEST_F(Replacement, GpusInsidePcsEachCaseSwitchedOffOnceWithOneJob) {
  Item* first = placePC(*facility, 1, 1);
  Item* second = placePC(*facility, 3, 1, PCParts(), false);
  Item* other = placePC(*facility, 5, 1, [] {
    PCParts p;
    p.gpu = "gpu-1070";
    return p;
  }());
  choose(catalogueItem("gpu-1060", 100), catalogueItem("gpu-1060", 150));
  ASSERT_EQ(start(), "");
  runToEnd();
  EXPECT_EQ(info.state, 2);
  EXPECT_EQ(info.replaced, 4);
  EXPECT_TRUE(info.refusals.empty());
  for (Item* pc : {first, second}) {
    EXPECT_EQ(pc->getPowered(), 0) << "a case whose parts changed is switched off";
    ASSERT_NE(pc->backlog.get(jobSetUpHardware), nullptr);
    // One set-up job per case with requirement 30, also registered with the facility; the
    // motherboard that holds the cards gets none.
    EXPECT_EQ(pc->backlog.get(jobSetUpHardware)->req, 30);
    EXPECT_NE(facility->jobs.get(jobSetUpHardware, pc), nullptr);
    Item* board = items_test::find(*pc, itMotherboard);
    EXPECT_TRUE(board->backlog.isEmpty()) << "the motherboard gets no job";
    for (Item* gpu : board->contents) {
      if (gpu->object->type == itGPU) {
        EXPECT_NE(gpu->purchaseDate, 0) << "a bought copy";
      }
    }
  }
  EXPECT_NE(other->getPowered(), 0) << "nothing matched in it";
  EXPECT_EQ(facility->jobs.get(jobSetUpHardware, other), nullptr);
  // Cash starts at 10000, and each of the four cards costs 150.
  EXPECT_DOUBLE_EQ(cash, 10000 - 4 * 150) << "four bought, the old cards were worth nothing";
}

TEST_F(Replacement, AMatchedCaseIsReplacedWholeAndItsInsideNotExamined) {
  Item* pc = placePC(*facility, 2, 2);
  const int16_t x = pc->posX;
  choose(catalogueItem("caseBlack", 50), catalogueItem("caseBlack", 60));
  // With selling off, the old PC goes to the garage whole instead of being sold.
  info.sellReplaced = false;
  ASSERT_EQ(start(), "");
  runToEnd();
  // Once the case itself matched, its GPUs were not counted separately, so only one item was
  // replaced.
  EXPECT_EQ(info.replaced, 1) << "the GPUs inside were not looked at";
  ASSERT_EQ(facility->items.size(), 1u);
  Item* fresh = facility->items.at(0);
  EXPECT_NE(fresh, pc);
  EXPECT_EQ(fresh->posX, x);
  EXPECT_TRUE(fresh->contents.empty()) << "an empty case from the shop";
  EXPECT_EQ(itemsIn(garage), 1) << "the old PC stored whole";
  EXPECT_NE(facility->jobs.get(jobSetUpHardware, fresh), nullptr);
}

TEST_F(Replacement, OnlyBrokenSkipsWhatStillWorks) {
  Item* pc = placePC(*facility, 1, 1);
  Item* board = items_test::find(*pc, itMotherboard);
  Item* worn = nullptr;
  for (Item* part : board->contents)
    if (part->object->type == itGPU) worn = part;
  // A wear of 1 or more counts as broken; only this card matches, and the PC's other cards are
  // skipped.
  worn->wear = 1.5;
  choose(catalogueItem("gpu-1060", 100), catalogueItem("gpu-1060", 100));
  info.onlyBroken = true;
  ReplacementContext run = context();
  updateHardwareReplacementInfo(info, run);
  EXPECT_EQ(info.matched, 1);
  ASSERT_EQ(start(), "");
  runToEnd();
  EXPECT_EQ(info.replaced, 1);
  int wornLeft = 0;
  // The callback returns true to keep walking, so every nested part is checked for remaining wear.
  pc->recursiveIterate([&](Item& item) {
    wornLeft += item.wear >= 1;
    return true;
  });
  EXPECT_EQ(wornLeft, 0);
}

TEST_F(Replacement, EmptyFloorTilesAfterTheItemsEachOnceWithAConstructionJob) {
  Object& oldFloor = *typeOf(Tile::getTileObjectID(2));
  choose(catalogueItem(Tile::getTileObjectID(2), 10), catalogueItem(Tile::getTileObjectID(2), 10));
  // Tiles whose floor is the pattern's kind, one covered by a PC.
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 3; x++) facility->getTileAt(x, y)->floorType = static_cast<int16_t>(oldFloor.capacity);
  placePC(*facility, 0, 0);
  ReplacementContext run = context();
  updateHardwareReplacementInfo(info, run);
  const int emptyOfKind = info.matched;
  EXPECT_EQ(emptyOfKind, 5);
  ASSERT_EQ(start(), "");
  const int steps = runToEnd();
  EXPECT_EQ(info.state, 2);
  EXPECT_EQ(info.replaced, 5) << "each empty tile once, the placed tiles never again";
  // One step for the PC, one step for each of the 64 tiles (new ones are not revisited), and one
  // final step.
  EXPECT_EQ(steps, 1 + 64 + 1) << "the PC, every tile once, the end";
  int construction = 0;
  for (Item* item : facility->items)
    if (item->backlog.get(jobConstruction)) construction += item->backlog.get(jobConstruction)->req == 1200;
  EXPECT_EQ(construction, 5);
}

TEST_F(Replacement, AFloorTileThatDoesNotRegisterIsNotBoughtAgain) {
  // The placement check refuses every second tile; the refusal is counted once per tile.
  int asked = 0;
  // The hook answers the 2nd and 4th calls with "Too close", so two of the four tiles are refused
  // and paid for nothing.
  floorRefusal = [&](Facility&, int, int, Item&) { return ++asked % 2 == 0 ? std::string("Too close") : std::string(); };
  Object& floor = *typeOf(Tile::getTileObjectID(2));
  for (int x = 0; x < 4; x++) facility->getTileAt(x, 0)->floorType = static_cast<int16_t>(floor.capacity);
  choose(catalogueItem(Tile::getTileObjectID(2), 10), catalogueItem(Tile::getTileObjectID(2), 10));
  ASSERT_EQ(start(), "");
  runToEnd();
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(info.replaced, 2);
  // Refusals are counted by their text.
  EXPECT_EQ(info.refusals["Too close"], 2);
  EXPECT_DOUBLE_EQ(cash, 10000 - 2 * 10);
}

TEST_F(Replacement, GarageFirstThenBuyingUntilTheCashRunsOutRefusalsCountedByText) {
  // Three PCs with two GPUs each give six matches.
  for (int i = 0; i < 3; i++) placePC(*facility, 1 + 2 * i, 1);  // six GPUs
  Item* a = stock("gpu-1070", 300);
  Item* b = stock("gpu-1070", 300);
  // Both stocked cards are still flying in, and taking them must clear those arrivals.
  garage.arrivals[a->uid] = ItemArrival{10, 10, 1.0};
  garage.arrivals[b->uid] = ItemArrival{10, 10, 1.0};
  choose(catalogueItem("gpu-1060", 100), catalogueItem("gpu-1070", 400));
  cash = 500;
  info.sellReplaced = false;
  ReplacementContext run = context();
  updateHardwareReplacementInfo(info, run);
  EXPECT_EQ(info.matched, 6);
  EXPECT_EQ(info.garageCount, 2);
  // The balance covers the four cards the garage cannot supply: 4 × 400 = -1600.
  EXPECT_DOUBLE_EQ(info.balance, -4 * 400);
  ASSERT_EQ(start(), "");
  runToEnd();
  // The garage supplies two, then 500 in cash buys one at 400, leaving 100; the last three are
  // refused for lack of money.
  EXPECT_EQ(info.replaced, 3) << "two from the garage, one bought";
  EXPECT_EQ(info.refusals["Not enough money"], 3);
  EXPECT_DOUBLE_EQ(cash, 100);
  EXPECT_TRUE(garage.arrivals.empty()) << "the garage items taken leave no fly-in behind";
  EXPECT_EQ(garage.countMatchingItems(*typeOf("gpu-1060"), nullptr, 0), 3) << "the old cards stored";
}

// With the garage off, the old card's sale value is credited before the new card is bought, so 150
// plus a value above 100 covers the price of 200.
TEST_F(Replacement, TheSoldItemsValueCountsTowardItsOwnPurchase) {
  Item* pc = placePC(*facility, 1, 1, [] {
    PCParts p;
    p.gpus = 1;
    return p;
  }());
  Item* board = items_test::find(*pc, itMotherboard);
  for (Item* part : board->contents)
    if (part->object->type == itGPU) {
      part->price = 300;
      // Stamping the purchase at now gives the old card a sale value.
      part->purchaseDate = now;
    }
  const double value = [&] {
    for (Item* part : board->contents)
      if (part->object->type == itGPU) return part->getFullValueUSD(now);
    return 0.0;
  }();
  ASSERT_GT(value, 100);
  cash = 150;
  choose(catalogueItem("gpu-1060", 100), catalogueItem("gpu-1060", 200));
  info.useGarage = false;
  ASSERT_EQ(start(), "");
  runToEnd();
  EXPECT_EQ(info.replaced, 1) << "150 in cash and the old card's value pay for 200";
  EXPECT_NEAR(cash, 150 - 200 + value, 0.01);
}

TEST_F(Replacement, TheStateGoesFromSetupToRunningToFinishedAndBack) {
  placePC(*facility, 1, 1);
  choose(catalogueItem("gpu-1060", 100), catalogueItem("gpu-1060", 100));
  // A leftover refusal entry checks that start() clears the tallies.
  info.refusals["stale"] = 3;
  EXPECT_EQ(info.state, 0);
  ASSERT_EQ(start(), "");
  EXPECT_EQ(info.state, 1);
  EXPECT_TRUE(info.refusals.empty());
  EXPECT_EQ(start(), "Replacement in progress");
  runToEnd();
  EXPECT_EQ(info.state, 2);
  info.allFacilities = true;
  info.sellReplaced = false;
  // replaceAnother returns to setup (state 0), clearing the chosen item and the count but keeping
  // the option flags.
  replaceAnother(info);
  EXPECT_EQ(info.state, 0);
  EXPECT_EQ(info.itemToReplace, nullptr);
  EXPECT_EQ(info.replaced, 0);
  EXPECT_TRUE(info.allFacilities && !info.sellReplaced) << "the options stay";
}

TEST_F(Replacement, AllFacilitiesWalksEachInTurn) {
  Facility* second = addFacility("Garage", 6, 6);
  placePC(*facility, 1, 1);
  placePC(*second, 1, 1);
  choose(catalogueItem("gpu-1060", 100), catalogueItem("gpu-1060", 100));
  info.allFacilities = true;
  ReplacementContext run = context();
  updateHardwareReplacementInfo(info, run);
  // With allFacilities on, both facilities' PCs count: 2 × 2 GPUs.
  EXPECT_EQ(info.matched, 4);
  ASSERT_EQ(start(), "");
  runToEnd();
  EXPECT_EQ(info.replaced, 4);
}

TEST_F(Replacement, TheDriverRunsOneStepAtLeastAndStopsPastTheBudget) {
  for (int i = 0; i < 3; i++) placePC(*facility, 1 + 2 * i, 1);
  choose(catalogueItem("gpu-1060", 100), catalogueItem("gpu-1060", 100));
  ASSERT_EQ(start(), "");
  ReplacementContext run = context();
  // Every reading of the clock moves it 6 ms: one step, then the budget is gone.
  uint32_t clock = 0;
  // The budget is 5 ms. The first reading is the start and the next is 6 ms later, so one step
  // runs and the call then stops.
  auto slow = [&clock] { return clock += 6; };
  EXPECT_EQ(runReplacementSteps(info, run, slow, 5), 1);
  EXPECT_EQ(runReplacementSteps(info, run, slow, 5), 1);
  // A clock that stands still: every step in one frame.
  auto frozen = [] { return uint32_t{100}; };
  // With the clock never moving, the call runs until the end: the third PC, then the finishing
  // step.
  EXPECT_EQ(runReplacementSteps(info, run, frozen, 5), 2) << "the last PC, then the end";
  EXPECT_EQ(info.state, 2);
  // Once finished, a further call runs no steps.
  EXPECT_EQ(runReplacementSteps(info, run, frozen, 5), 0);
}

TEST_F(Replacement, ASoldItemIsLetGoOfBeforeItIsDeleted) {
  Item* pc = placePC(*facility, 1, 1);
  Item* board = items_test::find(*pc, itMotherboard);
  Item* gpu = nullptr;
  for (Item* part : board->contents)
    if (part->object->type == itGPU) gpu = part;
  // A job, an alert and the selection all point at the GPU so the test can see each reference
  // cleared.
  facility->registerJob(Job(jobSetUpHardware, gpu, GridLocation{1, 1}), 10);
  Alert alert;
  alert.item = gpu;
  alerts.push_back(alert);
  facility->selection.item = pc;
  facility->selection.subitem = gpu;
  std::vector<Item*> released;
  // The letGo hook runs once per sold GPU, two in all, while each item is still intact.
  letGo = [&](Item* item) {
    // Still whole when the game screen is asked to let go.
    EXPECT_NE(item->object, nullptr);
    released.push_back(item);
  };
  choose(catalogueItem("gpu-1060", 100), catalogueItem("gpu-1060", 100));
  ASSERT_EQ(start(), "");
  runToEnd();
  EXPECT_EQ(released.size(), 2u);
  EXPECT_EQ(alerts.back().item, nullptr);
  EXPECT_EQ(facility->selection.subitem, nullptr);
  // The sold GPU's set-up job is gone from the facility's job list.
  EXPECT_EQ(facility->jobs.get(jobSetUpHardware, gpu), nullptr);
}
