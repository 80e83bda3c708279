// Mod item definitions: a table of mod folders giving every numbered error text, and good items in full.
#include "core/GameTime.h"
#include "core/mods/ModLoader.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModTestSupport.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/Skill.h"
#include "objects/mods/ModObject.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

namespace {

// Stand-in textures: distinct addresses the tests compare, never drawn.
char fakeTextureBytes[4];
// Index i picks byte i of fakeTextureBytes, so indices 0 to 3 give four distinct pointers that the
// tests compare by identity.
SDL_Texture* fakeTexture(int i) { return reinterpret_cast<SDL_Texture*>(&fakeTextureBytes[i]); }

// A picture loads when its file exists; each file is "loaded" once, a failure stays a failure.
class FakePictures {
public:
  // The loader counts every request for a path in loads before checking the file, so failed
  // requests are counted too. It gives fakeTexture(1) to any path containing "fg.png" and
  // fakeTexture(0) to every other existing file, always 64 by 32. The lambda captures this, and
  // registry points at a member, so the FakePictures must outlive every context it returns.
  ModObjectContext context() {
    ModObjectContext c;
    c.registry = &registry;
    c.loadPicture = [this](const std::string& path, SDL_Texture*& texture, int& width, int& height) {
      loads[path] += 1;
      if (!fileExists(path)) return false;
      texture = fakeTexture(path.find("fg.png") != std::string::npos ? 1 : 0);
      width = 64;
      height = 32;
      return true;
    };
    return c;
  }
  std::map<std::string, int> loads;
  ObjectRegistry registry;
};

// The trailing slash matters: error texts join a file name straight onto the folder, as in the
// expected "@missing.png".
std::string folderOf(const std::string& name) { return modtest::fixture("items/" + name + "/"); }

// Loads the fixture mod and defines its one item "thing" on a new type; the result text.
std::string defineFixture(const std::string& name, Object& object, FakePictures& pictures) {
  // A fresh loader per call, so nothing from an earlier fixture carries over.
  ModLoader loader;
  ModInfo mod;
  mod.path = folderOf(name);
  // A load failure comes back as text, so the table test compares it like any definition error.
  if (!loader.loadMod(mod)) return "load failed: " + loader.error;
  // Only the item keyed "thing" is defined; a fixture without it gives "no item" rather than an
  // error.
  if (loader.items.count("thing") == 0) return "no item";
  ModObjectContext context = pictures.context();
  return createObjectFromMod(context, object, loader.items["thing"]);
}

// Dev traces are off during each test and back on afterward; TearDown runs even when a test fails.
class ModItems : public ::testing::Test {
protected:
  void SetUp() override { modsvc::gDevTraces = false; }
  void TearDown() override { modsvc::gDevTraces = true; }
};

TEST_F(ModItems, EveryNumberedErrorText) {
  struct Case {
    const char* folder;
    // Expected texts are compared whole, including the leading number.
    const char* expected;  // "@" stands for the mod folder
  };
  // Each case names a fixture folder under items/ and the exact text that loading and defining its
  // "thing" item returns. A folder whose picture fails and a folder with a bad key must each stop
  // at their own numbered check.
  const Case cases[] = {
      {"empty", "604: Missing graphics for item"},
      {"name_price_only", "604: Missing graphics for item"},
      {"type_unknown", "520: Unknown item type: itGPU2"},
      {"type_empty", "520: Unknown item type: "},
      {"subtype_unknown", "526: Unknown item subtype: stNothing"},
      {"stacking_unknown", "531: Unknown stacking type: stackSideways"},
      {"missing_value", "536: Missing value: name"},
      {"size_zero", "496: Invalid number:0"},
      {"generation_negative", "496: Invalid number:-1"},
      {"unknown_key", "593: Unknown key: Widget"},
      {"name_dot", "593: Unknown key: name.en"},
      {"tech_unknown", "487: Unknown technology: notATech"},
      {"price_zero", "39: Invalid price"},
      {"price_date", "46: Invalid date: 2015-3-01"},
      {"frame_foreground_only", "167: Missing graphics frame #0 / 1"},
      {"override_new", "634: Missing graphics for item"},
      {"anim_72", "72: Invalid value for:animationOn"},
      {"anim_85", "85: Invalid value for: animationOn.frames"},
      {"anim_89", "89: Invalid animation frame number: x"},
      {"anim_92", "92: Missing animation frame #0"},
      {"anim_99", "99: Invalid orientation:4"},
      {"anim_107", "107: Invalid animation layer: animationOff.middle"},
      {"anim_112", "112: Unknown key: animationOn.speed"},
      {"picture_59", "59: Cannot load item picture:\n@missing.png"},
      {"offset_124", "124: Invalid value for:offset"},
      {"offset_128", "128: Invalid orientation:4"},
      {"offset_131", "131: Invalid offset value:5.5"},
      {"offset_138", "138: Invalid offset axis: z"},
      {"rig_149", "149: Invalid value for:rigBuildGfx"},
      {"rig_153", "153: Invalid orientation:7"},
      {"slot_198", "198: Invalid value for:slot"},
      {"slot_202", "202: Invalid slot number:x"},
      {"slot_206", "206: Missing slot:0"},
      {"slot_209", "209: Duplicate slot:0"},
      {"slot_213", "213: Invalid value: itCPU,10,20,77,80"},
      {"slot_217", "217: Unknown slot type: itWheel"},
      {"slot_222", "222: Invalid numeric value: b"},
      {"mark_244", "244: Invalid value for:mark"},
      {"mark_248", "248: Invalid mark number:x"},
      {"mark_252", "252: Missing mark:0"},
      {"mark_274", "274: Invalid number:mark q"},
      {"mark_277", "277: Invalid value for:mark offset"},
      {"mark_282", "282: Invalid value for:mark z"},
      {"mark_288", "288: Invalid mark color:256"},
      {"mark_291", "291: Invalid value for:mark color"},
      {"mark_297", "297: Unknown color:mark a"},
      {"mark_312", "312: Unknown mark layer: roof"},
      {"mark_317", "317: Unknown mark attribute:  size"},
      {"fan_354", "354: Invalid value for:fan"},
      {"fan_358", "358: Invalid slot number:5"},
      {"fan_368", "368: Invalid fan type: sideways"},
      {"fan_373", "373: Unknown setting: fan speed"},
      {"fan_378", "378: Invalid value for:fan animation"},
      {"fan_380", "380: Invalid orientation:4"},
      {"fan_384", "384: Invalid fan slot animation: 1,2"},
      {"fan_389", "389: Invalid numeric value: x"},
      {"fan_392", "392: Invalid fan shape number: 6"},
      {"comp_440", "440: Invalid value for:component"},
      {"comp_444", "444: Invalid slot number:0"},
      {"comp_451", "451: Invalid numeric value: x"},
      {"comp_459", "459: Invalid value for:component"},
      {"comp_463", "463: Invalid numeric value: q"},
      {"comp_470", "470: Unknown setting: component offset z"},
      {"comp_480", "480: Unknown setting: component color"},
      {"hash_405", "405: Invalid value for: hashRate"},
      {"hash_409", "409: Invalid hashrate: 0"},
      {"custom_423", "423: Invalid value for: customData"},
      {"person_329", "329: Invalid value for:personIsBottom"},
      {"person_333", "333: Invalid orientation:personIsBottom 5"},
      {"person_340", "340: Invalid value:personIsBottom True"},
      // Numbers out of range and prices of zero or less.
      {"size_huge", "496: Invalid number:99999999999"},
      {"kw_huge", "792: Number out of range: 1e999"},
      {"price_huge", "792: Number out of range: 1e400"},
      {"hash_huge", "792: Number out of range: 1e999"},
      {"comp_generation_huge", "792: Number out of range: 40000"},
      {"tech_price_zero", "39: Invalid price"},
  };
  // A fresh FakePictures and Object for each case, so load counts and fields set by one folder
  // never reach the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    FakePictures pictures;
    Object object;
    std::string expected;
    // Each '@' expands to the full folder path, so picture_59 expects the folder of picture_59
    // followed by "missing.png" after the newline.
    for (const char* p = c.expected; *p; ++p) expected += *p == '@' ? folderOf(c.folder) : std::string(1, *p);
    EXPECT_EQ(defineFixture(c.folder, object, pictures), expected);
  }
}

