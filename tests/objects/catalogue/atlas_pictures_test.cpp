// Atlas-backed picture lookups: regions become ImageRefs with rectangle and page texture; local dates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "../../core/gfx/GfxTestSupport.h"
#include "CatalogueTestSupport.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/ImageManager.h"
#include "objects/catalogue/AtlasPictures.h"
#include "objects/catalogue/DriveKind.h"

using namespace catalogue_test;

namespace {

const std::string kGfxData = VARNHOLLOW_TEST_DATA_DIR "/gfx/";

}  // namespace

TEST(AtlasPictures, AssetManagerRegionsCarryTheirPageTexture) {
  gfxtest::Canvas canvas(8, 8);
  AssetManager assets(canvas.renderer, false);
  assets.loadAndRegisterTexture("main/testpage.png", kGfxData + "main/testpage.png", false);
  assets.imageManager.loadAtlasFile(kGfxData + "main/test.atlas");
  PictureLookup lookup = atlasPictures(assets);
  ImageRef green = lookup("testpage.png", "green");
  EXPECT_NE(green.texture, nullptr);
  EXPECT_EQ((std::array<int, 4>{green.x, green.y, green.w, green.h}), (std::array<int, 4>{16, 0, 16, 16}));
  EXPECT_EQ(green.region, "green");
  EXPECT_EQ(green.page, "testpage.png");
  EXPECT_TRUE(green.hasPicture());
  ImageRef none = lookup("testpage.png", "absent");
  EXPECT_FALSE(none.hasPicture());  // a zero rectangle is no picture, texture or not
  EXPECT_EQ(none.region, "absent");
}

TEST(AtlasPictures, BareAtlasIndexGivesRectanglesOnly) {
  ImageManager atlases;
  atlases.loadAtlasFile(kGfxData + "main/test.atlas");
  PictureLookup lookup = atlasPictures(atlases);
  ImageRef red = lookup("testpage.png", "red");
  EXPECT_EQ(red.w, 16);
  EXPECT_EQ(red.texture, nullptr);
  EXPECT_FALSE(lookup("nopage.png", "red").hasPicture());
  EXPECT_FALSE(lookup("testpage.png", "nothing").hasPicture());
  EXPECT_EQ(atlases.pages["testpage.png"].count("nothing"), 0u);  // lookups add nothing to the index
}

// Catalogue dates are local calendar dates: in another time zone the same dates are other instants.
TEST(CatalogueDates, FollowTheLocalTimeZone) {
  const char* saved = std::getenv("TZ");
  std::string previous = saved ? saved : "";
  setenv("TZ", "UTC-3", 1);  // three hours east of UTC, no daylight saving
  tzset();
  double ddr4 = ObjectRegistry::getDDRstart(4);
  double drive = DriveKind(2000, stHDD).getShopStartDate();
  ObjectRegistry registry;
  registry.initFPGA(2);
  double fpga = registry.objects.at("fpga-2").getShopStartDate();
  if (saved)
    setenv("TZ", previous.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
  EXPECT_EQ(ddr4, dateTime("2014-07-21 04:00"));
  EXPECT_EQ(drive, dateTime("2013-03-02 11:00"));
  EXPECT_EQ(fpga, dateTime("2012-09-19 08:52"));
  EXPECT_EQ(ObjectRegistry::getDDRstart(4), dateTime("2014-07-21 07:00"));
}
