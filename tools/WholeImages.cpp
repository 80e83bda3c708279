// Whole images under gfx/ (menu backgrounds, crash picture, logos, map, note) and the mouse cursors.
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Generators.h"
#include "Iso.h"
#include "Text.h"

namespace {

// A seamless background tile: a faint isometric grid over a gradient that wraps.
Image menuTile(Rgba a, Rgba b, uint32_t seed) {
  Image img(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      float t = 0.5f + 0.25f * std::sin(y * 6.2831853f / 256) + 0.25f * std::cos(x * 6.2831853f / 256);
      Rgba c = mix(a, b, t);
      // Iso grid lines: x/2 +- y repeating every 32 px horizontally and 16 vertically wraps at 256.
      bool line = ((x / 2 + y) % 16 == 0) || ((x / 2 - y + 512) % 16 == 0);
      if (line) c = shade(c, 1.12f);
      // A seeded per-pixel brightness change of 0.02 times hashNoise, keyed by seed so the two
      // menu tiles differ.
      c = shade(c, 1.0f + 0.02f * hashNoise(seed, x, y));
      img.set(x, y, c);
    }
  return img;
}

Image crashPicture() {
  Image img(401, 562);
  fillGradientV(img, 0, 0, 401, 562, rgb(40, 44, 60), rgb(16, 18, 26));
  // A toppled rack with smoke.
  Iso iso{200, 200};
  isoBox(img, iso, 0, 0, 0, 2, 1, 60, BoxLook{rgb(60, 64, 76)});
  // Seven translucent ellipses, each 12 px right, 18 px higher and larger than the last, as rising
  // smoke.
  for (int i = 0; i < 7; ++i) fillEllipse(img, 170.0f + i * 12, 150.0f - i * 18, 22.0f + i * 4, 16.0f + i * 3, rgb(160, 160, 170, 60));
  // Without label fonts these calls draw nothing and the picture keeps only the shapes.
  drawTextCentred(img, "Oops!", 40, true, rgb(255, 215, 0), 200, 440, true);
  drawTextCentred(img, "The game hit a problem.", 18, false, rgb(230, 230, 236), 200, 490);
  return img;
}

Image makerLogo() {
  Image img(150, 108);
  fillRoundRect(img, 0, 0, 150, 108, 14, rgb(30, 34, 44, 220));
  fillStar(img, 75, 42, 28, 12, 5, rgb(255, 200, 60));
  drawTextCentred(img, "TESSAROQ", 16, true, rgb(240, 240, 246), 75, 88, true);
  return img;
}

Image directions() {
  Image img(92, 23);
  for (int k = 0; k < 4; ++k) {
    // Four 23-pixel cells side by side; the base arrow points right, k 1 mirrors it to the left, k
    // 2 swaps the axes so it points down, k 3 points up.
    float cx = k * 23 + 11.5f, cy = 11.5f;
    std::vector<Pt> right = {{-7, -3}, {1, -3}, {1, -8}, {9, 0}, {1, 8}, {1, 3}, {-7, 3}};
    std::vector<Pt> pts;
    for (Pt p : right) {
      Pt q = p;
      if (k == 1) q = {-p.x, p.y};
      if (k == 2) q = {p.y, p.x};
      if (k == 3) q = {p.y, -p.x};
      pts.push_back({cx + q.x, cy + q.y});
    }
    fillPolygon(img, pts, rgb(255, 255, 255));
    strokePolygon(img, pts, rgb(40, 40, 50));
  }
  return img;
}

Image hospital() {
  Image img(300, 180);
  // The colour is computed per pixel, a vertical blend by y / 180.
  fillRoundRect(img, 0, 0, 300, 180, 10, [&](int, int y) { return mix(rgb(170, 210, 240), rgb(120, 170, 210), y / 180.0f); });
  fillRect(img, 60, 50, 180, 120, rgb(240, 240, 244));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) fillRect(img, 75 + c * 32, 62 + r * 30, 18, 18, rgb(120, 170, 210));
  fillRect(img, 135, 20, 30, 30, rgb(240, 240, 244));
  // Two overlapping red bars form a cross on the white square.
  fillRect(img, 145, 24, 10, 22, rgb(220, 40, 40));
  fillRect(img, 139, 30, 22, 10, rgb(220, 40, 40));
  return img;
}

Image banknote() {
  Image img(400, 200);
  fillRoundRect(img, 0, 0, 400, 200, 8, rgb(120, 170, 110));
  // Inner panel with a faint diagonal wave of ±5 % brightness.
  fillRoundRect(img, 8, 8, 384, 184, 6, [&](int x, int y) { return shade(rgb(170, 210, 150), 1.0f + 0.05f * std::sin(x * 0.2f + y * 0.1f)); });
  fillEllipse(img, 200, 100, 60, 60, rgb(240, 200, 60));
  fillEllipse(img, 200, 100, 52, 52, rgb(250, 215, 90));
  drawTextCentred(img, "B", 60, true, rgb(160, 110, 20), 200, 100);
  drawTextCentred(img, "100", 30, true, rgb(40, 80, 40), 50, 40);
  drawTextCentred(img, "100", 30, true, rgb(40, 80, 40), 350, 160);
  return img;
}

