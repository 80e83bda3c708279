// People figures: layer image names, the cuts of every frame, the seated split, the clock and random looks.
#include "core/anim/Sprite.h"

#include "core/Random.h"
#include "core/gfx/ImageManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace {
using Names = std::vector<std::string>;

// An atlas page of regions by name; a name it lacks gets an all-zero record, as the real page does.
struct FakePeoplePage {
  // Looked-up regions live in a std::map, so the pointer the source returns stays valid after
  // later names are inserted.
  std::map<std::string, AtlasImage> regions;
  // A set, so a name asked for twice counts once; FixedFigures relies on this when it compares its
  // size with the number of names times 72.
  std::set<std::string> asked;
  // The lambda captures this, so the page must outlive every sprite that holds the source; each
  // test declares the page before the sprite, which is therefore destroyed first.
  PeopleRegionSource source() {
    return [this](const std::string& name) {
      asked.insert(name);
      // operator[] inserts a default record for a name the page lacks, so a missing region still
      // yields a pointer.
      return &regions[name];
    };
  }
  void add(const std::string& name, int x, int y, int w, int h, int offsetX, int offsetY) {
    AtlasImage a;
    a.kind = 2;
    a.x = x;
    a.y = y;
    a.w = w;
    a.h = h;
    a.offsetX = offsetX;
    a.offsetY = offsetY;
    // The page's own address stands in for a texture so that CutsOfEveryFrame can check the sprite
    // took its texture from the region.
    a.texture = reinterpret_cast<SDL_Texture*>(this);  // only stored, never drawn here
    regions[name] = a;
  }
};

// Only the names matter here: the nine slots are copied in and reload turns them into the ordered
// list of image names for that gender.
Names namesFor(bool male, const std::array<int, 9>& variants) {
  Sprite s(nullptr);
  for (int i = 0; i < 9; ++i) s.layers[i] = variants[static_cast<size_t>(i)];
  return s.reload(male);
}
}  // namespace

TEST(PeopleFigures, ImageNames) {
  struct Case {
    int type;
    bool male;
    int variant;
    const char* front;
    const char* back;
  };
  // From these cases: skin, hair and shirt variants are padded to two digits, glasses and hats are
  // not, and only some hair variants (male 25, female 5 and 28 here) split into an "_A" front and
  // a "_B" back.
  const Case cases[] = {
      {LAYER_HAIR, true, 5, "Male_Hair_05", ""},
      {LAYER_HAIR, true, 25, "Male_Hair_25_A", "Male_Hair_25_B"},
      {LAYER_HAIR, true, 24, "Male_Hair_24", ""},
      {LAYER_HAIR, false, 5, "Female_Hair_05_A", "Female_Hair_05_B"},
      {LAYER_HAIR, false, 20, "Female_Hair_20", ""},
      {LAYER_HAIR, false, 28, "Female_Hair_28_A", "Female_Hair_28_B"},
      {LAYER_GLASSES, true, 3, "Unisex_Glasses3", ""},
      {LAYER_HAT, false, 6, "Unisex_Hat6", ""},
      {LAYER_SKIN, true, 3, "Male_Skin_03", ""},
      {LAYER_SHIRT, false, 13, "Female_Shirt_13", ""},
      {LAYER_SKIN, true, 0, "Male_Skin_00", ""},
      {9, true, 4, "04", ""},  // unknown type: empty prefix, two digits
  };
  for (const Case& c : cases) {
    auto names = Sprite::getLayerDef(c.type, c.male).getImageName(c.variant);
    EXPECT_EQ(names.first, c.front) << c.front;
    EXPECT_EQ(names.second, c.back) << c.front;
  }
  // An unknown type has no variants; female hair has 30, the upper bound RandomLooksStayInRange
  // checks.
  EXPECT_EQ(Sprite::getLayerDef(9, true).variantCount, 0);
  EXPECT_EQ(Sprite::getLayerDef(LAYER_HAIR, false).variantCount, 30);
}

