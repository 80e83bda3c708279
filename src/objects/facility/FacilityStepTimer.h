// Adds the time of a scope to one of the facility step figures the benchmark reads (nothing when not measured).
#pragma once

#include <chrono>

// Real time spent in the concerns of the facilities' steps, for the benchmark; null (the default) = not
// measured. A nested scope's time counts for the nested concern only (heat spread inside a mining change
// counts as heat).
struct FacilityStepTimers {
  double wearMs = 0;    // the wear-out schedule and automatic installs
  double miningMs = 0;  // reaping coins and energy
  double peopleMs = 0;  // the people's steps
  double heatMs = 0;    // noise and heat spreading, the heat queue
};
extern FacilityStepTimers* gFacilityStepTimers;

class FacilityStepTimer {
public:
  explicit FacilityStepTimer(double FacilityStepTimers::*bucket) : bucket(bucket) {
    if (!gFacilityStepTimers) return;
    running = true;
    auto now = std::chrono::steady_clock::now();
    outer = innermost();
    if (outer) outer->pause(now);
    innermost() = this;
    start = now;
  }
  ~FacilityStepTimer() {
    if (!running) return;
    auto now = std::chrono::steady_clock::now();
    pause(now);
    innermost() = outer;
    if (outer) outer->start = now;
  }
  FacilityStepTimer(const FacilityStepTimer&) = delete;
  FacilityStepTimer& operator=(const FacilityStepTimer&) = delete;

private:
  void pause(std::chrono::steady_clock::time_point now) {
    if (gFacilityStepTimers)
      gFacilityStepTimers->*bucket += std::chrono::duration<double, std::milli>(now - start).count();
    start = now;
  }
  static FacilityStepTimer*& innermost() {
    static thread_local FacilityStepTimer* current = nullptr;
    return current;
  }

  double FacilityStepTimers::*bucket;
  std::chrono::steady_clock::time_point start;
  FacilityStepTimer* outer = nullptr;
  bool running = false;
};