// Defines the good_full fixture and checks that every kind of key lands in its field.
TEST_F(ModItems, AFullItemSetsEveryField) {
  FakePictures pictures;
  Object object;
  // ASSERT, so the field checks below never run on a half-defined object.
  ASSERT_EQ(defineFixture("good_full", object, pictures), "ok");
  // Plain keys are read straight into the fields of the same name.
  EXPECT_EQ(object.name, "Mod rig");
  EXPECT_EQ(object.description, "A rig from a mod");
  EXPECT_EQ(object.type, itCaseFrame);
  EXPECT_EQ(object.subtype, stRack);
  EXPECT_EQ(object.stacking, stackOnTop);
  EXPECT_EQ(object.tiltObject, "modRigTilted");
  EXPECT_DOUBLE_EQ(object.depreciationRate, 0.1);
  EXPECT_DOUBLE_EQ(object.dustReduction01, 0.25);
  EXPECT_DOUBLE_EQ(object.kW, 0.35);
  EXPECT_DOUBLE_EQ(object.noiseMinDB, 20);
  EXPECT_DOUBLE_EQ(object.noiseMaxDB, 45.5);
  EXPECT_DOUBLE_EQ(object.shopImageZoom, 0.5);
  EXPECT_DOUBLE_EQ(object.poweredIdle, 0.3);
  EXPECT_EQ(object.sizeColsU, 24);
  EXPECT_EQ(object.sizeHeightU, 36);
  EXPECT_EQ(object.sizeRowsU, 6);
  EXPECT_EQ(object.generation, 3);
  EXPECT_EQ(object.capacity, 8);

  // Base pictures come from frame 0 of animation off, missing orientations completed.
  EXPECT_EQ(object.animationOff.frames.size(), 1u);  // kept: animation on has frames
  EXPECT_EQ(object.animationOn.frames.size(), 1u);
  EXPECT_DOUBLE_EQ(object.animationOn.framerate, 8);
  // All four orientations share frame 0's pictures: files named with fg.png map to fakeTexture(1)
  // and every other file to fakeTexture(0), as FakePictures decides.
  for (int o = 0; o < 4; o += 1) {
    EXPECT_EQ(object.gfx.background(o).texture, fakeTexture(0)) << o;
    EXPECT_EQ(object.gfx.foreground(o).texture, fakeTexture(1)) << o;
    EXPECT_EQ(object.animationOn.frames[0].background(o).texture, fakeTexture(0)) << o;
  }
  // Width and height come from the loader's reported 64 by 32, not from the fixture.
  EXPECT_EQ(object.gfx.background(0).w, 64);
  EXPECT_EQ(object.gfx.background(0).h, 32);
  // Offsets are kept per orientation; only orientation 1 is checked here.
  EXPECT_EQ(object.offset[1].x, -5);
  EXPECT_EQ(object.offset[1].y, 7);
  // rigBuildGfx fills only the orientations its keys name; orientation 0 keeps a null texture.
  EXPECT_EQ(object.rigBuildGfx[2].texture, fakeTexture(0));
  EXPECT_EQ(object.rigBuildGfx[0].texture, nullptr);

  // Slots keep their numbered order; slot 0 carries every optional setting, slot 1 its fan
  // settings.
  ASSERT_EQ(object.slot.size(), 2u);
  EXPECT_EQ(object.slot[0].type, itGPU);
  EXPECT_EQ(object.slot[0].x, 10);
  EXPECT_EQ(object.slot[0].h, 80);
  EXPECT_EQ(object.slot[0].label, "GPU 1");
  EXPECT_EQ(object.slot[0].generation, 2);
  EXPECT_EQ(object.slot[0].componentOffsetX, 3);
  EXPECT_EQ(object.slot[0].componentOffsetY, -2);
  EXPECT_EQ(object.slot[0].gfx.texture, fakeTexture(0));
  // A slot given no label ends with an empty one.
  EXPECT_EQ(object.slot[1].label, "");
  EXPECT_EQ(object.slot[1].fanShape[1], 2);
  EXPECT_EQ(object.slot[1].fanPos[1].x, 10);
  EXPECT_EQ(object.slot[1].fanPos[1].y, -4);

  // Marks keep their numbered order, each with its own layers value.
  ASSERT_EQ(object.mark.size(), 2u);
  EXPECT_EQ(object.mark[0].gfx.texture, fakeTexture(0));
  EXPECT_EQ(object.mark[0].offsetX, 4);
  EXPECT_EQ(object.mark[0].g, 128);
  EXPECT_EQ(object.mark[0].r, 255);
  EXPECT_EQ(object.mark[0].layers, 5);
  EXPECT_EQ(object.mark[1].layers, 2);

  EXPECT_DOUBLE_EQ(object.hashRate["SHA-256d"], 12);
  EXPECT_EQ(object.customData["label"], "Blue");
  // personIsBottom is kept per orientation; 1 is set and 2 is not.
  EXPECT_FALSE(object.personIsBottom[2]);
  EXPECT_TRUE(object.personIsBottom[1]);

  // Prices in list order, not sorted; 2015-02-30 rolls over into March.
  ASSERT_EQ(object.price.points.size(), 3u);
  // The first point has time 0 and value 100; a date string becomes one second past midnight of
  // its day, as str2datum returns.
  EXPECT_DOUBLE_EQ(object.price.points[0].time, 0);
  EXPECT_DOUBLE_EQ(object.price.points[0].value, 100);
  EXPECT_DOUBLE_EQ(object.price.points[1].time, static_cast<double>(makeTime(2015, 3, 1, 0, 0, 1)));
  EXPECT_DOUBLE_EQ(object.price.points[1].value, 1299);
  EXPECT_DOUBLE_EQ(object.price.points[2].time, static_cast<double>(makeTime(2015, 3, 2, 0, 0, 1)));
  // Each picture file was asked for at least once.
  EXPECT_GE(pictures.loads[folderOf("good_full") + "pic.png"], 1);
}

