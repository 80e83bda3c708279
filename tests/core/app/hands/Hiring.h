// The hiring window's hands: the HUD's "Human Resources", "Hire more people", a skill required through the
// skills window, "Search for candidates", candidates hired from the list with the card's "Hire", an employee
// relocated through the card's "Relocate" (the same person moves), an employee's work shift chosen on the card,
// and the company's employees read.
#pragma once

#include "core/app/hands/Skills.h"

#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/facility/Facility.h"

#include <functional>
#include <map>
#include <vector>

namespace hands {

// Every employee of the company (the founder too), by facility.
inline std::vector<Person*> employees(PlayThroughRig& rig) { return listEmployees(rig.world().globalState, {}); }
// The employees that have the skill.
inline std::vector<Person*> employeesWith(PlayThroughRig& rig, int skill) { return listEmployees(rig.world().globalState, {skill}); }

// The hiring window on the job market's candidates: opened on the employees by the HUD button, then its
// "Hire more people".
inline bool openCandidates(PlayThroughRig& rig) {
  HRUI& window = hiringWindow(rig);
  if (window.isVisible() && window.candidatesMode) return settle(rig, window);
  if (!openEmployees(rig) || !clickHiring(rig, hrHireMore)) return false;
  return window.candidatesMode && settle(rig, window);
}

// Adds the skill to the open hiring window's filter: "Add requirement" (or "Add skill to search"), the skill
// chosen in the skills window and confirmed ("Require this skill"). Fails with the reason: the game's refusal,
// or the scouting skill the company lacks (a skill above the company's scouting opens the card of the missing
// skill instead, which is closed again).
inline ::testing::AssertionResult requireSkill(PlayThroughRig& rig, int skill) {
  HRUI& window = hiringWindow(rig);
  if (window.hasSkill(skill)) return ::testing::AssertionSuccess();
  if (window.filterCollapsed && !clickHiring(rig, hrFilter)) return ::testing::AssertionFailure() << "no filter button";
  if (!clickHiring(rig, hrAddSkill) || !skillWindow(rig).isOpen())
    return ::testing::AssertionFailure() << "no skills window: " << rig.world().mouseHints.message;
  if (!chooseSkill(rig, skill)) {
    rig.key(SDLK_ESCAPE);
    return ::testing::AssertionFailure() << "the skills window does not offer " << skill;
  }
  confirmSkill(rig);
  const std::string refusal = rig.world().mouseHints.message;
  SkillUI& skills = skillWindow(rig);
  const bool missing = skills.isOpen() && skills.mode == skillModeMissingRequirement;
  const int needed = missing ? skills.requiredId : 0;
  if (skills.isOpen()) rig.key(SDLK_ESCAPE);
  if (window.hasSkill(skill)) return ::testing::AssertionSuccess();
  if (missing) return ::testing::AssertionFailure() << "the company lacks the skill " << needed << " (" << getSkillName(needed) << ") to search for " << skill;
  return ::testing::AssertionFailure() << "skill " << skill << " not required: " << refusal;
}

// "Search for candidates" (or "Search your employees") and the frames until the list has been revealed.
inline bool searchList(PlayThroughRig& rig) {
  HRUI& window = hiringWindow(rig);
  if (!clickHiring(rig, hrSearch)) return false;
  return waitFor(rig, [&] { return window.searchTimeLeft <= 0; }, 400);
}

// Hires up to count of the listed candidates the filter accepts (null: any), each by its row and the card's
// "Hire"; the new employees go to the current facility. The employees made, in order.
inline std::vector<Person*> hireListed(PlayThroughRig& rig, int count, const std::function<bool(const Person&)>& wanted = {}) {
  HRUI& window = hiringWindow(rig);
  GlobalState& company = rig.world().globalState;
  std::vector<Person*> hired;
  while (static_cast<int>(hired.size()) < count && window.isVisible() && window.candidatesMode) {
    int row = -1;
    for (int i = 0; i < window.listSize() && row < 0; i++) {
      const Person* person = window.getPersonByIndex(i);
      if (person && (!wanted || wanted(*person)) && reasonCannotHire(company, *person) == kHireOK) row = i;
    }
    if (row < 0 || !selectHiringRow(rig, row)) break;
    const std::vector<Person*> before = employees(rig);
    if (!clickHiring(rig, hrContract)) break;
    Person* made = nullptr;
    for (Person* person : employees(rig))
      if (std::find(before.begin(), before.end(), person) == before.end()) made = person;
    if (!made) break;
    hired.push_back(made);
  }
  return hired;
}

// The whole hire as a player does it: the candidates, each skill required, the search, then up to count of
// the found candidates the filter accepts hired; the window is closed after. The new employees.
inline std::vector<Person*> hire(PlayThroughRig& rig, const std::vector<int>& skills, int count,
                                 const std::function<bool(const Person&)>& wanted = {}) {
  pause(rig);
  std::vector<Person*> hired;
  if (!openCandidates(rig)) return hired;
  for (int skill : skills)
    if (const ::testing::AssertionResult required = requireSkill(rig, skill); !required) {
      ADD_FAILURE() << required.message();
      rig.key(SDLK_ESCAPE);
      return hired;
    }
  if (searchList(rig)) hired = hireListed(rig, count, wanted);
  if (hiringWindow(rig).isVisible()) rig.key(SDLK_ESCAPE);
  rig.moveTo(PlayThroughRig::kNowhere);
  return hired;
}

// The employee moved to another facility of the company: the card's "Relocate" and the facility's entry in
// the menu it opens. Whether the person (a new record there) now works in it.
inline bool relocate(PlayThroughRig& rig, const Person& person, const Facility& to) {
  if (!openEmployees(rig)) return false;
  if (!selectHiringRow(rig, hiringRowOf(rig, person)) || !clickHiring(rig, hrRelocate)) return false;
  ContextMenu& menu = rig.world().contextMenu;
  int entry = -1;
  for (size_t i = 0; i < menu.entries.size() && entry < 0; i++)
    if (menu.entries[i].label == to.building.name && menu.entries[i].disabledReason.empty()) entry = static_cast<int>(i);
  const bool clicked = rig.clickMenuEntry(entry);
  if (menu.isVisible()) rig.key(SDLK_ESCAPE);
  if (hiringWindow(rig).isVisible()) rig.key(SDLK_ESCAPE);
  if (!clicked) return false;
  for (const auto& there : to.people)
    if (there.get() == &person) return true;
  return false;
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

}  // namespace hands
