// Shared by the hiring window's drawing tests: a started game's company on a software canvas (seeded figures)
// with a recording host, staff builders, frames of the hiring window with the skills window over it, and a walk
// over the panel that finds what the drawing reports.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/Hiring.h"
#include "../WindowCanvasRig.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/windows/hiring/HRUI.h"
#include "objects/windows/skills/SkillUI.h"

namespace hiring_window_test {

class HiringWindowRig : public window_test::WindowCanvasRig {
protected:
  void SetUp() override {
    gRandom.seedFrom(4242u);
    WindowCanvasRig::SetUp();
    state().finance.exchangeRate = 1;
    state().setMoneyUSD(100000);
    skillWindow.hiring = &hiring;
  }
  HRUI& hr() { return hiring; }
  SkillUI& skills() { return skillWindow; }
  Facility& facility() { return *state().getCurrentFacility(); }
  Person* founder() { return state().findFounder(); }

  // An employee of the current facility with those skills and a fixed figure.
  Person& employee(const std::string& name, std::initializer_list<int> skillIds = {}, bool male = true) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(state()));
    person->name = name;
    person->isMale = male;
    person->hourlyWageGross = 14;
    for (int skill : skillIds) person->addSkill(skill);
    auto figure = std::make_unique<Sprite>(assets.get());
    figure->loadRandomHuman(male);
    person->setSprite(std::move(figure));
    return *facility().spawnPerson(std::move(person), state().datum);
  }

  // One frame of the windows in front (the hiring window, the skills window over it) and the hover pass,
  // with the pointer at the point, as the game screen draws them.
  int frameAt(SDL_Point pointer, float dt = 0.016f) {
    clear();
    pointAt(pointer);
    WindowContext context = this->context();
    int ops = 0;
    if (hr().isVisible()) ops += hr().drawInFront(camera.get(), pointer, dt, context);
    if (skills().isOpen()) ops += skills().drawInFront(camera.get(), pointer, dt, context);
    onPointer(pointer, hintHover);
    return ops;
  }
  // The pointer event as the game screen hands it on: to the skills window over the hiring window first.
  bool onPointer(SDL_Point at, int button) {
    if (skills().isOpen()) return pointer(skills(), at, button);
    if (hr().isVisible()) return pointer(hr(), at, button);
    return false;
  }
  // Lets the zooms end.
  void settle() {
    for (int i = 0; i < 6; i++) frameAt(kNowhere, 0.15f);
  }
  void click(SDL_Point at) {
    frameAt(at);
    onPointer(at, hintLeftClick);
  }
  // Walks the panel until the drawing reports what is looked for.
  SDL_Point find(const SDL_Rect& area, const std::function<bool()>& found, int step = 6) {
    for (int y = area.y; y < area.y + area.h; y += step)
      for (int x = area.x; x < area.x + area.w; x += step) {
        frameAt({x, y});
        if (found()) return {x, y};
      }
    ADD_FAILURE() << "nothing found on the panel";
    return {-1, -1};
  }
  // A button of the left column: walked down the column's middle.
  SDL_Point findOnHiring(HRWidget widget) {
    const SDL_Rect column{hr().listRect.x + hr().listRect.w / 2, hr().panel.y, 1, hr().panel.h};
    return find(column, [this, widget] { return hr().hovered == widget; }, 4);
  }
  // Whether a left-column button is drawn at all.
  bool onHiringColumn(HRWidget widget) {
    for (int y = hr().panel.y; y < hr().panel.y + hr().panel.h; y += 4) {
      frameAt({hr().listRect.x + hr().listRect.w / 2, y});
      if (hr().hovered == widget) return true;
    }
    return false;
  }
  // Opened as the HR button opens it, at the pointer.
  void openHR() {
    hr().show(&state(), assets.get(), kNowhere, false);
    settle();
  }
  // The hiring window listing these persons only, as the open request windowEmployees shows it.
  void showEmployees(const std::vector<Person*>& persons) {
    hr().showPersons(&state(), assets.get(), SDL_Point{300, 300}, persons);
    settle();
  }

  HRUI hiring;
  SkillUI skillWindow;
};

using window_test::expectMatchesReference;
using window_test::shotPath;
using window_test::writePng;

}  // namespace hiring_window_test
