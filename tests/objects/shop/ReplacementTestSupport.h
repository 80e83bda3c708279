// Shared by the bulk replacement tests: one or two facilities of PCs, a garage, a catalogue and a small company part.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "objects/facility/Facility.h"
#include "objects/items/ItemsTestSupport.h"
#include "objects/shop/HardwareReplacement.h"
#include "objects/shop/Shop.h"

namespace replacement_test {

using items_test::buildPC;
using items_test::catalogue;
using items_test::make;
using items_test::PCParts;
using items_test::typeOf;

class ReplacementFixture : public ::testing::Test {
protected:
  void SetUp() override {
    standing.now = now;
    facility = addFacility("Laboratory", 8, 8);
    shown = facility;
  }
  Facility* addFacility(const std::string& name, int width, int height) {
    auto owned = std::make_unique<Facility>();
    owned->building.name = name;
    // Work a facility does outside a step (a part set up on the floor) happens at the fixture's time.
    owned->companyContext = [this]() -> const SimContext& {
      standing.now = now;
      return standing;
    };
    owned->setSize(width, height, 6);
    facilities.push_back(std::move(owned));
    return facilities.back().get();
  }
  // A floor item at (x, y), owned by the facility.
  Item* place(Facility& where, std::unique_ptr<Item> item, int x, int y) {
    item->posX = static_cast<int16_t>(x);
    item->posY = static_cast<int16_t>(y);
    Item* placed = item.release();
    where.items.push_back(placed);
    where.mining.add(placed->mining);
    where.setupItemAfterPlacingOnFloor(placed);
    return placed;
  }
  Item* placePC(Facility& where, int x, int y, const PCParts& parts = PCParts(), bool on = true) {
    std::unique_ptr<Item> pc = buildPC(parts);
    if (on) pc->powerUp(true, true, now);
    return place(where, std::move(pc), x, y);
  }
  // A catalogue item as the shop shows it, at a price.
  Item* catalogueItem(const std::string& key, double price) {
    Item& item = *shopItems.emplace_back(std::make_unique<Item>(typeOf(key)));
    item.price = price;
    return &item;
  }
  Item* stock(const std::string& key, double price = 100, bool withParts = false) {
    std::unique_ptr<Item> item(make(key));
    item->price = price;
    item->purchase(now);
    if (withParts) items_test::addTo(*item, make("fanRed"));
    return garage.addItem(std::move(item), false);
  }
  void choose(Item* old, Item* next) {
    info.itemToReplace = old;
    info.replacement = next;
  }
  // The run's context: the facilities above, the cash (in dollars, the player's currency) and the alerts below.
  ReplacementContext context() {
    ReplacementContext run{catalogue(), garage, SimContext{}, {}, shown, letGo, floorRefusal};
    run.sim.now = now;
    run.sim.hooks.localCash = [this] { return cash; };
    run.sim.hooks.addMoney = [this](double amount) { cash += amount; };
    run.sim.hooks.forgetItem = [this](const Item* item) {
      for (Alert& alert : alerts)
        if (alert.item == item) alert.item = nullptr;
    };
    for (const auto& owned : facilities) run.facilities.push_back(owned.get());
    return run;
  }
  // Runs the started replacement to its end; the steps taken.
  int runToEnd(int limit = 10000) {
    ReplacementContext run = context();
    int steps = 0;
    while (info.state == 1 && steps < limit) {
      replaceHardwareStep(info, run);
      steps += 1;
    }
    return steps;
  }
  std::string start() {
    ReplacementContext run = context();
    return startReplacement(info, run);
  }
  int countOf(Item& root, const std::string& key) {
    int n = 0;
    const Object* type = typeOf(key);
    root.recursiveIterate([&](Item& item) {
      n += item.object == type;
      return true;
    });
    return n;
  }

  SimContext standing;  // the facilities' context outside a step
  std::vector<std::unique_ptr<Facility>> facilities;
  Facility* facility = nullptr;
  Facility* shown = nullptr;  // the facility on screen
  double now = 1600000000.0;
  double cash = 10000;
  std::vector<Alert> alerts;
  Shop garage{true};
  HardwareReplacementInfo info;
  std::deque<std::unique_ptr<Item>> shopItems;
  std::function<void(Item*)> letGo;
  std::function<std::string(Facility&, int, int, Item&)> floorRefusal;
};

}  // namespace replacement_test
