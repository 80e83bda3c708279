// A fixture that runs the real program loop headless: a hidden window for the pointer, a software canvas,
// the menu and the game screen, driven by pushed SDL events and a clock that never sleeps.
#pragma once

#include "core/app/AppTestUtil.h"
#include "core/app/Main.h"
#include "core/app/TempHome.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/Menu.h"
#include "objects/world/World.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

class GameScreenRig : public ::testing::Test {
protected:
  static constexpr int kW = 1280;
  static constexpr int kH = 720;

  // withFonts: load the fonts and text styles as the program does, so that windows lay out their texts
  // as in the game (the pointer tests need no text).
  explicit GameScreenRig(bool withFonts = true) : withFonts(withFonts) {}

  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    if (withFonts && !TTF_WasInit()) TTF_Init();
    // The game screen reads the pointer from SDL's mouse state; a hidden window lets the tests move it.
    window = SDL_CreateWindow("game", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = new AssetManager(renderer, false);
    main = new Main(renderer, kW, kH, &joysticks, false, assets);
    main->clock.delay = [](uint32_t) {};
    if (withFonts) main->init();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
  }
  void TearDown() override {
    delete main;
    delete assets;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  World& world() { return main->game.world; }

  // Chooses a menu action as the menu does when the player picks it.
  void choose(int action, int item) {
    main->current = &main->menu;
    main->menu.currentMenu = action;
    main->menu.currentItem = item;
    ASSERT_TRUE(main->loop());
  }
  void frames(int count) {
    for (int i = 0; i < count && main->running; i++) ASSERT_TRUE(main->loop());
  }

  // A pushed motion event (type SDL_MOUSEMOTION) or a left button event at the point.
  static void pushMouse(Uint32 type, SDL_Point at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = at.x;
      e.motion.y = at.y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = at.x;
      e.button.y = at.y;
    }
    SDL_PushEvent(&e);
  }
  // Moves the pointer as the player does (SDL's own motion; render and window pixels are the same here)
  // and lets two frames draw, so that what lies under the pointer is known.
  void moveTo(SDL_Point at) {
    SDL_WarpMouseInWindow(window, at.x, at.y);
    frames(2);
  }
  // A press and release of the button where the pointer is, and one frame.
  void press(Uint8 button, SDL_Point at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = button;
      e.button.x = at.x;
      e.button.y = at.y;
      SDL_PushEvent(&e);
    }
    frames(1);
  }
  // Moves there, then clicks with the left button.
  void clickAt(SDL_Point at) {
    moveTo(at);
    press(SDL_BUTTON_LEFT, at);
  }

  TempHome home;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  AssetManager* assets = nullptr;
  JoystickTable joysticks;
  Main* main = nullptr;

private:
  bool withFonts;
};
