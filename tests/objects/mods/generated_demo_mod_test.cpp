// The generated data set's example mod: copied at first start, it loads, its item defines and its coin checks out.
#include "core/mods/ModLoader.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModTestSupport.h"
#include "core/mods/ModsFolder.h"
#include "objects/mods/ModObject.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

namespace {

// The address of this byte is returned as the texture of every picture the loader below accepts;
// nothing reads the byte itself.
char fakePicture[1];

TEST(GeneratedDemoMod, CopiedLoadedAndDefined) {
  const std::string dataMods = std::string(VARNHOLLOW_BUILD_DIR) + "/mods/";
  // files.txt lists every file of the generated mods folder by its path relative to that folder,
  // so without it there is nothing to compare.
  if (!fileExists(dataMods + "files.txt")) GTEST_SKIP() << "no generated data set";
  modtest::TempUserHome home;
  // Dev traces are turned off while the mod loads and are set back to true at the end of the test.
  modsvc::gDevTraces = false;
  const std::string user = modsvc::userDir();
  initModsIn(dataMods, user);
  EXPECT_TRUE(fileExists(user + "mods/readme.txt"));
  EXPECT_TRUE(fileExists(user + "mods/active.txt"));
  // Each line of files.txt names a file that must arrive in the user's mods folder with exactly
  // the same content as in the data set.
  modsvc::loadTextFile(dataMods + "files.txt", 4000, fileLimits::kModList, [&](const std::string& line) {
    EXPECT_EQ(modtest::readFile(user + "mods/" + line), modtest::readFile(dataMods + line)) << line;
    return true;
  });

  ModLoader loader;
  ModInfo demo;
  demo.dir = "demo";
  demo.path = user + "mods/demo/";
  // ASSERT, so the item and coin checks below only run on a mod that loaded; loader.error carries
  // the reason for a failure.
  ASSERT_TRUE(loader.loadMod(demo)) << loader.error;
  EXPECT_FALSE(demo.name.empty());
  ASSERT_FALSE(loader.items.empty());
  ModObjectContext context;
  // Any existing file counts as a 32 by 32 picture, so an item passes or fails on whether its
  // picture files exist.
  context.loadPicture = [](const std::string& path, SDL_Texture*& texture, int& width, int& height) {
    if (!fileExists(path)) return false;
    texture = reinterpret_cast<SDL_Texture*>(fakePicture);
    width = 32;
    height = 32;
    return true;
  };
  // Every item of the mod must define to "ok" and end up with at least one price point.
  for (const auto& [id, list] : loader.items) {
    Object object;
    EXPECT_EQ(createObjectFromMod(context, object, list), "ok") << id;
    EXPECT_FALSE(object.price.points.empty()) << id;
  }
  // Each coin must pass checkModCoin; its "prices" value is then loaded as a CSV series, which
  // must be non-empty and pass the price check.
  for (const auto& [ticker, list] : loader.coins) {
    EXPECT_EQ(checkModCoin(ticker, list), "ok") << ticker;
    TimeSeries prices;
    ASSERT_TRUE(prices.loadCSV(*list.find("prices"), 0, 0)) << ticker;
    EXPECT_FALSE(prices.points.empty());
    EXPECT_EQ(checkModCoinPrices(ticker, prices), "ok") << ticker;
  }
  modsvc::gDevTraces = true;
}

}  // namespace
