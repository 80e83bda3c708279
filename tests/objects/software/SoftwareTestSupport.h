// Shared by the software screen tests: a started company with an empty hall, PCs built from the catalogue with
// chosen drives, controlled skills, and the screen opened as the game screen opens it, with a recording host in
// place of the game screen, so the screen's tests link the ui layer alone.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../items/TestPcs.h"
#include "../windows/StartedCompany.h"
#include "core/mods/ModTestSupport.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/NewGame.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/software/Software.h"
#include "support/SoftwareCanvas.h"

namespace software_test {

using Parts = test_pcs::Parts;
using Drive = test_pcs::Drive;

// A new North America game's company with an empty 12 x 12 hall as the current facility, the GPU mining technology
// and nobody with the overclocking or FPGA skills; the software screen of its own.
class SoftwareCompany : public ::testing::Test,
                        protected sdl_for_tests::SoftwareCanvas,
                        protected window_test::StartedCompany {
protected:
  void SetUp() override {
    openCanvas(64, 64, Pointer::none);
    startCompany(assets.get());
    // Money changes as the game screen makes them (its sound and floating amount aside).
    hooks.addMoney = [this](double amount) { state().addMoney(amount); };
    GlobalState& game = state();
    founder = game.findFounder();
    ASSERT_NE(founder, nullptr);
    // Skills are given by each test: nobody starts with the overclocking or FPGA skills.
    game.forEachEmployee([](Facility&, Person& person) {
      for (int skill : {skillOverclockBasic, skillOverclockAdvanced, skillOverclockExpert, skillProgrammingFPGA,
                        skillOverclockingFPGA})
        person.skills.erase(skill);
      return true;
    });
    grantTech(techGPUmining);
    hall = game.addFacility();
    hall->building.name = "Hall";
    hall->setSize(12, 12, 6);
    hall->addBuilding(0, 0, 12, 12, 3);
    game.setCurrentFacility(hall, true);
  }
  void TearDown() override {
    software.close();
    stopCompany();
    closeCanvas();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }

  GlobalState& state() { return *company; }
  const GlobalState& state() const { return *company; }
  Software& screen() { return software; }
  // What a window is handed for one call, as the game screen hands it.
  WindowContext& context() {
    heldContext.emplace(windowContextOn(assets.get()));
    return *heldContext;
  }
  // The screen opened on the item as the game screen opens it from the item's menu at that point.
  void openSoftware(Item* item, SDL_Point menuAt) {
    software.savedMenuX = menuAt.x;
    software.savedMenuY = menuAt.y;
    software.setItem(item, nullptr, assets.get(), state().datum, SDL_Point{0, 0});
  }
  // A catalogue object set up on the facility's floor as a new game sets up its objects.
  Item* setupObject(Facility* facility, const std::string& typeKey, int orientation, int x, int y, int height) {
    return setupStartObject(state(), registry, facility, typeKey, orientation, x, y, height);
  }

  void giveSkill(int skill) { founder->skills[skill] = getLearningDuration(skill); }
  void grantTech(int tech) { state().getCompanyTech()[tech] = getLearningDuration(tech); }

  Item* add(Item& parent, const std::string& key) { return test_pcs::addPart(registry, parent, key); }

  // Case -> board -> CPU, RAM, GPUs; case -> drive (with the system), power supply.
  std::unique_ptr<Item> buildPC(const std::string& name, const Parts& parts = Parts()) {
    return test_pcs::buildPC(registry, name, parts);
  }

  // A powered rack on the hall's floor holding the PCs, shown on the software screen.
  Item* rackOf(std::vector<std::unique_ptr<Item>> pcs, int x = 3, int y = 3) {
    Item* rack = setupObject(hall, "rack2x1x45U", 0, x, y, 0);
    EXPECT_NE(rack, nullptr);
    if (rack) test_pcs::fillRack(*rack, std::move(pcs));
    rack->powerUp(true, true, state().datum);
    hall->recomputeHashRate(rack, true);
    show(rack);
    return rack;
  }

  void show(Item* item) {
    software.setItem(item, nullptr, nullptr, state().datum);
    software.setErrorString("");
  }

  // The rows of the shown item whose device is of that item type.
  std::vector<SoftwareRow> rowsOf(int itemType) const {
    std::vector<SoftwareRow> found;
    for (const SoftwareRow& row : software.getRows())
      if (row.device->type()->type == itemType) found.push_back(row);
    return found;
  }

  modtest::TempUserHome home;
  Software software;
  std::optional<WindowContext> heldContext;
  Person* founder = nullptr;
  Facility* hall = nullptr;
};

// The company with the founder working in the hall (so that the hall's skills are the founder's) and without the
// operating-system skills, and PCs with chosen drives.
class SoftwareRig : public SoftwareCompany {
protected:
  void SetUp() override {
    SoftwareCompany::SetUp();
    Facility* there = nullptr;
    state().findFounder(&there);
    ASSERT_NE(there, nullptr);
    if (there != hall) {
      std::unique_ptr<Person> moved = there->removePerson(founder);
      ASSERT_NE(moved, nullptr);
      founder = hall->spawnPerson(std::move(moved), state().datum);
    }
    for (int skill : {skillWindowsUser, skillWindowsUserAdvanced, skillWindowsUserExpert, skillLinuxUser,
                      skillLinuxUserAdvanced, skillLinuxUserExpert})
      founder->skills.erase(skill);
  }

  // Fills a case: board with CPU, RAM and GPUs as parts say, a power supply and exactly the drives given.
  void fillPC(Item& pc, const std::vector<Drive>& drives, const Parts& parts = Parts()) {
    test_pcs::fillPC(registry, pc, drives, parts);
  }

  // A case not yet placed (for a rack), filled.
  std::unique_ptr<Item> pcWithDrives(const std::string& name, const std::vector<Drive>& drives,
                                     const Parts& parts = Parts()) {
    return test_pcs::pcWithDrives(registry, name, drives, parts);
  }

  // A filled, powered PC standing on the hall's floor.
  Item* placedPC(const std::vector<Drive>& drives, const Parts& parts = Parts(), int x = 7, int y = 7) {
    Item* pc = setupObject(hall, "caseBlack", 0, x, y, 0);
    EXPECT_NE(pc, nullptr);
    if (!pc) return nullptr;
    pc->name = "Test PC";
    fillPC(*pc, drives, parts);
    pc->powerUp(true, true, state().datum);
    return pc;
  }

  std::vector<Item*> drivesOf(Item& pc) { return test_pcs::drivesOf(pc); }
};

}  // namespace software_test
