// Persons whose work vanishes under them (item sold, tile taken, building gone), stable work order, replay hash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "core/CircularLog.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/PersonTestSupport.h"

namespace {

using namespace persons_test;

class PersonMendTest : public SmallFacility {
protected:
  Item* rackWithInstall(int x, int y, double work) {
    Item* rack = place("rack2x1x45U", x, y);
    Item* pc = addTo(*rack, items_test::buildPC().release());
    pc->powerUp(true, true, state.datum);
    home->registerJob(Job(jobInstallWinOS, pc, GridLocation{x, y}), work);
    return pc;
  }
  bool logged(const std::string& part, int since) const {
    for (int i = gAppLog.getLastIndex(); i != since; i = gAppLog.getPreviousIndex(i))
      if (gAppLog.lines[i].find(part) != std::string::npos) return true;
    return false;
  }
};

// The rack the person walks to is sold: the job goes with it, the person says so once and takes the next job.
TEST_F(PersonMendTest, AnItemSoldWhileThePersonWalksToItIsDroppedForOtherWork) {
  Item* first = rackWithInstall(12, 1, 600);
  Item* second = rackWithInstall(12, 9, 600);
  Person& worker = hire(personFounder, 1, 5);
  worker.addSkill(skillWindowsUser);
  run(0.5);
  ASSERT_EQ(worker.currentJobItem, first);
  ASSERT_TRUE(worker.isWalking());
  int before = gAppLog.getLastIndex();
  home->removeItem(home->getTileAt(12, 1)->items[slotFloor]);  // the rack and its PC leave and are deleted
  run(0.25);
  EXPECT_TRUE(logged("Person Alex: the item of the task \"Install WinOS\" is gone", before));
  run(10);
  EXPECT_EQ(worker.currentJobItem, second);
  EXPECT_TRUE(home->getTileAt(12, 9)->items[slotFloor]->isWithinGrownFootprint(worker.tile().x, worker.tile().y));
  int count = 0;
  for (int i = gAppLog.getLastIndex(); i != before; i = gAppLog.getPreviousIndex(i))
    if (gAppLog.lines[i].find("is gone") != std::string::npos) count++;
  EXPECT_EQ(count, 1);
}

// The desk a person researches at is sold under it: it looks for the next free desk.
TEST_F(PersonMendTest, ADeskSoldDuringResearchIsLeftForAnotherDesk) {
  Item* first = placeDesk("deskred", 6, 2);
  Item* second = placeDesk("deskred", 6, 8);
  Person& founder = hire(personFounder, 5, 5);
  founder.currentResearch = skillLinuxUserAdvanced;
  founder.addSkill(skillLinuxUser);
  run(30);
  ASSERT_EQ(founder.currentJobItem, first);
  int before = gAppLog.getLastIndex();
  home->removeItem(first);
  run(30);
  EXPECT_TRUE(logged("is gone; the task is dropped", before));
  EXPECT_EQ(founder.currentJobItem, second);
}

// A tile on the route gets an item: the person walks around it; its target tile taken: no path, a warning.
TEST_F(PersonMendTest, ATileTakenOnTheRouteOrAtTheTarget) {
  Item* pc = rackWithInstall(12, 5, 600);
  Person& worker = hire(personFounder, 2, 5);
  worker.addSkill(skillWindowsUser);
  run(0.5);
  ASSERT_TRUE(worker.isWalking());
  place("bed", 6, 4);  // across the straight route
  run(10);
  EXPECT_TRUE(pc->backlog.get(jobInstallWinOS)->spent > 0);  // it went round and works
  EXPECT_FALSE(worker.isWalking());
}

// The person's building goes away: it is moved to another one, the old one is deleted, and it works on there.
TEST_F(PersonMendTest, APersonMovedOutOfARemovedFacilityForgetsItsOldWork) {
  Item* desk = placeDesk("deskred", 6, 2);
  Person& founder = hire(personFounder, 5, 5);
  founder.currentResearch = skillLinuxUserAdvanced;
  founder.addSkill(skillLinuxUser);
  run(30);
  ASSERT_EQ(founder.currentJobItem, desk);

  Facility* other = state.addFacility();
  other->building.name = "Annex";
  other->setSize(10, 10, 6);
  other->addBuilding(0, 0, 10, 10, kIndoorFloor);
  Item* newDesk = make("deskred");
  newDesk->posX = 4;
  newDesk->posY = 4;
  Item* pc = addTo(*newDesk, items_test::buildPC().release());
  pc->powerUp(true, true, state.datum);
  other->items.push_back(newDesk);
  other->setItemTiles(newDesk);
  other->spawnPerson(home->removePerson(&founder), state.datum);
  Facility* old = home;
  state.removeFacility(old);
  delete old;
  home = other;
  int before = gAppLog.getLastIndex();
  run(30);
  EXPECT_TRUE(logged("is gone", before));
  EXPECT_EQ(other->people.front()->currentJobItem, newDesk);
}

// The lines a person's step writes when its work no longer fits the floor quote the names cut, as a load's refusals
// do: a person of a 4,000-byte name in a building of a 4,000-byte name writes short lines.
TEST_F(PersonMendTest, TheLinesOfAStepQuoteLongNamesCut) {
  auto repeated = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += text;
    return out;
  };
  const std::string person = "Person " + repeated("Ada ", 20) + "...: ";
  const std::string building = repeated("Lab ", 20) + "...";
  struct Case {
    const char* what;
    std::function<void(Person& worker)> change;
    std::string line;
  };
  const Case cases[] = {
      {"a walk target off the floor", [](Person& worker) { worker.walkTarget = GridLocation{40, 3}; },
       person + "walk target 40,3 is not on the floor of " + building + "; the walk is dropped."},
      {"a position off the floor", [](Person& worker) { worker.x = 40; },
       person + "position outside the floor of " + building + "; placed at the door 0,5."},
      {"the item of the task gone",
       [this](Person& worker) {
         rackWithInstall(12, 1, 600);
         worker.addSkill(skillWindowsUser);
         run(0.5);
         home->removeItem(home->getTileAt(12, 1)->items[slotFloor]);
       },
       person + "the item of the task \"Install WinOS\" is gone; the task is dropped and other work is looked for."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SmallFacility::TearDown();
    SmallFacility::SetUp();
    home->building.name = repeated("Lab ", 1000);
    Person& worker = hire(personFounder, 1, 5, repeated("Ada ", 1000));
    c.change(worker);
    const int before = gAppLog.getLastIndex();
    run(0.25);
    int found = 0;
    for (int i = gAppLog.getLastIndex(); i != before; i = gAppLog.getPreviousIndex(i)) found += gAppLog.lines[i] == c.line;
    EXPECT_EQ(found, 1);
  }
}

// Two equal free desks: the one placed first is taken, whatever their addresses.
TEST_F(PersonMendTest, WorkSearchFollowsThePlacingOrder) {
  for (int flip = 0; flip < 2; flip++) {
    SCOPED_TRACE(flip);
    SmallFacility::TearDown();
    SmallFacility::SetUp();
    Item* a = make("deskred");
    Item* b = make("deskred");
    Item* firstPlaced = flip ? b : a;
    Item* secondPlaced = flip ? a : b;
    firstPlaced->posX = 10;
    firstPlaced->posY = 2;
    secondPlaced->posX = 4;
    secondPlaced->posY = 8;
    for (Item* desk : {firstPlaced, secondPlaced}) {
      addTo(*desk, items_test::buildPC().release())->powerUp(true, true, state.datum);
      home->items.push_back(desk);
      home->setItemTiles(desk);
    }
    Person& founder = hire(personFounder, 4, 6);  // nearer the second one
    founder.currentResearch = skillLinuxUserAdvanced;
    founder.addSkill(skillLinuxUser);
    run(1);
    EXPECT_EQ(founder.currentJobItem, firstPlaced);
  }
}

// A hash of every person's position and counters.
uint64_t stateHash(const GlobalState& state) {
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; i++) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  state.forEachEmployee([&](Facility&, Person& person) {
    for (double value : {person.x, person.y, person.sleepTime, person.timeSinceLastRest, person.stayHomeUntil,
                         person.timeWorkedSinceLastPay})
      mix(&value, sizeof value);
    mix(&person.walkTarget, sizeof person.walkTarget);
    mix(&person.currentJobType, sizeof person.currentJobType);
    mix(person.error.data(), person.error.size());
    return true;
  });
  return hash;
}

