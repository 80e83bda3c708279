// The build.png page: shop and build-screen interface, hardware pictures, the case interior, mark glyphs.
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Generators.h"
#include "Text.h"

namespace {

// Shared colours: white for symbols, circuit-board greens and a light grey metal for brackets,
// pins and heat spreaders.
const Rgba kWhite = rgb(255, 255, 255);
const Rgba kPcb = rgb(30, 110, 70);
const Rgba kPcbDark = rgb(20, 80, 50);
const Rgba kMetal = rgb(180, 184, 192);

// A 28-pixel square button; the cross runs corner to corner between 9 and 19, and the 12 x 4 bar
// and its 4 x 12 upright for plus are centred on pixel 14.
Image plusMinusClose(const std::string& kind, bool hover) {
  Image img(28, 28);
  // close is red and the other kinds blue-grey; hover passes state 1, the lighter bevel.
  drawButtonBase(img, kind == "close" ? rgb(180, 60, 50) : rgb(70, 90, 120), hover ? 1 : 0, 5);
  if (kind == "close") {
    drawThickLine(img, 9, 9, 19, 19, 3, kWhite);
    drawThickLine(img, 19, 9, 9, 19, 3, kWhite);
  } else {
    fillRect(img, 8, 12, 12, 4, kWhite);
    if (kind == "plus") fillRect(img, 12, 8, 4, 12, kWhite);
  }
  return img;
}

// Shop tab icons: a symbol on a plate; the active look is brighter with a gold rim.
Image tabIcon(const std::string& what, bool active, int size) {
  // s scales a 48-pixel design to the requested size, so every coordinate below is written for 48
  // pixels and multiplied by s.
  Image img(size, size);
  float s = size / 48.0f;
  Rgba plate = active ? rgb(80, 120, 190) : rgb(60, 66, 82);
  // The rim is the outer rounded rectangle, gold when active; the plate is drawn 2 pixels further
  // in, with a gradient from 1.3 times its colour at the top.
  fillRoundRect(img, 1, 1, size - 2.0f, size - 2.0f, 8 * s, active ? rgb(255, 215, 0) : rgb(30, 34, 44));
  fillRoundRect(img, 3, 3, size - 6.0f, size - 6.0f, 6 * s, [&](int, int y) { return mix(shade(plate, 1.3f), plate, y / (float)size); });
  float c = size / 2.0f;
  Rgba w = kWhite;
  if (what == "furn") {  // a chair and table
    fillRect(img, (int)(12 * s), (int)(20 * s), (int)(24 * s), (int)(4 * s), w);
    fillRect(img, (int)(14 * s), (int)(24 * s), (int)(3 * s), (int)(12 * s), w);
    fillRect(img, (int)(31 * s), (int)(24 * s), (int)(3 * s), (int)(12 * s), w);
  } else if (what == "infra") {  // snowflake for cooling
    // Three full-length strokes 60 degrees (1.047 rad) apart cross at the centre to make six arms.
    for (int k = 0; k < 3; ++k) {
      float a = k * 1.047f;
      drawThickLine(img, c - std::cos(a) * 14 * s, c - std::sin(a) * 14 * s, c + std::cos(a) * 14 * s, c + std::sin(a) * 14 * s, 3 * s, w);
    }
  } else if (what == "mining") {  // pickaxe over a coin
    fillEllipse(img, c + 5 * s, c + 5 * s, 10 * s, 10 * s, rgb(255, 215, 0));
    drawThickLine(img, 12 * s, 36 * s, 32 * s, 14 * s, 3 * s, w);
    drawThickLine(img, 22 * s, 10 * s, 38 * s, 22 * s, 3 * s, w);
  } else if (what == "recent") {  // clock
    strokeEllipse(img, c, c, 14 * s, 14 * s, w);
    strokeEllipse(img, c, c, 13 * s, 13 * s, w);
    drawThickLine(img, c, c, c, c - 9 * s, 2.5f * s, w);
    drawThickLine(img, c, c, c + 7 * s, c + 3 * s, 2.5f * s, w);
  } else if (what == "build") {  // wrench
    drawThickLine(img, 14 * s, 34 * s, 30 * s, 18 * s, 5 * s, w);
    fillEllipse(img, 32 * s, 16 * s, 7 * s, 7 * s, w);
    fillEllipse(img, 35 * s, 13 * s, 3 * s, 3 * s, plate);
  } else if (what == "cart") {
    fillPolygon(img, {{12 * s, 16 * s}, {38 * s, 16 * s}, {34 * s, 30 * s}, {15 * s, 30 * s}}, w);
    fillEllipse(img, 18 * s, 36 * s, 3 * s, 3 * s, w);
    fillEllipse(img, 31 * s, 36 * s, 3 * s, 3 * s, w);
  } else {
    // Any other name is written as text on the plate at 11 / 48 of the size.
    drawTextCentred(img, what, static_cast<int>(11 * s), true, w, c, c, true);
  }
  return img;
}

// Side-tab icons: small pictures of the part kinds.
Image partIcon(const std::string& what) {
  // An unrecognised name leaves only the dark background plate.
  Image img(40, 40);
  fillRoundRect(img, 1, 1, 38, 38, 6, rgb(50, 56, 70));
  if (what == "case") {
    fillRoundRect(img, 12, 5, 16, 30, 2, rgb(40, 42, 48));
    fillRect(img, 15, 9, 10, 2, rgb(120, 200, 255));
    fillEllipse(img, 20, 25, 5, 5, rgb(90, 90, 100));
  } else if (what == "cpu") {
    fillRect(img, 9, 9, 22, 22, rgb(200, 170, 90));
    fillRect(img, 13, 13, 14, 14, kMetal);
  } else if (what == "fan") {
    fillEllipse(img, 20, 20, 15, 15, rgb(40, 40, 46));
    for (int b = 0; b < 4; ++b) {
      float a = b * 1.5708f;
      fillEllipse(img, 20 + std::cos(a) * 7, 20 + std::sin(a) * 7, 5, 5, rgb(200, 200, 210));
    }
  } else if (what == "gpu") {
    fillRect(img, 4, 12, 32, 16, rgb(40, 44, 52));
    fillEllipse(img, 14, 20, 6, 6, rgb(110, 110, 120));
    fillEllipse(img, 27, 20, 6, 6, rgb(110, 110, 120));
    fillRect(img, 6, 28, 20, 3, rgb(220, 180, 60));
  } else if (what == "hdd") {
    fillRect(img, 8, 6, 24, 28, kMetal);
    fillEllipse(img, 20, 17, 8, 8, rgb(210, 214, 220));
    fillEllipse(img, 20, 17, 2, 2, rgb(90, 90, 96));
  } else if (what == "mobo") {
    fillRect(img, 6, 6, 28, 28, kPcb);
    fillRect(img, 10, 10, 9, 9, kMetal);
    fillRect(img, 24, 8, 2, 14, rgb(30, 30, 30));
    fillRect(img, 28, 8, 2, 14, rgb(30, 30, 30));
    fillRect(img, 9, 26, 20, 3, rgb(30, 30, 30));
  } else if (what == "psu") {
    fillRect(img, 5, 10, 30, 20, rgb(60, 62, 70));
    fillEllipse(img, 15, 20, 7, 7, rgb(30, 30, 34));
    fillRect(img, 26, 14, 6, 3, rgb(255, 200, 60));
  } else if (what == "ram") {
    fillRect(img, 4, 14, 32, 12, kPcb);
    for (int i = 0; i < 4; ++i) fillRect(img, 6 + i * 8, 16, 6, 7, rgb(20, 20, 24));
    for (int i = 0; i < 10; ++i) fillRect(img, 5 + i * 3, 26, 2, 2, rgb(220, 180, 60));
  }
  return img;
}

Image keyHint(const std::string& label) {
  Image img(24, 24);
  // A darker rounded rectangle reaching 3 pixels lower than the key face shows as its lower edge.
  fillRoundRect(img, 1, 2, 22, 21, 4, rgb(40, 40, 46));
  fillRoundRect(img, 2, 2, 20, 18, 3, rgb(230, 230, 236));
  // Labels longer than three characters drop from height 8 to 6 to fit: "ESC" gets 8, "CTRL" 6.
  drawTextCentred(img, label, label.size() > 3 ? 6 : 8, true, rgb(30, 30, 40), 12, 11);
  return img;
}

Image mouseHint(const std::string& which) {
  Image img(24, 24);
  fillRoundRect(img, 5, 2, 14, 20, 7, rgb(230, 230, 236));
  // The horizontal line at y = 10 and the vertical one at x = 12 divide the top of the mouse body
  // into left and right buttons.
  drawLine(img, 5, 10, 18, 10, rgb(120, 120, 130));
  drawLine(img, 12, 2, 12, 10, rgb(120, 120, 130));
  Rgba hi = rgb(230, 70, 60);
  if (which == "mouse-lmb") fillRoundRect(img, 6, 3, 6, 7, 3, hi);
  if (which == "mouse-rmb") fillRoundRect(img, 12, 3, 6, 7, 3, hi);
  // Both wheel variants light the wheel; the drag variant adds a triangle on each side.
  if (which == "mouse-mmb" || which == "mouse-mmb-drag") fillRect(img, 11, 4, 2, 5, hi);
  if (which == "mouse-mmb-drag") {
    fillPolygon(img, {{1, 12}, {4, 9}, {4, 15}}, hi);
    fillPolygon(img, {{23, 12}, {20, 9}, {20, 15}}, hi);
  }
  // The sign is passed as a UTF-8 string for the text renderer to draw.
  if (which == "mouse-inf") drawTextCentred(img, "∞", 9, true, hi, 12, 16);
  return img;
}

Image mark(const std::string& kind) {
  // The bubble is a darker disc one pixel larger behind a red disc, with a triangular tail
  // reaching the bottom-left.
  if (kind == "crveni-bubble") {
    Image img(24, 28);
    fillEllipse(img, 12, 11, 11, 10, rgb(120, 20, 20));
    fillEllipse(img, 12, 11, 10, 9, rgb(230, 50, 50));
    fillPolygon(img, {{7, 18}, {13, 19}, {6, 27}}, rgb(230, 50, 50));
    drawTextCentred(img, "!", 12, true, kWhite, 12, 11);
    return img;
  }
  if (kind == "crveni-uzvik") return badge(20, rgb(220, 40, 40), "!", kWhite);
  if (kind == "crveni-x") return badge(20, rgb(220, 40, 40), "x", kWhite);
  if (kind == "plavi-info") return badge(20, rgb(50, 120, 220), "i", kWhite);
  // Kinds not handled here come back as a blank 20 x 20 picture.
  Image img(20, 20);
  if (kind == "zelena-stikla") {
    img = badge(20, rgb(40, 170, 70), "", kWhite);
    // Two strokes from (5, 10) down to (9, 14) and up to (15, 6) form a check mark.
    drawThickLine(img, 5, 10, 9, 14, 2.5f, kWhite);
    drawThickLine(img, 9, 14, 15, 6, 2.5f, kWhite);
  } else if (kind == "zuti-sat") {
    img = badge(20, rgb(240, 190, 30), "", kWhite);
    // A white clock face on the yellow badge, with hands drawn from its centre.
    fillEllipse(img, 10, 10, 6.5f, 6.5f, kWhite);
    drawThickLine(img, 10, 10, 10, 5, 1.5f, rgb(60, 50, 0));
    drawThickLine(img, 10, 10, 13, 11, 1.5f, rgb(60, 50, 0));
  }
  return img;
}

Image arrow(const std::string& kind) {
  Image img(16, 16);
  // The colour depends only on whether the name contains "red"; any other name gets white with a
  // grey outline.
  Rgba c = kind.find("red") != std::string::npos ? rgb(230, 50, 40) : kWhite;
  Rgba o = kind.find("red") != std::string::npos ? rgb(110, 10, 10) : rgb(60, 60, 70);
  // The base outline is a downward arrow on a 16-pixel grid with its tip at (8, 15).
  std::vector<Pt> down = {{5, 1}, {11, 1}, {11, 8}, {15, 8}, {8, 15}, {1, 8}, {5, 8}};
  std::vector<Pt> pts;
  for (Pt p : down) {
    // Each check is a substring test applied in turn. "right" swaps x and y, moving the tip to
    // (15, 8); "left" maps (x, y) to (16 - y, x), tip (1, 8); "up" flips y, tip (8, 1). A name
    // with none of the three keeps the downward arrow.
    if (kind.find("right") != std::string::npos) p = {p.y, p.x};
    if (kind.find("left") != std::string::npos) p = {16 - p.y, p.x};
    if (kind.find("up") != std::string::npos) p = {p.x, 16 - p.y};
    pts.push_back(p);
  }
  fillPolygon(img, pts, c);
  strokePolygon(img, pts, o);
  return img;
}

Image fish() {
  Image img(32, 24);
  fillEllipse(img, 14, 12, 12, 8, rgb(250, 150, 50));
  // The tail triangle is on the right and the eye on the left, so the fish faces left.
  fillPolygon(img, {{24, 12}, {31, 4}, {31, 20}}, rgb(240, 120, 40));
  fillEllipse(img, 8, 10, 2, 2, rgb(20, 20, 30));
  drawLine(img, 14, 5, 14, 19, rgb(220, 110, 30));
  return img;
}

Image africaPicture(bool solar) {
  Image img(200, 120);
  // A warm vertical gradient for the sky, then a brown ground strip over the bottom 36 rows.
  fillRoundRect(img, 0, 0, 200, 120, 8, [&](int, int y) { return mix(rgb(250, 200, 120), rgb(230, 140, 70), y / 120.0f); });
  fillRect(img, 0, 84, 200, 36, rgb(170, 120, 60));
  if (solar) {
    for (int i = 0; i < 3; ++i) {
      // Three slanted parallelograms 60 pixels apart, each 30 pixels wide at top and bottom, form
      // the panel row.
      std::vector<Pt> p = {{20.0f + i * 60, 90}, {50.0f + i * 60, 60}, {70.0f + i * 60, 60}, {40.0f + i * 60, 90}};
      fillPolygon(img, p, rgb(40, 70, 150));
      strokePolygon(img, p, rgb(220, 224, 230));
    }
    fillBall(img, 165, 26, 14, rgb(255, 230, 90));
  } else {
    fillEllipse(img, 100, 92, 50, 12, rgb(120, 80, 40));
    // Nine balls 8 pixels apart, raised by 0, 4 or 8 pixels in a repeating pattern and alternating
    // two colours, heap on the dark ellipse.
    for (int i = 0; i < 9; ++i) fillBall(img, 66.0f + i * 8, 84.0f - (i % 3) * 4, 7, i % 2 ? rgb(230, 200, 60) : rgb(200, 80, 40));
  }
  return img;
}

// ---- Motherboard ---------------------------------------------------------------------------------

Image motherboard() {
  // 240 x 270 is the same size as the first slot outline drawn in caseTop at (19, 27).
  Image img(240, 270);
  fillRect(img, 0, 0, 240, 270, kPcb);
  speckle(img, 5, 0.04f);
  strokeRect(img, 0, 0, 240, 270, kPcbDark);
  // Traces.
  for (int i = 0; i < 14; ++i) {
    // Fourteen traces 16 pixels apart from y = 30, each ending in a short diagonal jog up to x =
    // 70.
    int y = 30 + i * 16;
    drawLine(img, 8, (float)y, 60, (float)y, rgb(60, 150, 100));
    drawLine(img, 60, (float)y, 70, (float)y - 8, rgb(60, 150, 100));
  }
  // I/O block and power connector.
  fillRect(img, 2, 4, 26, 70, rgb(150, 154, 162));
  fillRect(img, 228, 90, 10, 60, rgb(240, 240, 240));
  // Chipset heatsink.
  fillRect(img, 150, 200, 50, 40, rgb(60, 64, 74));
  for (int i = 0; i < 6; ++i) fillRect(img, 153, 203 + i * 6, 44, 2, rgb(110, 114, 124));
  return img;
}

Image cpuSocket() {
  Image img(77, 80);
  fillRect(img, 0, 0, 77, 80, rgb(200, 200, 190));
  fillRect(img, 4, 4, 69, 72, rgb(60, 60, 60));
  // Contact dots every 4 pixels over the inner socket area.
  for (int y = 8; y < 74; y += 4)
    for (int x = 8; x < 70; x += 4) img.set(x, y, rgb(200, 170, 90));
  // A metal bar along the right edge, inside the socket's light border.
  drawThickLine(img, 73, 10, 73, 70, 2, kMetal);
  return img;
}

Image cpuDie(bool quantum) {
  Image img(52, 56);
  fillRect(img, 0, 0, 52, 56, quantum ? rgb(60, 30, 110) : rgb(40, 110, 60));
  fillRoundRect(img, 4, 4, 44, 48, 3, quantum ? rgb(170, 140, 255) : rgb(196, 198, 204));
  if (quantum) {
    for (int k = 0; k < 6; ++k) {
      float a = k * 1.047f;
      fillEllipse(img, 26 + std::cos(a) * 12, 26 + std::sin(a) * 12, 2, 2, rgb(80, 30, 160));
    }
    fillBall(img, 26, 26, 6, rgb(120, 60, 220));
  } else {
    strokeRect(img, 8, 8, 36, 20, rgb(150, 152, 160));
  }
  // A gold triangle marks the bottom-left corner of the die.
  fillPolygon(img, {{0, 56}, {0, 50}, {6, 56}}, rgb(255, 215, 0));
  return img;
}

Image gpuCard(int fans, int variant, bool buildPicture, bool quantum) {
  // Build-screen cards are 200 wide with a metal bracket at the right; shop cards are 64 wide.
  int w = buildPicture ? 200 : 64, h = 40;
  Image img(w, h);
  // Variants 0 to 2 pick a shroud colour and any other value gets blue; the quantum card overrides
  // them all with purple.
  Rgba shroud = quantum ? rgb(90, 50, 150) : variant == 0 ? rgb(40, 44, 52) : variant == 1 ? rgb(170, 40, 40) : variant == 2 ? rgb(220, 220, 226) : rgb(40, 90, 160);
  fillRoundRect(img, 0, 2, (float)w, h - 6.0f, 4, shroud);
  // Gold contacts along two thirds of the bottom edge.
  fillRect(img, 4, h - 4, w * 2 / 3, 4, rgb(220, 180, 60));  // PCIe fingers
  if (buildPicture) fillRect(img, w - 8, 0, 8, h, kMetal);   // bracket
  int n = quantum ? 0 : fans;
  // The build picture's span stops 20 pixels short of the width, leaving the bracket at the right
  // clear of fans.
  float span = (buildPicture ? w - 20.0f : w - 4.0f);
  // Fans share the span evenly, capped at radius 14. Example: a shop card with 3 fans has span 60,
  // r = min(14, 9) = 9 and centres at x = 12, 32 and 52.
  float r = std::min(14.0f, span / n / 2 - 1);
  for (int i = 0; i < n; ++i) {
    float cx = 2 + span * (i + 0.5f) / n;
    fillEllipse(img, cx, h / 2.0f - 1, r, r, rgb(20, 20, 24));
    // Five blade spots 72 degrees (1.2566 rad) apart around each hub.
    for (int b = 0; b < 5; ++b) {
      float a = b * 1.2566f;
      fillEllipse(img, cx + std::cos(a) * r * 0.5f, h / 2.0f - 1 + std::sin(a) * r * 0.5f, r * 0.35f, r * 0.25f, rgb(120, 120, 130));
    }
  }
  if (quantum) {
    // Instead of fans, the quantum card gets eight small balls in a row along its middle.
    for (int i = 0; i < 8; ++i) fillBall(img, 10.0f + i * (w - 20) / 8.0f, h / 2.0f, 3, rgb(200, 160, 255));
  }
  return img;
}

Image asicBoard(int w, int h, bool fpga) {
  Image img(w, h);
  // A metal frame; the board inside is inset 40 pixels on the sides and 10 at top and bottom.
  fillRoundRect(img, 0, 0, (float)w, (float)h, 6, rgb(150, 154, 162));
  fillRect(img, 40, 10, w - 80, h - 20, fpga ? rgb(30, 60, 120) : kPcb);
  // The ASIC board has a 4 x 3 chip grid, the FPGA board 2 x 2.
  int chipsX = fpga ? 2 : 4, chipsY = fpga ? 2 : 3;
  for (int j = 0; j < chipsY; ++j)
    for (int i = 0; i < chipsX; ++i) {
      // Cells divide the width less 120 and the height less 60. Example: the 390 x 280 ASIC gives
      // 67 x 73 cells, chips at x = 60, 137, 214 and 291, and the last one ends at 348, inside the
      // board's right edge at 350.
      int cw = (w - 120) / chipsX, ch = (h - 60) / chipsY;
      int x = 60 + i * (cw + 10) / 1, y = 25 + j * (ch + 10) / 1;
      fillRect(img, x, y, cw - 10, ch - 10, rgb(50, 54, 62));
      for (int k = 0; k < 5; ++k) fillRect(img, x + 3, y + 4 + k * (ch - 18) / 5, cw - 16, 2, rgb(110, 114, 124));
    }
  // A bright green status light near the bottom-right corner.
  fillRect(img, w - 70, h - 20, 20, 8, rgb(60, 255, 90));
  return img;
}

Image psu(int w, int h, int tier, bool shop) {
  Image img(w, h);
  // Tier 1 is brown and tier 2 light grey; tier 0 or any other value is dark. drawBuildPage passes
  // 0, 1 and 2 for the plain, bronze and titanium pictures.
  Rgba body = tier == 1 ? rgb(140, 100, 60) : tier == 2 ? rgb(200, 206, 214) : rgb(60, 62, 70);
  fillRoundRect(img, 0, 0, (float)w, (float)h, 3, body);
  // The fan disc's radius is 0.38 of the height; the shop picture sets it slightly further right.
  float r = h * 0.38f;
  float cx = shop ? w * 0.32f : w * 0.3f;
  fillEllipse(img, cx, h / 2.0f, r, r, rgb(30, 30, 34));
  // Seven grille bars, a quarter radius apart, cross the fan.
  for (int i = -3; i <= 3; ++i) drawLine(img, cx - r * 0.8f, h / 2.0f + i * r / 4, cx + r * 0.8f, h / 2.0f + i * r / 4, rgb(90, 90, 96));
  return img;
}

Image plate(int w, int h) {
  Image img(w, h);
  fillRect(img, 0, 0, w, h, rgb(250, 250, 250));
  strokeRect(img, 0, 0, w, h, rgb(90, 90, 96));
  // Three grey rows at 2 + i * (h - 3) / 3 in integer steps: for h = 14 they fall at rows 2, 5 and
  // 9.
  for (int i = 0; i < 3; ++i) fillRect(img, 2, 2 + i * (h - 3) / 3, w - 4, 1, rgb(160, 160, 170));
  return img;
}

Image drive(int w, int h, Rgba body, Rgba accent, bool disk) {
  Image img(w, h);
  fillRoundRect(img, 0, 0, (float)w, (float)h, 2, body);
  // Only a drive picture taller than 20 pixels gets the platter, even when disk is set.
  if (disk && h > 20) {
    fillEllipse(img, w * 0.45f, h * 0.5f, h * 0.36f, h * 0.36f, rgb(220, 224, 230));
    fillEllipse(img, w * 0.45f, h * 0.5f, 2, 2, rgb(80, 80, 90));
  }
  // The accent stripe covers the left third near the bottom; for h = 10 it is one pixel tall at
  // row 8.
  fillRect(img, 2, h - std::max(2, h / 6), w / 3, std::max(1, h / 8), accent);
  return img;
}

Image caseTop() {
  Image img(400, 370);
  fillRoundRect(img, 0, 0, 400, 370, 10, rgb(36, 38, 44));
  // The inner panel is shaded by hashNoise sampled once per 4 x 4 pixel block, giving a blocky
  // texture.
  fillRoundRect(img, 6, 6, 388, 358, 6, [&](int x, int y) { return shade(rgb(60, 64, 74), 1 + 0.05f * hashNoise(11, x / 4, y / 4)); });
  // Slot outlines, so an empty case still reads.
  strokeRect(img, 19, 27, 240, 270, rgb(90, 96, 110));
  strokeRect(img, 19, 300, 110, 60, rgb(90, 96, 110));
  strokeRect(img, 262, 27, 120, 200, rgb(90, 96, 110));
  strokeRect(img, 142, 300, 240, 60, rgb(90, 96, 110));
  // Horizontal vent slots every 6 rows under the right-hand outline.
  for (int y = 240; y < 290; y += 6) fillRect(img, 275, y, 100, 2, rgb(44, 46, 54));
  return img;
}

Image fanSlot(bool intake) {
  Image img(32, 110);
  Rgba c = intake ? rgb(80, 200, 110) : rgb(90, 140, 220);
  // A two-pixel border fading inward, alpha 200 outside and 140 inside.
  for (int i = 0; i < 2; ++i) strokeRect(img, i, i, 32 - 2 * i, 110 - 2 * i, withAlpha(c, 200 - i * 60));
  // The triangle points right for intake and left for exhaust; intake is green and exhaust blue.
  fillPolygon(img, intake ? std::vector<Pt>{{8, 50}, {24, 55}, {8, 60}} : std::vector<Pt>{{24, 50}, {8, 55}, {24, 60}}, c);
  return img;
}

Image fanSide(Rgba colour, bool rgbFan) {
  Image img(26, 40);
  fillRect(img, 0, 0, 26, 40, rgb(30, 30, 34));
  for (int y = 2; y < 38; ++y) {
    // An RGB fan sweeps the hue once down its height; other fans use the given colour.
    Rgba c = rgbFan ? hueColour(y / 38.0f) : colour;
    // Rows alternate three at full brightness and three at 0.7, giving a ribbed side view.
    fillRect(img, 2, y, 22, 1, shade(c, y % 6 < 3 ? 1.0f : 0.7f));
  }
  fillRect(img, 11, 2, 4, 36, rgb(60, 60, 66));
  return img;
}

Image fanShop(Rgba colour, bool rgbFan) {
  Image img(48, 48);
  fillRoundRect(img, 2, 2, 44, 44, 6, rgb(40, 40, 46));
  fillEllipse(img, 24, 24, 19, 19, rgb(20, 20, 24));
  for (int b = 0; b < 7; ++b) {
    // Seven blades spaced 0.8976 rad, which is 2 pi / 7 apart, each a 0.55-rad wedge; an RGB fan
    // gives each blade its own hue.
    float a = b * 0.8976f;
    Rgba c = rgbFan ? hueColour(b / 7.0f) : colour;
    fillPolygon(img, {{24, 24}, {24 + std::cos(a) * 17, 24 + std::sin(a) * 17}, {24 + std::cos(a + 0.55f) * 17, 24 + std::sin(a + 0.55f) * 17}}, c);
  }
  fillEllipse(img, 24, 24, 5, 5, rgb(70, 70, 80));
  // Four screw holes, one in each corner.
  for (auto p : {std::pair{7, 7}, std::pair{41, 7}, std::pair{7, 41}, std::pair{41, 41}}) fillEllipse(img, (float)p.first, (float)p.second, 2, 2, rgb(90, 90, 96));
  return img;
}

// Mark glyph fonts: name, capital height, bold.
struct MarkFont {
  const char* name;
  int height;
  bool bold;
};

}  // namespace

