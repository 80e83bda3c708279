// Reference shots of the pause window over the whole game screen: with and without the save row, the
// scenario-complete page once its countdown has come to rest, and the save-failure notice; a disabled test rewrites
// them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PauseWindowWorldRig.h"
#include "core/Paths.h"
#include "support/ScreenShots.h"

using namespace pause_world_test;
using namespace screen_shots;

namespace {

class PauseShots : public PauseWindowWorldRig {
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
