// Facility window benchmarks on a 46 x 66 floor holding 100 racks of 12 PCs (the floor physics bench's layout,
// each PC with memory and a drive): the statistics at opening, a "SET TARGET" task on the graphics cards and an
// operating-system install task, each stepped frame by frame with the 10 ms budget.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/PictureLookup.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/facility/FacilityStats.h"
#include "objects/facility/FacilityTask.h"
#include "objects/items/Item.h"

namespace {

constexpr int kWidth = 46;
constexpr int kDepth = 66;
constexpr int kRacks = 100;
// 100 racks of 12 PCs make 1,200 PCs on the floor.
constexpr int kPCsPerRack = 12;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Each PC is a case holding a board (with CPU, memory and graphics card), a power supply, a fan
// and a drive. When withOS is set, the drive gets an "os" entry in its customData.
std::unique_ptr<Item> makePC(ObjectRegistry& catalogue, bool withOS) {
  auto pc = std::make_unique<Item>(catalogue.get("caseBlack"));
  // push_back hands back the added item, so the board's own parts can be attached after the board
  // has been moved into the case.
  Item* board = pc->contents.push_back(std::make_unique<Item>(catalogue.get("mboard-atx4-9-2")));
  for (const char* part : {"cpu-7-12gen", "ram-ddr4-16gb", "gpu-1060"})
    board->contents.push_back(std::make_unique<Item>(catalogue.get(part)));
  for (const char* part : {"psu-700-80-18", "fanRed"}) pc->contents.push_back(std::make_unique<Item>(catalogue.get(part)));
  Item* drive = pc->contents.push_back(std::make_unique<Item>(catalogue.get("hdd-2TB")));
  if (withOS) drive->customData["os"] = "LinuxOS";
  return pc;
}

// The floor: racks every 4 columns and 3 rows, as the floor physics bench places them.
void fill(Facility& facility, ObjectRegistry& catalogue, bool withOS) {
  facility.setSize(kWidth, kDepth, 6);
  facility.addBuilding(0, 0, kWidth, kDepth, 1);
  Object* rackType = catalogue.get("rack2x1x45U");
  HeatDeferral deferral(facility.heatUpdater);
  int placed = 0;
  // x runs from 1 in steps of 4 while x + 2 < 46, which gives 11 racks a row (x = 1 to 41). Rows
  // are every 3 tiles from y = 1, so 100 racks fill 9 rows and put one rack in a tenth.
  for (int y = 1; y + 1 < kDepth && placed < kRacks; y += 3)
    for (int x = 1; x + 2 < kWidth && placed < kRacks; x += 4, placed++) {
      Item* rack = new Item(rackType);
      for (int i = 0; i < kPCsPerRack; i++) rack->contents.push_back(makePC(catalogue, withOS));
      rack->posX = static_cast<int16_t>(x);
      rack->posY = static_cast<int16_t>(y);
      // The orientation cycles through 0 to 3, so neighbouring racks face different ways.
      rack->ori = static_cast<int16_t>(placed % 4);
      facility.items.push_back(rack);
      facility.setItemTiles(rack);
      rack->powerUp(true, true, facility.currentContext().now);
      facility.recomputeHashRate(rack, true);
    }
  facility.processHeatUpdate(0, {});
}

// Per-run figures: the number of frames stepped, the slowest frame and the whole run's wall time,
// all in milliseconds.
struct TaskFigures {
  int frames = 0;
  double worstFrameMs = 0;
  double worstItemMs = 0;
  double totalMs = 0;
};

// Steps the task as the game screen's frames do, timing each frame and, apart, each single item.
TaskFigures runTask(GlobalState& state, Facility& facility, FacilityTask& task) {
  FacilityTaskHooks hooks;
  const SimContext context = makeSimContext(state);
  FacilityTaskScope scope{context, facility, task, hooks};
  TaskFigures figures;
  auto start = Clock::now();
  // The clock handed to stepFacilityTask counts milliseconds from the start of this run, not from
  // the start of each frame.
  TaskClock ticks = [start] { return msSince(start); };
  // One stepFacilityTask call stands for one game frame, repeated until the task stops processing.
  while (task.isProcessing()) {
    auto frame = Clock::now();
    stepFacilityTask(scope, ticks, kTaskFrameBudgetMs);
    // The frame time is the wall time of the whole step, so any overrun past the budget shows
    // here.
    figures.worstFrameMs = std::max(figures.worstFrameMs, msSince(frame));
    figures.frames++;
  }
  figures.totalMs = msSince(start);
  return figures;
}

// The largest single rack's step of the same task, on a fresh copy of the floor.
double largestRackMs(ObjectRegistry& catalogue, GlobalState& state, int kind, const CoinChoice& coin, bool withOS) {
  Facility facility;
  facility.companyContext = companyContextSource(state);
  fill(facility, catalogue, withOS);
  FacilityTask task;
  task.startNewTask(kind);
  task.chosenCoin = coin;
  FacilityTaskHooks hooks;
  const SimContext context = makeSimContext(state);
  FacilityTaskScope scope{context, facility, task, hooks};
  double worst = 0;
  for (Item* rack : facility.items) {
    auto start = Clock::now();
    performTaskStep(scope, *rack);
    worst = std::max(worst, msSince(start));
  }
  return worst;
}

void report(const char* name, const TaskFigures& figures, double rackMs) {
  // The allowance printed is the budget plus one rack's step: a largest rack of 1.3 ms gives a
  // target of 11.30 ms.
  std::printf("%s: %d frames, %.1f ms in all, worst frame %.2f ms (target %.2f ms: 10 ms plus the largest rack %.2f ms)\n",
              name, figures.frames, figures.totalMs, figures.worstFrameMs, 10 + rackMs, rackMs);
}

}  // namespace

