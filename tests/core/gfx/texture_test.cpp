// Textures: the registry's caching and failures, pixel queries, the frozen and grayscale pixel rules, warning colours.
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Recorder.h"
#include "core/gfx/GfxTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// The prefix comes from a string literal the build defines, with "/gfx/" joined to it.
const std::string kData = VARNHOLLOW_TEST_DATA_DIR "/gfx/";
}

TEST(Texture, RegistryCachesByNameAndKeepsFailedLoads) {
  gfxtest::Canvas canvas(8, 8);
  AssetManager assets(canvas.renderer, false);
  // An empty name returns null and adds nothing to the registry.
  EXPECT_EQ(assets.getTexture(""), nullptr);
  EXPECT_TRUE(assets.textures.empty());
  gfxtest::LogMark first;
  Texture* missing = assets.getTexture("nothing/here.png");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->texture, nullptr);
  EXPECT_EQ(missing->getWidth(), -1);
  EXPECT_TRUE(first.contains("ERROR: Cannot load image. tex: "));
  EXPECT_TRUE(first.contains("ERROR: cannot load image into surface: "));
  gfxtest::LogMark second;
  EXPECT_EQ(assets.getTexture("nothing/here.png"), missing);
  EXPECT_TRUE(second.lines().empty());

  // The same file loaded under a name and by its full path makes two separate entries; only the
  // full-path entry keeps its surface.
  Texture* byName = assets.loadAndRegisterTexture("main/testpage.png", kData + "main/testpage.png", false);
  Texture* byPath = assets.getTextureFullPath(kData + "main/testpage.png");
  EXPECT_NE(byName, byPath);
  EXPECT_EQ(byName->surface, nullptr);
  EXPECT_NE(byPath->surface, nullptr);
  EXPECT_EQ(byName->getWidth(), 64);
  EXPECT_EQ(byName->getHeight(), 32);
  // Both loads are counted at 4 bytes a pixel: 2 * 64 * 32 * 4 = 16384.
  EXPECT_EQ(assets.textureBytes, 2 * 64 * 32 * 4);
  EXPECT_EQ(assets.findTexture(byPath->texture), byPath);
  // Loading under a name also registers the texture with the global recorder.
  EXPECT_GE(gRecorder.textureId(byName->texture), 0);
}

TEST(Texture, DestroyingTheManagerForgetsTexturesInTheRecorder) {
  gfxtest::Canvas canvas(8, 8);
  SDL_Texture* raw = nullptr;
  {
    AssetManager assets(canvas.renderer, false);
    raw = assets.loadAndRegisterTexture("px", kData + "pixels2x2.png", false)->texture;
    EXPECT_GE(gRecorder.textureId(raw), 0);
    // Constructing a manager makes it the current one, replacing whichever was current before.
    EXPECT_EQ(gCurrentAssetManager, &assets);
    {
      AssetManager other(canvas.renderer, false);
      EXPECT_EQ(gCurrentAssetManager, &other);
      // The outer manager is made current again by hand, so that destroying other shows that a
      // destructor leaves a current pointer that is not its own.
      gCurrentAssetManager = &assets;
    }
    EXPECT_EQ(gCurrentAssetManager, &assets);  // destroying a manager that is not current leaves it
  }
  // Destroying the current manager clears the pointer and unregisters its textures from the
  // recorder.
  EXPECT_EQ(gCurrentAssetManager, nullptr);
  EXPECT_EQ(gRecorder.textureId(raw), -1);
}

TEST(Texture, PixelQueries) {
  gfxtest::Canvas canvas(8, 8);
  AssetManager assets(canvas.renderer, false);
  Texture* t = assets.loadAndRegisterTexture("px", kData + "pixels2x2.png", false);
  unsigned char p[4] = {};
  // The image is 2 x 2, so any coordinate below 0 or at 2 or above is refused.
  EXPECT_FALSE(t->getPixel(-1, 0, p));
  EXPECT_FALSE(t->getPixel(2, 0, p));
  EXPECT_FALSE(t->getPixel(0, 2, p));
  struct Case {
    int x, y;
    unsigned char rgba[4];
  };
  // Pixel (1,1) is fully transparent yet gives back its colour 128,128,128, so colours are not
  // multiplied by alpha.
  const Case cases[] = {{0, 0, {200, 100, 50, 255}}, {1, 0, {255, 255, 255, 255}}, {0, 1, {0, 0, 0, 255}},
                        {1, 1, {128, 128, 128, 0}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(t->getPixel(c.x, c.y, p));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i], c.rgba[i]) << c.x << "," << c.y << " channel " << i;
  }
  Texture* missing = assets.getTexture("missing.png");
  EXPECT_FALSE(missing->getPixel(0, 0, p));
}

