// Graphics cards and processors: the telling rows and the printed labels come out of the rules.
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"

using namespace catalogue_test;

namespace {

// Gives the first price point or -1 when there are none. Unlike the furniture helper, it does not
// check for a single point, because cards carry six.
double launchPrice(const Object& o) { return o.price.points.empty() ? -1 : o.price.points[0].value; }

}  // namespace

// A card's displayed name can differ from its key: gpu-2050 is named "GPU 2060", gpu-3080 "GPU
// 3090" and gpu-9080 "GPU 9090".
TEST(GraphicsCards, TellingRows) {
  struct Row {
    const char* key;
    const char* name;
    int fans;
    const char* picture;
    double kW;
    const char* launch;
    double price;
    double sha;
  };
  const Row rows[] = {
      {"gpu-460", "GPU 460", 1, "gpu-1fan-0", 0.14, "2009-04-05 09:00", 200, 92.0},
      {"gpu-480", "GPU 480", 3, "gpu-3fan-0", 0.18, "2009-09-05 09:00", 540, 184.0},
      {"gpu-1050", "GPU 1050", 1, "gpu-1fan-1", 0.12, "2016-02-10 09:00", 130, 171.69408},
      {"gpu-1070", "GPU 1070", 2, "gpu-2fan-3", 0.16, "2016-07-10 09:00", 470, 343.38816},
      {"gpu-2050", "GPU 2060", 1, "gpu-1fan-1", 0.12, "2019-02-12 09:00", 370, 247.2394752},
      {"gpu-3080", "GPU 3090", 3, "gpu-3fan-0", 0.18, "2020-09-13 09:00", 900, 1582.33264128},
      {"gpu-9080", "GPU 9090", 3, "gpu-3fan-1", 0.18, "2032-09-18 09:00", 1000, 3937.349958},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const Object& gpu = type(row.key);
    EXPECT_EQ(gpu.name, row.name);
    // The model number comes from the key after "gpu-". For "gpu-1070", 1070 / 100 * 100 gives
    // series 1000 and 1070 % 100 gives 70, and getGPUfans(1000, 70) is expected to return 2.
    int series100 = std::stoi(std::string(row.key).substr(4)) / 100 * 100;
    EXPECT_EQ(ObjectRegistry::getGPUfans(series100, std::stoi(std::string(row.key).substr(4)) % 100), row.fans);
    EXPECT_EQ(gpu.gfx.background(3).region, row.picture);
    // The build picture is the shop picture name with "-case" appended.
    EXPECT_EQ(gpu.rigBuildGfx[0].region, std::string(row.picture) + "-case");
    EXPECT_DOUBLE_EQ(gpu.kW, row.kW);
    EXPECT_EQ(gpu.getShopStartDate(), dateTime(row.launch));
    EXPECT_DOUBLE_EQ(launchPrice(gpu), row.price);
    // The SHA-256d rates have many decimals, so they are compared with a 1e-6 tolerance. Ethash is
    // always the SHA-256d rate divided by 13.3, so 92 gives about 6.92.
    EXPECT_NEAR(gpu.hashRate.at("SHA-256d"), row.sha, 1e-6);
    EXPECT_DOUBLE_EQ(gpu.hashRate.at("Ethash"), gpu.hashRate.at("SHA-256d") / 13.3);
    EXPECT_EQ(gpu.price.points.size(), 6u);
    EXPECT_EQ(gpu.type, itGPU);
    EXPECT_EQ(gpu.poweredIdle, 0.0);
    EXPECT_EQ(gpu.noiseMaxDB, 55.0);
  }
}

TEST(GraphicsCards, QuantumCard) {
  const Object& gpu = type("quantumGPU");
  EXPECT_EQ(gpu.name, "Quantum GPU");
  EXPECT_EQ(gpu.poweredIdle, 1.0);
  EXPECT_EQ(gpu.getShopStartDate(), 0);
  EXPECT_EQ(gpu.price.points.size(), 1u);
  // The quantum card's hash rates are exactly these three algorithms; there is no SHA-256d entry,
  // unlike the regular cards.
  EXPECT_EQ(gpu.hashRate, (std::map<std::string, double>{{"Ethash", 6700}, {"Script", 20000}, {"Usim", 3000}}));
  EXPECT_EQ(gpu.gfx.background(0).region, "gpu-quantum");
  EXPECT_EQ(gpu.rigBuildGfx[3].region, "gpu-quantum-case");
}

