// The pause window's pointer handling: hints on hover, each button's click, a failing save and the sliders.
#include <filesystem>

#include "core/Paths.h"
#include "core/StorageBuffer.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::WorldTest;

class PausePointer : public WorldTest {
protected:
  // A running game in slot 3 at speed 60, paused by the pause window's opener.
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0, 3);
    world.onButtonSpeed(2);
    world.onButtonSettings(false);
  }
  // Puts the pointer over one of the window's controls, as its drawing would.
  void pointAt(const std::string& control) {
    world.pauseWindow.resetMouse();
    if (control == "close") world.pauseWindow.closeButton.state = BUTTON_HOVER;
    if (control == "continue") world.pauseWindow.mouseOverContinue = true;
    if (control == "exit") world.pauseWindow.mouseOverExit = true;
    if (control == "saveAndExit") world.pauseWindow.mouseOverSaveAndExit = true;
    if (control == "saveGame") world.pauseWindow.mouseOverSaveGame = true;
  }
  // One pointer event of the pause window's handling.
  bool pause(SDL_Point position, int button) {
    WindowContext context = world.windowContext();
    return world.pauseWindow.onPointer(position, button, context);
  }
  std::string leftVerb() const {
    auto it = world.mouseHints.actionVerbs.find(hintLeftButton);
    return it == world.mouseHints.actionVerbs.end() ? "" : it->second;
  }
};

bool failEveryWrite() { return false; }

