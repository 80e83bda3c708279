// The object registry: what init builds, key formats, lookups by key and address, heap placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "CatalogueTestSupport.h"

using namespace catalogue_test;

TEST(ObjectRegistry, InitBuildsEveryFamily) {
  ObjectRegistry& registry = builtRegistry();
  std::map<std::string, int> families;
  for (const auto& [key, object] : registry.objects) {
    // The prefix ends at the first dash or digit, so "hdd-2TB" gives "hdd" and "heap3" gives
    // "heap". "m2-500GB" would stop at its digit and give "m", which is why it is special-cased.
    std::string family = key.rfind("m2-", 0) == 0 ? "m2" : key.substr(0, key.find_first_of("-0123456789"));
    families[family]++;
  }
  EXPECT_EQ(families["cpu"], 390);
  EXPECT_EQ(families["gpu"], 43);
  EXPECT_EQ(families["asic"], 196);
  EXPECT_EQ(families["fpga"], 2);
  EXPECT_EQ(families["mboard"], 303);
  EXPECT_EQ(families["psu"], 94);
  EXPECT_EQ(families["ram"], 15);
  EXPECT_EQ(families["hdd"] + families["ssd"] + families["m2"], 47 + 2);
  EXPECT_EQ(families["floortile"], 10);
  EXPECT_EQ(families["heap"], 3);
  EXPECT_EQ(families["solar"], 3);
  // 37 furniture and infrastructure types, 6 cases, 6 fans and the generated families.
  EXPECT_EQ(registry.objects.size(), 3u + 37 + 6 + 196 + 2 + 6 + 303 + 47 + 94 + 15 + 390 + 43 + 2);
}

TEST(ObjectRegistry, KeyFormats) {
  EXPECT_EQ(ObjectRegistry::getCPUkey(7, 12), "cpu-7-12gen");
  // The two numbers are added, not joined: 1000 + 60 gives "gpu-1060" and 400 + 60 gives
  // "gpu-460".
  EXPECT_EQ(ObjectRegistry::getGPUkey(1000, 60), "gpu-1060");
  EXPECT_EQ(ObjectRegistry::getGPUkey(400, 60), "gpu-460");
  EXPECT_EQ(ObjectRegistry::getPSUkey(750, 18), "psu-750-80-18");
  EXPECT_EQ(ObjectRegistry::getPSUkey(300, 0), "psu-300-80-0");
  EXPECT_EQ(ObjectRegistry::getRAMkey(16, 4), "ram-ddr4-16gb");
  EXPECT_EQ(ObjectRegistry::getASICkey("BTC", 12), "asic-BTC-12");
  EXPECT_EQ(ObjectRegistry::getMoboKey(4, 9, 2), "mboard-atx4-9-2");
  // Each listed key must exist in the fully built registry, not just have a valid format.
  for (const char* key : {"cpu-7-12gen", "gpu-1060", "gpu-460", "psu-700-80-18", "psu-300-80-0", "ram-ddr4-16gb",
                          "asic-BTC-12", "mboard-atx4-9-2", "hdd-2TB", "m2-500GB", "heap3"})
    EXPECT_TRUE(builtRegistry().objects.count(key)) << key;
}

TEST(ObjectRegistry, UnknownKeyLogsAndGivesNothing) {
  ObjectRegistry& registry = builtRegistry();
  // A missing key returns nullptr and leaves an error line in the log rather than throwing.
  EXPECT_EQ(registry.get("noSuchThing"), nullptr);
  EXPECT_EQ(lastLogLine(), "ERROR: cannot find definition for object of type [noSuchThing].");
  EXPECT_EQ(registry.get("CASEBLACK"), nullptr);  // no case folding
  EXPECT_NE(registry.get("caseBlack"), nullptr);
}

TEST(ObjectRegistry, EthereumMinersStartAtThree) {
  ObjectRegistry& registry = builtRegistry();
  // Ethereum ASICs begin at generation 3, while BTC runs from 1 to 99.
  EXPECT_FALSE(registry.objects.count("asic-ETH-1"));
  EXPECT_FALSE(registry.objects.count("asic-ETH-2"));
  EXPECT_TRUE(registry.objects.count("asic-ETH-3"));
  EXPECT_TRUE(registry.objects.count("asic-BTC-1"));
  EXPECT_TRUE(registry.objects.count("asic-BTC-99"));
  EXPECT_FALSE(registry.objects.count("asic-BTC-100"));
}

TEST(ObjectRegistry, FindGivesTheKeyOfAnAddress) {
  ObjectRegistry& registry = builtRegistry();
  // find maps an address back to its key. An object not owned by the registry, or nullptr, gives
  // an empty string.
  EXPECT_EQ(registry.find(registry.get("caseBlack")), "caseBlack");
  Object stray;
  EXPECT_EQ(registry.find(&stray), "");
  EXPECT_EQ(registry.find(nullptr), "");
}

