// Random numbers: the MT19937 generator behind every random choice, and randomInt over it.
#pragma once

#include <cstdint>

class MersenneTwister {
public:
  static constexpr int kWords = 624;

  MersenneTwister() = default;
  explicit MersenneTwister(uint32_t seed) { seedFrom(seed); }

  // Fills the state from the seed (seed | 1, then each word the one before times 69069);
  // the first draw afterwards regenerates the state.
  void seedFrom(uint32_t newSeed);
  // Regenerates the 624 words and returns the first one, tempered.
  uint32_t reload();
  // The next tempered word of the standard MT19937 sequence for this state.
  uint32_t nextWord();

  uint32_t state[kWords] = {};
  // Index into state of the next word to hand out (an index, so that copies stay valid).
  int next = 0;
  uint32_t seed = 0;
  int32_t left = 0;
};

// The generator every random choice draws from, seeded from the start second.
extern MersenneTwister gRandom;

// A number from lo to hi, both included; lo without drawing when lo >= hi.
int32_t randomInt(int32_t lo, int32_t hi, MersenneTwister* generator = nullptr);
