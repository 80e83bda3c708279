// Camera arithmetic: letterbox mouse mapping, edge scrolling, screen2world, pixel alignment, crop and clipping, shake.
#include "core/gfx/Camera.h"
#include "core/gfx/GfxTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

// Each case expects the result to fit bars of (window minus render times scale) halved, then
// division by the scale. For example, 2560x1600 at scale 2 shows a 2560x1440 image with bars of 80
// window pixels, so window y 80 maps to render y 0.
TEST(Camera, LetterboxMouseMapping) {
  struct Case {
    int renderW, renderH, windowW, windowH;
    float sx, sy;
    int mx, my;
    SDL_Point expected;
  };
  const Case cases[] = {
      {1280, 720, 2560, 720, 1.0f, 1.0f, 640, 10, {0, 10}},       // bars of 640 on each side
      {1280, 720, 2560, 720, 1.0f, 1.0f, 1920, 10, {1280, 10}},
      {1280, 720, 1280, 720, 1.0f, 1.0f, 100, 200, {100, 200}},
      {1280, 720, 2560, 1440, 2.0f, 2.0f, 1001, 401, {500, 200}},  // halves truncate
      {1280, 720, 2560, 1600, 2.0f, 2.0f, 0, 80, {0, 0}},         // bars of 40 render pixels top and bottom
      {1280, 720, 1280, 720, 0.0f, 1.0f, 17, 23, {17, 23}},       // a zero scale leaves the position
      {1280, 720, 1000, 720, 1.0f, 1.0f, 0, 0, {140, 0}},         // a narrower window: negative bars
  };
  for (const Case& c : cases) {
    // No renderer is passed, because the mapping reads only the sizes, the window fields and the
    // scales.
    Camera cam(nullptr, c.renderW, c.renderH);
    cam.windowWidth = c.windowW;
    cam.windowHeight = c.windowH;
    // In the last case the window is narrower than the render size, so the bars are (1000 - 1280)
    // / 2 = -140 and window x 0 maps to render x 140.
    SDL_Point p = cam.windowToRender(c.mx, c.my, c.sx, c.sy);
    EXPECT_EQ(p.x, c.expected.x) << c.mx << "," << c.my;
    EXPECT_EQ(p.y, c.expected.y) << c.mx << "," << c.my;
  }
}

TEST(Camera, EdgeScrolling) {
  struct Case {
    SDL_Point mouse;
    Uint32 buttons;
    bool result;
    SDL_Point direction;
  };
  // With a 1280x720 render, x near the left gives -1 and x near the right gives +1. For y, the top
  // gives +1 and the bottom -1. An axis not near its edge keeps the 7 it came in with, and a false
  // result leaves both components at 7.
  const Case cases[] = {
      {{5, 300}, 0, true, {-1, 7}},
      {{1275, 300}, 0, true, {1, 7}},
      {{600, 5}, 0, true, {7, 1}},
      {{600, 715}, 0, true, {7, -1}},
      {{5, 5}, 0, true, {-1, 1}},
      {{600, 300}, 0, false, {7, 7}},
      {{5, 5}, 2, false, {7, 7}},  // middle button held: nothing reported
      {{1270, 710}, 0, false, {7, 7}},
  };
  Camera cam(nullptr, 1280, 720);
  for (const Case& c : cases) {
    // Seeding with 7 makes any component the call does not write visible.
    SDL_Point dir{7, 7};
    EXPECT_EQ(cam.isNearEdge(c.mouse, c.buttons, dir), c.result) << c.mouse.x << "," << c.mouse.y;
    EXPECT_EQ(dir.x, c.direction.x);
    EXPECT_EQ(dir.y, c.direction.y);
  }
  // These are SDL button masks: 1 is the left button and 4 the right.
  EXPECT_TRUE(Camera::isMouseDownLeft(1));
  EXPECT_FALSE(Camera::isMouseDownLeft(4));
}

