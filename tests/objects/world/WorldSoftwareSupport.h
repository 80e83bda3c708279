// Shared by the software screen tests that drive the whole game screen: a started game of the World whose hall holds
// the founder, and PCs with chosen drives.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MiningTestSupport.h"
#include "objects/software/Software.h"

namespace world_software_test {

using Drive = test_pcs::Drive;

class SoftwareWorld : public mining_test::MiningWorld {
protected:
  void SetUp() override {
    MiningWorld::SetUp();
    // The founder works in the hall, so that the hall's skills are the founder's.
    Facility* there = nullptr;
    world.globalState.findFounder(&there);
    ASSERT_NE(there, nullptr);
    if (there != hall) {
      std::unique_ptr<Person> moved = there->removePerson(founder);
      ASSERT_NE(moved, nullptr);
      founder = hall->spawnPerson(std::move(moved), world.globalState.datum);
    }
    for (int skill : {skillWindowsUser, skillWindowsUserAdvanced, skillWindowsUserExpert, skillLinuxUser,
                      skillLinuxUserAdvanced, skillLinuxUserExpert})
      founder->skills.erase(skill);
  }

  // Fills a case: board with CPU, RAM and GPUs as parts say, a power supply and exactly the drives given.
  void fillPC(Item& pc, const std::vector<Drive>& drives, const mining_test::Parts& parts = mining_test::Parts()) {
    test_pcs::fillPC(world.registry, pc, drives, parts);
  }

  // A case not yet placed (for a rack), filled.
  std::unique_ptr<Item> pcWithDrives(const std::string& name, const std::vector<Drive>& drives,
                                     const mining_test::Parts& parts = mining_test::Parts()) {
    return test_pcs::pcWithDrives(world.registry, name, drives, parts);
  }

  // A filled, powered PC standing on the hall's floor.
  Item* placedPC(const std::vector<Drive>& drives, const mining_test::Parts& parts = mining_test::Parts(), int x = 7,
                 int y = 7) {
    Item* pc = world.setupObject(hall, "caseBlack", 0, x, y, 0);
    EXPECT_NE(pc, nullptr);
    if (!pc) return nullptr;
    pc->name = "Test PC";
    fillPC(*pc, drives, parts);
    pc->powerUp(true, true, world.globalState.datum);
    return pc;
  }

  std::vector<Item*> drivesOf(Item& pc) { return test_pcs::drivesOf(pc); }

  Software& screen() { return world.software; }
};

}  // namespace world_software_test
