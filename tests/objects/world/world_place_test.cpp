// Putting things down: work orders, challenges, the automatic operating system and its licence, SHIFT and CTRL
// placing, the return to the garage and the switch of facility while holding something.
#include <gtest/gtest.h>

#include "WorldPlaceSupport.h"
#include "objects/context/GoalIds.h"
#include "objects/facility/Tile.h"
#include "objects/items/OsInstall.h"
#include "objects/story/Challenge.h"
#include "../shop/ShopCounts.h"

using namespace world_test;

namespace {

class WorldPlacing : public WorldPlaceTest {
protected:
  void activateChallenge(int id) {
    auto challenge = std::make_unique<Challenge>();
    challenge->id = id;
    world.globalState.scenario.challenges.push_back(std::move(challenge));
  }
  bool completed(int id) { return world.globalState.scenario.challengeCompleted.count(id) > 0; }
  Item* drive(Item* pc) { return findOsDrive(*pc); }
};

}  // namespace

TEST_F(WorldPlacing, PlacingRegistersItsJobAndLeavesTheGarage) {
  struct Case {
    const char* key;  // "PC": a complete PC
    int x, y;
    int job;
    double seconds;
  } cases[] = {
      {"PC", 2, 3, jobSetUpMovedObjects, 20},
      {"plant", 3, 5, jobSetUpMovedObjects, 20},
      {"floortile1", 6, 2, jobConstruction, 1200},
      {"doorGlass", 2, 0, jobConstruction, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Item* item = std::string(c.key) == "PC" ? garagePC() : garageItem(c.key);
    ASSERT_NE(item, nullptr);
    const int before = itemsIn(garage());
    hold(item, heldFromGarage, c.x, c.y);
    PlacementCheck answer;
    answer.allowed = true;  // the floor, as the rules allow it
    world.placeObjectIntoFacility(facility, world.manipulatedObject.getSelector(), answer);
    EXPECT_EQ(world.manipulatedObject.get(), nullptr);
    EXPECT_EQ(itemsIn(garage()), before - 1);
    EXPECT_EQ(facility->getTileAt(c.x, c.y)->getItemIndex(item) >= 0, true);
    Job* job = facility->jobs.get(c.job, item);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->location, (GridLocation{c.x, c.y}));
    ASSERT_NE(item->backlog.get(c.job), nullptr);
    EXPECT_DOUBLE_EQ(item->backlog.get(c.job)->req, c.seconds);
  }
}

TEST_F(WorldPlacing, TheSetUpJobOfAPCInARackStandsAtTheRack) {
  Item* rack = floorItem("rack2x1x45U", 1, 4);
  Item* pc = garagePC();
  hold(pc, heldFromGarage, 2, 4);
  ASSERT_TRUE(place(2, 4).allowed);
  Job* job = facility->jobs.get(jobSetUpMovedObjects, pc);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->location, (GridLocation{rack->posX, rack->posY}));
  EXPECT_EQ(rack->contents.size(), 1u);
}

TEST_F(WorldPlacing, ChallengesThatPlacingCompletes) {
  // A PC onto a desk: the room challenge only while it runs, the workstation one always.
  floorItem("desk", 3, 6);
  hold(garagePC(), heldFromGarage, 3, 6);
  ASSERT_TRUE(place(3, 6).allowed);
  EXPECT_FALSE(completed(9));
  EXPECT_TRUE(completed(16));
  EXPECT_FALSE(completed(24));

  activateChallenge(goalPcIntoRoom);
  floorItem("rack2x1x45U", 1, 2);
  for (int n = 1; n <= 12; n++) {
    SCOPED_TRACE(n);
    hold(garagePC(), heldFromGarage, 1, 2);
    PlacementCheck answer = place(1, 2);
    ASSERT_TRUE(answer.allowed) << answer.reason;
    EXPECT_TRUE(completed(9));
    // The dozen: more than eleven PCs in one rack.
    EXPECT_EQ(completed(24), n == 12);
  }
}

