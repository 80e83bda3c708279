// Hardware family grids and generation clock: each derived table must come out of the rules.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CatalogueTestSupport.h"
#include "objects/catalogue/DriveKind.h"

using namespace catalogue_test;

TEST(HardwareFamilies, GPUgridGivesTheSeriesTable) {
  // Keyed by series100 / 100, so series 1000 files under 10; each list holds the models in the
  // order the callback reported them.
  const std::map<int, std::vector<int>> expected = {
      {4, {60, 70, 80}},     {5, {60, 70, 80}},     {6, {70, 80}},     {7, {60, 80}},         {9, {60, 70, 80}},
      {10, {50, 60, 70, 80}}, {16, {50, 60}},        {20, {50, 60, 70, 80}}, {30, {50, 60, 70, 80}},
      {40, {60, 70, 80}},    {50, {50, 70, 80}},    {60, {50, 60, 80}},  {70, {50, 60, 70}},   {90, {50, 60, 70, 80}},
  };
  std::map<int, std::vector<int>> built;
  std::vector<std::string> keys;
  std::map<int, int> indexOf;
  // indexOf keeps the last index seen for each series.
  ObjectRegistry::iterateGPU([&](int series100, int model, int index) {
    built[series100 / 100].push_back(model);
    keys.push_back(ObjectRegistry::getGPUkey(series100, model));
    indexOf[series100 / 100] = index;
  });
  EXPECT_EQ(built, expected);
  // Ascending series, models ascending within each: gpu-460 is series 400 with model 60, 43 keys
  // in all.
  const std::vector<std::string> order = {
      "gpu-460",  "gpu-470",  "gpu-480",  "gpu-560",  "gpu-570",  "gpu-580",  "gpu-670",  "gpu-680",  "gpu-760",
      "gpu-780",  "gpu-960",  "gpu-970",  "gpu-980",  "gpu-1050", "gpu-1060", "gpu-1070", "gpu-1080", "gpu-1650",
      "gpu-1660", "gpu-2050", "gpu-2060", "gpu-2070", "gpu-2080", "gpu-3050", "gpu-3060", "gpu-3070", "gpu-3080",
      "gpu-4060", "gpu-4070", "gpu-4080", "gpu-5050", "gpu-5070", "gpu-5080", "gpu-6050", "gpu-6060", "gpu-6080",
      "gpu-7050", "gpu-7060", "gpu-7070", "gpu-9050", "gpu-9060", "gpu-9070", "gpu-9080"};
  EXPECT_EQ(keys, order);
  // The index is the series' place in the table counted from 0: series 4 first, 10 sixth after 4,
  // 5, 6, 7 and 9, and 90 the fourteenth.
  EXPECT_EQ(indexOf[4], 0);
  EXPECT_EQ(indexOf[10], 5);
  EXPECT_EQ(indexOf[90], 13);
}

TEST(HardwareFamilies, GPUpictureNames) {
  struct Case {
    int series100, model, index;
    const char* name;
  };
  const Case cases[] = {
      {400, 60, 0, "gpu-1fan-0"}, {500, 60, 1, "gpu-1fan-1"}, {400, 70, 0, "gpu-2fan-0"}, {400, 80, 0, "gpu-3fan-0"},
      {1000, 50, 5, "gpu-1fan-1"}, {1000, 60, 5, "gpu-2fan-1"}, {1000, 70, 5, "gpu-2fan-3"}, {1600, 60, 6, "gpu-2fan-0"},
      {2000, 70, 7, "gpu-2fan-3"}, {3000, 70, 8, "gpu-2fan-2"}, {9000, 80, 13, "gpu-3fan-1"},
  };
  // Fans do not follow the model alone: model 60 gives one fan in series 400 and 500 but two in
  // 1000 and 1600, so each case fixes series, model and index together.
  for (const Case& c : cases) EXPECT_EQ(ObjectRegistry::getGPUgfx(c.series100, c.model, c.index), c.name);
}

TEST(HardwareFamilies, PowerSupplyGridAlternates) {
  std::map<int, std::vector<int>> built;
  int count = 0;
  ObjectRegistry::iteratePSU([&](int watts, int rating) {
    built[watts].push_back(rating);
    count++;
  });
  // 94 = 11 wattages with 4 ratings each (44) plus 10 wattages with 5 each (50).
  EXPECT_EQ(count, 94);
  const std::vector<int> even = {0, 17, 18, 19};
  const std::vector<int> odd = {0, 16, 17, 19, 20};
  for (int watts : {300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600}) EXPECT_EQ(built[watts], even) << watts;
  for (int watts : {350, 450, 550, 650, 750, 850, 950, 1100, 1300, 1500}) EXPECT_EQ(built[watts], odd) << watts;
  EXPECT_EQ(built.size(), 21u);
}