TEST(PeopleFigures, LayerOrder) {
  struct Case {
    const char* what;
    bool male;
    std::array<int, 9> layers;  // 0, skin, eyes, shirt, glasses, hair, shoes, pants, hat
    Names names;
  };
  // A zero in slot 0, glasses or hat gives no name. A split back hair is drawn before the skin.
  // Female shirt 13 is a dress and drops the pants, while female 12 and male 15 keep them.
  const Case cases[] = {
      {"split hair: back first, front after the glasses", true, {0, 1, 2, 3, 4, 25, 6, 7, 0},
       {"Male_Hair_25_B", "Male_Skin_01", "Male_Eyes_02", "Male_Shirt_03", "Unisex_Glasses4", "Male_Hair_25_A",
        "Male_Shoes_06", "Male_Pants_07"}},
      {"plain hair after the glasses", true, {0, 1, 2, 3, 4, 24, 6, 7, 0},
       {"Male_Skin_01", "Male_Eyes_02", "Male_Shirt_03", "Unisex_Glasses4", "Male_Hair_24", "Male_Shoes_06",
        "Male_Pants_07"}},
      {"dress: no pants; hat last", false, {0, 1, 2, 13, 0, 1, 6, 7, 2},
       {"Female_Skin_01", "Female_Eyes_02", "Female_Shirt_13", "Female_Hair_01", "Female_Shoes_06", "Unisex_Hat2"}},
      {"female shirt 12 keeps pants", false, {0, 1, 2, 12, 0, 1, 6, 7, 0},
       {"Female_Skin_01", "Female_Eyes_02", "Female_Shirt_12", "Female_Hair_01", "Female_Shoes_06", "Female_Pants_07"}},
      {"male shirt 15 keeps pants", true, {0, 1, 2, 15, 0, 1, 6, 7, 0},
       {"Male_Skin_01", "Male_Eyes_02", "Male_Shirt_15", "Male_Hair_01", "Male_Shoes_06", "Male_Pants_07"}},
  };
  // Whole vectors are compared, so both the order and the count of names must match.
  for (const Case& c : cases) EXPECT_EQ(namesFor(c.male, c.layers), c.names) << c.what;
}

TEST(PeopleFigures, FixedFigures) {
  struct Case {
    const char* what;
    void (*load)(Sprite&);
    std::array<int, 9> layers;
    size_t nameCount;
  };
  const Case cases[] = {
      {"Africa", [](Sprite& s) { s.loadAfrica(); }, {0, 5, 4, 2, 4, 29, 3, 9, 0}, 7},
      {"AmericaNorth", [](Sprite& s) { s.loadAmericaNorth(); }, {0, 3, 1, 2, 0, 21, 10, 2, 0}, 6},
      {"AmericaSouth", [](Sprite& s) { s.loadAmericaSouth(); }, {0, 4, 3, 15, 1, 25, 7, 8, 4}, 9},
      {"Asia", [](Sprite& s) { s.loadAsia(); }, {0, 1, 4, 11, 3, 19, 10, 11, 0}, 7},
      {"Australia 1", [](Sprite& s) { s.loadAustralia(1); }, {0, 3, 4, 15, 0, 7, 4, 3, 0}, 6},
      {"Australia 0", [](Sprite& s) { s.loadAustralia(0); }, {0, 3, 4, 13, 0, 7, 4, 3, 0}, 6},
      {"EuropeAnna", [](Sprite& s) { s.loadEuropeAnna(); }, {0, 2, 4, 7, 0, 17, 1, 9, 0}, 6},
      {"EuropeEast", [](Sprite& s) { s.loadEuropeEast(); }, {0, 2, 3, 8, 6, 7, 7, 2, 0}, 7},
      {"EuropeWest", [](Sprite& s) { s.loadEuropeWest(); }, {0, 2, 3, 9, 0, 26, 8, 9, 0}, 7},
      {"MiddleEast", [](Sprite& s) { s.loadMiddleEast(); }, {0, 4, 4, 1, 1, 13, 7, 3, 0}, 7},
  };
  for (const Case& c : cases) {
    // A fresh page per case, so the asked names belong to this figure alone.
    FakePeoplePage page;
    Sprite s(nullptr);
    s.regionSource = page.source();
    // A non-zero animation and direction are set before loading, so the last two expectations show
    // that the loader resets both to 0.
    s.setAnimation(FIGURE_SEATED, 5);
    c.load(s);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.layers[i], c.layers[static_cast<size_t>(i)]) << c.what << " slot " << i;
    // 72 frames of every layer name were asked for.
    EXPECT_EQ(page.asked.size(), c.nameCount * 72) << c.what;
    EXPECT_EQ(s.animation, 0);
    EXPECT_EQ(s.direction, 0);
  }
}

