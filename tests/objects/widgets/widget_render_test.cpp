// Headless drawing of widgets: bevel pixels, the drop zone, button loaders on an atlas, sprite tint restore,
// outlines through a crop rectangle.
#include "core/anim/AnimatedSprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/widgets/Button.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/RectDraw.h"
#include "objects/widgets/WindowZoom.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Each test gets a hidden window with a software renderer drawing into a 200 x 120 ARGB target
// texture cleared to 10,10,10. The Camera is built on that renderer at the same size.
class Screen : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("widgets", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    // The texture stays the render target, so widget drawing lands in it and pixel() reads it
    // back.
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 10, 10, 10, 255);
    SDL_RenderClear(renderer);
    camera = std::make_unique<Camera>(renderer, kW, kH);
  }
  void TearDown() override {
    // The camera goes first, before the renderer it was built on is destroyed.
    camera.reset();
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Reads one pixel as a 32-bit ARGB word with a pitch of 4 bytes. Red sits in bits 16-23, green
  // in 8-15 and blue in 0-7; alpha is dropped and reported as 255.
  SDL_Color pixel(int x, int y) {
    Uint32 p = 0;
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
  }
  // Each channel is compared on its own, so a failure names the channel, the label and the
  // position.
  void expectPixel(int x, int y, int r, int g, int b, const char* what) {
    SDL_Color c = pixel(x, y);
    EXPECT_EQ(c.r, r) << what << " at " << x << "," << y;
    EXPECT_EQ(c.g, g) << what << " at " << x << "," << y;
    EXPECT_EQ(c.b, b) << what << " at " << x << "," << y;
  }

  static constexpr int kW = 200;
  static constexpr int kH = 120;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  std::unique_ptr<Camera> camera;
};

// Builds an atlas region of kind 2 with the given source rectangle; the tests store these in atlas
// pages under region names.
AtlasImage region(int x, int y, int w, int h) {
  AtlasImage a;
  a.kind = 2;
  a.x = x;
  a.y = y;
  a.w = w;
  a.h = h;
  return a;
}

}  // namespace

// The canvas is 200 x 120 and cleared to 10,10,10, so any pixel that still reads 10,10,10 was left
// untouched by the widget.
TEST_F(Screen, BevelledButtonPixels) {
  const SDL_Rect clip{0, 0, 150, 100};
  // These two are static and shared by every ButtonDraw3D, so they are reset here to keep hover
  // state left by other code out of this test.
  ButtonDraw3D::hoverOwner = nullptr;
  ButtonDraw3D::hoverActive = false;
  // The point (-1,-1) lies outside this button. The pressed button below gets (70,20), which is
  // inside its own rectangle, and it reports hover.
  ButtonDraw3D raised(camera.get(), clip, -1, -1);
  // The button at (10,10) with size 40 x 20 covers columns 10-49 and rows 10-29. The checks below
  // sample its face, its top and left edges, its last column and its last row.
  EXPECT_EQ(raised.draw(10, 10, 40, 20), 2);
  expectPixel(20, 20, 0, 120, 0, "raised face");
  expectPixel(11, 10, 0, 220, 0, "light top edge");
  expectPixel(10, 15, 0, 220, 0, "light left edge");
  // (49,10) is on the top row but reads black, so the outline wins over the light top edge in that
  // corner.
  expectPixel(49, 10, 0, 0, 0, "outline right of the top edge");
  expectPixel(20, 29, 0, 0, 0, "outline at the bottom");

  ButtonDraw3D pressed(camera.get(), clip, 70, 20);
  pressed.pressed = true;
  pressed.pressedInert = false;
  bool hovered = false;
  // Pressed and hovered: the face brightens from 120 to 170, the light edge moves to the bottom
  // and right, and the top turns dark.
  pressed.draw(60, 10, 40, 20, nullptr, &hovered);
  EXPECT_TRUE(hovered);
  expectPixel(80, 20, 0, 170, 0, "highlighted face");
  expectPixel(80, 29, 0, 220, 0, "light bottom edge when pressed");
  expectPixel(99, 20, 0, 220, 0, "light right edge when pressed");
  expectPixel(80, 10, 0, 0, 0, "dark top when pressed");

  ButtonDraw3D clipped(camera.get(), clip, -1, -1);
  clipped.setRedColor();
  // The clip is 150 wide, so only columns 140-149 of this button show.
  EXPECT_EQ(clipped.draw(140, 50, 40, 20), 2);
  expectPixel(145, 60, 120, 0, 0, "visible part");
  expectPixel(155, 60, 10, 10, 10, "outside the clip stays untouched");
  // At x 160 the button lies wholly right of the clip, and nothing is drawn.
  EXPECT_EQ(clipped.draw(160, 50, 40, 20), 0);

  ButtonDraw3D plus(camera.get(), clip, -1, -1);
  plus.icon = 1;
  // Icon 1 adds 7 to the returned count. The pixel checked below is (30,75).
  EXPECT_EQ(plus.draw(10, 60, 60, 30), 2 + 7);
  expectPixel(10 + 8 + 12, 63 + 12, 0, 99, 0, "plus sign in the icon colour");
}

