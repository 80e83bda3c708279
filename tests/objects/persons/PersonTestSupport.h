// Shared by the person tests: a small scripted facility with a door, run by the company state under a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/GameTime.h"
#include "objects/company/GlobalState.h"
#include "objects/context/SimContext.h"
#include "objects/facility/Facility.h"
#include "objects/items/ItemsTestSupport.h"
#include "objects/persons/Person.h"

namespace persons_test {

using items_test::addTo;
using items_test::make;

// Monday 2020-06-01 00:00 UTC (ctest pins TZ to UTC).
constexpr double kMidnight = 1590969600.0;
constexpr double kHour = 3600;
constexpr double kIndoorFloor = 3;

// A 16 x 12 indoor facility with a glass door at (0, 5) (its wall tiles (0, 5) and (0, 6) stay walkable),
// owned by a company state seeded with a fixed number; the clock starts at 10:00 of a Monday.
class SmallFacility : public ::testing::Test {
public:
  void SetUp() override {
    state.datum = kMidnight + 10 * kHour;
    state.clock.speed = 1;
    home = state.addFacility();
    home->building.name = "Lab";
    home->setSize(16, 12, 6);
    home->addBuilding(0, 0, 16, 12, kIndoorFloor);
    door = place("doorGlass", 0, 5, 1);
  }
  // A new catalogue item standing on the floor (owned by the facility).
  Item* place(const std::string& key, int x, int y, int ori = 0) {
    Item* item = make(key);
    item->posX = static_cast<int16_t>(x);
    item->posY = static_cast<int16_t>(y);
    item->ori = static_cast<int16_t>(ori);
    home->items.push_back(item);
    home->setItemTiles(item);
    return item;
  }
  // A switched-on PC with a drive and an operating system on a new desk of that key.
  Item* placeDesk(const std::string& key, int x, int y, items_test::PCParts parts = items_test::PCParts()) {
    Item* desk = place(key, x, y);
    if (!parts.pc.empty()) {
      Item* pc = addTo(*desk, items_test::buildPC(parts).release());
      pc->powerUp(true, true, state.datum);
    }
    return desk;
  }
  // What a person keeps of a company: its technologies and its random engine.
  static SimContext contextOf(GlobalState& company) {
    SimContext context;
    context.now = company.datum;
    context.random = &company.random;
    context.technologies = &company.getCompanyTech();
    return context;
  }
  SimContext company() { return contextOf(state); }
  // A person of that kind standing on (x, y), added to the facility.
  Person& hire(int kind, int x, int y, const std::string& name = "Alex") {
    auto person = std::make_unique<Person>(kind, company());
    person->name = name;
    person->x = x;
    person->y = y;
    person->walkTarget = GridLocation{x, y};
    return *home->addPerson(std::move(person));
  }
  // Runs the company for that many game seconds in frames of frame seconds at speed 1.
  void run(double seconds, double frame = 0.25) {
    double end = state.datum + seconds;
    while (state.datum < end - 1e-9) state.update(std::min(frame, end - state.datum));
  }
  // Runs until the game time reaches t (a time of day after the start).
  void runUntil(double t, double frame = 0.25) { run(t - state.datum, frame); }

  GlobalState state{20260101u};
  Facility* home = nullptr;
  Item* door = nullptr;
};

}  // namespace persons_test
