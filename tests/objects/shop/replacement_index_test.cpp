// The bulk replacement's derived indexes: the garage by type picks what the section walk picks, and the indexed
// count equals a fresh walk of every tree.
#include <gtest/gtest.h>

#include <random>

#include "ReplacementTestSupport.h"
#include "objects/shop/GarageIndex.h"
#include "objects/facility/Tile.h"

using namespace replacement_test;

namespace replacement_index_test {

// Stocks the garage with one item of the key at the given wear. With withParts, a red fan goes
// inside it, which is what the with-parts picks and counts tell apart.
std::unique_ptr<Item> stockedItem(const std::string& key, bool withParts, double wear) {
  std::unique_ptr<Item> item(make(key));
  item->wear = wear;
  if (withParts) items_test::addTo(*item, make("fanRed"));
  return item;
}

}  // namespace replacement_index_test

using replacement_index_test::stockedItem;

// Random garages of cases, their turned variant and GPUs: after every removal the index and the walk agree.
TEST(GarageIndexTest, PicksWhatTheSectionWalkPicksAfterEveryRemoval) {
  // The index and the walk are both asked about every key here. A key whose type names a
  // tiltObject also gets its turned variant checked.
  const char* keys[] = {"caseBlack", "caseBlackDesktop", "gpu-1060"};
  const double now = 1600000000.0;
  // A fixed seed makes every round the same on each run, so a failure named by key and round can
  // be replayed.
  std::mt19937 random(7);
  for (int round = 0; round < 40; round++) {
    Shop garage(true);
    // random() % 12 gives 0 to 11, so each garage holds between 1 and 12 items.
    const int n = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < n; i++)
      garage.addItem(stockedItem(keys[random() % 3], random() % 2 == 0, (random() % 4 == 0) ? 1.2 : 0.1), false);
    GarageIndex index;
    // The index is built once per round. After that it learns of changes only through removed(),
    // so any drift from the walk shows up in a later step.
    index.build(garage, now);
    for (const char* key : keys) {
      Object& wanted = *typeOf(key);
      // A type without a tiltObject passes nullptr, so the index looks only for the exact type.
      Object* turned = wanted.tiltObject.empty() ? nullptr : catalogue().get(wanted.tiltObject);
      // Drains the wanted type one pick at a time and compares at every step, stopping when the
      // walk finds nothing.
      for (;;) {
        Item* walked = garage.findItemForReplacement(wanted, catalogue(), now);
        ASSERT_EQ(index.find(wanted, turned), walked) << key << " round " << round;
        int walkParts = 0, indexParts = 0;
        // Both part tallies start at 0 and are written through their pointers, so the with-parts
        // counts are compared alongside the totals.
        EXPECT_EQ(index.count(wanted, &indexParts), garage.countMatchingItems(wanted, &walkParts, now));
        EXPECT_EQ(indexParts, walkParts);
        if (!walked) break;
        // The index is told while the item is still alive. The unique_ptr that removeItem returns
        // is dropped on the next line, which deletes the item.
        index.removed(walked);
        garage.removeItem(walked);
      }
    }
  }
}

// An item stored after build() is known to the index only through added().
TEST(GarageIndexTest, AnItemStoredDuringTheRunIsFoundWhereTheWalkFindsIt) {
  const double now = 1600000000.0;
  Shop garage(true);
  garage.addItem(stockedItem("gpu-1060", false, 0), false);
  GarageIndex index;
  index.build(garage, now);
  Item* stored = garage.addItem(stockedItem("gpu-1060", false, 0), false);
  index.added(stored);
  EXPECT_EQ(index.find(*typeOf("gpu-1060"), nullptr), garage.findItemForReplacement(*typeOf("gpu-1060"), catalogue(), now));
  // Both GPUs are bare and unworn. The walk takes the last exact one without parts, which is the
  // one stored after the build.
  EXPECT_EQ(index.find(*typeOf("gpu-1060"), nullptr), stored) << "the last bare one";
}

// An empty subclass gives these tests their own suite name on the shared fixture.
class ReplacementCount : public ReplacementFixture {};