TEST_F(Screen, DropZonePixelsAndFlag) {
  bool hovered = false;
  const SDL_Rect box{20, 20, 50, 30};
  // The box covers columns 20-69, so the point x 70 misses it and hovered stays false.
  EXPECT_EQ(drawDropZone(SDL_Point{70, 30}, *camera, box, hovered), 1);  // right edge is outside
  EXPECT_FALSE(hovered);
  expectPixel(40, 35, 0, 120, 0, "idle fill");
  expectPixel(69, 35, 0, 0, 0, "outline");
  expectPixel(30, 20, 0, 220, 0, "light top edge");
  drawDropZone(SDL_Point{40, 35}, *camera, box, hovered);
  EXPECT_TRUE(hovered);
  expectPixel(40, 35, 0, 170, 0, "hover fill");
  // The flag is only ever set by drawDropZone, so a caller must clear it before each frame.
  drawDropZone(SDL_Point{0, 0}, *camera, box, hovered);
  EXPECT_TRUE(hovered);  // never cleared here
}

TEST_F(Screen, ButtonLoadersOnAnAtlas) {
  AssetManager assets(renderer, false);
  // Pages are keyed by atlas file name, and each maps region names to regions.
  auto& build = assets.imageManager.pages["build.png"];
  build["button-close"] = region(0, 0, 20, 22);
  build["button-close-hover"] = region(20, 0, 20, 22);
  auto& pack = assets.imageManager.pages["pack.png"];
  pack["buttons/shop"] = region(0, 0, 40, 30);
  pack["buttons/shop-hover"] = region(40, 0, 40, 30);
  pack["buttons/shop-press"] = region(80, 0, 44, 32);
  pack["buttons/speed3x"] = region(0, 40, 24, 24);
  pack["buttons/speed3xh"] = region(24, 40, 24, 24);
  pack["buttons/speed3xp"] = region(48, 40, 24, 24);
  pack["icons/button"] = region(0, 80, 30, 30);
  pack["icons/hover"] = region(30, 80, 30, 30);
  pack["icons/pressed"] = region(60, 80, 32, 32);
  pack["icons/heat"] = region(100, 80, 10, 12);

  Button close;
  close.loadCloseButton(&assets);
  ASSERT_TRUE(close.looks);
  ASSERT_EQ(close.looks->images.size(), 3u);
  // The page has no close-pressed region, and the pressed image reuses the idle image's source x.
  EXPECT_EQ(close.looks->images[2]->name, "pressed");
  EXPECT_EQ(close.looks->images[2]->sourceRect.x, close.looks->images[0]->sourceRect.x);  // pressed = idle image
  EXPECT_EQ(close.width, 20);

  Button menu;
  menu.loadMainMenuButton(&assets, "shop");
  EXPECT_EQ(menu.width, 44);  // the pressed region, added last, sets the size
  EXPECT_EQ(menu.height, 32);
  // If the second load took effect, this 99 x 99 region would change the size.
  pack["buttons/other-press"] = region(0, 0, 99, 99);
  menu.loadMainMenuButton(&assets, "other");  // already loaded: nothing changes
  EXPECT_EQ(menu.width, 44);
  EXPECT_EQ(menu.looks->images.size(), 3u);

  Button speed;
  speed.loadSpeedButton(&assets, 3);
  // Image 1 gets the region at x 24, which is the one named speed3xh.
  EXPECT_EQ(speed.looks->images[1]->sourceRect.x, 24);

  Button missing;
  missing.loadMainMenuButton(&assets, "nothing");  // regions the atlas lacks: 0 x 0, never hit
  EXPECT_EQ(missing.width, 0);
  // A 0 x 0 button contains no point, so the pointer at (0,0) leaves it idle.
  missing.updateState(0, 0, false);
  EXPECT_EQ(missing.state, BUTTON_IDLE);

  Button layer;
  layer.group = 10;
  // The width of 30 comes from the icons/button region. A fourth image named "icon" is added on
  // top of the three states.
  layer.loadLayerButton(&assets, "heat");
  EXPECT_EQ(layer.width, 30);
  ASSERT_EQ(layer.looks->images.size(), 4u);
  EXPECT_EQ(layer.looks->images[3]->name, "icon");
  struct Look {
    const char* name;
    int r, g, b;
    int iconY;
  };
  // The icon is tinted per state. The expected x 45 and y 88 match 50 less half of the 10-wide
  // heat region and 100 less its 12-pixel height.
  const Look looks[] = {{"idle", 52, 143, 93, 100 - 12}, {"hover", 123, 177, 103, 100 - 12}, {"pressed", 184, 141, 38, 101 - 12}};
  for (const Look& l : looks) {
    layer.looks->setAnimation(l.name, 0, 0);
    // planDraw returns the draw calls without drawing them; the second of the two calls is the
    // icon.
    auto calls = layer.looks->planDraw(SpriteView{0, 0, 1.0f, kW, kH}, 50, 100, 1);
    ASSERT_EQ(calls.size(), 2u) << l.name;
    EXPECT_EQ(calls[1].image->name, "icon");
    EXPECT_EQ(calls[1].color.r, l.r) << l.name;
    EXPECT_EQ(calls[1].color.g, l.g) << l.name;
    EXPECT_EQ(calls[1].color.b, l.b) << l.name;
    EXPECT_EQ(calls[1].destination.y, l.iconY) << l.name;  // drops one pixel while pressed
    EXPECT_EQ(calls[1].destination.x, 45);
  }
}

