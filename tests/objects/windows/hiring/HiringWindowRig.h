// Shared by the hiring and skills window tests: a started game on a software canvas (seeded figures), staff
// builders, frames of the window in front with the skills window over it, and a walk over the panel that
// finds what the drawing reports.
#pragma once

#include <functional>
#include <string>

#include "core/Random.h"
#include "core/anim/Sprite.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/Hiring.h"
#include "objects/view/ShopScreenTestSupport.h"
#include "support/ScreenShots.h"

namespace hiring_window_test {

class HiringWindowRig : public shop_screen_test::ShopScreenRig {
protected:
  void SetUp() override {
    gRandom.seedFrom(4242u);
    ShopScreenRig::SetUp();
    world->globalState.finance.exchangeRate = 1;
    world->globalState.setMoneyUSD(100000);
  }
  GlobalState& state() { return world->globalState; }
  HRUI& hr() { return world->hrUI; }
  SkillUI& skills() { return world->skillUI; }
  Facility& facility() { return *state().getCurrentFacility(); }
  Person* founder() { return state().findFounder(); }

  // An employee of the current facility with those skills and a fixed figure.
  Person& employee(const std::string& name, std::initializer_list<int> skillIds = {}, bool male = true) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(state()));
    person->name = name;
    person->isMale = male;
    person->hourlyWageGross = 14;
    for (int skill : skillIds) person->addSkill(skill);
    auto figure = std::make_unique<Sprite>(world->assets);
    figure->loadRandomHuman(male);
    person->setSprite(std::move(figure));
    return *facility().spawnPerson(std::move(person), state().datum);
  }

  void clear() {
    SDL_SetRenderDrawColor(renderer, 44, 41, 39, 255);
    SDL_RenderClear(renderer);
  }
  // One frame of the windows in front (the hiring window, the skills window over it) and the hover pass,
  // with the pointer at the point, as the game screen draws them.
  int frameAt(SDL_Point pointer, float dt = 0.016f) {
    clear();
    pointAt(pointer);
    WindowContext context = world->windowContext();
    int ops = 0;
    if (hr().isVisible()) ops += hr().drawInFront(camera.get(), pointer, dt, context);
    if (skills().isOpen()) ops += skills().drawInFront(camera.get(), pointer, dt, context);
    world->onMouseAction(pointer, hintHover);
    return ops;
  }
  // Lets the zooms end.
  void settle() {
    for (int i = 0; i < 6; i++) frameAt(kNowhere, 0.15f);
  }
  void click(SDL_Point at) {
    frameAt(at);
    world->onMouseAction(at, hintLeftClick);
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
  void openHR() {
    world->onButtonHR();
    settle();
  }
};

using screen_shots::expectMatchesReference;
using screen_shots::shotPath;
using screen_shots::writePng;

}  // namespace hiring_window_test
