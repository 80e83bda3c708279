// The world screen's keyboard shortcuts, the wheel's routing to a list or the zoom, and the controller on the selection.
#include "objects/world/World.h"

#include <string>

#include "core/KeyBindings.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/screens/ScenarioSelector.h"
#include "objects/shop/Shop.h"
#include "objects/windows/shop/ShopDraw.h"

namespace {

// Controller input codes as the game screen hands them over.
enum ControllerCode : int {
  padUp = 1, padDown = 2, padLeft = 3, padRight = 4, padA = 5, padB = 6,
  padStickLeft = 13, padStickRight = 14, padStickUp = 15, padStickDown = 16,
  padBack = 20, padDirLeft = 21, padDirRight = 22, padDirUp = 23, padDirDown = 24,
};

// The wheel's pixels per step when the settings give none.
constexpr int kDefaultWheelSpeed = 30;

// The speed button index of the pause.
constexpr int kPauseSpeed = 0;

// The key bound to the settings key (the default binding without a bindings table); 0 when unbound.
int boundKey(const KeyBindings* keys, const std::string& settingsKey) {
  for (int slot = 0; slot < KeyBindings::kSlots; slot++) {
    const char* name = keyBindingSlots[slot].settingsKey;
    if (name && settingsKey == name) return keys ? keys->keys[slot] : keyBindingSlots[slot].defaultKey;
  }
  return 0;
}

}  // namespace

bool World::onKeyDown(SDL_Keycode key) {
  TRACE("World::onKeyDown");
  if (key == 0) return true;
  auto is = [&](const char* settingsKey) { return key == boundKey(keys, settingsKey); };
  if (is("keySAVE")) {
    quickSave();
  } else if (is("keySPEED0")) {
    if (globalState.clock.speed != 0) {
      speeds.speedBeforePause = static_cast<int32_t>(globalState.clock.speed);
      onButtonSpeed(kPauseSpeed);
    } else {
      resume(speeds.speedBeforePause);
    }
  } else if (is("keySPEED1") || is("keySPEED2") || is("keySPEED3") || is("keySPEED4")) {
    for (int speed = 1; speed <= 4; speed++)
      if (is(("keySPEED" + std::to_string(speed)).c_str())) {
        onButtonSpeed(speed);
        break;
      }
  } else if (is("keyHEAT")) {
    toggleLayer(layerTemperature);
  } else if (is("keyDUST")) {
    toggleLayer(layerDust);
  } else if (is("keyNOISE")) {
    toggleLayer(layerNoise);
  } else if (is("keyFOUNDER")) {
    Facility* here = globalState.getCurrentFacility();
    Facility* there = nullptr;
    Person* founder = globalState.findFounder(&there);
    if (founder && here && there && there != here && !(there->building.isJail && globalState.isInJail()) &&
        !here->building.isJail) {
      if (std::unique_ptr<Person> moved = there->removePerson(founder)) here->spawnPerson(std::move(moved), globalState.datum);
    }
  } else {
    return true;
  }
  if (assets) assets->playSoundButtonClick();
  return true;
}

void World::onMouseWheel(Camera* view, int steps) {
  TRACE("World::onMouseWheel");
  const int d = steps * (assets ? assets->wheelSpeed : kDefaultWheelSpeed);
  // The rows of the window table in their order (the last two, the facility list and the shop's cart, take
  // only the wheel); else the facility zooms.
  WindowContext context = windowContext();
  for (GameWindow* window : windowTable)
    if (window->onWheel(steps, d, context)) return;
  Facility* facility = globalState.getCurrentFacility();
  if (facility && view) adjustZoom(*facility, *view, steps, view->getMousePosition());
}

bool World::onControllerInput(int code) {
  TRACE("World::onControllerInput");
  // In the facility view the game screen moves the pointer itself.
  if (screenMode != 1) return true;
  if (code == padA) {
    onMouseAction(camera ? camera->getMousePosition() : SDL_Point{-1, -1}, hintLeftClick);
    return true;
  }
  if (code == padBack || code == padB) {
    // The selection's open entry closes first; otherwise the game screen is left.
    if (scenarioScreen && scenarioScreen->entry.active) {
      scenarioScreen->entry.stop();
      return true;
    }
    esc();
    return false;
  }
  int dx = 0, dy = 0;
  if (code == padUp || code == padStickUp || code == padDirUp) dy = -1;
  if (code == padDown || code == padStickDown || code == padDirDown) dy = 1;
  if (code == padLeft || code == padStickLeft || code == padDirLeft) dx = -1;
  if (code == padRight || code == padStickRight || code == padDirRight) dx = 1;
  if ((dx == 0 && dy == 0) || !scenarioScreen) return true;
  if (scenarioScreen->editorOpen)
    scenarioScreen->move();
  else
    scenarioScreen->selectNextScenarioButton(dx, dy);
  return true;
}

bool World::isPhoneShown() const { return phone.isOpen(); }
