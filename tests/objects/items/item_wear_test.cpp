// Item wear in closed form, overclock wear table, heat and dust, noise caps, value and price, pictures.
#include <gtest/gtest.h>

#include "core/TextUtil.h"

#include <cmath>

#include "ItemsTestSupport.h"

using namespace items_test;

namespace {

class ItemWear : public ClockFixture {
protected:
  // A GPU-like type that wears out.
  Object card = [] {
    // The type wears like a GPU, and its idle load of 0.5 is the powered level used in the
    // half-load cases.
    Object t;
    t.type = itGPU;
    t.kW = 0.1;
    t.poweredIdle = 0.5;
    return t;
  }();
};

}  // namespace

TEST_F(ItemWear, ClosedFormTable) {
  struct Case {
    const char* what;
    double powered, dust, heat;
    double days;
  } cases[] = {
      {"clean", 1, 0, 0, 4424.71},
      {"full dust", 1, 1, 0, 4424.71 * std::exp(-5.04299)},
      {"heat 80 is harmless", 1, 0, 80, 4424.71},
      {"heat 100 counts as full dust", 1, 0, 100, 4424.71 * std::exp(-5.04299)},
      {"idle half load lasts twice as long", 0.5, 0, 0, 2 * 4424.71},
      {"idle is not harmed by heat", 0.5, 0, 120, 2 * 4424.71},
      {"overclock 0.2 counts as 19 %", 1.2, 0, 0, 4424.71 / 1.02},
      {"overclock 0.7", 1.7, 0, 0, 4424.71 / 2.40},
      {"extreme stress floors at 0.0007", 1, 0, 1000, 0.0007},
  };
  // Each case gets a fresh item, so wear, dust and heat never carry over from one row to the next;
  // the tolerance is relative to the expected days.
  for (const Case& c : cases) {
    Item item(&card);
    item.powered = c.powered;
    item.dustFromTile01 = c.dust;
    item.heatFromTileC = c.heat;
    EXPECT_NEAR(item.getNumberOfDaysToWearOutFrom0to100atCurrentLoad(), c.days, c.days * 1e-12) << c.what;
  }
  // Full dust multiplies the clean 4424.71 days by exp(-5.04299) ≈ 0.006454, which gives about
  // 28.56 days.
  Item dusty(&card);
  dusty.powered = 1;
  dusty.dustFromTile01 = 1;
  EXPECT_NEAR(dusty.getNumberOfDaysToWearOutFrom0to100atCurrentLoad(), 28.56, 0.01);
}

TEST_F(ItemWear, OverclockWearTable) {
  struct Case {
    int percent;
    int rate;
  } rates[] = {{0, 0}, {9, 0}, {10, 2}, {19, 2}, {20, 5}, {29, 5}, {30, 10}, {40, 20}, {50, 40}, {59, 40}, {60, 60}, {61, 122}, {100, 200},
                 {1073741823, 2147483646}, {1073741824, 2147483647}, {2147483647, 2147483647}};
  // The rate is a step table up to 60 %: 0 below 10, then 2, 5, 10, 20, 40 and 60. Above 60 it is
  // twice the percent (61 gives 122, 100 gives 200) and is clamped at INT_MAX: 1073741823 doubles
  // to 2147483646, while 1073741824 would overflow and gives 2147483647.
  for (const Case& c : rates) EXPECT_EQ(Item::getOverclockWearRate(c.percent), c.rate) << c.percent;

  struct Level {
    double overclock;
    double factor;
  } levels[] = {{0.1, 1.02}, {0.2, 1.02}, {0.25, 1.05}, {0.3, 1.10}, {0.6, 1.60}, {0.7, 2.40}};
  for (const Level& l : levels) {
    Item item(&card);
    item.mining.miningTarget = "ETH";
    // The overclock adds on top of full load, so getPowered reads 1 + overclock, and the wear days
    // shrink by the factor in the table (0.1 and 0.2 both give 1.02).
    item.changeOverclockRate(l.overclock, state.datum);
    EXPECT_DOUBLE_EQ(item.getPowered(), 1 + l.overclock);
    EXPECT_NEAR(item.getNumberOfDaysToWearOutFrom0to100atCurrentLoad(), 4424.71 / l.factor, 1e-9) << l.overclock;
  }
}

