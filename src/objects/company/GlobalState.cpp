// Minimal company state until the company simulation builds the real one: present game time and coin market.
#include "objects/company/GlobalState.h"

#include "core/Trace.h"
#include "objects/facility/Facility.h"

namespace {
GlobalState* current = nullptr;
}

GlobalState* GlobalState::get() { return current; }

void GlobalState::setCurrent(GlobalState* state) {
  TRACE("GlobalState::setCurrent");
  current = state;
}

void GlobalState::updateWearOutIconForItemInBuild() { TRACE("GlobalState::updateWearOutIconForItemInBuild"); }

GlobalState::GlobalState() = default;
GlobalState::~GlobalState() = default;

double GlobalState::getTotalPlayerHR(const std::string& ticker) const {
  TRACE("GlobalState::getTotalPlayerHR");
  double total = 0;
  for (const auto& facility : facilities) {
    auto it = facility->mining.hashRateCoinTHs.find(ticker);
    if (it != facility->mining.hashRateCoinTHs.end()) total += it->second;
  }
  return total;
}
