// PC cases and fans, furniture, infrastructure and floor tiles as the catalogue builds them.
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"
#include "objects/catalogue/Floors.h"

using namespace catalogue_test;

namespace {

// Gives the first price point and also checks that the object has exactly one point and no shop
// start date. The EXPECTs report a failure but do not stop the test, so an empty price list
// returns -1 instead of indexing past the end.
double onlyPrice(const Object& o) {
  EXPECT_EQ(o.price.points.size(), 1u);
  EXPECT_EQ(o.getShopStartDate(), 0);
  return o.price.points.empty() ? -1 : o.price.points[0].value;
}

}  // namespace

// Each case model is checked together with its desktop variant. The variant's key is the model's
// key with "Desktop" appended.
TEST(Cases, ThreeModelsAndTheirDesktopVariants) {
  struct Row {
    const char* key;
    const char* name;
    // noiseCap and dust are compared with noiseMaxDB and dustReduction01. Only caseBlack has a
    // nonzero noise cap (30), and only caseBlue has the higher dust reduction (0.7).
    double price, noiseCap, dust;
    int psuX, psuY, drives;
    int fanX, fanY;
    const char* role;
    int o1, s1, x1, y1, o2, s2, x2, y2;     // fan drawing on the case
    int d1, ds1, dx1, dy1, d2, ds2, dx2, dy2;  // and on the desktop variant
  };
  // The o and d fields are orientation indices into the fan slot's fanShape and fanPos arrays. For
  // caseBlack, o1 = 2 expects fanShape[2] == 0 drawn at (37, 7), and o2 = 3 expects fanShape[3] ==
  // 1 at (2, 7).
  const Row rows[] = {
      {"caseBlack", "PC Quiet", 80, 30, 0.3, 19, 300, 2, 12, 22, "fanSlotExhaust", 2, 0, 37, 7, 3, 1, 2, 7, 2, 0, 27, 17,
       3, 1, 4, 13},
      {"caseGreen", "PC Standard", 50, 0, 0.3, 19, 300, 2, 354, 139, "fanSlotIntake", 0, 2, 37, 15, 1, 3, 2, 15, 0, 5,
       29, 16, 1, 4, 5, 14},
      {"caseBlue", "PC Dust Filter", 90, 0, 0.7, 262, 27, 1, 12, 20, "fanSlotExhaust", 2, 0, 37, 5, 3, 1, 2, 5, 2, 0, 24,
       19, 3, 1, 1, 11},
  };
  for (const Row& row : rows) {
    // Labels any failure inside the loop with the case key, so a failing row can be told apart.
    SCOPED_TRACE(row.key);
    const Object& pc = type(row.key);
    const Object& desktop = type(std::string(row.key) + "Desktop");
    EXPECT_EQ(pc.name, row.name);
    EXPECT_EQ(onlyPrice(pc), row.price);
    EXPECT_EQ(pc.noiseMaxDB, row.noiseCap);
    EXPECT_EQ(pc.dustReduction01, row.dust);
    EXPECT_EQ(pc.type, itCaseFrame);
    EXPECT_EQ(pc.subtype, stPC);
    EXPECT_EQ(pc.stacking, stackAll);
    // The standing case is 6 columns by 12 rows by 12 high. The desktop variant swaps width and
    // height to 12 by 12 by 6.
    EXPECT_EQ((std::array<int, 3>{pc.sizeColsU, pc.sizeRowsU, pc.sizeHeightU}), (std::array<int, 3>{6, 12, 12}));
    EXPECT_EQ((std::array<int, 3>{desktop.sizeColsU, desktop.sizeRowsU, desktop.sizeHeightU}),
              (std::array<int, 3>{12, 12, 6}));
    // tiltObject links the two variants in both directions, so tilting from either one lands on
    // the other.
    EXPECT_EQ(pc.tiltObject, std::string(row.key) + "Desktop");
    EXPECT_EQ(desktop.tiltObject, row.key);
    // The standing case uses the "B" background picture in orientation 1 and the desktop variant
    // uses "F".
    EXPECT_EQ(pc.gfx.background(1).region, "mining/" + std::string(row.key) + "B");
    EXPECT_EQ(desktop.gfx.background(1).region, "mining/" + std::string(row.key) + "F");
    EXPECT_EQ(pc.offset[2], (ObjectPoint{15, -8}));
    EXPECT_EQ(pc.rigBuildGfx[3].region, "caseRight");
    // Slots are motherboard, PSU, one per drive, then the fan. caseBlue, with 1 drive, has 4 slots
    // and the others have 5. ASSERT stops the row here because the lines below index slot[2] and
    // back().
    ASSERT_EQ(pc.slot.size(), 2u + row.drives + 1);
    ASSERT_EQ(desktop.slot.size(), pc.slot.size());
    EXPECT_EQ(pc.slot[0].type, itMotherboard);
    EXPECT_EQ((std::array<int, 4>{pc.slot[0].x, pc.slot[0].y, pc.slot[0].w, pc.slot[0].h}),
              (std::array<int, 4>{19, 27, 240, 270}));
    EXPECT_EQ(pc.slot[0].label, "insert motherboard here");
    EXPECT_EQ(pc.slot[1].type, itPSU);
    // Only the PSU position varies by model; its 110 by 60 size is the same for all three.
    EXPECT_EQ((std::array<int, 4>{pc.slot[1].x, pc.slot[1].y, pc.slot[1].w, pc.slot[1].h}),
              (std::array<int, 4>{row.psuX, row.psuY, 110, 60}));
    EXPECT_EQ(pc.slot[2].type, itHDD);
    EXPECT_EQ(pc.slot[2].label, "HDD / SSD");
    // The fan slot is always the last one, after the drive slots, so back() finds it whatever the
    // drive count.
    const ObjectSlot& fan = pc.slot.back();
    const ObjectSlot& desktopFan = desktop.slot.back();
    EXPECT_EQ(fan.gfx.region, row.role);
    EXPECT_EQ((std::array<int, 2>{fan.x, fan.y}), (std::array<int, 2>{row.fanX, row.fanY}));
    EXPECT_EQ(fan.fanShape[row.o1], row.s1);
    EXPECT_EQ(fan.fanPos[row.o1], (ObjectPoint{row.x1, row.y1}));
    EXPECT_EQ(fan.fanShape[row.o2], row.s2);
    EXPECT_EQ(fan.fanPos[row.o2], (ObjectPoint{row.x2, row.y2}));
    // The desktop variant draws its fan at different orientations and positions than the standing
    // case. For caseGreen, fanShape[0] == 5 at (29, 16) on the desktop, against fanShape[0] == 2
    // at (37, 15) standing.
    EXPECT_EQ(desktopFan.fanShape[row.d1], row.ds1);
    EXPECT_EQ(desktopFan.fanPos[row.d1], (ObjectPoint{row.dx1, row.dy1}));
    EXPECT_EQ(desktopFan.fanShape[row.d2], row.ds2);
    EXPECT_EQ(desktopFan.fanPos[row.d2], (ObjectPoint{row.dx2, row.dy2}));
    // Orientations with a negative fanShape draw no fan. Counting the non-negative ones shows the
    // standing fan is drawn in exactly two of the four orientations.
    int drawn = 0;
    for (int o = 0; o < 4; o++) drawn += fan.fanShape[o] >= 0;
    EXPECT_EQ(drawn, 2);
  }
  // Drive slot sizes and positions differ per model and are checked outside the loop: caseGreen's
  // first drive slot is 100 high, caseBlack's is 200, and caseBlue's sits at x = 55.
  EXPECT_EQ(type("caseGreen").slot[2].h, 100);
  EXPECT_EQ(type("caseBlack").slot[2].h, 200);
  EXPECT_EQ(type("caseBlue").slot[2].x, 55);
}

