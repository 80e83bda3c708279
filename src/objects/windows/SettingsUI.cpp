// The pause window's life cycle: texts, size, the countdown step, page choice, the menu buttons and the volumes.
#include "objects/windows/SettingsUI.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The pause window keeps its panel below the top edge and centres it above the hint bar.
const PanelPlacement kPausePlacement{110, 10};
// A frame shorter than this is taken as one frame at 60 fps.
constexpr float kShortestFrame = 0.006f;
// Stands in for frames shorter than kShortestFrame: 0.016 s, about one frame at 60 fps.
constexpr float kDefaultFrame = 0.016f;
// The countdown rests here once the scenario-complete page has run its delay.
constexpr float kCountdownRest = 0.5f;

// A null text measures 0 by 0, so layout sums still work when a text is missing.
int widthOf(const CachedText* text) { return text ? text->width : 0; }
int heightOf(const CachedText* text) { return text ? text->height : 0; }


}  // namespace

SettingsUI::SettingsUI() {
  TRACE("SettingsUI::SettingsUI");
  // By default the current settings are saved to storage. The function object can be replaced, so
  // a test can count the writes.
  writeSettings = [] { return saveSettings(getSettings()); };
}

SettingsUI::~SettingsUI() = default;

void SettingsUI::init(GlobalState* state, AssetManager* manager) {
  TRACE("SettingsUI::init");
  initFrame(state, manager);
  titleText = keptText(manager, "twentyone1", translate("GAME PAUSED"));
  sfxLabel = keptText(manager, "thin16silver", translate("Sound effects volume"));
  musicLabel = keptText(manager, "thin16silver", translate("Music volume"));
  continueText = keptText(manager, "contextMenu", translate("Continue playing"));
  saveAndExitText = keptText(manager, "contextMenu", translate("Save and exit", "imperative"));
  saveGameText = keptText(manager, "contextMenu", translate("Save game", "imperative"));
  exitText = keptText(manager, "contextMenu", translate("Exit to main menu", "imperative"));
}

void SettingsUI::show(GlobalState* state, AssetManager* manager, SDL_Point origin, bool saveButtons) {
  TRACE("SettingsUI::show");
  // Unlike the marketing window, init runs at every show, so the texts are made again each time
  // the window opens.
  init(state, manager);
  withSaveButtons = saveButtons;
  // Each volume block is a knob, four margins, the label gap and the spacing, plus its label; the
  // continue row and the title are added on top. The save row adds its height, 2 spacings and a
  // margin, the same amount that bottomMenuTop subtracts.
  int height = 2 * (knobSize + 4 * margin + labelGap + spacing) + heightOf(sfxLabel) + heightOf(musicLabel) +
               heightOf(continueText) + heightOf(titleText);
  if (withSaveButtons) height += heightOf(saveGameText) + 2 * spacing + margin;
  int width = kPanelWidth;
  expandIf(width, widthOf(titleText) + 5 * margin + 35);
  // Two button columns side by side: the widest left label plus the widest right label, 3 margins,
  // and an inset on both sides of each button, which matches drawMenuButtons.
  expandIf(width, std::max(widthOf(saveAndExitText), widthOf(exitText)) + std::max(widthOf(continueText), widthOf(saveGameText)) +
                      3 * margin + 4 * buttonInsetX);
  sfxSlider.dragging = false;
  musicSlider.dragging = false;
  // Asks the first draw after opening to put both knobs at the current volumes.
  syncSliders = true;
  openFrame(origin, width, height);
  // A save failure from an earlier opening is forgotten, so the window opens on the pause page
  // unless the countdown is running.
  failedSaveSlot = 0;
  resetMouse();
}

float SettingsUI::countdown() const { return company ? company->scenario.scenarioCompleteTimer : 0.0f; }

void SettingsUI::prepare(Camera* view, SDL_Point pointer, float seconds) {
  TRACE("SettingsUI::prepare");
  // Zero, negative and very short frame times are all replaced by the default frame.
  if (seconds < kShortestFrame) seconds = kDefaultFrame;
  if (company) {
    float& timer = company->scenario.scenarioCompleteTimer;
    // The countdown falls by the frame time but stops at 0.5, and a timer at or below 0.5,
    // including 0 while the scenario runs, is left alone. For example, 0.52 goes to 0.504 and then
    // to 0.5.
    if (timer > kCountdownRest) timer = std::max(kCountdownRest, timer - seconds);
  }
  prepareFrame(view, pointer, seconds, kPausePlacement);
  Uint32 buttons = 0;
  // Without a camera the button mask stays 0, so leftHeld is false and draw ends any drag.
  if (view) view->getMousePosition(&buttons);
  leftHeld = Camera::isMouseDownLeft(buttons);
  resetMouse();
}

void SettingsUI::resetMouse() {
  mouseOverSaveAndExit = false;
  mouseOverSaveGame = false;
  mouseOverContinue = false;
  mouseOverExit = false;
  sfxSlider.resetMouse();
  musicSlider.resetMouse();
  resetCloseButton();
}

