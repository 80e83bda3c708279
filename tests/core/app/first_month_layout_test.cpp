// The screens a new player meets in the first month, at 1280 x 720 with the smallest and the largest text:
// pictures, texts and panels that must not run over each other, and the shots of each for a look.
#include "core/app/GameScreenRig.h"

#include "core/Settings.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/view/ViewState.h"

#include <gtest/gtest.h>

#include <string>

namespace first_month_layout {

class FirstMonthLayout : public GameScreenRig, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    if (Storage* settings = getSettings()) settings->setInt("fontScale", GetParam());
    GameScreenRig::SetUp();
  }
  std::string name(const std::string& screen) const { return "first-month-" + screen + "-" + std::to_string(GetParam()); }

  void startNorthAmerica() {
    choose(MENU_ACTION_NEW_GAME, 0);
    ASSERT_EQ(main->current, &main->game);
    clickScenario(regionNorthAmerica);
    ASSERT_EQ(world().screenMode, 0);
  }
};

TEST_P(FirstMonthLayout, ShotsOfEachScreen) {
  useSteppedClock(36);
  choose(MENU_ACTION_NEW_GAME, 0);
  ScenarioSelector& selector = main->game.selector;
  selector.slideIn = 1;
  frames(3);
  for (auto& button : selector.scenarios.buttons) {
    moveTo({button->box.x + button->box.w / 2, button->box.y + button->box.h / 2});
    shot(name("selection-" + std::to_string(button->region.id)));
    // The details never hide the button they describe, and stay on the map.
    const SDL_Rect box{button->box.x, button->box.y, button->box.w, button->box.h};
    ASSERT_GT(selector.detailsRect.w, 0) << button->name;
    EXPECT_FALSE(SDL_HasIntersection(&selector.detailsRect, &box)) << button->name;
    EXPECT_GE(selector.detailsRect.x, 0) << button->name;
    EXPECT_LE(selector.detailsRect.x + selector.detailsRect.w, kW) << button->name;
  }
  clickScenario(regionNorthAmerica, false);
  frames(30);
  shot(name("phone"));
  closePhone();
  frames(5);
  handOverChallenge(world().globalState, 1, nullptr);
  handOverChallenge(world().globalState, 23, nullptr);
  frames(3);
  shot(name("facility"));
  world().onButtonPhone();
  frames(30);
  shot(name("goals-phone"));
  closePhone();
  world().onButtonShop();
  frames(20);
  for (int x = 200; x < 400; x += 73) {
    moveTo({x, 185});
    shot(name("shop-" + std::to_string(x)));
  }
  pushKey(SDLK_ESCAPE);
  frames(20);
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  world().onButtonGarage();
  frames(20);
  shot(name("garage"));
  // The view's layer buttons stand clear of the garage's panel, collapsed and opened.
  const Shop& garage = *world().globalState.garage;
  const SDL_Rect panel{garage.panelX, garage.panelY - 5, shopSideBarWidth + Shop::getColumns() * shopCellPitch + 43, 72 + shopGridFrameHeight};
  auto layerButtonsClear = [&](const char* state) {
    int shown = 0;
    for (const auto& button : world().hudButtons) {
      if (button->group < hudGroupZoom || button->x < 0) continue;
      const SDL_Rect rect{button->x, button->y, button->width, button->height};
      EXPECT_FALSE(SDL_HasIntersection(&rect, &panel)) << state << " layer button at " << rect.x << "," << rect.y;
      EXPECT_LE(rect.y + rect.h, kH) << state;
      shown++;
    }
    EXPECT_GT(shown, 0) << state;
  };
  layerButtonsClear("collapsed");
  world().displayLayers.panelTimer = 5;
  frames(2);
  layerButtonsClear("opened");
  shot(name("garage-layers"));
  pushKey(SDLK_ESCAPE);
  frames(20);
  world().onButtonMarketing();
  frames(20);
  shot(name("marketing"));
  // Planning a large hype keeps the window where it was and as wide as it was.
  const SDL_Rect before = world().marketingUI.panel;
  world().marketingUI.setPlannedChange("BTC", 250000);
  frames(3);
  shot(name("marketing-hyped"));
  const SDL_Rect after = world().marketingUI.panel;
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.w, before.w);
  pushKey(SDLK_ESCAPE);
  frames(20);
  Facility* facility = world().globalState.getCurrentFacility();
  ASSERT_NE(facility, nullptr);
  int index = 0;
  for (Item* item : facility->items) {
    if (!item->type()) continue;
    world().popContextMenuForItem(item, nullptr, originFacility);
    frames(3);
    shot(name("menu-" + std::to_string(index++)));
    pushKey(SDLK_ESCAPE);
    frames(3);
  }
}

INSTANTIATE_TEST_SUITE_P(TextScales, FirstMonthLayout, ::testing::Values(90, 120));

}  // namespace first_month_layout
