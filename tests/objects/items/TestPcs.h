// PCs for the tests, built from the catalogue: a case with a board, CPU, RAM, GPUs, drives and a power supply as
// asked, and a rack filled with them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/items/Item.h"

namespace test_pcs {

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

// One drive of a test PC: its catalogue key, its system ("" none) and whether it is the marked boot device.
struct Drive {
  Drive(std::string key = "hdd-2TB", std::string os = "", bool boot = false)
      : key(std::move(key)), os(std::move(os)), boot(boot) {}
  std::string key;
  std::string os;
  bool boot;
};

// A new item of the catalogue key inside the parent.
inline Item* addPart(ObjectRegistry& registry, Item& parent, const std::string& key) {
  Object* type = registry.get(key);
  EXPECT_NE(type, nullptr) << key;
  return parent.contents.push_back(std::make_unique<Item>(type));
}

// Fills a case: board with CPU, RAM and GPUs as parts say, a power supply and exactly the drives given.
inline void fillPC(ObjectRegistry& registry, Item& pc, const std::vector<Drive>& drives, const Parts& parts = Parts()) {
  Item* board = addPart(registry, pc, parts.board);
  if (!parts.cpu.empty()) addPart(registry, *board, parts.cpu);
  for (int i = 0; i < parts.ramModules; i++) addPart(registry, *board, parts.ram);
  for (int i = 0; i < parts.gpus; i++) addPart(registry, *board, parts.gpu);
  for (const Drive& d : drives) {
    Item* drive = addPart(registry, pc, d.key);
    if (!d.os.empty()) drive->customData["os"] = d.os;
    if (d.boot) drive->customData["boot"] = "1";
  }
  if (!parts.psu.empty()) addPart(registry, pc, parts.psu);
}

// A case not yet placed (for a rack), filled with the drives given.
inline std::unique_ptr<Item> pcWithDrives(ObjectRegistry& registry, const std::string& name,
                                          const std::vector<Drive>& drives, const Parts& parts = Parts()) {
  auto pc = std::make_unique<Item>(registry.get("caseBlack"));
  pc->name = name;
  fillPC(registry, *pc, drives, parts);
  return pc;
}

// Case -> board -> CPU, RAM, GPUs; case -> one 2 TB drive (with the parts' system as its boot system), power supply.
inline std::unique_ptr<Item> buildPC(ObjectRegistry& registry, const std::string& name, const Parts& parts = Parts()) {
  return pcWithDrives(registry, name, {Drive("hdd-2TB", parts.os, !parts.os.empty())}, parts);
}

// Puts the PCs into the rack, each where the rack has room for it.
inline void fillRack(Item& rack, std::vector<std::unique_ptr<Item>> pcs) {
  for (auto& pc : pcs) {
    PlacementCheck space = rack.findRackSpace(pc->type(), nullptr);
    EXPECT_TRUE(space.allowed) << space.reason;
    pc->posX = space.posX;
    pc->posY = space.posY;
    pc->posH = space.posH;
    rack.contents.push_back(std::move(pc));
  }
}

// The drives of a PC, in its tree's order.
inline std::vector<Item*> drivesOf(Item& pc) {
  std::vector<Item*> found;
  pc.recursiveIterate([&found](Item& part) {
    if (part.type() && part.type()->type == itHDD) found.push_back(&part);
    return true;
  });
  return found;
}

}  // namespace test_pcs