// Companies of random PCs, cases and worn parts in two facilities; every option and pattern: the indexed count
// equals the walk.
TEST_F(ReplacementCount, IndexedCountEqualsAFreshWalk) {
  // A second facility gives the allFacilities bit something extra to count.
  Facility* second = addFacility("Basement", 6, 6);
  std::mt19937 random(11);
  const char* gpus[] = {"gpu-1060", "gpu-1070"};
  for (Facility* where : {facility, second})
    for (int i = 0; i < 5; i++) {
      PCParts parts;
      parts.gpu = gpus[random() % 2];
      // Each PC gets 0, 1 or 2 GPUs of one of the two keys.
      parts.gpus = static_cast<int>(random() % 3);
      parts.pc = random() % 2 ? "caseBlack" : "caseBlackDesktop";
      // For i = 0..4 the spots are (0,0), (2,0), (4,0), (0,2) and (2,2), two tiles apart.
      Item* pc = placePC(*where, i % 3 * 2, i / 3 * 2, parts);
      // Every item in the PC's tree is priced 10 to 99 and bought 1000 before now. About one in
      // five is worn at 1.1, so the onlyBroken bit changes the counts.
      pc->recursiveIterate([&](Item& item) {
        item.price = 10 + random() % 90;
        item.purchaseDate = now - 1000;
        if (random() % 5 == 0) item.wear = 1.1;
        return true;
      });
    }
  for (int i = 0; i < 3; i++) stock("gpu-1070", 50, i == 0);
  facility->getTileAt(7, 7)->floorType = static_cast<int16_t>(typeOf(Tile::getTileObjectID(2))->capacity);
  const char* patterns[] = {"gpu-1060", "gpu-1070", "caseBlack", "caseBlackDesktop", "fanRed"};
  // The floor tile key is counted as a pattern of its own, next to the hardware keys.
  std::string floorKey = Tile::getTileObjectID(2);
  std::vector<std::string> all(std::begin(patterns), std::end(patterns));
  all.push_back(floorKey);
  for (const std::string& pattern : all)
    for (int options = 0; options < 32; options++) {
      // Only gpu-1060 is paired with another key (gpu-1070). Every other pattern is paired with
      // itself.
      choose(catalogueItem(pattern, 30), catalogueItem(pattern == "gpu-1060" ? "gpu-1070" : pattern, 40));
      info.useGarage = options & 1;
      info.buyIfNeeded = options & 2;
      info.onlyBroken = options & 4;
      info.allFacilities = options & 8;
      info.sellReplaced = options & 16;
      ReplacementContext run = context();
      // The walk's copy starts from the same options as info, so any difference comes from the
      // counting alone.
      HardwareReplacementInfo walked = info;
      countReplacementByWalk(walked, run);
      updateHardwareReplacementInfo(info, run);
      const std::string what = pattern + " options " + std::to_string(options);
      EXPECT_EQ(info.matched, walked.matched) << what;
      EXPECT_EQ(info.matchedWithComponents, walked.matchedWithComponents) << what;
      EXPECT_EQ(info.garageCount, walked.garageCount) << what;
      EXPECT_EQ(info.garageWithComponents, walked.garageWithComponents) << what;
      // The balance is a floating sum, so it is compared within 1e-6 rather than exactly.
      EXPECT_NEAR(info.balance, walked.balance, 1e-6) << what;
    }
}

// The count after a run sees the run's changes: the index is derived again, not kept stale.
TEST_F(ReplacementCount, AfterARunTheCountIsTakenAgain) {
  // After the run, a second update must count 0. An index kept from the first update would still
  // report the two matches.
  placePC(*facility, 1, 1);
  choose(catalogueItem("gpu-1060", 10), catalogueItem("gpu-1070", 10));
  ReplacementContext run = context();
  updateHardwareReplacementInfo(info, run);
  EXPECT_EQ(info.matched, 2);
  // start() must return an empty string for the run to go ahead.
  ASSERT_EQ(start(), "");
  runToEnd();
  info.state = 0;
  updateHardwareReplacementInfo(info, run);
  EXPECT_EQ(info.matched, 0);
}

// A floor item placed or taken away between two clicks is seen: the index is derived again.
TEST_F(ReplacementCount, AChangedFloorIsCountedAgain) {
  placePC(*facility, 1, 1);
  choose(catalogueItem("gpu-1060", 10), catalogueItem("gpu-1070", 10));
  ReplacementContext run = context();
  updateHardwareReplacementInfo(info, run);
  EXPECT_EQ(info.matched, 2);
  // Placing a second PC between two updates doubles the count from 2 to 4.
  Item* second = placePC(*facility, 3, 1);
  updateHardwareReplacementInfo(info, run);
  EXPECT_EQ(info.matched, 4);
  // Removing the PC and deleting it brings the count back to 2. The index must not keep the freed
  // item.
  std::unique_ptr<Item> gone = facility->removeItem(second);
  gone.reset();
  updateHardwareReplacementInfo(info, run);
  EXPECT_EQ(info.matched, 2);
}