TEST_F(PausePointer, TheHoverPassNamesTheActionAndChangesNothing) {
  const struct {
    const char* control;
    const char* verb;
  } cases[] = {
      {"close", "Close"}, {"continue", "Close"}, {"exit", "Exit without saving"}, {"saveAndExit", "Save and exit"}, {"saveGame", "Save game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    world.mouseHints.clear();
    pointAt(c.control);
    EXPECT_TRUE(pause(SDL_Point{0, 0}, hintHover));
    EXPECT_EQ(leftVerb(), c.verb);
    EXPECT_TRUE(world.pauseWindow.isVisible());
    EXPECT_EQ(world.globalState.clock.speed, 0);
    EXPECT_EQ(world.saveMessages.saveMessageTimer, 0);
  }
  EXPECT_FALSE(std::filesystem::exists(getSavePath(3)));
}

TEST_F(PausePointer, LeftClicksOnEachButton) {
  // Continue and the close button close the window and restore the speed from before the pause.
  for (const char* control : {"continue", "close"}) {
    SCOPED_TRACE(control);
    world.pauseWindow.close();
    world.onButtonSpeed(2);
    world.onButtonSettings(false);
    pointAt(control);
    EXPECT_TRUE(pause(SDL_Point{0, 0}, hintLeftClick));
    EXPECT_FALSE(world.pauseWindow.isVisible());
    EXPECT_EQ(world.globalState.clock.speed, 60);
  }
  // Exit leaves the game screen without saving.
  world.onButtonSettings(false);
  pointAt("exit");
  EXPECT_FALSE(pause(SDL_Point{0, 0}, hintLeftClick));
  EXPECT_FALSE(std::filesystem::exists(getSavePath(3)));
  // Save game closes the window and asks for the save of the next frame, which shows its message.
  pointAt("saveGame");
  EXPECT_TRUE(pause(SDL_Point{0, 0}, hintLeftClick));
  EXPECT_FALSE(world.pauseWindow.isVisible());
  EXPECT_EQ(world.saveMessages.saveMessageTimer, 2);
  world.saveWithMessage(nullptr, 0.02f, world.saveMessages.saveMessageTimer, false);
  EXPECT_TRUE(std::filesystem::exists(getSavePath(3)));
  // Save and exit writes the slot and leaves.
  std::filesystem::remove(getSavePath(3));
  world.onButtonSettings(false);
  pointAt("saveAndExit");
  EXPECT_FALSE(pause(SDL_Point{0, 0}, hintLeftClick));
  EXPECT_TRUE(std::filesystem::exists(getSavePath(3)));
  // A right click does nothing.
  world.onButtonSettings(false);
  pointAt("continue");
  EXPECT_TRUE(pause(SDL_Point{0, 0}, hintRightClick));
  EXPECT_TRUE(world.pauseWindow.isVisible());
}

TEST_F(PausePointer, AFailingSaveAndExitShowsTheNoticeAndKeepsTheGame) {
  StorageBuffer::instance().fileWriteFault = failEveryWrite;
  pointAt("saveAndExit");
  const bool stays = pause(SDL_Point{0, 0}, hintLeftClick);
  StorageBuffer::instance().fileWriteFault = nullptr;
  EXPECT_TRUE(stays) << "a failed save never leaves the game";
  EXPECT_TRUE(world.pauseWindow.isVisible());
  EXPECT_EQ(world.pauseWindow.failedSaveSlot, 3);
  EXPECT_EQ(world.pauseWindow.page(), PausePage::saveFailure);
  EXPECT_LE(world.saveMessages.saveMessageTimer, 0) << "never the success message";
  EXPECT_FALSE(std::filesystem::exists(getSavePath(3)));
  // "Close without saving" shares the exit flag and leaves; a retry that works leaves with the file written.
  pointAt("exit");
  EXPECT_FALSE(pause(SDL_Point{0, 0}, hintLeftClick));
  pointAt("saveAndExit");
  EXPECT_FALSE(pause(SDL_Point{0, 0}, hintLeftClick));
  EXPECT_TRUE(std::filesystem::exists(getSavePath(3)));
  // Opening the window again clears the notice.
  world.onButtonSettings(false);
  EXPECT_EQ(world.pauseWindow.page(), PausePage::pause);
}

TEST_F(PausePointer, WithoutASaveSlotSaveAndExitLeavesAtOnce) {
  world.saveSlot = 999;
  world.onButtonSettings(false);
  EXPECT_FALSE(world.pauseWindow.withSaveButtons);
  pointAt("saveAndExit");
  EXPECT_FALSE(pause(SDL_Point{0, 0}, hintLeftClick));
  EXPECT_FALSE(std::filesystem::exists(getSavePath(999)));
}

TEST_F(PausePointer, OnTheCountingScenarioPageOnlyTheSlidersReact) {
  world.globalState.scenario.scenarioCompleteTimer = 3.0f;
  for (const char* control : {"continue", "close", "exit", "saveAndExit", "saveGame"}) {
    SCOPED_TRACE(control);
    world.mouseHints.clear();
    pointAt(control);
    EXPECT_TRUE(pause(SDL_Point{0, 0}, hintLeftClick));
    EXPECT_TRUE(world.pauseWindow.isVisible());
    EXPECT_EQ(leftVerb(), "");
  }
  EXPECT_FALSE(std::filesystem::exists(getSavePath(3)));
  // Once the countdown has come to rest the buttons work again.
  world.globalState.scenario.scenarioCompleteTimer = 0.5f;
  pointAt("continue");
  EXPECT_TRUE(pause(SDL_Point{0, 0}, hintLeftClick));
  EXPECT_FALSE(world.pauseWindow.isVisible());
}

TEST_F(PausePointer, PressingAKnobStartsTheDragOfTheSliderUnderThePointer) {
  world.pauseWindow.resetMouse();
  world.pauseWindow.musicSlider.mouseTarget = 120;
  EXPECT_TRUE(pause(SDL_Point{0, 0}, hintHover));
  EXPECT_FALSE(world.pauseWindow.musicSlider.dragging) << "the hover pass never acts";
  EXPECT_TRUE(pause(SDL_Point{0, 0}, hintLeftClick));
  EXPECT_TRUE(world.pauseWindow.musicSlider.dragging);
  EXPECT_EQ(world.pauseWindow.musicSlider.position, 120);
  EXPECT_FALSE(world.pauseWindow.sfxSlider.dragging);
  // Away from both sliders a click changes nothing.
  world.pauseWindow.close();
  world.onButtonSettings(false);
  EXPECT_TRUE(pause(SDL_Point{0, 0}, hintLeftClick));
  EXPECT_FALSE(world.pauseWindow.musicSlider.dragging || world.pauseWindow.sfxSlider.dragging);
}

TEST_F(PausePointer, EscapeClosesTheWindowAndANewGameHidesIt) {
  EXPECT_TRUE(world.esc());
  EXPECT_FALSE(world.pauseWindow.isVisible());
  EXPECT_EQ(world.globalState.clock.speed, 60);
  EXPECT_TRUE(world.esc()) << "Escape with nothing open opens the pause window";
  EXPECT_TRUE(world.pauseWindow.isVisible());
  EXPECT_TRUE(world.closeGame()) << "a second quit request, with the window already open, quits";
  world.resetUI();
  EXPECT_FALSE(world.pauseWindow.isVisible());
}

}  // namespace