TEST(HardwareFamilies, DrivesAndMemoryGrids) {
  std::vector<std::string> keys;
  // Each kind runs through all its sizes before the next: 15 hdd keys from 250GB, then 16 ssd and
  // 16 m2 keys from 128GB, 47 in all.
  ObjectRegistry::iterateHDD([&](int gb, int kind) { keys.push_back(DriveKind(gb, kind).getKey()); });
  const std::vector<std::string> expected = {
      "hdd-250GB", "hdd-500GB", "hdd-700GB", "hdd-1TB",   "hdd-2TB",   "hdd-3TB",   "hdd-4TB",   "hdd-6TB",
      "hdd-8TB",   "hdd-10TB",  "hdd-12TB",  "hdd-16TB",  "hdd-20TB",  "hdd-24TB",  "hdd-32TB",  "ssd-128GB",
      "ssd-250GB", "ssd-500GB", "ssd-700GB", "ssd-1TB",   "ssd-2TB",   "ssd-3TB",   "ssd-4TB",   "ssd-6TB",
      "ssd-8TB",   "ssd-10TB",  "ssd-12TB",  "ssd-16TB",  "ssd-20TB",  "ssd-24TB",  "ssd-32TB",  "m2-128GB",
      "m2-250GB",  "m2-500GB",  "m2-700GB",  "m2-1TB",    "m2-2TB",    "m2-3TB",    "m2-4TB",    "m2-6TB",
      "m2-8TB",    "m2-10TB",   "m2-12TB",   "m2-16TB",   "m2-20TB",   "m2-24TB",   "m2-32TB"};
  EXPECT_EQ(keys, expected);
  std::vector<std::string> ram;
  ObjectRegistry::iterateRAM([&](int gb, int ddr) { ram.push_back(ObjectRegistry::getRAMkey(gb, ddr)); });
  ASSERT_EQ(ram.size(), 15u);
  EXPECT_EQ(ram.front(), "ram-ddr3-1gb");
  EXPECT_EQ(ram[9], "ram-ddr4-16gb");
  EXPECT_EQ(ram.back(), "ram-ddr5-16gb");
}

TEST(HardwareFamilies, CPUgridAddsModelNineFromGenerationSeven) {
  std::vector<std::string> keys;
  ObjectRegistry::iterateCPU([&](int model, int generation) { keys.push_back(ObjectRegistry::getCPUkey(model, generation)); });
  // Generations 1 to 6 give models 3, 5 and 7 (18 keys, indices 0 to 17), and generations 7 to 99
  // add model 9 (93 × 4 = 372), so 18 + 372 = 390.
  ASSERT_EQ(keys.size(), 390u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
            (std::vector<std::string>{"cpu-3-1gen", "cpu-5-1gen", "cpu-7-1gen", "cpu-3-2gen"}));
  EXPECT_EQ(keys[17], "cpu-7-6gen");
  EXPECT_EQ(std::vector<std::string>(keys.begin() + 18, keys.begin() + 22),
            (std::vector<std::string>{"cpu-3-7gen", "cpu-5-7gen", "cpu-7-7gen", "cpu-9-7gen"}));
  EXPECT_EQ(keys.back(), "cpu-9-99gen");
}

TEST(HardwareFamilies, MotherboardsFollowTheDDRrule) {
  std::map<int, std::pair<int, int>> generations;  // DDR -> first and last generation
  int count = 0;
  ObjectRegistry::iterateMobo([&](int ddr, int generation, int layout) {
    // Only layout 1 counts, so other layouts neither add to the count nor widen a range.
    if (layout != 1) return;
    // try_emplace sets both ends on a DDR's first entry; later entries overwrite only the second,
    // leaving the last generation seen.
    auto [it, fresh] = generations.try_emplace(ddr, generation, generation);
    if (!fresh) it->second.second = generation;
    count++;
  });
  // 101 = DDR3 generations 1 to 5 (5) + DDR4 5 to 12 (8) + DDR5 12 to 99 (88); generations 5 and
  // 12 count under two DDRs.
  EXPECT_EQ(count, 101);
  EXPECT_EQ(generations[3], std::make_pair(1, 5));
  EXPECT_EQ(generations[4], std::make_pair(5, 12));
  EXPECT_EQ(generations[5], std::make_pair(12, 99));
}

