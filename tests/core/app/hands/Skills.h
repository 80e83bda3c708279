// The skills window's hands: choosing a skill or technology in its list (scrolled with the wheel until the row
// is drawn) and its confirm button, a person's research target set from the hiring window's card ("Set target"),
// a target for every listed employee, and a person's profile opened by a click on them in the facility.
#pragma once

#include "core/app/hands/Pointer.h"

#include "objects/company/SkillChoice.h"
#include "objects/persons/Person.h"
#include "objects/windows/hiring/HRUI.h"
#include "objects/windows/skills/SkillUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hands {

inline SkillUI& skillWindow(PlayThroughRig& rig) { return rig.world().skillUI; }
inline HRUI& hiringWindow(PlayThroughRig& rig) { return rig.world().hrUI; }

// Frames until the window's opening zoom has ended and its content is drawn.
template <class Window>
bool settle(PlayThroughRig& rig, Window& window) {
  if (!waitFor(rig, [&] { return !window.isOpen() || window.contentShown(); }, 90)) return false;
  rig.frames(1);
  return window.isOpen();
}

// Clicks the list row of the id in the open skills window, the list scrolled by the wheel until it shows; the
// window then shows the id's card. False when the list does not offer the id.
inline bool chooseSkill(PlayThroughRig& rig, int id) {
  SkillUI& window = skillWindow(rig);
  if (!window.isOpen() || !settle(rig, window)) return false;
  const std::vector<int> offered = listedSkills(*window.company, window.mode, window.requiredId);
  const auto at = std::find(offered.begin(), offered.end(), id);
  if (at == offered.end()) return false;
  if (window.selectedId == id) return true;
  const int position = static_cast<int>(at - offered.begin());
  for (int turn = 0; turn < 80; turn++) {
    auto row = window.drawnRows.find(id);
    if (row != window.drawnRows.end()) {
      const SDL_Point centre = visibleCentre(row->second, window.listRect);
      if (centre.x >= 0 && clickWhenOver(rig, centre, [&] { return window.hoveredListId == id; })) return window.selectedId == id;
      // Drawn at the list's edge but hidden: the wheel towards it.
      if (centre.x < 0) {
        wheel(rig, PlayThroughRig::centreOf(window.listRect), row->second.y < window.listRect.y ? 1 : -1);
        continue;
      }
    }
    // The wheel towards the row: up when the rows shown lie below it in the list.
    int first = static_cast<int>(offered.size());
    for (const auto& [shown, rect] : window.drawnRows) {
      const auto where = std::find(offered.begin(), offered.end(), shown);
      if (where != offered.end() && visibleCentre(rect, window.listRect).x >= 0)
        first = std::min(first, static_cast<int>(where - offered.begin()));
    }
    wheel(rig, PlayThroughRig::centreOf(window.listRect), first > position ? 1 : -1);
  }
  return false;
}

// Clicks the card's confirm button ("Set research target", "Require this skill", ...) where it was drawn.
inline bool confirmSkill(PlayThroughRig& rig) {
  SkillUI& window = skillWindow(rig);
  rig.frames(1);
  return clickRectWhenOver(rig, window.drawnConfirm, [&] { return window.confirmHovered; });
}

// Clicks a drawn button of the open hiring window once the drawing marks it hovered.
inline bool clickHiring(PlayThroughRig& rig, HRWidget widget) {
  HRUI& window = hiringWindow(rig);
  if (!settle(rig, window)) return false;
  auto place = window.drawnWidgets.find(widget);
  if (place == window.drawnWidgets.end()) return false;
  return clickRectWhenOver(rig, place->second, [&] { return window.hovered == widget; });
}

// Selects the row of the hiring window's list (the list scrolled by the wheel until it shows).
inline bool selectHiringRow(PlayThroughRig& rig, int index) {
  HRUI& window = hiringWindow(rig);
  if (!settle(rig, window) || index < 0 || index >= window.listSize()) return false;
  if (window.selectedRow == index) return true;
  for (int turn = 0; turn < 120; turn++) {
    auto row = window.drawnRows.find(index);
    if (row != window.drawnRows.end()) {
      const SDL_Point centre = visibleCentre(row->second, window.listRect);
      if (centre.x >= 0 && clickWhenOver(rig, centre, [&] { return window.hoveredRow == index; })) {
        rig.frames(1);
        return window.selectedRow == index;
      }
    }
    if (window.searchTimeLeft > 0 || window.drawnRows.empty()) {
      rig.frames(1);
      continue;
    }
    wheel(rig, PlayThroughRig::centreOf(window.listRect), window.drawnRows.begin()->first > index ? 1 : -1);
  }
  return false;
}