int main() {
  ObjectRegistry catalogue;
  catalogue.init(namesOnlyPictures());
  GlobalState state;
  state.datum = 1600000000.0;
  state.finance.exchangeRate = 1;
  state.setMoneyUSD(1e9);
  // Set as the current state before any facility is built; it is cleared again before returning.
  GlobalState::setCurrent(&state);

  Facility facility;
  facility.companyContext = companyContextSource(state);
  fill(facility, catalogue, true);
  const int rounds = 20;
  double worstStats = 0;
  double sumStats = 0;
  for (int i = 0; i < rounds; i++) {
    auto start = Clock::now();
    // Statistics are collected 20 times from the same unchanged floor; the average and the worst
    // time are printed.
    FacilityRows rows = collectFacilityStats(facility);
    const double ms = msSince(start);
    worstStats = std::max(worstStats, ms);
    sumStats += ms;
    // A check that the graphics cards were counted, since the SET TARGET task below acts on that
    // row.
    if (rows[facilityRowGPU].targets.empty()) std::printf("no graphics card counted\n");
  }
  std::printf("collectStats over %d racks of %d PCs: %.2f ms average, %.2f ms worst of %d (target under 5 ms)\n", kRacks,
              kPCsPerRack, sumStats / rounds, worstStats, rounds);

  CoinChoice coin;
  coin.ticker = "ETH";
  coin.label = "ETH";
  FacilityTask target;
  // The task kind is taskSetTargetFirst offset by the row index, which selects the graphics-card
  // row.
  target.startNewTask(int(taskSetTargetFirst) + int(facilityRowGPU));
  target.chosenCoin = coin;
  report("SET TARGET on the graphics cards", runTask(state, facility, target),
         largestRackMs(catalogue, state, int(taskSetTargetFirst) + int(facilityRowGPU), coin, true));

  // A second floor is built without the "os" entry on its drives, and the install task runs on it.
  Facility bare;
  bare.companyContext = companyContextSource(state);
  fill(bare, catalogue, false);
  FacilityTask install;
  install.startNewTask(taskInstallLinux);
  // The largest-rack figure is also measured on a floor without the entry, to match the timed run.
  report("Install Linux", runTask(state, bare, install), largestRackMs(catalogue, state, taskInstallLinux, CoinChoice(), false));
  GlobalState::setCurrent(nullptr);
  return 0;
}
