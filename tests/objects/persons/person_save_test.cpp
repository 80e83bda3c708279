// The person's save node: round trips of every field and the task order, the short form, and damaged nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/PersonTestSupport.h"

namespace {

using namespace persons_test;

class PersonSaveTest : public SmallFacility {};

// Reduces a person's task list to its job types in list order, so two orders compare with one
// EXPECT_EQ on vectors.
std::vector<int> taskOrder(const Person& person) {
  std::vector<int> order;
  for (const Task& task : person.tasks) order.push_back(task.jobType);
  return order;
}

// The node as file bytes: equal bytes, equal keys and values.
std::string bytes(Storage& node) {
  std::string out;
  // A failed serialisation is recorded as a failure but the test goes on, so the byte comparison
  // that uses the result fails as well.
  EXPECT_TRUE(node.saveToMemory(out));
  return out;
}

TEST_F(PersonSaveTest, FullRoundTripKeepsEveryFieldAndTheTaskOrder) {
  Person original(personEmployee, company());
  original.name = "Robin Vale";
  original.isMale = false;
  // Values such as 31/3, 40000/7 and 1e-3 have no short decimal form, so the exact EXPECT_EQ
  // checks below only pass if the save keeps full double precision.
  original.hourlyWageGross = 31.0 / 3;
  original.dob = -123456789.25;
  original.workforceMarketLevel = 2;
  original.mustUpdateOn = 1590969600.5;
  original.shift = 2;
  original.x = 7.75;  // saved as the tile
  original.y = 3;
  original.currentResearch = skillLinuxUserAdvanced;
  original.stayHomeUntil = 1591000000.125;
  original.sleepTime = 12.5;
  original.timeSinceLastRest = 40000.0 / 7;
  original.timeWorkedSinceLastPay = 1e-3;
  original.skills[skillLinuxUserAdvanced] = 1234.0 / 9;
  // Progress equal to the learning duration makes the skill known, so the round trip carries a
  // finished skill as well as the partly learned one above.
  original.skills[skillConstructionBasic] = getLearningDuration(skillConstructionBasic);
  auto figure = std::make_unique<Sprite>(nullptr);
  // The layers repeat 1, 2, 3, 1, ... so a save that dropped or reordered layers would compare
  // unequal.
  for (int i = 0; i < Sprite::kLayers; i++) figure->layers[i] = 1 + (i % 3);
  original.setSprite(std::move(figure));
  original.moveTask(7, -7);  // research first
  // Moves the task at index 2 some places on, so the saved order differs from the default in more
  // than its first slot.
  original.moveTask(2, 3);

  std::unique_ptr<Storage> node = original.save();
  Person loaded(*node, nullptr, company());
  EXPECT_EQ(loaded.name, original.name);
  EXPECT_EQ(loaded.isMale, original.isMale);
  EXPECT_EQ(loaded.hourlyWageGross, original.hourlyWageGross);
  EXPECT_EQ(loaded.dob, original.dob);
  EXPECT_EQ(loaded.type, original.type);
  EXPECT_EQ(loaded.workforceMarketLevel, original.workforceMarketLevel);
  EXPECT_EQ(loaded.mustUpdateOn, original.mustUpdateOn);
  EXPECT_EQ(loaded.shift, 2);
  // The position 7.75 comes back as 7: only the tile is stored.
  EXPECT_EQ(loaded.x, 7);
  EXPECT_EQ(loaded.y, 3);
  EXPECT_EQ(loaded.currentResearch, original.currentResearch);
  EXPECT_EQ(loaded.stayHomeUntil, original.stayHomeUntil);
  EXPECT_EQ(loaded.sleepTime, original.sleepTime);
  EXPECT_EQ(loaded.timeSinceLastRest, original.timeSinceLastRest);
  EXPECT_EQ(loaded.timeWorkedSinceLastPay, original.timeWorkedSinceLastPay);
  EXPECT_EQ(loaded.skills, original.skills);  // the shift worker's operating-system grant is already there
  ASSERT_NE(loaded.sprite, nullptr);
  EXPECT_TRUE(std::equal(std::begin(loaded.sprite->layers), std::end(loaded.sprite->layers),
                         std::begin(original.sprite->layers)));
  EXPECT_EQ(taskOrder(loaded), taskOrder(original));
  EXPECT_EQ(bytes(*loaded.save()), bytes(*node));  // and saving the loaded person gives the same node
  // Not saved: they start from their initial values.
  EXPECT_EQ(loaded.walkTarget, (GridLocation{-1, -1}));
  // 22 is the code every newly built person has, as the kinds test in person_test.cpp checks, so a
  // loaded person starts with it too.
  EXPECT_EQ(loaded.errorCode, 22);
  EXPECT_EQ(loaded.currentJobItem, nullptr);
}

// A shift worker's basic system skill is drawn once, when the person is made: a load gives back the skills saved,
// whatever the company's generator would draw (before, nine loads in ten taught a Linux user WinOS).
TEST_F(PersonSaveTest, ALoadGrantsNoSkillTheSavedPersonLacked) {
  // Two basic skills times twenty seeds times the full and short forms give 80 round trips.
  for (int basic : {skillLinuxUser, skillWindowsUser})
    for (uint32_t seed = 1; seed <= 20; seed++) {
      Person original(personEmployee, company());
      // Replaces the skills drawn by the constructor with one basic system skill and a chemistry
      // skill at 10 s of progress, so an unfinished entry must survive as well.
      original.skills = {{basic, getLearningDuration(basic)}, {skillChemBasic, 10}};
      for (bool full : {true, false}) {
        std::unique_ptr<Storage> node = original.save(full);
        // The company's engine is reseeded between save and load. A load that drew a skill from it
        // would, for some of the twenty seeds, come back with skills that differ from the saved
        // ones.
        state.seedRandom(seed);
        Person loaded(*node, nullptr, company());
        EXPECT_EQ(loaded.skills, original.skills) << "skill " << basic << ", seed " << seed << (full ? "" : ", a candidate");
        // Saving the loaded person again in the same form must give the same bytes.
        EXPECT_EQ(bytes(*loaded.save(full)), bytes(*node));
      }
    }
}

TEST_F(PersonSaveTest, ASavedOrderOfResearchThenSleepSwapsThoseTwoToTheFront) {
  Storage node;
  node.setInt("type", personEmployee);
  node.setInt("shift", 1);
  Storage* order = node.getObject("priorities", true);
  order->items.add()->setInt("task", jobResearch);
  order->items.add()->setInt("task", jobSleep);
  Person loaded(node, nullptr, company());
  // Each saved entry is swapped into its slot. Research at 7 trades with Sleep at 0, which leaves
  // Sleep at 7. Sleep then trades with GoHome at 1, so GoHome ends up last. The six tasks in
  // between keep their default order.
  EXPECT_EQ(taskOrder(loaded), (std::vector<int>{jobResearch, jobSleep, jobConstruction, jobSetUpMovedObjects,
                                                 jobSetUpHardware, jobInstallLinux, jobInstallWinOS, jobGoHome}));
}

TEST_F(PersonSaveTest, ACandidateSavedWithoutTheWorkingStateLoadsWithTheDefaults) {
  Person candidate(personAuditor, company());
  candidate.name = "Sam";
  candidate.x = 5;
  candidate.currentResearch = techAudit;
  // A changed order that the short form does not keep, as the last check below shows.
  candidate.moveTask(0, 1);
  std::unique_ptr<Storage> node = candidate.save(false);
  EXPECT_FALSE(node->values.contains("shift"));
  Person loaded(*node, nullptr, company());
  // Shift 1 is the value a new auditor gets, so a missing key falls back to the constructor's
  // default.
  EXPECT_EQ(loaded.shift, 1);
  EXPECT_EQ(loaded.x, 0);
  EXPECT_EQ(loaded.currentResearch, 0);
  EXPECT_EQ(taskOrder(loaded), (std::vector<int>{jobSleep, jobGoHome, jobResearch}));
}

// Each shift the hiring window offers (1 to 3, the night shift "1 am - 9 am" being 3) survives a save: a night
// worker never wakes up on the day shift after a load.
TEST_F(PersonSaveTest, EveryOfferedShiftSurvivesTheSave) {
  for (int shift : {1, 2, 3}) {
    SCOPED_TRACE(shift);
    Person original(personEmployee, company());
    original.name = "Night Owl";
    original.shift = shift;
    // Compares log indices before and after, so any fallback line written during save or load
    // fails the test.
    const int before = gAppLog.getLastIndex();
    std::unique_ptr<Storage> node = original.save();
    Person loaded(*node, nullptr, company());
    EXPECT_EQ(loaded.shift, shift);
    EXPECT_EQ(Person::getShiftStart(loaded.shift), Person::getShiftStart(shift));
    EXPECT_EQ(gAppLog.getLastIndex(), before) << items_test::lastLogLine();
  }
}

// Damaged nodes load with a logged fallback and never crash; the loaded person can still be simulated.
TEST_F(PersonSaveTest, DamagedNodesLoadSafely) {
  struct Case {
    const char* what;
    void (*damage)(Storage&);
    int kind;
    const char* logged;  // part of a log line, or empty
  };
  const Case cases[] = {
      {"empty node", [](Storage&) {}, personEmployee, ""},
      {"unknown kind", [](Storage& n) { n.setInt("type", 77); }, personEmployee, "unknown kind 77"},
      {"negative kind", [](Storage& n) { n.setInt("type", -3); }, personEmployee, "unknown kind -3"},
      {"shift out of range", [](Storage& n) { n.setInt("shift", 9); }, personEmployee, "unknown shift 9"},
      {"text where numbers belong",
       [](Storage& n) {
         // Text in numeric keys must not leave non-finite values or an out-of-range shift.
         n.setString("x", "left");
         n.setString("stayHomeUntil", "soon");
         n.setString("shift", "night");
       },
       personEmployee, ""},
      {"infinite times",
       [](Storage& n) {
         n.setInt("shift", 1);
         // The strings "inf" and "nan" must be refused with a log line and replaced by finite
         // times.
         n.setString("stayHomeUntil", "inf");
         n.setString("mustUpdateOn", "nan");
       },
       personEmployee, "not a number"},
      {"unknown task in the order",
       [](Storage& n) {
         // A test subject's default list holds only Sleep, so a saved Research entry and repeated
         // Sleep entries cannot all be matched.
         n.setInt("type", personTestSubject);
         n.setInt("shift", 0);
         Storage* order = n.getObject("priorities", true);
         order->items.add()->setInt("task", jobResearch);
         order->items.add()->setInt("task", jobSleep);
         order->items.add()->setInt("task", jobSleep);
         order->items.add()->setInt("task", jobSleep);
       },
       personTestSubject, "Cannot find task priority for employee: "},
      {"broken skills",
       [](Storage& n) {
         // One skill entry has no id and text for its progress. The other has a negative id and a
         // progress of 1e999, which overflows a double to infinity unless it is refused.
         n.items.add()->setString("progress", "garbage");
         Storage* odd = n.items.add();
         odd->setInt("skill", -5);
         odd->setString("progress", "1e999");
       },
       personEmployee, ""},
      {"sprite with wild layers",
       [](Storage& n) {
         Storage* figure = n.getObject("sprite", true);
         // Nine layer keys alternate between a large positive and a large negative value.
         for (int i = 0; i < 9; i++) figure->setInt(std::to_string(i), i % 2 ? -100000 : 2000000000);
       },
       personEmployee, ""},
      {"positions far outside", [](Storage& n) {
         n.setInt("shift", 1);
         // Coordinates at the ends of the int range must still leave the person on a valid tile
         // after the simulation runs.
         n.setInt("x", 2147483647);
         n.setInt("y", -2147483647);
       },
       personEmployee, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Storage node;
    c.damage(node);
    int before = gAppLog.getLastIndex();
    auto loaded = std::make_unique<Person>(node, nullptr, company());
    EXPECT_EQ(loaded->type, c.kind);
    // Every loaded person must end with a shift between 0 and 3, whatever the node held.
    EXPECT_GE(loaded->shift, 0);
    EXPECT_LE(loaded->shift, 3);
    EXPECT_TRUE(std::isfinite(loaded->stayHomeUntil));
    EXPECT_TRUE(std::isfinite(loaded->mustUpdateOn));
    for (const auto& [id, progress] : loaded->skills) EXPECT_TRUE(std::isfinite(progress)) << id;
    if (*c.logged) {
      EXPECT_NE(gAppLog.getLastIndex(), before);
      EXPECT_NE(items_test::lastLogLine().find(c.logged), std::string::npos) << items_test::lastLogLine();
    }
    // The facility takes ownership of the person. The five simulated seconds then show the loaded
    // state can be stepped.
    Person& placed = *home->addPerson(std::move(loaded));
    run(5);
    EXPECT_TRUE(home->isPositionValid(placed.tile().x, placed.tile().y));
  }
}

// A saved person standing off the grid comes back at the door, with a log line.
TEST_F(PersonSaveTest, APositionOutsideTheGridIsPlacedAtTheDoor) {
  Person outside(personFounder, company());
  outside.name = "Kim";
  outside.x = 40;
  outside.y = -2;
  // The founder is saved from off the grid at (40, -2), loaded into the facility, and then placed
  // inside it.
  Person& placed = *home->addPerson(std::make_unique<Person>(*outside.save(), nullptr, company()));
  placed.placeInside(*home);
  EXPECT_EQ(placed.x, 0);
  EXPECT_EQ(placed.y, 5);
  EXPECT_EQ(placed.walkTarget, (GridLocation{0, 5}));
  EXPECT_EQ(items_test::lastLogLine(), "Person Kim: position outside the floor of Lab; placed at the door 0,5.");
  int before = gAppLog.getLastIndex();
  run(2);  // inside now: no further line
  // Walks the log back from its newest line to the index taken before the run, so only lines
  // written during those two seconds are checked.
  for (int i = gAppLog.getLastIndex(); i != before; i = gAppLog.getPreviousIndex(i))
    EXPECT_EQ(gAppLog.lines[i].find("Person Kim: position outside"), std::string::npos);
}

}  // namespace

// Writes the fuzz target's seed corpus (saved persons) into the folder named by VARNHOLLOW_FUZZ_SEEDS.
// Run on demand: varnhollow_sim_tests --gtest_also_run_disabled_tests --gtest_filter='*WritePersonFuzzSeeds'
TEST_F(PersonSaveTest, DISABLED_WritePersonFuzzSeeds) {
  const char* folder = std::getenv("VARNHOLLOW_FUZZ_SEEDS");
  ASSERT_NE(folder, nullptr);
  // A failing ASSERT inside this lambda returns from the lambda only, so the later seeds are still
  // written.
  auto write = [&](const std::string& name, std::unique_ptr<Storage> node) {
    std::string out;
    ASSERT_TRUE(node->saveToMemory(out));
    FILE* f = std::fopen((std::string(folder) + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(out.data(), 1, out.size(), f);
    std::fclose(f);
  };
  Person employee(personEmployee, company());
  employee.name = "Robin Vale";
  employee.x = 3;
  employee.y = 4;
  employee.shift = 2;
  employee.currentResearch = skillLinuxUserAdvanced;
  employee.skills[skillLinuxUserAdvanced] = 1000;
  employee.timeSinceLastRest = 60000;
  employee.stayHomeUntil = 1591000000;
  auto figure = std::make_unique<Sprite>(nullptr);
  for (int i = 0; i < Sprite::kLayers; i++) figure->layers[i] = 1 + i % 2;
  employee.setSprite(std::move(figure));
  employee.moveTask(7, -7);
  // The full form with a moved task list, a sprite, research and skills covers most of the keys a
  // load reads.
  write("employee", employee.save(true));
  Person candidate(personAuditor, company());
  candidate.name = "Sam";
  write("candidate", candidate.save(false));
  Person founder(personFounder, company());
  founder.name = "Founder";
  // A position outside the grid, so the fuzz target also starts from the door-placement path.
  founder.x = 40;
  founder.y = -2;
  write("founder_outside", founder.save(true));
}