// The five single-colour fans share the price 10 and one description; only the name and subtype
// differ.
TEST(Fans, SingleColourAndRGB) {
  struct Row {
    const char* key;
    int subtype;
    const char* name;
  };
  // The subtypes run 8 to 12 in the order the colours are listed.
  const Row rows[] = {{"fanRed", 8, "Red LED fan"},
                      {"fanBlue", 9, "Blue LED fan"},
                      {"fanGreen", 10, "Green LED fan"},
                      {"fanYellow", 11, "Yellow LED fan"},
                      {"fanMagenta", 12, "Magenta LED fan"}};
  for (const Row& row : rows) {
    const Object& fan = type(row.key);
    EXPECT_EQ(fan.name, row.name);
    EXPECT_EQ(fan.subtype, row.subtype);
    EXPECT_EQ(fan.type, itFAN);
    EXPECT_EQ(onlyPrice(fan), 10);
    // The "<key>Shop" picture serves both as the shop background in orientation 2 and as build
    // picture 1, while build picture 0 is named by the plain key.
    EXPECT_EQ(fan.gfx.background(2).region, std::string(row.key) + "Shop");
    EXPECT_EQ(fan.rigBuildGfx[1].region, std::string(row.key) + "Shop");
    EXPECT_EQ(fan.rigBuildGfx[0].region, row.key);
    EXPECT_EQ(fan.description, "Single color LED fan");
  }
  // onlyPrice is not used for the RGB fan because it has six price points and a shop start date,
  // and onlyPrice would flag both.
  const Object& rgb = type("fanRGB");
  EXPECT_EQ(rgb.subtype, stFanProgrammable);
  EXPECT_EQ(rgb.activationTechnology, 151);
  EXPECT_EQ(rgb.getShopStartDate(), dateTime("2011-10-10 06:53"));
  EXPECT_EQ(rgb.price.points.size(), 6u);
  // EXPECT_DOUBLE_EQ allows rounding in the fractional second price point.
  EXPECT_DOUBLE_EQ(rgb.price.points[1].value, 49.5);
  // Unlike the single-colour fans, the RGB fan's shop picture ends in lower-case "shop".
  EXPECT_EQ(rgb.gfx.background(0).region, "fanRGBshop");
  EXPECT_EQ(rgb.rigBuildGfx[0].region, "fanRGB");
}

