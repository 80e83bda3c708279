// The facility window drawn for real on a software canvas over a started game, on the recording host: the idle
// view of a mixed facility and a task view with information and warnings (reference pictures), and a new player's
// first use: "Install Linux" on computers without a system, then "SET TARGET" on the graphics cards and "Go back".
// (The facility list's menu opening the window: tests/objects/world/world_facility_row_menu_test.cpp.)
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../WindowCanvasRig.h"
#include "objects/company/NewGame.h"
#include "objects/facility/Facility.h"
#include "objects/software/Software.h"
#include "objects/windows/facility/FacilityUI.h"

using namespace window_test;

namespace facility_ui_draw_test {

class FacilityWindowDrawn : public InFrontWindowRig<FacilityUI> {
protected:
  void SetUp() override {
    InFrontWindowRig::SetUp();
    hall = state().getCurrentFacility();
    ASSERT_NE(hall, nullptr);
    state().getCompanyTech()[techGPUmining] = getLearningDuration(techGPUmining);
    window().ticks = [] { return 0u; };
  }
  // Opened as the game screen opens it, the employees' installs priced like the software screen's (the game
  // screen's check of the mining challenges left out).
  void open() {
    FacilityTaskHooks hooks;
    hooks.installMinutes = [](int driveSubtype) { return Software::getInstallTimeMinutes(driveSubtype, false); };
    hooks.windowsPriceUSD = Software::getWindowsPriceUSD();
    window().show(&state(), assets.get(), SDL_Point{640, 360}, hall, hooks);
    settle();
  }
  // Draws with the pointer on the rectangle's centre, then clicks there.
  void clickOn(const SDL_Rect& r) {
    ASSERT_GT(r.w, 0) << "the control was not drawn";
    const SDL_Point centre{r.x + r.w / 2, r.y + r.h / 2};
    frameAt(centre);
    act(centre, hintLeftClick);
  }
  // Frames that step the task, as the game screen's frame does, until it no longer processes.
  void runTask() {
    for (int i = 0; i < 100 && window().task.isProcessing(); i++) {
      window().stepTask();
      frameAt(kNowhere);
    }
    ASSERT_TRUE(window().task.isDone());
  }
  Item* add(Item& parent, const std::string& key) {
    Object* type = registry.get(key);
    EXPECT_NE(type, nullptr) << key;
    return parent.contents.push_back(std::make_unique<Item>(type));
  }
  std::unique_ptr<Item> pc(bool withOS) {
    auto made = std::make_unique<Item>(registry.get("caseBlack"));
    Item* board = add(*made, "mboard-atx4-9-2");
    add(*board, "cpu-7-12gen");
    add(*board, "ram-ddr4-16gb");
    add(*board, "gpu-1060");
    add(*board, "gpu-1060");
    Item* drive = add(*made, "hdd-2TB");
    if (withOS) drive->customData["os"] = "LinuxOS";
    add(*made, "psu-700-80-18");
    return made;
  }
  // A powered rack of PCs on the floor (the first `withOS` of them with a system).
  Item* rackAt(int x, int y, int pcs, int withOS) {
    Item* rack = setupStartObject(state(), registry, hall, "rack2x1x45U", 0, x, y, 0);
    EXPECT_NE(rack, nullptr);
    for (int i = 0; i < pcs; i++) {
      std::unique_ptr<Item> made = pc(i < withOS);
      PlacementCheck space = rack->findRackSpace(made->type(), nullptr);
      EXPECT_TRUE(space.allowed) << space.reason;
      made->posX = space.posX;
      made->posY = space.posY;
      made->posH = space.posH;
      rack->contents.push_back(std::move(made));
    }
    rack->powerUp(true, true, state().datum);
    hall->recomputeHashRate(rack, true);
    return rack;
  }
  std::string firstOfSubtype(int subtype) {
    for (auto& [key, object] : registry.objects)
      if (object.subtype == subtype && !object.hashRate.empty()) return key;
    return std::string();
  }
  // A mixed facility: racks of PCs, an ASIC and an FPGA miner, two air conditioners (one off).
  void mixedFacility() {
    rackAt(2, 2, 3, 3);
    rackAt(5, 2, 2, 0);
    for (int subtype : {int(stASIC), int(stFPGA)}) {
      const std::string key = firstOfSubtype(subtype);
      ASSERT_FALSE(key.empty()) << subtype;
      Item* placed = setupStartObject(state(), registry, hall, key, 0, subtype == stASIC ? 8 : 10, 6, 0);
      ASSERT_NE(placed, nullptr) << key;
      placed->powerUp(true, true, state().datum);
    }
    Item* on = setupStartObject(state(), registry, hall, "ac", 0, 2, 8, 0);
    Item* off = setupStartObject(state(), registry, hall, "ac", 0, 4, 8, 0);
    ASSERT_TRUE(on && off);
    on->powerUp(true, false, state().datum);
    off->changePowered(0, state().datum);
  }

