// Shared by the mining and facility menu tests: a started game with an empty hall, PCs built from the catalogue,
// controlled skills and the menu's entries by label.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../items/TestPcs.h"
#include "WorldTestSupport.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"

namespace mining_test {

using Parts = test_pcs::Parts;

class MiningWorld : public world_test::WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    startGame(0);
    GlobalState& state = world.globalState;
    founder = state.findFounder();
    ASSERT_NE(founder, nullptr);
    // Skills are given by each test: nobody starts with the overclocking or FPGA skills.
    state.forEachEmployee([](Facility&, Person& person) {
      for (int skill : {skillOverclockBasic, skillOverclockAdvanced, skillOverclockExpert, skillProgrammingFPGA,
                        skillOverclockingFPGA})
        person.skills.erase(skill);
      return true;
    });
    grantTech(techGPUmining);
    hall = state.addFacility();
    hall->building.name = "Hall";
    hall->setSize(12, 12, 6);
    hall->addBuilding(0, 0, 12, 12, 3);
    world.setCurrentFacility(hall, true);
  }

  void giveSkill(int skill) { founder->skills[skill] = getLearningDuration(skill); }
  void grantTech(int tech) { world.globalState.getCompanyTech()[tech] = getLearningDuration(tech); }

  Item* add(Item& parent, const std::string& key) { return test_pcs::addPart(world.registry, parent, key); }

  // Case -> board -> CPU, RAM, GPUs; case -> drive (with the system), power supply.
  std::unique_ptr<Item> buildPC(const std::string& name, const Parts& parts = Parts()) {
    return test_pcs::buildPC(world.registry, name, parts);
  }

  // A powered rack on the hall's floor holding the PCs, shown on the software screen.
  Item* rackOf(std::vector<std::unique_ptr<Item>> pcs, int x = 3, int y = 3) {
    Item* rack = world.setupObject(hall, "rack2x1x45U", 0, x, y, 0);
    EXPECT_NE(rack, nullptr);
    if (rack) test_pcs::fillRack(*rack, std::move(pcs));
    rack->powerUp(true, true, world.globalState.datum);
    hall->recomputeHashRate(rack, true);
    show(rack);
    return rack;
  }

  void show(Item* item) {
    world.software.setItem(item, nullptr, nullptr, world.globalState.datum);
    world.software.setErrorString("");
  }

  // The rows of the shown item whose device is of that item type.
  std::vector<SoftwareRow> rowsOf(int itemType) const {
    std::vector<SoftwareRow> found;
    for (const SoftwareRow& row : world.software.getRows())
      if (row.device->type()->type == itemType) found.push_back(row);
    return found;
  }

  ContextMenuItem* entry(const std::string& label) {
    for (ContextMenuItem& item : world.contextMenu.entries)
      if (item.label == label) return &item;
    return nullptr;
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> all;
    for (const ContextMenuItem& item : world.contextMenu.entries) all.push_back(item.label);
    return all;
  }
  bool click(const std::string& label) {
    ContextMenuItem* item = entry(label);
    EXPECT_NE(item, nullptr) << label;
    if (!item) return false;
    EXPECT_TRUE(item->disabledReason.empty()) << label << ": " << item->disabledReason;
    MenuCallback action = item->onLeftClick;  // the menu may be rebuilt by the action
    return action(world);
  }

  // The facility's mining sum and the sum over its floor items' trees, per coin.
  double facilityRate(const std::string& coin) { return hall->mining.hashRateCoinTHs[coin]; }
  double itemsRate(const std::string& coin) {
    double sum = 0;
    for (Item* item : hall->items) {
      auto found = item->mining.hashRateCoinTHs.find(coin);
      if (found != item->mining.hashRateCoinTHs.end()) sum += found->second;
    }
    return sum;
  }

  Person* founder = nullptr;
  Facility* hall = nullptr;
};

}  // namespace mining_test
