// ASIC and FPGA miners and power supplies: telling rows, fan slots and printed labels.
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"

using namespace catalogue_test;

namespace {

// Gives the value of the first price point, or -1 when the object has no price points. A type
// without prices then fails every price comparison instead of indexing an empty vector.
double launchPrice(const Object& o) { return o.price.points.empty() ? -1 : o.price.points[0].value; }

}  // namespace

// Each row pins one generated miner's name, power, maximum noise, launch price, shop start date
// and hash rate for the row's own algorithm. The loop also checks the traits every miner shares.
TEST(Miners, TellingRows) {
  // t0 is the same date that skill_test gives technology 155. The rows put generation n at t0 + (n
  // - 1) x 32850000 seconds. For example, asic-BTC-4 launches at t0 + 3 x 32850000 = t0 +
  // 98550000, and asic-BTC-17 at t0 + 16 x 32850000.
  const double t0 = dateTime("2014-06-18 09:41");
  struct Row {
    const char* key;
    const char* name;
    double kW, noiseMax;
    const char* algorithm;
    double hash, price, launch;
    // Only asic-BTC-1 and fpga-1 carry an activation technology here, 155 and 154. Every later
    // generation expects 0.
    int technology;
  };
  const Row rows[] = {
      {"asic-BTC-1", "ASIC BTC-01", 0.6, 60, "SHA-256d", 4620000, 400.0, t0, 155},
      {"asic-BTC-2", "ASIC BTC-02", 3.3, 72, "SHA-256d", 32524800, 2675.2, t0 + 32850000, 0},
      {"asic-BTC-3", "ASIC BTC-03", 6.0, 84, "SHA-256d", 72072000, 5616.0, t0 + 65700000, 0},
      {"asic-BTC-4", "ASIC BTC-04", 0.6, 60, "SHA-256d", 8500800, 625.6, t0 + 98550000, 0},
      {"asic-BTC-17", "ASIC BTC-17", 3.3, 72, "SHA-256d", 139246800, 2411.2, t0 + 16 * 32850000.0, 0},
      {"asic-ETH-3", "ASIC ETH-03", 6.0, 84, "Ethash", 3744, 12214.8, t0 + 65700000, 0},
      {"asic-ETH-99", "ASIC ETH-99", 6.0, 84, "Ethash", 68256, 49485.6, t0 + 98 * 32850000.0, 0},
      {"fpga-1", "FPGA 1", 0.55, 60, "SHA-256d", 600, 700.0, dateTime("2011-05-08 11:52"), 154},
      {"fpga-2", "FPGA 2", 0.7, 80, "SHA-256d", 1100, 900.0, dateTime("2012-09-19 11:52"), 0},
  };
  for (const Row& row : rows) {
    // Tags every failure inside this iteration with the row's key, since all rows share the same
    // assertions.
    SCOPED_TRACE(row.key);
    const Object& miner = type(row.key);
    EXPECT_EQ(miner.name, row.name);
    EXPECT_NEAR(miner.kW, row.kW, 1e-12);
    EXPECT_EQ(miner.noiseMaxDB, row.noiseMax);
    // The tolerance scales with the rate. For asic-BTC-1 it allows 4620000 +- 4.62, so rows
    // spanning 600 to 139246800 use one relative check.
    EXPECT_NEAR(miner.hashRate.at(row.algorithm), row.hash, 1e-6 * row.hash);
    // A relative tolerance absorbs rounding from the multiplier chain checked in
    // DiscountFloorsAtAFifth. For example, asic-BTC-2's 2675.2 comes from 400 x 7.04 x 0.95.
    EXPECT_NEAR(launchPrice(miner), row.price, 1e-9 * row.price);
    EXPECT_EQ(miner.getShopStartDate(), row.launch);
    EXPECT_EQ(miner.activationTechnology, row.technology);
    EXPECT_EQ(miner.type, itCaseFrame);
    EXPECT_EQ(miner.stacking, stackItOnTop);
    EXPECT_EQ(miner.depreciationRate, 1.0);
    EXPECT_EQ(miner.poweredIdle, 0.02);
    // Every miner has four slots, the fan slots whose geometry FanSlotsDrawInTwoOrientations
    // checks.
    EXPECT_EQ(miner.slot.size(), 4u);
  }
  // An ASIC lists a rate for one algorithm only, while fpga-2 lists four.
  EXPECT_EQ(type("asic-BTC-1").hashRate.size(), 1u);
  EXPECT_EQ(type("asic-ETH-50").hashRate.size(), 1u);
  EXPECT_EQ(type("fpga-2").hashRate.size(), 4u);
  EXPECT_EQ(type("fpga-1").hashRate.at("Ethash"), 120);
  // fpga-2's CryptoNight rate is its SHA-256d rate divided by 12000: 1100 / 12000, about 0.0917.
  EXPECT_DOUBLE_EQ(type("fpga-2").hashRate.at("CryptoNight"), 1100 / 12000.0);
  // Generations below 10 are padded to two digits in the name: 9 becomes "09", while 10 stays
  // "10".
  EXPECT_EQ(type("asic-BTC-9").name, "ASIC BTC-09");
  EXPECT_EQ(type("asic-BTC-10").name, "ASIC BTC-10");
  EXPECT_EQ(type("asic-BTC-7").description, "Application-specific Integrated Circuit designed to mine BTC.");
}

