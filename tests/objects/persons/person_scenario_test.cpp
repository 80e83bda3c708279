// Persons at work in a small scripted facility run by the company state: walking, jobs, sleep, shifts, research, warnings.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/CircularLog.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/PersonTestSupport.h"

namespace {

using namespace persons_test;

class PersonScenarioTest : public SmallFacility {
protected:
  // A PC in a 2 x 1 rack at (x, y) with a WinOS install of `work` seconds registered on it.
  Item* rackWithInstall(int x, int y, double work, bool powered = true) {
    Item* rack = place("rack2x1x45U", x, y);
    Item* pc = addTo(*rack, items_test::buildPC().release());
    if (powered) pc->powerUp(true, true, state.datum);
    home->registerJob(Job(jobInstallWinOS, pc, GridLocation{x, y}), work);
    return pc;
  }
};

// Straight steps take 0.25 s a tile; the steps (1, -1) and (-1, 1) go at 2.8 tiles a second.
TEST_F(PersonScenarioTest, WalksToAJobAtTheStraightAndDiagonalSpeeds) {
  Item* pc = rackWithInstall(8, 1, 600);
  Person& straight = hire(personFounder, 1, 1, "Straight");
  straight.addSkill(skillWindowsUser);
  run(0.75);
  EXPECT_DOUBLE_EQ(straight.x, 4);  // three tiles in 0.75 s
  EXPECT_DOUBLE_EQ(straight.y, 1);
  run(0.75);
  EXPECT_DOUBLE_EQ(straight.x, 7);  // next to the rack after 1.5 s, and stopped there
  EXPECT_FALSE(straight.isWalking());
  EXPECT_EQ(straight.currentJobItem, pc);

  SmallFacility::TearDown();
  SmallFacility::SetUp();
  rackWithInstall(8, 1, 600);
  Person& diagonal = hire(personFounder, 1, 8, "Diagonal");
  diagonal.addSkill(skillWindowsUser);
  run(1.0);
  EXPECT_NEAR(diagonal.x, 1 + 2.8, 1e-9);
  EXPECT_NEAR(diagonal.y, 8 - 2.8, 1e-9);
  EXPECT_EQ(diagonal.walkDirection, (GridLocation{1, -1}));
  double start = state.datum - 1.0;
  runUntil(start + 6 / 2.8 - 0.01);
  EXPECT_LT(diagonal.x, 7);
  runUntil(start + 6 / 2.8 + 0.01);
  EXPECT_EQ(diagonal.x, 7);  // six diagonal tiles in 6 / 2.8 s, next to the rack
  EXPECT_EQ(diagonal.y, 2);
  EXPECT_FALSE(diagonal.isWalking());
}

// The install of 600 s starts when the person stands next to the rack (1.5 s) and ends 600 s later.
TEST_F(PersonScenarioTest, TakesAnInstallJobAndFinishesIt) {
  Item* pc = rackWithInstall(8, 1, 600);
  Person& worker = hire(personFounder, 1, 1);
  worker.addSkill(skillWindowsUser);
  double start = state.datum;
  run(1.0);
  ASSERT_NE(home->jobs.get(jobInstallWinOS, pc), nullptr);
  EXPECT_EQ(home->jobs.get(jobInstallWinOS, pc)->getAssigned(), &worker);
  runUntil(start + 601.25);
  ASSERT_NE(home->jobs.get(jobInstallWinOS, pc), nullptr);
  EXPECT_NEAR(pc->backlog.get(jobInstallWinOS)->spent, 599.75, 1e-6);
  runUntil(start + 602);
  EXPECT_EQ(home->jobs.get(jobInstallWinOS, pc), nullptr);
  EXPECT_EQ(pc->backlog.get(jobInstallWinOS), nullptr);
  EXPECT_EQ(worker.currentJobItem, nullptr);
}

// A switched-off PC: the install makes no progress and the person shows why.
TEST_F(PersonScenarioTest, AnInstallOnASwitchedOffPCWarnsAndWaits) {
  Item* pc = rackWithInstall(3, 1, 600, false);
  Person& worker = hire(personFounder, 2, 2);
  worker.addSkill(skillWindowsUser);
  run(30);
  EXPECT_EQ(pc->backlog.get(jobInstallWinOS)->spent, 0);
  EXPECT_EQ(worker.error, "PC needs to be powered on!");
  EXPECT_EQ(worker.errorCode, 6);
}

// After 16 hours awake (researching the support technology, which never ends) the founder walks to the bed
// and sleeps 8 hours; the sleep takes a day off the count.
TEST_F(PersonScenarioTest, SleepsAfterSixteenHoursAwake) {
  Item* bed = place("bed", 10, 8);
  Item* desk = placeDesk("deskred", 3, 2);
  Person& founder = hire(personFounder, 2, 5);
  founder.currentResearch = techSupport;
  double start = state.datum;
  runUntil(start + kMaxAwake - 60, 60);
  EXPECT_EQ(founder.currentJobType, jobResearch);
  EXPECT_EQ(founder.currentJobItem, desk);
  EXPECT_EQ(home->jobs.get(jobSleep, bed), nullptr);
  runUntil(start + kMaxAwake + 120, 1);
  EXPECT_EQ(founder.currentJobType, jobSleep);
  ASSERT_NE(home->jobs.get(jobSleep, bed), nullptr);
  EXPECT_GT(founder.sleepTime, 0);
  EXPECT_LT(founder.sleepTime, 120);
  EXPECT_TRUE(bed->isWithinGrownFootprint(static_cast<int>(founder.x), static_cast<int>(founder.y)));
  double slept = founder.sleepTime;
  runUntil(start + kMaxAwake + 120 + kMaxSleep - slept - 5, 60);
  EXPECT_GT(founder.sleepTime, kMaxSleep - 10);
  runUntil(state.datum + 10, 1);
  EXPECT_EQ(founder.sleepTime, 0);
  EXPECT_EQ(home->jobs.get(jobSleep, bed), nullptr);
  EXPECT_LT(founder.timeSinceLastRest, 600);  // 24 h 2 min awake and asleep, less the day's credit
  EXPECT_GT(founder.timeSinceLastRest, 0);
}

// A day-shift employee researching at a desk leaves at 17:00 by the door, stays home until 09:00 and comes back to it.
TEST_F(PersonScenarioTest, GoesHomeAfterTheShiftAndComesBack) {
  placeDesk("deskred", 6, 4);
  Person& employee = hire(personEmployee, 6, 7);
  employee.currentResearch = skillConstructionExpert;  // months of work
  employee.timeSinceLastRest = 3600;
  auto progress = [&employee] { return employee.getSkillResearchProgress(skillConstructionExpert); };
  runUntil(kMidnight + 17 * kHour - 1, 30);
  EXPECT_EQ(employee.stayHomeUntil, 0);
  EXPECT_EQ(employee.currentJobType, jobResearch);
  runUntil(kMidnight + 17 * kHour + 60, 0.5);
  EXPECT_EQ(employee.currentJobType, jobGoHome);
  EXPECT_DOUBLE_EQ(employee.x, 0);  // the door's first walkable tile
  EXPECT_DOUBLE_EQ(employee.y, 5);
  EXPECT_DOUBLE_EQ(employee.stayHomeUntil, kMidnight + 86400 + 9 * kHour);
  double atHome = progress();
  runUntil(kMidnight + 86400 + 8 * kHour + 52 * 60, 300);
  EXPECT_EQ(employee.timeSinceLastRest, 0);  // rested at home
  EXPECT_TRUE(Person::isHourInShift(8 + 52 / 60.0, employee.shift));  // inside the shift's margin, still at home
  runUntil(kMidnight + 86400 + 9 * kHour - 1, 1);
  EXPECT_EQ(progress(), atHome);
  runUntil(kMidnight + 86400 + 9 * kHour + 60, 1);
  EXPECT_EQ(employee.currentJobType, jobResearch);  // back at the desk from 09:00
  EXPECT_GT(progress(), atHome + 50);
}

// Research at the deluxe workstation (+50 %) runs at 1.5 seconds of progress per second and ends with the skill.
TEST_F(PersonScenarioTest, ResearchesAtADeskWithItsBonus) {
  Item* desk = placeDesk("desk", 8, 4);
  Person& founder = hire(personFounder, 8, 7);
  founder.currentResearch = skillLinuxUserAdvanced;
  founder.addSkill(skillLinuxUser);
  double need = getLearningDuration(skillLinuxUserAdvanced);
  founder.skills[skillLinuxUserAdvanced] = need - 3000;  // the last 3000 s of it
  run(20);
  EXPECT_EQ(founder.currentJobItem, desk);
  double progress = founder.getSkillResearchProgress(skillLinuxUserAdvanced);
  ASSERT_GT(progress, need - 3000);
  run(1000);
  EXPECT_NEAR(founder.getSkillResearchProgress(skillLinuxUserAdvanced) - progress, 1500, 1e-6);
  double left = need - founder.getSkillResearchProgress(skillLinuxUserAdvanced);
  run(left / 1.5 - 1, 10);
  EXPECT_FALSE(founder.hasSkill(skillLinuxUserAdvanced));
  run(2, 0.25);
  EXPECT_TRUE(founder.hasSkill(skillLinuxUserAdvanced));
  EXPECT_EQ(founder.currentResearch, 0);
  ASSERT_FALSE(state.feed.alerts.empty());
  EXPECT_EQ(state.feed.alerts.back().type, alertResearchComplete);
}

// The warning is the text of the highest status code any candidate raised.
TEST_F(PersonScenarioTest, WarningsFollowTheHighestStatusCode) {
  struct Case {
    const char* what;
    void (*setup)(PersonScenarioTest&);
    int subType;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {"no bed", [](PersonScenarioTest&) {}, stBed, 0, "Cannot find a bed!"},
      {"hot and noisy beds",
       [](PersonScenarioTest& t) {
         Item* hot = t.place("bed", 4, 1);
         t.home->getTileAt(hot->posX, hot->posY)->heat.set(1, 1, 30);
         Item* loud = t.place("bed", 4, 6);
         t.home->getTileAt(loud->posX + 1, loud->posY)->noise.set(1, 1, 70);
       },
       stBed, 15, "Cannot sleep because of all the noise! (limit 60dB)"},
      {"hot bed only",
       [](PersonScenarioTest& t) {
         Item* hot = t.place("bed", 4, 1);
         t.home->getTileAt(hot->posX, hot->posY)->heat.set(1, 1, 30);
       },
       stBed, 14, "Cannot sleep because it's too hot!"},
      {"no desk", [](PersonScenarioTest&) {}, stDesk, 0, "Cannot find a workstation!"},
      {"desk without PC and desk without OS",
       [](PersonScenarioTest& t) {
         items_test::PCParts noPC;
         noPC.pc.clear();
         t.placeDesk("deskred", 4, 1, noPC);
         items_test::PCParts noOS;
         noOS.os.clear();
         t.placeDesk("deskred", 4, 6, noOS);
       },
       stDesk, 5, "Workstation PC needs an operating system!"},
      {"cold desk",
       [](PersonScenarioTest& t) {
         Item* desk = t.placeDesk("deskred", 4, 6);
         for (int i = 0; i < 2; i++)
           for (int j = 0; j < 2; j++) t.home->getTileAt(desk->posX + i, desk->posY + j)->heat.set(1, 1, -20);
       },
       stDesk, 16, "Cannot concentrate because it's too cold!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallFacility::TearDown();
    SmallFacility::SetUp();
    c.setup(*this);
    Person& founder = hire(personFounder, 10, 10);
    if (c.subType == stBed) founder.timeSinceLastRest = kMaxAwake + 1;
    else founder.currentResearch = skillLinuxUserAdvanced;
    run(1);
    EXPECT_EQ(founder.errorCode, c.code);
    EXPECT_EQ(founder.error, c.text);
  }
}

// A failed workstation search with a code of 2 or more points the person at the desk that raised it.
TEST_F(PersonScenarioTest, AFailedDeskSearchPointsAtTheProblemDesk) {
  items_test::PCParts noPC;
  noPC.pc.clear();
  placeDesk("deskred", 4, 1, noPC);
  items_test::PCParts noOS;
  noOS.os.clear();
  placeDesk("deskred", 4, 6, noOS);
  Person& founder = hire(personFounder, 10, 10);
  founder.currentResearch = skillLinuxUserAdvanced;
  run(1);
  EXPECT_EQ(founder.walkTarget, (GridLocation{4, 6}));
}

}  // namespace
