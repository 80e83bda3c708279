// Headless screenshots of the main page, the graphics settings page and the achievements page against references.
#include "core/menu/MenuTestUtil.h"

#include "core/Paths.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Pixels whose channels differ by more than this count as different.
constexpr int kChannelTolerance = 24;
// A shot matches when at most this fraction of its pixels differ (font hinting may move an edge).
constexpr double kDifferentFraction = 0.002;

// Compares the canvas with tests/data/menu/<name>.png; the shot is always written to <build>/menu-shots/.
void expectMatchesReference(SDL_Surface* canvas, const std::string& name) {
  std::string outDir = std::string(VARNHOLLOW_BUILD_DIR) + "/menu-shots/";
  std::filesystem::create_directories(outDir);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(canvas, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(shot, nullptr);
  IMG_SavePNG(shot, (outDir + name + ".png").c_str());
  std::string referencePath = std::string(VARNHOLLOW_TEST_DATA_DIR) + "/menu/" + name + ".png";
  SDL_Surface* loaded = IMG_Load(referencePath.c_str());
  if (!loaded) {
    SDL_FreeSurface(shot);
    FAIL() << "no reference " << referencePath << "; the shot is in " << outDir;
  }
  SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(reference->w, shot->w);
  ASSERT_EQ(reference->h, shot->h);
  long different = 0;
  for (int y = 0; y < shot->h; ++y) {
    const Uint8* a = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
    const Uint8* b = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
    for (int x = 0; x < shot->w * 4; x += 4) {
      for (int c = 0; c < 3; ++c) {
        if (std::abs(a[x + c] - b[x + c]) > kChannelTolerance) {
          ++different;
          break;
        }
      }
    }
  }
  double fraction = static_cast<double>(different) / (shot->w * shot->h);
  EXPECT_LE(fraction, kDifferentFraction) << name << ": " << different << " pixels differ; see " << outDir;
  SDL_FreeSurface(reference);
  SDL_FreeSurface(shot);
}

class MenuScreenshot : public ::testing::Test {
protected:
  void SetUp() override { build(false); }
  void build(bool fontsOnWorkers) {
    rig.reset();
    rig = std::make_unique<MenuRig>(1280, 800);
    // Three achievements held, so the page shows icons and locks.
    for (size_t i = 0; i < rig->achievements.achievements.size(); ++i) {
      const std::string& id = rig->achievements.achievements[i].id;
      if (id == "MINER" || id == "RICH" || id == "SOLAR") rig->achievements.data[0] |= 1u << i;
    }
    rig->start(false, fontsOnWorkers);
    resetMenuAnimation();
  }
  // Draws a few frames of the page without time passing (the slide in and the list rectangle settle).
  void show(int page) {
    Menu& menu = rig->menu();
    menu.currentMenu = page;
    menu.currentItem = 0;
    menu.slideOffset = 0;
    for (int i = 0; i < 3; ++i) menu.draw(&rig->main->camera, 0.0f);
  }

  TempHome home;
  std::unique_ptr<MenuRig> rig;
};

}  // namespace

TEST_F(MenuScreenshot, MainPage) {
  show(1);
  expectMatchesReference(rig->surface, "main_page");
}

// As the program starts: the page's fonts built ahead on workers, the others still building while it draws.
TEST_F(MenuScreenshot, MainPageWithItsFontsBuiltOnWorkers) {
  build(true);
  show(1);
  expectMatchesReference(rig->surface, "main_page");
}

TEST_F(MenuScreenshot, GraphicsSettingsPage) {
  show(31);
  expectMatchesReference(rig->surface, "graphics_page");
}

TEST_F(MenuScreenshot, AchievementsPage) {
  show(74);
  Menu& menu = rig->menu();
  EXPECT_EQ(menu.achievementsTotal, 17);
  EXPECT_EQ(menu.statsText->text, "Unlocked: 3 / 17");
  expectMatchesReference(rig->surface, "achievements_page");
}
