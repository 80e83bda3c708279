// The small rules of a person's day and walk: task lists by kind, shifts, the awake text, figure directions, centring.
#include <gtest/gtest.h>

#include <vector>

#include "objects/persons/PersonTestSupport.h"

namespace {

using namespace persons_test;

class PersonRulesTest : public SmallFacility {};

TEST_F(PersonRulesTest, DefaultTaskListsByKind) {
  struct Case {
    int kind;
    std::vector<int> jobTypes;
  } cases[] = {
      {personFounder, {jobSleep, jobConstruction, jobSetUpMovedObjects, jobSetUpHardware, jobInstallLinux, jobInstallWinOS, jobResearch}},
      {personEmployee,
       {jobSleep, jobGoHome, jobConstruction, jobSetUpMovedObjects, jobSetUpHardware, jobInstallLinux, jobInstallWinOS, jobResearch}},
      {personTestSubject, {jobSleep}},
      {personAuditor, {jobSleep, jobGoHome, jobResearch}},
  };
  for (const Case& c : cases) {
    Person person(c.kind, company());
    std::vector<int> jobTypes;
    for (const Task& task : person.tasks) jobTypes.push_back(task.jobType);
    EXPECT_EQ(jobTypes, c.jobTypes) << c.kind;
  }
  Person auditor(personAuditor, company());
  EXPECT_TRUE(auditor.hasSkill(skillWindowsUser) && auditor.hasSkill(skillLinuxUser) && auditor.hasSkill(skillAuditor));
  Person employee(personEmployee, company());
  EXPECT_NE(employee.hasSkill(skillWindowsUser), employee.hasSkill(skillLinuxUser));  // exactly one of the two
  // Moving a task past either end changes nothing.
  employee.moveTask(0, -1);
  employee.moveTask(7, 1);
  EXPECT_EQ(employee.tasks.front().jobType, jobSleep);
  EXPECT_EQ(employee.getTaskByIndex(8), nullptr);
  EXPECT_EQ(employee.getTaskByIndex(-1), nullptr);
}

TEST_F(PersonRulesTest, ShiftsAndTheNextShiftStart) {
  struct Case {
    int shift;
    double hour;
    bool inside;
  } hours[] = {
      {1, 8.84, false}, {1, 8.86, true}, {1, 16.99, true}, {1, 17.0, false},
      {2, 16.86, true}, {2, 23.5, true}, {2, 0.99, true},  {2, 1.0, false},
      {0, 0.86, true},  {0, 8.99, true}, {0, 9.0, false},  {0, 0.84, false},
  };
  for (const Case& c : hours) EXPECT_EQ(Person::isHourInShift(c.hour, c.shift), c.inside) << c.shift << " " << c.hour;

  struct Start {
    int shift;
    double at;        // hours after Monday midnight
    double expected;  // hours after Monday midnight
  } starts[] = {
      {2, 1.5, 17},        // the night shift reaching the door at 01:30 comes back the same evening
      {2, 16, 24 + 17},    // at 16:00 (within two hours of the start) the next day
      {1, 17 + 5 / 60.0, 24 + 9},
      {0, 9.5, 24 + 1},
  };
  for (const Start& c : starts) {
    Person person(personEmployee, company());
    person.shift = c.shift;
    person.setShiftStart(kMidnight + c.at * kHour);
    EXPECT_DOUBLE_EQ(person.stayHomeUntil, kMidnight + c.expected * kHour) << c.shift << " " << c.at;
  }
}

TEST_F(PersonRulesTest, AwakeAndAsleepText) {
  Person person(personFounder, company());
  person.timeSinceLastRest = 30000;
  person.sleepTime = 900;
  EXPECT_EQ(person.getAwakeSleepString(), "08:05:00 awake, 00:15:00 asleep");
}

TEST_F(PersonRulesTest, FigureDirectionsOfSteps) {
  const GridLocation steps[] = {{1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
  for (int d = 0; d < 8; d++) EXPECT_EQ(Person::getAnimationDirection(steps[d].x, steps[d].y), d);
  EXPECT_EQ(Person::getAnimationDirection(0, 0), 0);
  EXPECT_EQ(Person::getAnimationDirection(2, 0), 0);
}

// Told to stop half-way from (3, 4) to (4, 4), the person finishes the step and walks back to (3, 4).
TEST_F(PersonRulesTest, CentringHalfWayFinishesTheStepAndComesBack) {
  Person& person = hire(personFounder, 3, 4);
  person.facility = home;
  person.setWalkTarget(4, 4);
  ASSERT_EQ(person.keepGoingAfterTile(), 1);  // one tile: no route search needed
  EXPECT_EQ(person.move(0.125), 0.125);
  EXPECT_EQ(person.x, 3.5);
  EXPECT_TRUE(person.needsCenteringOnTile());
  EXPECT_EQ(person.walkTarget, (GridLocation{3, 4}));
  EXPECT_TRUE(person.isWalking());
  EXPECT_DOUBLE_EQ(person.move(1), 0.375);  // on to (4, 4), then back to (3, 4) and stop
  EXPECT_EQ(person.x, 3);
  EXPECT_FALSE(person.isWalking());
  EXPECT_EQ(person.keepGoingAfterTile(), 2);
}

// An enclosed target: no route, a warning, and the person waits where it is.
TEST_F(PersonRulesTest, AnEnclosedTargetGivesNoPathToTarget) {
  for (int dx = -1; dx <= 1; dx++)
    for (int dy = -1; dy <= 1; dy++)
      if (dx || dy) place("rack2x1x45U", 10 + dx * 2, 6 + dy, 0);
  Person& person = hire(personFounder, 3, 3);
  person.facility = home;
  person.setWalkTarget(10, 6);
  EXPECT_EQ(person.keepGoingAfterTile(), 0);
  EXPECT_EQ(person.error, "No path to target!");
  EXPECT_EQ(person.errorCode, 22);
  EXPECT_TRUE(home->jobs.isWaitingForObjectToMove(&person));
  EXPECT_EQ(person.keepGoingAfterTile(), 0);  // still waiting: no new search
}

}  // namespace
