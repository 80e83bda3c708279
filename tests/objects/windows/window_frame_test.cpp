// The management window frame: panel placement, growing to fit, and the open zoom that hides the content.
#include <gtest/gtest.h>

#include "objects/windows/WindowFrame.h"

namespace {

// A window with nothing but the frame, as the management windows use it.
class PlainWindow : public WindowFrame {
public:
  void show(SDL_Point origin, int width, int height) { openFrame(origin, width, height); }
  void prepare(float seconds) { prepareFrame(nullptr, SDL_Point{0, 0}, seconds, PanelPlacement{}); }
  void close() { hideFrame(); }
};

TEST(WindowFrame, PlacesThePanelLeftOfTheSidePanelAndAboveTheHintBar) {
  const struct {
    int w, h;
    SDL_Rect panel;
    PanelPlacement placement;
    SDL_Point corner;
  } cases[] = {
      {1280, 720, {0, 0, 500, 300}, {}, {270, 150}},
      {1280, 720, {0, 0, 500, 300}, {110, 10}, {270, 155}},
      // A screen narrower than the panel plus the side panel keeps the left edge at 20.
      {600, 720, {0, 0, 500, 300}, {}, {20, 150}},
      // A panel taller than the screen: no bound goes above the top, the pause window stops at 10.
      {1280, 400, {0, 0, 500, 600}, {}, {270, -160}},
      {1280, 400, {0, 0, 500, 600}, {110, 10}, {270, 10}},
  };
  for (const auto& c : cases) {
    const SDL_Point corner = WindowFrame::placePanel(c.w, c.h, c.panel, c.placement);
    EXPECT_EQ(corner.x, c.corner.x) << c.w << "x" << c.h;
    EXPECT_EQ(corner.y, c.corner.y) << c.w << "x" << c.h;
  }
}

TEST(WindowFrame, ExpandIfOnlyGrows) {
  int size = 500;
  WindowFrame::expandIf(size, 420);
  EXPECT_EQ(size, 500);
  WindowFrame::expandIf(size, 640);
  EXPECT_EQ(size, 640);
}

TEST(WindowFrame, TheContentShowsAThirdOfASecondAfterEachShow) {
  PlainWindow window;
  EXPECT_FALSE(window.isVisible());
  window.show(SDL_Point{100, 100}, 400, 200);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.panel.w, 400);
  int frames = 0;
  while (!window.contentShown() && frames < 100) {
    window.prepare(0.05f);
    EXPECT_EQ(window.drawMainPanel(), 1);
    frames++;
  }
  EXPECT_EQ(frames, 7) << "progress grows by 3 x frame time";
  EXPECT_EQ(window.panel.w, 400) << "the zoom never changes the kept panel";
  // Opening again restarts the zoom: the close button counts as idle until drawn again.
  window.closeButton.state = BUTTON_HOVER;
  window.show(SDL_Point{100, 100}, 400, 200);
  EXPECT_FALSE(window.contentShown());
  EXPECT_EQ(window.closeButton.state, BUTTON_IDLE);
  window.close();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
