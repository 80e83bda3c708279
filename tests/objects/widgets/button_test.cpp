// Image button hit tests and looks, bevelled button colours, hover bookkeeping and label placement.
#include "objects/widgets/Button.h"
#include "objects/widgets/ButtonDraw3D.h"

#include <gtest/gtest.h>

namespace {
// Each colour compared must also be fully opaque; the label names the failing case because one
// helper checks several colours per row.
void colorEq(const SDL_Color& c, int r, int g, int b, const char* what) {
  EXPECT_EQ(c.r, r) << what;
  EXPECT_EQ(c.g, g) << what;
  EXPECT_EQ(c.b, b) << what;
  EXPECT_EQ(c.a, 255) << what;
}

// Builds three looks from one sheet, and the last one is larger, 40 by 24, so tests can see that
// the most recently added look sets the button's size. Idle is selected before any mouse update so
// the first draw already shows it.
void lookButton(Button& b) {
  b.looks = std::make_unique<AnimatedSprite>(nullptr);
  b.addLook("pack.png", SDL_Rect{0, 0, 30, 20}, "idle");
  b.addLook("pack.png", SDL_Rect{0, 20, 30, 20}, "hover");
  b.addLook("pack.png", SDL_Rect{0, 40, 40, 24}, "pressed");
  b.looks->setAnimation("idle", 0, 0);
}

std::string shownLook(const Button& b) {
  // The sprite is anchored at the button's bottom centre, so for a 40 by 24 button at (100, 50)
  // the anchor is (120, 74).
  auto calls = b.looks->planDraw(SpriteView{0, 0, 1.0f, 1280, 800}, b.x + b.width / 2, b.y + b.height, 1);
  // A mismatch reports how many images would be drawn instead of a name, so zero or several draw
  // calls are told apart from a wrong look.
  return calls.size() == 1 ? calls[0].image->name : "(" + std::to_string(calls.size()) + " images)";
}
}  // namespace

// The button covers x 10 to 39 and y 20 to 43. The left and top edges are inside, while x 40 and y
// 44 are outside. A held left button turns hover into pressed, and a press outside the button
// stays idle.
TEST(Button, HitTestIsHalfOpen) {
  struct Case {
    int mx, my;
    bool left;
    int state;
  };
  const Case cases[] = {
      {10, 20, false, BUTTON_HOVER}, {10, 20, true, BUTTON_PRESSED}, {39, 43, false, BUTTON_HOVER},
      {40, 20, false, BUTTON_IDLE},  {10, 44, false, BUTTON_IDLE},   {9, 20, true, BUTTON_IDLE},
  };
  for (const Case& c : cases) {
    Button b;  // no looks: still tracks the mouse
    b.x = 10;
    b.y = 20;
    b.width = 30;
    b.height = 24;
    b.updateState(c.mx, c.my, c.left);
    // applyLook on a button without looks must leave the state that updateState set, which the
    // check below relies on.
    b.applyLook(BUTTON_IDLE);
    EXPECT_EQ(b.state, c.state) << c.mx << "," << c.my;
  }
}

TEST(Button, LookTable) {
  struct Case {
    int group;
    bool pressed;
    int state;
    const char* look;
  };
  // Group 5 shows the look of the current state. A pressed flag forces the pressed look in groups
  // 9, 0 and -3 whatever the state. Group 8 ignores the flag and keeps following the mouse.
  const Case cases[] = {
      {5, false, BUTTON_IDLE, "idle"},     {5, false, BUTTON_HOVER, "hover"},  {5, false, BUTTON_PRESSED, "pressed"},
      {8, true, BUTTON_IDLE, "idle"},      {8, true, BUTTON_HOVER, "hover"},   {9, false, BUTTON_HOVER, "hover"},
      {9, true, BUTTON_IDLE, "pressed"},   {9, true, BUTTON_HOVER, "pressed"}, {0, true, BUTTON_IDLE, "pressed"},
      {-3, true, BUTTON_IDLE, "pressed"},  {4, false, BUTTON_IDLE, "idle"},
  };
  for (const Case& c : cases) {
    Button b;
    b.group = c.group;
    b.pressed = c.pressed;
    b.state = c.state;
    EXPECT_EQ(b.lookForState(), c.look) << c.group << " " << c.pressed << " " << c.state;
  }
}

TEST(Button, LooksFollowTheMouse) {
  Button b;
  lookButton(b);
  EXPECT_EQ(b.width, 40);  // the last look added decides the size
  EXPECT_EQ(b.height, 24);
  EXPECT_EQ(shownLook(b), "idle");
  // updateState returns the new state and applyLook turns it into a look. (5, 5) lies inside the
  // 40 by 24 box at the origin, and x 500 lies outside it.
  b.applyLook(b.updateState(5, 5, false));
  EXPECT_EQ(shownLook(b), "hover");
  b.applyLook(b.updateState(5, 5, true));
  EXPECT_EQ(shownLook(b), "pressed");
  b.applyLook(b.updateState(500, 5, false));
  EXPECT_EQ(shownLook(b), "idle");
  // Toggle of group 9, selected: pressed on and off the button.
  b.group = 9;
  b.pressed = true;
  b.applyLook(b.updateState(5, 5, false));
  EXPECT_EQ(shownLook(b), "pressed");
  b.applyLook(b.updateState(500, 5, false));
  EXPECT_EQ(shownLook(b), "pressed");
}