// Defines three small fixtures with one FakePictures, so its load counts add up over all three.
TEST_F(ModItems, SmallItemsTechnologyPricesAndClearedPrices) {
  FakePictures pictures;
  Object minimal;
  ASSERT_EQ(defineFixture("good_minimal", minimal, pictures), "ok");
  EXPECT_TRUE(minimal.animationOff.frames.empty());  // one frame, no animation on: base pictures only
  // The one background picture is copied into all four orientations.
  for (int o = 0; o < 4; o += 1) EXPECT_EQ(minimal.gfx.background(o).texture, fakeTexture(0));
  // No foreground file is named, so the foreground stays null.
  EXPECT_EQ(minimal.gfx.foreground(0).texture, nullptr);
  EXPECT_EQ(minimal.sizeRowsU, 3);
  // kW stays 0 when the item does not name it.
  EXPECT_DOUBLE_EQ(minimal.kW, 0);

  Object tech;
  ASSERT_EQ(defineFixture("good_tech", tech, pictures), "ok");
  // The technology name is mapped with str2skill, the same mapping used for built-in items.
  EXPECT_EQ(tech.activationTechnology, str2skill("techFanRGB"));
  ASSERT_EQ(tech.price.points.size(), 1u);  // the plain price is dated by the technology
  EXPECT_DOUBLE_EQ(tech.price.points[0].time, getTechnologyDate(tech.activationTechnology));
  // The value of that single point is the plain price of 250.
  EXPECT_DOUBLE_EQ(tech.price.points[0].value, 250);

  Object cleared;
  ASSERT_EQ(defineFixture("good_clear", cleared, pictures), "ok");
  // good_clear is left with exactly one point, of value 20.
  ASSERT_EQ(cleared.price.points.size(), 1u);
  EXPECT_DOUBLE_EQ(cleared.price.points[0].value, 20);
}

