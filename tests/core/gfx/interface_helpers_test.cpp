// The shared interface helpers: tile quarters, step distances, icon names, the tiled background, badges and checkbox rows.
#include "core/gfx/InterfaceHelpers.h"

#include <gtest/gtest.h>

#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/DrawTiles.h"
#include "core/gfx/GfxTestSupport.h"

namespace {

// Each case gives a point in screen coordinates, a tile rectangle and the expected quarter.
// Quarter 0 marks points the function does not place in the tile: x below 0 or at the width (48),
// y below 0 or at the height (23), a tile of width 0, and a few points near the corners.
TEST(InterfaceHelpers, PointInTileQuarters) {
  struct Case {
    int x, y;
    SDL_Rect tile;
    int quarter;
  };
  // The tile at 100,50 takes absolute points, so 124,61 is 24,11 inside it and gives 3, the same
  // as the centre 24,11 of the tile at 0,0.
  const SDL_Rect one{0, 0, 48, 23}, two{0, 0, 96, 46}, half{0, 0, 24, 12}, moved{100, 50, 48, 23};
  // On the half tile the row decides between quarters: 12,5 gives 2 and 12,6 gives 3. On the
  // doubled tile 48,22 gives 3 like the normal tile's 24,11.
  const Case cases[] = {
      {24, 11, one, 3},  {0, 0, one, 0},     {48, 22, two, 3},  {0, 11, one, 4},   {23, 0, one, 1},   {21, 0, one, 0},
      {10, 6, one, 1},   {10, 4, one, 0},    {30, 3, one, 2},   {40, 3, one, 0},   {30, 20, one, 0}, {26, 20, one, 3},  {46, 21, one, 0},
      {10, 15, one, 4},  {6, 20, one, 0},    {48, 11, one, 0},  {-1, 11, one, 0},  {24, 23, one, 0},  {124, 61, moved, 3},
      {12, 5, half, 2}, {12, 6, half, 3},  {100, 61, moved, 4}, {-1, 11, two, 0}, {47, -1, two, 0}, {5, 5, SDL_Rect{0, 0, 0, 23}, 0},
  };
  // The message names the point and the tile width, so a failing case can be told apart from the
  // others.
  for (const Case& c : cases)
    EXPECT_EQ(pointInTile(SDL_Point{c.x, c.y}, c.tile), c.quarter) << c.x << "," << c.y << " in width " << c.tile.w;
}

// The expected distance counts whole steps in x plus steps in y to the nearest cell, and the cells
// run from x to x + w - 1. For 5,5 against 2,2,2,2 the last column and row are 3, so 2 + 2 = 4.
// For 9,2 against 2,2,3,1 the last column is 4, so 9 - 4 = 5.
TEST(InterfaceHelpers, DistanceFromObjectCountsStepsAlongTheAxes) {
  struct Case {
    int x, y;
    SDL_Rect rect;
    int distance;
  };
  const Case cases[] = {
      {5, 5, {2, 2, 2, 2}, 4}, {2, 3, {2, 2, 2, 2}, 0}, {3, 3, {2, 2, 2, 2}, 0}, {0, 2, {2, 2, 2, 2}, 2},
      {4, 1, {2, 2, 2, 2}, 2}, {0, 0, {2, 2, 3, 1}, 4}, {9, 2, {2, 2, 3, 1}, 5}, {2, 2, {2, 2, 1, 1}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(getDistanceFromObject(c.x, c.y, c.rect), c.distance) << c.x << "," << c.y;
}

TEST(InterfaceHelpers, ComponentShopIcons) {
  // The icon names in the order of their indices 0 to 7.
  const char* names[] = {"case", "mobo", "cpu", "gpu", "ram", "hdd", "psu", "fan"};
  for (int i = 0; i < 8; i++) EXPECT_EQ(getComponentShopIcon(i), names[i]);
  // Indices either side of 0 to 7 give the empty name.
  EXPECT_EQ(getComponentShopIcon(8), "");
  EXPECT_EQ(getComponentShopIcon(-1), "");
}

// Each test gets a fresh 320 x 200 canvas, an asset manager with its image data set up, a camera
// and the "chat" font at size 16. White cached texts for the badges are registered with the asset
// manager as "twentyone0", and the pill test measures its digits from the same collection.
class Drawn : public ::testing::Test {
protected:
  void SetUp() override {
    canvas = std::make_unique<gfxtest::Canvas>(kW, kH);
    assets = std::make_unique<AssetManager>(canvas->renderer, false);
    assets->imageManager.initData();
    camera = std::make_unique<Camera>(canvas->renderer, kW, kH);
    Font* chat = assets->loadFont("chat", "main.ttf", 16, 0);
    ASSERT_NE(chat, nullptr);
    badgeTexts = new CachedTextCollection();  // owned by the asset manager from here
    badgeTexts->init(camera.get(), chat, SDL_Color{255, 255, 255, 255}, 0);
    ASSERT_TRUE(assets->addCachedTexts("twentyone0", badgeTexts));
  }
  // Reads the canvas pixel as 0xRRGGBB in its low 24 bits. The top byte is ignored and alpha is
  // always reported as 255.
  SDL_Color at(int x, int y) const {
    Uint32 p = canvas->pixel(x, y);
    return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
  }
  // Pixels no helper has drawn on stay black, so black here means nothing was drawn.
  bool isBackground(int x, int y) const {
    SDL_Color c = at(x, y);
    return c.r == 0 && c.g == 0 && c.b == 0;
  }
  static constexpr int kW = 320;
  static constexpr int kH = 200;
  std::unique_ptr<gfxtest::Canvas> canvas;
  std::unique_ptr<AssetManager> assets;
  std::unique_ptr<Camera> camera;
  CachedTextCollection* badgeTexts = nullptr;
};

TEST_F(Drawn, PillEndsSixPixelsRightOfXAndStretchesWithTheText) {
  CachedText* seven = badgeTexts->get("7");
  ASSERT_NE(seven, nullptr);
  const int tw = seven->width;
  // Drawing far off the canvas gives the text's own copy count and leaves the checked pixels
  // untouched.
  const int text = seven->draw(-1000, -1000);  // the text's own count, drawn out of sight
  // The pill adds three copies to those of its text.
  EXPECT_EQ(drawPill(100, 50, camera.get(), assets.get(), 7), 3 + text);
  // Left cap from x - tw - 6, right cap up to x + 5; rows 38 to 62.
  EXPECT_FALSE(isBackground(100 + 3, 50));
  EXPECT_FALSE(isBackground(100 - tw - 3, 50));
  // One pixel past the right cap (x + 5) must stay black.
  EXPECT_TRUE(isBackground(100 + 6, 50));
  EXPECT_TRUE(isBackground(100 - tw - 7, 50));
  // 13 rows above and below y fall outside rows 38 to 62.
  EXPECT_TRUE(isBackground(100 + 2, 50 - 13));
  EXPECT_TRUE(isBackground(100 + 2, 50 + 13));
  CachedText* wide = badgeTexts->get("128");
  ASSERT_NE(wide, nullptr);
  // The digits "128" are wider than "7", so the left cap moves further left while the right end
  // stays at x + 5.
  drawPill(100, 150, camera.get(), assets.get(), 128);
  EXPECT_FALSE(isBackground(100 - wide->width - 3, 150));
  EXPECT_TRUE(isBackground(100 - wide->width - 7, 150));
  // Without a camera nothing is drawn and the count is 0.
  EXPECT_EQ(drawPill(100, 50, nullptr, assets.get(), 7), 0);
}

TEST_F(Drawn, CheckboxRowsStackAndShowHoverAndTick) {
  CachedTextCollection labels;
  labels.init(camera.get(), assets->getFont("chat"), SDL_Color{255, 255, 255, 255}, 0);
  CachedText* label = labels.get("Mute");
  ASSERT_NE(label, nullptr);
  const int labelCount = label->draw(-1000, -1000);
  const int h = TTF_FontHeight(assets->getFont("chat")->handle);
  // Each row is as tall as the taller of the font and the label, and y then moves down by that
  // plus a gap of 3.
  const int rowHeight = std::max(h, label->height);
  int y = 10;
  bool hovered = false;
  // Row 1: the pointer outside, not checked: the outline and the label.
  EXPECT_EQ(drawCheckbox(camera.get(), SDL_Point{300, 190}, 10, y, 200, false, hovered, label), 1 + labelCount);
  EXPECT_FALSE(hovered);
  EXPECT_EQ(y, 10 + rowHeight + 3);
  const int second = y;
  // Row 2: hovered and checked: the highlight, the outline, the inner square and the label.
  EXPECT_EQ(drawCheckbox(camera.get(), SDL_Point{150, second + 2}, 10, y, 200, true, hovered, label), 3 + labelCount);
  EXPECT_TRUE(hovered);
  EXPECT_EQ(y, second + rowHeight + 3);
  auto expectColour = [&](int x, int py, int r, int g, int b, const char* what) {
    SDL_Color c = at(x, py);
    EXPECT_EQ(c.r, r) << what;
    EXPECT_EQ(c.g, g) << what;
    EXPECT_EQ(c.b, b) << what;
  };
  expectColour(10, 10, 200, 200, 200, "outline corner, first row");
  // The middle of the box, at half the font height, stays black when unchecked.
  expectColour(10 + h / 2, 10 + h / 2, 0, 0, 0, "empty box");
  expectColour(10, second, 200, 200, 200, "outline corner, second row");
  expectColour(10 + h / 2, second + h / 2, 180, 180, 180, "tick");
  // Two pixels in from the outline corner lie between the outline and the tick, so the highlight
  // colour shows there.
  expectColour(10 + 2, second + 2, 40, 68, 58, "highlight between outline and tick");
  expectColour(205, second + 1, 40, 68, 58, "highlight at the row's right end");
  // x 210 is 10 + 200, the first column past the row's width.
  expectColour(210, second + 1, 0, 0, 0, "past the row");
  // The hovered flag is never cleared here.
  drawCheckbox(camera.get(), SDL_Point{-5, -5}, 10, y, 200, false, hovered, label);
  EXPECT_TRUE(hovered);
}

TEST_F(Drawn, TiledBackgroundDriftsExceptTheFixedOne) {
  // The drift offset is shared state that lives across calls and tests, so it is reset before and
  // after.
  resetTilesOffset();
  Texture* menu1 = assets->getTexture("menu1.png");
  ASSERT_NE(menu1, nullptr);
  const int w = menu1->getWidth(), h = menu1->getHeight();
  ASSERT_GT(w, 1);
  // Counts the copies needed to cover the screen at an offset. Columns start at minus the offset
  // and step by the texture width; rows start at h * offset / w - w and step by the height. For a
  // 64 x 64 texture at offset 0: columns at 0 to 256 give 5, rows at -64 to 192 give 5, so 25
  // copies.
  auto expectedCopies = [&](float offset) {
    int columns = 0, rows = 0;
    for (int x = -static_cast<int>(offset); x < kW; x += w) columns++;
    for (int y = static_cast<int>(h * offset / w - w); y < kH; y += h) rows++;
    return columns * rows;
  };
  EXPECT_EQ(drawTiles(camera.get(), assets.get(), 0, "menu1.png"), expectedCopies(0));
  EXPECT_EQ(tilesOffset(), 0);
  // Half a time unit moves the offset by 35, so the drift is 70 per unit.
  drawTiles(camera.get(), assets.get(), 0.5f, "menu1.png");
  EXPECT_FLOAT_EQ(tilesOffset(), 35);
  drawTiles(camera.get(), assets.get(), 0, "menu1.png");
  EXPECT_FLOAT_EQ(tilesOffset(), 35);  // no time, no drift
  // The offset wraps at the width - 1.
  drawTiles(camera.get(), assets.get(), static_cast<float>(w - 1) / 70.0f, "menu1.png");
  EXPECT_NEAR(tilesOffset(), 35, 1e-3);
  // "menu2.png" holds the offset at 50 whatever the elapsed time.
  EXPECT_EQ(drawTiles(camera.get(), assets.get(), 1.0f, "menu2.png"), expectedCopies(50));
  EXPECT_EQ(tilesOffset(), 50);
  EXPECT_EQ(drawTiles(camera.get(), assets.get(), 3.0f, "menu2.png"), expectedCopies(50));
  EXPECT_EQ(tilesOffset(), 50);
  resetTilesOffset();
}

// A frame the loop will not present gets no background: nothing is copied, but the drift goes on.
TEST_F(Drawn, NoTiledBackgroundOnAFrameNotPresented) {
  resetTilesOffset();
  // A camera with a frame to skip stands for a frame that will not be presented.
  camera->skipFrames = 1;
  EXPECT_EQ(drawTiles(camera.get(), assets.get(), 0.5f, "menu1.png"), 0);
  EXPECT_FLOAT_EQ(tilesOffset(), 35);
  // The canvas centre stays black because nothing was copied.
  EXPECT_TRUE(isBackground(kW / 2, kH / 2));
  camera->skipFrames = 0;
  EXPECT_GT(drawTiles(camera.get(), assets.get(), 0, "menu1.png"), 0);
  EXPECT_FALSE(isBackground(kW / 2, kH / 2));
  resetTilesOffset();
}

}  // namespace
