// Adds the time of a scope to one of the person step figures the benchmark reads (nothing when not measured).
#pragma once

#include <chrono>

#include "objects/persons/Person.h"

class StepTimer {
public:
  StepTimer(double PersonStepTimers::*ms, long PersonStepTimers::*count) : ms(ms) {
    if (!gPersonStepTimers) return;
    gPersonStepTimers->*count += 1;
    start = std::chrono::steady_clock::now();
    running = true;
  }
  ~StepTimer() {
    if (running && gPersonStepTimers)
      gPersonStepTimers->*ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  StepTimer(const StepTimer&) = delete;
  StepTimer& operator=(const StepTimer&) = delete;

private:
  double PersonStepTimers::*ms;
  std::chrono::steady_clock::time_point start;
  bool running = false;
};
