// A new player's first game, driven only by SDL events pushed into the real frame loop: the main menu,
// North America, the shop, the build screen, placing the PC, saving from the pause menu and continuing.
// Each step writes a screen shot to <build>/screen-shots/ and checks what a player would see.
#include "core/app/GameScreenRig.h"

#include "core/Paths.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/items/Backlog.h"
#include "objects/items/Item.h"
#include "objects/shop/Cart.h"
#include "objects/view/ShopLayoutPoints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace shop_points;

namespace {

class PlayThrough : public GameScreenRig {
protected:
  Shop& shop() { return *world().globalState.shop; }
  Shop& garage() { return *world().globalState.garage; }
  Cart& cart() { return *world().globalState.cart; }
  // Off every panel and the facility: the bottom left corner of the view.
  static constexpr SDL_Point kNowhere{2, kH - 5};

  // Clicks the HUD button with the title, at the place the HUD laid it out.
  void clickHud(const std::string& title) {
    for (const auto& button : world().hudButtons) {
      if (button->title != title) continue;
      clickAt({button->x + button->width / 2, button->y + button->height / 2});
      return;
    }
    FAIL() << "no HUD button " << title;
  }
  std::string verb(int code) {
    auto& verbs = world().mouseHints.actionVerbs;
    return verbs.count(code) ? verbs.at(code) : std::string();
  }
  // The middle of the tile on screen.
  SDL_Point tileCentre(int x, int y) {
    const SDL_Rect r = World::getTargetRect(main->camera, x, y);
    return SDL_Point{r.x + r.w / 2, r.y + r.h / 2};
  }

  // Takes each part from its shop tab into the cart, then pays.
  void buyParts(const std::vector<const Object*>& parts) {
    for (const Object* part : parts) {
      clickAt(sideTab(shop(), part->type - itCaseFrame));
      ASSERT_EQ(shop().sideTab, part->type - itCaseFrame);
      clickAt(cell(shop(), indexOf(shop(), part)));
      ASSERT_NE(world().manipulatedObject.get(), nullptr) << part->name;
      if (!shop().build.isActiveTab(buildTabCart))
        clickAt(findPoint(sideHeader(shop()), 10, [this] { return shop().build.hoveredTab == buildTabCart; }));
      ASSERT_TRUE(shop().build.isActiveTab(buildTabCart));
      clickAt({sidePanel(shop()).x + 200, sidePanel(shop()).y + 200});
      ASSERT_EQ(world().manipulatedObject.get(), nullptr) << part->name << " did not go into the cart";
    }
    clickAt(findPoint(sideBottom(shop()), 15, [this] { return cart().purchaseHovered; }));
  }

  // Puts the case on the build screen and every other part into its free slot (a right click over the screen).
  Item* buildPc(const std::vector<const Object*>& parts) {
    clickAt(topTab(garage(), topTabComponents));
    clickAt(sideTab(garage(), 0));
    clickAt(cell(garage(), indexOf(garage(), parts[0])));
    Item* rig = world().manipulatedObject.get();
    if (!rig) return nullptr;
    clickAt({sidePanel(garage()).x + 200, sidePanel(garage()).y + 250});
    for (size_t i = 1; i < parts.size(); i++) {
      clickAt(sideTab(garage(), parts[i]->type - itCaseFrame));
      clickAt(cell(garage(), indexOf(garage(), parts[i])));
      EXPECT_NE(world().manipulatedObject.get(), nullptr) << parts[i]->name;
      const SDL_Point over{sidePanel(garage()).x + 5, sidePanel(garage()).y + 60};
      moveTo(over);
      press(SDL_BUTTON_RIGHT, over);
      EXPECT_EQ(world().manipulatedObject.get(), nullptr) << parts[i]->name << ": " << world().mouseHints.message;
    }
    return rig;
  }