TEST_F(ItemWear, WearGrowsOnlyWhilePoweredAndCommitsOnChanges) {
  Item item(&card);
  item.purchase(state.datum);
  item.mining.miningTarget = "ETH";
  // The item now runs at full load, so after 0.3 of the clean 4424.71 days the wear reads 0.3.
  item.updatePowerUsage(state.datum);
  double days = 4424.71;
  state.datum += 0.3 * days * kDay;
  EXPECT_NEAR(item.getCurrentWear(state.datum), 0.3, 1e-12);
  item.changePowered(0, state.datum);  // commits 0.3
  EXPECT_NEAR(item.wear, 0.3, 1e-12);
  // The start date moves to the moment of the commit, so later wear is counted from here and added
  // to the stored 0.3.
  EXPECT_EQ(item.wearStartDate, state.datum);
  state.datum += 365 * kDay;
  EXPECT_NEAR(item.getCurrentWear(state.datum), 0.3, 1e-12);
  // While unpowered the wear stays put for a year and no wear-out date exists, which is reported
  // as 0.
  EXPECT_EQ(item.getWearOutDate(), 0);
  item.changePowered(1, state.datum);
  // Once powered again, the remaining 0.7 takes 0.7 × 4424.71 days.
  EXPECT_NEAR(item.getWearOutDate(), state.datum + 0.7 * days * kDay, 1e-3);
  // Dust from here on: the wear reached stays, the rate changes.
  state.datum += 0.1 * days * kDay;
  item.changeDust(1, state.datum);
  // Another 0.1 of the clean lifetime has passed; changeDust commits it, making 0.4, before the
  // new rate applies.
  EXPECT_NEAR(item.wear, 0.4, 1e-12);
  // At full dust the full lifetime is about 28.563 days, so half of that adds 0.5, giving 0.9.
  state.datum += 28.563 * 0.5 * kDay;
  EXPECT_NEAR(item.getCurrentWear(state.datum), 0.9, 1e-3);
  state.datum += 365 * kDay;
  EXPECT_EQ(item.getCurrentWear(state.datum), 1);  // capped
  item.changeHeat(90, state.datum);
  // Committing on the heat change stores the capped value, not more than 1.
  EXPECT_EQ(item.wear, 1);

  // Types that do not wear.
  Item bed(typeOf("bed")), ram(typeOf("ram-ddr4-4gb")), none(nullptr);
  // A bed, RAM and a typeless item all report 0 current wear even though their stored wear is 0.5,
  // so the stored value is ignored for kinds that do not wear.
  for (Item* i : {&bed, &ram, &none}) {
    i->powered = 1;
    i->wear = 0.5;
    EXPECT_EQ(i->getCurrentWear(state.datum + 1e9), 0);
  }
  EXPECT_EQ(bed.getWearOutDate(), 0);
}

TEST_F(ItemWear, WearOutIconAndDustShielding) {
  auto pc = buildPC();
  pc->powerUp(true, true, state.datum);
  // All parts are new, so no icon. The flag changes only when updateWearOutIconForPC is called
  // again after the CPU wears out.
  pc->updateWearOutIconForPC(state.datum);
  EXPECT_FALSE(pc->drawWearOutIcon);
  Item* cpu = find(*pc, itCPU);
  cpu->wear = 1;
  cpu->powered = 0;
  pc->updateWearOutIconForPC(state.datum);
  EXPECT_TRUE(pc->drawWearOutIcon);

  std::unique_ptr<Item> rack(make("rack2x1x45U"));  // dust reduction 0.5
  Item* inRack = addTo(*rack, buildPC({.pc = "caseBlue"}).release());  // 0.7
  // Reductions multiply down the tree. The rack keeps 0.8 × 0.5 = 0.4. The blue case lets through
  // 0.3 of that, giving 0.12. The CPU inside gets the PC's 0.12 with no further cut.
  rack->setTileDustRecursive(0.8, state.datum);
  EXPECT_DOUBLE_EQ(rack->dustFromTile01, 0.4);
  EXPECT_NEAR(inRack->dustFromTile01, 0.12, 1e-12);
  EXPECT_NEAR(find(*inRack, itCPU)->dustFromTile01, 0.12, 1e-12);
}

TEST_F(ItemWear, HeatAndFans) {
  Item gpu(&card);
  gpu.mining.kWafterPER = 0.5;
  EXPECT_DOUBLE_EQ(gpu.getGeneratedHeat(), 15);
  Object holder;
  std::vector<double> removed;
  // On each round the holder has one more fan slot, since the item is built before the slots are
  // pushed. Removal goes 0, then 0.4, then up by 0.1 per fan to 0.9, and stays at 0.99 from seven
  // fans on; the RAM slots never count.
  for (int fans = 0; fans <= 8; fans++) {
    Item item(&holder);
    removed.push_back(item.getFanHeatRemoved());
    holder.slot.push_back(ObjectSlot(itFAN, 0, 0, 1, 1, ""));
    holder.slot.push_back(ObjectSlot(itRAM, 0, 0, 1, 1, ""));  // other slots do not count
  }
  EXPECT_EQ(removed, (std::vector<double>{0, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.99, 0.99}));
}

