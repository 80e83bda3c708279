// The facility window on the game screen: the gates of its row buttons and overclock levels, its task stepped
// by the frame while the simulation waits (with the phone in front too), and a facility that goes while shown.
#include <gtest/gtest.h>

#include "MiningTestSupport.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/FacilityStats.h"
#include "objects/items/Backlog.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"

using namespace mining_test;

namespace {


class FacilityWindow : public MiningWorld {
protected:
  void SetUp() override {
    MiningWorld::SetUp();
    world.globalState.getCompanyTech().erase(techGPUmining);
    world.globalState.clock.speed = 60;
  }
  FacilityUI& window() { return world.facilityUI; }
  void open(Facility* facility) { world.openFacilityWindow(facility, SDL_Point{300, 300}); }
  // A hover and then a left click on the widget (row: for the row buttons, level: for the overclock levels).
  void press(int widget, int row = -1, int level = -1) {
    WindowContext context = world.windowContext();
    for (int button : {int(hintHover), int(hintLeftClick)}) {
      world.mouseHints.clear();
      window().pointer.widget = widget;
      window().pointer.row = row;
      window().pointer.overclockLevel = level;
      window().onPointer(SDL_Point{0, 0}, button, context);
    }
  }
  void pcsInRack(int count) {
    std::vector<std::unique_ptr<Item>> pcs;
    for (int i = 0; i < count; i++) pcs.push_back(buildPC("Rig " + std::to_string(i)));
    rackOf(std::move(pcs));
  }
};

}  // namespace

TEST_F(FacilityWindow, RowButtonsRefuseAMissingSkillBeforeMissingHardware) {
  struct Case {
    const char* name;
    int row;
    bool second;
    std::vector<int> skills;  // given before the click
    std::string refusal;      // empty: the task of the kind starts
    int kind;
  };
  const std::string none = "No equipment of that type in the facility.";
  const std::vector<Case> cases = {
      {"GPU target without the technology", facilityRowGPU, false, {}, skillRefusalText(techGPUmining), 0},
      {"GPU target, no card", facilityRowGPU, false, {techGPUmining}, none, 0},
      {"FPGA target without programming", facilityRowFPGA, false, {}, skillRefusalText(skillProgrammingFPGA), 0},
      {"FPGA target, no board", facilityRowFPGA, false, {skillProgrammingFPGA}, none, 0},
      {"CPU overclock without the basic grade", facilityRowCPU, true, {}, skillRefusalText(skillOverclockBasic), 0},
      {"FPGA overclock without its skill", facilityRowFPGA, true, {skillOverclockBasic}, skillRefusalText(skillOverclockingFPGA), 0},
      {"CPU overclock, no processor", facilityRowCPU, true, {skillOverclockBasic}, none, 0},
      {"air conditioners on, none there", facilityRowAirConditioner, false, {}, "", taskPowerUpACs},
      {"air conditioners off, none there", facilityRowAirConditioner, true, {}, "", taskShutDownACs},
  };
  open(hall);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int skill : c.skills) skill > 150 ? grantTech(skill) : giveSkill(skill);
    window().task.reset();
    press(c.second ? facilityWidgetRowSecond : facilityWidgetRowFirst, c.row);
    EXPECT_EQ(world.mouseHints.message, c.refusal);
    EXPECT_EQ(window().task.kind, c.kind);
  }
  EXPECT_EQ(skillRefusalText(techGPUmining).rfind("Required technology:", 0), 0u);
  EXPECT_NE(skillRefusalText(techGPUmining).find(getSkillName(techGPUmining) + ". Learn yourself or train employees."),
            std::string::npos);
}

TEST_F(FacilityWindow, OverclockLevelsNeedTheGradeOfTheirTier) {
  pcsInRack(1);
  open(hall);
  struct Case {
    int percent;
    int needs;  // 0 none
  };
  const Case cases[] = {{0, 0},
                        {10, skillOverclockBasic},   {20, skillOverclockBasic},   {30, skillOverclockAdvanced},
                        {40, skillOverclockAdvanced}, {50, skillOverclockExpert}, {60, skillOverclockExpert}};
  for (int grade : {0, int(skillOverclockBasic), int(skillOverclockAdvanced), int(skillOverclockExpert)}) {
    if (grade) giveSkill(grade);
    for (const Case& c : cases) {
      SCOPED_TRACE("grade " + std::to_string(grade) + ", level " + std::to_string(c.percent));
      window().task.startNewTask(int(taskSelectOverclockFirst) + int(facilityRowCPU));
      press(facilityWidgetOverclockLevel, -1, c.percent);
      const bool allowed = c.needs == 0 || grade >= c.needs;
      EXPECT_EQ(world.mouseHints.message, allowed ? "" : skillRefusalText(c.needs));
      EXPECT_EQ(window().task.kind, int(allowed ? taskSetOverclockFirst : taskSelectOverclockFirst) + int(facilityRowCPU));
      if (allowed) {
        EXPECT_EQ(window().task.overclockPercent, c.percent);
      }
    }
  }
}

