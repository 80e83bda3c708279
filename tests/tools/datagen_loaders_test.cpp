// The generated data folder read through the game's own loaders: atlases, textures, sounds, fonts.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/CircularLog.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/GfxTestSupport.h"

namespace {

// One entry per line; empty lines and lines starting with '#' are skipped, and an unopenable list
// gives no entries.
std::vector<std::string> assetLines() {
  std::ifstream in(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/tools/asset-list.txt");
  std::vector<std::string> out;
  std::string l;
  while (std::getline(in, l))
    if (!l.empty() && l[0] != '#') out.push_back(l);
  return out;
}

}  // namespace

TEST(GameDataLoaders, EveryNameLoadsThroughTheGameLoaders) {
  gfxtest::Canvas canvas(64, 64);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  // Sounds need an open mixer, so a failed open stops the test before any asset loads.
  ASSERT_EQ(Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  {
    // Every log line written from here on is checked at the end: none may contain ERROR.
    gfxtest::LogMark mark;
    AssetManager assets(canvas.renderer, true);
    assets.imageManager.initData();
    int regions = 0;
    for (const std::string& line : assetLines()) {
      std::istringstream in(line);
      std::string kind, a, b;
      in >> kind >> a >> b;
      // Each line is a kind followed by up to two words; a region line names an atlas and a region
      // in it.
      if (kind == "region") {
        AtlasImage* img = assets.getAtlasImage(a, b);
        EXPECT_TRUE(img->kind == 2 && img->w > 0 && img->texture) << a << " " << b;
        ++regions;
      } else if (kind == "people") {
        // A people line names a figure whose 72 frames are looked up as name-00 through name-71.
        for (int f = 0; f < 72; ++f) {
          char name[160];
          std::snprintf(name, sizeof name, "%s-%02d", a.c_str(), f);
          AtlasImage* img = assets.getAtlasImage("people.png", name);
          EXPECT_TRUE(img->kind == 2 && img->texture) << name;
        }
      } else if (kind == "file" && a.rfind("gfx/", 0) == 0 && a.size() > 4 && a.compare(a.size() - 4, 4, ".png") == 0) {
        Texture* t = assets.getTexture(a.substr(4));
        ASSERT_NE(t, nullptr) << a;
        EXPECT_TRUE(t->texture) << a;
      } else if (kind == "file" && a.rfind("audio/", 0) == 0) {
        EXPECT_NE(assets.loadSound(a.substr(6)), nullptr) << a;
      }
    }
    // Exact, so a list that gains or loses region lines fails here.
    EXPECT_EQ(regions, 373 + 215);
    EXPECT_NE(assets.loadFont("main.ttf", "main.ttf", 32, 2), nullptr);
    EXPECT_NE(assets.loadFont("thin", "regular.ttf", 12, 0), nullptr);
    for (const std::string& l : mark.lines()) EXPECT_EQ(l.find("ERROR"), std::string::npos) << l;
  }
  // The block above has already ended, so the assets are destroyed before the mixer closes.
  Mix_CloseAudio();
}
