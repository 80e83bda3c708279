// Test helpers for the main menu: a program object on a software renderer with the game's fonts, and page views.
#pragma once

#include "core/Settings.h"
#include "core/Storage.h"
#include "core/Translator.h"
#include "core/app/Main.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/GameFonts.h"
#include "core/menu/AchievementManager.h"
#include "core/menu/Menu.h"
#include "support/SdlForTests.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

// The frame loop's program object on a software renderer of the given size, the menu built by Main::init
// from the settings as they are when start() runs. An injected clock ticks 16 ms a read.
class MenuRig {
public:
  MenuRig(int width = 1280, int height = 720) {
    sdl_for_tests::start(SDL_INIT_EVENTS);
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = std::make_unique<AssetManager>(renderer, false);
    assets->achievementManager = &achievements;
    main = std::make_unique<Main>(renderer, width, height, &joysticks, false, assets.get());
    main->clock.ticks = [this] { return now += 16; };
    main->clock.delay = [this](uint32_t ms) { now += ms; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }
  ~MenuRig() {
    main.reset();
    assets.reset();
    if (audioOpen) Mix_CloseAudio();
    for (auto& [id, stick] : joysticks) delete stick;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  MenuRig(const MenuRig&) = delete;
  MenuRig& operator=(const MenuRig&) = delete;

  // Reads the game settings into the asset manager as a configuration cycle does, then builds the menu.
  // Its fonts are built where first used; with fontsOnWorkers as the program builds them: the first menu
  // frame's ahead on workers, the rest started on workers right after Main::init (still building while the
  // test draws).
  Menu& start(bool audio = false, bool fontsOnWorkers = false) {
    loadGameSettings(assets.get(), getSettings());
    assets->imageManager.initData();
    // The game enables sound only on an open device; so does the rig (the dummy driver), so that mixer
    // calls never meet a device another test closed.
    if (audio && !audioOpen) audioOpen = Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512) == 0;
    assets->audioEnabled = audio && audioOpen;
    if (fontsOnWorkers) prepareGameFonts(assets.get());
    main->init();
    if (fontsOnWorkers) assets->startDeferredFonts();
    return main->menu;
  }
  Menu& menu() { return main->menu; }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  AchievementManager achievements;
  std::unique_ptr<AssetManager> assets;
  JoystickTable joysticks;
  std::unique_ptr<Main> main;
  uint32_t now = 0;
  bool audioOpen = false;
};

// One item as a test expects it: id, text as given to the menu, value as given (before small capitals and
// arrows), and whether it leads back.
struct ItemView {
  int id;
  std::string text;
  std::string value;
  bool back;
  bool operator==(const ItemView& o) const {
    return id == o.id && text == o.text && value == o.value && back == o.back;
  }
};

inline std::ostream& operator<<(std::ostream& out, const ItemView& v) {
  return out << "{" << v.id << ", \"" << v.text << "\", \"" << v.value << "\", " << (v.back ? "back" : "-") << "}";
}

// The value as shown, turned back into the form a test writes: arrows removed, small capitals undone by
// comparing against the small-capitals form of the expected value.
inline std::vector<ItemView> pageView(Menu& menu, int page, const std::vector<ItemView>& expected = {}) {
  std::vector<ItemView> view;
  auto it = menu.menus.find(page);
  if (it == menu.menus.end()) return view;
  for (size_t i = 0; i < it->second.size(); ++i) {
    MenuItem* item = it->second[i];
    std::string shown = item->valueText.text;
    if (item->leftRight != 0 && shown.size() >= 4 && shown.rfind("< ", 0) == 0) shown = shown.substr(2, shown.size() - 4);
    // Report the expected text when the shown value is its small-capitals form.
    if (i < expected.size() && shown == gTranslator.toSmallCaps(expected[i].value)) shown = expected[i].value;
    view.push_back({item->id, item->plainText, shown, item->back});
  }
  return view;
}

inline const std::string kBack = "\u25C4 back";
inline const std::string kApply = "\u25C4 apply";
inline const std::string kCancel = "\u25C4 cancel";
