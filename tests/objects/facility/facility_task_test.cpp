// The facility-wide tasks' per-item rules: stopping and setting targets, the ASIC algorithm, the extra GB of a
// new mining card, installs in progress, overclocking and the power supply, the air conditioners, and the
// frames a task takes.
#include <gtest/gtest.h>

#include "FacilityTaskTestSupport.h"
#include "objects/items/Backlog.h"

using namespace facility_task_test;

namespace {

// Exact warning text given for every part of a computer whose drive has an install running.
const std::string kInstallInProgress = "Operating system install in progress. Cannot change settings";

// The first algorithm the graphics card of the test PCs mines.
std::string gpuAlgorithm() { return typeOf("gpu-1060")->hashRate.begin()->first; }

// Collects parts of itemType across the whole tree. The isRealGPU comparison means itGPU returns
// only real graphics cards, while any other type leaves real graphics cards out.
std::vector<Item*> partsOf(Item& root, int itemType) {
  std::vector<Item*> found;
  root.recursiveIterate([&](Item& item) {
    if (item.type() && item.type()->type == itemType && isRealGPU(item.type()) == (itemType == itGPU)) found.push_back(&item);
    return true;
  });
  return found;
}

}  // namespace

TEST_F(TaskTest, AnEmptyFacilityStartsInOneFrameAndIsDoneInTheNext) {
  for (int kind : {int(taskPowerUpACs), int(taskInstallLinux), int(taskInstallWinOS)}) {
    SCOPED_TRACE(kind);
    // Each task kind takes two frames on an empty hall: one to start and one to finish, with no
    // infos or warnings.
    EXPECT_EQ(run(kind), 2);
    EXPECT_TRUE(task.isDone());
    EXPECT_TRUE(task.infos.empty());
    EXPECT_TRUE(task.warnings.empty());
  }
}

TEST_F(TaskTest, StopMiningClearsEveryTargetAndCountsCardsThatHadNone) {
  Item* pc = pcOnFloor();
  std::vector<Item*> cards = partsOf(*pc, itGPU);
  // The test PC has two cards: one is given ETH and the other stays without a target.
  ASSERT_EQ(cards.size(), 2u);
  cards[0]->mining.miningTarget = "ETH";
  CoinChoice stop;
  stop.setStopMining();
  runChoosingCoin(facilityRowGPU, stop);
  EXPECT_EQ(info("Mining stopped"), 1);
  // Stopping counts the card that had a target as stopped and the card that had none separately.
  EXPECT_EQ(info("Already had no mining"), 1);
  for (Item* card : cards) EXPECT_EQ(card->mining.miningTarget, "");
}

TEST_F(TaskTest, AnAsicCoinSetsTheModelsThatKnowItsAlgorithmOnly) {
  // Takes the first ASIC model that has any algorithm, and the first ASIC model that lacks that
  // model's first algorithm.
  Object* first = firstType([](const Object& o) { return o.subtype == stASIC && !o.hashRate.empty(); }, "ASIC");
  ASSERT_NE(first, nullptr);
  const std::string algorithm = first->hashRate.begin()->first;
  Object* other = firstType([&](const Object& o) { return o.subtype == stASIC && !o.hashRate.count(algorithm); }, "other ASIC");
  ASSERT_NE(other, nullptr);
  Item* a = place(std::make_unique<Item>(first), 2, 2);
  Item* b = place(std::make_unique<Item>(other), 5, 2);
  const Coin& c = coin("ASC", algorithm);
  // Only the model that knows the coin's algorithm gets "ASC"; the other is refused and keeps an
  // empty target.
  runChoosingCoin(facilityRowASIC, choice(c));
  EXPECT_EQ(info("Coin algorithm not supported"), 1);
  EXPECT_EQ(info("New mining target set"), 1);
  EXPECT_EQ(a->mining.miningTarget, "ASC");
  EXPECT_EQ(b->mining.miningTarget, "");
  EXPECT_GT(a->getPowered(), 0) << "a standalone miner is powered up by itself";
}