TEST(Furniture, SizesKindsAndPrices) {
  struct Row {
    const char* key;
    // type, subtype and stacking are written as plain integers here, so each row pins the raw
    // values the catalogue assigns.
    int cols0, rows0, height, type, subtype, stacking;
    double price;
  };
  const Row rows[] = {
      {"rack2x1x45U", 2, 1, 45, 2, 5, 1, 1800},  {"frame2x1x45U", 2, 1, 45, 2, 5, 1, 780},
      {"shelf2x1", 2, 1, 1, 2, 0, 5, 25},        {"desk", 2, 2, 12, 2, 3, 2, 800},
      {"deskred", 2, 2, 12, 2, 3, 2, 450},       {"bed", 3, 2, 12, 2, 1, 0, 200},
      {"wardrobe", 3, 1, 45, 2, 6, 0, 120},      {"nightstand", 1, 1, 45, 2, 0, 0, 280},
      {"sofa", 3, 1, 45, 2, 0, 0, 4500},         {"lamp", 1, 1, 45, 2, 0, 0, 170},
      {"tv", 2, 1, 45, 2, 0, 0, 2730},           {"bookcase", 2, 1, 45, 2, 30, 0, 3850},
      {"freezer", 2, 1, 45, 1, 29, 0, 1600},     {"door", 2, 1, 12, 2, 2, 7, 500},
      {"doorGlass", 2, 1, 12, 2, 2, 7, 200},     {"pictureRed", 4, 1, 12, 2, 25, 7, 70},
      {"pictureBlue", 4, 1, 12, 2, 25, 7, 12000}, {"plant", 1, 1, 45, 2, 26, 0, 80},
      {"planti", 1, 1, 45, 2, 27, 0, 50},        {"plantOutside", 1, 1, 45, 2, 0, 8, 80},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    const Object& o = type(row.key);
    // getCols and getRows take an orientation. Orientation 0 gives (cols0, rows0), and
    // orientations 1 and 3 swap them. For the bed (3 by 2), getCols(1) is 2 and getRows(3) is 3.
    EXPECT_EQ(o.getCols(0), row.cols0);
    EXPECT_EQ(o.getRows(0), row.rows0);
    EXPECT_EQ(o.getCols(1), row.rows0);
    EXPECT_EQ(o.getRows(3), row.cols0);
    EXPECT_EQ(o.sizeHeightU, row.height);
    EXPECT_EQ(o.type, row.type);
    EXPECT_EQ(o.subtype, row.subtype);
    EXPECT_EQ(o.stacking, row.stacking);
    EXPECT_EQ(onlyPrice(o), row.price);
    // Every furniture row is shown in the shop at half size.
    EXPECT_EQ(o.shopImageZoom, 0.5);
  }
}

