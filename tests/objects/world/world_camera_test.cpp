// Where tiles and the facility fall on the screen: tile and facility rectangles, centring, edge scrolling and the wheel zoom.
#include <gtest/gtest.h>

#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"
#include "objects/world/World.h"

namespace {

// Builds a camera on a 1280 by 800 screen with the given zoom and view offset; the 640 and 400 in
// the expectations below are that screen's centre.
Camera view(float zoom, int cx = 0, int cy = 0) {
  Camera camera(nullptr, 1280, 800);
  camera.zoom = zoom;
  camera.viewX = cx;
  camera.viewY = cy;
  return camera;
}

// Compares field by field, so each failure can print the four numbers it got.
bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(WorldCamera, TileAndFacilityRectangles) {
  Facility square;
  square.setSize(10, 10, 6);
  Facility wide;
  wide.setSize(12, 5, 6);
  struct {
    float zoom;
    int cx, cy, x, y;
    SDL_Rect tile;
  } tiles[] = {
      {1.0f, 0, 0, 0, 0, {616, 0, 48, 23}},
      {1.0f, 0, 0, 9, 0, {400, 108, 48, 23}},
      {1.0f, 0, 0, 0, 9, {832, 108, 48, 23}},
      {2.5f, 0, 0, 0, 0, {592, 0, 96, 46}},  // the integer part of the zoom
      {1.0f, 100, 50, 3, 2, {(640 - 100) + 24 * (2 - 3 - 1), 50 + 12 * 5, 48, 23}},
  };
  // At zoom 1 a tile is 48 by 23, with x = 640 - viewX + 24 × (y - x - 1) and y = viewY + 12 × (x
  // + y). Tile 9,0 gives 640 - 240 = 400 and 108. At 2.5 only the whole 2 counts, so tile 0,0 is
  // 96 by 46 at 640 - 48 = 592.
  for (const auto& c : tiles) {
    Camera camera = view(c.zoom, c.cx, c.cy);
    SDL_Rect r = World::getTargetRect(camera, c.x, c.y);
    EXPECT_TRUE(same(r, c.tile)) << c.x << "," << c.y << " zoom " << c.zoom << ": " << r.x << " " << r.y << " " << r.w << " " << r.h;
  }
  struct {
    float zoom;
    const Facility* facility;
    SDL_Rect rect;
  } rects[] = {
      {1.0f, &square, {400, -148, 480, 405}},
      {2.0f, &square, {160, -296, 960, 810}},
      {2.5f, &square, {160, -296, 960, 810}},
      {1.0f, &wide, {640 - 288, -148, 408, 369}},
  };
  // The facility is (width + depth) × 24 wide per whole zoom step: 20 × 24 = 480 for the square
  // and 17 × 24 = 408 for the 12 by 5, whose left edge is 640 - 12 × 24. Zooms 2 and 2.5 give the
  // same rectangle.
  for (const auto& c : rects) {
    Camera camera = view(c.zoom);
    SDL_Rect r = World::getFacilityDrawRect(camera, *c.facility);
    EXPECT_TRUE(same(r, c.rect)) << "zoom " << c.zoom << ": " << r.x << " " << r.y << " " << r.w << " " << r.h;
  }
}

TEST(WorldCamera, CentringUsesTheFloatZoom) {
  Facility square;
  square.setSize(10, 10, 6);
  struct {
    float zoom;
    int cx, cy;
  } cases[] = {
      {1.0f, static_cast<int>((10 - 10) * 24 * 1.0f + 120), static_cast<int>(400 - 20 * 12 * 1.0f * 0.5f + 148 * 0.5f - 18 * 0.5f)},
      {2.5f, 120, static_cast<int>(400 - 20 * 12 * 2.5f * 0.5f + 2.5f * 148 * 0.5f - 2.5f * 18 * 0.5f)},
  };
  for (const auto& c : cases) {
    // Starting from 999, 999 shows that the centring sets both offsets. The expected x is 120 at
    // either zoom, while y scales with the float zoom.
    Camera camera = view(c.zoom, 999, 999);
    World::centerFacilityCamera(&camera, square);
    EXPECT_EQ(camera.viewX, c.cx) << c.zoom;
    EXPECT_EQ(camera.viewY, c.cy) << c.zoom;
  }
}

TEST(WorldCamera, EdgeScrollingIsCappedAndKeepsPartOfTheFacilityOnScreen) {
  Facility square;
  square.setSize(10, 10, 6);
  struct {
    int edgeScroll;
    double dt;
    int moved;
  } steps[] = {{200, 0.03, 50}, {60, 0.03, 18}, {0, 0.03, 0}};
  // An edge scroll of 60 over 0.03 s moves 18 pixels, 200 is held at 50, and 0 moves nothing.
  for (const auto& c : steps) {
    Camera camera = view(1.0f, 0, 0);
    World::updateFacilityCamera(camera, c.dt, square, c.edgeScroll, SDL_Point{1, 0});
    EXPECT_EQ(camera.viewX, c.moved) << c.edgeScroll;
  }
  // Scrolling right without end stops once only the facility's right 40 % is on screen.
  Camera camera = view(1.0f, 0, 0);
  // This asks for up to 200 × 50 pixels, far past the stop. With the 480-wide square, the check
  // needs r.x = -(480 - 192) = -288.
  for (int i = 0; i < 200; i++) World::updateFacilityCamera(camera, 0.03, square, 200, SDL_Point{1, 0});
  SDL_Rect r = World::getFacilityDrawRect(camera, square);
  EXPECT_EQ(r.x + r.w - (r.w * 4) / 10, 0);
}

TEST(WorldCamera, WheelZoomKeepsThePointUnderTheMouseAndStopsAtFour) {
  Facility square;
  square.setSize(10, 10, 6);
  Camera camera = view(1.0f, 0, 0);
  World::adjustZoom(square, camera, 1, SDL_Point{640, 400});
  EXPECT_EQ(camera.zoom, 2.0f);
  // dx0 = 640 + 240 - 640 = 240, dx1 = 640 + 480 - 640 = 480: x = 240 x 2 - 480 = 0; dy0 = 548, dy1 = 696: y = -(1096 - 696).
  EXPECT_EQ(camera.viewX, 0);
  EXPECT_EQ(camera.viewY, -400);
  // Already at zoom 4, a further wheel step changes neither the zoom nor the view.
  Camera top = view(4.0f, 12, 8);
  World::adjustZoom(square, top, 1, SDL_Point{300, 200});
  EXPECT_EQ(top.zoom, 4.0f);
  EXPECT_EQ(top.viewX, 12);
  EXPECT_EQ(top.viewY, 8);
}

}  // namespace
