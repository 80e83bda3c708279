// Shared by the mining and facility menu tests: a started game with an empty hall, PCs built from the catalogue,
// controlled skills and the menu's entries by label.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"

namespace mining_test {

// What a PC holds; an empty key leaves the part out.
struct Parts {
  std::string board = "mboard-atx4-9-2";
  std::string cpu = "cpu-7-12gen";
  std::string ram = "ram-ddr4-16gb";
  int ramModules = 1;
  std::string gpu = "gpu-1060";
  int gpus = 2;
  std::string os = "LinuxOS";
  std::string psu = "psu-700-80-18";
};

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

  Item* add(Item& parent, const std::string& key) {
    Object* type = world.registry.get(key);
    EXPECT_NE(type, nullptr) << key;
    return parent.contents.push_back(std::make_unique<Item>(type));
  }

  // Case -> board -> CPU, RAM, GPUs; case -> drive (with the system), power supply.
  std::unique_ptr<Item> buildPC(const std::string& name, const Parts& parts = Parts()) {
    auto pc = std::make_unique<Item>(world.registry.get("caseBlack"));
    pc->name = name;
    Item* board = add(*pc, parts.board);
    if (!parts.cpu.empty()) add(*board, parts.cpu);
    for (int i = 0; i < parts.ramModules; i++) add(*board, parts.ram);
    for (int i = 0; i < parts.gpus; i++) add(*board, parts.gpu);
    Item* drive = add(*pc, "hdd-2TB");
    if (!parts.os.empty()) {
      drive->customData["os"] = parts.os;
      drive->customData["boot"] = "1";
    }
    if (!parts.psu.empty()) add(*pc, parts.psu);
    return pc;
  }

  // A powered rack on the hall's floor holding the PCs, shown on the software screen.
  Item* rackOf(std::vector<std::unique_ptr<Item>> pcs, int x = 3, int y = 3) {
    Item* rack = world.setupObject(hall, "rack2x1x45U", 0, x, y, 0);
    EXPECT_NE(rack, nullptr);
    for (auto& pc : pcs) {
      PlacementCheck space = rack->findRackSpace(pc->type(), nullptr);
      EXPECT_TRUE(space.allowed) << space.reason;
      pc->posX = space.posX;
      pc->posY = space.posY;
      pc->posH = space.posH;
      rack->contents.push_back(std::move(pc));
    }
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
