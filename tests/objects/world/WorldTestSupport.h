// Shared by the world tests: a world in a private per-user folder, started without a window, with counted achievements.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "core/mods/ModTestSupport.h"
#include "objects/world/World.h"

namespace world_test {

inline double at(int year, int month, int day, int hour = 10) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

class WorldTest : public ::testing::Test {
protected:
  WorldTest() : world(20101u) {}
  void SetUp() override {
    world.achieve = [this](const std::string& code) {
      achieved.push_back(code);
      return true;
    };
    world.init(nullptr, nullptr);
  }

  // What the World hands its windows for one call, for driving a window's handlers as the game screen does.
  WindowContext& context() {
    heldContext.emplace(world.windowContext());
    return *heldContext;
  }
  std::optional<WindowContext> heldContext;

  // The scenario of a region (the North America story for region 0).
  const ScenarioButton& scenario(int region) const {
    for (const auto& button : world.scenarioSelector.scenarios.buttons)
      if (button->region.id == region) return *button;
    throw std::runtime_error("no scenario of region " + std::to_string(region));
  }
  // A new game of the region in the slot, past the scenario choice.
  void startGame(int region, int slot = 1) {
    world.saveSlot = slot;
    world.startNewScenario(scenario(region));
    world.screenMode = 0;
    // The founder's look and the company's preferences, opened by a new game, are done with.
    world.preferencesUI.close();
  }
  // Runs frames of dt real seconds at the world's speed.
  void frames(int count, double dt = 0.02) {
    for (int i = 0; i < count; i++) world.update(dt);
  }
  int count(const std::string& code) const {
    int n = 0;
    for (const std::string& c : achieved) n += c == code;
    return n;
  }

  modtest::TempUserHome home;
  World world;
  std::vector<std::string> achieved;
  std::optional<WindowContext> shownContext;
};

}  // namespace world_test
