// Shared by the coin window drawing tests: a started game's company on a software canvas with a recording host
// and the coin market open.
#pragma once

#include <memory>

#include "WindowCanvasRig.h"
#include "objects/windows/CoinMarketUI.h"

namespace coin_window_test {

using window_test::expectMatchesReference;
using window_test::referencePath;
using window_test::shotPath;
using window_test::writePng;

class CoinWindowRig : public window_test::WindowCanvasRig {
protected:
  // The market is made for each set-up (a test may set up again) and goes before the assets it drew with.
  void SetUp() override {
    WindowCanvasRig::SetUp();
    heldMarket = std::make_unique<CoinMarketUI>();
    heldMarket->show(&state(), assets.get());
  }
  void TearDown() override {
    heldMarket.reset();
    WindowCanvasRig::TearDown();
  }
  // The coin market with its coin creation window.
  CoinMarketUI& coinMarket() { return *heldMarket; }
  // One frame of the creation window with the pointer at the point.
  int coinFrame(SDL_Point pointer, float dt = 0.016f) {
    clear();
    return coinMarket().coinUI.drawOverMarket(camera.get(), pointer, dt, assets.get());
  }
  // Opens the creation window and draws frames until its zoom has ended.
  void openCoinUI(SDL_Point origin = SDL_Point{640, 360}) {
    coinMarket().coinUI.show(&state(), assets.get(), origin);
    for (int i = 0; i < 4; i++) coinFrame(kNowhere, 0.15f);
  }
  static SDL_Point centreOf(const SDL_Rect& r) { return SDL_Point{r.x + r.w / 2, r.y + r.h / 2}; }

  std::unique_ptr<CoinMarketUI> heldMarket;
};

}  // namespace coin_window_test