TEST_F(TaskTest, ACardThatDoesNotMineYetNeedsOneMoreGigabyteOfRam) {
  PCParts parts;
  parts.ram = "ram-ddr4-1gb";
  // Setting a new coin on the idle card would need 1 GB for the system and 1 GB for each of the
  // two cards, 3 GB in total, against the 2 GB fitted.
  parts.ramModules = 2;  // 1 GB for Linux and 1 GB for the card that mines already
  Item* pc = pcOnFloor(parts);
  std::vector<Item*> cards = partsOf(*pc, itGPU);
  ASSERT_EQ(cards.size(), 2u);
  cards[1]->mining.miningTarget = "ETH";
  runChoosingCoin(facilityRowGPU, choice(coin("ETC", gpuAlgorithm())));
  EXPECT_EQ(warning("Need 3GB RAM: 1 for OS and 1GB per GPU miner."), 1);
  EXPECT_EQ(info("New mining target set"), 1);
  // The idle card is refused. The card that already mines fits within the RAM it already had, so
  // it switches to ETC.
  EXPECT_EQ(cards[0]->mining.miningTarget, "");
  EXPECT_EQ(cards[1]->mining.miningTarget, "ETC");
}

TEST_F(TaskTest, ARunningInstallOrAMissingSystemRefusesEveryPartOfItsComputer) {
  Item* installing = pcOnFloor(PCParts(), 2, 2);
  // A 600 s Linux install left in the drive's backlog marks this computer as installing.
  partsOf(*installing, itHDD).front()->backlog.set(jobInstallLinux, 600);
  PCParts bare;
  bare.os = "";
  pcOnFloor(bare, 5, 2, false);
  runChoosingCoin(facilityRowGPU, choice(coin("ETC", gpuAlgorithm())));
  // Each PC has two cards, so each refusal is counted twice, and no card on either PC gets a
  // target.
  EXPECT_EQ(warning(kInstallInProgress), 2);
  EXPECT_EQ(warning("No OS. Operating system is required."), 2);
  EXPECT_TRUE(task.infos.empty());
}

// The computer a part goes through is the case holding it, never the case visited last: a loose card in a heap
// after a PC is neither refused for that PC's install nor set through that PC.
TEST_F(TaskTest, ALooseCardAfterAComputerIsNotCheckedOrSetThroughThatComputer) {
  // The PC's cards are refused only while it installs. The loose card after it is never refused
  // and never set, whether or not the PC installs.
  for (bool installing : {true, false}) {
    SCOPED_TRACE(installing ? "the PC installs" : "the PC runs");
    while (hall.items.size() > 0) hall.removeItem(hall.items.at(0));
    std::unique_ptr<Item> pc = buildPC();
    if (installing) partsOf(*pc, itHDD).front()->backlog.set(jobInstallLinux, 600);
    auto heap = std::make_unique<Item>(&items_test::catalogue().getHeap(2));
    // The PC goes into the heap first and the loose card after it, so the card is visited after
    // the computer.
    heap->contents.push_back(std::move(pc));
    Item* loose = addTo(*heap, make("gpu-1060"));
    Item* placed = place(std::move(heap), 2, 2);
    placed->powerUp(true, true, state.datum);
    runChoosingCoin(facilityRowGPU, choice(coin("ETC", gpuAlgorithm())));
    EXPECT_EQ(warning(kInstallInProgress), installing ? 2 : 0) << FacilityTask::countedLines(task.warnings);
    // When the PC runs, its two cards get the coin; the loose card, outside any computer, does
    // not.
    EXPECT_EQ(info("New mining target set"), installing ? 0 : 2) << FacilityTask::countedLines(task.infos);
    EXPECT_EQ(loose->mining.miningTarget, "");
  }
}

TEST_F(TaskTest, OverclockToZeroTurnsOffWhatIsOnAndCountsWhatWasOff) {
  Item* first = pcOnFloor(PCParts(), 2, 2);
  pcOnFloor(PCParts(), 5, 2);
  // Only the first PC's CPU is overclocked, to 0.2; the second PC's CPU stays at 0.
  partsOf(*first, itCPU).front()->changeOverclockRate(0.2, state.datum);
  runChoosingOverclock(facilityRowCPU, 0);
  EXPECT_EQ(info("Overclocking turned off"), 1);
  EXPECT_EQ(info("Was already off"), 1);
  EXPECT_EQ(partsOf(*first, itCPU).front()->getOverclock01(), 0);
}