// An override applies its named keys to an existing object and leaves everything else in place.
TEST_F(ModItems, OverridesKeepWhatTheyDoNotName) {
  FakePictures pictures;
  ModObjectContext context = pictures.context();
  // The existing object already has a name, a picture, one slot, one mark and one animation-off
  // frame; the override must keep all of them.
  Object existing;
  existing.name = "Built in";
  existing.gfx.background(0).texture = fakeTexture(2);
  existing.gfx.background(0).h = 10;
  existing.slot.emplace_back(itGPU, 0, 0, 5, 5, "a");
  existing.mark.emplace_back();
  existing.animationOff.frames.emplace_back();
  ModAttributes list;
  list.pairs = {{"override", "1"}, {"kW", "2"}};
  // Only kW is named, so kW is replaced and the name stays; the existing frames are not checked
  // for missing graphics.
  EXPECT_EQ(createObjectFromMod(context, existing, list), "ok");
  EXPECT_EQ(existing.name, "Built in");
  EXPECT_DOUBLE_EQ(existing.kW, 2);
  EXPECT_EQ(existing.animationOff.frames.size(), 1u);  // no completion on an override

  // slot.0 already exists on the object, so naming it in an override is a duplicate (209).
  list.pairs = {{"override", "1"}, {"slot.0", "itCPU,1,2,3,4,x"}};
  EXPECT_EQ(createObjectFromMod(context, existing, list), "209: Duplicate slot:0");
  // slot.1 is new and is appended, giving two slots; mark.0.color.b edits the blue channel of the
  // existing mark in place.
  list.pairs = {{"override", "1"}, {"slot.1", "itCPU,1,2,3,4,x"}, {"mark.0.color.b", "9"}};
  EXPECT_EQ(createObjectFromMod(context, existing, list), "ok");
  EXPECT_EQ(existing.slot.size(), 2u);
  EXPECT_EQ(existing.mark[0].b, 9);
  // "override" other than "1" is no override: a type without frames then fails.
  Object other;
  // "yes" is not "1", so this is a new definition of an empty object and fails for its missing
  // graphics.
  list.pairs = {{"override", "yes"}};
  EXPECT_EQ(createObjectFromMod(context, other, list), "604: Missing graphics for item");
}