TEST_F(ItemWear, NoiseCaps) {
  Object fan;
  fan.type = itFAN;
  fan.noiseMinDB = 10;
  fan.noiseMaxDB = 30;
  Object pcCapped = *typeOf("caseBlack");  // cap 30 dB
  struct Case {
    const char* what;
    double cap;
    int fans;
    double fanPower;
    double dB;
  } cases[] = {
      {"two 30 dB fans under a 25 dB cap", 25, 2, 1, 25},
      {"no cap", 0, 2, 1, 10 * std::log10(2000.0)},
      {"under the cap", 40, 2, 1, 10 * std::log10(2000.0)},
      {"idle fans at 10 dB", 0, 1, 0.0001, 10.002},
      {"overclocked fan beyond its maximum", 0, 1, 1.5, 40},
      {"switched-off fans are silent", 25, 2, 0, 0},
  };
  for (const Case& c : cases) {
    Object pcType = pcCapped;
    pcType.noiseMaxDB = c.cap;
    Item pc(&pcType);
    // Each fan is a powered child of the PC; its powered value scales its noise between the type's
    // minimum and maximum.
    for (int i = 0; i < c.fans; i++) addTo(pc, new Item(&fan))->powered = c.fanPower;
    // Two full fans sum to 2000 in noise power (one gives 1000), which is 10·log10(2000) ≈ 33.01
    // dB. A cap of 25 cuts that to 25, a cap of 40 is not reached, and a cap of 0 means no cap.
    EXPECT_NEAR(pc.getNoise(), c.dB, 0.01) << c.what;
  }
  // A rack caps the PCs inside it.
  Object rackType = *typeOf("rack2x1x45U");
  rackType.noiseMaxDB = 20;
  Item rack(&rackType);
  Item* pc = addTo(rack, new Item(typeOf("caseGreen")));
  addTo(*pc, new Item(&fan))->powered = 1;
  // The rack's 20 dB cap applies to a fan two levels down, while the PC's own noise power stays
  // the uncapped 1000.
  EXPECT_NEAR(rack.getNoise(), 20, 1e-9);
  EXPECT_NEAR(pc->sumNoisePower(), 1000, 1e-9);
  EXPECT_EQ(Item::getNoiseDistanceReduction(1), 0);
  // A distance of 1 takes off nothing and a distance of 10 takes off 20 dB.
  EXPECT_NEAR(Item::getNoiseDistanceReduction(10), 20, 1e-12);
}

// The shop's price of a part is what the player pays for it: whole cents. A PC built of parts sells, new, for
// what the cart lines of its parts added up to, not for the cents each line cut off.
TEST_F(ItemWear, AShopPriceIsWholeCentsSoABuiltPcIsWorthWhatItsPartsCost) {
  Object part = card;
  part.price.addValue(0, 100);
  part.price.addValue(1000, 237.3311);
  Item pc(typeOf("caseBlack"));
  pc.setShopPriceUSD(333.3333, 1.0);
  // The cart starts with the case's price cut to cents, and each part's cut price is added in the
  // loop.
  double cartLines = truncateDecimals(pc.price, 2);
  for (double time : {1.1111, 2.2222, 123.4567, 777.7777, 999.9999, 5000.0}) {
    Item* child = addTo(pc, new Item(&part));
    const double paid = child->setShopPriceUSD(time, 0.77);
    // The returned shop price already has no fraction of a cent.
    EXPECT_EQ(truncateDecimals(paid, 2), paid) << time;
    cartLines += truncateDecimals(paid, 2);
  }
  // Purchase dates are set to now, so the full value is taken while no time has passed since
  // purchase.
  pc.purchaseDate = state.datum;
  for (Item* child : pc.contents) child->purchaseDate = state.datum;
  EXPECT_EQ(formatNumber(truncateDecimals(pc.getFullValueUSD(state.datum), 2), 2), formatNumber(cartLines, 2));
}

