// Shared by the replacement page tests: the shop in replacement mode over a company with PCs, on a software renderer.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "objects/view/ShopScreenTestSupport.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/HardwareReplacement.h"

namespace replacement_page_test {

class ReplacementPageRig : public shop_screen_test::ShopScreenRig {
protected:
  void SetUp() override {
    ShopScreenRig::SetUp();
    world->globalState.finance.exchangeRate = 1;
    world->globalState.finance.usd = 5000;
    // Opened as the facility's menu opens it: the speed remembered, the game stopped.
    world->speeds.speedBeforePause = 60;
    world->onButtonSpeed(0);
    shop().showReplaceHardware();
    world->shopWindow.replaceClock = [this] { return clock += 1; };
  }
  HardwareReplacementInfo& info() { return shop().replacement; }
  Item* catalogueItem(const std::string& key) {
    Object* type = world->registry.get(key);
    EXPECT_NE(type, nullptr) << key;
    for (auto& [section, items] : shop().sections)
      for (Item* item : items)
        if (item->object == type) return item;
    ADD_FAILURE() << key << " not in the shop";
    return nullptr;
  }
  // The page's widget rectangle as last drawn.
  SDL_Rect rect(int widget) const { return world->shopWindow.replaceRects[widget]; }
  // A frame with the pointer over the widget, then its pointer event.
  bool click(int widget, int button = 1) {
    const SDL_Rect r = rect(widget);
    pointAt({r.x + r.w / 2, r.y + r.h / 2});
    frame(shop());
    WindowContext context = world->windowContext();
    world->shopWindow.onShopPointer(0, context);
    return world->shopWindow.onShopPointer(button, context);
  }
  void choose(Item* old, Item* next) {
    WindowContext context = world->windowContext();
    if (old) world->shopWindow.chooseForReplacement(&shop(), old, 1, context);
    if (next) world->shopWindow.chooseForReplacement(&shop(), next, 2, context);
  }
  std::string changing(int which) const {
    const auto& text = world->shopWindow.widgets.replaceTexts[which];
    return text ? text->text : std::string("<none>");
  }
  Facility& here() { return *world->globalState.getCurrentFacility(); }

  uint32_t clock = 0;
};

}  // namespace replacement_page_test
