// Window zoom numbers, the drop zone's hit test and the message box's panel size and place.
#include "objects/widgets/MessageBoxUI.h"
#include "objects/widgets/WindowZoom.h"

#include "core/gfx/ImageManager.h"

#include <gtest/gtest.h>

// Each case starts a fresh state at the given progress and direction, runs one update of the given
// seconds, and checks the progress and rectangle. The pairs 0 to 0.3 in 0.1 s and 1.0 to 0.82 in
// 0.036 s show 3 progress per second opening and 5 per second closing.
TEST(WindowZoom, AnimationNumbers) {
  struct Case {
    const char* what;
    double progress;
    bool opening;
    float seconds;
    double progressAfter;
    SDL_Rect after;
  };
  // Window (100, 100, 400, 300) zooming from (50, 60).
  const Case cases[] = {
      // easeOutBack(0) is a hair above 0 in doubles, so -131 truncates to -130: the centre sits on the origin.
      {"opening from closed", 0, true, 0.1f, 0.3, {-130, -75, 362, 272}},
      {"opening overshoots", 0.3, true, 0.1f, 0.6, {75, 81, 439, 329}},
      {"opening clamps at 1: full size", 0.9, true, 0.1f, 1.0, {103, 102, 400, 300}},
      {"fully open: unchanged", 1.0, true, 0.1f, 1.0, {100, 100, 400, 300}},
      {"closing one frame (t as a float)", 1.0, false, 0.036f, 0.82, {61, 70, 328, 246}},
      {"closing ends at the origin", 0.5, false, 1.0f, 0.0, {50, 60, 0, 0}},
      {"closed: unchanged", 0.0, false, 0.1f, 0.0, {100, 100, 400, 300}},
  };
  for (const Case& c : cases) {
    ZoomState zoom;
    zoom.zoomProgress = c.progress;
    zoom.zoomOpening = c.opening;
    zoom.zoomOrigin = SDL_Point{50, 60};
    SDL_Rect r{100, 100, 400, 300};
    updateZoomAnimation(zoom, r, c.seconds);
    EXPECT_NEAR(zoom.zoomProgress, c.progressAfter, 1e-6) << c.what;
    EXPECT_EQ(r.x, c.after.x) << c.what;
    EXPECT_EQ(r.y, c.after.y) << c.what;
    EXPECT_EQ(r.w, c.after.w) << c.what;
    EXPECT_EQ(r.h, c.after.h) << c.what;
  }
}

// The cap of 100 frames turns a zoom that never finishes into a failure instead of a hang. Twenty
// frames of 1/60 s is one third of a second, and the 12 closing frames fit 5 per second.
TEST(WindowZoom, OpeningTakesAThirdOfASecond) {
  ZoomState zoom;
  int frames = 0;
  while (!zoom.finished() && frames < 100) {
    SDL_Rect r{0, 0, 100, 100};
    updateZoomAnimation(zoom, r, 1.0f / 60.0f);
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  // Closing starts from the progress the opening reached.
  zoom.zoomOpening = false;
  frames = 0;
  while (!zoom.finished() && frames < 100) {
    SDL_Rect r{0, 0, 100, 100};
    updateZoomAnimation(zoom, r, 1.0f / 60.0f);
    ++frames;
  }
  EXPECT_EQ(frames, 12);
}

TEST(DropZone, HitTest) {
  const SDL_Rect box{10, 20, 30, 40};
  struct Case {
    int x, y;
    bool hit;
  };
  // The box covers columns 10-39 and rows 20-59. The left and top edges hit; x 40 and y 60 miss.
  const Case cases[] = {{10, 20, true}, {39, 59, true}, {40, 30, false}, {20, 60, false}, {9, 30, false}};
  for (const Case& c : cases) EXPECT_EQ(dropZoneHit(SDL_Point{c.x, c.y}, box), c.hit) << c.x << "," << c.y;
}

TEST(MessageBoxUI, PanelSizeAndPlace) {
  struct Case {
    const char* what;
    int pictureWidth;
    int renderWidth;
    int panelX, panelW;
  };
  // The panel x is (renderWidth - 240) / 2 less half the panel width. For 600 that gives 180 - 200
  // = -20, which is raised to 20.
  const Case cases[] = {
      {"small picture keeps 400", 100, 1280, (1280 - 240) / 2 - 200, 400},
      {"wide picture widens to 540", 500, 1280, (1280 - 240) / 2 - 270, 540},
      {"narrow area keeps x at 20", 100, 600, 20, 400},
  };
  for (const Case& c : cases) {
    MessageBoxUI box;
    AtlasImage picture;
    picture.w = c.pictureWidth;
    picture.h = 80;
    box.show(nullptr, SDL_Point{5, 5}, "Arrested", "You were arrested.", &picture);
    box.placePanel(c.renderWidth, 800);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.panel.w, c.panelW) << c.what;
    EXPECT_EQ(box.panel.x, c.panelX) << c.what;
    EXPECT_EQ(box.panel.y, (800 - 120) / 2 - 150) << c.what;
    // 20 + 32 + 30 + 80 + 40 + 60 = 262, where 80 is the picture height.
    EXPECT_EQ(box.neededHeight(20, 30, 40), 20 + 32 + 30 + 80 + 40 + 60);
    // show restarts the opening zoom at progress 0.
    EXPECT_EQ(box.zoom.zoomProgress, 0);
    EXPECT_TRUE(box.zoom.zoomOpening);
    EXPECT_TRUE(box.close());
    EXPECT_FALSE(box.isVisible());
  }
}