TEST(Texture, FrozenAndGrayscaleRules) {
  struct Case {
    unsigned char rgb[3];
    unsigned char frozen[3];
    unsigned char grayLuminosity;
    unsigned char grayClassic;
  };
  // White stays white under both rules, while black becomes 0,0,26 when frozen. For 200,100,50,
  // the grayscale mode passed as true gives 117 and the other mode gives 124, because the two
  // modes weigh the channels differently.
  const Case cases[] = {
      {{255, 255, 255}, {255, 255, 255}, 255, 255},
      {{0, 0, 0}, {0, 0, 26}, 0, 0},
      {{128, 128, 128}, {104, 200, 255}, 128, 128},
      {{200, 100, 50}, {83, 178, 255}, 117, 124},
  };
  for (const Case& c : cases) {
    unsigned char out[3];
    frozenPixel(c.rgb[0], c.rgb[1], c.rgb[2], out);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[i], c.frozen[i]) << int(c.rgb[0]) << " channel " << i;
    EXPECT_EQ(grayscalePixel(c.rgb[0], c.rgb[1], c.rgb[2], true), c.grayLuminosity);
    EXPECT_EQ(grayscalePixel(c.rgb[0], c.rgb[1], c.rgb[2], false), c.grayClassic);
  }
}

TEST(Texture, CopiesKeepAlphaAndAreMadeOnce) {
  gfxtest::Canvas canvas(2, 2);
  AssetManager assets(canvas.renderer, false);
  Texture* t = assets.loadAndRegisterTexture("px", kData + "pixels2x2.png", false);
  SDL_Texture* frozen = t->frozen(canvas.renderer);
  ASSERT_NE(frozen, nullptr);
  // Each copy is made on the first call and the same texture is returned after that;
  // grayscale(false) returns the copy made by grayscale(true), so the first call's mode decides
  // the cached copy.
  EXPECT_EQ(t->frozen(canvas.renderer), frozen);
  SDL_Texture* gray = t->grayscale(canvas.renderer, true);
  ASSERT_NE(gray, nullptr);
  EXPECT_EQ(t->grayscale(canvas.renderer, false), gray);
  // Draw the grayscale copy over black: the transparent pixel leaves black, (200,100,50) becomes 117.
  SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
  SDL_RenderClear(canvas.renderer);
  SDL_RenderCopy(canvas.renderer, gray, nullptr, nullptr);
  // 117 is 0x75, so the opaque 200,100,50 pixel reads 0x757575; the transparent pixel at (1,1)
  // leaves the black background.
  EXPECT_EQ(canvas.pixel(0, 0) & 0xFFFFFF, 0x757575u);
  EXPECT_EQ(canvas.pixel(1, 1) & 0xFFFFFF, 0u);
}

TEST(Texture, WarningTextColours) {
  gfxtest::Canvas canvas(2, 2);
  AssetManager assets(canvas.renderer, false);
  gTranslator.loadLanguage("");
  struct Case {
    int value;
    SDL_Color color;
    const char* name;
  };
  const Case cases[] = {
      {0, {255, 0, 0, 255}, "\u0280\u1D07\u1D05"},
      {1, {248, 200, 200, 255}, "\u1D18\u026A\u0274\u1D0B"},
      {2, {255, 215, 0, 255}, "\u028F\u1D07\u029F\u029F\u1D0F\u1D21"},
      {3, {255, 255, 255, 255}, "\u1D21\u029C\u026A\u1D1B\u1D07"},
      {7, {255, 0, 0, 255}, "\u0280\u1D07\u1D05"},
  };
  for (const Case& c : cases) {
    assets.warningTextColor = c.value;
    SDL_Color got = assets.getWarningTextColor();
    // The four channels are packed into one integer so that one comparison covers them all and
    // prints both values on failure.
    EXPECT_EQ((got.r << 24) | (got.g << 16) | (got.b << 8) | got.a,
              (c.color.r << 24) | (c.color.g << 16) | (c.color.b << 8) | c.color.a);
    EXPECT_EQ(assets.getWarningTextColorName(), c.name);
  }
  EXPECT_FALSE(gTranslator.smallCaps);
  gTranslator.loadLanguage("");
}

TEST(Texture, RegisteringATakenNameLeavesTheEntryAndTheCallersTexture) {
  gfxtest::Canvas canvas(2, 2);
  AssetManager assets(canvas.renderer, false);
  Texture* first = assets.loadAndRegisterTexture("px", kData + "pixels2x2.png", false);
  auto second = std::make_unique<Texture>(canvas.renderer, kData + "pixels2x2.png", false);
  // Registering under a taken name returns false and keeps the first entry; second is still owned
  // by the unique_ptr, which frees it.
  EXPECT_FALSE(assets.registerTexture("px", second.get()));
  EXPECT_EQ(assets.getTexture("px"), first);
}

TEST(Texture, MemoryEstimateLogsFromTheLoadThatCrossesTheLimit) {
  gfxtest::Canvas canvas(2, 2);
  AssetManager assets(canvas.renderer, false);
  // The first 16-byte load brings the total to exactly 250000000, and this is not logged.
  assets.textureBytes = 250000000 - 16;  // a 2 x 2 image adds exactly 16
  gfxtest::LogMark atLimit;
  assets.loadAndRegisterTexture("a", kData + "pixels2x2.png", false);
  EXPECT_FALSE(atLimit.contains("Load: a"));
  gfxtest::LogMark above;
  assets.loadAndRegisterTexture("b", kData + "pixels2x2.png", false);
  EXPECT_TRUE(above.contains("Load: b, approx total: 238 MB"));
  gfxtest::LogMark again;
  assets.loadAndRegisterTexture("c", kData + "pixels2x2.png", false);
  EXPECT_TRUE(again.contains("Load: c, approx total: 238 MB"));
}
