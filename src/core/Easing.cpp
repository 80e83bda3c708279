// Easing curves of animations.
#include "core/Easing.h"

#include "core/Trace.h"

#include <cmath>

namespace {
constexpr double kPi = 3.141592653589793;
}

double easeInOutBack(double x) {
  TRACE("easeInOutBack");
  // Both halves give 0.5 at x = 0.5 (2 × 0.25 × 1, and 1 − 0.5), so they join without a jump; x =
  // 0 gives 0, x = 1 gives 1.
  if (x < 0.5) return 2 * x * x * (7 * x - 2.5);
  double t = x - 1;
  return 2 * t * t * (7 * t + 2.5) + 1;
}

double easeOutBack(double x) {
  TRACE("easeOutBack");
  double t = x - 1;
  // With t = x − 1, x = 0 gives (−2.70158 + 1.70158) + 1 = 0, and x = 1 gives 1.
  return (2.70158 * t + 1.70158) * t * t + 1;
}

float easeInSine(float x) {
  TRACE("easeInSine");
  return static_cast<float>(1 - std::cos(static_cast<double>(x) * kPi * 0.5));
}

float easeOutSine(float x) {
  TRACE("easeOutSine");
  return static_cast<float>(std::sin(static_cast<double>(x) * kPi * 0.5));
}
