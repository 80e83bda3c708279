// The hardware replacement page on a software renderer: what it shows in each state, its bar and buttons, and
// what its clicks do, through the shop window's drawing and pointer handling.
#include <gtest/gtest.h>

#include "ReplacementPageRig.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "support/ScreenShots.h"

using namespace replacement_page_test;
using shop_screen_test::sameColour;

namespace replacement_page_test {

// A PC of two cards of the model on the floor of the facility at (x, y).
Item* placeGpuPC(World& world, Facility& facility, int x, int y, const char* gpu = "gpu-460") {
  auto make = [&](const char* key) { return std::make_unique<Item>(world.registry.get(key)); };
  std::unique_ptr<Item> pc = make("caseBlack");
  Item* board = pc->contents.push_back(make("mboard-atx3-1-1"));
  board->contents.push_back(make("cpu-7-12gen"));
  for (int i = 0; i < 2; i++) board->contents.push_back(make(gpu));
  pc->contents.push_back(make("psu-700-80-18"));
  pc->posX = static_cast<int16_t>(x);
  pc->posY = static_cast<int16_t>(y);
  pc->powerUp(true, true, world.globalState.datum);
  Item* placed = pc.release();
  facility.items.push_back(placed);
  facility.setupItemAfterPlacingOnFloor(placed);
  return placed;
}

}  // namespace replacement_page_test

class ReplacementPage : public ReplacementPageRig {};

TEST_F(ReplacementPage, WithoutAnItemNoFoundLineAndTheMouseButtonsInTheBoxes) {
  frame(shop());
  EXPECT_EQ(changing(replaceTextFound), "<none>");
  const SDL_Rect box = rect(replaceRemoveBox);
  ASSERT_GT(box.w, 0);
  EXPECT_TRUE(sameColour(pixel(box.x + 3, box.y + 3), kComponentBoxColour)) << "an empty box on the parts colour";
  choose(catalogueItem("gpu-460"), nullptr);
  frame(shop());
  EXPECT_EQ(changing(replaceTextFound), "Found 0 in " + here().building.name + ".");
}

TEST_F(ReplacementPage, NothingMatchedEndsOnTheResultPageWithNothingReplaced) {
  choose(catalogueItem("gpu-460"), catalogueItem("gpu-460"));
  frame(shop());
  ASSERT_TRUE(click(replaceAllButton));
  EXPECT_EQ(info().state, 1);
  for (int i = 0; i < 50 && info().state == 1; i++) frame(shop());
  EXPECT_EQ(info().state, 2);
  EXPECT_EQ(info().replaced, 0);
  EXPECT_EQ(changing(replaceTextNotice), "Replaced 0 items");
  EXPECT_GT(rect(replaceDoneButton).w, 0);
}

TEST_F(ReplacementPage, ANarrowPanelStacksTheFinishButtons) {
  info().state = 2;
  WindowContext context = world->windowContext();
  const SDL_Rect wide{600, 100, 600, 500};
  world->shopWindow.drawReplacement(camera.get(), &shop(), wide, {0, 0}, context);
  EXPECT_EQ(rect(replaceAnotherButton).y, rect(replaceDoneButton).y) << "one row";
  EXPECT_LT(rect(replaceAnotherButton).x, rect(replaceSoftwareButton).x);
  const SDL_Rect narrow{600, 100, 200, 500};
  world->shopWindow.drawReplacement(camera.get(), &shop(), narrow, {0, 0}, context);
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
  frame(shop());
  EXPECT_EQ(changing(replaceTextBalance), "<none>");
  const SDL_Rect button = rect(replaceAllButton);
  ASSERT_GT(button.w, 0);
  const SDL_Color refused = pixel(button.x + 3, button.y + button.h / 2);
  EXPECT_GT(refused.r, 100);
  EXPECT_LT(refused.g, 30) << "the red preset while nothing is chosen";
  placeGpuPC(*world, here(), 2, 2);
  choose(catalogueItem("gpu-460"), catalogueItem("gpu-460"));
  frame(shop());
  EXPECT_NE(changing(replaceTextBalance), "<none>");
  EXPECT_EQ(changing(replaceTextBalance).rfind("Cost:", 0), 0u) << changing(replaceTextBalance);
  const SDL_Color allowed = pixel(button.x + 3, button.y + button.h / 2);
  EXPECT_GT(allowed.g, 40) << "the replace colour once it may start";
}

