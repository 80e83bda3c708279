// Headless picture: atlas regions and texts drawn with the software renderer, compared with a reference image.
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/GfxTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {
// VARNHOLLOW_TEST_DATA_DIR is a string literal from the build, joined to "/gfx/" at compile time.
const std::string kData = VARNHOLLOW_TEST_DATA_DIR "/gfx/";

// Draws the test scene: every atlas region, a scaled and a cropped region, plain, outlined, shadowed,
// wrapped-and-centred and Thai text.
void drawScene(SDL_Renderer* renderer) {
  // The camera is 200 x 120, the same size as the canvas and the reference image.
  Camera camera(renderer, 200, 120);
  AssetManager assets(renderer, false);
  assets.loadAndRegisterTexture("main/testpage.png", kData + "main/testpage.png", false);
  // Regions are later looked up by the page name "testpage.png" and by region name.
  assets.imageManager.loadAtlasFile(kData + "main/test.atlas");
  SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
  SDL_RenderClear(renderer);

  // The five regions are placed left to right from x = 4 with 4-pixel gaps, all at y = 4; the
  // spots checked at (10,10), (30,10) and (50,10) fall inside the red, green and blue ones.
  int x = 4;
  for (const char* region : {"red", "green", "blue", "checker", "half"}) {
    AtlasImage* img = assets.getAtlasImage("testpage.png", region);
    SDL_Rect src{img->x, img->y, img->w, img->h};
    SDL_Rect dst{x, 4, img->w, img->h};
    camera.renderCropped(img->texture, &src, &dst);
    x += img->w + 4;
  }
  AtlasImage* checker = assets.getAtlasImage("testpage.png", "checker");
  SDL_Rect src{checker->x, checker->y, checker->w, checker->h};
  SDL_Rect scaled{150, 4, 48, 24};
  camera.renderCropped(checker->texture, &src, &scaled);
  // The copy to {0,24,32,16} is clipped to {4,26,20,10}, so pixel (3,30) on its left and pixel
  // (4,24) above it keep the background 40,44,52 = 0x282C34.
  SDL_Rect crop{4, 26, 20, 10};
  camera.setCropRect(&crop);
  SDL_Rect cropped{0, 24, 32, 16};
  camera.renderCropped(checker->texture, &src, &cropped);
  // The crop is cleared so that the text drawn later is not clipped.
  camera.setCropRect(nullptr);

  const auto& regular = gfxtest::fileBytes(gfxtest::kNotoRegular);
  const auto& thaiBytes = gfxtest::fileBytes(gfxtest::kNotoThai);
  Font plain("plain", "NotoSans-Regular.ttf", regular.data(), int(regular.size()), 14, 0);
  Font outlined("outlined", "NotoSans-Regular.ttf", regular.data(), int(regular.size()), 14, 1);
  Font thai("thai", "NotoSansThai-Regular.ttf", thaiBytes.data(), int(thaiBytes.size()), 14, 0);
  plain.createAtlas(renderer, plain.handle, nullptr);
  outlined.createAtlas(renderer, outlined.handle, outlined.outlineHandle);
  thai.createAtlas(renderer, plain.handle, nullptr);

  CachedText hello(&camera, &plain, SDL_Color{255, 255, 255, 255}, "Varnhollow 42");
  hello.draw(30, 26);
  CachedText out(&camera, &outlined, SDL_Color{255, 215, 0, 255}, "Outline");
  out.outlineColor = SDL_Color{0, 0, 0, 255};
  // The outline colour is set before setText, so the new text is made with it.
  out.setText("Outlined");
  out.draw(130, 30);
  CachedTextCollection shadows;
  shadows.init(&camera, &plain, SDL_Color{120, 200, 255, 255}, 2);
  shadows.get("Shadow")->draw(4, 48);
  // The string is wrapped to 90 pixels and each line is centred.
  shadows.getCentered("Wrapped and centred text", 90)->draw(70, 48);
  CachedText thaiText(&camera, &thai, SDL_Color{255, 255, 255, 255}, "\xE0\xB9\x80\xE0\xB8\x81\xE0\xB9\x88\xE0\xB8\x87 OK");
  thaiText.draw(4, 90);
}

SDL_Surface* toArgb(SDL_Surface* s) { return SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0); }
}  // namespace

TEST(RenderPicture, AtlasRegionsAndTextMatchTheReference) {
  gfxtest::Canvas canvas(200, 120);
  drawScene(canvas.renderer);
  const std::string reference = kData + "reference_scene.png";
  // When VARNHOLLOW_WRITE_REFERENCE is set, this picture replaces the reference and the test is
  // skipped instead of compared.
  if (std::getenv("VARNHOLLOW_WRITE_REFERENCE")) {
    ASSERT_EQ(IMG_SavePNG(canvas.surface, reference.c_str()), 0);
    GTEST_SKIP() << "reference written to " << reference;
  }
  SDL_Surface* loaded = IMG_Load(reference.c_str());
  ASSERT_NE(loaded, nullptr) << "missing " << reference;
  // The reference is converted to ARGB8888 so that each pixel can be read as one Uint32 and
  // compared with the canvas channel by channel.
  SDL_Surface* expected = toArgb(loaded);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(expected->w, 200);
  ASSERT_EQ(expected->h, 120);
  int differing = 0;
  int worst = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 200; ++x) {
      Uint32 a = canvas.pixel(x, y);
      // pitch is in bytes and can be wider than w * 4, so rows are stepped by pitch / 4 Uint32s.
      Uint32 b = static_cast<const Uint32*>(expected->pixels)[y * (expected->pitch / 4) + x];
      int d = 0;
      // Only the three colour bytes are compared, and alpha in bits 24 to 31 is ignored; d is the
      // largest difference among them.
      for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
      worst = std::max(worst, d);
      if (d > 24) ++differing;
    }
  }
  SDL_FreeSurface(expected);
  // Small tolerance: anti-aliased glyph edges may move a little between font library builds.
  EXPECT_LE(differing, 200 * 120 / 200) << "worst channel difference " << worst;
  // Exact spots: the atlas regions are copied pixel for pixel.
  EXPECT_EQ(canvas.pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(canvas.pixel(30, 10) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(canvas.pixel(50, 10) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(canvas.pixel(3, 30) & 0xFFFFFF, 0x282C34u);   // left of the crop rectangle: background
  EXPECT_EQ(canvas.pixel(4, 24) & 0xFFFFFF, 0x282C34u);   // above it
}