TEST(PeopleFigures, CutsOfEveryFrame) {
  // Region of atlas frame n for the single layer: x = n, offsets chosen so offsetX = n - 32 and offsetY = 12 - 0 - 10.
  FakePeoplePage page;
  // Frames 0 to 71 per layer: the expectations below read them as eight blocks of nine, one
  // standing pose followed by eight walking poses per direction. Since x is the frame number, srcX
  // reveals which frame was used.
  for (int n = 0; n < 72; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Male_Skin_03-%02d", n);
    page.add(name, n, 0, 4, 10, n, 0);
  }
  Sprite s(nullptr);
  s.regionSource = page.source();
  s.loadHuman({"Male_Skin_03"});
  EXPECT_TRUE(page.asked.count("Male_Skin_03-05"));
  EXPECT_TRUE(page.asked.count("Male_Skin_03-63"));
  for (int d = 0; d < 8; ++d) {
    ASSERT_EQ(s.frames[FIGURE_STANDING][d].size(), 1u);
    ASSERT_EQ(s.frames[FIGURE_SEATED][d].size(), 1u);
    EXPECT_EQ(s.frames[FIGURE_STANDING][d][0][0].srcX, 9 * d);
    ASSERT_EQ(s.frames[FIGURE_WALKING][d].size(), 8u);
    ASSERT_EQ(s.frames[FIGURE_TURNING][d].size(), 8u);
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(s.frames[FIGURE_WALKING][d][static_cast<size_t>(k)][0].srcX, 9 * d + 1 + k);
      // Every turning direction spins through the eight standing poses in order.
      EXPECT_EQ(s.frames[FIGURE_TURNING][d][static_cast<size_t>(k)][0].srcX, 9 * k);
    }
  }
  const SpritePiece& p = s.frames[FIGURE_WALKING][2][3][0];
  // Worked: direction 2, walking step 3 uses frame 9 × 2 + 1 + 3 = 22, whose atlas offsetX 22
  // gives 22 − 32 = −10.
  EXPECT_EQ(p.offsetX, 9 * 2 + 1 + 3 - 32);
  EXPECT_EQ(p.offsetY, 12 - 0 - 10);
  EXPECT_EQ(p.width, 4);
  EXPECT_EQ(p.height, 10);
  EXPECT_EQ(s.texture, reinterpret_cast<SDL_Texture*>(&page));
}

