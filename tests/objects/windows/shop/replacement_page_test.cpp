// The hardware replacement page of the shop window on the recording host: what it shows in each state, its bar
// and buttons, and what its clicks do to the page, through the shop window's drawing and pointer handling. (What
// the game screen does for the page: tests/objects/world/world_replacement_page_test.cpp.)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../WindowCanvasRig.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/HardwareReplacement.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/windows/shop/ShopWindow.h"

namespace replacement_window_test {

// The shop's replacement page over the started company with $5000, drawn by a shop window of its own.
class ReplacementPage : public window_test::WindowCanvasRig {
protected:
  // The started company gets an exchange rate of 1 and 5000 in usd, and the shop is put on its
  // replacement page before the window that draws it is made.
  void SetUp() override {
    WindowCanvasRig::SetUp();
    state().finance.exchangeRate = 1;
    state().finance.usd = 5000;
    // Opened as the facility's menu opens it: the game stopped.
    state().clock.speed = 0;
    shop().showReplaceHardware();
    shopWindow = std::make_unique<ShopWindow>(state());
    // Each call returns the next count, 1, 2, 3 and so on, so the page's timing depends only on
    // how many times it asks, not on wall time.
    shopWindow->replaceClock = [this] { return clock += 1; };
  }
  void TearDown() override {
    // The shop window is dropped before the rig tears down the state it was built over.
    shopWindow.reset();
    WindowCanvasRig::TearDown();
  }
  Shop& shop() { return *state().shop; }
  HardwareReplacementInfo& info() { return shop().replacement; }
  // Clears the canvas and draws the shop's panel once.
  int frame(float dt = 0) {
    clear();
    WindowContext call = context();
    return shopWindow->drawPanel(camera.get(), &shop(), dt, call);
  }
  Item* catalogueItem(const std::string& key) {
    Object* type = registry.get(key);
    EXPECT_NE(type, nullptr) << key;
    // Looks for the shop item whose object is the registry's type; if none is found it records a
    // failure and returns null, and choose then skips that slot.
    for (auto& [section, items] : shop().sections)
      for (Item* item : items)
        if (item->object == type) return item;
    ADD_FAILURE() << key << " not in the shop";
    return nullptr;
  }
  // The page's widget rectangle as last drawn.
  SDL_Rect rect(int widget) const { return shopWindow->replaceRects[widget]; }
  // A frame with the pointer over the widget, then its pointer event.
  bool click(int widget, int button = 1) {
    const SDL_Rect r = rect(widget);
    pointAt({r.x + r.w / 2, r.y + r.h / 2});
    frame();
    WindowContext call = context();
    // A call with button 0 comes before the press; only the press's result is returned to the
    // test.
    shopWindow->onShopPointer(0, call);
    return shopWindow->onShopPointer(button, call);
  }
  void choose(Item* old, Item* next) {
    WindowContext call = context();
    // Slot 1 is the item to replace and slot 2 its replacement; a null argument leaves that slot
    // as it is.
    if (old) shopWindow->chooseForReplacement(&shop(), old, 1, call);
    if (next) shopWindow->chooseForReplacement(&shop(), next, 2, call);
  }
  std::string changing(int which) const {
    const auto& text = shopWindow->widgets.replaceTexts[which];
    return text ? text->text : std::string("<none>");
  }
  Facility& here() { return *state().getCurrentFacility(); }
  // A PC of two GPU 460 cards on the floor of the shown facility at (x, y).
  Item* placeCardPC(int x, int y) {
    // The PC is built as a tree: case, motherboard holding the CPU and both cards, then the power
    // supply in the case.
    auto make = [this](const char* key) { return std::make_unique<Item>(registry.get(key)); };
    std::unique_ptr<Item> pc = make("caseBlack");
    Item* board = pc->contents.push_back(make("mboard-atx3-1-1"));
    board->contents.push_back(make("cpu-7-12gen"));
    for (int i = 0; i < 2; i++) board->contents.push_back(make("gpu-460"));
    pc->contents.push_back(make("psu-700-80-18"));
    pc->posX = static_cast<int16_t>(x);
    pc->posY = static_cast<int16_t>(y);
    pc->powerUp(true, true, state().datum);
    // The facility's item list takes the released pointer; setupItemAfterPlacingOnFloor runs only
    // after the item is in that list.
    Item* placed = pc.release();
    here().items.push_back(placed);
    here().setupItemAfterPlacingOnFloor(placed);
    return placed;
  }

