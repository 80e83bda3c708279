// Shared by the coin window drawing tests: a running world on a software canvas with the coin market open, and
// the comparison of a drawn canvas with a reference picture.
#pragma once

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "objects/view/ShopScreenTestSupport.h"

namespace coin_window_test {

class CoinWindowRig : public shop_screen_test::ShopScreenRig {
protected:
  void SetUp() override {
    ShopScreenRig::SetUp();
    world->coinMarketUI.show(&world->globalState, assets.get());
  }
  void clear(SDL_Color colour = SDL_Color{44, 41, 39, 255}) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderClear(renderer);
  }
  // One frame of the creation window with the pointer at the point.
  int coinFrame(SDL_Point pointer, float dt = 0.016f) {
    clear();
    return world->drawCoinUI(camera.get(), pointer, dt);
  }
  // Opens the creation window and draws frames until its zoom has ended.
  void openCoinUI(SDL_Point origin = SDL_Point{640, 360}) {
    world->showCoinUI(origin);
    for (int i = 0; i < 4; i++) coinFrame(kNowhere, 0.15f);
  }
  static SDL_Point centreOf(const SDL_Rect& r) { return SDL_Point{r.x + r.w / 2, r.y + r.h / 2}; }
};

inline std::string referencePath(const std::string& name) {
  return std::string(VARNHOLLOW_TEST_DATA_DIR) + "/screens/" + name + ".png";
}

inline std::string shotPath(const std::string& name) {
  std::string dir = std::string(VARNHOLLOW_BUILD_DIR) + "/screen-shots/";
  std::filesystem::create_directories(dir);
  return dir + name + ".png";
}

inline void writePng(SDL_Surface* canvas, const std::string& path) {
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(canvas, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(IMG_SavePNG(shot, path.c_str()), 0) << path;
  SDL_FreeSurface(shot);
}

// The shot is always written to <build>/screen-shots/ for a look; a few pixels may differ by a little.
inline void expectMatchesReference(SDL_Surface* canvas, const std::string& name) {
  constexpr int kChannelTolerance = 24;
  constexpr double kDifferentFraction = 0.002;
  writePng(canvas, shotPath(name));
  SDL_Surface* loaded = IMG_Load(referencePath(name).c_str());
  ASSERT_NE(loaded, nullptr) << "no reference " << referencePath(name) << "; the shot is in " << shotPath(name);
  SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(canvas, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_EQ(reference->w, shot->w);
  ASSERT_EQ(reference->h, shot->h);
  long different = 0;
  for (int y = 0; y < shot->h; ++y) {
    const Uint8* a = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
    const Uint8* b = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
    for (int x = 0; x < shot->w * 4; x += 4)
      for (int c = 0; c < 3; ++c)
        if (std::abs(a[x + c] - b[x + c]) > kChannelTolerance) {
          ++different;
          break;
        }
  }
  EXPECT_LE(static_cast<double>(different) / (shot->w * shot->h), kDifferentFraction)
      << name << ": " << different << " pixels differ; see " << shotPath(name);
  SDL_FreeSurface(reference);
  SDL_FreeSurface(shot);
}

}  // namespace coin_window_test