TEST(Camera, ScreenToWorldAndPixelAlignment) {
  struct Case {
    float zoom;
    int viewX, viewY, x, y;
    SDL_Point expected;
  };
  // The expected points fit the view plus the screen position over the zoom, truncated. Zoom 0.5
  // with view -10 and x 3 gives -10 + 6 = -4, and zoom 3 gives 10 / 3 = 3. A zero zoom returns the
  // screen position untouched, without the view.
  const Case cases[] = {
      {2.0f, 100, 50, 10, 10, {105, 55}},
      {1.0f, 0, 0, 7, 9, {7, 9}},
      {0.5f, -10, 0, 3, 3, {-4, 6}},
      {3.0f, 0, 0, 10, 10, {3, 3}},
      {0.0f, 100, 100, 5, 6, {5, 6}},
  };
  for (const Case& c : cases) {
    Camera cam(nullptr, 100, 100);
    cam.zoom = c.zoom;
    cam.viewX = c.viewX;
    cam.viewY = c.viewY;
    SDL_Point p = cam.screen2world(c.x, c.y);
    EXPECT_EQ(p.x, c.expected.x) << c.zoom;
    EXPECT_EQ(p.y, c.expected.y) << c.zoom;
  }
  struct Align {
    float zoom;
    int viewX;
    int expected;
  };
  // At integer zooms the view moves toward zero to a multiple of the zoom: 7 and -7 at zoom 3 give
  // 6 and -6, and 9 at zoom 2 gives 8. Zoom 1.5 leaves 7 as it is.
  const Align aligns[] = {{3.0f, 7, 6}, {3.0f, -7, -6}, {1.5f, 7, 7}, {2.0f, 9, 8}};
  for (const Align& a : aligns) {
    Camera cam(nullptr, 100, 100);
    cam.zoom = a.zoom;
    cam.viewX = a.viewX;
    // Both axes get the same value, so each case checks both against one expectation.
    cam.viewY = a.viewX;
    cam.alignToZoomedPixel();
    EXPECT_EQ(cam.viewX, a.expected) << a.zoom << " " << a.viewX;
    EXPECT_EQ(cam.viewY, a.expected);
  }
}

TEST(Camera, RectIsOutside) {
  Camera cam(nullptr, 100, 50);
  struct Case {
    SDL_Rect r;
    bool outside;
  };
  // On a 100x50 camera the bounds are inclusive: x 100 still counts as inside while 101 is
  // outside. A 5-wide rect at x -5 has its right edge at 0 and is inside, while at -6 it is
  // outside.
  const Case cases[] = {{{101, 0, 5, 5}, true}, {{100, 0, 5, 5}, false}, {{0, 51, 5, 5}, true}, {{-6, 0, 5, 5}, true},
                        {{-5, 0, 5, 5}, false}, {{0, -6, 5, 5}, true}, {{10, 10, 5, 5}, false}};
  for (const Case& c : cases) EXPECT_EQ(cam.rectIsOutside(c.r), c.outside) << c.r.x << "," << c.r.y;
}

