// A scenario's route as a table of steps: what the player does, what must hold after it, and the shot left at
// each milestone; the runner prints each step's game date and frames so a long run shows where its time went.
#pragma once

#include "core/app/PlayThroughRig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

struct PlanStep {
  // The step as a reader follows the story ("Answer the father's first thread").
  std::string what;
  // The player's input for the step: pushed events only (reading the game's state to decide is fine).
  std::function<void()> act;
  // What must hold once the step is done; null when the act's own checks say it all.
  std::function<bool()> holds;
  // A presented screen shot written after the step, or empty.
  std::string shotName;
};
using ScenarioPlanTable = std::vector<PlanStep>;

// Runs the steps in order and stops at the first one whose act failed or whose condition does not hold.
// The wall clock is only read to report how long each step took, never to decide anything.
inline void runPlan(PlayThroughRig& rig, const std::string& scenario, const ScenarioPlanTable& plan) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (size_t i = 0; i < plan.size(); i++) {
    const PlanStep& step = plan[i];
    const auto stepStart = Clock::now();
    if (step.act) step.act();
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << scenario << ": step " << i + 1 << " (" << step.what << ") failed";
      rig.shot(scenario + "_failed");
      return;
    }
    if (step.holds && !step.holds()) {
      rig.shot(scenario + "_failed");
      FAIL() << scenario << ": after step " << i + 1 << " (" << step.what << ") its condition does not hold";
    }
    if (!step.shotName.empty()) rig.shot(step.shotName);
    const auto seconds = [](Clock::time_point from) {
      return std::chrono::duration<double>(Clock::now() - from).count();
    };
    std::cout << "[plan] " << scenario << " " << i + 1 << "/" << plan.size() << " " << step.what << " -- game "
              << rig.today().asString() << ", " << seconds(stepStart) << " s (total " << seconds(start) << " s)\n";
  }
}
