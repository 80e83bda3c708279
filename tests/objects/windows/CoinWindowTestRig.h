// Shared by the coin window drawing tests: a running world on a software canvas with the coin market open.
#pragma once

#include "objects/view/ShopScreenTestSupport.h"
#include "support/ScreenShots.h"

namespace coin_window_test {

class CoinWindowRig : public shop_screen_test::ShopScreenRig {
protected:
  void SetUp() override {
    ShopScreenRig::SetUp();
    world->coinMarketUI.show(&world->globalState, assets.get());
  }
  void clear(SDL_Color colour = SDL_Color{44, 41, 39, 255}) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderClear(renderer);
  }
  // One frame of the creation window with the pointer at the point.
  int coinFrame(SDL_Point pointer, float dt = 0.016f) {
    clear();
    return world->coinMarketUI.coinUI.drawOverMarket(camera.get(), pointer, dt, world->assets);
  }
  // Opens the creation window and draws frames until its zoom has ended.
  void openCoinUI(SDL_Point origin = SDL_Point{640, 360}) {
    world->coinMarketUI.coinUI.show(&world->globalState, world->assets, origin);
    for (int i = 0; i < 4; i++) coinFrame(kNowhere, 0.15f);
  }
  static SDL_Point centreOf(const SDL_Rect& r) { return SDL_Point{r.x + r.w / 2, r.y + r.h / 2}; }
};

using screen_shots::expectMatchesReference;
using screen_shots::referencePath;
using screen_shots::shotPath;
using screen_shots::writePng;

}  // namespace coin_window_test