TEST_F(Screen, SpriteTintIsRestoredAfterDrawing) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
  ASSERT_NE(texture, nullptr);
  // There is no asset manager, so the image's texture is set by hand below.
  AnimatedSprite sprite(nullptr);
  Image* image = sprite.addImage("unused", "a", "TOP", 0, 0, 8, 8);
  image->texture = texture;
  image->addPositionFrame("idle", new FramePosition(0, 0, 0, true));
  image->addRotationFrame("idle", new FrameRotation(0, 0, 0, 0, false, false));
  image->addColorFrame("idle", new FrameColor(0, 255, 255, 255, 128));
  // The colour frame's 128 is not left on the texture: afterwards its alpha mod and red mod both
  // read 255, so later users of the shared texture draw it plainly.
  EXPECT_EQ(sprite.draw(*camera, 20, 20, 1), 1);
  Uint8 alpha = 0, r = 0, g = 0, b = 0;
  SDL_GetTextureAlphaMod(texture, &alpha);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(r, 255);
  // With rendering suppressed, and again with skipFrames at 2, draw reports 0.
  camera->suppressRendering = true;
  EXPECT_EQ(sprite.draw(*camera, 20, 20, 1), 0);
  camera->suppressRendering = false;
  camera->skipFrames = 2;
  EXPECT_EQ(sprite.draw(*camera, 20, 20, 1), 0);
  SDL_DestroyTexture(texture);
}

// A list row's frame that lies partly below the list (a scrolled-out row) leaves no pixel outside the list's
// crop rectangle; the part inside is drawn as without a crop.
TEST_F(Screen, AnOutlineKeepsInsideTheCropRectangle) {
  const SDL_Rect list{20, 20, 100, 50};
  // The list covers rows 20-69 and the frame covers rows 60-89, so only rows 60-69 of the frame
  // lie inside.
  const SDL_Rect frame{40, 60, 50, 30};  // its lower half below the list
  camera->setCropRect(&list);
  EXPECT_EQ(outlineRect(*camera, frame, SDL_Color{200, 0, 0, 255}), 1);
  // The crop is cleared before reading pixels.
  camera->setCropRect(nullptr);
  expectPixel(40, 60, 200, 0, 0, "top left corner");
  expectPixel(89, 65, 200, 0, 0, "right edge inside the list");
  expectPixel(40, 69, 200, 0, 0, "left edge on the list's last row");
  expectPixel(40, 70, 10, 10, 10, "left edge below the list");
  expectPixel(89, 89, 10, 10, 10, "bottom right corner below the list");
  expectPixel(60, 89, 10, 10, 10, "bottom edge below the list");

  const SDL_Rect elsewhere{150, 80, 20, 20};
  camera->setCropRect(&list);
  // The frame spans columns 150-169, wholly right of the list's columns 20-119.
  EXPECT_EQ(outlineRect(*camera, elsewhere, SDL_Color{200, 0, 0, 255}), 0) << "a frame wholly outside draws nothing";
  camera->setCropRect(nullptr);
  expectPixel(150, 80, 10, 10, 10, "a frame wholly outside the list");
}
