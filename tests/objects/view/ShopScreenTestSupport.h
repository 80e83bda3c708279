// Shared by the shop screen tests: a world on a software renderer with the game's fonts, art and a pointer.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/GameFonts.h"
#include "core/mods/ModTestSupport.h"
#include "objects/shop/Cart.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/world/World.h"
#include "support/SoftwareCanvas.h"

namespace shop_screen_test {

// A world drawn into a 1280 x 720 canvas; the pointer is moved through a hidden window.
class ShopScreenRig : public ::testing::Test, protected sdl_for_tests::SoftwareCanvas {
protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  // Inside the window but outside every panel (the mouse keeps its place between tests).
  static constexpr SDL_Point kNowhere{2, kHeight - 5};

  void SetUp() override {
    openCanvas(kWidth, kHeight, Pointer::window);
    world = std::make_unique<World>(20101u);
    world->achieve = [](const std::string&) { return true; };
    world->init(assets.get(), nullptr);
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == 0) world->startNewScenario(*button);
    // The story's secret is answered and the phone with its first messages put away, as a player does first.
    world->globalState.profile.playerSecret = "a rig in the attic";
    world->phone.visible = false;
    world->preferencesUI.close();
    world->screenMode = 0;
    pointAt(kNowhere);
  }
  void TearDown() override {
    world.reset();
    closeCanvas();
  }

  // Clears the canvas and draws the panel once.
  int frame(Shop& panel, float dt = 0) {
    clear();
    WindowContext context = world->windowContext();
    return world->shopWindow.drawPanel(camera.get(), &panel, dt, context);
  }
  Shop& shop() { return *world->globalState.shop; }
  Shop& garage() { return *world->globalState.garage; }
  Cart& cart() { return *world->globalState.cart; }
  // What the last drawn frame left for the pointer handling.
  ShopHover& hover(Shop& panel) { return world->shopWindow.hoverOf(panel); }
  CartHover& cartHover() { return world->shopWindow.cartHover(); }

  modtest::TempUserHome home;
  std::unique_ptr<World> world;
};

using sdl_for_tests::sameColour;

}  // namespace shop_screen_test
