// The pause window: its size with and without the save row, the countdown, page choice, menu hover and the sliders.
#include <gtest/gtest.h>

#include "objects/windows/SettingsTestRig.h"

using namespace settings_test;

namespace {

TEST_F(SettingsRig, WithoutASaveSlotThePanelIsOneButtonRowLower) {
  open(true);
  const SDL_Rect withRow = settings().panel;
  EXPECT_TRUE(settings().withSaveButtons);
  open(false);
  const SDL_Rect without = settings().panel;
  EXPECT_FALSE(settings().withSaveButtons);
  EXPECT_EQ(withRow.w, without.w);
  const SettingsUI& s = settings();
  EXPECT_EQ(withRow.h - without.h, s.saveGameText->height + 2 * s.spacing + s.margin);
  EXPECT_GE(without.w, 500);
}

TEST_F(SettingsRig, EachMenuButtonSetsItsHoverFlagWhereItIsDrawn) {
  open(true);
  const SettingsUI& s = settings();
  // The last row stands under the music slider, the save row above it.
  const int leftWidth = std::max(s.saveAndExitText->width, s.exitText->width) + 2 * s.buttonInsetX;
  const int rightWidth = std::max(s.continueText->width, s.saveGameText->width) + 2 * s.buttonInsetX;
  const int rowHeight = s.continueText->height + 2 * s.spacing;
  const SDL_Rect track = sfxTrack();
  const int musicTop = track.y - s.knobSize / 2 + 5 + s.margin + s.knobSize;
  const int saveRow = musicTop + s.musicLabel->height + s.labelGap + s.knobSize + 2 * s.margin;
  const int lastRow = saveRow + rowHeight + s.margin;
  const int left = s.panel.x + s.margin + leftWidth / 2;
  const int right = s.panel.x + s.panel.w - s.margin - rightWidth / 2;
  const struct {
    SDL_Point at;
    const bool SettingsUI::*flag;
  } cases[] = {
      {{left, saveRow + 5}, &SettingsUI::mouseOverSaveAndExit},
      {{right, saveRow + 5}, &SettingsUI::mouseOverSaveGame},
      {{left, lastRow + 5}, &SettingsUI::mouseOverExit},
      {{right, lastRow + 5}, &SettingsUI::mouseOverContinue},
  };
  for (const auto& c : cases) {
    pointAt(c.at);
    drawWorld();
    EXPECT_TRUE(s.*c.flag) << c.at.x << "," << c.at.y;
    const int set = s.mouseOverSaveAndExit + s.mouseOverSaveGame + s.mouseOverExit + s.mouseOverContinue;
    EXPECT_EQ(set, 1);
  }
  // While the window zooms open nothing in it can be hovered.
  world->onButtonSettings(false);
  drawWorld(0.05f);
  EXPECT_FALSE(s.mouseOverContinue);
}

TEST_F(SettingsRig, TheScenarioCountdownRunsDownToItsRestAndThenShowsTheButtons) {
  world->globalState.scenario.scenarioCompleteTimer = 4.5f;
  open(true);
  EXPECT_EQ(settings().page(), PausePage::scenarioComplete);
  EXPECT_FALSE(settings().buttonsActive());
  const float after = world->globalState.scenario.scenarioCompleteTimer;
  EXPECT_NEAR(after, 4.5f - 4 * 0.15f, 1e-4);
  // A frame without a time counts as 0.016 s.
  drawWorld(0);
  EXPECT_NEAR(world->globalState.scenario.scenarioCompleteTimer, after - 0.016f, 1e-4);
  // Pointing at where "Continue playing" will stand chooses nothing yet.
  const SettingsUI& s = settings();
  const int rightWidth = std::max(s.continueText->width, s.saveGameText->width) + 2 * s.buttonInsetX;
  const SDL_Point continueAt{s.panel.x + s.panel.w - s.margin - rightWidth / 2, s.panel.y + s.panel.h - s.margin - s.spacing};
  pointAt(continueAt);
  drawWorld(0.1f);
  EXPECT_FALSE(s.mouseOverContinue);
  for (int i = 0; i < 40; i++) drawWorld(0.1f);
  EXPECT_FLOAT_EQ(world->globalState.scenario.scenarioCompleteTimer, 0.5f);
  EXPECT_TRUE(s.mouseOverContinue);
  EXPECT_EQ(world->pauseWindow.closeButton.state, BUTTON_IDLE) << "no close button on the scenario page";
  // Every later opening shows the page with its buttons at once.
  world->pauseWindow.close();
  open(true);
  EXPECT_EQ(settings().page(), PausePage::scenarioComplete);
  EXPECT_TRUE(s.mouseOverContinue);
}

TEST_F(SettingsRig, KnobAndVolumeReadBackTheSameForEveryVolume) {
  for (int width : {100, 420, 433, 500, 1000}) {
    for (int volume = 0; volume <= 100; volume++) {
      const int knob = SettingsUI::knobForVolume(volume, width);
      ASSERT_EQ(SettingsUI::volumeFromKnob(knob, width), volume) << width << " " << volume;
      ASSERT_LE(knob, width);
    }
    EXPECT_EQ(SettingsUI::volumeFromKnob(-30, width), 0);
    EXPECT_EQ(SettingsUI::volumeFromKnob(width + 30, width), 100);
  }
}

TEST_F(SettingsRig, OpeningTheWindowNeverMovesAVolume) {
  for (int i = 0; i < 3; i++) {
    open(true);
    settings().close();
  }
  EXPECT_EQ(assets->sfxVolume, 61);
  EXPECT_EQ(assets->musicVolume, 37);
  EXPECT_EQ(writes, 0);
}

TEST_F(SettingsRig, DraggingAKnobChangesTheVolumeEveryFrameAndWritesTheSettingsOnceAtTheEnd) {
  open(true);
  const SDL_Rect track = sfxTrack();
  const SDL_Point knob{track.x + SettingsUI::knobForVolume(61, track.w), track.y + 5};
  pointAt(knob);
  windowFrame(false);
  ASSERT_TRUE(settings().sfxSlider.isMouseInside());
  EXPECT_FALSE(settings().musicSlider.isMouseInside());
  // The press goes through the pause window's handler.
  WindowContext context = world->windowContext();
  EXPECT_TRUE(world->pauseWindow.onPointer(knob, hintLeftClick, context));
  ASSERT_TRUE(settings().sfxSlider.dragging);
  int last = assets->sfxVolume;
  for (int x = knob.x - 60; x >= track.x - 80; x -= 40) {
    pointAt(SDL_Point{x, knob.y + 60});  // off the rail: the drag holds on
    windowFrame(true);
    EXPECT_TRUE(assets->sfxVolume < last || assets->sfxVolume == 0);
    last = assets->sfxVolume;
  }
  EXPECT_EQ(assets->sfxVolume, 0) << "past the left end";
  pointAt(SDL_Point{track.x + track.w + 100, knob.y});
  windowFrame(true);
  EXPECT_EQ(assets->sfxVolume, 100) << "past the right end";
  EXPECT_EQ(writes, 0) << "nothing is written while the knob is held";
  EXPECT_EQ(getSettings()->getInt("sfxVolume2", -1) == 100, false);
  windowFrame(false);
  EXPECT_FALSE(settings().sfxSlider.dragging);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(getSettings()->getInt("sfxVolume2", -1), 100);
  EXPECT_EQ(getSettings()->getInt("musicVolume2", -1), 37);
  windowFrame(false);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(assets->musicVolume, 37);
}

TEST_F(SettingsRig, ClosingDuringADragWritesTheVolume) {
  open(true);
  const SDL_Rect track = sfxTrack();
  settings().musicSlider.dragging = true;
  pointAt(SDL_Point{track.x + track.w / 2, track.y + 200});
  windowFrame(true);
  EXPECT_EQ(assets->musicVolume, 50);
  EXPECT_EQ(writes, 0);
  settings().close();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(getSettings()->getInt("musicVolume2", -1), 50);
}

}  // namespace