// The task steps in the game screen's frame, not in the window's drawing: with the phone in front the window
// is not drawn, yet the task finishes and the game clock stands still until it has.
TEST_F(FacilityWindow, TheFrameStepsTheTaskWithThePhoneInFrontWhileTheClockWaits) {
  grantTech(techGPUmining);
  pcsInRack(3);
  open(hall);
  window().ticks = [] { return 0u; };
  press(facilityWidgetRowFirst, facilityRowGPU);
  ASSERT_TRUE(window().task.isSelectingCoin());
  CoinChoice stop;
  stop.setStopMining();
  window().task.chooseCoin(stop);
  world.globalState.profile.playerSecret = "a rig in the attic";
  world.showPhone(screenHome, 0);
  ASSERT_NE(world.frontWindow(), &window());
  const double before = world.globalState.datum;
  int frames = 0;
  while (window().task.isProcessing() && frames < 50) {
    world.update(0.016);
    frames++;
    EXPECT_EQ(world.globalState.datum, before);
  }
  EXPECT_TRUE(window().task.isDone());
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(window().task.infos.at("Already had no mining"), 6);
  world.update(0.016);
  EXPECT_GT(world.globalState.datum, before) << "the simulation runs again once every item was stepped";
}

// The window watches its facility: once the facility is gone nothing of it is touched (ASan).
TEST_F(FacilityWindow, AFacilityThatGoesWhileItsTaskRunsIsNeverTouched) {
  Facility* annex = world.globalState.addFacility();
  annex->setSize(8, 8, 6);
  annex->addBuilding(0, 0, 8, 8, 3);
  world.setupObject(annex, "ac", 0, 2, 2, 0);
  open(annex);
  ASSERT_TRUE(window().isVisible());
  press(facilityWidgetRowFirst, facilityRowAirConditioner);
  ASSERT_TRUE(window().task.isProcessing());
  std::unique_ptr<Facility> gone(annex);
  world.globalState.removeFacility(annex);
  gone.reset();
  EXPECT_EQ(window().facility(), nullptr);
  world.update(0.016);
  EXPECT_FALSE(window().task.isProcessing());
  press(facilityWidgetRowFirst, facilityRowAirConditioner);
  EXPECT_EQ(window().task.kind, taskNone) << "a click on a gone facility does nothing";
  WindowContext context = world.windowContext();
  window().drawInFront(nullptr, SDL_Point{0, 0}, 0.016f, context);
  EXPECT_FALSE(window().isVisible());
}

TEST_F(FacilityWindow, SellingTheShownFacilityClosesTheWindow) {
  Facility* annex = world.globalState.addFacility();
  open(annex);
  world.removeFacility(annex);
  EXPECT_FALSE(window().isVisible());
}

TEST_F(FacilityWindow, TheWindowOpensForAFacilityTheCompanyHolds) {
  world.openFacilityWindow(hall, SDL_Point{10, 10});
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().facility(), hall);
  window().close();
  Facility stranger;
  world.openFacilityWindow(&stranger, SDL_Point{10, 10});
  EXPECT_FALSE(window().isVisible());
}

// The task's installs and targets reach the game screen's challenge checks: WinOS completes its challenge, a
// new target passes the coin's nick (not its ticker).
TEST_F(FacilityWindow, AnInstallAndANewTargetCompleteTheirChallenges) {
  grantTech(techGPUmining);
  GlobalState& state = world.globalState;
  state.setMoneyUSD(100000);
  pcsInRack(1);
  for (Item* item : hall->items)
    item->recursiveIterate([](Item& part) {
      if (part.type() && part.type()->type == itHDD) part.customData.erase("os");
      return true;
    });
  state.scenario.challenges.clear();
  state.scenario.challengeCompleted.clear();
  state.scenario.challenges.push_back(Challenge::createByType(goalInstallWinOS));
  state.scenario.challenges.push_back(Challenge::createByType(goalMiningTargetOnCpu));
  open(hall);
  window().ticks = [] { return 0.0; };
  press(facilityWidgetInstallWinOS);
  for (int i = 0; i < 5 && window().task.isProcessing(); i++) world.update(0.016);
  EXPECT_EQ(window().task.infos.count("Installation task started"), 1u);
  EXPECT_EQ(state.scenario.challengeCompleted.count(goalInstallWinOS), 1u);

  Coin* batica = nullptr;
  for (Coin& coin : state.coinMarket.coins)
    if (coin.nick == "Batica") batica = &coin;
  ASSERT_NE(batica, nullptr);
  // The drives now carry WinOS (being installed): the cards are refused; with the install done they are set.
  for (Item* item : hall->items)
    item->recursiveIterate([](Item& part) {
      part.backlog.remove(jobInstallWinOS);
      return true;
    });
  window().task.reset();
  window().collectStats();
  press(facilityWidgetRowFirst, facilityRowGPU);
  CoinChoice choice;
  choice.setCoin(*batica);
  window().task.chooseCoin(choice);
  for (int i = 0; i < 5 && window().task.isProcessing(); i++) world.update(0.016);
  EXPECT_EQ(window().task.infos.count("New mining target set"), 1u) << FacilityTask::countedLines(window().task.warnings);
  EXPECT_EQ(state.scenario.challengeCompleted.count(goalMiningTargetOnCpu), 1u);
}
