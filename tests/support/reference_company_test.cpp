// The reference company: what it holds, that it mines every coin, that the seed fixes it, and that it saves and loads whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>
#include <string>

#include "core/Paths.h"
#include "core/Storage.h"
#include "core/StorageReader.h"
#include "core/mods/ModLoader.h"
#include "core/mods/ModTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/coins/Coin.h"
#include "objects/items/Backlog.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/world/World.h"
#include "support/ReferenceCompany.h"

namespace {

namespace rc = reference_company;

std::string saveBytes(World& world) {
  Storage root;
  world.globalState.save(root, buildTypeKeys(world.registry));
  std::string bytes;
  EXPECT_TRUE(root.saveToMemory(bytes));
  return bytes;
}

class ReferenceCompany : public ::testing::Test {
protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(rc::prepareAndBuild(world, loader, &error)) << error;
  }
  modtest::TempUserHome home;
  ModLoader loader;
  World world{rc::kSeed};
};

TEST_F(ReferenceCompany, HoldsTenLargestHallsOfMiningRacksFiftyEmployeesAndEveryCoin) {
  const GlobalState& state = world.globalState;
  ASSERT_EQ(state.buildings.facilities.size(), static_cast<size_t>(rc::kFacilities));
  int racks = 0, rackPCs = 0, waiting = 0, employees = 0, founders = 0;
  std::map<int, int> shifts;
  for (const auto& facility : state.buildings.facilities) {
    EXPECT_EQ(facility->getWidth(), rc::kBuildingWidth);
    EXPECT_EQ(facility->getHeight(), rc::kBuildingDepth);
    EXPECT_TRUE(facility->isDoorCoordinateValid()) << facility->building.name;
    EXPECT_EQ(facility->heatUpdater.count(), 0u);
    for (Item* item : facility->items.items) {
      if (item->type()->subtype != stRack) continue;
      racks++;
      for (Item* pc : item->contents) {
        rackPCs++;
        bool installs = facility->jobs.get(jobInstallLinux, pc) != nullptr;
        waiting += installs;
        // Every PC with a system mines: its parts have coins and the tree has a hash rate.
        if (!installs) {
          EXPECT_FALSE(pc->mining.hashRateCoinTHs.empty()) << pc->name;
        }
      }
    }
    for (const auto& person : facility->people) {
      if (person->isFounder()) {
        founders++;
      } else {
        employees++;
        shifts[person->shift]++;
      }
    }
  }
  EXPECT_EQ(racks, rc::kFacilities * rc::kRacksPerFacility);
  EXPECT_EQ(rackPCs, racks * rc::kPCsPerRack);
  EXPECT_EQ(waiting, racks);  // one PC a rack waits for its system
  EXPECT_EQ(employees, rc::kEmployees);
  EXPECT_EQ(founders, 1);
  EXPECT_EQ(shifts.size(), 3u);
  EXPECT_EQ(rc::largestFacility(world), state.buildings.facilities.front().get());

  // The six built-in coins and the mod coin are all mined by the company.
  int mined = 0;
  for (const Coin& coin : state.coinMarket.coins) {
    if (coin.purpose != kPurposeCoin) continue;
    double rate = 0;
    for (const auto& facility : state.buildings.facilities) {
      auto found = facility->mining.hashRateCoinTHs.find(coin.ticker);
      if (found != facility->mining.hashRateCoinTHs.end()) rate += found->second;
    }
    EXPECT_GT(rate, 0) << coin.ticker;
    mined++;
  }
  EXPECT_EQ(mined, 7);
  EXPECT_NE(state.coinMarket.getCoin(rc::kModCoinTicker), nullptr);
}

TEST_F(ReferenceCompany, TheSeedFixesIt) {
  std::string first = saveBytes(world);
  {
    World again{rc::kSeed};
    ASSERT_TRUE(rc::prepareAndBuild(again, loader));
    EXPECT_TRUE(saveBytes(again) == first) << "two builds from the same seed differ";
  }
}

// The company's save apart from its coin list, and each coin's node on its own, sorted. A load rebuilds the
// market from the built-in and mod coins and appends the stored workload targets and the company's own coin
// after them, so the list's order may change once; what each coin holds may not.
struct SavedCompany {
  std::string rest;
  std::vector<std::string> coins;
};

SavedCompany savedCompany(World& world) {
  Storage root;
  world.globalState.save(root, buildTypeKeys(world.registry));
  SavedCompany saved;
  auto market = root.objects.find("coinMarket");
  if (market != root.objects.end()) {
    for (Storage* coin : market->second->items) EXPECT_TRUE(coin->saveToMemory(saved.coins.emplace_back()));
    market->second = std::make_unique<Storage>();
  }
  std::sort(saved.coins.begin(), saved.coins.end());
  EXPECT_TRUE(root.saveToMemory(saved.rest));
  return saved;
}

TEST_F(ReferenceCompany, ItLoadsToTheSameCompany) {
  SavedCompany first = savedCompany(world);
  ASSERT_TRUE(world.save(false));
  World loaded{1u};
  loaded.modLoaderForTests = &loader;
  loaded.init(nullptr, nullptr);
  loaded.load(rc::kSlot, nullptr);
  ASSERT_EQ(loaded.globalState.loadError, "");
  SavedCompany second = savedCompany(loaded);
  EXPECT_TRUE(second.rest == first.rest) << "save -> load -> save changed the company";
  EXPECT_TRUE(second.coins == first.coins) << "save -> load -> save changed a coin";

  // Once loaded, the market's order stays: a second round gives the same bytes.
  std::string loadedBytes = saveBytes(loaded);
  ASSERT_TRUE(loaded.save(false));
  World again{2u};
  again.modLoaderForTests = &loader;
  again.init(nullptr, nullptr);
  again.load(rc::kSlot, nullptr);
  ASSERT_EQ(again.globalState.loadError, "");
  EXPECT_TRUE(saveBytes(again) == loadedBytes) << "a second save -> load changed the company";
}

TEST_F(ReferenceCompany, ItsSaveLoadsWellWithinTheSaveMemoryBudget) {
  // The budget that refuses a hostile file must leave room for a large real company: its save costs a
  // few bytes of tree per byte of file, far below what the budget allows.
  std::string bytes = saveBytes(world);
  StorageLimits limits = StorageLimits::save();
  Storage root;
  StorageReader reader(bytes.data(), bytes.size(), nullptr);
  reader.applyLimits(limits);
  std::string header;
  ASSERT_TRUE(reader.readString(header) && reader.readNode(root, 0));
  EXPECT_TRUE(reader.atEnd());
  double perByte = static_cast<double>(reader.charged()) / static_cast<double>(bytes.size());
  std::printf("reference save: %zu bytes, %lld bytes charged (%.2f a byte)\n", bytes.size(),
              static_cast<long long>(reader.charged()), perByte);
  EXPECT_LT(reader.charged() * 2, limits.memoryBudget(static_cast<int64_t>(bytes.size())));
}

}  // namespace