TEST(PeopleFigures, SeatedPosesAreTheStandingPosesSeatedByDirection) {
  FakePeoplePage page;
  for (int n = 0; n < 72; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Male_Skin_03-%02d", n);
    // Each piece spans from −28 down to +12, crossing the seat line at −20.
    page.add(name, n, 0, 4, 40, 32, 0);  // piece offsets: x 0, y 12 - 0 - 40 = -28
  }
  Sprite s(nullptr);
  s.regionSource = page.source();
  s.loadHuman({"Male_Skin_03"});
  const SpriteFrame& turned = s.frames[FIGURE_SEATED][3][0];
  // Direction 3 uses standing frame 27. The 8 rows above −20 keep their place. The remaining 32
  // rows start at srcY 8 and move 4 left and 10 up, from −20 to −30.
  ASSERT_EQ(turned.size(), 2u);  // split at -20: the part above stays, the rest shifts
  EXPECT_EQ(turned[0].srcX, 27);
  EXPECT_EQ(turned[0].offsetY, -28);
  EXPECT_EQ(turned[0].height, 8);
  EXPECT_EQ(turned[1].srcY, 8);
  EXPECT_EQ(turned[1].offsetX, -4);
  EXPECT_EQ(turned[1].offsetY, -30);
  ASSERT_EQ(s.frames[FIGURE_SEATED][1][0].size(), 1u);
  EXPECT_EQ(s.frames[FIGURE_SEATED][1][0][0].srcX, 9);
  // Direction 1 lifts the whole piece by 18: −28 − 18 = −46.
  EXPECT_EQ(s.frames[FIGURE_SEATED][1][0][0].offsetY, -46);
  ASSERT_EQ(s.frames[FIGURE_SEATED][0][0].size(), 1u);
  EXPECT_EQ(s.frames[FIGURE_SEATED][0][0][0].offsetY, -28);
  // Standing and turning keep the unseated cut.
  EXPECT_EQ(s.frames[FIGURE_STANDING][3][0][0].offsetY, -28);
  EXPECT_EQ(s.frames[FIGURE_TURNING][5][3][0].height, 40);
}

TEST(PeopleFigures, MissingAndTinyRegionsAddNothing) {
  FakePeoplePage page;
  page.add("A-00", 0, 0, 1, 1, 0, 0);   // one pixel: nothing
  page.add("B-00", 0, 0, 1, 30, 0, 0);  // one wide but tall: kept
  Sprite s(nullptr);
  s.regionSource = page.source();
  // The last two arguments pick the animation's direction slot. Each call appends exactly one
  // frame, holding a piece only for regions that are neither missing nor 1 × 1.
  splitHuman({"A", "B", "Missing"}, s, FIGURE_STANDING, 0, 0);
  splitHuman({"A", "Missing"}, s, FIGURE_STANDING, 0, 0);
  ASSERT_EQ(s.frames[FIGURE_STANDING][0].size(), 2u);
  EXPECT_EQ(s.frames[FIGURE_STANDING][0][0].size(), 1u);
  EXPECT_TRUE(s.frames[FIGURE_STANDING][0][1].empty());  // an empty frame is still appended
}

TEST(PeopleFigures, SeatedSplit) {
  struct Case {
    const char* what;
    int direction;
    SpritePiece in;
    std::vector<SpritePiece> out;
  };
  // Pieces read {srcX, srcY, width, height, offsetX, offsetY}. A piece that ends exactly at −20 is
  // left whole, while one starting at or below −20 is shifted without a split; direction 5 shifts
  // right by 4 where direction 3 shifts left.
  const Case cases[] = {
      {"direction 0 unchanged", 0, {0, 0, 10, 40, 0, -40}, {{0, 0, 10, 40, 0, -40}}},
      {"direction 1 up 18", 1, {0, 0, 10, 40, 0, -40}, {{0, 0, 10, 40, 0, -58}}},
      {"direction 7 up 18", 7, {0, 0, 10, 40, 0, -40}, {{0, 0, 10, 40, 0, -58}}},
      {"direction 3 splits at the line", 3, {0, 100, 10, 40, 0, -40},
       {{0, 100, 10, 20, 0, -40}, {0, 120, 10, 20, -4, -30}}},
      {"direction 5 splits the other way", 5, {0, 100, 10, 40, 2, -40},
       {{0, 100, 10, 20, 2, -40}, {0, 120, 10, 20, 6, -30}}},
      {"direction 3 wholly above the line", 3, {0, 0, 10, 20, 0, -40}, {{0, 0, 10, 20, 0, -40}}},
      {"direction 3 wholly below the line: shifted, not split", 3, {0, 0, 10, 10, 0, -15}, {{0, 0, 10, 10, -4, -25}}},
      {"direction 5 starting on the line", 5, {0, 0, 10, 10, 0, -20}, {{0, 0, 10, 10, 4, -30}}},
  };
  for (const Case& c : cases) {
    auto out = seatPiece(c.in, c.direction);
    ASSERT_EQ(out.size(), c.out.size()) << c.what;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].srcX, c.out[i].srcX) << c.what;
      EXPECT_EQ(out[i].srcY, c.out[i].srcY) << c.what;
      EXPECT_EQ(out[i].width, c.out[i].width) << c.what;
      EXPECT_EQ(out[i].height, c.out[i].height) << c.what;
      EXPECT_EQ(out[i].offsetX, c.out[i].offsetX) << c.what;
      EXPECT_EQ(out[i].offsetY, c.out[i].offsetY) << c.what;
    }
  }
}

