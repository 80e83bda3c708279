// The main menu's set-up: its settings copies, fixed texts and the first pages (the full page set builds on this).
#include "core/menu/Menu.h"

#include "core/Settings.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

namespace {

std::string backText() { return "\u25C4 " + translate("back"); }

}  // namespace

void Menu::init(Camera* c, AssetManager* a) {
  TRACE("Menu::init");
  camera = c;
  assets = a;
  Storage* settings = getSettings();
  windowW = settings->getInt("windowW", 1024);
  windowH = settings->getInt("windowH", 768);
  windowBorder = settings->getBool("windowBorder", true);
  fullscreen = settings->getBool("fullscreenModified", false);
  autoPause = settings->getBool("autoPause", true);
  showFPS = settings->getInt("showFPS2", 0);
  fontScale = settings->getInt("fontScale", 100);
  showTimer = settings->getBool("showTimer", false);
  vsync = settings->getBool("vsync", true);
  antiAliasing = settings->getBool("aa", true);
  pixelPerfect = settings->getBool("pixelPerfect", true);
  musicVolume = settings->getInt("musicVolume2", 100);
  sfxVolume = settings->getInt("sfxVolume2", 100);
  audioChannels = settings->getInt("audioChannels", 32);
  audioFreq = settings->getInt("audioFreq", 48000);
  audioBuffer = settings->getInt("audioBuffer", 2048);
  keys.load(settings);

  Font* mainFont = assets ? assets->getFont("main.ttf") : nullptr;
  Font* chatFont = assets ? assets->getFont("chat") : nullptr;
  bool was = translator.smallCaps;
  translator.smallCaps = true;
  delete loadingText;
  loadingText = new CachedText(camera, mainFont, SDL_Color{255, 255, 255, 255}, translate("loading..."));
  translator.smallCaps = was;
  delete versionText;
  versionText = new CachedText(camera, chatFont, SDL_Color{250, 250, 230, 255},
                               "v" + std::to_string(VARNHOLLOW_VERSION_MAJOR) + "." +
                                   std::to_string(VARNHOLLOW_VERSION_MINOR) + "." +
                                   std::to_string(VARNHOLLOW_VERSION_PATCH));
  delete statsText;
  statsText = new CachedText(camera, chatFont, SDL_Color{255, 255, 255, 255}, "");

  addMenu(1, 6, translate("Play", "start to play the game"), "");
  updateSaveSlots();
  addMenu(1, 74, translate("Achievements"), "");
  addMenu(1, 4, translate("Quit", "exit the game"), "")->back = true;
  addMenu(74, 1, backText(), "")->back = true;
}

void Menu::updateMenu() {
  TRACE("Menu::updateMenu");
  if (assets) {
    sfxVolume = assets->sfxVolume;
    musicVolume = assets->musicVolume;
  }
  updateSaveSlots();
}

void Menu::updateJoystickMenu(JoystickTable*) { TRACE("Menu::updateJoystickMenu"); }

int Menu::drawLoadingText(Camera* c) {
  TRACE("Menu::drawLoadingText");
  if (!loadingText || !c) return 0;
  return loadingText->draw(c->renderWidth / 2 - loadingText->width / 2, c->renderHeight / 2 - loadingText->height / 2);
}
