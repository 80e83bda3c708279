// Scroll bar: geometry of track and thumb, the mouse mapping, clamping and the 0.5-second transition.
#include "objects/widgets/ScrollBar.h"

#include <gtest/gtest.h>

TEST(ScrollBar, Geometry) {
  struct Case {
    const char* what;
    int content, view, position;
    bool drawn;
    int thumbTop, thumbLength, maxPosition;
  };
  // Traced for view 400 over content 1000 at (20, 100): the track is 14 wide and 392 high. The
  // thumb is 392 × 400 / 1000 = 156.8, rounded down to 156, which leaves 392 - 2 - 156 = 234 of
  // travel. Position 300 of the 600 maximum puts the thumb 117 below the track top plus 1. The
  // thumb stays at 12 even when its share rounds to 0. Content that fits is not drawn and resets
  // the position to 0.
  const Case cases[] = {
      {"fits: nothing", 300, 300, 40, false, 0, 0, 0},
      {"half scrolled", 1000, 400, 300, true, 100 + 117 + 1, 156, 600},
      {"at the top", 1000, 400, 0, true, 101, 156, 600},
      {"at the end", 1000, 400, 600, true, 101 + 234, 156, 600},
      {"very long list keeps a 12-pixel thumb", 1000000, 400, 0, true, 101, 12, 999600},
  };
  for (const Case& c : cases) {
    ScrollBar bar;
    bar.position = bar.previous = c.position;
    auto layout = layoutScrollBar(20, 100, c.content, c.view, bar, -1, -1);
    EXPECT_EQ(layout.drawn, c.drawn) << c.what;
    EXPECT_EQ(bar.maxPosition, c.maxPosition) << c.what;
    if (!c.drawn) {
      EXPECT_EQ(bar.position, 0) << c.what;
      continue;
    }
    EXPECT_EQ(layout.track.x, 20);
    EXPECT_EQ(layout.track.w, 14);
    EXPECT_EQ(layout.track.h, c.view - 8) << c.what;
    EXPECT_EQ(layout.thumb.x, 21);
    EXPECT_EQ(layout.thumb.y, c.thumbTop) << c.what;
    EXPECT_EQ(layout.thumb.h, c.thumbLength) << c.what;
  }
}

TEST(ScrollBar, MouseMappingAndDragging) {
  // content 1000, view 400: thumb 156, travel 234.
  struct Case {
    int mouseY;
    int target;
  };
  // The target centres the thumb on the mouse: (mouseY - 101 - 78) × 600 / 234, rounded down and
  // clamped to 0..600. For y 400 that is 221 × 600 / 234 = 566.
  const Case cases[] = {{100, 0}, {100 + 1 + 78, 0}, {100 + 1 + 78 + 117, 300}, {100 + 391, 600}, {100 + 300, 566}};
  for (const Case& c : cases) {
    ScrollBar bar;
    bar.resetMouse();
    layoutScrollBar(20, 100, 1000, 400, bar, 25, c.mouseY);
    EXPECT_EQ(bar.mouseTarget, c.target) << c.mouseY;
    EXPECT_TRUE(bar.isMouseInside());
  }
  ScrollBar bar;
  // The track takes x 20 to 33 and y 100 to 491.
  layoutScrollBar(20, 100, 1000, 400, bar, 34, 200);  // right edge is outside
  EXPECT_FALSE(bar.isMouseInside());
  layoutScrollBar(20, 100, 1000, 400, bar, 25, 100 + 392);  // bottom edge is outside
  EXPECT_FALSE(bar.isMouseInside());
  layoutScrollBar(20, 100, 1000, 400, bar, 25, 100 + 1 + 78 + 117);
  // A click over the track starts dragging and jumps straight to the mouse target.
  bar.click();
  EXPECT_TRUE(bar.dragging);
  EXPECT_EQ(bar.position, 300);
  bar.resetMouse();
  // While dragging, the position keeps following the mouse target even far off the track, clamped
  // to the maximum.
  layoutScrollBar(20, 100, 1000, 400, bar, 500, 5000);  // dragging follows the mouse off the track
  EXPECT_EQ(bar.position, 600);
  ScrollBar tiny;  // 20-pixel view: no travel, still no division by zero
  // A 12-high track with a 12-pixel thumb leaves no travel. The target must still land within
  // 0..80, the maximum for content 100 in view 20.
  layoutScrollBar(0, 0, 100, 20, tiny, 5, 5);
  EXPECT_GE(tiny.mouseTarget, 0);
  EXPECT_LE(tiny.mouseTarget, 80);
}

TEST(ScrollBar, ShrinkingContentGlidesToTheNewEnd) {
  ScrollBar bar;
  // skip sets position and previous together, so 500 shows at once without a glide.
  bar.skip(500);
  // Content 700 in view 400 lowers the maximum to 300. The position is clamped, but previous stays
  // at 500 with transition 1, so the view glides instead of jumping.
  layoutScrollBar(0, 0, 700, 400, bar, -1, -1);
  EXPECT_EQ(bar.position, 300);
  EXPECT_EQ(bar.previous, 500);
  EXPECT_FLOAT_EQ(bar.transition, 1);
  ScrollBar negative;
  negative.position = -5;
  // A negative position is clamped up to 0.
  layoutScrollBar(0, 0, 700, 400, negative, -1, -1);
  EXPECT_EQ(negative.position, 0);
}

TEST(ScrollBar, ScrollClamps) {
  struct Case {
    int maxPosition, start, amount, result;
  };
  // scroll moves at once: previous follows position and no transition starts. A maximum of -1
  // disables the upper clamp.
  const Case cases[] = {
      {0, 0, -120, 0},      // before the first draw nothing scrolls
      {600, 0, -120, 120},  // negative amount scrolls down
      {600, 550, -120, 600},
      {600, 50, 120, 0},
      {-1, 0, -5000, 5000},  // unbounded
  };
  for (const Case& c : cases) {
    ScrollBar bar;
    bar.maxPosition = c.maxPosition;
    bar.set(c.start);
    bar.scroll(c.amount);
    EXPECT_EQ(bar.position, c.result);
    EXPECT_EQ(bar.previous, c.result);
    EXPECT_EQ(bar.transition, 0);
  }
}

TEST(ScrollBar, HalfSecondTransition) {
  struct Case {
    float elapsed;
    int smooth;
  };
  // set(300) after skip(100) starts a linear glide over half a second. Each 0.125 s adds a quarter
  // of the 200 distance, and time past 0.5 s stays at 300.
  const Case cases[] = {{0, 100}, {0.125f, 150}, {0.25f, 200}, {0.375f, 250}, {0.5f, 300}, {0.7f, 300}};
  for (const Case& c : cases) {
    ScrollBar bar;
    bar.skip(100);
    bar.set(300);
    // Time comes in frame steps from the caller, never from a clock.
    float left = c.elapsed;
    while (left > 0.0001f) {
      float step = left > 0.125f ? 0.125f : left;
      bar.updateDelay(step);
      left -= step;
    }
    EXPECT_EQ(bar.posSmooth(), c.smooth) << c.elapsed;
  }
  ScrollBar bar;
  bar.skip(100);
  bar.set(300);
  // Finishing the glide ends the transition and makes 300 the new starting point.
  bar.updateDelay(0.5f);
  EXPECT_EQ(bar.transition, 0);
  EXPECT_EQ(bar.previous, 300);
}
