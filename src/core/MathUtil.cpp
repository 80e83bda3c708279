// Small number helpers.
#include "core/MathUtil.h"

#include "core/Trace.h"

#include <cfloat>
#include <cmath>
#include <limits>

// Every build computes in the precision of its types (SSE2 on x86, never the x87 unit's wider registers),
// so the rules give the same money, wear and paths, and the same saves, on every platform.
static_assert(FLT_EVAL_METHOD == 0, "build with SSE2 floating point (-msse2 -mfpmath=sse on 32-bit x86)");

int32_t absInt(int32_t value) {
  TRACE("absInt");
  if (value == std::numeric_limits<int32_t>::min()) return value;
  return value < 0 ? -value : value;
}

float absDouble(float value) {
  TRACE("absDouble");
  return std::fabs(value);
}

double sign(double value) {
  TRACE("sign");
  if (value > 0) return 1;
  if (value < 0) return -1;
  return 0;
}

int32_t maxOf(int32_t a, int32_t b) {
  TRACE("maxOf");
  return a > b ? a : b;
}

int32_t maxOf(int32_t a, int32_t b, int32_t c) {
  TRACE("maxOf");
  return maxOf(maxOf(a, b), c);
}

int32_t maxOf(int32_t a, int32_t b, int32_t c, int32_t d) {
  TRACE("maxOf");
  return maxOf(maxOf(a, b), maxOf(c, d));
}

int32_t minOf(int32_t a, int32_t b) {
  TRACE("minOf");
  return a < b ? a : b;
}

int32_t minOf(int32_t a, int32_t b, int32_t c, int32_t d) {
  TRACE("minOf");
  return minOf(minOf(a, b), minOf(c, d));
}

int32_t toIndex(int32_t n) {
  TRACE("toIndex");
  return n - 1;
}

int32_t noSaveSlot() {
  TRACE("noSaveSlot");
  return 999;
}
