// The object type record: identifiers, kind rules, slot fit, placement answers, geometry and prices.
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"
#include "objects/catalogue/Object.h"

using namespace catalogue_test;

TEST(ObjectKinds, IdentifiersMatchExactly) {
  // Matching is exact and case-sensitive. A wrongly cased, empty or unknown name gives 13 rather
  // than an error.
  EXPECT_EQ(str2itemType("itFAN"), 12);
  EXPECT_EQ(str2itemType("itfan"), 13);
  EXPECT_EQ(str2itemType("itInfrastructure"), 1);
  EXPECT_EQ(str2itemType(""), 13);
  EXPECT_EQ(str2itemType("itHeap"), 13);
  // Unknown and empty subtype names give 0, the same value as "stNone".
  EXPECT_EQ(str2subType("stFanPink"), 12);
  EXPECT_EQ(str2subType("stRiser"), 32);
  EXPECT_EQ(str2subType(""), 0);
  EXPECT_EQ(str2subType("stNone"), 0);
  Object object;
  object.stacking = stackOnTop;
  // An unrecognised name returns false and leaves the existing stacking unchanged. The capitalised
  // "StackShelf" does not match.
  EXPECT_FALSE(object.setStacking("StackShelf"));
  EXPECT_EQ(object.stacking, stackOnTop);
  EXPECT_TRUE(object.setStacking("stackOutdoors"));
  EXPECT_EQ(object.stacking, stackOutdoors);
}

TEST(Object, KindRulesFollowTypeSubtypeAndStacking) {
  struct Case {
    int type, subtype, stacking;
    bool component, componentWithCase, mines, wears, busy, quantum, children, heightFromItems;
  };
  // Case frames count as components only when isComponent is asked to include cases. Risers
  // neither mine nor wear out, while the air conditioner wears out without mining. Only the
  // infrastructure desk is quantum. Children are drawn for the on-top desk, the rack and the heap,
  // but only the desk and the heap take their height from subitems.
  const Case cases[] = {
      {itCPU, stNone, stackNot, true, true, true, true, false, false, false, false},
      {itGPU, stNone, stackNot, true, true, true, true, false, false, false, false},
      {itGPU, stRiser, stackNot, true, true, false, false, false, false, false, false},
      {itHDD, stM2, stackNot, true, true, true, true, false, false, false, false},
      {itCaseFrame, stASIC, stackItOnTop, false, true, true, true, false, false, false, false},
      {itCaseFrame, stFPGA, stackItOnTop, false, true, true, true, false, false, false, false},
      {itCaseFrame, stPC, stackAll, false, true, false, false, false, false, false, false},
      {itInfrastructure, stAirConditioner, stackNot, false, false, false, true, false, false, false, false},
      {itFurniture, stBed, stackNot, false, false, false, false, true, false, false, false},
      {itFurniture, stDesk, stackOnTop, false, false, false, false, true, false, true, true},
      {itInfrastructure, stDesk, stackNot, false, false, false, false, true, true, false, false},
      {itFurniture, stRack, stackInside, false, false, false, false, false, false, true, false},
      {itHeap, stNone, stackHeap, false, false, false, false, false, false, true, true},
      {itFAN, stFanRed, stackNot, true, true, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh Object, so only type, subtype and stacking differ and nothing carries
    // over between rows.
    Object o;
    o.type = c.type;
    o.subtype = c.subtype;
    o.stacking = c.stacking;
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.subtype << "/" << c.stacking);
    EXPECT_EQ(o.isComponent(), c.component);
    EXPECT_EQ(o.isComponent(true), c.componentWithCase);
    EXPECT_EQ(o.canMine(), c.mines);
    EXPECT_EQ(o.canWearOut(), c.wears);
    EXPECT_EQ(o.poweredMeansBusy(), c.busy);
    EXPECT_EQ(o.isQuantum(), c.quantum);
    EXPECT_EQ(o.shouldDrawChildren(), c.children);
    EXPECT_EQ(o.isHeightBasedOnSubitems(), c.heightFromItems);
  }
}