TEST_F(TaskTest, AnOverclockThePowerSupplyCannotCarryIsRefusedWithBothFigures) {
  Object* weakest = nullptr;
  for (auto& [key, object] : items_test::catalogue().objects)
    if (object.type == itPSU && object.capacity > 0 && (!weakest || object.capacity < weakest->capacity)) weakest = &object;
  ASSERT_NE(weakest, nullptr);
  PCParts parts;
  parts.gpus = 4;
  parts.psu = "";
  std::unique_ptr<Item> built = buildPC(parts);
  // Four cards with the weakest PSU put in place of the default one.
  addTo(*built, new Item(weakest));
  Item* pc = place(std::move(built), 2, 2);
  pc->powerUp(true, true, state.datum);
  Item* card = partsOf(*pc, itGPU).front();
  const int available = pc->getAvailablePowerW(state.datum);
  // The demand at a 0.6 overclock is measured on one card and then reset, so the run starts from a
  // card that is not overclocked.
  card->fakeOverclock(0.6);
  const int demand = pc->maxPowerNeedW();
  card->fakeOverclock(0);
  ASSERT_LT(available, demand);
  // The overclock is asked at 60, and the demand figure in the expected text is the one measured
  // at 0.6.
  runChoosingOverclock(facilityRowGPU, 60);
  const std::string text = "Power demand (" + std::to_string(demand) + " W) exceeds PSU capacity (" +
                           std::to_string(available) + " W).";
  // All four cards are refused with the same text, and none keeps an overclock.
  EXPECT_EQ(warning(text), 4) << FacilityTask::countedLines(task.warnings);
  EXPECT_EQ(card->getOverclock01(), 0);
}

TEST_F(TaskTest, AirConditionersAlreadyInTheAskedStateAreLeftAlone) {
  Item* on = place(std::unique_ptr<Item>(make("ac")), 2, 2);
  Item* off = place(std::unique_ptr<Item>(make("ac")), 5, 2);
  on->powerUp(true, false, state.datum);
  off->changePowered(0, state.datum);
  run(taskPowerUpACs);
  EXPECT_EQ(info("Already powered up"), 1);
  EXPECT_EQ(info("Powered up"), 1);
  EXPECT_GT(off->getPowered(), 0);
  // Switching the unit queues its heat on heatUpdater instead of spreading it right away.
  EXPECT_GT(hall.heatUpdater.count(), 0u) << "the heat of the switch is queued, not spread";
  run(taskShutDownACs);
  // Both units were powered after the first run, so both are shut down.
  EXPECT_EQ(info("Shut down"), 2);
}

TEST_F(TaskTest, ALongRunSpreadsOverFramesAtLeastOneItemAFrame) {
  // 24 PCs in a 6 by 4 grid: x = 1, 3, …, 11 and y = 1, 4, 7, 10.
  for (int i = 0; i < 24; i++) pcOnFloor(PCParts(), 1 + (i % 6) * 2, 1 + (i / 6) * 3);
  // Each look at the clock takes 4 ms: three items fit in a frame of 10 ms.
  ticks = [this] { return now += 4; };
  // A coin-selection task for a row is started by adding the row to taskSelectCoinFirst.
  task.startNewTask(int(taskSelectCoinFirst) + int(facilityRowGPU));
  task.chooseCoin(choice(coin("ETC", gpuAlgorithm())));
  FacilityTaskScope s = scope();
  EXPECT_EQ(stepFacilityTask(s, ticks, kTaskFrameBudgetMs), 0) << "the first frame only starts the task";
  int frames = 0;
  int last = 0;
  while (task.isProcessing()) {
    EXPECT_GE(stepFacilityTask(s, ticks, kTaskFrameBudgetMs), 1);
    // itemIndex must move forward every frame; a finished task counts as 24.
    EXPECT_GT(task.isDone() ? 24 : task.itemIndex, last);
    last = task.isDone() ? 24 : task.itemIndex;
    frames++;
  }
  // Three items a frame over 24 items gives 8 frames after the starting one.
  EXPECT_EQ(frames, 8);
  // 24 PCs with two cards each: 48 targets set.
  EXPECT_EQ(info("New mining target set"), 48);
  // A clock that never moves lets one frame step every item.
  ticks = [] { return 0u; };
  task.startNewTask(int(taskSelectOverclockFirst) + int(facilityRowCPU));
  task.chooseOverclock(0);
  // This first step only starts the overclock task.
  stepFacilityTask(s, ticks, kTaskFrameBudgetMs);
  EXPECT_EQ(stepFacilityTask(s, ticks, kTaskFrameBudgetMs), 24);
}