TEST(PeopleFigures, Clock) {
  struct Case {
    float start, step, after;
    int walkingFrame;  // of 8
  };
  // Worked: 119.9 + 0.2 = 120.1 exceeds 120, so 60 is taken off, giving 60.1. With 100 + 200 =
  // 300, 60 is taken off three times to reach 120. The walking frames come from this table: 0.5
  // gives frame 6, 60.1 gives 1.
  const Case cases[] = {
      {119.9f, 0.2f, 60.1f, 1},
      {0.0f, 0.5f, 0.5f, 6},
      {10.0f, 0.0f, 10.0f, 0},
      {119.0f, 1.0f, 120.0f, 0},   // 120 itself stays
      {100.0f, 200.0f, 120.0f, 0},  // subtracts 60 until at most 120
  };
  for (const Case& c : cases) {
    Sprite s(nullptr);
    s.drawCounter = c.start;
    s.updateDrawCounter(c.step);
    EXPECT_NEAR(s.getDrawCounter(), c.after, 1e-3) << c.start << "+" << c.step;
    EXPECT_EQ(s.frameIndex(8), c.walkingFrame) << c.start << "+" << c.step;
    // A one-frame list always yields index 0.
    EXPECT_EQ(s.frameIndex(1), 0);
  }
  Sprite odd(nullptr);
  odd.drawCounter = -0.1f;  // a negative time step drove the clock below zero: still a frame of the list
  // A negative counter still maps into the list, here onto the last of eight frames; NaN falls
  // back to 0.
  EXPECT_EQ(odd.frameIndex(8), 7);
  odd.drawCounter = std::nanf("");
  EXPECT_EQ(odd.frameIndex(8), 0);
  Sprite s(nullptr);
  // A new sprite's counter is only known to start between 0 and 50.
  EXPECT_GE(s.getDrawCounter(), 0.0f);
  EXPECT_LE(s.getDrawCounter(), 50.0f);
  // Animation 4 or direction 8 is out of range and yields no frame list, while 3 and 7 give the
  // matching slot.
  s.setAnimation(4, 0);
  EXPECT_EQ(s.currentFrames(), nullptr);
  s.setAnimation(0, 8);
  EXPECT_EQ(s.currentFrames(), nullptr);
  s.setAnimation(3, 7);
  EXPECT_EQ(s.currentFrames(), &s.frames[3][7]);
}

