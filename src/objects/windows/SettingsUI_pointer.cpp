// The pause window's pointer handling (SettingsUI::onPointer): continue, save, save and exit, exit without saving
// and the volume sliders.
#include "objects/windows/SettingsUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/MouseActionHints.h"

bool SettingsUI::onPointer(SDL_Point, int button, WindowContext& context) {
  TRACE("SettingsUI::onPointer");
  SettingsUI& settings = *this;
  MouseActionHints& mouseHints = context.hints;
  AssetManager* assets = context.assets;
  const bool left = button == hintLeftClick;
  // The buttons take no clicks while the scenario-complete page still counts down; the sliders always do.
  if (context.company.scenario.scenarioCompleteTimer < 1.0f) {
    if (takeCloseButton(settings.closeButton.state != BUTTON_IDLE || settings.mouseOverContinue, button, mouseHints, assets,
                        closeSoundWithClick, [&] {
                          settings.close();
                          mouseHints.clear();
                          context.host.resumeSpeed(resumeFromPause);
                        }))
      return true;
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
        if (const int failed = context.host.save(saveBeforeLeaving)) {
          // The notice page shows the file's path; the player may retry or leave without saving.
          settings.failedSaveSlot = failed;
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
        context.host.save(saveNow);
      }
      return true;
    }
  }
  ScrollBar& slider = settings.musicSlider.isMouseInside() ? settings.musicSlider : settings.sfxSlider;
  // Pressing a knob starts its drag.
  offerSlider(slider, button, mouseHints);
  return true;
}
