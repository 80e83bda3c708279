// People figures on the generated "people.png" page: every fixed figure finds all its layers and draws in eight directions.
#include "core/anim/Sprite.h"

#include "core/Paths.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "platform/Files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

TEST(PeopleOnGeneratedData, FixedFiguresFindEveryLayer) {
  // Runs only when the generated people atlas exists.
  if (!fileExists(getDataDir("gfx/main/people.atlas"))) GTEST_SKIP() << "the data set was not generated";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // One 64 by 96 cell per direction across and one row per figure: eight directions, nine figures.
  const int width = 8 * 64, height = 9 * 96;
  SDL_Window* window = SDL_CreateWindow("people", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  // A hidden window with a software renderer drawing into a target texture, so the pixels can be
  // read back afterwards.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
  SDL_RenderClear(renderer);
  {
    // The inner block ends the asset manager, camera and sprites before the renderer they use is
    // destroyed.
    AssetManager assets(renderer, false);
    assets.imageManager.initData();
    Camera camera(renderer, width, height);
    struct Figure {
      const char* name;
      void (*load)(Sprite&);
      bool male;
    };
    const Figure figures[] = {
        {"Africa", [](Sprite& s) { s.loadAfrica(); }, false},
        {"AmericaNorth", [](Sprite& s) { s.loadAmericaNorth(); }, true},
        {"AmericaSouth", [](Sprite& s) { s.loadAmericaSouth(); }, true},
        {"Asia", [](Sprite& s) { s.loadAsia(); }, false},
        {"Australia", [](Sprite& s) { s.loadAustralia(1); }, false},
        {"EuropeAnna", [](Sprite& s) { s.loadEuropeAnna(); }, false},
        {"EuropeEast", [](Sprite& s) { s.loadEuropeEast(); }, true},
        {"EuropeWest", [](Sprite& s) { s.loadEuropeWest(); }, false},
        {"MiddleEast", [](Sprite& s) { s.loadMiddleEast(); }, true},
    };
    int row = 0;
    for (const Figure& f : figures) {
      Sprite s(&assets);
      f.load(s);
      ASSERT_NE(s.texture, nullptr) << f.name;
      // reload returns the layer list for the figure's sex; its length must equal the widest
      // standing frame below.
      const size_t layers = s.reload(f.male).size();
      size_t mostPieces = 0;
      for (int a = 0; a < Sprite::kAnimations; ++a) {
        for (int d = 0; d < Sprite::kDirections; ++d) {
          // Walking and turning hold 8 frames per direction, every other animation one.
          ASSERT_EQ(s.frames[a][d].size(), a == FIGURE_WALKING || a == FIGURE_TURNING ? 8u : 1u);
          for (const SpriteFrame& frame : s.frames[a][d]) {
            // Layers hidden in some directions (eyes seen from behind) have no frame there.
            EXPECT_FALSE(frame.empty()) << f.name << " animation " << a << " direction " << d;
            if (a == FIGURE_STANDING) mostPieces = std::max(mostPieces, frame.size());
          }
        }
      }
      EXPECT_EQ(mostPieces, layers) << f.name << ": some direction shows every layer";
      for (int d = 0; d < 8; ++d) {
        s.drawCounter = 0;
        s.setAnimation(FIGURE_STANDING, d);
        // Each standing figure is drawn at its cell's centre column, 32 + 64 * d, low in its row,
        // and must draw as many pieces as its frame holds.
        EXPECT_EQ(s.draw(camera, SDL_Point{32 + 64 * d, 88 + 96 * row}, 0.0f),
                  static_cast<int>(s.frames[FIGURE_STANDING][d][0].size()))
            << f.name;
      }
      ++row;
    }
    // The finished sheet is read back and saved as a picture in the build folder.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
    IMG_SavePNG(shot, (std::string(VARNHOLLOW_BUILD_DIR) + "/people_generated.png").c_str());
    SDL_FreeSurface(shot);
  }
  // Released in reverse order of creation.
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
