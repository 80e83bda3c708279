// A new player's first purchase through the drawn screens and their pointer handlers: shop, cart, garage, build.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShopLayoutPoints.h"
#include "ShopScreenTestSupport.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "../shop/ShopCounts.h"

using namespace shop_points;
using namespace shop_screen_test;

namespace {

class ShopNewUser : public ShopScreenRig {
protected:
  static constexpr float kFrameSeconds = 0.05f;

  // The panel the game shows: the shop in front of the garage.
  Shop& shown() { return shop().isVisible() ? shop() : garage(); }

  // One pointer event as the game screen hands it over (button 0 is the hover pass of a frame).
  void event(int button) {
    WindowContext context = world->windowContext();
    if (shop().isVisible()) {
      world->shopWindow.onShopPointer(button, context);
    } else if (garage().isVisible()) {
      if (hover(garage()).build.isMouseInside(garage().build))
        world->shopWindow.onBuildPointer(&garage(), &garage().build, button, context);
      else if (hover(garage()).isMouseInside(garage()))
        world->shopWindow.onStoragePointer(button, context);
    }
  }
  // A frame with the pointer at p: the drawing, then the hover pass.
  void moveTo(SDL_Point p) {
    pointer = p;
    pointAt(p);
    world->mouseHints.clear();
    frame(shown(), kFrameSeconds);
    event(0);
  }
  void clickAt(SDL_Point p, int button = 1) {
    moveTo(p);
    event(button);
  }
  // Walks the region until the drawing reports what is looked for.
  SDL_Point find(const SDL_Rect& region, int step, const std::function<bool()>& found) {
    for (int y = region.y; y < region.y + region.h; y += step)
      for (int x = region.x; x < region.x + region.w; x += step) {
        moveTo({x, y});
        if (found()) return {x, y};
      }
    ADD_FAILURE() << "nothing found in the region";
    return {-1, -1};
  }

  SDL_Point pointer{0, 0};
};

}  // namespace