TEST_F(ReplacementPage, BothSourcesNeverOffAndReplaceAnotherKeepsTheOptions) {
  choose(catalogueItem("gpu-460"), catalogueItem("gpu-460"));
  frame(shop());
  click(replaceOptionGarage);
  EXPECT_FALSE(info().useGarage);
  EXPECT_TRUE(info().buyIfNeeded);
  click(replaceOptionBuy);
  EXPECT_FALSE(info().buyIfNeeded);
  EXPECT_TRUE(info().useGarage) << "switching one source off switches the other on";
  click(replaceOptionCurrent);
  EXPECT_TRUE(info().allFacilities);
  click(replaceAllButton);
  for (int i = 0; i < 50 && info().state == 1; i++) frame(shop());
  ASSERT_EQ(info().state, 2);
  click(replaceAnotherButton);
  EXPECT_EQ(info().state, 0);
  EXPECT_EQ(info().itemToReplace, nullptr);
  EXPECT_TRUE(info().allFacilities && info().useGarage && !info().buyIfNeeded) << "the options stay";
}

TEST_F(ReplacementPage, SoftwareAndMiningOpensTheFacilityWindowAndClosesTheShop) {
  choose(catalogueItem("gpu-460"), catalogueItem("gpu-460"));
  frame(shop());
  click(replaceAllButton);
  for (int i = 0; i < 50 && info().state == 1; i++) frame(shop());
  ASSERT_EQ(info().state, 2);
  int opened = 0;
  assets->soundAsked = [&opened](const std::string& name) { opened += name == "UI_Animate_Noise_Glide_Appear_stereo.wav"; };
  click(replaceSoftwareButton);
  assets->soundAsked = nullptr;
  EXPECT_EQ(opened, 1) << "the window-open sound plays once";
  EXPECT_TRUE(world->facilityUI.isOpen());
  EXPECT_EQ(world->facilityUI.facility(), &here());
  EXPECT_FALSE(shop().isVisible());
  EXPECT_EQ(world->globalState.clock.speed, 60) << "the speed before the screen";
}

// Started as a new player would: a rack of PCs with one card model, two newer cards in the garage.
TEST_F(ReplacementPage, ANewPlayerReplacesEveryCardFromTheGarageThenTheShop) {
  Facility& room = here();
  for (int i = 0; i < 3; i++) placeGpuPC(*world, room, 1 + i, 3);
  for (int i = 0; i < 2; i++) {
    auto card = std::make_unique<Item>(world->registry.get("gpu-470"));
    card->purchase(world->globalState.datum);
    garage().addItem(std::move(card), false);
  }
  Item* newer = catalogueItem("gpu-470");
  const double price = Shop::priceForSale(*newer, world->globalState.datum, world->globalState.scenario.region.hardwarePrices);
  ASSERT_GT(price, 0);
  // Money for two more cards besides what the sold ones bring.
  world->globalState.finance.usd = 2 * price + 1;
  frame(shop());
  choose(catalogueItem("gpu-460"), newer);
  frame(shop());
  EXPECT_EQ(info().matched, 6);
  EXPECT_EQ(info().garageCount, 2);
  click(replaceAllButton);
  for (int i = 0; i < 100 && info().state == 1; i++) frame(shop());
  ASSERT_EQ(info().state, 2);
  EXPECT_EQ(info().replaced, 4) << "two from the garage, two bought";
  EXPECT_EQ(info().refusals["Not enough money"], 2) << "the old cards were worth nothing";
  EXPECT_EQ(garage().countMatchingItems(*world->registry.get("gpu-470"), nullptr, 0), 0);
  int jobs = 0;
  for (Item* item : room.items) jobs += room.jobs.get(jobSetUpHardware, item) != nullptr;
  EXPECT_EQ(jobs, 2) << "employees fit the new cards: one job a PC that got any";
  click(replaceDoneButton);
  EXPECT_FALSE(shop().isVisible());
  EXPECT_EQ(world->globalState.clock.speed, 60) << "Done resumes the game";
}