// Calls the single-key setters directly, to show which changes remain when a key fails.
TEST_F(ModItems, PartsOfSettersThatStayAfterAFailure) {
  FakePictures pictures;
  ModObjectContext context = pictures.context();
  Object object;
  // The key is passed split at its dots; orientations run 0 to 3, so 4 fails, but only after the
  // frame was added.
  EXPECT_EQ(setObjectAnimation(context, object, {"animationOff", "frames", "0", "foreground", "4"}, "p", false),
            "99: Invalid orientation:4");
  EXPECT_EQ(object.animationOff.frames.size(), 1u);  // appended all the same
  // The layer list is checked in full before it is stored, so an unknown name leaves the earlier
  // value 3.
  object.mark.emplace_back();
  object.mark[0].layers = 3;
  EXPECT_EQ(setObjectMark(context, object, {"mark", "0", "layers"}, "shop,roof"), "312: Unknown mark layer: roof");
  EXPECT_EQ(object.mark[0].layers, 3);
  // A picture that failed once fails again.
  EXPECT_EQ(loadItemPicture(context, object.gfx.background(0), "/nowhere.png"), "59: Cannot load item picture:\n/nowhere.png");
  EXPECT_EQ(object.gfx.background(0).texture, nullptr);
}

TEST_F(ModItems, DatesAndCoins) {
  // str2datum gives a day as one second past midnight, as a double.
  const double march1 = static_cast<double>(makeTime(2015, 3, 1, 0, 0, 1));
  EXPECT_DOUBLE_EQ(str2datum("2015-03-01"), march1);
  EXPECT_DOUBLE_EQ(str2datum("2015/03/01"), march1);
  // A one-digit day is accepted, while a one-digit month, in the bad list below, is not.
  EXPECT_DOUBLE_EQ(str2datum("2015-03-7"), static_cast<double>(makeTime(2015, 3, 7, 0, 0, 1)));
  // A day past the end of its month rolls forward into the next month instead of failing.
  EXPECT_DOUBLE_EQ(str2datum("2015-02-30"), static_cast<double>(makeTime(2015, 3, 2, 0, 0, 1)));
  // Each of these gives -1: a one-digit month, a date before the epoch, a missing month or day, an
  // empty string, month 13 and day 0.
  for (const char* bad : {"2015-3-01", "1969-12-31", "2015", "2015-03", "", "2015-13-01", "2015-03-00"})
    EXPECT_DOUBLE_EQ(str2datum(bad), -1.0) << bad;

  // A full coin definition; the checks below edit values through find and expect the first failing
  // check's text.
  ModAttributes coin;
  coin.pairs = {{"start", "0"},     {"name", "C"},           {"algo", "SHA-256d"},   {"hashes", "h"},
                {"prices", "p"},    {"initialReward", "50"}, {"halvingPeriod", "1e8"}};
  EXPECT_EQ(checkModCoin("VHC", coin), "ok");
  *coin.find("halvingPeriod") = "0";
  // Zero and negative halving periods fail with the same text.
  EXPECT_EQ(checkModCoin("VHC", coin), "773: Coin halving period must be positive: VHC");
  *coin.find("halvingPeriod") = "-5";
  EXPECT_EQ(checkModCoin("VHC", coin), "773: Coin halving period must be positive: VHC");
  *coin.find("initialReward") = "abc";
  // A reward that is not a number counts as not positive (772), while an overflowing number fails
  // with its own out-of-range error (792).
  EXPECT_EQ(checkModCoin("VHC", coin), "772: Coin reward must be positive: VHC");
  *coin.find("initialReward") = "1e999";
  EXPECT_EQ(checkModCoin("VHC", coin), "792: Number out of range: 1e999");
  TimeSeries prices;
  prices.addValue(0, 1.5);
  prices.addValue(10, 2);
  // Every value of the series is above zero, so it passes.
  EXPECT_EQ(checkModCoinPrices("VHC", prices), "ok");
  prices.addValue(20, 0);
  // One value of zero fails the whole series, even after valid points.
  EXPECT_EQ(checkModCoinPrices("VHC", prices), "779: Coin price must be positive: VHC");
  // Position 5 of the list above is initialReward; removing it gives the missing-value error
  // (760).
  coin.pairs.erase(coin.pairs.begin() + 5);
  EXPECT_EQ(checkModCoin("VHC", coin), "760: Coin missing value: initialReward");
}

}  // namespace