  // Moves the held object over the room's tiles until the hint bar offers to place it, and clicks there.
  bool placeHeld(Facility& room) {
    for (int y = 0; y < room.getHeight(); y++)
      for (int x = 0; x < room.getWidth(); x++) {
        const SDL_Point at = tileCentre(x, y);
        if (at.x < 0 || at.y < 0 || at.x >= kW - World::getUIpanelWidth() || at.y >= kH) continue;
        moveTo(at);
        if (verb(hintLeftButton) != "Place object" || world().mouseHints.emphasised) continue;
        press(SDL_BUTTON_LEFT, at);
        return true;
      }
    return false;
  }
};

TEST_F(PlayThrough, DISABLED_ANewNorthAmericaCompanyBuysBuildsAndPlacesItsFirstPcAndContinuesAfterSaving) {
  // The main menu, "Play", North America.
  frames(3);
  shot("play_01_menu");
  clickMenuItem("Play");
  ASSERT_EQ(main->current, &main->game);
  EXPECT_EQ(world().screenMode, 1);
  clickScenario(regionNorthAmerica);
  ASSERT_EQ(world().screenMode, 0);
  EXPECT_FALSE(world().globalState.profile.playerSecret.empty());
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  moveTo(kNowhere);
  shot("play_02_first_room");
  const double startCash = world().globalState.finance.usd;

  // The shop: the parts of one PC into the cart, paid.
  clickHud("Shop");
  ASSERT_TRUE(shop().isVisible());
  const std::vector<const Object*> parts = pcShoppingList(shop());
  ASSERT_EQ(parts.size(), 7u) << "no PC can be bought";
  buyParts(parts);
  shot("play_03_bought");
  EXPECT_EQ(world().mouseHints.message, "The items will be shipped to your garage.");
  ASSERT_FALSE(shop().isVisible());
  ASSERT_TRUE(garage().isVisible());
  EXPECT_LT(world().globalState.finance.usd, startCash);
  EXPECT_EQ(garage().countItems(), static_cast<int>(parts.size()));

  // The garage, once the parts have flown in: the PC built on the build screen.
  for (int i = 0; i < 30 && !garage().arrivals.empty(); i++) frames(1);
  Item* pc = buildPc(parts);
  ASSERT_NE(pc, nullptr);
  EXPECT_EQ(pc->getChildrenCount(), static_cast<int>(parts.size()) - 1);
  EXPECT_TRUE(garage().build.isComplete().empty()) << garage().build.isComplete();
  shot("play_04_built");

  // The finished PC into the hand and onto the floor; the founder goes to set it up.
  clickAt(findPoint(sideBottom(garage()), 10, [this] { return garage().build.itemSquareHovered; }));
  ASSERT_EQ(world().manipulatedObject.get(), pc);
  ASSERT_TRUE(placeHeld(*room)) << "no place for the PC in the first room";
  EXPECT_EQ(world().manipulatedObject.get(), nullptr);
  EXPECT_EQ(room->getTileAt(pc->posX, pc->posY)->items[slotFloor], pc);
  EXPECT_NE(room->jobs.get(jobConstruction, pc), nullptr);
  moveTo(kNowhere);
  shot("play_05_placed");

  // A few game hours pass; then "Save and exit" from the pause menu, and "Play" continues the company.
  world().onButtonSpeed(3);
  frames(30);
  const double cash = world().globalState.finance.usd;
  openPauseMenu();
  shot("play_06_pause");
  const double savedAt = world().globalState.datum;
  clickAt(pauseMenuButton(true, false));
  ASSERT_EQ(main->current, &main->menu);
  ASSERT_TRUE(std::filesystem::exists(getSavePath(1)));
  clickMenuItem("Play");
  ASSERT_EQ(main->current, &main->menu) << "with a saved game, Play lists the slots";
  shot("play_07_slots");
  ASSERT_FALSE(main->menu.getCurrentMenu().empty());
  clickMenuItem(main->menu.getCurrentMenu()[0]->plainText);
  ASSERT_EQ(main->current, &main->game);
  EXPECT_EQ(world().globalState.loadError, "");
  EXPECT_EQ(world().globalState.datum, savedAt);
  EXPECT_EQ(world().globalState.finance.usd, cash);
  Facility* loaded = world().globalState.getCurrentFacility();
  ASSERT_NE(loaded, nullptr);
  int pcs = 0;
  for (Item* item : loaded->items)
    if (item->type() && item->type()->type == itCaseFrame && item->getChildrenCount() == static_cast<int>(parts.size()) - 1) pcs++;
  EXPECT_EQ(pcs, 1) << "the PC is in the loaded room";
  frames(2);
  shot("play_08_continued");
}

}  // namespace