  Facility* hall = nullptr;
};

TEST_F(FacilityWindowDrawn, TheIdleViewOfAMixedFacility) {
  mixedFacility();
  open();
  for (int row = 0; row < kFacilityRowCount; row++) {
    SCOPED_TRACE(row);
    EXPECT_GT(window().firstButtons[row].w, 0);
    EXPECT_EQ(window().secondButtons[row].w > 0, row != facilityRowStorage) << "drives have no OVERCLOCK";
  }
  EXPECT_EQ(facilityRowSummary(window().rows[facilityRowAirConditioner]), "Powered (1), 1 is turned off.");
  // "None" is the facility's choice: drawn pressed, it records no hover.
  ASSERT_EQ(hall->building.defaultOS, 0);
  const SDL_Rect none = window().widgetRects[facilityWidgetDefaultNone];
  frameAt(SDL_Point{none.x + none.w / 2, none.y + none.h / 2});
  EXPECT_EQ(window().pointer.widget, facilityWidgetNone);
  const SDL_Rect linux = window().widgetRects[facilityWidgetDefaultLinux];
  clickOn(linux);
  EXPECT_EQ(hall->building.defaultOS, 1);
  frameAt(kNowhere);
  expectMatchesReference(surface, "facility-window-idle");
}

TEST_F(FacilityWindowDrawn, ATaskViewWithInformationAndWarnings) {
  mixedFacility();
  open();
  clickOn(window().firstButtons[facilityRowGPU]);
  ASSERT_TRUE(window().task.isSelectingCoin());
  frameAt(kNowhere);
  writePng(surface, shotPath("facility-window-coins"));
  // The first coin of the selector (below "Stop mining").
  const SDL_Rect stop = window().widgetRects[facilityWidgetStopMining];
  clickOn(SDL_Rect{stop.x, stop.y + stop.h + 1, stop.w, stop.h});
  ASSERT_TRUE(window().task.isSettingMiningTarget()) << window().task.kind;
  runTask();
  EXPECT_GT(window().task.infos.count("New mining target set"), 0u);
  EXPECT_EQ(window().task.warnings.at("No OS. Operating system is required."), 4);
  // Every item is stepped: "Go back" is offered while the heat work of the change still waits.
  ASSERT_GT(hall->heatUpdater.count(), 0u);
  frameAt(kNowhere);
  EXPECT_GT(window().widgetRects[facilityWidgetGoBack].w, 0);
  expectMatchesReference(surface, "facility-window-task");
}

TEST_F(FacilityWindowDrawn, ANewPlayerInstallsLinuxThenSetsTheCardsTarget) {
  Item* bare = rackAt(2, 2, 2, 0);
  rackAt(5, 2, 2, 2);
  open();
  clickOn(window().widgetRects[facilityWidgetInstallLinux]);
  ASSERT_EQ(window().task.kind, taskInstallLinux);
  runTask();
  bare->recursiveIterate([](Item& item) {
    if (item.type() && item.type()->type == itHDD) {
      EXPECT_EQ(item.customData["os"], "LinuxOS");
    }
    return true;
  });
  EXPECT_EQ(window().task.infos.at("Installation task started"), 2);
  EXPECT_EQ(window().task.infos.at("Already has operating system"), 2);
  for (int i = 0; i < 50 && hall->heatUpdater.count() > 0; i++) hall->processHeatUpdate(0, {});
  frameAt(kNowhere);
  writePng(surface, shotPath("facility-window-installed"));
  clickOn(window().widgetRects[facilityWidgetGoBack]);
  ASSERT_EQ(window().task.kind, taskNone);

  frameAt(kNowhere);
  clickOn(window().firstButtons[facilityRowGPU]);
  frameAt(kNowhere);
  const SDL_Rect stop = window().widgetRects[facilityWidgetStopMining];
  frameAt(SDL_Point{stop.x + stop.w / 2, stop.y + stop.h + 1 + stop.h / 2});
  const std::string ticker = window().pointer.coin.ticker;
  ASSERT_FALSE(ticker.empty());
  clickOn(SDL_Rect{stop.x, stop.y + stop.h + 1, stop.w, stop.h});
  runTask();
  EXPECT_EQ(window().task.infos.at("New mining target set"), 4) << "the cards of the computers with a system";
  frameAt(kNowhere);
  clickOn(window().widgetRects[facilityWidgetGoBack]);
  EXPECT_EQ(facilityRowSummary(window().rows[facilityRowGPU]).rfind(ticker + " (4)", 0), 0u)
      << facilityRowSummary(window().rows[facilityRowGPU]);
  frameAt(kNowhere);
  writePng(surface, shotPath("facility-window-after"));
}

}  // namespace facility_ui_draw_test
