// Starting a game: a scenario chosen by the player, the demo room, and the object set-ups they use.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/anim/Sprite.h"
#include "core/gfx/Camera.h"
#include "objects/company/NewGame.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/story/ScenarioStart.h"

void World::startNewScenario(const ScenarioButton& scenario, const std::set<int>& customFounderSkills) {
  TRACE("World::startNewScenario");
  // Nothing stays in hand across the change to the new scenario's state.
  manipulatedObject.reset();
  startScenarioGame(globalState, scenario, registry, assets, customFounderSkills);
  // The view is centred only when there is a camera and the new scenario has a current facility.
  if (camera && globalState.getCurrentFacility()) centerFacilityCamera(camera, *globalState.getCurrentFacility());
  // Mods load only for the custom region, at the scenario's start time.
  if (scenario.region.id == regionCustom) loadMods(scenario.startTime, false);
  if (!globalState.scenario.contacts.empty()) {
    // A scenario with contacts opens the phone on the messages screen, with the first contact
    // already chosen.
    showPhone(6, phoneEventAlways);
    phone.setScreen(screenMessages);
    phone.setCurrentContact(globalState.scenario.contacts.front().get());
  }
  // The founder's name and look, and the company's preferences, at the pointer.
  if (Person* founder = globalState.findFounder()) {
    // Without a camera, the preferences window opens at (0, 0).
    const SDL_Point at = camera ? camera->getMousePosition() : SDL_Point{0, 0};
    windowHost.open({.window = windowPreferences, .at = at, .person = founder, .newGame = true});
  }
}

Facility* World::createStartFacility(GridLocation& startPoint, int founderNumber) {
  TRACE("World::createStartFacility");
  // The free function of the same name builds the facility in the scenario's region; this member
  // only adds the camera centring.
  Facility* facility = ::createStartFacility(globalState, registry, globalState.scenario.region.id, founderNumber, startPoint);
  if (camera) centerFacilityCamera(camera, *facility);
  return facility;
}

void World::createDemoRoom(Camera* view) {
  TRACE("World::createDemoRoom");
  // With slot 0, save-and-exit in the pause window skips saving, because it saves only when
  // saveSlot >= 1.
  saveSlot = 0;
  manipulatedObject.reset();
  Facility* facility = setupDemoRoom(globalState, registry, assets);
  // This centres the given view, not the member camera.
  if (view) centerFacilityCamera(view, *facility);
}

Item* World::setupObject(Facility* facility, const std::string& typeKey, int orientation, int x, int y, int height) {
  // This returns an item placed into the given facility as a raw pointer.
  return setupStartObject(globalState, registry, facility, typeKey, orientation, x, y, height);
}

std::unique_ptr<Item> World::setupComponent(const std::string& typeKey, int orientation, int x, int y, int height) {
  // The component comes back owned by the caller and belongs to no facility.
  return setupStartComponent(globalState, registry, typeKey, orientation, x, y, height);
}

std::unique_ptr<Item> World::setupPC() { return setupStartPC(globalState, registry); }