TEST(Button, LookCoversTheButtonRectangle) {
  Button b;
  lookButton(b);
  b.x = 100;
  b.y = 50;
  // Pressing at the top-left corner selects the 40 by 24 pressed look.
  b.applyLook(b.updateState(100, 50, true));
  auto calls = b.looks->planDraw(SpriteView{0, 0, 1.0f, 1280, 800}, b.x + b.width / 2, b.y + b.height, 1);
  ASSERT_EQ(calls.size(), 1u);
  // The image's top-left lands on the button's own corner. So the planner centres the image on the
  // anchor's x and hangs it from the anchor's y under this view.
  EXPECT_EQ(calls[0].destination.x, 100);
  EXPECT_EQ(calls[0].destination.y, 50);
  EXPECT_EQ(calls[0].destination.w, 40);
  EXPECT_EQ(calls[0].destination.h, 24);
}

TEST(ButtonDraw3D, Colours) {
  struct Case {
    const char* what;
    // Each preset is called through a member pointer so one loop covers all six.
    void (ButtonDraw3D::*preset)();
    int r, g, b;
    int hr, hg, hb;
    int er, eg, eb;
  };
  // Hover adds 50 and edge adds 100 to each brightened channel, capped at 255, so a blue of 255
  // stays 255.
  const Case cases[] = {
      {"green", &ButtonDraw3D::setGreenColor, 0, 120, 0, 0, 170, 0, 0, 220, 0},
      {"red", &ButtonDraw3D::setRedColor, 120, 0, 0, 170, 0, 0, 220, 0, 0},
      {"blue", &ButtonDraw3D::setBlueColor, 0, 100, 255, 50, 150, 255, 100, 200, 255},
      {"brown", &ButtonDraw3D::setBrownColor, 118, 78, 37, 168, 128, 87, 218, 178, 137},
      {"purple", &ButtonDraw3D::setPurpleColor, 135, 30, 139, 185, 80, 189, 235, 130, 239},
      {"violet", &ButtonDraw3D::setVioletColor, 95, 83, 115, 145, 133, 165, 195, 183, 215},
  };
  SDL_Rect clip{0, 0, 100, 100};
  for (const Case& c : cases) {
    // A fresh painter per case keeps one preset's colours out of the next case.
    ButtonDraw3D painter(nullptr, clip, 0, 0);
    (painter.*c.preset)();
    colorEq(painter.faceColor, c.r, c.g, c.b, c.what);
    colorEq(painter.hoverColor, c.hr, c.hg, c.hb, c.what);
    colorEq(painter.edgeColor, c.er, c.eg, c.eb, c.what);
  }
  struct Raw {
    int r, g, b, hr, hg, hb, er, eg, eb;
  };
  // In these cases, when blue is strictly the largest channel, every channel brightens, zeros
  // included. Otherwise channels at zero stay at zero, as in pure red and in the last row.
  const Raw raws[] = {
      {0, 0, 255, 50, 50, 255, 100, 100, 255},
      {255, 0, 0, 255, 0, 0, 255, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0},
      {10, 10, 10, 60, 60, 60, 110, 110, 110},
      {0, 200, 200, 0, 250, 250, 0, 255, 255},  // blue equal to green does not lead
  };
  for (const Raw& c : raws) {
    ButtonDraw3D painter(nullptr, clip, 0, 0);
    painter.setColor(c.r, c.g, c.b);
    colorEq(painter.hoverColor, c.hr, c.hg, c.hb, "raw hover");
    colorEq(painter.edgeColor, c.er, c.eg, c.eb, "raw edge");
  }
  ButtonDraw3D painter(nullptr, clip, 0, 0);
  // colorEnabled(3) gives the red face and colorEnabled(0) the green one; only these two arguments
  // are checked.
  painter.colorEnabled(3);
  colorEq(painter.faceColor, 120, 0, 0, "refused");
  painter.colorEnabled(0);
  colorEq(painter.faceColor, 0, 120, 0, "allowed");
  painter.setColor(100, 200, 255);
  // The expected icon colour is about 83 percent of each face channel, rounded down: 100 gives 83,
  // 200 gives 166 and 255 gives 211.
  colorEq(painter.iconColor(), 83, 166, 211, "icon");
}