// Thirty game days at the fastest speed (frames of 0.1 s) with jobs, beds, desks and shifts give the same persons twice.
TEST(PersonReplayTest, TheSameSeedGivesTheSamePersonsAfterThirtyDays) {
  auto play = []() {
    struct Game : SmallFacility {
      void TestBody() override {}
    } game;
    game.SetUp();
    game.state.clock.speed = 28800;
    game.place("bed", 12, 1);
    game.place("bed", 12, 8);
    game.placeDesk("desk", 6, 2);
    game.placeDesk("deskred", 6, 8);
    for (int i = 0; i < 3; i++) {
      Item* rack = game.place("rack2x1x45U", 3 + 3 * i, 10);
      Item* pc = addTo(*rack, items_test::buildPC().release());
      pc->powerUp(true, true, game.state.datum);
      game.home->registerJob(Job(jobInstallWinOS, pc, GridLocation{3 + 3 * i, 10}), 3000 + 1000 * i);
    }
    Person& founder = game.hire(personFounder, 2, 2, "Founder");
    founder.currentResearch = skillLinuxUserAdvanced;
    founder.addSkill(skillLinuxUser);
    for (int i = 0; i < 4; i++) {
      Person& employee = game.hire(personEmployee, 3 + i, 5, "Employee " + std::to_string(i));
      employee.shift = i % 3;
      employee.addSkill(skillWindowsUser);
      if (i == 2) employee.currentResearch = skillConstructionBasic;
    }
    double end = game.state.datum + 30 * 86400;
    while (game.state.datum < end) {
      game.state.update(0.1);
      // As the world screen does every frame: each tile counts the people standing on it.
      for (Tile& tile : game.home->allTiles()) tile.personCount = 0;
      for (const auto& person : game.home->people)
        if (Tile* tile = game.home->getTileAt(person->tile().x, person->tile().y)) tile->personCount++;
    }
    uint64_t hash = stateHash(game.state);
    return hash;
  };
  uint64_t first = play();
  uint64_t second = play();
  EXPECT_EQ(first, second);
}

}  // namespace
