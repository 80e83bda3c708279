// Shared by the windows' drawing tests: a started game's company on a software canvas with the game's fonts and
// art, and a recording stand-in for the game screen, so a window's tests link the ui layer alone.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "StartedCompany.h"
#include "core/mods/ModTestSupport.h"
#include "support/ScreenShots.h"
#include "support/SoftwareCanvas.h"

namespace window_test {

// The company of the first built-in scenario, started as the game starts it, drawn into a 1280 x 720 canvas;
// the pointer is moved through a hidden window. The news the company's rules make is kept.
class WindowCanvasRig : public ::testing::Test, protected sdl_for_tests::SoftwareCanvas, protected StartedCompany {
protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  // Inside the window but outside every panel (the mouse keeps its place between tests).
  static constexpr SDL_Point kNowhere{2, kHeight - 5};

  void SetUp() override {
    openCanvas(kWidth, kHeight, Pointer::window);
    startCompany(assets.get());
    hooks.news = [this](const CompanyNews& made) { news.push_back(made.title); };
    hooks.achieve = [](const std::string&) { return true; };
    hooks.addMoney = [this](double amount) { company->addMoney(amount); };
    pointAt(kNowhere);
  }
  void TearDown() override {
    stopCompany();
    closeCanvas();
  }

  // What a window is handed for one call, as the game screen hands it.
  WindowContext context() { return windowContextOn(assets.get()); }
  // A pointer event as the game screen hands it to the window in front: the hint bar emptied first.
  bool pointer(GameWindow& shown, SDL_Point at, int button) {
    hints.clear();
    WindowContext call = context();
    return shown.onPointer(at, button, call);
  }
  GlobalState& state() { return *company; }

  modtest::TempUserHome home;
  // The titles of the news the company's rules made.
  std::vector<std::string> news;
};

// A window in front on the canvas: `Window` is the window's class, held by the rig.
template <class Window>
class InFrontWindowRig : public WindowCanvasRig {
protected:
  Window& window() { return shown; }
  // One frame of the window in front with the pointer at the point.
  int frameAt(SDL_Point at, float dt = 0.016f) {
    clear();
    pointAt(at);
    WindowContext call = context();
    return shown.drawInFront(camera.get(), at, dt, call);
  }
  // Draws frames until the window's opening zoom has ended, then one at rest.
  void settle() {
    for (int i = 0; i < 4; i++) frameAt(kNowhere, 0.15f);
    frameAt(kNowhere);
  }
  // A pointer event at the point (0 the hover pass, 1 a left and 2 a right click) as the last frame left it.
  bool act(SDL_Point point, int button) { return pointer(shown, point, button); }

  Window shown;
};

using sdl_for_tests::sameColour;

using screen_shots::expectMatchesReference;
using screen_shots::referencePath;
using screen_shots::shotPath;
using screen_shots::writePng;

}  // namespace window_test
