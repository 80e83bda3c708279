// Shared by the bulk replacement tests: a company with one or two facilities of PCs, a garage and a catalogue.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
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
    state.datum = 1600000000.0;
    // The market starts with the built-in coins (BTC SHA-256d, ETH Ethash, XMR CryptoNight, ...).
    state.coinMarket.addCoin("ODD", "Odd", "NoSuchAlgorithm", "ODD", 0, false);
    GlobalState::setCurrent(&state);
    state.finance.exchangeRate = 1;
    state.finance.usd = 10000;
    facility = addFacility("Laboratory", 8, 8);
    state.buildings.currentFacility = facility;
  }
  void TearDown() override { GlobalState::setCurrent(nullptr); }
  Facility* addFacility(const std::string& name, int width, int height) {
    auto owned = std::make_unique<Facility>();
    owned->building.name = name;
    owned->companyContext = companyContextSource(state);
    owned->setSize(width, height, 6);
    state.buildings.facilities.push_back(std::move(owned));
    return state.buildings.facilities.back().get();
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
    if (on) pc->powerUp(true, true, state.datum);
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
    item->purchase(state.datum);
    if (withParts) items_test::addTo(*item, make("fanRed"));
    return garage.addItem(std::move(item), false);
  }
  void choose(Item* old, Item* next) {
    info.itemToReplace = old;
    info.replacement = next;
  }
  ReplacementContext context() { return ReplacementContext{state, catalogue(), garage, letGo, floorRefusal}; }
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

  // A fixed seed: the company's draws (a hired or loaded employee's basic skill, ...) never follow the clock.
  GlobalState state{20240u};
  Facility* facility = nullptr;
  Shop garage{true};
  HardwareReplacementInfo info;
  std::deque<std::unique_ptr<Item>> shopItems;
  std::function<void(Item*)> letGo;
  std::function<std::string(Facility&, int, int, Item&)> floorRefusal;
};

}  // namespace replacement_test
