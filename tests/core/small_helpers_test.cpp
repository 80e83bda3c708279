// Easing curves, number helpers, rectangles, overlay colours and the text-input switch.
#include "core/Easing.h"
#include "core/MathUtil.h"
#include "core/RectColor.h"
#include "core/TextInputSwitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// easeInOutBack must hit 0, 0.5 and 1 exactly, and the 101 samples from 0 to 1 must show it
// dipping below 0 and rising above 1; easeOutBack must also rise above 1 somewhere inside the
// range.
TEST(Easing, EndPointsAndOvershoot) {
  EXPECT_DOUBLE_EQ(easeInOutBack(0), 0);
  EXPECT_DOUBLE_EQ(easeInOutBack(0.5), 0.5);
  EXPECT_DOUBLE_EQ(easeInOutBack(1), 1);
  EXPECT_NEAR(easeOutBack(0), 0, 1e-12);
  EXPECT_DOUBLE_EQ(easeOutBack(1), 1);
  double lowest = 1, highest = 0, outBackHighest = 0;
  for (int i = 0; i <= 100; ++i) {
    double x = i / 100.0;
    lowest = std::min(lowest, easeInOutBack(x));
    highest = std::max(highest, easeInOutBack(x));
    outBackHighest = std::max(outBackHighest, easeOutBack(x));
  }
  EXPECT_LT(lowest, 0);
  EXPECT_GT(highest, 1);
  EXPECT_GT(outBackHighest, 1);

  struct Case { float x; float in; float out; };
  // 0.70710677 is sin(pi/4) as a float and 0.29289322 is one minus it, so easeInSine and
  // easeOutSine mirror each other at the midpoint.
  const Case cases[] = {{0, 0, 0}, {0.5f, 0.29289322f, 0.70710677f}, {1, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_NEAR(easeInSine(c.x), c.in, 1e-6) << c.x;
    EXPECT_NEAR(easeOutSine(c.x), c.out, 1e-6) << c.x;
  }
}

TEST(MathUtil, AbsSignMinMax) {
  struct AbsCase { int32_t value; int32_t expected; };
  // INT32_MIN is expected back unchanged, since +2147483648 has no int32_t value.
  const AbsCase absCases[] = {{5, 5}, {-5, 5}, {0, 0}, {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
  for (const AbsCase& c : absCases) EXPECT_EQ(absInt(c.value), c.expected) << c.value;
  EXPECT_EQ(absDouble(-2.5f), 2.5f);
  // -0.0 compares equal to 0.0, so only signbit shows that absDouble returns a positive zero.
  EXPECT_FALSE(std::signbit(absDouble(-0.0f)));

  struct SignCase { double value; double expected; };
  // Both zeros and NaN are expected to give 0; only strictly positive or negative inputs give 1 or
  // -1.
  const SignCase signCases[] = {{3.5, 1}, {-0.1, -1}, {0, 0}, {-0.0, 0},
                                {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const SignCase& c : signCases) EXPECT_EQ(sign(c.value), c.expected) << c.value;

  EXPECT_EQ(maxOf(1, 2), 2);
  EXPECT_EQ(maxOf(3, -1, 2), 3);
  EXPECT_EQ(maxOf(-4, -3, -2, -9), -2);
  EXPECT_EQ(minOf(1, 2), 1);
  EXPECT_EQ(minOf(4, 3, 8, 5), 3);
  EXPECT_EQ(toIndex(1), 0);
  EXPECT_EQ(noSaveSlot(), 999);
}

TEST(RectColor, Rectangles) {
  SDL_Rect r;
  setRect(r, 10, 20, 30, 40);
  // Growing by 2 moves x and y back by 2 and widens w and h by twice that: x 10 becomes 8 and w 30
  // becomes 34.
  growRect(r, 2);
  EXPECT_EQ(r.x, 8);
  EXPECT_EQ(r.y, 18);
  EXPECT_EQ(r.w, 34);
  EXPECT_EQ(r.h, 44);

  struct Case { int w; float factor; int expectedW; int expectedShift; };
  // The shift is (old width - new width) / 2, truncated toward zero: 0.5 gives (10-5)/2 = 2, and
  // 1.5 gives (10-15)/2 = -2.
  const Case cases[] = {
      {10, 1.15f, 11, 0},   // the half of 1 truncates to 0
      {10, 0.5f, 5, 2},     // shrinking moves x right by 2
      {10, 1.5f, 15, -2},
      {10, 1.0f, 10, 0},
  };
  for (const Case& c : cases) {
    SDL_Rect s;
    setRect(s, 100, 50, c.w, c.w);
    scaleRect(s, c.factor);
    EXPECT_EQ(s.w, c.expectedW) << c.factor;
    EXPECT_EQ(s.h, c.expectedW) << c.factor;
    EXPECT_EQ(s.x, 100 + c.expectedShift) << c.factor;
    EXPECT_EQ(s.y, 50 + c.expectedShift) << c.factor;
  }
}

TEST(RectColor, ColourSetUpAndCycle) {
  // r goes in the lowest byte and a in the highest; the second case shows that each argument keeps
  // only its low 8 bits (0x1FF gives FF, -1 gives FF, 0x180 gives 80).
  EXPECT_EQ(packColor(1, 2, 3, 4), 0x04030201u);
  EXPECT_EQ(packColor(0x1FF, -1, 0, 0x180), 0x80'00'FF'FFu);
  SDL_Color c;
  setColor(c, 10, 20, 30, 40);
  EXPECT_EQ(c.r, 10);
  EXPECT_EQ(c.a, 40);

  // At t = 0 with no phase every component is the centre; a is left alone.
  cycleColor(c, 1, 2, 3, 0, 0, 0, 100, 50, 0);
  EXPECT_EQ(c.r, 100);
  EXPECT_EQ(c.g, 100);
  EXPECT_EQ(c.a, 40);
  // The amplitude is lowered so that the centre plus it stays within 255.
  const double halfPi = 1.5707963267948966;
  // The centre is 200, so the amplitude of 150 drops to 55: r at phase +pi/2 gives 200+55 = 255, g
  // at -pi/2 gives 145, and b at phase 0 stays 200.
  cycleColor(c, 0, 0, 0, halfPi, -halfPi, 0, 200, 150, 0);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 145);
  EXPECT_EQ(c.b, 200);
}

namespace {
// Alpha is left out because getNoiseColor keeps the alpha the colour already had, as the 77 below
// shows.
bool sameRgb(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
}  // namespace

TEST(RectColor, OverlayColoursClampAtBothEnds) {
  SDL_Color low{0, 0, 0, 77}, other{};
  getNoiseColor(0, low);
  EXPECT_EQ(low.a, 77);
  // The lower clamp lies between 27.5 and 28: every noise up to 27.5 gives the colour of 0, and 28
  // does not.
  for (double noise : {-50.0, 20.0, 27.5}) {
    getNoiseColor(noise, other);
    EXPECT_TRUE(sameRgb(other, low)) << noise;
  }
  getNoiseColor(28, other);
  EXPECT_FALSE(sameRgb(other, low));

  SDL_Color high{}, check{};
  getNoiseColor(60, high);
  for (double noise : {61.0, 1000.0}) {
    getNoiseColor(noise, check);
    EXPECT_TRUE(sameRgb(check, high)) << noise;
  }

  // Temperatures of -15 and below take index 0, 108 and above index 80; 22 jumps to index 37.
  SDL_Color cold{}, hot{};
  getTemperatureColor(-15, cold);
  getTemperatureColor(108, hot);
  for (double t : {-16.0, -100.0}) {
    getTemperatureColor(t, check);
    EXPECT_TRUE(sameRgb(check, cold)) << t;
  }
  for (double t : {109.0, 500.0}) {
    getTemperatureColor(t, check);
    EXPECT_TRUE(sameRgb(check, hot)) << t;
  }
  // Both views share the palette: 60 degrees and a noise of 48 both take index 56.
  SDL_Color noise56{};
  getNoiseColor(48, noise56);
  getTemperatureColor(60, check);
  EXPECT_TRUE(sameRgb(check, noise56));
  EXPECT_FALSE(sameRgb(check, hot));
}

TEST(TextInputSwitch, StartsAndStopsOnlyOnAChange) {
  std::vector<bool> calls;
  auto saved = gTextInputSwitch;
  gTextInputSwitch = [&](bool on) { calls.push_back(on); };
  gTextInputActive = false;
  setTextInput(true);
  setTextInput(true);
  setTextInput(false);
  setTextInput(false);
  setTextInput(true);
  // The switch is called only when the state changes, so five requests give three calls.
  EXPECT_EQ(calls, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(gTextInputActive);
  // The no-op callback lets the flag return to false for later tests without recording into the
  // local vector.
  gTextInputSwitch = [](bool) {};
  setTextInput(false);
  gTextInputSwitch = saved;
}