TEST(PeopleFigures, RandomLooksStayInRange) {
  // A fixed seed makes the counts below the same on every run; their bounds are wide around the
  // expected shares.
  gRandom.seedFrom(12345);
  int glasses = 0, hats = 0, dresses = 0;
  for (int i = 0; i < 400; ++i) {
    const bool male = i % 2 == 0;
    Sprite s(nullptr);
    // A sentinel: a random dress must leave the pants slot untouched, while any other shirt
    // overwrites it with a value up to 12.
    s.layers[LAYER_PANTS] = 99;  // a dress keeps the previous pants value
    Names names = s.getRandomHuman(male);
    EXPECT_GE(s.layers[LAYER_HAIR], 1);
    EXPECT_LE(s.layers[LAYER_HAIR], 30);
    EXPECT_GE(s.layers[LAYER_SKIN], 1);
    EXPECT_LE(s.layers[LAYER_SKIN], 5);
    EXPECT_LE(s.layers[LAYER_EYES], 4);
    EXPECT_LE(s.layers[LAYER_SHIRT], 15);
    EXPECT_LE(s.layers[LAYER_SHOES], 12);
    EXPECT_LE(s.layers[LAYER_GLASSES], 6);
    EXPECT_LE(s.layers[LAYER_HAT], 6);
    glasses += s.layers[LAYER_GLASSES] != 0;
    hats += s.layers[LAYER_HAT] != 0;
    if (!male && Sprite::isDress(s.layers[LAYER_SHIRT])) {
      ++dresses;
      EXPECT_EQ(s.layers[LAYER_PANTS], 99);
    } else {
      EXPECT_LE(s.layers[LAYER_PANTS], 12);
    }
    // The names returned equal those reload builds from the chosen slots.
    EXPECT_EQ(names, s.reload(male));
  }
  EXPECT_GT(glasses, 140);  // about half
  EXPECT_LT(glasses, 260);
  EXPECT_GT(hats, 30);  // about 15 in 100
  EXPECT_LT(hats, 95);
  EXPECT_GT(dresses, 0);
  // New clothes keep skin, eyes and hair.
  Sprite s(nullptr);
  s.getRandomHuman(true);
  const int skin = s.layers[LAYER_SKIN], eyes = s.layers[LAYER_EYES], hair = s.layers[LAYER_HAIR];
  // Ten rounds of new clothes must never touch skin, eyes or hair.
  for (int i = 0; i < 10; ++i) s.loadRandomClothes(true);
  EXPECT_EQ(s.layers[LAYER_SKIN], skin);
  EXPECT_EQ(s.layers[LAYER_EYES], eyes);
  EXPECT_EQ(s.layers[LAYER_HAIR], hair);
}

TEST(PeopleFigures, LooksSaveAndLoad) {
  Sprite a(nullptr);
  for (int i = 0; i < 9; ++i) a.layers[i] = 3 * i + 1;  // slot 0 included
  std::map<std::string, std::string> node;
  // Each of the nine slots, slot 0 included, is written under its index as a decimal string; slot
  // 8 holds 3 × 8 + 1 = 25.
  a.saveLayers([&node](const std::string& k, const std::string& v) { node[k] = v; });
  EXPECT_EQ(node.size(), 9u);
  EXPECT_EQ(node["0"], "1");
  EXPECT_EQ(node["8"], "25");
  Sprite b(nullptr);
  // count is checked first, so node[k] never inserts a key during loading.
  b.loadLayers([&node](const std::string& k) { return node.count(k) ? node[k] : std::string(); });
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b.layers[i], a.layers[i]);
  EXPECT_EQ(b.reload(true), a.reload(true));

  struct Case {
    const char* text;
    int value;
  };
  // leadingInt skips leading spaces, takes a sign, stops at the first non-digit, gives 0 without
  // digits and clamps an overflow to the int maximum.
  const Case cases[] = {{"", 0}, {"x7", 0}, {"12", 12}, {"12abc", 12}, {" 5", 5}, {"-3", -3}, {"99999999999", 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(Sprite::leadingInt(c.text), c.value) << c.text;
  Sprite empty(nullptr);
  for (int& l : empty.layers) l = 7;
  // A getter that returns an empty string for every key sets all nine slots to 0, overwriting the
  // 7s.
  empty.loadLayers([](const std::string&) { return std::string(); });  // a node without the keys loads zeros
  for (int l : empty.layers) EXPECT_EQ(l, 0);
}
