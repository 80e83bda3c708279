// Shared by the pause window's whole-screen shots: a running world with the game's fonts and a pointer, and the
// window opened.
#pragma once

#include "core/Settings.h"
#include "objects/view/ShopScreenTestSupport.h"

namespace pause_world_test {

class PauseWindowWorldRig : public shop_screen_test::ShopScreenRig {
protected:
  void SetUp() override {
    ShopScreenRig::SetUp();
    auto* small = new CachedTextCollection();
    small->init(camera.get(), assets->getFont("thin"), SDL_Color{192, 192, 192, 255}, 0);
    if (!assets->addCachedTexts("thin12silver", small)) delete small;
    assets->sfxVolume = 61;
    assets->musicVolume = 37;
    world->saveSlot = 4;
    settings().writeSettings = [this] {
      writes++;
      return true;
    };
  }
  SettingsUI& settings() { return world->pauseWindow; }
  // Opens the pause window as its HUD button does and draws frames until its zoom has ended.
  void open(bool withSlot = true) {
    world->saveSlot = withSlot ? 4 : 999;
    world->onButtonSettings(false);
    for (int i = 0; i < 4; i++) drawWorld(0.15f);
  }
  int drawWorld(float dt = 0) {
    SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
    SDL_RenderClear(renderer);
    return world->draw(camera.get(), dt);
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
  SDL_Point centreOf(const SDL_Rect& r) const { return SDL_Point{r.x + r.w / 2, r.y + r.h / 2}; }

  int writes = 0;
};

}  // namespace pause_world_test