  std::unique_ptr<ShopWindow> shopWindow;
  uint32_t clock = 0;
};

TEST_F(ReplacementPage, WithoutAnItemNoFoundLineAndTheMouseButtonsInTheBoxes) {
  frame();
  EXPECT_EQ(changing(replaceTextFound), "<none>");
  const SDL_Rect box = rect(replaceRemoveBox);
  ASSERT_GT(box.w, 0);
  EXPECT_TRUE(window_test::sameColour(pixel(box.x + 3, box.y + 3), kComponentBoxColour))
      << "an empty box on the parts colour";
  choose(catalogueItem("gpu-460"), nullptr);
  frame();
  // With only the old part chosen, the found line appears and counts the shown facility's matches,
  // here 0.
  EXPECT_EQ(changing(replaceTextFound), "Found 0 in " + here().building.name + ".");
}

TEST_F(ReplacementPage, NothingMatchedEndsOnTheResultPageWithNothingReplaced) {
  choose(catalogueItem("gpu-460"), catalogueItem("gpu-460"));
  frame();
  // State 1 is the running pass and state 2 the result page.
  ASSERT_TRUE(click(replaceAllButton));
  EXPECT_EQ(info().state, 1);
  // At most 50 frames, so a pass that never ends fails on the state check instead of hanging the
  // test.
  for (int i = 0; i < 50 && info().state == 1; i++) frame();
  EXPECT_EQ(info().state, 2);
  EXPECT_EQ(info().replaced, 0);
  EXPECT_EQ(changing(replaceTextNotice), "Replaced 0 items");
  EXPECT_GT(rect(replaceDoneButton).w, 0);
}

TEST_F(ReplacementPage, ANarrowPanelStacksTheFinishButtons) {
  info().state = 2;
  WindowContext call = context();
  // At 600 px the finish buttons share one row; at 200 px they stack at one x, 10 px apart, all as
  // wide as the widest.
  const SDL_Rect wide{600, 100, 600, 500};
  shopWindow->drawReplacement(camera.get(), &shop(), wide, {0, 0}, call);
  EXPECT_EQ(rect(replaceAnotherButton).y, rect(replaceDoneButton).y) << "one row";
  EXPECT_LT(rect(replaceAnotherButton).x, rect(replaceSoftwareButton).x);
  const SDL_Rect narrow{600, 100, 200, 500};
  shopWindow->drawReplacement(camera.get(), &shop(), narrow, {0, 0}, call);
  const SDL_Rect a = rect(replaceAnotherButton), s = rect(replaceSoftwareButton), d = rect(replaceDoneButton);
  EXPECT_EQ(a.x, s.x);
  EXPECT_EQ(s.x, d.x);
  EXPECT_EQ(a.w, d.w) << "as wide as the widest label";
  EXPECT_EQ(s.y, a.y + a.h + 10);
  EXPECT_EQ(d.y, s.y + s.h + 10);
}

TEST(ReplacementBar, TheFillIsNeverUnderOnePixelNorPastTheBar) {
  struct Case {
    int processed, matched, inner, fill;
  } cases[] = {{0, 10, 100, 1}, {5, 10, 100, 50}, {10, 10, 100, 100}, {25, 10, 100, 100},
               {3, 0, 100, 1},  {1, 1000, 100, 1}, {0, 0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ShopWindow::fillWidth(c.processed, c.matched, c.inner), c.fill) << c.processed << "/" << c.matched;
}

TEST_F(ReplacementPage, NoBalanceLineAtZeroAndReplaceAllRedWhileRefused) {
  shop().setSideTab(itGPU);
  frame();
  EXPECT_EQ(changing(replaceTextBalance), "<none>");
  const SDL_Rect button = rect(replaceAllButton);
  ASSERT_GT(button.w, 0);
  const SDL_Color refused = pixel(button.x + 3, button.y + button.h / 2);
  EXPECT_GT(refused.r, 100);
  EXPECT_LT(refused.g, 30) << "the red preset while nothing is chosen";
  // The PC with two GPU 460 cards gives the choice a match, so a cost line starting "Cost:"
  // appears and the button leaves the red preset.
  placeCardPC(2, 2);
  choose(catalogueItem("gpu-460"), catalogueItem("gpu-460"));
  frame();
  EXPECT_NE(changing(replaceTextBalance), "<none>");
  EXPECT_EQ(changing(replaceTextBalance).rfind("Cost:", 0), 0u) << changing(replaceTextBalance);
  const SDL_Color allowed = pixel(button.x + 3, button.y + button.h / 2);
  EXPECT_GT(allowed.g, 40) << "the replace colour once it may start";
}

TEST_F(ReplacementPage, BothSourcesNeverOffAndReplaceAnotherKeepsTheOptions) {
  choose(catalogueItem("gpu-460"), catalogueItem("gpu-460"));
  frame();
  // Garage off leaves buying on; then buying off turns the garage back on, so one source always
  // stays on.
  click(replaceOptionGarage);
  EXPECT_FALSE(info().useGarage);
  EXPECT_TRUE(info().buyIfNeeded);
  click(replaceOptionBuy);
  EXPECT_FALSE(info().buyIfNeeded);
  EXPECT_TRUE(info().useGarage) << "switching one source off switches the other on";
  click(replaceOptionCurrent);
  EXPECT_TRUE(info().allFacilities);
  click(replaceAllButton);
  for (int i = 0; i < 50 && info().state == 1; i++) frame();
  ASSERT_EQ(info().state, 2);
  // Replace another goes back to state 0 and clears the chosen item but keeps all three options.
  click(replaceAnotherButton);
  EXPECT_EQ(info().state, 0);
  EXPECT_EQ(info().itemToReplace, nullptr);
  EXPECT_TRUE(info().allFacilities && info().useGarage && !info().buyIfNeeded) << "the options stay";
}

}  // namespace replacement_window_test
