// The close buttons of the shop screen and the garage through the real frame loop. The shop's X (over its build
// tab, its cart tab and the hardware replacement screen) closes the whole shop screen, lets go of what the hand
// holds and, after the replacement screen, runs the game on at the speed it had; the X of the garage's build panel
// closes that panel alone, its rig flashing; the garage's own X closes the garage.
#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Shop.h"

#include "objects/widgets/Button.h"

#include <gtest/gtest.h>

namespace shop_close_test {

class ShopClose : public HandsRig {
protected:
  // Points at the X of the build and cart panel where the last frame drew it; whether it reports the pointer over it.
  bool pointAtBuildClose() {
    frames(1);
    const Button* close = world().shopWindow.widgets.buildCloseButton.get();
    if (!close || close->width <= 0) return false;
    at = {close->x + close->width / 2, close->y + close->height / 2};
    moveTo(at);
    return close->state != BUTTON_IDLE;
  }
  // Shows the tab of the shop's build and cart panel by a click on its header.
  bool showShopTab(int tab) {
    Shop& panel = shop();
    if (panel.build.isActiveTab(tab)) return true;
    const SDL_Rect header = shop_points::sideHeader(panel);
    std::vector<SDL_Point> along;
    for (int x = header.x + 5; x < header.x + header.w; x += 10) along.push_back({x, header.y + header.h / 2});
    const SDL_Point found = findAlong(along, [&] { return hover(panel).build.hoveredTab == tab; });
    if (found.x < 0) return false;
    press(SDL_BUTTON_LEFT, found);
    return panel.build.isActiveTab(tab);
  }

  SDL_Point at{0, 0};
};

TEST_F(ShopClose, TheShopsXClosesTheShopScreenFromEveryPage) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  const Object* rack = hands::findShopType(*this, [](const Object& type) { return type.subtype == stRack; });
  ASSERT_NE(rack, nullptr);
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);

  struct Page {
    const char* name;
    std::function<bool()> open;
  };
  const Page pages[] = {
      {"the build tab", [&] { return hands::openShop(*this) && showShopTab(buildTabBuild); }},
      {"the cart tab", [&] { return hands::openShop(*this) && showShopTab(buildTabCart); }},
      // A rack taken from the grid: the cart tab shows, and the hand holds the shop's copy.
      {"the cart tab, a rack held",
       [&] { return hands::openShop(*this) && hands::takeFromPanel(*this, shop(), *rack) && shop().build.isActiveTab(buildTabCart); }},
      {"the hardware replacement screen",
       [&] { return hands::facilityMenuEntry(*this, *room, "Replace hardware") && shop().mode == shopReplaceHardware; }},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.name);
    // The game runs before each page: the replacement screen stops it, and its X gives the speed back.
    key(SDLK_SPACE);
    const int32_t speed = static_cast<int32_t>(world().globalState.clock.speed);
    ASSERT_GT(speed, 0);
    ASSERT_TRUE(page.open());
    const bool replacing = shop().mode == shopReplaceHardware;
    if (!replacing) hands::pause(*this);
    ASSERT_TRUE(pointAtBuildClose()) << "the X does not take the pointer";
    EXPECT_EQ(verb(hintLeftButton), "Close");
    EXPECT_EQ(world().mouseHints.message, "Cancel any purchase and close the shop screen.");
    EXPECT_TRUE(shop().isVisible()) << "pointing closes nothing";
    press(SDL_BUTTON_LEFT, at);
    EXPECT_FALSE(shop().isVisible()) << "the shop screen stays open";
    EXPECT_EQ(world().manipulatedObject.get(), nullptr) << "the hand still holds something";
    if (replacing) {
      EXPECT_EQ(world().globalState.clock.speed, speed) << "the game does not run on at its speed";
    }
    frames(2);
    EXPECT_FALSE(shop().isVisible());
    moveTo(kNowhere);
    hands::pause(*this);
  }
}

TEST_F(ShopClose, TheGaragesBuildPanelXClosesThePanelAndItsOwnXTheGarage) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  const Object* pcCase = hands::findShopType(*this, [](const Object& type) { return type.subtype == stPC; });
  ASSERT_NE(pcCase, nullptr);
  ASSERT_TRUE(hands::buy(*this, {{pcCase, 1}}));
  ASSERT_TRUE(hands::garageMenuEntry(*this, *pcCase, "Edit components"));
  Item* rig = garage().build.getCurrentItem();
  ASSERT_NE(rig, nullptr);
  ASSERT_TRUE(garage().build.isVisible());

  ASSERT_TRUE(pointAtBuildClose()) << "the X does not take the pointer";
  EXPECT_EQ(verb(hintLeftButton), "Close");
  EXPECT_EQ(world().mouseHints.message, "Close the build screen.");
  press(SDL_BUTTON_LEFT, at);
  EXPECT_FALSE(garage().build.isVisible()) << "the build panel stays open";
  EXPECT_TRUE(garage().isVisible()) << "the garage closed with it";
  EXPECT_GT(rig->highlightUntil, world().globalState.effectClock) << "the rig does not flash";
  EXPECT_FALSE(shop().isVisible());

  // The garage's own X, as it was.
  const Button* own = world().shopWindow.widgets.garage.closeButton.get();
  ASSERT_NE(own, nullptr);
  at = {own->x + own->width / 2, own->y + own->height / 2};
  moveTo(at);
  EXPECT_EQ(world().mouseHints.message, "Close the garage screen.");
  press(SDL_BUTTON_LEFT, at);
  EXPECT_FALSE(garage().isVisible());
}

}  // namespace shop_close_test
