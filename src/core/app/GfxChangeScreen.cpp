// The graphics-change confirmation: the countdown text, the A key or button, and storing the answer.
#include "core/app/GfxChangeScreen.h"

#include "core/Settings.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/app/Joystick.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

GfxChangeScreen::~GfxChangeScreen() { delete text; }

// Called before each showing. It resets the countdown to 15 seconds and replaces any earlier text
// object, so calling init again does not keep the old one.
void GfxChangeScreen::init(Camera* camera, AssetManager* a) {
  TRACE("GfxChangeScreen::init");
  countdown = 15.0f;
  assets = a;
  delete text;
  text = new CachedText(camera, a->getFont("main.ttf"), SDL_Color{255, 255, 255, 255}, "");
  text->shadowOffset = 2;
}

unsigned GfxChangeScreen::draw(Camera* camera, float dt) {
  TRACE("GfxChangeScreen::draw");
  SDL_SetRenderDrawColor(camera->renderer, 100, 67, 40, 255);
  SDL_RenderClear(camera->renderer);
  if (text) {
    // The remaining seconds are truncated to an int for the plural text, so 14.7 seconds shows as
    // 14.
    std::string s = translate("GRAPHICS RESOLUTION CHANGED") + "\n\n\n\n\n" + translate("To accept changes, press: A") +
                    "\n\n\n\n\n" +
                    translatePlural(static_cast<int>(countdown), "Press anything else or wait # second to reset",
                                    "Press anything else or wait # seconds to reset",
                                    "Countdown after screen resolution has been changed");
    text->setTextWrapped(s, 750);
    // The text wraps at 750 pixels, and its left edge sits 350 pixels left of the render center.
    text->draw(camera->renderWidth / 2 - 350, camera->renderHeight / 2 - 230);
  }
  // The countdown advances only with draw time. Once it is at or below zero, each later draw calls
  // confirm(false) again.
  if (countdown > 0) countdown -= dt;
  else confirm(false);
  return 1;
}

bool GfxChangeScreen::onKeyDown(const SDL_Event& event) {
  // Any key answers: A accepts and every other key refuses. The event is always consumed.
  confirm(event.key.keysym.sym == SDLK_a);
  return true;
}

bool GfxChangeScreen::onJoyButtonDown(Joystick* joystick, int button) {
  // An unconfigured controller gives no answer, but its button is still consumed. On a configured
  // one, only the button whose code equals the A binding accepts.
  if (joystick && joystick->isConfigured) confirm(Joystick::buttonToCode(button) == joystick->A);
  return true;
}

bool GfxChangeScreen::confirm(bool accepted) {
  TRACE("GfxChangeScreen::confirm");
  Storage* settings = getSettings();
  settings->setString("needConfirmGfxChange", "0");
  // Refusing writes a 1280 by 800 bordered window with fullscreen and its detection switched off.
  // Accepting leaves the stored values as they are, and both answers clear the confirmation flag.
  if (!accepted) {
    settings->setString("windowW", "1280");
    settings->setString("windowH", "800");
    settings->setString("windowBorder", "1");
    settings->setString("fullscreen", "0");
    settings->setString("fullscreenModified", "0");
    settings->setString("fullscreenAutodetect", "0");
  }
  saveSettings(settings);
  status = accepted ? 1 : 2;
  return accepted;
}
