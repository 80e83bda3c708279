// Mod item pictures through the asset manager on a software renderer: loaded once, failures stay failures.
#include "core/gfx/AssetManager.h"
#include "core/mods/ModTestSupport.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/mods/ModObject.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// Loads a real PNG through the asset manager and checks that a path is loaded once and that a
// missing path keeps failing.
TEST(ModItemPictures, LoadedThroughTheAssetManager) {
  modtest::TempUserHome home;
  const std::string picture = home.root.string() + "/crate.png";
  // A real 24 by 16 opaque PNG, so the asset manager decodes an actual file.
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(image, nullptr);
  SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 200, 120, 40, 255));
  ASSERT_EQ(IMG_SavePNG(image, picture.c_str()), 0);
  // A software renderer on an in-memory surface creates textures without a window.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    // Scoped, so the asset manager and its textures go before the renderer is destroyed below.
    AssetManager assets(renderer, false);
    ObjectRegistry registry;
    // makeModObjectContext routes loadPicture through this asset manager and registry.
    ModObjectContext context = makeModObjectContext(assets, registry);

    Object object;
    EXPECT_EQ(loadItemPicture(context, object.gfx.background(0), picture), "ok");
    ASSERT_NE(object.gfx.background(0).texture, nullptr);
    // Width and height come from the decoded image; x stays 0.
    EXPECT_EQ(object.gfx.background(0).w, 24);
    EXPECT_EQ(object.gfx.background(0).h, 16);
    EXPECT_EQ(object.gfx.background(0).x, 0);
    // The same file again is the same texture.
    ImageRef again;
    EXPECT_EQ(loadItemPicture(context, again, picture), "ok");
    EXPECT_EQ(again.texture, object.gfx.background(0).texture);

    const std::string missing = home.root.string() + "/missing.png";
    ImageRef none;
    EXPECT_EQ(loadItemPicture(context, none, missing), "59: Cannot load item picture:\n" + missing);
    // The texture count before the retry; the same count after it shows the second call loaded
    // nothing.
    size_t textures = assets.textures.size();
    modtest::writeFile(missing, "");  // appears later: the failure is remembered, nothing is loaded again
    EXPECT_EQ(loadItemPicture(context, none, missing), "59: Cannot load item picture:\n" + missing);
    EXPECT_EQ(assets.textures.size(), textures);
    EXPECT_EQ(none.texture, nullptr);
  }
  // The renderer is destroyed before the surface it draws into.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  SDL_FreeSurface(image);
}

}  // namespace
