/*
 * Checks the facility's job board, where each job is identified by its type and its item and can
 * be assigned to a person. Adding the same type and item again returns the stored job. An
 * assignment counts only while the person's current job type and item still point at that job.
 * Around this the tests check skill requirements, automatic installs that advance with time and
 * power, waits for objects to move, and clean-up when persons or items leave. They also check that
 * jobs are rebuilt from item backlogs after a load. Each test starts from a fresh 8 x 8 facility
 * built by the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Storage.h"
#include "objects/facility/Facility.h"
#include "objects/facility/FacilityTestSupport.h"
#include "objects/facility/Job.h"
#include "objects/items/ItemsTestSupport.h"

namespace {

using facility_test::StateFixture;

class JobBoardTest : public StateFixture {
protected:
  // The base setup runs first because the context below is read from the fixture's state.
  void SetUp() override {
    StateFixture::SetUp();
    facility.companyContext = state.source();
    facility.setSize(8, 8, 6);
  }

  // Each call adds a new employee and returns the person stored in the facility, which takes
  // ownership of it.
  Person& person() {
    auto p = std::make_unique<Person>(personEmployee);
    return *facility.addPerson(std::move(p));
  }

  // A PC of a synthetic type with an automatic (or manual) install of that type, req seconds of work.
  Item* pcWithInstall(int type, double req, bool automatic) {
    // The PC stands at (1, 1), the tile the fixture marks indoor in some tests and where the
    // auto-install test puts it.
    Item* pc = things.make(&types.pcCase(0), 1, 1);
    // "auto" or "manual" decides the install's skill rule and whether it can progress on its own,
    // as the skill and progress tests show.
    pc->customData["osInstall"] = automatic ? "auto" : "manual";
    // The backlog entry starts unstarted; tests set spent above zero to mark the install as begun.
    pc->backlog.set(type, req);
    return pc;
  }

  Facility facility;
};

TEST_F(JobBoardTest, AnAssignmentIsValidOnlyWhileThePersonStaysOnIt) {
  Person& worker = person();
  Item* pc = things.make(&types.pcCase(0));
  Job* job = facility.jobs.add(Job(jobSetUpHardware, pc, {1, 1}));
  job->assign(&worker, facility.jobs);
  EXPECT_EQ(job->getAssigned(), &worker);
  EXPECT_EQ(worker.currentJobItem, pc);
  EXPECT_EQ(worker.currentJobType, jobSetUpHardware);
  EXPECT_EQ(facility.jobs.getCurrentJob(&worker), job);
  EXPECT_EQ(facility.jobs.isPersonDoing(&worker, jobSetUpHardware), job);
  EXPECT_EQ(facility.jobs.isPersonDoing(&worker, jobSetUpMovedObjects), nullptr);

  // Changing only the person's job type is enough to make the assignment stale: the job reports no
  // assignee, no one works on the PC, and the job is free again.
  worker.currentJobType = jobSleep;  // moved on: the assignment is stale everywhere
  EXPECT_EQ(job->getAssigned(), nullptr);
  EXPECT_EQ(facility.jobs.getPersonWorkingOn(pc), nullptr);
  // A brand-new person with no skills can take it, since hardware set-up requires skillNone.
  EXPECT_EQ(facility.jobs.getJobForPerson(&person(), jobSetUpHardware), job);

  worker.currentJobType = jobSetUpHardware;
  // The job is re-added even though the worker's fields match it again. The same job comes back
  // with the new location and no assignee.
  Job* again = facility.jobs.add(Job(jobSetUpHardware, pc, {2, 2}));  // re-adding drops the assignee
  EXPECT_EQ(again, job);
  EXPECT_EQ(again->getAssigned(), nullptr);
  EXPECT_EQ(again->location, (GridLocation{2, 2}));
}

// After the hardware set-up job is assigned to b, b is reported instead of a. Per the test name,
// the set-up type ranks below the Linux install.
TEST_F(JobBoardTest, PersonWorkingOnAnItemIsTheLowestTypeWithAnAssignee) {
  Person& a = person();
  Person& b = person();
  Item* pc = things.make(&types.pcCase(0));
  facility.jobs.add(Job(jobInstallLinux, pc, {0, 0}))->assign(&a, facility.jobs);
  EXPECT_EQ(facility.jobs.getPersonWorkingOn(pc), &a);
  facility.jobs.add(Job(jobSetUpHardware, pc, {0, 0}))->assign(&b, facility.jobs);
  EXPECT_EQ(facility.jobs.getPersonWorkingOn(pc), &b);
  // An item with no jobs yields no person.
  EXPECT_EQ(facility.jobs.getPersonWorkingOn(things.make(nullptr)), nullptr);
}

TEST_F(JobBoardTest, RequiredSkills) {
  Object& door = types.make(itFurniture, stDoor, stackItOnWall);
  Object& concrete = types.floorTile(1);
  Object& carpet = types.floorTile(2);
  Object& raised = types.floorTile(9);
  Object& pavement = types.floorTile(11);
  // Only (1, 1) is indoor. (2, 2) stays outdoor, and (50, 50) lies off the 8 x 8 grid.
  facility.getTileAt(1, 1)->indoor = true;
  struct Case {
    const char* what;
    int type;
    Item* item;
    int skill;
  };
  Item* autoFresh = pcWithInstall(jobInstallWinOS, 100, true);
  Item* autoStarted = pcWithInstall(jobInstallWinOS, 100, true);
  // Setting spent to 1 marks the automatic install as started.
  autoStarted->backlog.get(jobInstallWinOS)->spent = 1;
  Item* linuxAutoFresh = pcWithInstall(jobInstallLinux, 100, true);
  Item* linuxAutoStarted = pcWithInstall(jobInstallLinux, 100, true);
  linuxAutoStarted->backlog.get(jobInstallLinux)->spent = 1;
  Item* manual = pcWithInstall(jobInstallWinOS, 100, false);
  // The install rows show a rule: an automatic install needs an expert before it starts and only
  // skillAutomatic once started, while manual or item-less installs need the plain user skill
  // (advanced for Linux). The construction rows show that indoor floors need expert skill off
  // indoor tiles (off-grid included) and pavement needs it on indoor tiles. The raised floor
  // always needs expert skill, and a door needs advanced skill.
  const Case cases[] = {
      {"WinOS automatic, not started", jobInstallWinOS, autoFresh, skillWindowsUserExpert},
      {"WinOS automatic, started", jobInstallWinOS, autoStarted, skillAutomatic},
      {"WinOS by hand", jobInstallWinOS, manual, skillWindowsUser},
      {"WinOS without an item", jobInstallWinOS, nullptr, skillWindowsUser},
      {"Linux automatic, not started", jobInstallLinux, linuxAutoFresh, skillLinuxUserExpert},
      {"Linux automatic, started", jobInstallLinux, linuxAutoStarted, skillAutomatic},
      {"Linux by hand", jobInstallLinux, manual, skillLinuxUserAdvanced},
      {"Linux without an item", jobInstallLinux, nullptr, skillLinuxUserAdvanced},
      {"construction without an item", jobConstruction, nullptr, skillConstructionBasic},
      {"construction of an untyped item", jobConstruction, things.make(nullptr), skillConstructionBasic},
      {"a door", jobConstruction, things.make(&door, 5, 5), skillConstructionAdvanced},
      {"indoor floor on an indoor tile", jobConstruction, things.make(&carpet, 1, 1), skillConstructionBasic},
      {"indoor floor on an outdoor tile", jobConstruction, things.make(&carpet, 2, 2), skillConstructionExpert},
      {"concrete on an outdoor tile", jobConstruction, things.make(&concrete, 2, 2), skillConstructionExpert},
      {"pavement on an indoor tile", jobConstruction, things.make(&pavement, 1, 1), skillConstructionExpert},
      {"pavement on an outdoor tile", jobConstruction, things.make(&pavement, 2, 2), skillConstructionBasic},
      {"indoor floor off the grid", jobConstruction, things.make(&carpet, 50, 50), skillConstructionExpert},
      {"pavement off the grid", jobConstruction, things.make(&pavement, 50, 50), skillConstructionBasic},
      {"raised floor anywhere", jobConstruction, things.make(&raised, 1, 1), skillConstructionExpert},
      {"set up moved objects", jobSetUpMovedObjects, manual, skillNone},
      {"set up hardware", jobSetUpHardware, manual, skillNone},
      {"sleep", jobSleep, manual, skillNone},
  };
  // Every case's job sits at (0, 0), yet carpet at (1, 1) and (2, 2) give different skills. The
  // indoor check therefore follows the item's own position, not the job location.
  for (const Case& c : cases)
    EXPECT_EQ(facility.jobs.getRequiredSkill(Job(c.type, c.item, {0, 0})), c.skill) << c.what;
}

TEST_F(JobBoardTest, JobForPersonSkipsTakenUnskilledAndAutonomousJobs) {
  Person& novice = person();
  Person& expert = person();
  expert.addSkill(skillWindowsUserExpert);
  Person& other = person();
  other.addSkill(skillWindowsUser);
  Item* taken = pcWithInstall(jobInstallWinOS, 100, false);
  Item* needsExpert = pcWithInstall(jobInstallWinOS, 100, true);
  // The manual install is held by other, so it is taken for everyone else.
  facility.jobs.add(Job(jobInstallWinOS, taken, {0, 0}))->assign(&other, facility.jobs);
  Job* expertJob = facility.jobs.add(Job(jobInstallWinOS, needsExpert, {0, 0}));
  // With only the plain user skill, the novice finds nothing: one job is taken and the other needs
  // an expert before it starts.
  novice.addSkill(skillWindowsUser);
  EXPECT_EQ(facility.jobs.getJobForPerson(&novice, jobInstallWinOS), nullptr);
  EXPECT_EQ(facility.jobs.getJobForPerson(&expert, jobInstallWinOS), expertJob);
  // A person asking for the type they already hold gets their own job back.
  EXPECT_EQ(facility.jobs.getJobForPerson(&other, jobInstallWinOS)->item, taken);  // its own job
  needsExpert->backlog.get(jobInstallWinOS)->spent = 1;  // started: it runs on its own now
  EXPECT_TRUE(expertJob->isAutonomous());
  // Once started, the automatic install no longer needs a person, so even the expert is not
  // offered it.
  EXPECT_EQ(facility.jobs.getJobForPerson(&expert, jobInstallWinOS), nullptr);
  // With no research jobs at all, the result is null.
  EXPECT_EQ(facility.jobs.getJobForPerson(&expert, jobResearch), nullptr);
}

TEST_F(JobBoardTest, CanPersonPrepare) {
  Person& me = person();
  Person& other = person();
  // The PCs give four states: free has no jobs, prepare has two open jobs, busy has a job held by
  // other, and skilled has a manual Linux install.
  Item* free = things.make(&types.pcCase(0));
  Item* prepare = things.make(&types.pcCase(0));
  Item* busy = things.make(&types.pcCase(0));
  Item* skilled = pcWithInstall(jobInstallLinux, 10, false);
  facility.jobs.add(Job(jobSetUpMovedObjects, prepare, {0, 0}));
  Job* later = facility.jobs.add(Job(jobSetUpHardware, prepare, {0, 0}));
  facility.jobs.add(Job(jobSetUpMovedObjects, busy, {0, 0}))->assign(&other, facility.jobs);
  facility.jobs.add(Job(jobInstallLinux, skilled, {0, 0}));
  Job* out = nullptr;
  // The codes returned are 0 for no jobs on the item, 1 for a job this person can take (written to
  // out), and 2 for blocked.
  EXPECT_EQ(facility.jobs.canPersonPrepare(&me, free, &out), 0);
  EXPECT_EQ(facility.jobs.canPersonPrepare(&me, prepare, &out), 1);
  EXPECT_EQ(out, later);  // the later type overwrites
  EXPECT_EQ(facility.jobs.canPersonPrepare(&me, busy, &out), 2);
  // The manual Linux install needs skillLinuxUserAdvanced, so me is blocked until the skill is
  // added below.
  EXPECT_EQ(facility.jobs.canPersonPrepare(&me, skilled, &out), 2);
  me.addSkill(skillLinuxUserAdvanced);
  EXPECT_EQ(facility.jobs.canPersonPrepare(&me, skilled, &out), 1);
}

TEST_F(JobBoardTest, AutomaticInstallProgressesOnlyWhenStartedAndPowered) {
  struct Case {
    const char* what;
    double spent;
    double kW;
    double req;
    double spentAfter;
    bool done;
  };
  // updateAutoInstall(1000, 1060, ...) covers 60 seconds. A started, powered install gains 60: 10
  // becomes 70, 40 reaches exactly 100, and 90 passes to 150. Reaching or passing req completes
  // the install. An unstarted install (spent 0) or one with kW 0 stays where it was.
  const Case cases[] = {
      {"not started", 0, 1, 100, 0, false},
      {"unpowered", 10, 0, 100, 10, false},
      {"running", 10, 1, 100, 70, false},
      {"reaches req exactly", 40, 1, 100, 100, true},
      {"passes req", 90, 1, 100, 150, true},
  };
  for (const Case& c : cases) {
    Item* pc = pcWithInstall(jobInstallLinux, c.req, true);
    pc->backlog.get(jobInstallLinux)->spent = c.spent;
    pc->mining.kW = c.kW;
    // The PC is put on its job's tile, (1, 1), for the update.
    facility.getTileAt(1, 1)->items[0] = pc;
    facility.jobs.add(Job(jobInstallLinux, pc, {1, 1}));
    facility.jobs.updateAutoInstall(1000, 1060, jobInstallLinux);
    facility.jobs.updateAutoInstall(1000, 1060, jobInstallWinOS);  // another type: untouched
    BacklogEntry* entry = pc->backlog.get(jobInstallLinux);
    EXPECT_EQ(facility.jobs.get(jobInstallLinux, pc) == nullptr, c.done) << c.what;
    // On completion both the job and the backlog entry are gone, so the spent values 100 and 150
    // are never read.
    EXPECT_EQ(entry == nullptr, c.done) << c.what;  // completing removes the backlog entry
    if (entry) {
      EXPECT_DOUBLE_EQ(entry->spent, c.spentAfter) << c.what;
    }
    // Clearing the job and the tile lets the next case start from an empty board.
    facility.jobs.removeItem(pc);
    facility.getTileAt(1, 1)->items[0] = nullptr;
  }
  // A manual install never advances on its own.
  Item* manual = pcWithInstall(jobInstallLinux, 100, false);
  manual->backlog.get(jobInstallLinux)->spent = 10;
  manual->mining.kW = 1;
  facility.jobs.add(Job(jobInstallLinux, manual, {1, 1}));
  // The manual install is started and powered, but it still stays at 10.
  facility.jobs.updateAutoInstall(0, 60, jobInstallLinux);
  EXPECT_DOUBLE_EQ(manual->backlog.get(jobInstallLinux)->spent, 10);
}

TEST_F(JobBoardTest, AssigningANewJobCompletesTheSleepFirstAndPowersTheBedDown) {
  Person& sleeper = person();
  Object& bedType = types.make(itFurniture, stBed);
  Item* bed = things.make(&bedType);
  bed->powered = 1;
  Job* sleep = facility.jobs.add(Job(jobSleep, bed, {0, 0}));
  // The sleeper holds the sleep job on a powered bed.
  sleep->assign(&sleeper, facility.jobs);
  Job* work = facility.jobs.add(Job(jobSetUpMovedObjects, things.make(&types.pcCase(0)), {0, 0}));
  // Taking new work first completes the sleep, which removes its job and powers the bed down to 0.
  work->assign(&sleeper, facility.jobs);
  EXPECT_EQ(facility.jobs.get(jobSleep, bed), nullptr);
  EXPECT_EQ(bed->getPowered(), 0);
  EXPECT_EQ(work->getAssigned(), &sleeper);
}

// The same job of type 5 or above assigned again to its holder changes nothing (it must not complete
// and erase the job being assigned).
TEST_F(JobBoardTest, ReassigningTheHeldFurnitureJobIsANoOp) {
  Person& researcher = person();
  Object& deskType = types.make(itFurniture, stDesk);
  Item* desk = things.make(&deskType);
  desk->powered = 1;
  Job* research = facility.jobs.add(Job(jobResearch, desk, {3, 3}));
  research->assign(&researcher, facility.jobs);
  // A wait is recorded for the researcher before the same job is assigned again.
  facility.jobs.waitForSomeObjectToMove(&researcher, "Cannot reach", 22);
  // Re-assigning the held job keeps the job, the assignee and the desk's power; the board still
  // holds one job.
  research->assign(&researcher, facility.jobs);
  ASSERT_EQ(facility.jobs.get(jobResearch, desk), research);
  EXPECT_EQ(research->getAssigned(), &researcher);
  EXPECT_EQ(desk->getPowered(), 1);
  EXPECT_EQ(facility.jobs.size(), 1u);

  // A preparation job assigned again to its holder also keeps it.
  Job* setup = facility.jobs.add(Job(jobSetUpMovedObjects, things.make(&types.pcCase(0)), {0, 0}));
  setup->assign(&researcher, facility.jobs);
  // Assigning the preparation job a second time to the same person leaves them on it.
  setup->assign(&researcher, facility.jobs);
  EXPECT_EQ(setup->getAssigned(), &researcher);
}

TEST_F(JobBoardTest, RemovingItemsAndPersons) {
  Person& worker = person();
  Person& helper = person();
  Item* pc = things.make(&types.pcCase(0));
  // The drive is released from the fixture's store and moved into the PC's contents, so the PC
  // owns it.
  Item* drive = things.release(things.make(&types.make(itHDD, stHDD)));
  pc->contents.push_back(std::unique_ptr<Item>(drive));
  facility.jobs.add(Job(jobSetUpHardware, pc, {0, 0}))->assign(&worker, facility.jobs);
  facility.jobs.add(Job(jobInstallLinux, drive, {0, 0}))->assign(&helper, facility.jobs);
  facility.jobs.waitForSomeObjectToMove(&worker, "Blocked", 22);
  // Moving the PC also moves the job of the drive inside it to (4, 5), and it clears the worker's
  // wait.
  facility.jobs.updateItemLocation(pc, {4, 5});
  EXPECT_EQ(facility.jobs.get(jobInstallLinux, drive)->location, (GridLocation{4, 5}));
  EXPECT_FALSE(facility.jobs.isWaitingForObjectToMove(&worker));

  // Removing a person clears their item and the job's assignee but keeps the job for someone else.
  facility.jobs.removePerson(&helper);
  EXPECT_EQ(helper.currentJobItem, nullptr);
  EXPECT_EQ(facility.jobs.get(jobInstallLinux, drive)->assigned, nullptr);

  // Removing the PC drops its own job and its drive's job, leaving the board empty and the worker
  // without an item.
  facility.jobs.removeItem(pc);
  EXPECT_EQ(facility.jobs.size(), 0u);
  EXPECT_EQ(worker.currentJobItem, nullptr);
}

TEST_F(JobBoardTest, WaitingForObjectsToMove) {
  Person& waiter = person();
  waiter.currentJobType = jobInstallWinOS;
  // A wait is tied to the walk target held when it was recorded.
  waiter.walkTarget = {2, 3};
  facility.jobs.waitForSomeObjectToMove(&waiter, "Switch it on", kWaitingForPowerUp);
  EXPECT_EQ(waiter.error, "Switch it on");
  EXPECT_EQ(waiter.errorCode, kWaitingForPowerUp);
  EXPECT_TRUE(facility.jobs.isWaitingForObjectToMove(&waiter));
  // Changing the target ends the wait; restoring it below does not bring the wait back after any
  // object has moved.
  waiter.walkTarget = {2, 4};  // a new target: no longer the wait it recorded
  EXPECT_FALSE(facility.jobs.isWaitingForObjectToMove(&waiter));
  waiter.walkTarget = {2, 3};
  // Even a null moved object ends every recorded wait.
  facility.jobs.markObjectMoved(nullptr, false);
  EXPECT_FALSE(facility.jobs.isWaitingForObjectToMove(&waiter));

  Person& other = person();
  other.currentJobType = jobSetUpMovedObjects;
  facility.jobs.waitForSomeObjectToMove(&waiter, "Switch it on", kWaitingForPowerUp);
  facility.jobs.waitForSomeObjectToMove(&other, "Blocked", kWaitingForPowerUp);
  // Waking for power-up ends only the waits of persons on an install job; other is on a set-up
  // job, so it keeps waiting.
  facility.jobs.wakePeopleWaitingForItemToPowerUp();
  EXPECT_FALSE(facility.jobs.isWaitingForObjectToMove(&waiter));
  EXPECT_TRUE(facility.jobs.isWaitingForObjectToMove(&other));  // not an install
}

TEST_F(JobBoardTest, MovedItemsThatMustBeSwitchedOffArePoweredDown) {
  Object& pcType = types.pcCase(0);
  Item* pc = things.make(&pcType);
  pc->powered = 1;
  // With true as the second argument, moving the PC switches it off.
  facility.jobs.markObjectMoved(pc, true);
  EXPECT_EQ(pc->getPowered(), 0);
}

// Jobs of one type come in the order their items first got a job, whatever the items' addresses.
TEST_F(JobBoardTest, JobOrderFollowsFirstRegistrationNotAddresses) {
  std::vector<Item*> pcs;
  for (int i = 0; i < 6; i++) pcs.push_back(things.make(&types.pcCase(0)));
  // Register in descending address order.
  std::vector<Item*> order = pcs;
  // Registering in descending address order makes address order and registration order differ, so
  // the check below can tell them apart.
  std::sort(order.begin(), order.end(), [](Item* a, Item* b) { return a > b; });
  for (Item* pc : order) facility.jobs.add(Job(jobSetUpMovedObjects, pc, {0, 0}));
  std::vector<Job*> listed = facility.jobs.jobsOfType(jobSetUpMovedObjects);
  ASSERT_EQ(listed.size(), order.size());
  for (size_t i = 0; i < order.size(); i++) EXPECT_EQ(listed[i]->item, order[i]);
  // A fresh person is offered the first registered job.
  EXPECT_EQ(facility.jobs.getJobForPerson(&person(), jobSetUpMovedObjects)->item, order.front());
}

TEST(SetMustUpdate, KeepsTheEarliestNonZeroTime) {
  struct Case {
    double held, candidate, after;
    bool taken;
  };
  // A held value of 0 counts as unset, so any non-zero candidate replaces it, and a candidate of 0
  // never does. An equal value is not taken. The return value tells whether held was replaced.
  const Case cases[] = {{0, 75, 75, true}, {100, 50, 50, true}, {100, 150, 100, false},
                        {100, 0, 100, false}, {0, 0, 0, false}, {100, 100, 100, false}};
  for (const Case& c : cases) {
    double held = c.held;
    EXPECT_EQ(setMustUpdate(held, c.candidate), c.taken) << c.held << " " << c.candidate;
    EXPECT_EQ(held, c.after);
  }
}

// Jobs are not saved: they come back from the items' backlogs, at each floor item's tile.
TEST_F(JobBoardTest, JobsComeBackFromTheItemBacklogsAfterASaveAndLoad) {
  ObjectRegistry& catalogue = items_test::catalogue();
  std::unique_ptr<Item> pc = items_test::buildPC();
  pc->posX = 3;
  pc->posY = 4;
  Item* drive = items_test::find(*pc, itHDD);
  drive->customData["osInstall"] = "auto";
  Facility before;
  before.setSize(8, 8, 6);
  Item* placed = pc.release();
  before.items.push_back(placed);
  before.setItemTiles(placed);
  // The hardware job is registered on the placed PC at its tile (3, 4), and the install job on the
  // drive inside it.
  before.registerJob(Job(jobSetUpHardware, placed, {3, 4}), 30);
  before.registerJob(Job(jobInstallLinux, drive, {3, 4}), 600);
  // spent is set after registering, so the loaded value can only have come from the saved backlog.
  drive->backlog.get(jobInstallLinux)->spent = 20;
  ASSERT_EQ(before.jobs.size(), 2u);

  TypeKeys keys = buildTypeKeys(catalogue);
  // Only the PC item is saved; neither the facility nor its jobs go into the node.
  std::unique_ptr<Storage> node(placed->save(false, keys));
  Facility after;
  after.setSize(8, 8, 6);
  after.items.push_back(new Item(*node, catalogue));
  // Rebuilding recreates both jobs from the loaded backlogs and puts the PC back on its tile. The
  // drive's job is placed at the PC's tile, and it is autonomous because it is automatic and
  // already started (spent 20).
  after.rebuildAfterLoad();
  Item* loaded = after.items.at(0);
  Item* loadedDrive = items_test::find(*loaded, itHDD);
  ASSERT_EQ(after.jobs.size(), 2u);
  Job* setup = after.jobs.get(jobSetUpHardware, loaded);
  Job* install = after.jobs.get(jobInstallLinux, loadedDrive);
  ASSERT_NE(setup, nullptr);
  ASSERT_NE(install, nullptr);
  EXPECT_EQ(install->location, (GridLocation{3, 4}));
  EXPECT_DOUBLE_EQ(loadedDrive->backlog.get(jobInstallLinux)->spent, 20);
  EXPECT_TRUE(install->isAutonomous());
  EXPECT_EQ(after.getTileAt(3, 4)->items[0], loaded);
}

}  // namespace
