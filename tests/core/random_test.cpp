// The generator against the standard MT19937 sequence, its seeding and reload points, and randomInt.
#include "core/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// A generator holding the standard MT19937 start state of the seed, as std::mt19937 builds it.
MersenneTwister standardStart(uint32_t seed) {
  MersenneTwister g;
  g.seed = seed;
  g.state[0] = seed;
  for (int i = 1; i < MersenneTwister::kWords; ++i) {
    g.state[i] = 1812433253u * (g.state[i - 1] ^ (g.state[i - 1] >> 30)) + static_cast<uint32_t>(i);
  }
  g.left = 0;
  return g;
}
}  // namespace

TEST(Random, WordsEqualTheStandardSequenceAcrossReloads) {
  MersenneTwister ours = standardStart(5489u);
  std::mt19937 reference;
  for (int i = 0; i < 3 * MersenneTwister::kWords + 5; ++i) ASSERT_EQ(ours.nextWord(), reference()) << "draw " << i;
  // A copy carries on from where the original is, and the original is not moved by it.
  MersenneTwister copy = ours;
  uint32_t fromCopy = copy.nextWord();
  EXPECT_EQ(ours.nextWord(), fromCopy);
  EXPECT_EQ(fromCopy, reference());
}

TEST(Random, SeedingFillsTheStateAndReloadsOnFirstAndEvery625thDraw) {
  MersenneTwister g(12345u);
  EXPECT_EQ(g.state[0], 12345u | 1u);
  EXPECT_EQ(g.state[1], (12345u | 1u) * 69069u);
  EXPECT_EQ(g.left, 0);
  g.nextWord();
  EXPECT_EQ(g.left, 623);
  EXPECT_EQ(g.next, 1);
  for (int i = 1; i < 624; ++i) g.nextWord();
  EXPECT_EQ(g.left, 0);
  EXPECT_EQ(g.next, 624);
  g.nextWord();  // the 625th
  EXPECT_EQ(g.left, 623);
  EXPECT_EQ(g.next, 1);

  // Two runs started in the same second draw the same numbers; an even seed and the next odd one too.
  MersenneTwister a(1700000000u), b(1700000000u), odd(1700000001u);
  for (int i = 0; i < 700; ++i) {
    uint32_t wa = a.nextWord();
    EXPECT_EQ(wa, b.nextWord());
    EXPECT_EQ(wa, odd.nextWord());
  }

  // A state marked for re-seeding starts over from its seed.
  MersenneTwister fresh(99u), marked(99u);
  for (int i = 0; i < 10; ++i) marked.nextWord();
  marked.left = -5;
  EXPECT_EQ(marked.reload(), fresh.nextWord());
}

TEST(Random, RandomIntRangesAndDegenerateArguments) {
  MersenneTwister g(7u);
  MersenneTwister untouched = g;
  EXPECT_EQ(randomInt(5, 5, &g), 5);
  EXPECT_EQ(randomInt(7, 3, &g), 7);
  EXPECT_EQ(g.left, untouched.left);
  EXPECT_EQ(g.next, untouched.next);

  MersenneTwister reference(7u);
  bool seen[2] = {false, false};
  for (int i = 0; i < 200; ++i) {
    int32_t r = randomInt(0, 1, &g);
    ASSERT_TRUE(r == 0 || r == 1);
    EXPECT_EQ(static_cast<uint32_t>(r), reference.nextWord() % 2u);
    seen[r] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);

  for (int i = 0; i < 1000; ++i) {
    int32_t r = randomInt(-3, 4, &g);
    ASSERT_GE(r, -3);
    ASSERT_LE(r, 4);
  }
  // The full 32-bit range neither divides by zero nor overflows.
  MersenneTwister full(3u), word(3u);
  EXPECT_EQ(randomInt(INT32_MIN, INT32_MAX, &full), static_cast<int32_t>(0x80000000u + word.nextWord()));
  EXPECT_EQ(randomInt(INT32_MAX - 1, INT32_MAX, &full) >= INT32_MAX - 1, true);
}