TEST(Miners, DiscountFloorsAtAFifth) {
  // m x base x max(0.2, 1.05 - 0.05 i): generations 17 and 18 both use 0.2.
  for (int i : {17, 18, 40}) {
    const Object& asic = type("asic-BTC-" + std::to_string(i));
    // r cycles through three sizes, so the size factor (2.7r + 0.6) / 0.6 is 1, 5.5 or 10. The
    // first factor grows by 0.28 per generation.
    int r = (i - 1) % 3;
    double m = ((i - 1) * 0.28 + 1.0) * ((2.7 * r + 0.6) / 0.6);
    // For i = 17: r = 1, m = (16 x 0.28 + 1) x 5.5 = 30.14, and the price is 30.14 x 400 x 0.2 =
    // 2411.2. That matches the asic-BTC-17 row in TellingRows.
    EXPECT_NEAR(launchPrice(asic), m * 400 * 0.2, 1e-6) << i;
  }
}

TEST(Miners, EthereumBeforeItsDateBuildsNothing) {
  // The registry has no init call, so objects starts empty and any entry must come from these
  // initAsic calls.
  ObjectRegistry registry;
  registry.initAsic("ETH", "Ethash", 2, 870, 240);
  registry.initAsic("ETH", "Ethash", 1, 870, 240);
  // ETH generations 1 and 2 add nothing, matching EthereumMinersStartAtThree in the registry test.
  EXPECT_TRUE(registry.objects.empty());
  // These arguments reuse asic-BTC-1's price 400 and rate 4620000, and generation 1 of BTC
  // produces exactly one object.
  registry.initAsic("BTC", "SHA-256d", 1, 400, 4620000);
  EXPECT_EQ(registry.objects.size(), 1u);
}

