// The pause window on the recording host: its size with and without the save row, the countdown, page choice,
// menu hover and the sliders.
#include <gtest/gtest.h>

#include <algorithm>

#include "WindowCanvasRig.h"
#include "core/Settings.h"
#include "core/gfx/CachedText.h"
#include "objects/windows/SettingsUI.h"

namespace settings_window_test {

// The pause window in front on the canvas with the game's volumes at 61 and 37; its settings writes are counted.
class SettingsRig : public window_test::InFrontWindowRig<SettingsUI> {
protected:
  void SetUp() override {
    InFrontWindowRig::SetUp();
    auto* small = new CachedTextCollection();
    small->init(camera.get(), assets->getFont("thin"), SDL_Color{192, 192, 192, 255}, 0);
    if (!assets->addCachedTexts("thin12silver", small)) delete small;
    assets->sfxVolume = 61;
    assets->musicVolume = 37;
    settings().writeSettings = [this] {
      writes++;
      return true;
    };
  }
  SettingsUI& settings() { return window(); }
  // Opens the pause window at the pointer as the game screen opens it (with the save row when the game has a save
  // slot) and draws frames until its zoom has ended.
  void open(bool withSlot = true) {
    settings().show(&state(), assets.get(), camera->getMousePosition(), withSlot);
    for (int i = 0; i < 4; i++) drawFrame(0.15f);
  }
  // One frame of the window in front with the pointer where pointAt put it.
  int drawFrame(float dt = 0) {
    clear();
    WindowContext call = context();
    return settings().drawInFront(camera.get(), camera->getMousePosition(), dt, call);
  }
  // One frame of the window alone with the left button held or not (the pointer where pointAt put it).
  void windowFrame(bool leftHeld) {
    settings().prepare(camera.get(), camera->getMousePosition(), 0.016f);
    settings().leftHeld = leftHeld;
    settings().drawMainPanel();
    settings().draw();
  }
  // The effects slider's track as the pause page lays it out.
  SDL_Rect sfxTrack() {
    SettingsUI& s = settings();
    const int labelTop = s.panel.y + 2 * s.margin + s.titleText->height + 2 * s.margin;
    const int y = labelTop + s.sfxLabel->height + s.labelGap;
    return SDL_Rect{s.panel.x + s.margin + s.knobSize / 2, y + s.knobSize / 2 - 5, s.panel.w - 2 * s.margin - s.knobSize, 10};
  }

  int writes = 0;
};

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
    drawFrame();
    EXPECT_TRUE(s.*c.flag) << c.at.x << "," << c.at.y;
    const int set = s.mouseOverSaveAndExit + s.mouseOverSaveGame + s.mouseOverExit + s.mouseOverContinue;
    EXPECT_EQ(set, 1);
  }
  // While the window zooms open nothing in it can be hovered.
  settings().show(&state(), assets.get(), camera->getMousePosition(), true);
  drawFrame(0.05f);
  EXPECT_FALSE(s.mouseOverContinue);
}

TEST_F(SettingsRig, TheScenarioCountdownRunsDownToItsRestAndThenShowsTheButtons) {
  state().scenario.scenarioCompleteTimer = 4.5f;
  open(true);
  EXPECT_EQ(settings().page(), PausePage::scenarioComplete);
  EXPECT_FALSE(settings().buttonsActive());
  const float after = state().scenario.scenarioCompleteTimer;
  EXPECT_NEAR(after, 4.5f - 4 * 0.15f, 1e-4);
  // A frame without a time counts as 0.016 s.
  drawFrame(0);
  EXPECT_NEAR(state().scenario.scenarioCompleteTimer, after - 0.016f, 1e-4);
  // Pointing at where "Continue playing" will stand chooses nothing yet.
  const SettingsUI& s = settings();
  const int rightWidth = std::max(s.continueText->width, s.saveGameText->width) + 2 * s.buttonInsetX;
  const SDL_Point continueAt{s.panel.x + s.panel.w - s.margin - rightWidth / 2, s.panel.y + s.panel.h - s.margin - s.spacing};
  pointAt(continueAt);
  drawFrame(0.1f);
  EXPECT_FALSE(s.mouseOverContinue);
  for (int i = 0; i < 40; i++) drawFrame(0.1f);
  EXPECT_FLOAT_EQ(state().scenario.scenarioCompleteTimer, 0.5f);
  EXPECT_TRUE(s.mouseOverContinue);
  EXPECT_EQ(settings().closeButton.state, BUTTON_IDLE) << "no close button on the scenario page";
  // Every later opening shows the page with its buttons at once.
  settings().close();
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
  EXPECT_TRUE(act(knob, hintLeftClick));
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

}  // namespace settings_window_test
