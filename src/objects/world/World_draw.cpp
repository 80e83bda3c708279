// What the world screen draws until the facility view is built: the scenario choice, a status line, failures and save messages.
#include "objects/world/World.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"

namespace {

constexpr int kLineHeight = 40;
constexpr int kListTop = 120;

int drawLine(Camera* camera, AssetManager* assets, const char* collection, const std::string& text, int x, int y, bool centered) {
  if (!camera || !assets || text.empty()) return 0;
  CachedTextCollection* texts = assets->getCachedTexts(collection, false);
  CachedText* line = texts ? texts->get(text, centered ? camera->renderWidth * 3 / 4 : 0) : nullptr;
  if (!line) return 0;
  return line->draw(centered ? camera->renderWidth / 2 - line->width / 2 : x, y);
}

}  // namespace

std::vector<const ScenarioButton*> World::selectableScenarios() const {
  std::vector<const ScenarioButton*> list;
  for (const auto& button : scenarioSelector.scenarios.buttons)
    if (button->unlocked) list.push_back(button.get());
  return list;
}

int World::draw(Camera* view, float dt) {
  TRACE("World::draw");
  int ops = 0;
  if (screenMode == 1) {
    ops += drawLine(view, assets, "twentyone1", translate("Choose a scenario"), 0, kListTop - kLineHeight * 2, true);
    std::vector<const ScenarioButton*> list = selectableScenarios();
    for (size_t i = 0; i < list.size(); i++)
      ops += drawLine(view, assets, static_cast<int>(i) == scenarioSelector.selected ? "twentyone1" : "thin16silver",
                      list[i]->name, 0, kListTop + static_cast<int>(i) * kLineHeight, true);
  } else if (hasLoadFailure()) {
    ops += drawLine(view, assets, "twentyone1", globalState.loadError, 0, view ? view->renderHeight / 2 : 0, true);
  } else {
    std::string status = globalState.profile.companyName + "   " + GameTime(globalState.datum).asString() + "   " +
                         globalState.getLocalCashAsString();
    ops += drawLine(view, assets, "thin16silver", status, 20, 20, false);
    if (windows.pauseVisible)
      ops += drawLine(view, assets, "twentyone1",
                      translate("Paused") + "  -  Esc: " + translate("Resume") + "   Enter: " + translate("Save and exit"), 0,
                      view ? view->renderHeight / 3 : 0, true);
  }
  if (!globalState.modLoadError.empty() && globalState.modLoadError != globalState.loadError)
    ops += drawLine(view, assets, "twentyone1", globalState.modLoadError, 0, view ? view->renderHeight * 2 / 3 : 0, true);
  ops += saveWithMessage(view, dt, saveMessages.autosaveMessageTimer, true);
  ops += saveWithMessage(view, dt, saveMessages.saveMessageTimer, false);
  return ops;
}

bool World::onMouseDownLeft(SDL_Point position) {
  TRACE("World::onMouseDownLeft");
  if (!globalState.modLoadError.empty() && globalState.modLoadError != globalState.loadError) {
    globalState.modLoadError.clear();
    return true;
  }
  if (screenMode != 1) return true;
  int index = (position.y - kListTop) / kLineHeight;
  std::vector<const ScenarioButton*> list = selectableScenarios();
  if (position.y >= kListTop && index >= 0 && index < static_cast<int>(list.size())) {
    scenarioSelector.selected = index;
    startSelectedScenario();
  }
  return true;
}

void World::moveScenarioSelection(int step) {
  int count = static_cast<int>(selectableScenarios().size());
  if (count == 0) return;
  scenarioSelector.selected = (scenarioSelector.selected + step + count) % count;
}

void World::startSelectedScenario() {
  TRACE("World::startSelectedScenario");
  std::vector<const ScenarioButton*> list = selectableScenarios();
  if (scenarioSelector.selected < 0 || scenarioSelector.selected >= static_cast<int>(list.size())) return;
  startNewScenario(*list[static_cast<size_t>(scenarioSelector.selected)]);
  screenMode = 0;
}

bool World::saveAndExit() {
  TRACE("World::saveAndExit");
  if (saveSlot >= 1 && saveSlot != 999 && !save(false)) {
    saveMessages.saveMessageTimer = -1;
    return true;
  }
  return false;
}
