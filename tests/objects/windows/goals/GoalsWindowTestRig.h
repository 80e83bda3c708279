// Shared by the goals window's tests: a region's game on a software canvas with a recording host, and the window
// open.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../WindowCanvasRig.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

namespace goals_window_test {

using window_test::shotPath;
using window_test::writePng;

class GoalsWindowRig : public window_test::InFrontWindowRig<ScenarioGoalsUI> {
protected:
  // A new game of the region, as the game starts it.
  void startRegion(int region) {
    for (auto& button : scenarios->buttons)
      if (button->region.id == region) {
        startScenarioGame(state(), *button, registry, assets.get());
        break;
      }
    state().profile.playerSecret = "a rig in the attic";
  }
  void run(int type) { state().scenario.challenges.push_back(Challenge::createByType(type)); }
  // Opens the window and draws until its zoom has ended and the panel has settled to its size.
  void open() {
    window().show(&state(), assets.get(), SDL_Point{640, 360});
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
  // A frame with the pointer at the point, then the pointer event as the game screen hands it on.
  void clickAt(SDL_Point at, int button = 1) {
    frameAt(at);
    act(at, button);
  }
  // The same frame and a hover pass only.
  void hoverAt(SDL_Point at) {
    frameAt(at);
    act(at, 0);
  }
};

// The coin's price is that figure from long before now to long after.
inline void setPrice(Coin& coin, double price) {
  coin.prices.points = {TimeSeriesPoint{0, price}, TimeSeriesPoint{4e9, price}};
}

}  // namespace goals_window_test