TEST_F(WorldPlacing, OperatingSystemInstallAndLicenceCharge) {
  // Three PCs on three desks; placing them as one tree is what a rack of PCs does.
  struct Case {
    const char* what;
    int defaultOS;
    double cash;
    int installed;  // PCs given the system, in visiting order
  } cases[] = {
      {"Windows, cash for all", 2, 1000, 3},
      {"Windows, cash for one", 2, 150, 1},
      {"Windows, no cash", 2, 100, 0},
      {"Linux costs nothing", 3, 0, 3},
      {"no automatic system", 0, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    facility->building.defaultOS = c.defaultOS;
    ASSERT_TRUE(world.globalState.setMoneyUSD(c.cash));
    auto rack = world.setupComponent("rack2x1x45U", 0, 0, 0, 0);
    std::vector<Item*> pcs;
    for (int i = 0; i < 3; i++) pcs.push_back(rack->contents.push_back(world.setupPC()));
    world.triggerOSinstall(facility, rack.get(), GridLocation{1, 2});
    const bool windows = c.defaultOS == 2;
    const int kind = windows ? jobInstallWinOS : jobInstallLinux;
    for (int i = 0; i < 3; i++) {
      SCOPED_TRACE(i);
      Item* hdd = drive(pcs[i]);
      ASSERT_NE(hdd, nullptr);
      const bool got = i < c.installed;
      EXPECT_EQ(hdd->customData["os"], got ? (windows ? "WinOS" : "LinuxOS") : "");
      EXPECT_EQ(hdd->customData["osInstall"], got ? "manual" : "");
      EXPECT_EQ(hdd->customData["windowsLicense"], got && windows ? "paid" : "");
      EXPECT_EQ(facility->jobs.get(kind, hdd) != nullptr, got);
      if (got) {
        EXPECT_DOUBLE_EQ(hdd->backlog.get(kind)->req, osInstallSeconds(*hdd));
      }
      EXPECT_EQ(pcs[i]->getPowered() > 0, got);
      facility->jobs.removeItem(hdd);
    }
    EXPECT_DOUBLE_EQ(world.globalState.getCashUSD(), c.cash - (windows ? 120.0 * c.installed : 0));
  }
}

TEST_F(WorldPlacing, OperatingSystemRulesOfOneComputer) {
  facility->building.defaultOS = 2;
  ASSERT_TRUE(world.globalState.setMoneyUSD(1000));
  // The install time by drive kind.
  struct DriveCase {
    int subtype;
    double seconds;
  } drives[] = {{stM2, 600}, {stSSD, 1200}, {stNone, 3600}};
  for (const DriveCase& d : drives) {
    Object kind;
    kind.type = itHDD;
    kind.subtype = d.subtype;
    Item hdd(&kind);
    EXPECT_DOUBLE_EQ(osInstallSeconds(hdd), d.seconds);
  }

  // A finished system: neither charged nor switched on.
  auto done = world.setupPC();
  drive(done.get())->customData["os"] = "WinOS";
  world.triggerOSinstall(facility, done.get(), GridLocation{1, 1});
  EXPECT_DOUBLE_EQ(world.globalState.getCashUSD(), 1000);
  EXPECT_EQ(done->getPowered(), 0);

  // A system still installing: switched on again, not charged.
  auto installing = world.setupPC();
  Item* hdd = drive(installing.get());
  hdd->customData["os"] = "WinOS";
  hdd->backlog.set(jobInstallWinOS, 600);
  world.triggerOSinstall(facility, installing.get(), GridLocation{1, 1});
  EXPECT_DOUBLE_EQ(world.globalState.getCashUSD(), 1000);
  EXPECT_GT(installing->getPowered(), 0);

  // A licence already paid is not charged again; a pending install of the other kind is dropped.
  auto paid = world.setupPC();
  Item* paidDrive = drive(paid.get());
  paidDrive->customData["windowsLicense"] = "paid";
  facility->registerJob(Job(jobInstallLinux, paidDrive, GridLocation{1, 1}), 1200);
  world.triggerOSinstall(facility, paid.get(), GridLocation{1, 1});
  EXPECT_DOUBLE_EQ(world.globalState.getCashUSD(), 1000);
  EXPECT_EQ(paidDrive->customData["os"], "WinOS");
  EXPECT_EQ(facility->jobs.get(jobInstallLinux, paidDrive), nullptr);
  EXPECT_NE(facility->jobs.get(jobInstallWinOS, paidDrive), nullptr);
  facility->jobs.removeItem(paidDrive);
  facility->jobs.removeItem(hdd);

  // Not enough memory for the system: nothing installed, not switched on.
  auto noMemory = world.setupPC();
  noMemory->recursiveIterate([](Item& part) {
    std::vector<Item*> memory;
    for (Item* child : part.contents)
      if (child->type() && child->type()->type == itRAM) memory.push_back(child);
    for (Item* child : memory) static_cast<void>(part.contents.take(child));
    return true;
  });
  world.triggerOSinstall(facility, noMemory.get(), GridLocation{1, 1});
  EXPECT_EQ(drive(noMemory.get())->customData["os"], "");
  EXPECT_EQ(noMemory->getPowered(), 0);
}

TEST_F(WorldPlacing, ShiftTakesTheNextOneAndGrantsTheAchievementOnce) {
  Item* rack = floorItem("rack2x1x45U", 1, 2);
  for (int i = 0; i < 6; i++) garagePC();
  hold(garagePC(), heldFromGarage, 1, 2);
  for (int n = 1; n <= 5; n++) {
    SCOPED_TRACE(n);
    const ItemSelector placed = world.manipulatedObject.getSelector();
    PlacementCheck answer = place(1, 2);
    ASSERT_TRUE(answer.allowed) << answer.reason;
    world.fetchAfterPlacingWithShift(placed, answer, stRack);
    ASSERT_NE(world.manipulatedObject.get(), nullptr);
    EXPECT_EQ(world.manipulatedObject.source, heldFromGarage);
    EXPECT_EQ(world.manipulatedObject.get()->object, placed.item->object);
    EXPECT_EQ(count("SHIFT"), n >= 3 ? 1 : 0);
  }
  EXPECT_EQ(rack->contents.size(), 5u);
}

TEST_F(WorldPlacing, ShiftFillingALevelDetoursThroughAShelfBoard) {
  Item* rack = floorItem("rack2x1x45U", 1, 2);
  Item* board = garageItem("shelf2x1");
  for (int i = 0; i < 20; i++) garagePC()->batch = 7;
  Object* pcType = world.registry.get("caseBlack");
  Item* first = garagePC();
  first->batch = 7;
  hold(first, heldFromGarage, 1, 2);
  bool detoured = false;
  for (int n = 0; n < 20 && !detoured; n++) {
    const ItemSelector placed = world.manipulatedObject.getSelector();
    PlacementCheck answer = place(1, 2);
    ASSERT_TRUE(answer.allowed) << answer.reason;
    world.fetchAfterPlacingWithShift(placed, answer, stRack);
    detoured = world.manipulatedObject.get() == board;
  }
  ASSERT_TRUE(detoured) << "the level never filled";
  EXPECT_EQ(world.shelfDetour.typeKey, "caseBlack");
  EXPECT_EQ(world.shelfDetour.batch, 7);

  // The board goes in; the next PC of the remembered type and batch comes back into the hand.
  const ItemSelector boardSelector = world.manipulatedObject.getSelector();
  PlacementCheck boardAnswer = place(1, 2);
  ASSERT_TRUE(boardAnswer.allowed) << boardAnswer.reason;
  EXPECT_EQ(boardAnswer.target, rack);
  world.fetchAfterPlacingWithShift(boardSelector, boardAnswer, stRack);
  ASSERT_NE(world.manipulatedObject.get(), nullptr);
  EXPECT_EQ(world.manipulatedObject.get()->object, pcType);
  EXPECT_EQ(world.manipulatedObject.get()->batch, 7);
  EXPECT_TRUE(world.shelfDetour.typeKey.empty());
}

TEST_F(WorldPlacing, GrabbingASimilarItemTurnsItLikeThePlacedOne) {
  struct Case {
    const char* key;
    int placedOri;
    int expectedRotation;
  } cases[] = {
      {"bed", 3, 3},         // three turns from 0
      {"bed", 0, 0},
      {"pictureRed", 3, 0},  // a wall item has two orientations: never reaches 3, gives up after ten turns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Item* match = garageItem(c.key);
    Item placed(world.registry.get(c.key));
    placed.ori = static_cast<int16_t>(c.placedOri);
    EXPECT_EQ(world.grabSimilarItemFromGarage(&placed), match);
    EXPECT_EQ(world.manipulatedObject.get(), match);
    EXPECT_EQ(world.manipulatedObject.source, heldFromGarage);
    EXPECT_EQ(world.manipulatedObject.rotation, c.expectedRotation);
    static_cast<void>(garage().removeItem(match));
    world.manipulatedObject.reset();
    EXPECT_EQ(world.grabSimilarItemFromGarage(&placed), nullptr);
  }
}

TEST_F(WorldPlacing, CtrlFillsTheRackUntilTheGarageRunsOut) {
  Item* rack = floorItem("rack2x1x45U", 1, 2);
  for (int i = 0; i < 4; i++) garagePC();
  hold(garagePC(), heldFromGarage, 1, 2);
  PlacementCheck answer = check(1, 2);
  ASSERT_TRUE(answer.allowed);
  world.fillTheRackWithCtrl(facility, world.manipulatedObject.getSelector(), answer);
  EXPECT_EQ(rack->contents.size(), 5u);
  EXPECT_EQ(garageCount("caseBlack"), 0);
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);
  for (Item* pc : rack->contents) EXPECT_NE(facility->jobs.get(jobSetUpMovedObjects, pc), nullptr);
}