TEST(Miners, FanSlotsDrawInTwoOrientations) {
  const Object& asic = type("asic-BTC-5");
  // Each slot gives fan shapes and positions for two of the four orientations. The two other
  // orientations must report shape -1.
  struct Slot {
    int x, y;
    const char* role;
    int o1, shape1, x1, y1, o2, shape2, x2, y2;
  };
  // The diagonal slots mirror each other. The exhaust slot at y 19 and the intake slot at y 164
  // share positions (37,14) and (14,20), and the other two slots share (25,20) and (2,14).
  const Slot asicSlots[] = {
      {351, 19, "fanSlotExhaust", 0, 0, 37, 14, 1, 1, 14, 20},
      {351, 164, "fanSlotExhaust", 0, 0, 25, 20, 1, 1, 2, 14},
      {4, 19, "fanSlotIntake", 2, 0, 25, 20, 3, 1, 2, 14},
      {4, 164, "fanSlotIntake", 2, 0, 37, 14, 3, 1, 14, 20},
  };
  for (int i = 0; i < 4; i++) {
    const ObjectSlot& slot = asic.slot[i];
    const Slot& want = asicSlots[i];
    EXPECT_EQ(slot.type, itFAN);
    // All four fan slots are 32 x 110. Intakes sit at x 4 and exhausts at x 351, with one of each
    // at y 19 and one at y 164.
    EXPECT_EQ((std::array<int, 4>{slot.x, slot.y, slot.w, slot.h}), (std::array<int, 4>{want.x, want.y, 32, 110}));
    EXPECT_EQ(slot.gfx.region, want.role);
    // Intake slots shift the fitted component 4 across and exhaust slots shift it 2, while the
    // vertical shift is 35 for both.
    EXPECT_EQ(slot.componentOffsetX, std::string(want.role) == "fanSlotIntake" ? 4 : 2);
    EXPECT_EQ(slot.componentOffsetY, 35);
    for (int o = 0; o < 4; o++) {
      if (o == want.o1) {
        EXPECT_EQ(slot.fanShape[o], want.shape1);
        EXPECT_EQ(slot.fanPos[o], (ObjectPoint{want.x1, want.y1}));
      } else if (o == want.o2) {
        EXPECT_EQ(slot.fanShape[o], want.shape2);
        EXPECT_EQ(slot.fanPos[o], (ObjectPoint{want.x2, want.y2}));
      } else {
        EXPECT_EQ(slot.fanShape[o], -1);
      }
    }
  }
  const Object& fpga = type("fpga-1");
  // The FPGA's fourth slot sits lower than the ASIC's (y 203 against 164). Its orientation-3 fan
  // position still matches the ASIC's (2,20).
  EXPECT_EQ(fpga.slot[3].y, 203);
  EXPECT_EQ(fpga.slot[3].fanPos[3], (ObjectPoint{2, 20}));
  EXPECT_EQ(fpga.gfx.background(2).region, "mining/fpgaA");
  EXPECT_EQ(fpga.offset[1], (ObjectPoint{1, -8}));
  EXPECT_EQ(asic.gfx.background(3).region, "mining/asicD");
  EXPECT_EQ(asic.offset[2], (ObjectPoint{3, -2}));
  // The ASIC has no picture named in rig build layer 1.
  EXPECT_FALSE(asic.rigBuildGfx[1].isNamed());
}

TEST(Miners, LabelsAreLightOverDark) {
  ObjectRegistry registry;
  // A separate registry built with sizedPictures(5, 5), so the label offsets below are checked
  // against pictures of that size.
  registry.init(sizedPictures(5, 5));
  const Object& asic = registry.objects.at("asic-ETH-7");
  // Ten marks means five glyphs per copy, E, T, H, 0 and 7, and two copies.
  ASSERT_EQ(asic.mark.size(), 10u);  // ETH, 07 twice
  EXPECT_EQ(asic.mark[0].offsetX, -5);
  EXPECT_EQ(asic.mark[0].offsetY, -10);
  EXPECT_EQ(asic.mark[0].r, 10);
  EXPECT_EQ(asic.mark[3].gfx.region, "mark/10-0");
  EXPECT_EQ(asic.mark[3].offsetX, 34);
  EXPECT_EQ(asic.mark[5].offsetX, -6);
  // Marks 0-4 carry r 10 and marks 5-9 carry r 240. The light copy follows the dark one and starts
  // one unit further left, at -6 against -5.
  EXPECT_EQ(asic.mark[5].r, 240);
  EXPECT_EQ(asic.mark[8].offsetY, 36);
  // FPGAs get no printed label at all.
  EXPECT_TRUE(registry.objects.at("fpga-2").mark.empty());
}

