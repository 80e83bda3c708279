// The Middle East run's own hands: research workstations whose PCs carry the molecular simulation's storage (the
// work shifts, the studies and the view are the hands library's).
#pragma once

#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Studies.h"
#include "core/app/hands/Workstation.h"
#include "core/app/scenarios/StoryPhoneHands.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace middle_east_hands {

// A research PC's storage: 2 TB solid state drives, as many as the aging research's 35 TB of molecular
// simulation needs with one to spare for the system.
constexpr int kStorageDrives = 19;
constexpr const char* kStorageDriveKey = "ssd-2TB";

// The parts of one research PC: the founder's shopping list without the graphics card, its drive a 2 TB SSD,
// and the further drives of the storage. Empty when the shop lacks one of them.
inline std::vector<const Object*> storagePcParts(PlayThroughRig& rig) {
  if (!hands::openShop(rig)) return {};
  const Object* drive = hands::shopTypeByKey(rig, kStorageDriveKey);
  const std::vector<const Object*> list = shop_points::pcShoppingList(rig.shop(), PlayThroughRig::kSystemRamGB);
  if (!drive || list.size() != 7u) return {};
  std::vector<const Object*> parts;
  for (const Object* part : list) {
    if (part->type == itGPU) continue;
    parts.push_back(part->type == itHDD ? drive : part);
  }
  parts.insert(parts.end(), kStorageDrives - 1, drive);
  return parts;
}

// A research PC bought in one purchase, built on the garage's build screen with every drive in a free slot, put
// onto the workstation. The PC, or a failure with the step that went wrong.
inline Item* buildStoragePcOnto(PlayThroughRig& rig, const Item& desk, std::string& why) {
  if (!hands::viewTileRightOfPanels(rig, desk.posX, desk.posY)) {
    why = "the workstation does not come into view";
    return nullptr;
  }
  const std::vector<const Object*> parts = storagePcParts(rig);
  if (parts.empty()) {
    why = "the shop lacks a part of the research PC";
    return nullptr;
  }
  return hands::buildOntoDesk(rig, parts, desk, why);
}

}  // namespace middle_east_hands
