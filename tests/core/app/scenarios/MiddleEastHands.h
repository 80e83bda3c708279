// The Middle East run's own hands: research workstations whose PCs carry the molecular simulation's storage, an
// employee's work shift chosen on the hiring window's card, and the researchers' studies kept going skill after
// skill through the skills window as each one is learnt.
#pragma once

#include "core/app/hands/FacilityWindow.h"
#include "core/app/hands/Hiring.h"
#include "core/app/hands/Workstation.h"
#include "core/app/scenarios/StoryPhoneHands.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace middle_east_hands {

// A research PC's storage: 2 TB solid state drives, as many as the aging research's 35 TB of molecular
// simulation needs with one to spare for the system.
constexpr int kStorageDrives = 19;
constexpr const char* kStorageDriveKey = "ssd-2TB";

// The view scrolled by the pointer held at the screen's edge, as a player does, until the tile lies right of the
// shop's and the garage's panel (which cover the screen's left part) and well inside the screen. Whether it does.
inline bool viewTileRightOfPanels(PlayThroughRig& rig, int tileX, int tileY) {
  const int right = PlayThroughRig::kW - World::getUIpanelWidth();
  const auto placed = [&] {
    const SDL_Point at = rig.tileCentre(tileX, tileY);
    return at.x >= 620 && at.x <= right - 80 && at.y >= 160 && at.y <= PlayThroughRig::kH - 120;
  };
  for (int i = 0; i < 300 && !placed(); i++) {
    const SDL_Point at = rig.tileCentre(tileX, tileY);
    SDL_Point edge{right / 2, PlayThroughRig::kH / 2};
    if (at.x < 620) edge.x = 0;
    else if (at.x > right - 80) edge.x = PlayThroughRig::kW - 1;
    if (at.y < 160) edge.y = 0;
    else if (at.y > PlayThroughRig::kH - 120) edge.y = PlayThroughRig::kH - 1;
    rig.moveTo(edge);
  }
  rig.moveTo(PlayThroughRig::kNowhere);
  return placed();
}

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

// The counts of each type in the list, in the order of first appearance (one cart line each).
inline std::vector<std::pair<const Object*, int>> countedParts(const std::vector<const Object*>& parts) {
  std::vector<std::pair<const Object*, int>> counted;
  for (const Object* part : parts) {
    bool known = false;
    for (auto& [type, count] : counted)
      if (type == part) {
        count++;
        known = true;
      }
    if (!known) counted.push_back({part, 1});
  }
  return counted;
}

// A research PC bought in one purchase, built on the garage's build screen with every drive in a free slot, put
// onto the workstation. The PC, or a failure with the step that went wrong.
inline Item* buildStoragePcOnto(PlayThroughRig& rig, const Item& desk, std::string& why) {
  if (!viewTileRightOfPanels(rig, desk.posX, desk.posY)) {
    why = "the workstation does not come into view";
    return nullptr;
  }
  const std::vector<const Object*> parts = storagePcParts(rig);
  if (parts.empty()) {
    why = "the shop lacks a part of the research PC";
    return nullptr;
  }
  if (const ::testing::AssertionResult bought = hands::buy(rig, countedParts(parts)); !bought) {
    why = bought.message();
    return nullptr;
  }
  if (!hands::openGarage(rig)) {
    why = "the garage does not open";
    return nullptr;
  }
  Item* pc = rig.buildPc(parts);
  if (!pc) {
    why = "the case does not go onto the build screen";
    return nullptr;
  }
  rig.clickAt(rig.findPoint(shop_points::sideBottom(rig.garage()), 10, [&] { return rig.hover(rig.garage()).build.itemSquareHovered; }));
  if (rig.world().manipulatedObject.get() != pc) {
    why = "the built PC is not taken from the build screen";
    return nullptr;
  }
  const bool on = hands::placeHeldInto(rig, desk);
  if (!on) rig.key(SDLK_ESCAPE);
  rig.closeGarage();
  rig.moveTo(PlayThroughRig::kNowhere);
  if (!on) why = "the PC does not go onto the workstation: " + rig.world().mouseHints.message;
  return on ? pc : nullptr;
}

// The workstation's computer started from the workstation's own menu ("Start up the computer"), once its
// set-up has been done. Whether it runs.
inline bool startDeskComputer(PlayThroughRig& rig, Facility& room, Item& desk, Item& pc) {
  if (!rig.runUntil([&] { return !PlayThroughRig::awaitsSetUp(room, pc) && !PlayThroughRig::awaitsSetUp(room, desk); }, 1500)) return false;
  hands::pause(rig);
  if (pc.getPowered() != 0) return true;
  if (!rig.openMenuOf(desk)) return false;
  const int start = rig.menuEntry("Start up the computer");
  if (start >= 0) rig.clickMenuEntry(start);
  rig.frames(1);
  if (rig.world().contextMenu.isVisible()) rig.clickMenuEntry(rig.menuEntry("Close"));
  rig.moveTo(PlayThroughRig::kNowhere);
  return pc.getPowered() != 0;
}