TEST(HardwareFamilies, GenerationClock) {
  EXPECT_EQ(ObjectRegistry::getCPUstart(1, 3), dateTime("2010-07-11 08:00"));
  // 7 * 330 * 86400 adds 199,584,000 seconds, 2310 days, to the base date.
  EXPECT_EQ(ObjectRegistry::getCPUstart(7, 9), dateTime("2010-01-15 08:00") + 7 * 330 * 86400.0);
  EXPECT_EQ(ObjectRegistry::getCPUstart(1, 4), ObjectRegistry::getCPUstart(1, 3));
  EXPECT_EQ(ObjectRegistry::getDDRstart(3), dateTime("2009-12-31 07:00"));
  EXPECT_EQ(ObjectRegistry::getDDRstart(2), dateTime("2009-12-31 07:00"));
  EXPECT_EQ(ObjectRegistry::getDDRstart(4), dateTime("2014-07-21 07:00"));
  EXPECT_EQ(ObjectRegistry::getDDRstart(5), dateTime("2020-07-21 07:00"));
  EXPECT_EQ(ObjectRegistry::getCPUgenStart(5), dateTime("2014-02-20 08:00"));
}

TEST(HardwareFamilies, HashRateTables) {
  Object gpu;
  gpu.hashRate["Farming"] = 5;
  // Every rate but Ethash is 1330 itself or 1330 divided by a fixed number; Farming, set
  // beforehand, is kept, and no Exchange rate is added.
  ObjectRegistry::setupGPUhashRates(gpu, 1330);
  EXPECT_DOUBLE_EQ(gpu.hashRate["Ethash"], 100);
  EXPECT_DOUBLE_EQ(gpu.hashRate["SHA-256d"], 1330);
  EXPECT_DOUBLE_EQ(gpu.hashRate["Script"], 1330 / 511.0);
  EXPECT_DOUBLE_EQ(gpu.hashRate["CryptoNight"], 1330 / 571000.0);
  EXPECT_DOUBLE_EQ(gpu.hashRate["Usim"], 1330 / 981167.7);
  EXPECT_EQ(gpu.hashRate["Farming"], 5);
  EXPECT_FALSE(gpu.hashRate.count("Exchange"));
  Object cpu;
  ObjectRegistry::setupCPUhashRates(cpu, 10);
  EXPECT_EQ(cpu.hashRate.size(), 4u);
  // A CPU gets exactly four rates: SHA-256d is 42 for the figure 10, and the other three divide
  // 10.
  EXPECT_DOUBLE_EQ(cpu.hashRate["SHA-256d"], 42);
  EXPECT_DOUBLE_EQ(cpu.hashRate["CryptoNight"], 10 / 870.0);
  EXPECT_DOUBLE_EQ(cpu.hashRate["Usim"], 10 / 9793.3);
  EXPECT_DOUBLE_EQ(cpu.hashRate["Exchange"], 10 / 20000.0);
}

TEST(HardwareFamilies, DesktopVariantLiesOnItsSide) {
  ObjectRegistry registry;
  registry.init(namesOnlyPictures());
  Object& tower = registry.getOrCreate("testCase");
  tower.sizeColsU = 24;
  tower.sizeRowsU = 12;
  tower.sizeHeightU = 48;
  tower.hashRate["x"] = 1;
  // tiltCase swaps columns and height, so 24 × 12 × 48 becomes 48 × 12 × 24; it keeps the rows and
  // copies the hash rates.
  Object& desktop = registry.tiltCase(tower, "testCase");
  EXPECT_EQ(desktop.sizeColsU, 48);
  EXPECT_EQ(desktop.sizeRowsU, 12);
  EXPECT_EQ(desktop.sizeHeightU, 24);
  // The two keys point at each other through tiltObject, and the desktop's key is the tower's plus
  // Desktop.
  EXPECT_EQ(tower.tiltObject, "testCaseDesktop");
  EXPECT_EQ(desktop.tiltObject, "testCase");
  EXPECT_EQ(desktop.hashRate["x"], 1);
  // Its background picture at index 2 is the region mining/testCaseG on pack.png.
  EXPECT_EQ(desktop.gfx.background(2).region, "mining/testCaseG");
  EXPECT_EQ(desktop.gfx.background(2).page, "pack.png");
  EXPECT_EQ(desktop.offset[1], (ObjectPoint{1, -2}));
  EXPECT_EQ(desktop.offset[2], (ObjectPoint{3, -2}));
  // The returned reference is the registry's stored entry, not a copy.
  EXPECT_EQ(&registry.objects.at("testCaseDesktop"), &desktop);
}