TEST(Furniture, RackAndFrameDifferOnlyWhereTheyShould) {
  // These are copies, not references, so the frame's fields can be overwritten without touching
  // the registry.
  Object rack = type("rack2x1x45U");
  Object frame = type("frame2x1x45U");
  // Dust reduction is one of the fields where rack and frame are expected to differ; the
  // description is expected to be the same.
  EXPECT_EQ(rack.dustReduction01, 0.5);
  EXPECT_EQ(frame.dustReduction01, 0);
  EXPECT_EQ(rack.description, frame.description);
  // Name, dust reduction, pictures and price are copied from the rack. The checks that follow then
  // compare stacking, offsets and personIsBottom, which must already agree.
  frame.name = rack.name;
  frame.dustReduction01 = rack.dustReduction01;
  frame.gfx = rack.gfx;
  frame.price = rack.price;
  EXPECT_EQ(frame.stacking, rack.stacking);
  EXPECT_EQ(frame.offset, rack.offset);
  EXPECT_EQ(frame.personIsBottom, rack.personIsBottom);
  const char* back[] = {"mining/frame2x1backA", "mining/frame2x1backB", "mining/frame2x1backA", "mining/frame2x1backB"};
  // The frame is looked up again through type() because the local copy's gfx now holds the rack's
  // pictures. Its backgrounds alternate between A and B across the four orientations.
  for (int o = 0; o < 4; o++) EXPECT_EQ(type("frame2x1x45U").gfx.background(o).region, back[o]);
  EXPECT_EQ(type("frame2x1x45U").gfx.foreground(3).region, "mining/frame2x1frontD");
}

