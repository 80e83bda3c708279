// The world's frame: the gates that hold the simulation, the month's end with its autosave, alerts, the cash
// achievements and the goals polled after the frame's technologies.
#include <cmath>
#include <limits>

#include "objects/catalogue/Skill.h"
#include "objects/company/CompanyEvents.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Challenge.h"
#include "objects/context/GoalIds.h"
#include "objects/world/WorldTestSupport.h"

namespace {

using world_test::at;
using world_test::WorldTest;

class WorldUpdate : public WorldTest {};

TEST_F(WorldUpdate, GatesHoldTheSimulation) {
  startGame(0);
  double start = world.globalState.datum;
  struct {
    const char* what;
    int screenMode;
    double speed;
    bool runs;
  } cases[] = {
      {"running", 0, 1, true},
      {"scenario selection", 1, 1, false},
      {"paused", 0, 0, false},
      {"speed not a number counts as paused", 0, std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const auto& c : cases) {
    world.globalState.datum = start;
    world.screenMode = c.screenMode;
    world.globalState.clock.speed = c.speed;
    world.update(0.5);
    EXPECT_EQ(world.globalState.datum > start, c.runs) << c.what;
    EXPECT_TRUE(std::isfinite(world.globalState.datum)) << c.what;
  }
}

TEST_F(WorldUpdate, UnpaidBillsFromTheTwentiethPauseAndOpenThePhone) {
  startGame(0);
  world.globalState.finance.lastMonthPaid = false;
  world.globalState.finance.lastMonthRent = 500;
  struct {
    int day;
    bool stops;
  } cases[] = {{19, false}, {20, true}, {28, true}};
  for (const auto& c : cases) {
    world.onButtonSpeed(1);
    world.phone.visible = false;
    world.globalState.datum = at(2011, 3, c.day);
    world.update(0.5);
    EXPECT_EQ(world.globalState.clock.speed == 0, c.stops) << c.day;
    EXPECT_EQ(world.phone.visible && world.phone.screen == 4, c.stops) << c.day;
  }
  // The autopilot pays from cash and the game runs on.
  world.autopilot.autopilotBills = 1;
  world.onButtonSpeed(1);
  double cash = world.globalState.getLocalCash();
  world.update(0.5);
  EXPECT_TRUE(world.globalState.finance.lastMonthPaid);
  EXPECT_NEAR(world.globalState.getLocalCash(), cash - world.globalState.getLocalMonthCost(), 0.01);
  EXPECT_EQ(world.globalState.clock.speed, 1);
}

TEST_F(WorldUpdate, AutosaveFollowsTheFrequencySetting) {
  startGame(0);
  // frequency -> months (1 to 12) whose end requests an autosave
  struct {
    int frequency;
    std::vector<int> months;
  } cases[] = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {2, {3, 6, 9, 12}}, {3, {12}}, {0, {}}};
  for (const auto& c : cases) {
    std::vector<int> saved;
    for (int month = 1; month <= 12; month++) {
      world.autosaveFrequencyForTests = c.frequency;
      world.saveMessages.autosaveMessageTimer = 0;
      world.globalState.finance.lastMonthPaid = true;
      world.onButtonSpeed(1);
      // One second before the month ends.
      int nextYear = month == 12 ? 2012 : 2011, nextMonth = month == 12 ? 1 : month + 1;
      world.globalState.datum = at(nextYear, nextMonth, 1, 0) - 0.25;
      world.update(0.5);
      if (world.saveMessages.autosaveMessageTimer == 2) saved.push_back(month);
    }
    EXPECT_EQ(saved, c.months) << "frequency " << c.frequency;
  }
  // A request made while the last message still fades is dropped.
  world.autosaveFrequencyForTests = 1;
  world.saveMessages.autosaveMessageTimer = 0.5f;
  world.globalState.datum = at(2011, 5, 1, 0) - 0.25;
  world.update(0.5);
  EXPECT_EQ(world.saveMessages.autosaveMessageTimer, 0.5f);
}

TEST_F(WorldUpdate, AlertsExpireAfterTwoWeeksAndNewOnesOpenThePhone) {
  startGame(0);
  double now = at(2011, 6, 15);
  world.globalState.datum = now;
  world.globalState.feed.alerts.clear();
  auto alert = [](double datum, int severity, int status) {
    Alert a;
    a.type = alertReminder;
    a.datum = datum;
    a.severity = severity;
    a.status = status;
    return a;
  };
  world.globalState.feed.alerts = {alert(now - 1209601, 1, 0), alert(now - 1209599, 1, 2), alert(now - 10, 3, 0), alert(now - 5, 2, 1),
                                   alert(now + 100, 1, 0)};
  world.updateAlerts();
  ASSERT_EQ(world.globalState.feed.alerts.size(), 4u);
  EXPECT_EQ(world.globalState.feed.alerts[0].datum, now - 1209599);
  EXPECT_EQ(world.phone.alertCount, 2);  // the new critical one and the announced warning; the future one waits
  EXPECT_EQ(world.globalState.feed.alerts[1].status, alertAnnounced);
  EXPECT_EQ(world.globalState.feed.alerts[3].status, alertNew);
  EXPECT_TRUE(world.phone.visible);
  EXPECT_EQ(world.phone.screen, 5);
  // Muted critical alerts with the pop-out option off leave the phone closed.
  world.phone.visible = false;
  world.autopilot.mutedAlertKinds.insert(phoneEventCriticalAlert);
  world.autopilot.phonePopOut = false;
  world.globalState.feed.alerts.push_back(alert(now, 3, 0));
  world.updateAlerts();
  EXPECT_FALSE(world.phone.visible);
}

TEST_F(WorldUpdate, CashAchievements) {
  struct {
    int region;
    int slot;
    double cash;
    int rich, king;
  } cases[] = {
      {0, 1, 999999, 0, 0},   {0, 1, 1000000, 1, 0}, {0, 0, 2000000, 0, 0},  // the demo room's slot earns nothing
      {1, 2, 5000000, 1, 1},  {0, 2, 5000000, 1, 0}, {1, 2, 4999999, 1, 0},
  };
  for (const auto& c : cases) {
    achieved.clear();
    startGame(c.region, c.slot);
    world.globalState.finance.lastMonthPaid = true;
    world.globalState.setMoneyUSD(c.cash);
    world.update(0.01);
    EXPECT_EQ(count("RICH"), c.rich) << c.region << " " << c.slot << " " << c.cash;
    EXPECT_EQ(count("KING"), c.king) << c.region << " " << c.slot << " " << c.cash;
  }
}

TEST_F(WorldUpdate, PauseTwiceResumesTheEarlierSpeedAndUnknownSpeedsChangeNothing) {
  startGame(0);
  world.onButtonSpeed(2);
  world.onButtonSettings(false);
  EXPECT_EQ(world.globalState.clock.speed, 0);
  EXPECT_TRUE(world.esc());
  EXPECT_EQ(world.globalState.clock.speed, 60);
  world.resume(7);
  EXPECT_EQ(world.globalState.clock.speed, 60);
  for (const auto& button : world.hudButtons) {
    if (button->group >= 0 && button->group <= 4) {
      EXPECT_EQ(button->pressed, button->group == 2) << button->group;
    }
  }
}

}  // namespace

