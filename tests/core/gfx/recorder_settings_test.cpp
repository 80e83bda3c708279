// Recorder pass-through wrappers and texture ids; the game settings copied into the asset manager.
#include "core/Storage.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/GfxTestSupport.h"
#include "core/gfx/Recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The recorder is a global shared by every test in the process, so its state is asserted before
// any wrapper runs; in state 2 each wrapper must hand the call to SDL and return SDL's own result,
// which is 0 on success.
TEST(Recorder, WrappersPerformTheirCallsWhileIdle) {
  gfxtest::Canvas canvas(4, 4);
  ASSERT_EQ(gRecorder.state, 2);
  SDL_SetRenderDrawColor(canvas.renderer, 10, 20, 30, 255);
  EXPECT_EQ(gRecorder.renderClear(canvas.renderer), 0);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFFFFFF);
  SDL_Texture* t = SDL_CreateTextureFromSurface(canvas.renderer, s);
  SDL_FreeSurface(s);
  EXPECT_EQ(gRecorder.setTextureColorMod(t, 255, 0, 0), 0);
  EXPECT_EQ(gRecorder.setTextureAlphaMod(t, 255), 0);
  SDL_Rect dst{1, 1, 2, 2};
  EXPECT_EQ(gRecorder.renderCopyEx(canvas.renderer, t, nullptr, &dst, 0.0, nullptr, SDL_FLIP_NONE), 0);
  const uint64_t frame = gCachedTextFrame;
  gRecorder.renderPresent(canvas.renderer);
  EXPECT_EQ(gCachedTextFrame, frame + 1);  // the present advances the text caches' clock
  // Pixel (0,0) lies outside dst {1,1,2,2}, so it keeps the clear colour 10,20,30 = 0x0A141E;
  // pixel (2,2) lies inside it and shows the white texture tinted by the 255,0,0 colour mod,
  // giving 0xFF0000.
  EXPECT_EQ(canvas.pixel(0, 0) & 0xFFFFFF, 0x0A141Eu);
  EXPECT_EQ(canvas.pixel(2, 2) & 0xFFFFFF, 0xFF0000u);

  // Registering a texture twice gives it the id of the second registration; the list keeps both.
  const size_t before = gRecorder.registered.size();
  gRecorder.registerTexture("a", t, 1);
  gRecorder.registerTexture("b", t, 1);
  EXPECT_EQ(gRecorder.textureId(t), int(before) + 1);
  EXPECT_EQ(gRecorder.registered.size(), before + 2);
  gRecorder.registerTexture(std::string(4001, 'x'), t, 1);  // too long: ignored
  EXPECT_EQ(gRecorder.registered.size(), before + 2);
  // Unregistering turns the id lookup to -1 and empties the slot's texture pointer, but the entry
  // itself stays, so the ids of later registrations do not move.
  gRecorder.unregisterTexture(t);
  EXPECT_EQ(gRecorder.textureId(t), -1);
  EXPECT_EQ(gRecorder.registered[before + 1].texture, nullptr);
  SDL_DestroyTexture(t);
}

// An empty Storage gives every setting its default; later loads into the same manager show which
// stored values are taken as they are.
TEST(GameSettings, CopiedIntoTheAssetManagerWithDefaults) {
  AssetManager assets(nullptr, false);
  Storage empty;
  loadGameSettings(&assets, &empty);
  EXPECT_EQ(assets.phoneMessageTypingDelay, 2.0f);
  EXPECT_EQ(assets.autosaveFrequency, 1);
  EXPECT_EQ(assets.cursorSize, 1);
  EXPECT_EQ(assets.warningTextColor, 0);
  EXPECT_EQ(assets.edgeScroll, 60);
  EXPECT_EQ(assets.fontScale, 100);
  EXPECT_EQ(assets.wheelSpeed, 30);

  Storage s;
  s.setString("phoneMessageTypingDelay", "not a number");
  s.setInt("autosaveFrequency", 3);
  // Zero is kept for the cursor size rather than being replaced by the default 1.
  s.setInt("cursorSize", 0);
  s.setInt("warningTextColor", 2);
  s.setInt("edgeScroll", 20);
  s.setInt("fontScale", 125);
  s.setInt("wheelSpeed", 9);
  loadGameSettings(&assets, &s);
  EXPECT_EQ(assets.phoneMessageTypingDelay, 2.0f);
  EXPECT_EQ(assets.autosaveFrequency, 3);
  EXPECT_EQ(assets.cursorSize, 0);
  EXPECT_EQ(assets.warningTextColor, 2);
  EXPECT_EQ(assets.edgeScroll, 20);
  EXPECT_EQ(assets.fontScale, 125);
  EXPECT_EQ(assets.wheelSpeed, 9);
  s.setDouble("phoneMessageTypingDelay", 0.5);
  loadGameSettings(&assets, &s);
  EXPECT_EQ(assets.phoneMessageTypingDelay, 0.5f);
}

// A fresh recorder numbers registrations from 0, so of kMostTextureIds + 3 registrations only the
// first kMostTextureIds are kept and the last id handed out is kMostTextureIds - 1.
TEST(Recorder, NoTextureGetsAnIdPlaybackCouldNotReadBack) {
  Recorder recorder;
  std::vector<unsigned char> fakes(Recorder::kMostTextureIds + 3);
  // The fake textures are distinct addresses inside a byte vector; they are only used as lookup
  // keys and are never drawn.
  auto texture = [&](size_t i) { return reinterpret_cast<SDL_Texture*>(&fakes[i]); };
  for (size_t i = 0; i < fakes.size(); i++) recorder.registerTexture("t" + std::to_string(i), texture(i), 1);
  EXPECT_EQ(recorder.registered.size(), size_t(Recorder::kMostTextureIds));
  EXPECT_EQ(recorder.textureId(texture(Recorder::kMostTextureIds - 1)), Recorder::kMostTextureIds - 1);
  EXPECT_EQ(recorder.textureId(texture(Recorder::kMostTextureIds)), -1);
}
