// The hint bar with the garage open, through the real frame loop at the normal and the largest text scale: a case
// held from the garage and a quantity typed into the garage's "Sell multiple" entry give rows wider than the
// room between the layer buttons and the side panel; every line of the bar stays in that room.
#include "core/app/hands/HandsRig.h"
#include "core/app/hands/Shop.h"

#include "core/Settings.h"
#include "core/Storage.h"

#include <gtest/gtest.h>

namespace garage_hint_bar_test {

class GarageHintBar : public HandsRig, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    if (Storage* settings = getSettings()) settings->setInt("fontScale", GetParam());
    HandsRig::SetUp();
  }

  // The bar as the last frame filled it, drawn again alone on a black screen: every pixel of it lies right of the
  // layer buttons and left of the side panel (so never on "Add facility"), inside the lines the bar reports, and
  // no two of those lines meet; nor over the garage's panel or its build screen.
  void expectBarInItsRoom(const std::string& what) {
    World& w = world();
    ASSERT_FALSE(w.mouseHints.actionVerbs.empty() && w.mouseHints.titlePart1.empty()) << what << ": the bar shows";
    int buttonsRight = 0;
    for (const auto& button : w.hudButtons)
      if (button->group >= hudGroupZoom && button->group <= hudGroupWalls && button->x >= 0)
        buttonsRight = std::max(buttonsRight, button->x + button->width);
    const int viewRight = kW - World::getUIpanelWidth();
    const SDL_Rect addFacility = w.facilityList.addFacilityButton;
    ASSERT_GT(addFacility.w, 0) << what;

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Drawn as a presented frame draws (a frame of the stepped clock's length is one the loop does not present).
    const int skipped = main->camera.skipFrames;
    main->camera.skipFrames = 0;
    const int count = w.drawMouseActions(&main->camera, 0);
    main->camera.skipFrames = skipped;
    EXPECT_GE(count, static_cast<int>(w.hintBar.row.entries.size())) << what << ": every piece of the row is drawn";
    const HintBarPlaces& places = w.hintBar.places;
    std::vector<SDL_Rect> lines = places.rowLines;
    for (const SDL_Rect& r : {places.title, places.message})
      if (r.w > 0) lines.push_back(r);
    // The garage's panel and its build screen, which the bar never draws over.
    std::vector<SDL_Rect> windows;
    if (w.shopWindow.garageRow.isOpen()) {
      const Shop& panel = garage();
      const SDL_Rect side = shop_points::sidePanel(panel);
      windows.push_back(SDL_Rect{panel.panelX, panel.panelY, side.x - panel.panelX - 5, side.h});
      if (panel.build.isVisible()) windows.push_back(side);
    }
    int faults = 0;
    for (int y = 0; y < kH && faults < 5; y++)
      for (int x = 0; x < kW && faults < 5; x++) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x], surface->format, &r, &g, &b);
        if (r == 0 && g == 0 && b == 0) continue;
        const SDL_Point p{x, y};
        const bool inLine = std::any_of(lines.begin(), lines.end(), [&](const SDL_Rect& l) { return SDL_PointInRect(&p, &l); });
        const bool overWindow = std::any_of(windows.begin(), windows.end(), [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
        if (x >= buttonsRight && x < viewRight && inLine && !overWindow) continue;
        ADD_FAILURE() << what << ": drawn at " << x << "," << y
                      << (SDL_PointInRect(&p, &addFacility) ? " on \"Add facility\""
                          : overWindow                      ? " over the garage's panel or its build screen"
                          : x >= viewRight                  ? " under the side panel"
                          : x < buttonsRight                ? " over the layer buttons"
                                                            : " outside the bar's lines");
        faults++;
      }
    for (size_t i = 0; i < lines.size(); i++)
      for (size_t j = i + 1; j < lines.size(); j++)
        EXPECT_FALSE(SDL_HasIntersection(&lines[i], &lines[j])) << what << ": two of the bar's lines meet";

    frames(1);
  }
};