// Each call adds one named region; pictures that come out identical, such as caseLeft and
// caseRight, are interned to one image and packed once.
void drawBuildPage(AtlasBuilder& atlas) {
  for (const char* k : {"close", "minus", "plus"}) {
    // Each kind gets an idle region and a "-hover" region, for example "button-close" and
    // "button-close-hover".
    atlas.add(std::string("button-") + k, plusMinusClose(k, false));
    atlas.add(std::string("button-") + k + "-hover", plusMinusClose(k, true));
  }
  for (const char* t : {"furn", "infra", "mining", "recent"}) {
    atlas.add(std::string("icons/") + t, tabIcon(t, false, 48));
    // Tab icons come in pairs such as "icons/furn" and "icons/furnActive".
    atlas.add(std::string("icons/") + t + "Active", tabIcon(t, true, 48));
  }
  for (const char* p : {"case", "cpu", "fan", "gpu", "hdd", "mobo", "psu", "ram"}) atlas.add(std::string("icons/") + p, partIcon(p));
  // The build and cart icons have no active variant.
  atlas.add("icons/build", tabIcon("build", false, 48));
  atlas.add("icons/cart", tabIcon("cart", false, 48));
  atlas.add("key-backspace", keyHint("BKSP"));
  atlas.add("key-ctrl", keyHint("CTRL"));
  atlas.add("key-esc", keyHint("ESC"));
  atlas.add("key-return", keyHint("ENTER"));
  atlas.add("key-shift", keyHint("SHIFT"));
  for (const char* m : {"mouse-inf", "mouse-lmb", "mouse-mmb", "mouse-mmb-drag", "mouse-rmb"}) atlas.add(m, mouseHint(m));
  for (const char* m : {"crveni-uzvik", "crveni-bubble", "crveni-x", "zelena-stikla", "zuti-sat", "plavi-info"}) atlas.add(m, mark(m));
  // These names steer arrow() by their substrings: "red" picks the colour, and "right", "left" or
  // "up" turn the shape.
  for (const char* a : {"arrow-red-down", "arrow-red-right", "arrow-white-left", "arrow-white16-down", "arrow-white16-up"}) atlas.add(a, arrow(a));
  atlas.add("fish", fish());
  atlas.add("africa/food", africaPicture(false));
  atlas.add("africa/solar", africaPicture(true));

  atlas.add("mb-atx", motherboard());
  atlas.add("mb-slot-cpu", cpuSocket());
  {
    Image label(20, 12);
    // An alpha of 220 leaves the label slightly see-through over the socket.
    fillRoundRect(label, 0, 0, 20, 12, 2, rgb(240, 240, 240, 220));
    atlas.add("mb-slot-cpu-label", label);
    Image pcie(90, 19);
    fillRect(pcie, 0, 4, 90, 11, rgb(30, 30, 34));
    fillRect(pcie, 2, 8, 86, 3, rgb(60, 60, 66));
    atlas.add("mb-slot-pcie-text", pcie);
    Image ram(7, 128);
    fillRect(ram, 0, 0, 7, 128, rgb(30, 30, 34));
    fillRect(ram, 2, 3, 3, 122, rgb(60, 60, 66));
    fillRect(ram, 0, 0, 7, 4, rgb(220, 220, 226));
    fillRect(ram, 0, 124, 7, 4, rgb(220, 220, 226));
    atlas.add("mb-slot-ram", ram);
    Image full(7, 128);
    fillRect(full, 0, 0, 7, 128, rgb(40, 44, 120));
    // Eight chips 15 pixels apart fill the occupied RAM slot picture.
    for (int i = 0; i < 8; ++i) fillRect(full, 1, 6 + i * 15, 5, 11, rgb(20, 20, 24));
    atlas.add("mb-slot-ram-full", full);
    Image m2(60, 16);
    fillRect(m2, 0, 0, 60, 16, rgb(26, 80, 52));
    strokeRect(m2, 0, 0, 60, 16, rgb(200, 200, 190));
    fillRect(m2, 2, 4, 6, 8, rgb(30, 30, 34));
    fillEllipse(m2, 56, 8, 2, 2, rgb(200, 200, 190));
    atlas.add("mb-slot-m2", m2);
    Image chip(20, 20);
    fillRect(chip, 2, 2, 16, 16, rgb(30, 30, 34));
    for (int i = 0; i < 5; ++i) {
      fillRect(chip, 4 + i * 3, 0, 1, 2, kMetal);
      fillRect(chip, 4 + i * 3, 18, 1, 2, kMetal);
    }
    atlas.add("mb-chip", chip);
    Image dot(4, 4);
    fillEllipse(dot, 2, 2, 2, 2, rgb(220, 200, 120));
    atlas.add("mb-dot", dot);
    Image batt(18, 18);
    fillEllipse(batt, 9, 9, 9, 9, kMetal);
    fillEllipse(batt, 9, 9, 6, 6, rgb(210, 214, 222));
    drawTextCentred(batt, "+", 8, true, rgb(80, 80, 90), 9, 9);
    atlas.add("mb-batt", batt);
  }
  atlas.add("cpu-die", cpuDie(false));
  atlas.add("cpu-quantum", cpuDie(true));
  // Tier badges named "cpu3", "cpu5", "cpu7" and "cpu9", each with its own colour and number.
  for (int tier : {3, 5, 7, 9}) {
    Image b(22, 14);
    Rgba c = tier == 3 ? rgb(60, 140, 220) : tier == 5 ? rgb(60, 170, 90) : tier == 7 ? rgb(200, 120, 40) : rgb(170, 50, 160);
    fillRoundRect(b, 0, 0, 22, 14, 3, c);
    drawTextCentred(b, std::to_string(tier), 9, true, kWhite, 11, 7);
    atlas.add("cpu" + std::to_string(tier), b);
  }
  {
    Image small(32, 32);
    fillRect(small, 2, 2, 28, 28, rgb(40, 110, 60));
    fillRoundRect(small, 5, 5, 22, 22, 2, rgb(196, 198, 204));
    atlas.add("cpu-die-small", small);
  }
  // One- and three-fan cards have two variants each; the three-fan ones use shroud colours 2 and 3
  // through v + 2. Every card has a 64-wide shop picture and a 200-wide "-case" picture.
  for (int v = 0; v < 2; ++v) {
    atlas.add("gpu-1fan-" + std::to_string(v), gpuCard(1, v, false, false));
    atlas.add("gpu-1fan-" + std::to_string(v) + "-case", gpuCard(1, v, true, false));
    atlas.add("gpu-3fan-" + std::to_string(v), gpuCard(3, v + 2, false, false));
    atlas.add("gpu-3fan-" + std::to_string(v) + "-case", gpuCard(3, v + 2, true, false));
  }
  // Two-fan cards use all four shroud colours.
  for (int v = 0; v < 4; ++v) {
    atlas.add("gpu-2fan-" + std::to_string(v), gpuCard(2, v, false, false));
    atlas.add("gpu-2fan-" + std::to_string(v) + "-case", gpuCard(2, v, true, false));
  }
  atlas.add("gpu-quantum", gpuCard(0, 0, false, true));
  atlas.add("gpu-quantum-case", gpuCard(0, 0, true, true));
  atlas.add("asic", asicBoard(390, 280, false));
  atlas.add("fpga", asicBoard(390, 320, true));
  // The suffix index doubles as the psu tier, so "-bronze" is tier 1 and "-titanium" tier 2.
  const char* tiers[] = {"", "-bronze", "-titanium"};
  for (int t = 0; t < 3; ++t) {
    atlas.add(std::string("psu-shop") + tiers[t], psu(68, 45, t, true));
    atlas.add(std::string("psu-case") + tiers[t], psu(110, 60, t, false));
  }
  atlas.add("psu-munja-shop", plate(20, 14));
  atlas.add("psu-munja", plate(28, 18));
  {
    Image ram(50, 30);
    fillRect(ram, 0, 2, 50, 24, rgb(40, 44, 120));
    for (int i = 0; i < 5; ++i) fillRect(ram, 3 + i * 9, 6, 7, 12, rgb(20, 20, 24));
    for (int i = 0; i < 16; ++i) fillRect(ram, 2 + i * 3, 26, 2, 4, rgb(220, 180, 60));
    atlas.add("ram", ram);
  }
  atlas.add("hdd-shop", drive(64, 48, kMetal, rgb(60, 200, 90), true));
  atlas.add("ssd", drive(56, 40, rgb(50, 54, 64), rgb(80, 160, 255), false));
  atlas.add("ssd-linux", drive(56, 40, rgb(230, 180, 40), rgb(40, 40, 40), false));
  atlas.add("ssd-winos", drive(56, 40, rgb(40, 120, 210), rgb(255, 255, 255), false));
  atlas.add("m2", drive(54, 30, rgb(26, 80, 52), rgb(30, 30, 34), false));
  atlas.add("hdd-case", drive(120, 20, kMetal, rgb(60, 200, 90), false));
  atlas.add("ssd-case", drive(80, 10, rgb(50, 54, 64), rgb(80, 160, 255), false));
  atlas.add("ssd-case-linux", drive(80, 10, rgb(230, 180, 40), rgb(40, 40, 40), false));
  atlas.add("ssd-case-winos", drive(80, 10, rgb(40, 120, 210), rgb(255, 255, 255), false));
  atlas.add("m2-case", drive(50, 8, rgb(26, 80, 52), rgb(30, 30, 34), false));
  atlas.add("caseTop", caseTop());
  {
    // caseLeft and caseRight are the same picture and share one packed image.
    Image leg(30, 16);
    fillRoundRect(leg, 0, 0, 30, 16, 4, rgb(30, 30, 34));
    atlas.add("caseLeft", leg);
    atlas.add("caseRight", leg);
    Image bottom(30, 16);
    fillRoundRect(bottom, 2, 0, 26, 10, 3, rgb(20, 20, 24));
    atlas.add("caseBottom", bottom);
  }
  atlas.add("fanSlotExhaust", fanSlot(false));
  atlas.add("fanSlotIntake", fanSlot(true));
  // The RGB entry's colour is unused, since rgbFan makes both pictures use hues instead.
  const std::pair<const char*, Rgba> fans[] = {{"Blue", rgb(60, 120, 255)},  {"Green", rgb(60, 220, 90)}, {"Magenta", rgb(230, 60, 220)},
                                               {"RGB", rgb(255, 255, 255)}, {"Red", rgb(240, 50, 50)},   {"Yellow", rgb(250, 220, 40)}};
  for (auto& [n, c] : fans) {
    bool rgbFan = std::string(n) == "RGB";
    atlas.add(std::string("fan") + n, fanSide(c, rgbFan));
    // The RGB shop picture is named "fanRGBshop" with a lower-case s; the others are named like
    // "fanBlueShop".
    atlas.add(std::string("fan") + n + (rgbFan ? "shop" : "Shop"), fanShop(c, rgbFan));
  }

  // Mark glyphs: digits, capitals and the named signs for every label font.
  const MarkFont fonts[] = {{"7", 7, false}, {"8", 8, false}, {"9", 9, false}, {"10", 10, false}, {"10b", 10, true}, {"14", 14, false}};
  // Each font gets 10 digits, 26 capitals and 5 signs: 41 glyphs, so 246 regions over the six
  // fonts.
  for (const MarkFont& f : fonts) {
    std::vector<std::pair<std::string, std::string>> glyphs;
    for (char ch = '0'; ch <= '9'; ++ch) glyphs.push_back({std::string(1, ch), std::string(1, ch)});
    for (char ch = 'A'; ch <= 'Z'; ++ch) glyphs.push_back({std::string(1, ch), std::string(1, ch)});
    glyphs.push_back({"dot", "."});
    glyphs.push_back({"quote", "\""});
    glyphs.push_back({"plus", "+"});
    glyphs.push_back({"colon", ":"});
    // A lower-case e is stored under "Esmall", beside the capital stored under "E".
    glyphs.push_back({"Esmall", "e"});
    // Region names join the font name and glyph name, for example "mark/10b-dot" or "mark/7-A".
    for (auto& [name, ch] : glyphs) atlas.add(std::string("mark/") + f.name + "-" + name, renderMarkGlyph(ch, f.height, f.bold));
  }
}