TEST_F(WorldPlacing, CtrlStopsAtAFullRackKeepingTheLastOneAndStopsLicencesOnCash) {
  Item* rack = floorItem("rack2x1x45U", 1, 2);
  facility->building.defaultOS = 2;
  ASSERT_TRUE(world.globalState.setMoneyUSD(250));  // two licences
  for (int i = 0; i < 80; i++) garagePC();
  hold(garagePC(), heldFromGarage, 1, 2);
  PlacementCheck answer = check(1, 2);
  ASSERT_TRUE(answer.allowed);
  world.fillTheRackWithCtrl(facility, world.manipulatedObject.getSelector(), answer);
  const size_t inRack = rack->contents.size();
  EXPECT_GT(inRack, 2u);
  // The last one taken stays in the hand: the rack refused it.
  ASSERT_NE(world.manipulatedObject.get(), nullptr);
  EXPECT_FALSE(check(1, 2).allowed);
  EXPECT_EQ(garageCount("caseBlack"), 81 - static_cast<int>(inRack));
  int installed = 0;
  for (Item* pc : rack->contents) installed += drive(pc)->customData["os"] == "WinOS";
  EXPECT_EQ(installed, 2);
  EXPECT_GE(world.globalState.getCashUSD(), 0);
  EXPECT_DOUBLE_EQ(world.globalState.getCashUSD(), 10);
}