// Dated prices are 100, 200 and 150 at 1000, 2000 and 3000. Before the first point the price is
// 100, between points it is interpolated linearly (1500 gives 150, 2500 gives 175), and after the
// last point it stays at 150. A component factor of 0.5 halves each price.
TEST_F(ItemWear, ValueAndPrice) {
  Object part = card;
  part.depreciationRate = 0.2;
  part.price.addValue(1000, 100);
  part.price.addValue(2000, 200);
  part.price.addValue(3000, 150);
  struct Case {
    double time;
    double price;
  } prices[] = {{0, 100}, {1000, 100}, {1500, 150}, {2500, 175}, {3000, 150}, {1e9, 150}};
  for (const Case& c : prices) {
    Item item(&part);
    EXPECT_DOUBLE_EQ(item.setShopPriceUSD(c.time, 1.0), c.price) << c.time;
    EXPECT_DOUBLE_EQ(item.setShopPriceUSD(c.time, 0.5), c.price / 2) << "component factor";
  }
  EXPECT_EQ(part.price.cursor, 0u);  // reading the list price leaves the shared type alone
  Item plant(typeOf("plant"));
  plant.price = 7;
  plant.setShopPriceUSD(0, 0.5);
  // The item's own 7 is replaced, and the 0.5 factor has no effect on the result.
  EXPECT_DOUBLE_EQ(plant.price, 80);  // furniture takes no component factor
  // A component without dated prices keeps its price, however often the shop asks.
  Object unpriced = card;
  Item spare(&unpriced);
  spare.price = 40;
  // Asking three times in a row returns the same 40 each time, so the price is not reset or
  // changed by repeated calls.
  for (int frame = 0; frame < 3; frame++) EXPECT_DOUBLE_EQ(spare.setShopPriceUSD(1500, 0.5), 40);

  Item item(&part);
  item.price = 100;
  item.purchaseDate = state.datum;
  EXPECT_DOUBLE_EQ(item.getCurrentValueUSD(state.datum), 100);
  item.wear = 0.98;
  // A new item priced 100 is worth 100. At wear 0.98 the value is 5, not the 2 that a linear cut
  // would give, and ten years of depreciation also stop at 5.
  EXPECT_DOUBLE_EQ(item.getCurrentValueUSD(state.datum), 5);
  item.wear = 0;
  EXPECT_DOUBLE_EQ(item.getCurrentValueUSD(state.datum + 10 * 365.25 * kDay), 5);
  // After one year at a rate of 0.2 the value is 100 × (1 − 0.2) = 80.
  EXPECT_NEAR(item.getCurrentValueUSD(state.datum + 365.25 * kDay), 80, 1e-9);
  addTo(item, new Item(&part))->price = 50;
  // The full price adds the children's prices to the item's own: 100 + 50.
  EXPECT_DOUBLE_EQ(item.getFullPriceUSD(), 150);
}

TEST_F(ItemWear, FanPicturesAndAnimationFrames) {
  struct Case {
    const char* key;
    const char* rgb;
    const char* colour;
  } cases[] = {{"fanBlue", nullptr, "teal"}, {"fanRed", nullptr, "red"}, {"fanGreen", nullptr, "green"},
               {"fanYellow", nullptr, "yellow"}, {"fanMagenta", nullptr, "magenta"}, {"fanBlue", "green", "green"},
               {"caseBlack", nullptr, "_plain_"}};
  for (const Case& c : cases) {
    Item fan(typeOf(c.key));
    if (c.rgb) fan.customData["fanRGB"] = c.rgb;
    // A fanRGB entry in customData overrides the colour the type gives, and a type that is not a
    // fan gets "_plain_".
    EXPECT_EQ(fan.getFanGraphics(), c.colour) << c.key;
  }

  ObjectAnimation none;
  EXPECT_EQ(getCurrentFrame(none, 1.0), nullptr);
  ObjectAnimation four;
  four.framerate = 4.0;
  four.frames.resize(4);
  // At 4 frames a second, 1.3 s is frame 5.2, and 5 wraps to index 1 of 4; 0.2 s is frame 0.8,
  // which is index 0. A huge time still lands on a valid frame.
  EXPECT_EQ(getCurrentFrame(four, 1.3), &four.frames[1]);
  EXPECT_EQ(getCurrentFrame(four, 0.2), &four.frames[0]);
  EXPECT_NE(getCurrentFrame(four, 1e300), nullptr);

  Object lamp;
  lamp.animationOn.frames.resize(2);
  lamp.animationOn.frames[1].background(2).region = "on";
  lamp.animationOn.frames[1].foreground(2).region = "front";
  lamp.animationOn.framerate = 1;
  Item item(&lamp);
  item.animationOffset = 0;
  ImageRef pictures[4];
  pictures[2].region = "still";
  // Index 2 picks the image slot. The lamp is unpowered and has no off-animation, so the still
  // picture stays. Once powered, 1.5 s at 1 frame a second is frame 1, and the boolean chooses
  // that frame's background ("on") or its foreground ("front").
  item.updateAnimation(pictures, 2, true, 1.5);
  EXPECT_EQ(pictures[2].region, "still");  // switched off, no off-animation: the still picture stays
  item.powered = 1;
  item.updateAnimation(pictures, 2, true, 1.5);
  EXPECT_EQ(pictures[2].region, "on");
  item.updateAnimation(pictures, 2, false, 1.5);
  EXPECT_EQ(pictures[2].region, "front");
}
