// Every picture the catalogue asks for names a region of the generated atlas pages, label glyphs included.
#include <gtest/gtest.h>

#include <set>

#include "CatalogueTestSupport.h"
#include "core/gfx/ImageManager.h"
#include "objects/catalogue/AtlasPictures.h"
#include "platform/Files.h"

using namespace catalogue_test;

TEST(CatalogueAtlas, EveryPictureNamesAGeneratedRegion) {
  std::string folder = std::string(VARNHOLLOW_BUILD_DIR) + "/gfx/main/";
  // Without the generated atlas list in the build folder the test is skipped, not failed.
  if (!fileExists(folder + "atlas_list.txt")) GTEST_SKIP() << "no generated data set in " << folder;
  ImageManager atlases;
  atlases.loadAtlasList(folder + "atlas_list.txt", folder);
  ASSERT_TRUE(atlases.pages.count("pack.png"));
  ASSERT_TRUE(atlases.pages.count("build.png"));

  // Record every lookup that finds no region; label glyphs are looked up one character at a time.
  std::set<std::string> missing;
  PictureLookup fromAtlas = atlasPictures(atlases);
  ObjectRegistry registry;
  // The wrapper lets the real lookup answer and records each request it could not fill, so lookups
  // whose result is not kept in any field checked below still count.
  registry.init([&](const std::string& page, const std::string& name) {
    ImageRef image = fromAtlas(page, name);
    if (!image.hasPicture()) missing.insert(page + ": " + name);
    return image;
  });

  size_t pictures = 0;
  auto check = [&](const std::string& key, const ImageRef& image) {
    // Images with no name are neither counted nor checked; only named ones must resolve.
    if (!image.isNamed()) return;
    pictures++;
    EXPECT_TRUE(image.hasPicture()) << key << " names the missing region " << image.page << ": " << image.region;
  };
  for (const auto& [key, object] : registry.objects) {
    for (const ImageRef& image : object.gfx.gfx) check(key, image);
    for (const ImageRef& image : object.rigBuildGfx) check(key, image);
    // Both animations are walked frame by frame, and each frame can hold several images.
    for (const ObjectAnimation* animation : {&object.animationOn, &object.animationOff})
      for (const ObjectFrame& frame : animation->frames)
        for (const ImageRef& image : frame.gfx) check(key, image);
    for (const ObjectSlot& slot : object.slot) check(key, slot.gfx);
    for (const Marking& marking : object.mark) check(key, marking.gfx);
  }
  // The lower bound catches a registry that built almost nothing and would pass the checks above
  // trivially.
  EXPECT_GT(pictures, 10000u);
  std::string list;
  for (const std::string& name : missing) list += "\n  " + name;
  // The missing set is sorted, so the message lists the regions in a stable order.
  EXPECT_TRUE(missing.empty()) << "regions looked up but not in the atlas:" << list;
}
