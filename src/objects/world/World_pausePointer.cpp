// The pause window's pointer handling: continue, save, save and exit, exit without saving and the volume sliders.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"

bool World::onMouseActionSettings(SDL_Point, int button) {
  TRACE("World::onMouseActionSettings");
  const bool left = button == hintLeftClick;
  // The buttons take no clicks while the scenario-complete page still counts down; the sliders always do.
  if (globalState.scenario.scenarioCompleteTimer < 1.0f) {
    if (settings.closeButton.state != BUTTON_IDLE || settings.mouseOverContinue) {
      mouseHints.addClose(hintLeftButton, false);
      if (left) {
        if (assets) assets->playSoundWindowClose(true);
        settings.close();
        mouseHints.clear();
        resume(speeds.speedBeforePause);
      }
      return true;
    }
    if (settings.mouseOverExit) {
      mouseHints.setVerb(hintLeftButton, translate("Exit without saving", "imperative"));
      if (left) {
        if (assets) assets->playSoundButtonClick();
        return false;
      }
      return true;
    }
    if (settings.mouseOverSaveAndExit) {
      mouseHints.setVerb(hintLeftButton, translate("Save and exit", "imperative"));
      if (left) {
        if (assets) assets->playSoundButtonClick();
        if (saveSlot >= 1 && hasSaveSlot() && !save(false)) {
          // The notice page shows the file's path; the player may retry or leave without saving.
          settings.failedSaveSlot = saveSlot;
          return true;
        }
        return false;
      }
      return true;
    }
    if (settings.mouseOverSaveGame) {
      mouseHints.setVerb(hintLeftButton, translate("Save game", "imperative"));
      if (left) {
        if (assets) assets->playSoundButtonClick();
        settings.close();
        mouseHints.clear();
        quickSave();
      }
      return true;
    }
  }
  ScrollBar& slider = settings.musicSlider.isMouseInside() ? settings.musicSlider : settings.sfxSlider;
  onMouseActionSlider(slider, button);
  // Pressing a knob starts its drag; the shared slider routine does the same once it is built, so a slider
  // already dragged is left alone.
  if (left && slider.isMouseInside() && !slider.dragging) slider.click();
  return true;
}