bool SettingsUI::close() {
  TRACE("SettingsUI::close");
  sfxSlider.dragging = false;
  musicSlider.dragging = false;
  // The drags are cleared first because flushVolumes writes nothing while a knob is still dragged.
  flushVolumes();
  hideFrame();
  resetMouse();
  return true;
}

void SettingsUI::startNewGame() {
  TRACE("SettingsUI::startNewGame");
  close();
  // close does not touch failedSaveSlot, so a new game clears it separately.
  failedSaveSlot = 0;
}

PausePage SettingsUI::page() const {
  // The scenario-complete page outranks a save failure as long as the countdown is nonzero, which
  // includes its resting value of 0.5.
  if (countdown() != 0) return PausePage::scenarioComplete;
  if (failedSaveSlot != 0) return PausePage::saveFailure;
  return PausePage::pause;
}

int SettingsUI::draw() {
  TRACE("SettingsUI::draw");
  sfxSlider.resetMouse();
  musicSlider.resetMouse();
  // A drag ends as soon as the left button is no longer held, which lets the flush below write the
  // volumes.
  if (!leftHeld) {
    sfxSlider.dragging = false;
    musicSlider.dragging = false;
  }
  flushVolumes();
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  int ops = 0;
  switch (page()) {
    case PausePage::scenarioComplete: ops += drawScenarioComplete(buttons); break;
    case PausePage::saveFailure: ops += drawSaveFailure(buttons); break;
    case PausePage::pause: ops += drawPausePage(buttons); break;
  }
  // The knob sync is wanted only on the first draw after show.
  syncSliders = false;
  return ops;
}

int SettingsUI::bottomMenuTop() const {
  // Measured up from the panel's bottom: the continue row (text plus 2 spacings) and a margin; the
  // save row is added above it when the game has a save slot.
  int top = panel.y + panel.h - 2 * spacing - heightOf(continueText) - margin;
  if (withSaveButtons) top -= heightOf(saveGameText) + 2 * spacing + margin;
  return top;
}

int SettingsUI::drawMenuButtons(ButtonDraw3D& buttons, int top) {
  TRACE("SettingsUI::drawMenuButtons");
  // While the countdown is 1 or more, no button is drawn, so every hover flag stays false from
  // resetMouse and no button can be clicked.
  if (!buttonsActive()) return 0;
  const int leftWidth = std::max(widthOf(saveAndExitText), widthOf(exitText)) + 2 * buttonInsetX;
  const int rightWidth = std::max(widthOf(continueText), widthOf(saveGameText)) + 2 * buttonInsetX;
  const int leftX = panel.x + margin;
  const int rightX = panel.x + panel.w - margin - rightWidth;
  int ops = 0;
  int y = top;
  if (withSaveButtons) {
    const int height = std::max(heightOf(saveAndExitText), heightOf(saveGameText)) + 2 * spacing;
    buttons.setBlueColor();
    ops += buttons.draw(leftX, y, leftWidth, height, saveAndExitText, &mouseOverSaveAndExit);
    ops += buttons.draw(rightX, y, rightWidth, height, saveGameText, &mouseOverSaveGame);
    y += height + margin;
  }
  const int height = std::max(heightOf(continueText), heightOf(exitText)) + 2 * spacing;
  buttons.setGreenColor();
  ops += buttons.draw(rightX, y, rightWidth, height, continueText, &mouseOverContinue);
  buttons.setPurpleColor();
  ops += buttons.draw(leftX, y, leftWidth, height, exitText, &mouseOverExit);
  return ops;
}

int SettingsUI::knobForVolume(int volume, int trackWidth) {
  if (trackWidth <= 0) return 0;
  volume = std::clamp(volume, 0, 100);
  // Starts from the rounded-up share of the track, then moves down while the previous pixel still
  // reads at least the volume, and up while the knob reads below it. The result is the lowest knob
  // reading at least the volume. For example, volume 33 on width 150 starts at 50, which reads 33,
  // and pixel 49 reads 32, so the knob is 50.
  int knob = (volume * trackWidth + 99) / 100;
  while (knob > 0 && volumeFromKnob(knob - 1, trackWidth) >= volume) knob--;
  while (knob < trackWidth && volumeFromKnob(knob, trackWidth) < volume) knob++;
  return knob;
}

int SettingsUI::volumeFromKnob(int knob, int trackWidth) {
  if (trackWidth <= 0) return 0;
  // Integer division rounds down: on width 150, knob 50 gives 5000 / 150 = 33, and knob 49 gives
  // 32.
  return std::clamp(knob, 0, trackWidth) * 100 / trackWidth;
}

void SettingsUI::flushVolumes() {
  // Writes only when a knob changed a volume, no knob is being dragged and assets exist.
  if (!volumesUnsaved || sfxSlider.dragging || musicSlider.dragging || !assets) return;
  // The flag is cleared before writing, and writeSettings' result is not read.
  volumesUnsaved = false;
  Storage* settings = getSettings();
  settings->setInt("sfxVolume2", assets->sfxVolume);
  settings->setInt("musicVolume2", assets->musicVolume);
  if (writeSettings) writeSettings();
}
