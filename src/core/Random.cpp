// The MT19937 generator: Knuth seeding from one word, the standard recurrence and tempering.
#include "core/Random.h"

#include "core/Trace.h"

#include <ctime>

namespace {
constexpr int kShift = 397;
constexpr uint32_t kMatrix = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;

uint32_t temper(uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}
}  // namespace

MersenneTwister gRandom(static_cast<uint32_t>(time(nullptr)));

void MersenneTwister::seedFrom(uint32_t newSeed) {
  TRACE("MersenneTwister::seedFrom");
  seed = newSeed;
  state[0] = seed | 1u;
  for (int i = 1; i < kWords; ++i) state[i] = state[i - 1] * 69069u;
  next = 0;
  left = 0;
}

uint32_t MersenneTwister::reload() {
  TRACE("MersenneTwister::reload");
  if (left < -1) seedFrom(seed);
  for (int i = 0; i < kWords; ++i) {
    uint32_t y = (state[i] & kUpperMask) | (state[(i + 1) % kWords] & kLowerMask);
    state[i] = state[(i + kShift) % kWords] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
  }
  next = 1;
  left = kWords - 1;
  return temper(state[0]);
}

uint32_t MersenneTwister::nextWord() {
  left -= 1;
  if (left < 0) return reload();
  return temper(state[next++]);
}

int32_t randomInt(int32_t lo, int32_t hi, MersenneTwister* generator) {
  TRACE("randomInt");
  if (lo >= hi) return lo;
  uint32_t y = (generator ? generator : &gRandom)->nextWord();
  uint32_t span = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u;
  // The whole 32-bit range has a span of 2^32, which wraps to 0: every word is then a result.
  uint32_t offset = span == 0 ? y : y % span;
  return static_cast<int32_t>(static_cast<uint32_t>(lo) + offset);
}
