// Shared by the phone tests that drive the whole game screen: a new North America game of the World on a
// software canvas with the game's fonts, its phone drawn frame by frame with a given pointer, and a search of the
// display for what the drawing reports hovered.
#pragma once

#include <memory>

#include "../phone/PhoneCanvasRig.h"
#include "objects/world/World.h"

namespace phone_test {

class PhoneAppsRig : public PhoneDisplayRig {
protected:
  void SetUp() override {
    startCanvas();
    world = std::make_unique<World>(20101u);
    world->achieve = [](const std::string&) { return true; };
    world->camera = camera.get();
    world->init(assets.get(), nullptr);
    for (auto& button : world->scenarioSelector.scenarios.buttons)
      if (button->region.id == 0) world->startNewScenario(*button);
    world->globalState.profile.playerSecret = "a rig in the attic";
    world->preferencesUI.close();
    world->screenMode = 0;
  }
  void TearDown() override {
    world.reset();
    stopCanvas();
  }

  Phone& phone() override { return world->phone; }
  GlobalState& state() override { return world->globalState; }
  WindowContext phoneContext() override { return world->windowContext(); }
  // The phone open on a conversation, as the world opens it.
  void openConversation(PhoneContact& c) {
    world->showPhone(screenMessages, 0);
    phone().setScreen(screenMessages);
    phone().setCurrentContact(&c);
  }

  std::unique_ptr<World> world;
};

}  // namespace phone_test