class ReplacementShots : public ReplacementPageRig {
protected:
  void drawSetUp() {
    placeGpuPC(*world, here(), 2, 2);
    placeGpuPC(*world, here(), 4, 2);
    choose(catalogueItem("gpu-460"), catalogueItem("gpu-470"));
    shop().setSideTab(itGPU);
    pointAt(kNowhere);
    frame(shop());
    frame(shop());
  }
  void drawResult() {
    placeGpuPC(*world, here(), 2, 2);
    placeGpuPC(*world, here(), 4, 2);
    world->globalState.finance.usd = 0;
    choose(catalogueItem("gpu-460"), catalogueItem("gpu-470"));
    shop().setSideTab(itGPU);
    pointAt(kNowhere);
    WindowContext context = world->windowContext();
    ReplacementContext run = context.host.replacementContext();
    ASSERT_EQ(startReplacement(info(), run), "");
    for (int i = 0; i < 50 && info().state == 1; i++) frame(shop());
    frame(shop());
  }
};

TEST_F(ReplacementShots, SetUpPageWithBothBoxesFilled) {
  drawSetUp();
  screen_shots::expectMatchesReference(surface, "replace_setup");
}

TEST_F(ReplacementShots, ResultPageWithRefusals) {
  drawResult();
  EXPECT_EQ(info().refusals.at("Not enough money"), 4);
  screen_shots::expectMatchesReference(surface, "replace_result");
}

// Run by hand (--gtest_also_run_disabled_tests) after a deliberate change of this page or of the art.
TEST_F(ReplacementShots, DISABLED_WriteReferences) {
  drawSetUp();
  screen_shots::writePng(surface, screen_shots::referencePath("replace_setup"));
}

TEST_F(ReplacementShots, DISABLED_WriteResultReference) {
  drawResult();
  screen_shots::writePng(surface, screen_shots::referencePath("replace_result"));
}

// A sold card's menu and the software screen on its PC let go before the card is deleted (ASan would tell).
TEST_F(ReplacementPage, ASoldCardIsLetGoOfByTheMenuAndTheSoftwareScreen) {
  Item* pc = placeGpuPC(*world, here(), 2, 2);
  Item* board = pc->contents[0];
  Item* card = board->contents[1];
  world->popContextMenuForItem(card, board, originFacility);
  ASSERT_EQ(world->contextMenu.getTargetItem(), card);
  world->software.setItem(pc, nullptr, nullptr, world->globalState.datum);
  ASSERT_TRUE(world->software.isOpen());
  world->manipulatedObject.takeItem(card, heldFromFloor);
  choose(catalogueItem("gpu-460"), catalogueItem("gpu-460"));
  WindowContext context = world->windowContext();
  ReplacementContext run = context.host.replacementContext();
  world->manipulatedObject.reset();
  world->manipulatedObject.takeItem(card, heldFromFloor);
  ASSERT_EQ(startReplacement(info(), run), "");
  while (info().state == 1) replaceHardwareStep(info(), run);
  EXPECT_EQ(info().replaced, 2);
  EXPECT_EQ(world->contextMenu.getTargetItem(), nullptr);
  EXPECT_FALSE(world->contextMenu.isVisible());
  EXPECT_FALSE(world->software.isOpen()) << "its rows named the sold cards";
  EXPECT_EQ(world->manipulatedObject.item, nullptr);
  frame(shop());
}
