// Reference shots of the pause window: with and without the save row, the scenario-complete page once its
// countdown has come to rest, and the save-failure notice; a disabled test rewrites them.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "core/Paths.h"
#include "objects/windows/SettingsTestRig.h"

using namespace settings_test;

namespace {

constexpr int kChannelTolerance = 24;
constexpr double kDifferentFraction = 0.002;

std::string referencePath(const std::string& name) { return std::string(VARNHOLLOW_TEST_DATA_DIR) + "/screens/" + name + ".png"; }

std::string shotPath(const std::string& name) {
  std::string dir = std::string(VARNHOLLOW_BUILD_DIR) + "/screen-shots/";
  std::filesystem::create_directories(dir);
  return dir + name + ".png";
}

SDL_Surface* asRgba(SDL_Surface* canvas) { return SDL_ConvertSurfaceFormat(canvas, SDL_PIXELFORMAT_RGBA32, 0); }

void writePng(SDL_Surface* canvas, const std::string& path) {
  SDL_Surface* shot = asRgba(canvas);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(IMG_SavePNG(shot, path.c_str()), 0) << path;
  SDL_FreeSurface(shot);
}

// The shot is always written to <build>/screen-shots/ for a look.
void expectMatchesReference(SDL_Surface* canvas, const std::string& name) {
  writePng(canvas, shotPath(name));
  SDL_Surface* loaded = IMG_Load(referencePath(name).c_str());
  ASSERT_NE(loaded, nullptr) << "no reference " << referencePath(name) << "; the shot is in " << shotPath(name);
  SDL_Surface* reference = asRgba(loaded);
  SDL_FreeSurface(loaded);
  SDL_Surface* shot = asRgba(canvas);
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

class PauseShots : public SettingsRig {
protected:
  // Draws the scene's last frame into the canvas.
  void drawScene(const std::string& name) {
    if (name == "pause_save_row") {
      open(true);
    } else if (name == "pause_no_slot") {
      open(false);
    } else if (name == "pause_scenario_complete") {
      world->globalState.scenario.scenarioCompleteTimer = 4.5f;
      open(true);
      for (int i = 0; i < 40; i++) drawWorld(0.1f);
    } else if (name == "pause_save_failed") {
      open(true);
      settings().failedSaveSlot = 4;
      // The notice shows the slot's path: a fixed folder keeps the picture the same on every run.
      const std::string home = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
      setenv("XDG_DATA_HOME", "/tmp/varnhollow-pause-shot", 1);
      forgetUserDir();
      drawWorld(0);
      setenv("XDG_DATA_HOME", home.c_str(), 1);
      forgetUserDir();
      return;
    }
    drawWorld(0);
  }
  const char* const scenes[4] = {"pause_save_row", "pause_no_slot", "pause_scenario_complete", "pause_save_failed"};
};

TEST_F(PauseShots, MatchTheReferences) {
  for (const char* name : scenes) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    drawScene(name);
    expectMatchesReference(surface, name);
  }
}

// Run on demand after a deliberate change of the window or of the generated art: writes the references.
TEST_F(PauseShots, DISABLED_WriteReferences) {
  for (const char* name : scenes) {
    TearDown();
    SetUp();
    drawScene(name);
    writePng(surface, referencePath(name));
  }
}

}  // namespace