TEST(ObjectRegistry, HeapsAreMadeOnDemand) {
  ObjectRegistry registry;
  registry.init(namesOnlyPictures());
  int before = gAppLog.getLastIndex();
  // Width 2 already exists after init, so it is returned without logging. Its 24 x 12 units are 2
  // x 1 tiles.
  Object& two = registry.getHeap(2);
  EXPECT_EQ(gAppLog.getLastIndex(), before);  // no log line for an existing width
  EXPECT_EQ(two.type, itHeap);
  EXPECT_EQ(two.stacking, stackHeap);
  EXPECT_EQ(two.sizeColsU, 24);
  EXPECT_EQ(two.sizeRowsU, 12);
  EXPECT_EQ(two.sizeHeightU, 70);
  EXPECT_TRUE(two.name.empty());

  Object& five = registry.getHeap(5);
  // Width 5 is missing. The failed lookup logs its error first and the creation warning comes
  // after it, which is why the error is the previous line.
  EXPECT_EQ(lastLogLine(), "WARNING: no placeholder for object size 1 x 5. Creating...");
  EXPECT_EQ(gAppLog.lines[gAppLog.getPreviousIndex(gAppLog.getLastIndex())],
            "ERROR: cannot find definition for object of type [heap5].");
  EXPECT_EQ(five.getCols(0), 5);
  before = gAppLog.getLastIndex();
  // The second request returns the same object and logs nothing, so a heap is created only once
  // per width.
  EXPECT_EQ(&registry.getHeap(5), &five);
  EXPECT_EQ(gAppLog.getLastIndex(), before);
}

TEST(ObjectRegistry, RebuildingAKeyChangesTheTypeInPlace) {
  ObjectRegistry registry;
  registry.init(namesOnlyPictures());
  Object* fan = registry.get("fanRed");
  fan->lastNumber = 7;
  // Rebuilding an existing key rewrites the same Object. Pointers already taken still see the new
  // name and subtype, and the running number is kept.
  registry.initFan(stFanBlue, "fanRed", "Changed");
  EXPECT_EQ(registry.get("fanRed"), fan);
  EXPECT_EQ(fan->name, "Changed");
  EXPECT_EQ(fan->subtype, stFanBlue);
  EXPECT_EQ(fan->lastNumber, 7);
}

TEST(ObjectRegistry, InitStartsFromAnEmptyCatalogue) {
  ObjectRegistry registry;
  registry.getOrCreate("leftover");
  registry.loadError = "kept";
  // init discards earlier objects but leaves loadError as it was, and ends with the same count as
  // the shared built registry.
  registry.init(namesOnlyPictures());
  EXPECT_FALSE(registry.objects.count("leftover"));
  EXPECT_EQ(registry.loadError, "kept");
  EXPECT_EQ(registry.objects.size(), builtRegistry().objects.size());
}

// The builders run in a fixed order; the pictures they ask for show it.
TEST(ObjectRegistry, BuildersRunInTheirFixedOrder) {
  std::vector<std::string> requests;
  ObjectRegistry registry;
  // The picture provider records only the region argument and returns an empty ImageRef, so the
  // test sees every request in order.
  registry.init([&](const std::string&, const std::string& region) {
    requests.push_back(region);
    return ImageRef{};
  });
  const char* milestones[] = {
      "furn/bedA",         "furn/pictureRedA",  "furn/pictureBlueA", "tiles/B1",          "furn/doorPrisonA",
      "furn/doorGlassA",   "furn/wardrobeA",    "furn/nightstandA",  "furn/sofaA",        "furn/lamp",
      "furn/tvA",          "furn/bookcaseA",    "furn/freezerA",     "furn/deskAback",    "furn/deskredAback",
      "mining/shelfDoubleA", "mining/frame2x1backA", "mining/rack2x1backA", "furn/plant", "furn/plantb",
      "furn/planto",       "furn/quantumAback", "cpu-quantum",       "gpu-quantum",       "furn/solar-blueA",
      "furn/solar-pinkA",  "furn/solar-greenA", "mining/hvac",       "mining/caseBlackA", "mining/caseGreenA",
      "mining/caseBlueA",  "mining/asicA",      "mining/fpgaA",      "fanRGBshop",        "fanRedShop",
      "fanMagentaShop",    "mb-atx",            "hdd-shop",          "ssd",               "m2",
      "psu-shop",          "ram",               "cpu-die",           "gpu-1fan-0",        "ssd-linux",
      "ssd-winos",
  };
  size_t at = 0;
  for (const char* milestone : milestones) {
    // Each search starts at the previous match, so milestones must appear in this order, with
    // other requests allowed between them.
    auto found = std::find(requests.begin() + at, requests.end(), milestone);
    ASSERT_NE(found, requests.end()) << milestone << " missing or out of order";
    at = found - requests.begin();
  }
  // The last picture requested is the case picture for the preinstalled WinOS SSD.
  EXPECT_EQ(requests.back(), "ssd-case-winos");
}
