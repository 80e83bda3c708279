// The hovered item's card in the shop and in the garage through the real frame loop, at the normal and the largest
// text scale: its lines keep inside its box above the panel's bottom edge, also with the longest name an item can
// be given, and the hint bar's lines below the panel stay clear of them.
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Shop.h"

#include "core/Settings.h"
#include "core/Storage.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace item_card_layout_test {

class ItemCards : public HandsRig, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    if (Storage* settings = getSettings()) settings->setInt("fontScale", GetParam());
    HandsRig::SetUp();
  }

  SDL_Color at(int x, int y) const {
    SDL_Color c{0, 0, 0, 255};
    SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x], surface->format, &c.r, &c.g, &c.b);
    return c;
  }

  // One item of each kind of card the shop lists now (by type, sub-type and number of hash rates), the one with the
  // longest name and description of its kind.
  std::vector<Item*> oneOfEachKind() {
    std::map<std::tuple<int, int, size_t>, Item*> kinds;
    std::vector<std::pair<int, int>> tabs{{topTabInfrastructure, 0}, {topTabFurniture, 0}, {topTabConstruction, 0}};
    for (int side = 0; side <= itFAN - itCaseFrame; side++) tabs.push_back({topTabComponents, side});
    for (const auto& [top, side] : tabs)
      for (Item* item : shop().getItems(top, side)) {
        const Object* type = item->object;
        if (!type) continue;
        Item*& kept = kinds[{type->type, type->subtype, type->hashRate.size()}];
        if (!kept || type->description.size() + item->name.size() > kept->object->description.size() + kept->name.size())
          kept = item;
      }
    std::vector<Item*> items;
    for (const auto& entry : kinds) items.push_back(entry.second);
    return items;
  }

  // The open panel drawn alone on black as the last frame's pointer left it, with the hovered item's card: below
  // the card's picture nothing but the panel's own colour and the card's texts, none of them on the panel's last
  // pixels nor past its bottom edge or its right edge. Returns the lowest row the card's texts reach.
  int expectCardInItsBox(Shop& panel, const std::string& what) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const int skipped = main->camera.skipFrames;
    main->camera.skipFrames = 0;
    WindowContext context = world().windowContext();
    world().shopWindow.drawPanel(&main->camera, &panel, 0, context);
    main->camera.skipFrames = skipped;
    const SDL_Rect frame{panel.panelX + shopSideBarWidth, panel.panelY + 67, Shop::getColumns() * shopCellPitch + 43, shopGridFrameHeight};
    const SDL_Rect grid{frame.x + 10, frame.y + 45, frame.w - 20, shopGridHeight};
    AtlasImage* back = assets->getAtlasImage("pack.png", "ItemBack");
    const SDL_Rect picture{grid.x, grid.y + grid.h + 11, back ? back->w : shopCellSize, back ? back->h : shopCellSize};
    const SDL_Color light = toSdlColor(panel.getLightColor());
    const int frameBottom = frame.y + frame.h;
    // The strip between the grid frame and the build screen beside it.
    const int besideRight = panel.build.isVisible() ? panel.panelX + 96 + shopCellPitch * Shop::getColumns() : kW;
    int lowest = picture.y, faults = 0, texts = 0;
    for (int y = picture.y; y < kH && faults < 5; y++)
      for (int x = frame.x; x < besideRight && faults < 5; x++) {
        const SDL_Point p{x, y};
        if (SDL_PointInRect(&p, &picture)) continue;
        const SDL_Color c = at(x, y);
        const bool inFrame = x < frame.x + frame.w && y < frameBottom;
        if (inFrame ? (c.r == light.r && c.g == light.g && c.b == light.b) : (c.r | c.g | c.b) == 0) continue;
        texts++;
        lowest = std::max(lowest, y);
        if (inFrame && y < frameBottom - 3) continue;
        ADD_FAILURE() << what << ": the card drawn at " << x << "," << y
                      << (y >= frameBottom ? " below the panel" : !inFrame ? " right of the panel" : " on the panel's edge");
        faults++;
      }
    EXPECT_GT(texts, 0) << what << ": the card shows";
    return lowest;
  }

  // The hint bar of the last frame keeps below the card's texts where it crosses the panel.
  void expectBarClearOfTheCard(Shop& panel, int cardBottom, const std::string& what) {
    const HintBarPlaces& places = world().hintBar.places;
    std::vector<SDL_Rect> lines = places.rowLines;
    lines.push_back(places.title);
    lines.push_back(places.message);
    const int left = panel.panelX + shopSideBarWidth, right = left + Shop::getColumns() * shopCellPitch + 43;
    for (const SDL_Rect& line : lines) {
      if (line.w > 0 && line.x < right && line.x + line.w > left) {
        EXPECT_GT(line.y, cardBottom) << what << ": the hint bar's line at " << line.x << "," << line.y << " is drawn over the card";
      }
    }
  }
};

// Latin America's shop at its start: the card of every kind of item it sells.
TEST_P(ItemCards, EveryShopCardKeepsItsLinesInItsBox) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionLatinAmerica));
  ASSERT_TRUE(hands::openShop(*this));
  shop().shownFanHint = true;  // the fans' notice read, their grid shows
  const std::vector<Item*> items = oneOfEachKind();
  ASSERT_GE(items.size(), 10u);
  for (Item* item : items) {
    const std::string what = item->name + " in the shop";
    ASSERT_TRUE(hands::hoverPanelItem(*this, shop(), *item)) << what;
    const int cardBottom = expectCardInItsBox(shop(), what);
    expectBarClearOfTheCard(shop(), cardBottom, what);
  }
}

// The garage's card of every kind of item, renamed as long as the rename entry takes: the widest letters without a
// space, and words.
TEST_P(ItemCards, EveryGarageCardKeepsTheLongestNameInItsBox) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionLatinAmerica));
  const std::vector<Item*> kinds = oneOfEachKind();
  // The longest name: as many letters as the rename entry of an item's menu takes.
  Object* cpu = world().registry.get("cpu-3-1gen");
  ASSERT_NE(cpu, nullptr);
  garage().addItem(Shop::makeCatalogueItem(*cpu), false);
  ASSERT_TRUE(hands::garageMenuEntry(*this, *cpu, "Rename"));
  ASSERT_TRUE(world().textInput.active);
  const size_t limit = static_cast<size_t>(world().textInput.maxLength);
  ASSERT_GT(limit, 20u);
  key(SDLK_ESCAPE);
  ASSERT_FALSE(world().textInput.active);
  key(SDLK_ESCAPE);
  ASSERT_FALSE(world().contextMenu.isVisible());
  std::string words;
  while (words.size() < limit) words += "Processor for the big research workstation upstairs by the north window, ";
  words.resize(limit);
  const std::vector<std::string> names{std::string(limit, 'W'), words};

  ASSERT_TRUE(hands::openGarage(*this));
  for (Item* kind : kinds) {
    if (kind->object->type == itConstruction || kind->object->subtype == stFloorTile) continue;  // laid straight onto the floor
    Item* item = garage().addItem(Shop::makeCatalogueItem(*kind->object), false);
    for (const std::string& name : names) {
      item->name = name;
      const std::string what = kind->name + " named \"" + name + "\" in the garage";
      ASSERT_TRUE(hands::hoverPanelItem(*this, garage(), *item)) << what;
      expectCardInItsBox(garage(), what);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TextScales, ItemCards, ::testing::Values(100, 120));

}  // namespace item_card_layout_test
