// One click does one thing right after a window closes: the first click after the purchase, after closing the
// garage and after closing the software screen acts, also when the pointer moved there in the same frame (as
// a quick hand, or a script, moves and clicks).
#include "core/app/PlayThroughRig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FirstClick : public PlayThroughRig {
protected:
  // The pointer moved and both button events in one batch, with one frame for all three.
  void quickClick(SDL_Point at, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_WarpMouseInWindow(window, at.x, at.y);
    press(button, at);
  }
  // Frames until a click waiting for the pointer's new place has surely been handled.
  void settle() { frames(2); }
  // The middle of the HUD button of the group (a speed button's group is its speed's index).
  SDL_Point hudButton(int group) {
    for (const auto& button : world().hudButtons)
      if (button->group == group) return {button->x + button->width / 2, button->y + button->height / 2};
    ADD_FAILURE() << "no HUD button of group " << group;
    return {-1, -1};
  }
  // A new North America game with the phone put away, paused, and the parts of a PC bought: the garage is open.
  void startAndBuy(std::vector<const Object*>& parts) {
    useSteppedClock(40);
    frames(3);
    clickMenuItem("Play");
    ASSERT_EQ(main->current, &main->game);
    clickScenario(regionNorthAmerica);
    ASSERT_EQ(world().screenMode, 0);
    if (world().globalState.clock.speed != 0) key(SDLK_SPACE);
    world().globalState.finance.usd += 5000;
    clickHud("Shop");
    ASSERT_TRUE(shop().isVisible());
    parts = shop_points::pcShoppingList(shop(), kSystemRamGB);
    ASSERT_EQ(parts.size(), 7u);
    ASSERT_NO_FATAL_FAILURE(buyParts(parts));
    ASSERT_TRUE(garage().isVisible());
  }
};

TEST_F(FirstClick, TheFirstClickAfterThePurchaseAndAfterClosingTheGarageActs) {
  std::vector<const Object*> parts;
  ASSERT_NO_FATAL_FAILURE(startAndBuy(parts));
  // Right after the purchase, one click on another section tab of the garage opens that section.
  const int before = garage().topTab;
  const int other = before == topTabComponents ? topTabFurniture : topTabComponents;
  quickClick(shop_points::topTab(garage(), other));
  settle();
  EXPECT_EQ(garage().topTab, other) << "the first click on a garage tab after PURCHASE was lost";

  // The garage closed by its button; one click on a speed button sets that speed.
  const Button* close = world().shopWindow.widgets.garage.closeButton.get();
  ASSERT_NE(close, nullptr);
  quickClick({close->x + close->width / 2, close->y + close->height / 2});
  settle();
  ASSERT_FALSE(garage().isVisible());
  quickClick(hudButton(2));
  settle();
  EXPECT_EQ(world().globalState.clock.speed, 60) << "the first click on the HUD after closing the garage was lost";

  // And a right click on the floor opens the tile's hints at once: the hint bar follows the first one.
  key(SDLK_SPACE);
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  ASSERT_GT(room->items.size(), 0u);
  const Item* onFloor = room->items.at(0);
  quickClick(tileCentre(onFloor->posX, onFloor->posY), SDL_BUTTON_RIGHT);
  settle();
  EXPECT_TRUE(world().contextMenu.isVisible()) << "the first right click after closing the garage was lost: "
                                               << world().mouseHints.message;
}

}  // namespace