namespace {

TEST_F(WorldUpdate, AGoalWaitingOnATechnologyEndsInTheFrameTheTechnologyComes) {
  startGame(0);
  GlobalState& state = world.globalState;
  // Solar panels, researched by nobody, become everyone's on their public date: the goal ends with them.
  state.knowledge.scenarioSkills.insert(techSolarBasic);
  state.knowledge.discoveredTechnologies.erase(techSolarBasic);
  state.knowledge.companyTechnologies.erase(techSolarBasic);
  state.scenario.challenges.clear();
  state.scenario.challenges.push_back(Challenge::createByType(goalSolar));
  const std::string title = state.scenario.challenges.back()->title;
  state.datum = getTechnologyPublicDate(techSolarBasic) - 0.25;
  state.finance.lastMonthPaid = true;
  world.onButtonSpeed(1);
  world.update(0.5);
  ASSERT_TRUE(state.knowledge.discoveredTechnologies.count(techSolarBasic));
  EXPECT_TRUE(state.scenario.challenges.empty()) << title << " ends a frame after its technology";
}

// The phone comes up in front of every window: a new alert while the skills window is open closes it, or the
// skills window would go on taking the pointer over the phone.
TEST_F(WorldUpdate, AnAlertClosesTheSkillsWindowOverWhichThePhoneWouldOpen) {
  startGame(0);
  world.skillUI.show(&world.globalState, nullptr, SDL_Point{300, 200}, skillModeResearchTarget, 0, nullptr);
  ASSERT_TRUE(world.skillUI.isOpen());
  Alert alert;
  alert.type = alertReminder;
  alert.datum = world.globalState.datum - 5;
  alert.severity = 2;
  alert.status = alertNew;
  world.globalState.feed.alerts.push_back(alert);
  world.updateAlerts();
  EXPECT_TRUE(world.phone.visible);
  EXPECT_FALSE(world.skillUI.isOpen());
}

// A won scenario leaves only the scenario-complete page: the goals and the autopilot windows close under it.
TEST_F(WorldUpdate, AWonScenarioClosesTheGoalsAndTheAutopilotWindows) {
  startGame(0);
  world.scenarioGoalsUI.show(&world.globalState, nullptr, SDL_Point{200, 200});
  world.autopilotUI.show(&world.globalState, nullptr, &world.autopilot, SDL_Point{200, 200});
  ASSERT_TRUE(world.scenarioGoalsUI.isOpen());
  ASSERT_TRUE(world.autopilotUI.isOpen());
  world.globalState.scenario.challengeHooks.scenarioWon(true);
  EXPECT_FALSE(world.scenarioGoalsUI.isOpen());
  EXPECT_FALSE(world.autopilotUI.isOpen());
  EXPECT_TRUE(world.pauseWindow.isVisible());
}

}  // namespace