TEST_F(ShopNewUser, BuysThePartsBuildsAPcAndTakesItIntoTheHand) {
  world->globalState.finance.exchangeRate = 1;
  world->globalState.finance.usd = 100000;
  world->onButtonShop();
  ASSERT_TRUE(shop().isVisible());
  moveTo(kNowhere);

  // The shopping list, each part the first of its shop tab that fits what was chosen before.
  std::vector<const Object*> chosen;
  const Object* pcCase = nullptr;
  const Object* board = nullptr;
  for (int itemType : {itCaseFrame, itMotherboard, itCPU, itRAM, itPSU, itHDD, itGPU}) {
    clickAt(sideTab(shop(), itemType - itCaseFrame));
    ASSERT_EQ(shop().sideTab, itemType - itCaseFrame);
    const Object* pick = nullptr;
    for (Item* item : shop().getCurrentItems()) {
      const Object& type = *item->object;
      const bool ok = itemType == itCaseFrame ? type.subtype == stPC
                      : itemType == itMotherboard ? fitsInto(type, {pcCase})
                      : itemType == itPSU || itemType == itHDD ? fitsInto(type, {pcCase})
                                                               : fitsInto(type, {board, pcCase});
      if (ok) {
        pick = &type;
        break;
      }
    }
    ASSERT_NE(pick, nullptr) << "nothing fits of item type " << itemType;
    if (itemType == itCaseFrame) pcCase = pick;
    if (itemType == itMotherboard) board = pick;
    chosen.push_back(pick);

    // Take it from the list, show the cart, drop it in.
    const int index = indexOf(shop(), pick);
    clickAt(cell(shop(), index));
    ASSERT_NE(world->manipulatedObject.get(), nullptr);
    EXPECT_EQ(world->manipulatedObject.get()->object, pick);
    if (!shop().build.isActiveTab(buildTabCart))
      clickAt(find(sideHeader(shop()), 10, [this] { return hover(shop()).build.hoveredTab == buildTabCart; }));
    ASSERT_TRUE(shop().build.isActiveTab(buildTabCart));
    clickAt({sidePanel(shop()).x + 200, sidePanel(shop()).y + 200});
    EXPECT_EQ(world->manipulatedObject.get(), nullptr);
    EXPECT_EQ(cart().getLines().size(), chosen.size());
  }

  // Pay: the parts fly into the garage and the shop closes.
  const double cash = world->globalState.finance.usd;
  clickAt(find(sideBottom(shop()), 15, [this] { return cartHover().purchaseHovered; }));
  EXPECT_EQ(world->mouseHints.message, "The items will be shipped to your garage.");
  ASSERT_FALSE(shop().isVisible());
  ASSERT_TRUE(garage().isVisible());
  EXPECT_LT(world->globalState.finance.usd, cash);
  EXPECT_TRUE(cart().empty());
  EXPECT_EQ(itemsIn(garage()), static_cast<int>(chosen.size()));

  // In the garage, once the bought parts have flown in: a part opens the build screen; Escape lets it go again.
  for (int i = 0; i < 25; i++) moveTo(kNowhere);
  EXPECT_TRUE(garage().arrivals.empty());
  clickAt(topTab(garage(), topTabComponents));
  clickAt(sideTab(garage(), itMotherboard - itCaseFrame));
  clickAt(cell(garage(), 0));
  ASSERT_TRUE(garage().build.isActiveTab(buildTabBuild))
      << "top " << garage().topTab << " side " << garage().sideTab << " items " << garage().getCurrentItems().size()
      << " hovered " << (hover(garage()).hoveredItem(garage()) ? hover(garage()).hoveredItem(garage())->name : "none") << " held "
      << (world->manipulatedObject.get() ? world->manipulatedObject.get()->name : "none") << " visible " << garage().isVisible();
  world->esc();
  ASSERT_EQ(world->manipulatedObject.get(), nullptr);

  // The case onto the build screen, then every part into its slot.
  clickAt(sideTab(garage(), 0));
  clickAt(cell(garage(), indexOf(garage(), pcCase)));
  Item* rig = world->manipulatedObject.get();
  ASSERT_NE(rig, nullptr);
  clickAt({sidePanel(garage()).x + 200, sidePanel(garage()).y + 250});
  ASSERT_EQ(garage().build.getCurrentItem(), rig);
  for (size_t i = 1; i < chosen.size(); i++) {
    clickAt(sideTab(garage(), chosen[i]->type - itCaseFrame));
    clickAt(cell(garage(), indexOf(garage(), chosen[i])));
    ASSERT_NE(world->manipulatedObject.get(), nullptr) << chosen[i]->name;
    // Over the screen the free slots for it light up; a right click puts it into the first one.
    clickAt({sidePanel(garage()).x + 5, sidePanel(garage()).y + 60}, 2);
    EXPECT_EQ(world->manipulatedObject.get(), nullptr) << chosen[i]->name << ": " << world->mouseHints.message;
  }
  EXPECT_EQ(rig->getChildrenCount(), static_cast<int>(chosen.size()) - 1);
  EXPECT_TRUE(garage().build.isComplete(world->globalState.datum).empty()) << garage().build.isComplete(world->globalState.datum);
  EXPECT_EQ(itemsIn(garage()), 1) << "the parts left the garage for the rig";

  // The finished PC into the hand, ready to place; the build screen closes behind it.
  SDL_Rect bottom = sideBottom(garage());
  clickAt(find(bottom, 10, [this] { return hover(garage()).build.itemSquareHovered; }));
  EXPECT_EQ(world->manipulatedObject.get(), rig);
  EXPECT_EQ(world->manipulatedObject.source, heldFromGarage);
  EXPECT_FALSE(garage().build.isVisible());

  // Onto the floor of the first room.
  Facility* room = world->globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  bool placed = false;
  for (int y = 0; y < room->getHeight() && !placed; y++)
    for (int x = 0; x < room->getWidth() && !placed; x++) {
      world->manipulatedObject.setPosition(x, y);
      PlacementCheck check = world->canPlaceObject(room, world->manipulatedObject.getSelector(), x, y);
      if (!check.allowed || check.target) continue;
      world->placeObjectIntoFacility(room, world->manipulatedObject.getSelector(), check);
      placed = true;
      EXPECT_EQ(room->getTileAt(x, y)->items[slotFloor], rig);
    }
  EXPECT_TRUE(placed);
  EXPECT_EQ(itemsIn(garage()), 0);
  EXPECT_EQ(world->manipulatedObject.get(), nullptr);
}

