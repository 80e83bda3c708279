// Shared by the facility window's rule tests: a catalogue, a company-free context with a clock, coins and money,
// a hall, PCs and racks built from the catalogue, and a task run over the hall's items with a clock of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/catalogue/ObjectKinds.h"
#include "objects/context/SimContextTestSupport.h"
#include "objects/facility/Facility.h"
#include "objects/facility/FacilityStats.h"
#include "objects/facility/FacilityTask.h"
#include "objects/items/ItemsTestSupport.h"

namespace facility_task_test {

using items_test::addTo;
using items_test::buildPC;
using items_test::make;
using items_test::PCParts;
using items_test::typeOf;

// The first catalogue type that passes the test (in key order); fails the test when there is none.
inline Object* firstType(const std::function<bool(const Object&)>& wanted, const char* what) {
  for (auto& [key, object] : items_test::catalogue().objects)
    if (wanted(object)) return &object;
  ADD_FAILURE() << "no " << what << " in the catalogue";
  return nullptr;
}

class TaskTest : public ::testing::Test {
protected:
  void SetUp() override {
    state.datum = 1600000000.0;
    state.cash = 10000;
    state.coinMarket.coins.clear();  // the coins a test adds only
    hall.companyContext = state.source();
    hall.setSize(16, 16, 6);
    hall.addBuilding(0, 0, 16, 16, 3);
    now = 0;
    ticks = [this] { return now; };
  }

  // Hands the item to the hall's floor at (x, y).
  Item* place(std::unique_ptr<Item> item, int x, int y) {
    Item* raw = item.release();
    raw->posX = static_cast<int16_t>(x);
    raw->posY = static_cast<int16_t>(y);
    hall.items.push_back(raw);
    hall.setItemTiles(raw);
    return raw;
  }
  // A powered rack holding the items, on the floor at (x, y).
  Item* rack(std::vector<std::unique_ptr<Item>> inside, int x = 2, int y = 2) {
    auto holder = std::unique_ptr<Item>(make("rack2x1x45U"));
    for (auto& item : inside) holder->contents.push_back(std::move(item));
    Item* placed = place(std::move(holder), x, y);
    placed->powerUp(true, true, state.datum);
    hall.recomputeHashRate(placed, true);
    return placed;
  }
  Item* pcOnFloor(const PCParts& parts = PCParts(), int x = 2, int y = 2, bool powered = true) {
    Item* pc = place(buildPC(parts), x, y);
    if (powered) pc->powerUp(true, true, state.datum);
    hall.recomputeHashRate(pc, true);
    return pc;
  }

  FacilityTaskScope scope() {
    context = state.context();
    return FacilityTaskScope{context, hall, task, hooks};
  }
  // Starts the task and steps it frame by frame until it no longer processes; the frames it took.
  int run(int kind) {
    task.startNewTask(kind);
    return finish();
  }
  int runChoosingCoin(int row, const CoinChoice& coin) {
    task.startNewTask(taskSelectCoinFirst + row);
    task.chooseCoin(coin);
    return finish();
  }
  int runChoosingOverclock(int row, int percent) {
    task.startNewTask(taskSelectOverclockFirst + row);
    task.chooseOverclock(percent);
    return finish();
  }
  int finish() {
    FacilityTaskScope s = scope();
    int frames = 0;
    while (task.isProcessing() && frames < 10000) {
      stepFacilityTask(s, ticks, kTaskFrameBudgetMs);
      frames++;
    }
    return frames;
  }
  int32_t info(const std::string& text) const { return task.infos.count(text) ? task.infos.at(text) : 0; }
  int32_t warning(const std::string& text) const { return task.warnings.count(text) ? task.warnings.at(text) : 0; }

  // A coin on the company's market (emptied for each test).
  Coin& coin(const std::string& ticker, const std::string& algo) {
    Coin& added = state.coinMarket.coins.emplace_back();
    added.ticker = ticker;
    added.name = ticker + " coin";
    added.nick = ticker;
    added.algo = algo;
    added.active = true;
    return added;
  }
  static CoinChoice choice(const Coin& c) {
    CoinChoice chosen;
    chosen.setCoin(c);
    return chosen;
  }

  sim_test::TestCompany state;
  SimContext context;  // the scope's, refreshed by scope()
  Facility hall;
  FacilityTask task;
  FacilityTaskHooks hooks;
  uint32_t now = 0;
  TaskClock ticks;
};

}  // namespace facility_task_test
