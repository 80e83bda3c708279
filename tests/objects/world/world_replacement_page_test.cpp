// The hardware replacement page in front of the whole game screen on a software renderer: what the game screen
// does for the page (the facility window opened from its result, the speed before the screen resumed, the sold
// parts let go of by the menu, the software screen and the hand) and the reference pictures, whose items the game
// screen draws. (The page by itself on the recording host: tests/objects/windows/shop/replacement_page_test.cpp.)
#include <gtest/gtest.h>

#include "ReplacementPageRig.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "support/ScreenShots.h"

using namespace replacement_page_test;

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

class WorldReplacementPage : public ReplacementPageRig {};

TEST_F(WorldReplacementPage, SoftwareAndMiningOpensTheFacilityWindowAndClosesTheShop) {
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
TEST_F(WorldReplacementPage, ANewPlayerReplacesEveryCardFromTheGarageThenTheShop) {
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
TEST_F(WorldReplacementPage, ASoldCardIsLetGoOfByTheMenuAndTheSoftwareScreen) {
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
