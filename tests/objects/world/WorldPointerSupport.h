// Shared by the pointer tests: a started world with a bare asset manager that counts the sounds asked for.
#pragma once

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "core/gfx/AssetManager.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"

namespace world_test {

class PointerTest : public WorldTest {
protected:
  PointerTest() : sounds(nullptr, false) {}
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    // After the start: the world keeps running without pictures, but its sounds are heard here.
    sounds.soundAsked = [this](const std::string& name) { heard.push_back(name); };
    world.assets = &sounds;
    for (const auto& button : world.hudButtons) button->state = BUTTON_IDLE;
    world.mouseOverSidePanel = false;
  }
  void TearDown() override { world.assets = nullptr; }

  int count(const std::string& sound) const {
    int n = 0;
    for (const std::string& name : heard) n += name == sound;
    return n;
  }
  MouseActionHints& hints() { return world.mouseHints; }
  std::string verb(int code) { return hints().actionVerbs.count(code) ? hints().actionVerbs.at(code) : std::string(); }
  std::string details(int code) { return hints().actionDetails.count(code) ? hints().actionDetails.at(code) : std::string(); }
  Facility& facility() { return *world.globalState.getCurrentFacility(); }
  // Points the tile cursor at (x, y) with whatever stands there selected, as the facility drawing does.
  void pointAt(int x, int y) {
    world.globalState.tileCursor = TileCursor{x, y, 1, 1};
    Tile* tile = facility().getTileAt(x, y);
    facility().selection = tile ? tile->getItemToOverrideCursor(world.manipulatedObject.get()) : ItemSelector{};
    world.manipulatedObject.setPosition(x, y);
  }
  // A refused click's contract: hover shows it emphasised without pulse or sound; a left click pulses and
  // plays the refusal sound once; the message is the same in both passes.
  void expectRefusal(const std::string& text, const std::function<bool(int)>& dispatch) {
    hints().pulseScale = 1.0f;
    heard.clear();
    EXPECT_TRUE(dispatch(hintHover));
    EXPECT_EQ(hints().message, text);
    EXPECT_TRUE(hints().emphasised);
    EXPECT_EQ(hints().pulseScale, 1.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(dispatch(hintLeftClick));
    EXPECT_EQ(hints().message, text);
    EXPECT_TRUE(hints().emphasised);
    EXPECT_EQ(hints().pulseScale, MouseActionHints::kPulseStart);
    EXPECT_EQ(count("disabled.wav"), 1);
    hints().pulseScale = 1.0f;
  }

  AssetManager sounds;
  std::vector<std::string> heard;
};

}  // namespace world_test