TEST(GraphicsCards, LabelsFollowTheFanCount) {
  ObjectRegistry registry;
  // A private registry built with pictures of known size (4 wide, 6 tall) makes the label offsets
  // below predictable.
  registry.init(sizedPictures(4, 6));
  // One fan: shop "GPU" and the number (layers 1), then the centred hand and build label (layers 6).
  const Object& one = registry.objects.at("gpu-1050");
  ASSERT_EQ(one.mark.size(), 3u + 4 + 7);
  EXPECT_EQ(one.mark[0].offsetX, 6);
  EXPECT_EQ(one.mark[0].offsetY, 6);
  EXPECT_EQ(one.mark[3].offsetY, 17);
  EXPECT_EQ(one.mark[7].layers, 6);
  // The shorter three-digit number on gpu-460 makes its shop label start 3 pixels further right
  // than gpu-1050's.
  EXPECT_EQ(registry.objects.at("gpu-460").mark[0].offsetX, 9);
  // Three fans: a black label and the same text in white one pixel lower right.
  const Object& three = registry.objects.at("gpu-3080");
  size_t shop = 3 + 4;
  // After the shop marks come the 7 black build glyphs and then their 7 white copies, so white
  // glyph i sits at shop + 7 + i.
  ASSERT_EQ(three.mark.size(), shop + 2 * 7);
  const Marking& black = three.mark[shop];
  const Marking& white = three.mark[shop + 7];
  EXPECT_EQ(black.offsetX, 69);
  EXPECT_EQ(black.offsetY, 10);
  EXPECT_EQ(black.r, 0);
  EXPECT_EQ(white.offsetX, 70);
  EXPECT_EQ(white.offsetY, 11);
  EXPECT_EQ(white.r, 255);
  EXPECT_EQ(black.gfx.region, "mark/10b-G");
  EXPECT_EQ(three.mark[shop + 1].offsetX, 69 + 4 + 3);  // spacing 3
  const Object& two = registry.objects.at("gpu-1070");
  // Two-fan cards use the plain "mark/10" font with spacing 2, where three-fan cards use the bold
  // "mark/10b" font with spacing 3.
  EXPECT_EQ(two.mark[shop].offsetX, 64);
  EXPECT_EQ(two.mark[shop].gfx.region, "mark/10-G");
  EXPECT_EQ(two.mark[shop + 1].offsetX, 64 + 4 + 2);
}

TEST(Processors, TellingRows) {
  struct Row {
    const char* key;
    const char* name;
    const char* start;
    // x is a per-model factor: SHA-256d is 4.2 times x and Exchange is x divided by 20000. For
    // cpu-3-1gen, x = 1.2 gives 5.04 and 0.00006.
    double price, kW, x;
  };
  const Row rows[] = {
      {"cpu-3-1gen", "CPU model3 generation 1", "2010-07-11 08:00", 120, 0.065, 1.2},
      {"cpu-7-6gen", "CPU model7 generation 6", "2015-03-15 08:00", 300, 0.13, 6.875},
      {"cpu-9-7gen", "CPU model9 generation 7", "2016-05-13 08:00", 450, 0.2, 11.2},
      {"cpu-9-10gen", "CPU model9 generation 10", "2019-01-28 08:00", 450, 0.2, 14.8},
      {"cpu-9-99gen", "CPU model9 generation 99", "2099-06-27 08:00", 450, 0.2, 121.6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const Object& cpu = type(row.key);
    EXPECT_EQ(cpu.name, row.name);
    EXPECT_EQ(cpu.getShopStartDate(), dateTime(row.start));
    EXPECT_DOUBLE_EQ(launchPrice(cpu), row.price);
    EXPECT_DOUBLE_EQ(cpu.kW, row.kW);
    EXPECT_NEAR(cpu.hashRate.at("SHA-256d"), 4.2 * row.x, 1e-9);
    EXPECT_NEAR(cpu.hashRate.at("Exchange"), row.x / 20000, 1e-12);
    EXPECT_EQ(cpu.type, itCPU);
    EXPECT_EQ(cpu.poweredIdle, 0.02);
  }
  EXPECT_EQ(type("cpu-5-3gen").noiseMaxDB, 40);
  EXPECT_EQ(type("cpu-5-3gen").generation, 3);
  // No model-9 processor is built for generation 6, though model 9 exists for generations 7 and
  // up.
  EXPECT_FALSE(builtRegistry().objects.count("cpu-9-6gen"));
  EXPECT_EQ(type("cpu-7-3gen").description,
            "Required for every computer. Can be used for mining. Expected hash rates:");
}

TEST(Processors, QuantumProcessorFitsEverySocket) {
  // The quantum processor has generation 0 and no marks. It is checked against every CPU slot of
  // mboard-atx5-40-3.
  const Object& cpu = type("quantumCPU");
  EXPECT_EQ(cpu.name, "Quantum CPU G5");
  EXPECT_EQ(cpu.generation, 0);
  EXPECT_EQ(cpu.getShopStartDate(), 0);
  EXPECT_EQ(cpu.hashRate.at("SHA-256d"), 513220000.0);
  EXPECT_TRUE(cpu.mark.empty());
  for (const ObjectSlot& slot : type("mboard-atx5-40-3").slot) {
    if (slot.type != itCPU) continue;
    EXPECT_TRUE(cpu.canBeSlottedInto(slot));
  }
}

TEST(Processors, GenerationLabelMovesLeftForTwoDigits) {
  ObjectRegistry registry;
  // Pictures 5 wide and 9 tall. A glyph plus spacing 1 advances 6 pixels.
  registry.init(sizedPictures(5, 9));
  const Object& one = registry.objects.at("cpu-3-9gen");
  ASSERT_EQ(one.mark.size(), 1u + 1 + 3);
  EXPECT_EQ(one.mark[0].gfx.region, "cpu3");
  EXPECT_EQ(one.mark[0].offsetX, 16);
  EXPECT_EQ(one.mark[1].offsetX, 10);
  EXPECT_EQ(one.mark[1].gfx.region, "mark/14-9");
  EXPECT_EQ(one.mark[2].offsetX, 10 + 5 + 1 + 1);  // one pixel after the digits
  EXPECT_EQ(one.mark[2].offsetY, 37);
  const Object& two = registry.objects.at("cpu-3-12gen");
  // A two-digit generation starts at 6 instead of 10. The next mark lands at 6 + 2 × (5 + 1) + 1 =
  // 19.
  EXPECT_EQ(two.mark[1].offsetX, 6);
  EXPECT_EQ(two.mark[3].offsetX, 6 + 2 * 6 + 1);
}
