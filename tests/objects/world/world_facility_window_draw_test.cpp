// The facility window drawn for real in front of the whole game screen on a software canvas over a started game
// (the World's task hooks, its update stepping the task, its placing of objects and its dispatch): the idle view
// of a mixed facility and a task view with information and warnings (reference pictures), and a new player's first
// use: "Install Linux" on computers without a system, then "SET TARGET" on the graphics cards and "Go back".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "objects/facility/Facility.h"
#include "InFrontWorldWindowRig.h"

using namespace world_window_test;

namespace {

class FacilityWindowDrawn : public InFrontWorldWindowRig<&World::facilityUI> {
protected:
  void SetUp() override {
    InFrontWorldWindowRig::SetUp();
    hall = world->globalState.getCurrentFacility();
    ASSERT_NE(hall, nullptr);
    world->globalState.getCompanyTech()[techGPUmining] = getLearningDuration(techGPUmining);
    window().ticks = [] { return 0u; };
  }
  void open() {
    world->openFacilityWindow(hall, SDL_Point{640, 360});
    settle();
  }
  // Draws with the pointer on the rectangle's centre, then clicks there through the game's dispatch.
  void clickOn(const SDL_Rect& r) {
    ASSERT_GT(r.w, 0) << "the control was not drawn";
    const SDL_Point centre{r.x + r.w / 2, r.y + r.h / 2};
    frameAt(centre);
    world->onMouseAction(centre, hintLeftClick);
  }
  // Game frames until the task no longer processes.
  void runTask() {
    for (int i = 0; i < 100 && window().task.isProcessing(); i++) {
      world->update(0.016);
      frameAt(kNowhere);
    }
    ASSERT_TRUE(window().task.isDone());
  }
  Item* add(Item& parent, const std::string& key) {
    Object* type = world->registry.get(key);
    EXPECT_NE(type, nullptr) << key;
    return parent.contents.push_back(std::make_unique<Item>(type));
  }
  std::unique_ptr<Item> pc(bool withOS) {
    auto made = std::make_unique<Item>(world->registry.get("caseBlack"));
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
    Item* rack = world->setupObject(hall, "rack2x1x45U", 0, x, y, 0);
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
    rack->powerUp(true, true, world->globalState.datum);
    hall->recomputeHashRate(rack, true);
    return rack;
  }
  std::string firstOfSubtype(int subtype) {
    for (auto& [key, object] : world->registry.objects)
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
      Item* placed = world->setupObject(hall, key, 0, subtype == stASIC ? 8 : 10, 6, 0);
      ASSERT_NE(placed, nullptr) << key;
      placed->powerUp(true, true, world->globalState.datum);
    }
    Item* on = world->setupObject(hall, "ac", 0, 2, 8, 0);
    Item* off = world->setupObject(hall, "ac", 0, 4, 8, 0);
    ASSERT_TRUE(on && off);
    on->powerUp(true, false, world->globalState.datum);
    off->changePowered(0, world->globalState.datum);
  }

  Facility* hall = nullptr;
};

}  // namespace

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

// The facility list's row of the shown facility is drawn pressed and still takes the pointer: its menu's
// "Software and mining" opens the window for it.
TEST_F(FacilityWindowDrawn, TheShownFacilitysRowOpensTheWindowFromItsMenu) {
  const SDL_Point row{1150, 350};
  pointAt(row);
  SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
  SDL_RenderClear(renderer);
  world->draw(camera.get(), 0.016f);
  ASSERT_EQ(world->hoveredFacility, hall) << "the pointer lies on the first row of the facility list";
  EXPECT_TRUE(world->onMouseAction(row, hintRightClick));
  ContextMenuItem* software = nullptr;
  for (ContextMenuItem& entry : world->contextMenu.entries)
    if (entry.label == "Software and mining") software = &entry;
  ASSERT_NE(software, nullptr);
  MenuCallback action = software->onLeftClick;
  action(*world);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().facility(), hall);
}
