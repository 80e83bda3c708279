// Saves move between the builds: every build writes the fixture's bytes for the same state and reads the fixture back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ItemsTestSupport.h"
#include "core/Storage.h"

using namespace items_test;

namespace {

// Written by the Linux build; the Windows builds run the same tests against it. Set
// VARNHOLLOW_WRITE_SAVE_FIXTURE=1 to write it anew after a deliberate change of the format.
const std::string kFixture = std::string(VARNHOLLOW_TEST_DATA_DIR) + "/app/saves/cross-build.storage";

const char* const kHeader = "2009-01-03 18:15:05 Café Ōkami 採掘 ⛏";

// A rack of two used PCs and a plant: nested items, negative positions, doubles that need every bit
// (1/3, 0.1), a float-typed fraction, a backlog and custom texts.
std::vector<std::unique_ptr<Item>> savedItems() {
  std::vector<std::unique_ptr<Item>> items;
  std::unique_ptr<Item> rack(make("rack2x1x45U"));
  rack->posX = 4;
  rack->posY = -2;
  for (int i = 0; i < 2; i++) {
    Item* pc = addTo(*rack, buildPC().release());
    pc->posX = static_cast<int16_t>(6 * i);
    pc->powered = 1;
    pc->pe = 0.87;
    pc->price = 1234.5 + i;
    pc->purchaseDate = 1.2310065e9 + 0.25;
    pc->wearStartDate = 1.2310065e9 + 1.0 / 3;
    pc->heatFromTileC = 1.0 / 3;
    pc->dustFromTile01 = 0.1;
    pc->mining.hashRateCoinTHs["ETH"] = 1e-6 / 3;
    pc->mining.kW = 0.48;
    Item* gpu = find(*pc, itGPU);
    gpu->mining.miningTarget = "ETH";
    gpu->overclock = 0.15;
    gpu->wear = 0.123456789;
    Item* drive = find(*pc, itHDD);
    drive->backlog.entries = {{2, 100, 25.5}, {0, 3, 3}};
    drive->customData["owner"] = "Zoë Ångström";
  }
  items.push_back(std::move(rack));
  std::unique_ptr<Item> plant(make("plant"));
  plant->posX = -25536;
  items.push_back(std::move(plant));
  return items;
}

// The saved game: the header, a few company values and the item list.
std::unique_ptr<Storage> savedGame(const std::vector<std::unique_ptr<Item>>& items) {
  auto root = std::make_unique<Storage>();
  root->setHeader(kHeader);
  root->setString("companyName", "Café Ōkami 採掘");
  root->setDouble("money", 1234567.891);
  root->setDouble("datum", 1231006505.25);
  root->setInt("speed", -3);
  root->setBool("autopilot", true);
  Storage* list = root->getObject("items", true);
  TypeKeys keys = buildTypeKeys(catalogue());
  for (const auto& item : items) list->items.push_back(item->save(false, keys));
  return root;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(CrossBuildSave, ThisBuildWritesTheFixtureBytes) {
  auto items = savedItems();
  std::string bytes;
  ASSERT_TRUE(savedGame(items)->saveToMemory(bytes));
  if (std::getenv("VARNHOLLOW_WRITE_SAVE_FIXTURE")) {
    std::ofstream(kFixture, std::ios::binary | std::ios::trunc) << bytes;
    GTEST_SKIP() << "wrote " << kFixture;
  }
  std::string fixture = fileBytes(kFixture);
  ASSERT_FALSE(fixture.empty()) << kFixture;
  EXPECT_EQ(bytes.size(), fixture.size());
  EXPECT_TRUE(bytes == fixture) << "this build writes a save the other builds would read differently";
}

TEST(CrossBuildSave, TheFixtureLoadsWithEveryValue) {
  Storage root;
  ASSERT_TRUE(root.loadFile(kFixture, true));
  EXPECT_EQ(root.header(), kHeader);
  EXPECT_EQ(root.getString("companyName"), "Café Ōkami 採掘");
  EXPECT_EQ(root.getDouble("money", 0), 1234567.891);
  EXPECT_EQ(root.getDouble("datum", 0), 1231006505.25);
  EXPECT_EQ(root.getInt("speed", 0), -3);
  EXPECT_TRUE(root.getBool("autopilot", false));

  Storage* list = root.getObject("items");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items.size(), 2u);
  ObjectRegistry& registry = catalogue();
  registry.loadError.clear();
  Item rack(*list->items[0], registry);
  Item plant(*list->items[1], registry);
  EXPECT_EQ(registry.loadError, "");
  EXPECT_EQ(plant.posX, -25536);
  EXPECT_EQ(rack.posY, -2);
  ASSERT_EQ(rack.contents.size(), 2u);
  Item& pc = *rack.contents.all()[1];
  EXPECT_EQ(pc.posX, 6);
  EXPECT_EQ(pc.price, 1235.5);
  EXPECT_EQ(pc.wearStartDate, 1.2310065e9 + 1.0 / 3);
  EXPECT_EQ(pc.heatFromTileC, 1.0 / 3);
  EXPECT_EQ(pc.dustFromTile01, 0.1);
  EXPECT_EQ(pc.mining.hashRateCoinTHs.at("ETH"), 1e-6 / 3);
  Item* gpu = find(pc, itGPU);
  ASSERT_NE(gpu, nullptr);
  EXPECT_EQ(gpu->mining.miningTarget, "ETH");
  EXPECT_EQ(gpu->wear, 0.123456789);
  Item* drive = find(pc, itHDD);
  ASSERT_NE(drive, nullptr);
  ASSERT_EQ(drive->backlog.entries.size(), 2u);
  EXPECT_EQ(drive->backlog.entries[0].spent, 25.5);
  EXPECT_EQ(drive->customData.at("owner"), "Zoë Ångström");

  // Loaded and written again, the file comes out byte for byte the same.
  std::string again;
  ASSERT_TRUE(root.saveToMemory(again));
  EXPECT_TRUE(again == fileBytes(kFixture));
}