TEST(Camera, CroppedCopiesAndBoxes) {
  gfxtest::Canvas canvas(64, 64);
  // The texture's pixels are never uploaded; these cases check only the rectangles handed to the
  // capture.
  SDL_Texture* tex = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 16);
  Camera cam(canvas.renderer, 64, 64);
  CopyCapture capture;
  cam.copyCapture = &capture;
  struct Case {
    bool crop;
    SDL_Rect cropRect;
    SDL_Rect src, dst;
    bool drawn;
    SDL_Rect capturedSrc, capturedDst;
  };
  // Without a crop, both rectangles pass through unchanged.
  const Case cases[] = {
      {false, {0, 0, 0, 0}, {0, 0, 32, 16}, {5, 5, 32, 16}, true, {0, 0, 32, 16}, {5, 5, 32, 16}},
      // Half the destination outside the crop rectangle: the inside half with the matching half of the source.
      {true, {0, 0, 20, 64}, {0, 0, 32, 16}, {4, 0, 32, 16}, true, {0, 0, 16, 16}, {4, 0, 16, 16}},
      {true, {20, 0, 64, 64}, {0, 0, 32, 16}, {4, 0, 32, 16}, true, {16, 0, 16, 16}, {20, 0, 16, 16}},
      // Scaled: destination twice the source; the source shrinks in proportion, multiplication first.
      {true, {0, 0, 64, 10}, {0, 0, 32, 16}, {0, 0, 64, 32}, true, {0, 0, 32, 5}, {0, 0, 64, 10}},
      {true, {0, 0, 10, 10}, {0, 0, 32, 16}, {30, 30, 32, 16}, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {true, {0, 0, 64, 64}, {0, 0, 0, 16}, {0, 0, 32, 16}, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Clearing the capture each time keeps a case from passing on the previous case's values.
    capture = CopyCapture{};
    if (c.crop) {
      cam.setCropRect(&c.cropRect);
    } else {
      cam.setCropRect(nullptr);
    }
    // A null argument clears the crop, and getCropRect reports whether one is set.
    EXPECT_EQ(cam.getCropRect() != nullptr, c.crop);
    // In the scaled case the crop keeps 10 of the 32 destination rows, so the source keeps 10 * 16
    // / 32 = 5 rows; dividing first would give 16 / 32 = 0. A destination wholly outside the crop,
    // or a zero-width source, draws nothing and returns false.
    EXPECT_EQ(cam.renderCropped(tex, &c.src, &c.dst), c.drawn);
    if (!c.drawn) continue;
    EXPECT_EQ(capture.texture, tex);
    EXPECT_TRUE(SDL_RectEquals(&capture.src, &c.capturedSrc)) << capture.src.x << "," << capture.src.y << " "
                                                              << capture.src.w << "x" << capture.src.h;
    EXPECT_TRUE(SDL_RectEquals(&capture.dst, &c.capturedDst)) << capture.dst.x << "," << capture.dst.y << " "
                                                              << capture.dst.w << "x" << capture.dst.h;
  }
  cam.setCropRect(nullptr);
  cam.suppressRendering = true;
  SDL_Rect src{0, 0, 32, 16};
  // With rendering suppressed and no crop, a copy returns false.
  EXPECT_FALSE(cam.renderCropped(tex, &src, &src));
  EXPECT_TRUE(cam.renderCroppedBox(SDL_Rect{0, 0, 4, 4}, 255, 0, 0, 255));  // boxes ignore the switches
  EXPECT_EQ(canvas.pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
  cam.suppressRendering = false;
  SDL_Rect crop{10, 10, 4, 4};
  cam.setCropRect(&crop);
  // The crop {10,10,4,4} misses the box at the origin, so the call returns false. The box at (8,8)
  // overlaps it, and only the overlap is filled, leaving (9,9) black.
  EXPECT_FALSE(cam.renderCroppedBox(SDL_Rect{0, 0, 4, 4}, 0, 255, 0, 255));
  EXPECT_TRUE(cam.renderCroppedBox(SDL_Rect{8, 8, 4, 4}, 0, 255, 0, 255));
  EXPECT_EQ(canvas.pixel(11, 11) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(canvas.pixel(9, 9) & 0xFFFFFF, 0u);
  SDL_DestroyTexture(tex);
}

// A frame the loop will not present copies no pixels, yet reports and captures each copy as made: the
// drawing still learns where things lie (what is under the pointer, where a job's icon goes).
TEST(Camera, AFrameNotPresentedCopiesNoPixelsButReportsTheCopy) {
  gfxtest::Canvas canvas(64, 64);
  SDL_Texture* tex = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
  const std::vector<Uint32> red(64, 0xFFFF0000u);
  // These are 64 opaque red ARGB pixels, in rows of 8 pixels at 4 bytes each.
  SDL_UpdateTexture(tex, nullptr, red.data(), 8 * 4);
  Camera cam(canvas.renderer, 64, 64);
  CopyCapture capture;
  cam.copyCapture = &capture;
  const SDL_Rect src{0, 0, 8, 8};
  // The crop ends at x 34, so the 8-wide destination at x 30 keeps 4 columns: x 31 lies inside and
  // x 36 outside.
  const SDL_Rect crop{0, 0, 34, 64};
  for (const bool cropped : {false, true}) {
    cam.setCropRect(cropped ? &crop : nullptr);
    const SDL_Rect dst{30, 10, 8, 8};
    capture = CopyCapture{};
    // With one skipped frame, the copy still returns true and is captured with its cropped
    // rectangle, but the canvas stays black.
    cam.skipFrames = 1;
    EXPECT_TRUE(cam.renderCropped(tex, &src, &dst)) << cropped;
    EXPECT_EQ(capture.texture, tex);
    EXPECT_EQ(capture.dst.x, 30);
    EXPECT_EQ(capture.dst.w, cropped ? 4 : 8);
    EXPECT_EQ(canvas.pixel(31, 11) & 0xFFFFFF, 0u) << "nothing copied while the frame is not presented";
    cam.skipFrames = 0;
    EXPECT_TRUE(cam.renderCropped(tex, &src, &dst));
    EXPECT_EQ(canvas.pixel(31, 11) & 0xFFFFFF, 0xFF0000u) << cropped;
    EXPECT_EQ(canvas.pixel(36, 11) & 0xFFFFFF, cropped ? 0u : 0xFF0000u);
    // Clearing to black lets the next pass's no-pixels check see only what that pass draws.
    SDL_SetRenderDrawColor(canvas.renderer, 0, 0, 0, 255);
    SDL_RenderClear(canvas.renderer);
  }
  SDL_DestroyTexture(tex);
}

TEST(Camera, PanAndShakeUpdates) {
  Camera cam(nullptr, 100, 100);
  cam.panning = true;
  cam.constantSpeed = true;
  cam.targetX = 10;
  cam.targetY = 0;
  cam.velocityX = 4.0f;
  cam.velocityY = 0.0f;
  // With constant speed, each update moves the view by the velocity: 0, 4, 8, then 12. That passes
  // the target of 10, so the view is set to 10 and panning stops.
  cam.update();
  EXPECT_EQ(cam.viewX, 4);
  cam.update();
  cam.update();
  EXPECT_EQ(cam.viewX, 10);  // passed its target: set to it
  EXPECT_FALSE(cam.panning);

  Camera shake(nullptr, 100, 100);
  shake.shakeAmplitude = 10.0f;
  // The view starts at 0, so after each update viewX equals the shake offset.
  shake.update();
  EXPECT_EQ(shake.shakeOffsetX, -9);  // angle 180 degrees, amplitude 9.5
  EXPECT_EQ(shake.viewX, -9);
  shake.update();
  EXPECT_EQ(shake.shakeOffsetX, 9);
  EXPECT_EQ(shake.viewX, 9);
  // An amplitude this small ends the shake: the view goes back to 0 and the amplitude to exactly
  // 0.
  shake.shakeAmplitude = 0.01f;
  shake.update();
  EXPECT_EQ(shake.viewX, 0);
  EXPECT_EQ(shake.shakeAmplitude, 0.0f);
  // After reset, zoom is back at 1 and the shake is regular.
  shake.reset();
  EXPECT_EQ(shake.zoom, 1.0f);
  EXPECT_TRUE(shake.regularShake);
}

TEST(Camera, LinesBoxesAndCursorObeyBothSwitches) {
  gfxtest::Canvas canvas(32, 32);
  Camera cam(canvas.renderer, 32, 32);
  // No color has been set yet, and the outline comes out 0xFFCA00.
  cam.drawBox(SDL_Rect{2, 2, 10, 10});
  EXPECT_EQ(canvas.pixel(2, 6) & 0xFFFFFF, 0xFFCA00u);
  // The right edge is drawn at x 12, which is x plus width, while the interior at (6,6) stays
  // black.
  EXPECT_EQ(canvas.pixel(12, 6) & 0xFFFFFF, 0xFFCA00u);
  EXPECT_EQ(canvas.pixel(6, 6) & 0xFFFFFF, 0u);
  // Either a skipped frame or suppressed rendering stops the line; it appears only once both are
  // off.
  cam.skipFrames = 1;
  cam.setColor(SDL_Color{0, 0, 255, 255});
  cam.drawLine(SDL_Point{0, 20}, SDL_Point{31, 20});
  EXPECT_EQ(canvas.pixel(5, 20) & 0xFFFFFF, 0u);
  cam.skipFrames = 0;
  cam.suppressRendering = true;
  cam.drawLine(SDL_Point{0, 20}, SDL_Point{31, 20});
  EXPECT_EQ(canvas.pixel(5, 20) & 0xFFFFFF, 0u);
  cam.suppressRendering = false;
  cam.drawLine(SDL_Point{0, 20}, SDL_Point{31, 20});
  EXPECT_EQ(canvas.pixel(5, 20) & 0xFFFFFF, 0x0000FFu);
  cam.zoom = 8.0f;
  cam.viewX = 0;
  cam.viewY = 0;
  cam.drawCursor(SDL_Point{2, 3});  // a cross one zoomed pixel wide around (16, 24)
  // The cross comes out 0xFFCA00, not the blue from setColor, and the checked pixels lie 3 pixels
  // from the centre (16, 24) along each arm.
  EXPECT_EQ(canvas.pixel(13, 24) & 0xFFFFFF, 0xFFCA00u);
  EXPECT_EQ(canvas.pixel(16, 27) & 0xFFFFFF, 0xFFCA00u);
}
