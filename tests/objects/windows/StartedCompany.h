// The company a window's or the phone's canvas tests start: the first built-in scenario started as the game starts
// it, with a recording host in place of the game screen and what a window is handed for one call.
#pragma once

#include <memory>

#include "RecordingHost.h"
#include "core/gfx/AssetManager.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/CompanyEvents.h"
#include "objects/company/GlobalState.h"
#include "objects/story/Scenario.h"
#include "objects/story/ScenarioStart.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/windows/GameWindow.h"

namespace window_test {

struct StartedCompany {
  // Starts the company of the region's scenario (the first built-in one unless another is named) with the
  // canvas's assets; the story's secret is answered, as a player does first.
  void startCompany(AssetManager* assets, int region = 0) {
    company = std::make_unique<GlobalState>();
    company->seedRandom(20101u);
    GlobalState::setCurrent(company.get());
    company->reset();
    registry.init(*assets);
    scenarios = std::make_unique<ScenarioSet>(assets);
    scenarios->loadButtons(AchievementQueries{});
    for (auto& button : scenarios->buttons)
      if (button->region.id == region) startScenarioGame(*company, *button, registry, assets);
    company->profile.playerSecret = "a rig in the attic";
    host = std::make_unique<RecordingHost>(*company, registry);
  }
  // Lets go of the company; whatever holds it (a window, the phone) must be gone first.
  void stopCompany() {
    host.reset();
    scenarios.reset();
    if (GlobalState::get() == company.get()) GlobalState::setCurrent(nullptr);
    company.reset();
  }
  // What a window is handed for one call, as the game screen hands it.
  WindowContext windowContextOn(AssetManager* assets) {
    return WindowContext{*company, assets, hints, textInput, hooks, *host, 0};
  }

  std::unique_ptr<GlobalState> company;
  ObjectRegistry registry;
  std::unique_ptr<ScenarioSet> scenarios;
  std::unique_ptr<RecordingHost> host;
  MouseActionHints hints;
  TextInput textInput;
  CompanyEventHooks hooks;
};

}  // namespace window_test