TEST_F(WorldPlacing, DroppingIntoTheGarageAndSwitchingFacility) {
  // A floor item picked up goes back to the garage; the facility's sum loses its share.
  Item* bed = floorItem("bed", 1, 5);
  facility->selection = ItemSelector{bed, nullptr};
  facility->pickUpObject(world.manipulatedObject);
  const int beds = garageCount("bed");
  world.dropManipulatedIntoGarage(world.manipulatedObject.get());
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);
  EXPECT_EQ(garageCount("bed"), beds + 1);
  EXPECT_EQ(facility->items.size(), 0u);
  EXPECT_EQ(facility->getTileAt(1, 5)->items[slotFloor], nullptr);

  // A PC taken out of a rack goes back to the garage; the rack stays.
  Item* rack = floorItem("rack2x1x45U", 1, 2);
  Item* pc = rack->contents.push_back(world.setupPC());
  world.manipulatedObject.setItemSubitem(rack, pc);
  world.manipulatedObject.source = heldFromFloor;
  world.dropManipulatedIntoGarage(pc);
  EXPECT_TRUE(rack->contents.empty());
  EXPECT_EQ(garageCount("caseBlack"), 1);

  // Switching facility while holding a floor item: it goes to the garage and stays in the hand as a garage item.
  Facility* other = world.globalState.addFacility();
  other->setSize(4, 4, 6);
  Item* plant = floorItem("plant", 3, 3);
  facility->selection = ItemSelector{plant, nullptr};
  facility->pickUpObject(world.manipulatedObject);
  world.setCurrentFacility(other, false);
  EXPECT_EQ(world.globalState.getCurrentFacility(), other);
  EXPECT_EQ(world.manipulatedObject.get(), plant);
  EXPECT_EQ(world.manipulatedObject.source, heldFromGarage);
  EXPECT_EQ(garageCount("plant"), 1);

  // A garage item stays held; the jail or letting go empties the hand.
  world.setCurrentFacility(facility, false);
  EXPECT_EQ(world.manipulatedObject.get(), plant);
  other->building.isJail = true;
  world.setCurrentFacility(other, false);
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);
  EXPECT_EQ(garageCount("plant"), 1);
  hold(plant, heldFromGarage, 0, 0);
  world.setCurrentFacility(facility, true);
  EXPECT_EQ(world.manipulatedObject.get(), nullptr);

  // Without a current facility nothing happens and the hand keeps what it holds.
  hold(plant, heldFromGarage, 0, 0);
  world.globalState.setCurrentFacility(nullptr, true);
  world.dropManipulatedIntoGarage(plant);
  EXPECT_EQ(world.manipulatedObject.get(), plant);
}