TEST(Object, CursorShowsForLooseItemsOverHolders) {
  Object o;
  for (int own = 0; own <= 8; own++)
    for (int other = 0; other <= 8; other++) {
      o.stacking = own;
      bool expected = (own == 4 || own == 5 || own == 6) && (other >= 1 && other <= 4);
      // All 81 pairs are tried. For example, stacking 5 over 4 shows the cursor, while 4 over 5
      // and anything over 0, 7 or 8 do not.
      EXPECT_EQ(o.showCursorOver(other), expected) << own << " over " << other;
    }
}

TEST(Object, SlotFitFollowsTypeAndGeneration) {
  auto make = [](int type, int subtype, int generation) {
    Object o;
    o.type = type;
    o.subtype = subtype;
    o.generation = generation;
    return o;
  };
  auto slot = [](int type, int generation) {
    // The constructor arguments are type, x, y, w and h, then the picture region. Only type and
    // generation matter for fitting here.
    ObjectSlot s(type, 0, 0, 10, 10, "");
    // Slot generation is stored as int16_t, hence the cast.
    s.generation = static_cast<int16_t>(generation);
    return s;
  };
  struct Case {
    Object part;
    ObjectSlot target;
    bool fits;
  };
  // A generation-0 CPU fits a slot of any generation, even 42, but generation 5 fits only
  // generation 5. A riser fits only a generation-0 slot, while a plain GPU fits a generation-3
  // slot. An SSD is refused by a generation-2 HDD slot, which an M.2 of the same generation fits.
  // A type mismatch never fits.
  const Case cases[] = {
      {make(itGPU, stRiser, 0), slot(itGPU, 0), true},
      {make(itGPU, stRiser, 0), slot(itGPU, 3), false},
      {make(itGPU, stNone, 0), slot(itGPU, 3), true},
      {make(itCPU, stNone, 0), slot(itCPU, 42), true},
      {make(itCPU, stNone, 5), slot(itCPU, 5), true},
      {make(itCPU, stNone, 5), slot(itCPU, 6), false},
      {make(itHDD, stSSD, 0), slot(itHDD, 2), false},
      {make(itHDD, stM2, 2), slot(itHDD, 2), true},
      {make(itHDD, stM2, 2), slot(itHDD, 0), false},
      {make(itRAM, stNone, 3), slot(itRAM, 4), false},
      {make(itRAM, stNone, 3), slot(itCPU, 3), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.part.canBeSlottedInto(c.target), c.fits) << c.part.type << "/" << c.part.subtype;
  // Motherboard and fan slots vibrate their outline, and GPU slots do not.
  EXPECT_TRUE(slot(itMotherboard, 0).shouldVibrateOutline());
  EXPECT_TRUE(slot(itFAN, 0).shouldVibrateOutline());
  EXPECT_FALSE(slot(itGPU, 0).shouldVibrateOutline());
}

TEST(Object, PlacementAnswersForEveryStackingPair) {
  // Rows: the held object's stacking 0..8; columns: the existing object's stacking 0..8.
  // 0 refused, 1 into or onto, 3 heap, 7 wall; 5 marks the shelf refusal.
  const int expected[9][9] = {
      {0, 0, 0, 0, 0, 0, 0, 7, 0}, {0, 0, 0, 0, 0, 0, 0, 7, 0}, {0, 0, 0, 0, 0, 0, 0, 7, 0},
      {0, 0, 0, 0, 0, 0, 0, 7, 0}, {0, 1, 1, 1, 3, 3, 3, 7, 0}, {0, 1, 5, 5, 5, 5, 5, 7, 0},
      {0, 1, 1, 1, 3, 3, 3, 7, 0}, {7, 7, 7, 7, 7, 7, 7, 7, 7}, {0, 0, 0, 0, 0, 0, 0, 7, 0},
  };
  for (int x = 0; x <= 8; x++)
    for (int y = 0; y <= 8; y++) {
      Object held, existing;
      held.stacking = x;
      existing.stacking = y;
      // The reason is written only on refusals. Starting from "untouched" proves that accepted
      // placements leave it alone.
      std::string reason = "untouched";
      int result = held.canBePlacedOnto(existing, reason);
      // The 5 marker is not a return value. The shelf refusal still returns 0 and differs only in
      // its reason text.
      int want = expected[x][y] == 5 ? 0 : expected[x][y];
      EXPECT_EQ(result, want) << x << " onto " << y;
      if (expected[x][y] == 5)
        EXPECT_EQ(reason, "Used only inside racks or frames");
      else if (want == 0)
        EXPECT_EQ(reason, "Another object already there");
      else
        EXPECT_EQ(reason, "untouched");
    }
}

TEST(Object, TilesCoveredByOrientation) {
  Object pc;
  pc.type = itCaseFrame;
  pc.sizeColsU = 24;
  pc.sizeRowsU = 12;
  // Sizes are in units of 12 per tile, so 24 x 12 covers 2 x 1 tiles. Orientations 1 and 3 swap
  // columns and rows.
  EXPECT_EQ(pc.getCols(0), 2);
  EXPECT_EQ(pc.getRows(0), 1);
  EXPECT_EQ(pc.getCols(1), 1);
  EXPECT_EQ(pc.getRows(1), 2);
  EXPECT_EQ(pc.getCols(2), 2);
  EXPECT_EQ(pc.getRows(3), 2);
  Object gpu = pc;
  gpu.type = itGPU;
  // A GPU covers a single tile in every orientation, whatever its unit size.
  for (int o = 0; o < 4; o++) EXPECT_EQ(gpu.getCols(o) * gpu.getRows(o), 1);
  Object small;
  small.sizeColsU = 6;
  small.sizeRowsU = 6;
  // Six units still occupy one whole tile.
  EXPECT_EQ(small.getCols(0), 1);
  small.setColsRows(3, 2);
  // setColsRows multiplies tiles by 12: 3 x 2 tiles become 36 x 24 units.
  EXPECT_EQ(small.sizeColsU, 36);
  EXPECT_EQ(small.sizeRowsU, 24);
}

TEST(Object, PictureAnchorsConvertBothWays) {
  Object desk;
  desk.setColsRows(2, 1);
  desk.gfx.background(0).h = 60;
  desk.gfx.background(0).w = 50;
  ObjectPoint center = desk.topLeftCorner2topTileCenter(0, {100, 200}, 1.0);
  EXPECT_EQ(center, (ObjectPoint{148, 236}));  // x + 2 x 24; y + (60 - 2 x 12)
  // The reverse conversion with the same orientation and scale recovers the original corner.
  EXPECT_EQ(desk.topTileCenter2topLeftCorner(0, center, 1.0), (ObjectPoint{100, 200}));
  // At scale 0.5 the whole offset halves: (48, 36) from the previous case becomes (24, 18).
  EXPECT_EQ(desk.topLeftCorner2topTileCenter(0, {0, 0}, 0.5), (ObjectPoint{24, 18}));
}

TEST(Object, BuildPictureSize) {
  Object part;
  // All three outputs start at values the call must overwrite. Even an empty part reports 0, 0 and
  // not extended.
  int w = -1, h = -1;
  bool extended = true;
  part.getRigBuildGfxSize(w, h, extended);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_FALSE(extended);
  part.rigBuildGfx[0].w = 40, part.rigBuildGfx[0].h = 30;
  part.rigBuildGfx[1].w = 40, part.rigBuildGfx[1].h = 5;
  part.getRigBuildGfxSize(w, h, extended);
  // With only layers 0 and 1 sized, the height stays 30.
  EXPECT_EQ(h, 30);
  part.rigBuildGfx[2].w = 40, part.rigBuildGfx[2].h = 7;
  part.getRigBuildGfxSize(w, h, extended);
  EXPECT_EQ(w, 40);
  // Once layer 2 has a size, the three heights add up: 30 + 5 + 7 = 42.
  EXPECT_EQ(h, 42);
  EXPECT_FALSE(extended);
  part.rigBuildGfx[3].w = 1, part.rigBuildGfx[3].h = 1;
  part.getRigBuildGfxSize(w, h, extended);
  // Any size on layer 3 marks the picture as extended.
  EXPECT_TRUE(extended);
}

TEST(Object, PricesAndNumbers) {
  Object o;
  EXPECT_EQ(o.getShopStartDate(), 0);
  // Numbering starts at 1 and advances by one on each call.
  EXPECT_EQ(o.getNextNumber(), 1);
  EXPECT_EQ(o.getNextNumber(), 2);
  o.setPriceWithDropoff(1000, 100);
  ASSERT_EQ(o.price.points.size(), 6u);
  const double prices[] = {100, 90, 80, 70, 60, 50};
  for (int i = 0; i < 6; i++) {
    EXPECT_DOUBLE_EQ(o.price.points[i].value, prices[i]);
    // Points are 31536000 seconds (365 days) apart, and each point drops by a tenth of the
    // starting price, from 100 down to 50.
    EXPECT_EQ(o.price.points[i].time, 1000 + i * 31536000.0);
  }
  EXPECT_EQ(o.getShopStartDate(), 1000);
  Object fixed;
  // A start time of 0 gives one fixed price point and no dropoff.
  fixed.setPriceWithDropoff(0, 25);
  ASSERT_EQ(fixed.price.points.size(), 1u);
  EXPECT_EQ(fixed.price.points[0].value, 25);
  Object tech;
  tech.setTechnologyDependencyAndPrice(153, 10);
  EXPECT_EQ(tech.activationTechnology, 153);
  // The shop start comes from technology 153's date, the same date skill_test lists for it.
  EXPECT_EQ(tech.getShopStartDate(), dateTime("2010-10-21 07:37"));
}

TEST(Object, PowerSupplyRatings) {
  struct Case {
    int subtype;
    double efficiency;
    const char* letter;
    const char* name;
    const char* back;
    int r, g, b;
  };
  const Case cases[] = {
      {16, 0.82, "B", " Bronze", "-bronze", 255, 255, 255}, {17, 0.85, "S", " Silver", "", 163, 173, 175},
      {18, 0.87, "G", " Gold", "", 255, 200, 82},           {19, 0.89, "P", " Platinum", "", 231, 231, 233},
      {20, 0.90, "T", " Titanium", "-titanium", 255, 255, 255}, {0, 0.80, "", "", "", 255, 255, 255},
      {15, 0.80, "", "", "", 255, 255, 255},
  };
  for (const Case& c : cases) {
    Object psu;
    psu.subtype = c.subtype;
    EXPECT_DOUBLE_EQ(psu.getPSUpowerEfficiency(), c.efficiency);
    EXPECT_EQ(psu.getPSUefficiencyLetter(), c.letter);
    EXPECT_EQ(psu.getPSUefficiencyName(), c.name);
    EXPECT_EQ(psu.getPSUback(), c.back);
    uint8_t r, g, b, a;
    psu.getPSUtextColor(r, g, b, a);
    // Alpha is compared too, and it is 255 in every case.
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{c.r, c.g, c.b, 255})) << c.subtype;
  }
}

TEST(Object, ResearchBonusTextReplacesEveryHash) {
  // The bonus 10 is written into the sentence followed by "%".
  EXPECT_EQ(getResearchBonusString(10), "+10% research speed when at least one is present in a facility.");
  EXPECT_EQ(getDecorationString(), "Room decoration");
}

TEST(Object, CopiesAreDeep) {
  Object a;
  a.hashRate["SHA-256d"] = 1;
  a.slot.emplace_back(itFAN, 1, 2, 3, 4, "x");
  // The copy gets its own hash-rate map and slot vector, so changing b must leave a untouched.
  Object b = a;
  b.hashRate["SHA-256d"] = 2;
  b.slot[0].x = 9;
  EXPECT_EQ(a.hashRate["SHA-256d"], 1);
  EXPECT_EQ(a.slot[0].x, 1);
}
