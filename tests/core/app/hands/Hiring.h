// The hiring window's hands: the HUD's "Human Resources", "Hire more people", a skill required through the
// skills window, "Search for candidates", candidates hired from the list with the card's "Hire", an employee
// relocated through the card's "Relocate" (the same person moves), and the company's employees read.
#pragma once

#include "core/app/hands/Skills.h"

#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/facility/Facility.h"

#include <functional>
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
// chosen in the skills window and confirmed ("Require this skill").
inline bool requireSkill(PlayThroughRig& rig, int skill) {
  HRUI& window = hiringWindow(rig);
  if (window.hasSkill(skill)) return true;
  if (window.filterCollapsed && !clickHiring(rig, hrFilter)) return false;
  if (!clickHiring(rig, hrAddSkill) || !skillWindow(rig).isOpen()) return false;
  const bool chosen = chooseSkill(rig, skill) && confirmSkill(rig);
  if (skillWindow(rig).isOpen()) rig.key(SDLK_ESCAPE);
  return chosen && window.hasSkill(skill);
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
    if (!requireSkill(rig, skill)) {
      ADD_FAILURE() << "the skill " << skill << " cannot be required: " << rig.world().mouseHints.message;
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

}  // namespace hands