TEST_P(GarageHintBar, HoldingFromTheGarageAndTypingAQuantityKeepTheRowInItsRoom) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  Facility* room = world().globalState.getCurrentFacility();
  ASSERT_NE(room, nullptr);
  const Object* pcCase = hands::findShopType(*this, [](const Object& type) { return type.subtype == stPC; });
  ASSERT_NE(pcCase, nullptr);
  ASSERT_TRUE(hands::buy(*this, {{pcCase, 3}}));
  ASSERT_TRUE(hands::openGarage(*this));

  // A case from the garage held over the room's floor: place, turn, zoom, pan and cancel.
  ASSERT_NE(hands::takeFromPanel(*this, garage(), *pcCase), nullptr);
  bool over = false;
  for (int y = 0; y < room->getHeight() && !over; y++)
    for (int x = 0; x < room->getWidth() && !over; x++) {
      const Tile* tile = room->getTileAt(x, y);
      const SDL_Point at = tileCentre(x, y);
      if (!tile || tile->items[slotFloor] || at.x < 0 || at.y < 0 || at.x >= kW - World::getUIpanelWidth() || at.y >= kH) continue;
      moveTo(at);
      over = verb(hintLeftButton) == "Place object" && !verb(hintEscape).empty();
    }
  ASSERT_TRUE(over) << "the held case is never offered a place: " << world().mouseHints.message;
  expectBarInItsRoom("holding a case from the garage");
  key(SDLK_ESCAPE);
  ASSERT_EQ(world().manipulatedObject.get(), nullptr);

  // "Sell multiple" from a stored case's menu, a quantity typed: cancel, erase, confirm, each with its key.
  ShopPanelWidgets& widgets = world().shopWindow.widgets.panelOf(garage());
  moveTo(kNowhere);
  ASSERT_FALSE(widgets.drawnCells.empty());
  const SDL_Rect cell = widgets.drawnCells.front().second;
  ASSERT_TRUE(hands::clickRectWhenOver(*this, cell, [&] { return hover(garage()).hoveredItem(garage()) != nullptr; }, SDL_BUTTON_RIGHT));
  ASSERT_TRUE(world().contextMenu.isVisible());
  ASSERT_TRUE(clickMenuEntry(menuEntry("Sell multiple")));
  ASSERT_TRUE(world().textInput.active);
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "2", sizeof(typed.text.text));
  SDL_PushEvent(&typed);
  frames(2);
  EXPECT_FALSE(verb(hintReturn).empty());
  expectBarInItsRoom("typing a quantity to sell");
  key(SDLK_ESCAPE);
}

// An item renamed as long as its rename entry takes: its title (hovered in the garage, its menu open, held over the
// build screen) keeps to the bar's room as the lines below it do.
TEST_P(GarageHintBar, ALongNamedItemsTitleKeepsToItsRoom) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionNorthAmerica));
  Object* cpu = world().registry.get("cpu-3-1gen");
  ASSERT_NE(cpu, nullptr);
  Item* item = garage().addItem(Shop::makeCatalogueItem(*cpu), false);
  ASSERT_TRUE(hands::garageMenuEntry(*this, *cpu, "Rename"));
  ASSERT_TRUE(world().textInput.active);
  std::string name;
  while (name.size() < static_cast<size_t>(world().textInput.maxLength)) name += "Processor for the big research workstation upstairs by the north window, ";
  name.resize(static_cast<size_t>(world().textInput.maxLength));
  ASSERT_TRUE(hands::typeIntoEntry(*this, name));
  ASSERT_EQ(item->name, name);
  key(SDLK_ESCAPE);  // the item's menu, still open over the garage
  ASSERT_FALSE(world().contextMenu.isVisible());

  ASSERT_TRUE(hands::hoverPanelItem(*this, garage(), *item));
  ASSERT_EQ(world().mouseHints.titlePart3, item->getNameAndWear(world().globalState.datum));
  expectBarInItsRoom("the renamed item hovered in the garage");

  ShopPanelWidgets& widgets = world().shopWindow.widgets.panelOf(garage());
  SDL_Rect drawn{0, 0, 0, 0};
  for (const auto& [shown, rect] : widgets.drawnCells)
    if (shown == item) drawn = rect;
  ASSERT_GT(drawn.h, 0);
  press(SDL_BUTTON_RIGHT, centreOf(drawn));
  frames(1);
  ASSERT_TRUE(world().contextMenu.isVisible());
  ASSERT_EQ(world().mouseHints.titlePart1, item->name) << "the menu names its item";
  expectBarInItsRoom("the renamed item's menu open");
  key(SDLK_ESCAPE);
  ASSERT_FALSE(world().contextMenu.isVisible());

  ASSERT_TRUE(hands::hoverPanelItem(*this, garage(), *item));
  press(SDL_BUTTON_LEFT, centreOf(drawn));
  ASSERT_EQ(world().manipulatedObject.get(), item);
  ASSERT_TRUE(garage().build.isVisible());
  const SDL_Rect build = shop_points::sidePanel(garage());
  moveTo({build.x + build.w / 2, build.y + build.h - 60});
  ASSERT_EQ(world().mouseHints.titlePart1, item->getNameAndWear(world().globalState.datum)) << "held over the build screen";
  expectBarInItsRoom("the renamed item held over the build screen");
  key(SDLK_ESCAPE);
}

INSTANTIATE_TEST_SUITE_P(TextScales, GarageHintBar, ::testing::Values(100, 120));

}  // namespace garage_hint_bar_test