// The row of the person in the hiring window's list, -1 when not listed.
inline int hiringRowOf(PlayThroughRig& rig, const Person& person) {
  HRUI& window = hiringWindow(rig);
  for (int i = 0; i < window.listSize(); i++)
    if (window.getPersonByIndex(i) == &person) return i;
  return -1;
}

// Opens the hiring window on the employees (the HUD button) unless it shows them already.
inline bool openEmployees(PlayThroughRig& rig) {
  HRUI& window = hiringWindow(rig);
  if (window.isVisible() && !window.candidatesMode) return settle(rig, window);
  if (window.isVisible()) rig.key(SDLK_ESCAPE);
  rig.clickHud("Human Resources");
  return window.isVisible() && !window.candidatesMode && settle(rig, window);
}

// The skills window opened on the research target of the employee: the person's row in the employees list,
// then the card's "Set target" (or "Change target").
inline bool openResearchFor(PlayThroughRig& rig, const Person& person) {
  HRUI& window = hiringWindow(rig);
  if (!window.isVisible() || window.candidatesMode || hiringRowOf(rig, person) < 0)
    if (!openEmployees(rig)) return false;
  if (!selectHiringRow(rig, hiringRowOf(rig, person))) return false;
  rig.frames(1);
  if (!clickHiring(rig, hrSetTarget)) return false;
  return skillWindow(rig).mode == skillModeResearchTarget && settle(rig, skillWindow(rig));
}

// Sets the employee's research target as the skills window offers it; the windows left open are closed.
// Fails with the reason the game gave (the hint bar's refusal) when the person does not research the id then.
inline ::testing::AssertionResult setResearchTarget(PlayThroughRig& rig, Person& person, int id) {
  if (!openResearchFor(rig, person)) return ::testing::AssertionFailure() << "no research target button for " << person.name;
  bool chosen = chooseSkill(rig, id);
  const std::string listed = chosen ? "" : "the skills window does not list " + std::to_string(id);
  chosen = chosen && confirmSkill(rig);
  const std::string refusal = rig.world().mouseHints.message;
  if (skillWindow(rig).isOpen()) rig.key(SDLK_ESCAPE);
  if (hiringWindow(rig).isVisible()) rig.key(SDLK_ESCAPE);
  rig.moveTo(PlayThroughRig::kNowhere);
  if (chosen && person.currentResearch == id) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << person.name << " does not research " << id << ": " << listed << refusal;
}

// The research target for every employee the hiring window lists now ("Set research for all listed
// employees", shown from two listed); the notice the window shows after it.
inline std::string setResearchForAllListed(PlayThroughRig& rig, int id) {
  HRUI& window = hiringWindow(rig);
  if (!clickHiring(rig, hrResearchForAll)) return {};
  if (!settle(rig, skillWindow(rig)) || !chooseSkill(rig, id) || !confirmSkill(rig)) return {};
  rig.frames(1);
  return window.getResearchResult();
}

// A left click on the person where they stand in the current facility (the tiles around the person's are tried
// until the hint bar offers "Show profile" for them): the hiring window lists the persons there.
inline bool openProfileInFacility(PlayThroughRig& rig, const Person& person) {
  World& world = rig.world();
  for (int attempt = 0; attempt < 4; attempt++) {
    const int tx = static_cast<int>(person.x);
    const int ty = static_cast<int>(person.y);
    std::vector<SDL_Point> around;
    const SDL_Rect tile = World::getTargetRect(rig.main->camera, tx, ty);
    for (int dy = -tile.h; dy <= tile.h; dy += std::max(2, tile.h / 4))
      for (int dx = -tile.w / 2; dx <= tile.w / 2; dx += std::max(2, tile.w / 4))
        around.push_back({tile.x + tile.w / 2 + dx, tile.y + tile.h / 2 + dy});
    const SDL_Point at = rig.findAlong(around, [&] {
      const auto& under = world.globalState.personsUnderCursor;
      return std::find(under.begin(), under.end(), &person) != under.end();
    });
    if (at.x < 0) continue;
    rig.press(SDL_BUTTON_LEFT, at);
    if (hiringWindow(rig).isVisible() && hiringRowOf(rig, person) >= 0) return settle(rig, hiringWindow(rig));
  }
  return false;
}

}  // namespace hands