// The employee's work shift (1 to 3) chosen on the hiring window's card: the person's row, then the shift's
// button, found once under the card's research button and remembered relative to it.
inline ::testing::AssertionResult setShift(PlayThroughRig& rig, Person& person, int shift) {
  static std::map<int, SDL_Point> offsets;
  HRUI& window = hands::hiringWindow(rig);
  if (!hands::openEmployees(rig) || !hands::selectHiringRow(rig, hands::hiringRowOf(rig, person)))
    return ::testing::AssertionFailure() << "no card for " << person.name;
  rig.frames(1);
  auto target = window.drawnWidgets.find(hrSetTarget);
  if (target == window.drawnWidgets.end()) return ::testing::AssertionFailure() << "the card shows no research button";
  const SDL_Rect anchor = target->second;
  const auto over = [&] { return window.hoveredShift == shift; };
  SDL_Point at{-1, -1};
  if (auto known = offsets.find(shift); known != offsets.end()) {
    rig.probe({anchor.x + known->second.x, anchor.y + known->second.y});
    if (over()) at = {anchor.x + known->second.x, anchor.y + known->second.y};
  }
  if (at.x < 0) {
    // The shift buttons sit in a row high on the card, above the priorities and the research target.
    const int left = window.listRect.x + window.listRect.w;
    const SDL_Rect area{left, 0, anchor.x + anchor.w + 200 - left, anchor.y};
    const SDL_Point guess{anchor.x - 110 + 120 * (shift - 1), anchor.y - 420};
    at = rig.findAlong(PlayThroughRig::pointsNear(area, guess, 8), over);
    if (at.x < 0) return ::testing::AssertionFailure() << "the card shows no button for shift " << shift;
    offsets[shift] = {at.x - anchor.x, at.y - anchor.y};
  }
  rig.press(SDL_BUTTON_LEFT, at);
  rig.frames(1);
  if (window.isVisible()) rig.key(SDLK_ESCAPE);
  rig.moveTo(PlayThroughRig::kNowhere);
  if (person.shift == shift) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << person.name << " stays on shift " << person.shift << ": " << rig.world().mouseHints.message;
}

// The next skill of the course the person does not know yet, or skillNone when every one is known.
inline int nextToLearn(const Person& person, const std::vector<int>& course) {
  for (int skill : course)
    if (!person.hasSkill(skill)) return skill;
  return skillNone;
}

// Runs at top speed paying the bills (hands::runPayingBills), then puts the phone away with the clock stopped
// (hands::putPhoneAway), since closing it alone would give the clock its speed back. False when the frames ran out.
inline bool runAtTopSpeed(PlayThroughRig& rig, const std::function<bool()>& done, int maxFrames) {
  const bool reached = hands::runPayingBills(rig, done, maxFrames);
  hands::putPhoneAway(rig);
  return reached;
}

// Each researcher who has finished a study (no research target) is set to the next skill of the course in the
// skills window. Fails with the refusal; the number set is added to set.
inline ::testing::AssertionResult tendStudies(PlayThroughRig& rig, const std::vector<Person*>& researchers,
                                              const std::vector<int>& course, int* set = nullptr) {
  for (Person* person : researchers) {
    if (person->currentResearch != skillNone) continue;
    const int next = nextToLearn(*person, course);
    if (next == skillNone) continue;
    // A message or an alert may have opened the phone over the HUD: it is closed first, and a refused attempt is
    // tried once more.
    hands::putPhoneAway(rig);
    if (!hands::setResearchTarget(rig, *person, next)) {
      hands::putPhoneAway(rig);
      if (const ::testing::AssertionResult done = hands::setResearchTarget(rig, *person, next); !done) return done;
    }
    if (set) (*set)++;
  }
  return ::testing::AssertionSuccess();
}

// Runs at top speed paying the bills, setting each researcher's next study as one ends, until every researcher
// knows the whole course (or the frames run out). Whether they all know it.
inline bool studyTheCourse(PlayThroughRig& rig, const std::vector<Person*>& researchers, const std::vector<int>& course,
                           int maxFrames, const std::function<bool()>& stopEarly = {}) {
  const auto learnt = [&] {
    for (Person* person : researchers)
      if (nextToLearn(*person, course) != skillNone) return false;
    return true;
  };
  const auto idle = [&] {
    for (Person* person : researchers)
      if (person->currentResearch == skillNone && nextToLearn(*person, course) != skillNone) return true;
    return false;
  };
  int frames = 0;
  while (frames < maxFrames && !learnt()) {
    // At the stop each researcher is left with a study, so that a game saved there goes on at once.
    if (stopEarly && stopEarly()) {
      const ::testing::AssertionResult tended = tendStudies(rig, researchers, course);
      EXPECT_TRUE(tended) << tended.message();
      return false;
    }
    if (idle()) {
      const ::testing::AssertionResult tended = tendStudies(rig, researchers, course);
      EXPECT_TRUE(tended) << tended.message();
      if (!tended) return false;
    }
    const int slice = 200;
    runAtTopSpeed(rig, [&] { return idle() || learnt() || (stopEarly && stopEarly()); }, slice);
    frames += slice;
  }
  return learnt();
}

}  // namespace middle_east_hands
