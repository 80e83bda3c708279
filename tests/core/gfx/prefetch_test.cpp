// Files decoded ahead of need: handed over once, to the path asked for only, taken by the texture and sound loaders.
#include "core/Paths.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/GfxTestSupport.h"
#include "core/gfx/Prefetch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

const std::string kData = VARNHOLLOW_TEST_DATA_DIR "/gfx/";

// The pixels of a surface as ARGB8888 rows, for comparing two decodes of the same file.
std::vector<Uint32> argbPixels(SDL_Surface* s) {
  std::vector<Uint32> out;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return out;
  for (int y = 0; y < argb->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    out.insert(out.end(), row, row + argb->w);
  }
  SDL_FreeSurface(argb);
  return out;
}

class PrefetchSound : public ::testing::Test {
protected:
  void SetUp() override {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512), 0) << Mix_GetError();
    jingle = getDataDir("audio/") + "sfx/qelt.wav";
    ASSERT_TRUE(std::filesystem::exists(jingle)) << jingle;
  }
  void TearDown() override { Mix_CloseAudio(); }
  std::string jingle;
};

}  // namespace

TEST(Prefetch, AnImageIsHandedOverOnceAndOnlyForItsPath) {
  gfxtest::ensureSdl();
  const std::string file = kData + "pixels2x2.png";
  Prefetch prefetch;
  prefetch.image(file);
  prefetch.image(file);  // asked twice: still one decode, handed over once
  prefetch.image(kData + "no-such-image.png");
  EXPECT_EQ(prefetch.takeImage(kData + "reference_scene.png"), nullptr);  // never asked for

  SDL_Surface* taken = prefetch.takeImage(file);
  ASSERT_NE(taken, nullptr);
  SDL_Surface* direct = IMG_Load(file.c_str());
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(taken->w, direct->w);
  EXPECT_EQ(taken->h, direct->h);
  EXPECT_EQ(argbPixels(taken), argbPixels(direct));
  SDL_FreeSurface(direct);
  SDL_FreeSurface(taken);

  EXPECT_EQ(prefetch.takeImage(file), nullptr);
  // A file that cannot be decoded hands over nothing: the loader then reads it and reports the error itself.
  EXPECT_EQ(prefetch.takeImage(kData + "no-such-image.png"), nullptr);
}

TEST(Prefetch, TheTextureLoaderTakesThePrefetchedImageOfItsOwnPath) {
  gfxtest::Canvas canvas(8, 8);
  const std::string small = kData + "pixels2x2.png";
  const std::string scene = kData + "reference_scene.png";
  Prefetch prefetch;
  prefetch.image(small);
  prefetch.image(scene);
  {
    AssetManager assets(canvas.renderer, false);
    assets.prefetch = &prefetch;
    Texture* t = assets.loadAndRegisterTexture("px", small, false);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->texture, nullptr);
    EXPECT_EQ(t->getWidth(), 2);
    EXPECT_EQ(t->getHeight(), 2);
    // Taken by the loader of its path; the other prefetched image is still there for its own loader.
    EXPECT_EQ(prefetch.takeImage(small), nullptr);
    SDL_Surface* other = prefetch.takeImage(scene);
    ASSERT_NE(other, nullptr);
    SDL_FreeSurface(other);
    // Kept surfaces come from the prefetch too and stay readable.
    prefetch.image(small);
    Texture* kept = assets.loadAndRegisterTexture("px kept", small, true);
    ASSERT_NE(kept->surface, nullptr);
    EXPECT_EQ(prefetch.takeImage(small), nullptr);
    unsigned char pixel[4];
    EXPECT_TRUE(kept->getPixel(1, 1, pixel));
  }
  // What nobody took is freed with the prefetch (the leak check of the sanitizer build watches this).
  prefetch.image(scene);
}

TEST_F(PrefetchSound, TheSoundLoaderTakesThePrefetchedSoundAndLogsAsUsual) {
  Mix_Chunk* direct = Mix_LoadWAV(jingle.c_str());
  ASSERT_NE(direct, nullptr);
  Prefetch prefetch;
  prefetch.sound(jingle);
  {
    AssetManager assets(nullptr, true);
    assets.prefetch = &prefetch;
    gfxtest::LogMark mark;
    Mix_Chunk* chunk = assets.loadSound("sfx/qelt.wav");
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(mark.lines(), (std::vector<std::string>{"Loading sound: " + jingle, "Load complete."}));
    // Decoded into the open device's format, the same as a direct load.
    ASSERT_EQ(chunk->alen, direct->alen);
    EXPECT_EQ(std::memcmp(chunk->abuf, direct->abuf, direct->alen), 0);
    EXPECT_EQ(prefetch.takeSound(jingle), nullptr);
    // Cached by the asset manager, which frees it.
    EXPECT_EQ(assets.loadSound("sfx/qelt.wav"), chunk);
  }
  Mix_FreeChunk(direct);
  // Not taken: cleared before the device closes.
  prefetch.sound(jingle);
  prefetch.clear();
  EXPECT_EQ(prefetch.takeSound(jingle), nullptr);
}

TEST_F(PrefetchSound, NothingIsDecodedWhileTheDeviceIsClosed) {
  Mix_CloseAudio();
  Prefetch prefetch;
  prefetch.sound(jingle);
  EXPECT_EQ(prefetch.takeSound(jingle), nullptr);
  ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512), 0) << Mix_GetError();
}