TEST(ButtonDraw3D, HoverAndFill) {
  struct Case {
    const char* what;
    SDL_Rect rect;
    int mx, my;
    bool pressed, inert, showFace;
    bool drawn, hoverFlag, hook;
    int fillGreen;
  };
  const SDL_Rect clip{0, 0, 100, 100};
  // The default face is green, so a fill with green 170 is the hover colour and 120 is the plain
  // face. The rectangle at x 90 reaches past the clip at 100, and only its visible part reacts to
  // the mouse. A pressed inert button still fires the hook but neither raises the flag nor
  // highlights.
  const Case cases[] = {
      {"outside the clip: nothing", {200, 0, 20, 20}, 205, 5, false, true, true, false, false, false, 0},
      {"mouse over", {10, 10, 20, 20}, 15, 15, false, true, true, true, true, true, 170},
      {"mouse on the right edge", {10, 10, 20, 20}, 30, 15, false, true, true, true, false, false, 120},
      {"over the hidden part", {90, 10, 20, 20}, 105, 15, false, true, true, true, false, false, 120},
      {"over the visible part", {90, 10, 20, 20}, 95, 15, false, true, true, true, true, true, 170},
      {"pressed and inert", {10, 10, 20, 20}, 15, 15, true, true, true, true, false, true, 120},
      {"pressed, not inert", {10, 10, 20, 20}, 15, 15, true, false, true, true, true, true, 170},
      {"label only ignores the mouse", {10, 10, 20, 20}, 15, 15, false, true, false, true, false, false, 0},
  };
  for (const Case& c : cases) {
    // Hover bookkeeping is static and outlives each painter, so it is cleared per case. Otherwise
    // an earlier case's hover would stop this case's hook from firing.
    ButtonDraw3D::hoverOwner = nullptr;
    ButtonDraw3D::hoverActive = false;
    ButtonDraw3D painter(nullptr, clip, c.mx, c.my);
    painter.pressed = c.pressed;
    painter.pressedInert = c.inert;
    painter.showFace = c.showFace;
    bool flag = false;
    // A 0 by 0 label keeps the label out of this test; only drawing, hover and fill are checked.
    BevelPlan plan = painter.plan(c.rect, 0, 0, &flag);
    EXPECT_EQ(plan.drawn, c.drawn) << c.what;
    EXPECT_EQ(flag, c.hoverFlag) << c.what;
    EXPECT_EQ(plan.hoverHook, c.hook) << c.what;
    // A label-only button paints no face, so its fill colour is not checked.
    if (c.drawn && c.showFace) {
      EXPECT_EQ(plan.fill.g, c.fillGreen) << c.what;
    }
  }
}

TEST(ButtonDraw3D, HoverHookRunsOncePerEntry) {
  ButtonDraw3D::hoverOwner = nullptr;
  ButtonDraw3D::hoverActive = false;
  const SDL_Rect clip{0, 0, 100, 100};
  bool a = false, b = false;
  // Builds a new painter each frame with the mouse at (mx, 5). Only the static hover fields carry
  // memory from one frame to the next, and each button here has its own flag variable.
  auto frame = [&](int mx, bool* flag, SDL_Rect r) {
    ButtonDraw3D painter(nullptr, clip, mx, 5);
    return painter.plan(r, 0, 0, flag).hoverHook;
  };
  EXPECT_TRUE(frame(5, &a, {0, 0, 10, 10}));
  EXPECT_FALSE(frame(5, &a, {0, 0, 10, 10}));  // still on it
  EXPECT_TRUE(frame(25, &b, {20, 0, 10, 10}));  // another button
  EXPECT_TRUE(frame(5, &a, {0, 0, 10, 10}));
  EXPECT_FALSE(frame(50, &a, {0, 0, 10, 10}));  // left it
  EXPECT_TRUE(frame(5, &a, {0, 0, 10, 10}));    // entered again
  EXPECT_FALSE(frame(5, nullptr, {0, 0, 10, 10}));  // no flag: highlight without the hook
}

// The button is 30 high and the label 20, so the label's y is 55 in every case: 50 + (30 - 20) /
// 2. A negative offset right-aligns the label that far from the right edge, 0 centres it at 115,
// and a positive offset left-aligns it at 105. An icon moves the left-aligned label to 121 and
// puts the centred one at 140 whatever its width.
TEST(ButtonDraw3D, LabelPlacement) {
  struct Case {
    int textOffset, icon, labelWidth;
    int x;
  };
  // Button (100, 50, 60, 30); label 20 high.
  const Case cases[] = {
      {-10, 0, 30, 100 + 60 - 10 - 30}, {0, 0, 30, 100 + 30 - 15}, {0, 1, 30, 140}, {0, 1, 2, 140},
      {5, 0, 30, 105},                  {5, 1, 30, 121},
  };
  const SDL_Rect clip{0, 0, 400, 400};
  for (const Case& c : cases) {
    // With the mouse at (-1, -1) and no hover flag, hover plays no part in placement.
    ButtonDraw3D painter(nullptr, clip, -1, -1);
    painter.textOffset = c.textOffset;
    painter.icon = c.icon;
    BevelPlan plan = painter.plan(SDL_Rect{100, 50, 60, 30}, c.labelWidth, 20, nullptr);
    EXPECT_EQ(plan.label.x, c.x) << c.textOffset << " " << c.icon;
    EXPECT_EQ(plan.label.y, 55);
  }
}
