// Shared by the goals window's tests: a running world on a software canvas, a region's game and the window open.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/view/ShopScreenTestSupport.h"
#include "support/ScreenShots.h"

namespace goals_window_test {

using screen_shots::shotPath;
using screen_shots::writePng;

class GoalsWindowRig : public shop_screen_test::ShopScreenRig {
protected:
  ScenarioGoalsUI& window() { return world->scenarioGoalsUI; }
  GlobalState& state() { return world->globalState; }
  // A new game of the region (the phone put away, as a player does first).
  void startRegion(int region) {
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == region) {
        world->startNewScenario(*button);
        break;
      }
    world->phone.visible = false;
    world->screenMode = 0;
    // The founder's look and the company's preferences, opened by a new game, are done with.
    world->preferencesUI.close();
    state().profile.playerSecret = "a rig in the attic";
  }
  void run(int type) { state().scenario.challenges.push_back(Challenge::createByType(type)); }
  // One frame of the window with the pointer at the point.
  int frameAt(SDL_Point pointer, float dt = 0.016f) {
    SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
    SDL_RenderClear(renderer);
    WindowContext context = world->windowContext();
    return window().drawInFront(camera.get(), pointer, dt, context);
  }
  // Opens the window and draws until its zoom has ended and the panel has settled to its size.
  void open() {
    window().show(&state(), world->assets, SDL_Point{640, 360});
    for (int i = 0; i < 6; i++) frameAt(kNowhere, 0.15f);
  }
  // The middle of a named widget as the last frame drew it, after checking that the pointer there lights what is
  // looked for; (-1, -1) when the widget was not drawn or does not light.
  SDL_Point find(const std::string& widget, const std::function<bool()>& lit) {
    frameAt(kNowhere);
    auto drawn = window().widgetRects.find(widget);
    if (drawn == window().widgetRects.end()) return {-1, -1};
    const SDL_Point middle{drawn->second.x + drawn->second.w / 2, drawn->second.y + drawn->second.h / 2};
    frameAt(middle);
    return lit() ? middle : SDL_Point{-1, -1};
  }
  // A frame with the pointer at the point, then the pointer event through the game's dispatch.
  void clickAt(SDL_Point at, int button = 1) {
    frameAt(at);
    world->onMouseAction(at, button);
  }
  // The same frame and a hover pass only.
  void hoverAt(SDL_Point at) {
    frameAt(at);
    world->onMouseAction(at, 0);
  }
};

// The coin's price is that figure from long before now to long after.
inline void setPrice(Coin& coin, double price) {
  coin.prices.points = {TimeSeriesPoint{0, price}, TimeSeriesPoint{4e9, price}};
}

}  // namespace goals_window_test