// A stylised world map: sea, continents as soft blobs, a graticule.
Image worldMap() {
  Image img(1200, 620);
  fillGradientV(img, 0, 0, 1200, 620, rgb(40, 90, 150), rgb(20, 50, 100));
  for (int x = 0; x < 1200; x += 100) fillRect(img, x, 0, 1, 620, rgb(255, 255, 255, 25));
  for (int y = 10; y < 620; y += 100) fillRect(img, 0, y, 1200, 1, rgb(255, 255, 255, 25));
  struct Blob {
    float x, y, rx, ry;
  };
  const std::vector<Blob> land = {
      {230, 170, 150, 90}, {300, 260, 80, 60}, {180, 110, 90, 50},  // North America
      {360, 420, 70, 110}, {330, 350, 50, 40},                      // South America
      {580, 160, 60, 50},  {640, 140, 60, 40},                      // Europe
      {620, 360, 90, 130}, {600, 270, 80, 50},                      // Africa
      {700, 250, 50, 40},                                           // Middle East
      {850, 180, 190, 100}, {900, 300, 80, 50}, {1000, 240, 60, 60},  // Asia
      {1030, 470, 90, 55},                                          // Australia
  };
  // Each pixel takes the highest of 1 - (u² + v²) over all blobs, positive inside an ellipse and 1
  // at its centre; noise roughens the coasts. Above 0.35 is inland, the top and bottom 80 rows
  // turn to ice, and -0.04..0 is a sand coast, leaving the gradient sea elsewhere.
  for (int y = 0; y < 620; ++y)
    for (int x = 0; x < 1200; ++x) {
      float best = -1e9f;
      for (const Blob& b : land) {
        float u = (x - b.x) / b.rx, v = (y - b.y) / b.ry;
        best = std::max(best, 1.0f - (u * u + v * v));
      }
      best += 0.12f * hashNoise(9, x / 6, y / 6);
      if (best > 0.0f) {
        Rgba c = best > 0.35f ? rgb(120, 160, 80) : rgb(150, 180, 100);
        if (y < 80 || y > 580) c = rgb(230, 236, 240);
        img.set(x, y, shade(c, 0.95f + 0.1f * hashNoise(3, x, y)));
      } else if (best > -0.04f) {
        img.set(x, y, rgb(210, 200, 150));
      }
    }
  return img;
}

// Cursors: a drawn shape whose tip sits on the hot spot.
Image cursor(const std::string& kind) {
  // 20 x 22 canvas; each shape is placed so its tip sits on the hot spot, the pointer's at (0, 1).
  Image img(20, 22);
  Rgba fill = rgb(255, 255, 255), edge = rgb(20, 20, 24);
  auto shape = [&](const std::vector<Pt>& pts, Rgba f) {
    fillPolygon(img, pts, f);
    strokePolygon(img, pts, edge);
  };
  if (kind == "pointer" || kind == "win") {
    shape({{0, 1}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}}, kind == "win" ? rgb(255, 215, 0) : fill);
    if (kind == "win") fillStar(img, 14, 6, 5, 2, 5, rgb(255, 215, 0));
  } else if (kind == "hand" || kind == "grab") {
    bool grab = kind == "grab";
    // grab draws a higher palm and shorter fingers than hand, as a closed hand.
    fillRoundRect(img, 4, grab ? 6 : 9, 13, grab ? 11 : 11, 4, fill);
    for (int k = 0; k < 4; ++k) fillRoundRect(img, 5.0f + k * 3, grab ? 2 : 3, 3, grab ? 7 : 9, 1.5f, fill);
    outlineAlpha(img, edge);
  } else if (kind == "finger" || kind == "finger-clicked") {
    // The unclicked finger sits one pixel lower; the clicked one adds a small stroke beside the
    // fingertip.
    float dy = kind == "finger" ? 1 : 0;
    fillRoundRect(img, 5, dy, 4, 11, 2, fill);
    fillRoundRect(img, 3, 8 + dy, 12, 11, 3, fill);
    outlineAlpha(img, edge);
    if (kind == "finger-clicked") drawLine(img, 12, 1, 15, 0, edge);
  } else {
    // Scroll arrows: left (1, 9), right (10, 9), up (9, 1), down (9, 10) hot spots.
    std::vector<Pt> pts;
    if (kind == "left") pts = {{1, 9}, {6, 3}, {6, 6}, {11, 6}, {11, 12}, {6, 12}, {6, 15}};
    if (kind == "right") pts = {{10, 9}, {5, 3}, {5, 6}, {0, 6}, {0, 12}, {5, 12}, {5, 15}};
    if (kind == "up") pts = {{9, 1}, {15, 6}, {12, 6}, {12, 11}, {6, 11}, {6, 6}, {3, 6}};
    if (kind == "down") pts = {{9, 10}, {3, 5}, {6, 5}, {6, 0}, {12, 0}, {12, 5}, {15, 5}};
    shape(pts, fill);
  }
  return img;
}

}  // namespace

// Each failed save is recorded and the remaining pictures are still written.
void writeWholeImages(GenContext& ctx) {
  auto save = [&](const Image& img, const std::string& name) {
    if (!savePng(img, ctx.path("gfx/" + name))) ctx.fail("cannot write gfx/" + name);
  };
  save(menuTile(rgb(34, 52, 84), rgb(18, 28, 48), 1), "menu1.png");
  save(menuTile(rgb(44, 48, 58), rgb(26, 28, 36), 2), "menu2.png");
  save(crashPicture(), "dino.png");
  save(makerLogo(), "dovrel.png");
  save(directions(), "directions.png");
  save(hospital(), "hospital.png");
  save(banknote(), "btcnote.png");
  save(worldMap(), "world-map.png");
}

void writeCursors(GenContext& ctx) {
  // Ten cursors, each saved as gfx/cursor-<kind>.png.
  for (const char* k : {"pointer", "hand", "grab", "finger", "finger-clicked", "left", "right", "up", "down", "win"})
    if (!savePng(cursor(k), ctx.path(std::string("gfx/cursor-") + k + ".png"))) ctx.fail(std::string("cannot write cursor ") + k);
}
