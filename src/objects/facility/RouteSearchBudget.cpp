// The per-frame route-search budget of a facility: a new frame starts with the whole budget.
#include "objects/facility/RouteSearchBudget.h"

#include "core/Trace.h"

void RouteSearchBudget::openFrame(double frameStart) {
  TRACE("RouteSearchBudget::openFrame");
  if (frameStart == frame) return;
  frame = frameStart;
  spent = 0;
}
