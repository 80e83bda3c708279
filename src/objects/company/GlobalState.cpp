// Minimal company state until the company simulation builds the real one: present game time and coin market.
#include "objects/company/GlobalState.h"

#include "core/Trace.h"

namespace {
GlobalState* current = nullptr;
}

GlobalState* GlobalState::get() { return current; }

void GlobalState::setCurrent(GlobalState* state) {
  TRACE("GlobalState::setCurrent");
  current = state;
}

void GlobalState::updateWearOutIconForItemInBuild() { TRACE("GlobalState::updateWearOutIconForItemInBuild"); }

void GlobalState::alertPersonResearchComplete(Facility*, Person*, int) {
  TRACE("GlobalState::alertPersonResearchComplete");
}