TEST(Furniture, WorkstationsAndShelves) {
  const Object& desk = type("desk");
  // The plain desk has capacity 50 and the red desk 0, though both share size, kind and stacking
  // in the table above.
  EXPECT_EQ(desk.capacity, 50);
  EXPECT_EQ(type("deskred").capacity, 0);
  // personIsBottom is given per orientation: true for orientations 0 and 1, false for 2 and 3.
  EXPECT_EQ(desk.personIsBottom, (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(desk.offset[1], (ObjectPoint{24, -3}));
  EXPECT_EQ(desk.gfx.foreground(0).region, "furn/deskAfront");
  EXPECT_FALSE(desk.isQuantum());
  // canBePlacedOnto returns an integer result and writes a reason string. Here a shelf on a desk
  // gives 0 with the reason shown, a shelf in a rack gives 1, a case on a desk gives 1, and a case
  // on another case gives 3.
  std::string reason;
  EXPECT_EQ(type("shelf2x1").canBePlacedOnto(desk, reason), 0);
  EXPECT_EQ(reason, "Used only inside racks or frames");
  EXPECT_EQ(type("shelf2x1").canBePlacedOnto(type("rack2x1x45U"), reason), 1);
  EXPECT_EQ(type("caseBlack").canBePlacedOnto(desk, reason), 1);
  EXPECT_EQ(type("caseBlack").canBePlacedOnto(type("caseGreen"), reason), 3);
  EXPECT_EQ(type("shelf2x1").offset[2], (ObjectPoint{1, -2}));
  // The shelf has no foreground picture in orientation 0.
  EXPECT_FALSE(type("shelf2x1").gfx.foreground(0).isNamed());
}

TEST(Furniture, DescriptionsJoinTranslatedPieces) {
  // Decorations that raise research speed get the bonus sentence after "Room decoration."; the
  // freezer has its own first sentence and a +10% bonus. The sofa gets only the first piece, with
  // no full stop.
  EXPECT_EQ(type("bookcase").description,
            "Room decoration. +5% research speed when at least one is present in a facility.");
  EXPECT_EQ(type("freezer").description,
            "Store food, drinks, medical samples. +10% research speed when at least one is present in a facility.");
  EXPECT_EQ(type("pictureBlue").description, type("pictureRed").description);
  EXPECT_EQ(type("plant").description, "Room decoration. +5% research speed when at least one is present in a facility.");
  EXPECT_EQ(type("sofa").description, "Room decoration");
  EXPECT_EQ(type("plantOutside").description, "It's a tree");
  EXPECT_EQ(type("pictureBlue").name, "Bellamorde Painting (original)");
}

TEST(Furniture, PicturesAndAnimations) {
  const Object& bed = type("bed");
  // The bed has exactly one frame each off and on. The occupied frame swaps the orientation-2
  // picture for the "full" one.
  ASSERT_EQ(bed.animationOff.frames.size(), 1u);
  ASSERT_EQ(bed.animationOn.frames.size(), 1u);
  EXPECT_EQ(bed.animationOff.frames[0].background(2).region, "furn/bedC");
  EXPECT_EQ(bed.animationOn.frames[0].background(2).region, "furn/bedCfull");
  EXPECT_EQ(bed.animationOn.framerate, 4.0);
  EXPECT_EQ(type("lamp").gfx.background(3).region, "furn/lamp");
  EXPECT_EQ(type("lamp").offset[3], (ObjectPoint{15, -8}));
  EXPECT_EQ(type("wardrobe").gfx.background(2).region, "furn/wardrobeA");
  EXPECT_EQ(type("wardrobe").offset[3], (ObjectPoint{14, -4}));
  EXPECT_EQ(type("sofa").offset[3], (ObjectPoint{6, -3}));
  EXPECT_EQ(type("door").gfx.background(3).region, "furn/doorPrisonB");
  // The door is shifted in orientation 1 but not in orientation 2.
  EXPECT_EQ(type("door").offset[1], (ObjectPoint{28, -14}));
  EXPECT_EQ(type("door").offset[2], (ObjectPoint{0, 0}));
  EXPECT_EQ(type("planti").gfx.background(0).region, "furn/plantb");
  // The TV has no "on" animation frames at all.
  EXPECT_TRUE(type("tv").animationOn.frames.empty());
}

TEST(Infrastructure, AirConditionerSolarAndQuantum) {
  const Object& ac = type("ac");
  EXPECT_EQ(ac.kW, 5.0);
  // Minimum and maximum noise are both 50, so the air conditioner is equally loud at any load.
  EXPECT_EQ(ac.noiseMinDB, 50);
  EXPECT_EQ(ac.noiseMaxDB, 50);
  EXPECT_EQ(ac.sizeHeightU, 40);
  EXPECT_EQ(ac.dustReduction01, 0.7);
  EXPECT_TRUE(ac.canWearOut());
  EXPECT_EQ(onlyPrice(ac), 1200);
  // The off animation has 8 frames; frames 2 and 3 are checked on different orientation layers.
  // The on animation is a single frame with a blue picture and no foreground in orientation 0.
  ASSERT_EQ(ac.animationOff.frames.size(), 8u);
  EXPECT_EQ(ac.animationOff.frames[2].background(0).region, "mining/hvac");
  EXPECT_EQ(ac.animationOff.frames[3].background(1).region, "mining/hvacoff");
  ASSERT_EQ(ac.animationOn.frames.size(), 1u);
  EXPECT_EQ(ac.animationOn.frames[0].background(3).region, "mining/hvacBlue");
  EXPECT_FALSE(ac.animationOn.frames[0].foreground(0).isNamed());

  struct Solar {
    const char* key;
    const char* name;
    // kW is negative because panels supply power. The description prints its magnitude in watts:
    // -0.4 kW appears as "400 W".
    double kW;
    const char* watts;
    int technology;
    const char* date;
    double price;
    const char* picture;
  };
  const Solar panels[] = {
      {"solar0", "Solar Panel", -0.4, "400", 210, "2019-04-04 09:41", 200, "furn/solar-blueB"},
      {"solar1", "Improved Solar Panel", -1.2, "1200", 211, "2026-05-16 09:42", 400, "furn/solar-pinkB"},
      {"solar2", "Perfected Solar Panel", -2.0, "2000", 212, "2031-09-21 09:43", 600, "furn/solar-greenB"},
  };
  for (const Solar& s : panels) {
    SCOPED_TRACE(s.key);
    const Object& panel = type(s.key);
    EXPECT_EQ(panel.name, s.name);
    // EXPECT_DOUBLE_EQ allows for values such as -1.2 not being exact in binary.
    EXPECT_DOUBLE_EQ(panel.kW, s.kW);
    EXPECT_EQ(panel.description, std::string("Produces ") + s.watts +
                                     " W of electric power. Unspent power is used to extract carbon from the atmosphere.");
    EXPECT_EQ(panel.activationTechnology, s.technology);
    EXPECT_EQ(panel.getShopStartDate(), dateTime(s.date));
    // Only the first of the six price points is compared with the table.
    EXPECT_EQ(panel.price.points[0].value, s.price);
    EXPECT_EQ(panel.price.points.size(), 6u);
    EXPECT_EQ(panel.gfx.background(3).region, s.picture);
    // Every panel covers 2 columns by 3 rows in orientation 1 and stacks outdoors.
    EXPECT_EQ(panel.getCols(1), 2);
    EXPECT_EQ(panel.getRows(1), 3);
    EXPECT_EQ(panel.stacking, stackOutdoors);
  }
  // Only three panel tiers exist, so no "solar3" entry is built.
  EXPECT_FALSE(builtRegistry().objects.count("solar3"));

  const Object& fab = type("quantumfab");
  EXPECT_TRUE(fab.isQuantum());
  EXPECT_EQ(onlyPrice(fab), 80000);
  // The fab puts the person at the bottom in no orientation. The on animation has 3 frames and
  // reuses the static background, while the off animation's single frame reuses the static
  // foreground.
  EXPECT_EQ(fab.personIsBottom, (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(fab.gfx.background(1).region, "furn/quantumBback");
  EXPECT_EQ(fab.gfx.foreground(2).region, "furn/quantumA");
  ASSERT_EQ(fab.animationOn.frames.size(), 3u);
  EXPECT_EQ(fab.animationOn.frames[2].foreground(1).region, "furn/quantumBc");
  EXPECT_EQ(fab.animationOn.frames[0].background(1).region, "furn/quantumBback");
  ASSERT_EQ(fab.animationOff.frames.size(), 1u);
  EXPECT_EQ(fab.animationOff.frames[0].foreground(0).region, "furn/quantumA");
}

TEST(FloorTiles, TenBuyableFloors) {
  int count = 0;
  // Floor tiles are found by subtype, not by key. Each tile's capacity holds its floor index,
  // which is passed to the Floors.h helpers to derive the expected key, name, description, picture
  // and price.
  for (const auto& [key, object] : builtRegistry().objects) {
    if (object.subtype != stFloorTile) continue;
    count++;
    SCOPED_TRACE(key);
    EXPECT_EQ(key, floorObjectId(object.capacity));
    EXPECT_EQ(object.name, floorName(object.capacity));
    EXPECT_EQ(object.description, floorFullDescription(object.capacity));
    // Tiles with index below 10 use stackNot and the others stackOutdoors.
    EXPECT_EQ(object.stacking, object.capacity < 10 ? stackNot : stackOutdoors);
    EXPECT_EQ(object.gfx.background(2).region, "tiles/" + floorGfx(object.capacity));
    EXPECT_EQ(onlyPrice(object), floorPrice(object.capacity));
    EXPECT_EQ(object.type, itInfrastructure);
  }
  // Exactly ten tiles are built. Indices 9 and 10 have none, so the indices in use are not
  // contiguous, and floortile12 exists above the gap.
  EXPECT_EQ(count, 10);
  EXPECT_FALSE(builtRegistry().objects.count("floortile9"));
  EXPECT_FALSE(builtRegistry().objects.count("floortile10"));
  EXPECT_EQ(type("floortile7").price.points[0].value, 200);
  EXPECT_EQ(type("floortile12").gfx.background(0).region, "tiles/C4");
}