// Each row pins one power supply's name, fixed price, description, shop picture and in-case
// picture. The loop checks the traits they share.
TEST(PowerSupplies, TellingRows) {
  struct Row {
    const char* key;
    const char* name;
    double price;
    const char* description;
    const char* shop;
    const char* inCase;
  };
  const Row rows[] = {
      {"psu-300-80-0", "Power Supply 300W 80+", 30, "Powers all components. 80% power efficiency.", "psu-shop", "psu-case"},
      {"psu-350-80-16", "Power Supply 350W 80+ Bronze", 42, "Powers all components. 82% power efficiency.",
       "psu-shop-bronze", "psu-case-bronze"},
      {"psu-500-80-18", "Power Supply 500W 80+ Gold", 140, "Powers all components. 87% power efficiency.", "psu-shop",
       "psu-case"},
      {"psu-1500-80-20", "Power Supply 1500W 80+ Titanium", 900, "Powers all components. 90% power efficiency.",
       "psu-shop-titanium", "psu-case-titanium"},
      {"psu-1600-80-19", "Power Supply 1600W 80+ Platinum", 672, "Powers all components. 89% power efficiency.",
       "psu-shop", "psu-case"},
      {"psu-1000-80-18", "Power Supply 1000W 80+ Gold", 280, "Powers all components. 87% power efficiency.", "psu-shop",
       "psu-case"},
      {"psu-1000-80-19", "Power Supply 1000W 80+ Platinum", 420, "Powers all components. 89% power efficiency.",
       "psu-shop", "psu-case"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const Object& psu = type(row.key);
    EXPECT_EQ(psu.name, row.name);
    EXPECT_DOUBLE_EQ(launchPrice(psu), row.price);
    EXPECT_EQ(psu.price.points.size(), 1u);
    // Power supplies have a single price point and start date 0. This matches setPriceWithDropoff
    // with start 0 in object_test, which yields one point.
    EXPECT_EQ(psu.getShopStartDate(), 0);
    EXPECT_EQ(psu.description, row.description);
    // Only Bronze and Titanium use their own shop and case pictures, in line with getPSUback
    // giving "-bronze" and "-titanium" and an empty suffix otherwise.
    EXPECT_EQ(psu.gfx.background(1).region, row.shop);
    EXPECT_EQ(psu.rigBuildGfx[2].region, row.inCase);
    EXPECT_EQ(psu.kW, 0);
    // substr(4) drops "psu-" and stoi stops at the next '-'. So "psu-1500-80-20" gives capacity
    // 1500.
    EXPECT_EQ(psu.capacity, std::stoi(std::string(row.key).substr(4)));
    EXPECT_EQ(psu.type, itPSU);
  }
  // Not every wattage and rating pair is built: 300 W Bronze and 350 W Gold are absent.
  EXPECT_FALSE(builtRegistry().objects.count("psu-300-80-16"));
  EXPECT_FALSE(builtRegistry().objects.count("psu-350-80-18"));
}

TEST(PowerSupplies, PlatesAndTexts) {
  ObjectRegistry registry;
  // The picture size given here feeds the glyph spacing below. Each step is one picture width of 3
  // plus 2.
  registry.init(sizedPictures(3, 4));
  const Object& big = registry.objects.at("psu-1100-80-17");
  // shop plate, "80+S", "1100 W", hand plate, "80+S", "1100 W"
  ASSERT_EQ(big.mark.size(), 1u + 4 + 5 + 1 + 4 + 5);
  EXPECT_EQ(big.mark[0].gfx.region, "psu-munja-shop");
  // The shop plate's colour matches the Silver (subtype 17) text colour in PowerSupplyRatings.
  EXPECT_EQ((std::array<int, 3>{big.mark[0].r, big.mark[0].g, big.mark[0].b}), (std::array<int, 3>{163, 173, 175}));
  EXPECT_EQ(big.mark[1].offsetX, 5);
  EXPECT_EQ(big.mark[1].offsetY, 10);
  EXPECT_EQ(big.mark[5].offsetX, 10);
  EXPECT_EQ(big.mark[5].offsetY, 28);
  EXPECT_EQ(big.mark[10].gfx.region, "psu-munja");
  // The hand plate is drawn with 6 layers, far to the right of the shop plate at x 75.
  EXPECT_EQ(big.mark[10].layers, 6);
  EXPECT_EQ(big.mark[10].offsetX, 75);
  EXPECT_EQ(big.mark[11].offsetX, 27);
  // The next glyph starts one picture width (3) plus a gap of 2 after the previous one.
  EXPECT_EQ(big.mark[12].offsetX, 27 + 3 + 2);
  EXPECT_EQ(big.mark[15].offsetX, 23);
  EXPECT_EQ(big.mark[15].offsetY, 37);
  const Object& small = registry.objects.at("psu-300-80-0");
  // Subtype 0 has no rating letter, so "80+" is three marks and "300 W" is four.
  ASSERT_EQ(small.mark.size(), 1u + 3 + 4 + 1 + 3 + 4);
  EXPECT_EQ(small.mark[4].offsetX, 14);
  // An unrated supply's plate stays white (r 255), as PowerSupplyRatings expects for subtype 0.
  EXPECT_EQ(small.mark[0].r, 255);
}
