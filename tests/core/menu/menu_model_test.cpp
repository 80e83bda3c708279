// Main-menu model: pages and items, value texts with arrows and images, reset and the layout numbers.
#include "core/menu/Menu.h"

#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

#include <gtest/gtest.h>

// Pages exist only once an item is added to them, and getMenuItem returns the first item on a page
// with the given id, so the second item with id 40 on page 3 is never found. An id with no page,
// such as 55 here, gives an empty page and a null current item.
TEST(MenuModel, PagesAppearWithTheirFirstItemAndItemsAreFoundInOrder) {
  Menu menu;
  EXPECT_EQ(menu.getMenuItem(3, 40), nullptr);
  MenuItem* first = menu.addMenu(3, 40, "Save", "F5");
  menu.addMenu(3, 40, "Heat", "H");
  menu.addMenu(3, 1, "back", "");
  EXPECT_EQ(menu.menus[3].size(), 3u);
  EXPECT_EQ(menu.getMenuItem(3, 40), first);
  EXPECT_EQ(menu.getMenuItem(3, 7), nullptr);
  menu.currentMenu = 55;
  EXPECT_TRUE(menu.getCurrentMenu().empty()) << "an action code shows an empty page";
  EXPECT_EQ(menu.getCurrentMenuItem(), nullptr);
}

// This needs no language to be loaded. plainText keeps the source text as given, while the drawn
// text holds its small-capitals form.
TEST(MenuModel, WithoutALanguageTextsShowInSmallCapitals) {
  ASSERT_TRUE(gTranslator.languageCode.empty());
  Menu menu;
  MenuItem* item = menu.addMenu(1, 6, "Play", "");
  EXPECT_EQ(item->plainText, "Play");
  EXPECT_EQ(item->text.text, gTranslator.toSmallCaps("Play"));
  EXPECT_NE(item->text.text, "Play");
}

// With leftRight set, a value carrying the " ***IMG:" marker keeps the text before the marker and
// takes the rest as the image name, without arrows. A plain value is framed as "< value >" and
// clears the image.
TEST(MenuModel, ValuesWithArrowsAndImages) {
  Menu menu;
  MenuItem* item = menu.addMenu(31, 22, "x", "");
  item->leftRight = 110;
  item->setValue(" ***IMG:LEFT");
  EXPECT_EQ(item->valueText.text, " ");
  EXPECT_EQ(item->valueImage, "LEFT");
  item->setValue("100%");
  EXPECT_EQ(item->valueText.text, "< 100% >");
  EXPECT_TRUE(item->valueImage.empty());

  MenuItem* empty = menu.addMenu(31, 23, "y", "");
  // setLeftRight returns the same item so calls can chain. An item with no value still gets both
  // arrows around nothing.
  EXPECT_EQ(empty->setLeftRight(100), empty);
  EXPECT_EQ(empty->valueText.text, "<  >");
}

// reset undoes page, selection, key waiting, typing and the slide offset in one call.
TEST(MenuModel, ResetReturnsToTheMainPage) {
  Menu menu;
  menu.currentMenu = 3;
  menu.currentItem = 4;
  menu.waitingForKey = true;
  menu.typing = true;
  menu.slideOffset = 300;
  menu.reset();
  EXPECT_EQ(menu.currentMenu, 1);
  EXPECT_EQ(menu.currentItem, 0);
  EXPECT_FALSE(menu.waitingForKey);
  EXPECT_FALSE(menu.typing);
  EXPECT_EQ(menu.slideOffset, 0);
}

// The 64x64 software renderer only backs the asset manager and the camera. The camera is given a
// 1280x720 render size.
TEST(MenuModel, LineHeightAndTopFollowFontScaleAndRenderHeight) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    AssetManager assets(renderer, false);
    Camera camera(renderer, 1280, 720);
    Menu menu;
    menu.assets = &assets;
    menu.camera = &camera;
    struct {
      int scale, small, normal;
    } cases[] = {{120, 30, 40}, {150, 37, 50}, {121, 30, 40}, {90, 30, 40}};
    for (auto& c : cases) {
      assets.fontScale = c.scale;
      menu.currentMenu = 6;
      EXPECT_EQ(menu.getLineHeight(), c.small) << c.scale;
      menu.currentMenu = 2;
      EXPECT_EQ(menu.getLineHeight(), c.normal) << c.scale;
    }
    menu.currentMenu = 80;
    EXPECT_EQ(menu.getMenuTop(), 30);
    menu.currentMenu = 75;
    EXPECT_EQ(menu.getMenuTop(), 30);
    // Page 75 moves from 30 to 540 once the render height becomes 1080. Pages 3 and 74 keep their
    // own fixed tops.
    camera.renderHeight = 1080;
    EXPECT_EQ(menu.getMenuTop(), 540);
    menu.currentMenu = 3;
    EXPECT_EQ(menu.getMenuTop(), 350);
    menu.currentMenu = 74;
    EXPECT_EQ(menu.getMenuTop(), 100);
  }
  // The inner block ends first, so the menu, camera and assets that use the renderer are gone
  // before it is destroyed.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(MenuModel, DirectionRectangles) {
  // The four directions sit 23 pixels apart in the atlas, with RIGHT at 0. An unknown name still
  // gets a 23-wide rectangle.
  EXPECT_EQ(getDirectionRect("LEFT").x, 23);
  EXPECT_EQ(getDirectionRect("DOWN").x, 46);
  EXPECT_EQ(getDirectionRect("UP").x, 69);
  EXPECT_EQ(getDirectionRect("RIGHT").x, 0);
  EXPECT_EQ(getDirectionRect("anything").w, 23);
}
