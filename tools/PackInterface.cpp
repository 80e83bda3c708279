// Interface pictures of pack.png: logos, HUD buttons, layer icons, job icons, tiles, fans, phone, achievements.
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Iso.h"
#include "PackParts.h"
#include "Text.h"

namespace {

// Colours shared by the pictures below. White is used for symbols that sit on coloured bases or
// that the code tints later. Gold is used for coins, padlocks and achievement text. The dark ink
// is used for glyphs on light shapes.
const Rgba kWhite = rgb(255, 255, 255);
const Rgba kGold = rgb(255, 215, 0);
const Rgba kInk = rgb(30, 34, 44);

// The fan emblem of the logo: a four-blade rotor in a ring.
void drawRotor(Image& img, float cx, float cy, float r, float angle, Rgba blade, Rgba ring) {
  // The ring colour fills the whole disc first. A dark disc 2 pixels smaller is then drawn over
  // it, leaving a 2-pixel ring.
  fillEllipse(img, cx, cy, r, r, ring);
  fillEllipse(img, cx, cy, r - 2, r - 2, rgb(20, 24, 32));
  for (int b = 0; b < 4; ++b) {
    // The four blades are spaced a quarter turn (pi/2) apart, starting from the given angle.
    float a = angle + b * 1.5707963f;
    // Each blade is a triangle. Its apex is 2 pixels from the centre and its outer edge runs from
    // a+0.25 to a+0.85 radians at radius r-3. That keeps it inside the dark inner disc: for r=24
    // the outer corners lie 21 pixels out, within the 22-pixel disc.
    std::vector<Pt> pts = {{cx + std::cos(a) * 2, cy + std::sin(a) * 2},
                           {cx + std::cos(a + 0.25f) * (r - 3), cy + std::sin(a + 0.25f) * (r - 3)},
                           {cx + std::cos(a + 0.85f) * (r - 3), cy + std::sin(a + 0.85f) * (r - 3)}};
    fillPolygon(img, pts, blade);
  }
  // The hub is drawn last so it covers the blade apexes. Its radius is 0.22r, so 5.3 pixels for
  // r=24.
  fillEllipse(img, cx, cy, r * 0.22f, r * 0.22f, ring);
}

Image logoWhite() {
  Image img(240, 90);
  // A translucent white plate (alpha 235) with a dark gradient panel inset 4 pixels. This leaves a
  // 4-pixel light border around the panel.
  fillRoundRect(img, 4, 8, 232, 74, 12, rgb(255, 255, 255, 235));
  // The gradient runs over the whole 90-pixel image height, not the panel's 66. Inside the panel
  // (y 12 to 78) it never quite reaches the darker end colour.
  fillRoundRect(img, 8, 12, 224, 66, 10, [&](int, int y) { return mix(rgb(36, 60, 96), rgb(14, 24, 44), y / 90.0f); });
  // The rotor sits on the left. The two text lines are centred at x=150, in the space to its
  // right.
  drawRotor(img, 42, 45, 24, 0.3f, rgb(120, 210, 255), rgb(200, 220, 240));
  drawTextCentred(img, "VARNHOLLOW", 19, true, kWhite, 150, 38, true);
  drawTextCentred(img, "mining company", 12, false, rgb(150, 200, 240), 150, 60);
  return img;
}

Image logoText() {
  Image img(300, 80);
  // The largest size whose text and drop shadow fit the logo with a small margin.
  int size = 40;
  while (size > 12 && renderText("VARNHOLLOW", size, true, kGold).w + 3 > img.w - 8) --size;
  // The same text is rendered again at the final size, once in gold and once in a dark brown for
  // the shadow.
  Image t = renderText("VARNHOLLOW", size, true, kGold);
  Image s = renderText("VARNHOLLOW", size, true, rgb(90, 50, 0));
  // The shadow goes down first, 3 pixels right and down, so the gold text drawn after it covers
  // it. Both are centred using the gold image's size.
  blit(img, s, (300 - t.w) / 2 + 3, (80 - t.h) / 2 + 3);
  blit(img, t, (300 - t.w) / 2, (80 - t.h) / 2);
  return img;
}

Image logoHW() {
  // A mining rig frame with two fan openings where the spinning logo fans sit.
  Image img(250, 64);
  // The rig body spans x 100 to 250. The left part of the image stays empty apart from the bar
  // drawn at the end.
  fillRoundRect(img, 100, 4, 150, 56, 8, rgb(50, 56, 70));
  fillRoundRect(img, 103, 7, 144, 50, 6, [&](int, int y) { return mix(rgb(90, 100, 120), rgb(40, 46, 60), y / 64.0f); });
  // Two dark holes of radius 17 at y=26. The 33 x 34 logoFan image has a rotor of radius 16, so it
  // fits inside one of these holes.
  for (float cx : {139.5f, 180.5f}) fillEllipse(img, cx, 26, 17, 17, rgb(18, 20, 26));
  // Three coloured bars to the right of the holes: two green bars of width 30 and one shorter
  // yellow bar.
  fillRect(img, 210, 14, 30, 4, rgb(80, 230, 120));
  fillRect(img, 210, 22, 30, 4, rgb(80, 230, 120));
  fillRect(img, 210, 30, 20, 4, rgb(230, 200, 60));
  // A horizontal bar from x=4 to the body's left edge at x=100.
  fillRect(img, 4, 30, 96, 8, rgb(70, 76, 90));
  return img;
}

Image logoFan() {
  Image img(33, 34);
  // The ring is a lighter grey here than in logoWhite. The angle is 0, the start of any rotation
  // applied to this picture.
  drawRotor(img, 16.5f, 16.5f, 16, 0, rgb(120, 210, 255), rgb(170, 180, 200));
  return img;
}

Image pictureCard(int w, int h, Rgba sky, Rgba ground, const std::string& title, int scene) {
  Image img(w, h);
  // A dark rounded border. The inner rounded panel is inset 3 pixels and shades from a brightened
  // sky at the top to the plain sky colour.
  fillRoundRect(img, 0, 0, (float)w, (float)h, 10, rgb(20, 20, 24));
  fillRoundRect(img, 3, 3, w - 6.0f, h - 6.0f, 8, [&](int, int y) { return mix(shade(sky, 1.2f), sky, y / (float)h); });
  // The ground covers the lower third. For h=180 it starts at y=120 and is 57 rows tall, ending 3
  // pixels above the bottom to match the inset.
  fillRect(img, 3, h * 2 / 3, w - 6, h / 3 - 3, ground);
  if (scene == 1) {  // prison bars
    // Vertical bars every 22 pixels from x=20 while x < w-10. For w=300 that gives 13 bars, at
    // x=20 through x=284.
    for (int x = 20; x < w - 10; x += 22) fillRect(img, x, 6, 6, h - 12, rgb(70, 74, 84));
    fillRect(img, 6, 30, w - 12, 6, rgb(70, 74, 84));
  } else if (scene == 3) {  // a sun and hills
    // For a 400 x 180 card the sun sits at (312, 54) with radius 25.2. The hill is a wide ellipse
    // in a lighter ground colour.
    fillBall(img, w * 0.78f, h * 0.3f, h * 0.14f, rgb(255, 210, 80));
    fillEllipse(img, w * 0.3f, h * 0.75f, w * 0.35f, h * 0.2f, shade(ground, 1.2f));
  }
  // An empty title draws no text, as for the jail card. Scenes other than 1 and 3 get only sky and
  // ground.
  if (!title.empty()) drawTextCentred(img, title, 20, true, kWhite, w / 2.0f, h - 22.0f, true);
  return img;
}

// A curved stroke: the arc of the ellipse (cx, cy, rx, ry) from angle a0 to a1 (radians), in short segments.
void drawArc(Image& img, float cx, float cy, float rx, float ry, float a0, float a1, float width, Rgba c) {
  // The arc is approximated with 14 straight thick segments. A 1.8-radian sweep gives segments of
  // about 0.13 radians each.
  const int steps = 14;
  for (int i = 0; i < steps; ++i) {
    // Neighbouring segments share an endpoint (v of one is u of the next), so the stroke has no
    // gaps. With y pointing down, angle 0 is to the right and positive angles turn downward.
    float u = a0 + (a1 - a0) * i / steps, v = a0 + (a1 - a0) * (i + 1) / steps;
    drawThickLine(img, cx + std::cos(u) * rx, cy + std::sin(u) * ry, cx + std::cos(v) * rx, cy + std::sin(v) * ry, width, c);
  }
}

// One head and shoulders in profile facing right (or left when mirrored): hair, face, nose and ear.
void drawProfile(Image& img, float cx, float cy, bool facesRight, Rgba skin, Rgba hair, Rgba coat) {
  // d mirrors every horizontal offset, so one set of numbers draws both a right-facing and a
  // left-facing person.
  const float d = facesRight ? 1.0f : -1.0f;
  // Neck, shoulders and collar are drawn before the head, so the head overlaps them.
  fillEllipse(img, cx - d * 4, cy + 40, 12, 16, shade(skin, 0.85f));      // neck
  fillEllipse(img, cx - d * 6, cy + 92, 58, 46, coat);                     // shoulders
  fillEllipse(img, cx - d * 6, cy + 50, 16, 5, shade(coat, 0.7f));         // collar
  fillEllipse(img, cx, cy, 30, 33, skin);                                // head
  // The nose tip reaches 38 pixels in front of the head centre, past the head's 30-pixel radius,
  // so it shows in profile.
  fillPolygon(img, {{cx + d * 27, cy - 4}, {cx + d * 38, cy + 9}, {cx + d * 26, cy + 12}}, skin);  // nose
  // Hair is drawn after the head and nose, so it covers the crown and the back of the head. The
  // ear, eye and mouth come after it and stay visible.
  fillEllipse(img, cx - d * 8, cy - 20, 31, 17, hair);                   // hair over the crown
  fillEllipse(img, cx - d * 22, cy - 2, 11, 20, hair);                   // and down the back of the head
  fillEllipse(img, cx - d * 4, cy + 4, 6, 9, shade(skin, 0.8f));          // ear
  fillEllipse(img, cx + d * 17, cy + 2, 3, 3, rgb(30, 30, 40));           // eye
  drawLine(img, cx + d * 20, cy + 20, cx + d * 27, cy + 19, shade(skin, 0.6f));  // mouth
}

// The secret's picture: one person whispering into another's ear under a lamp, a padlock in the corner.
Image secretPicture(int w, int h) {
  Image img(w, h);
  fillRoundRect(img, 0, 0, (float)w, (float)h, 10, rgb(20, 20, 24));
  fillRoundRect(img, 3, 3, w - 6.0f, h - 6.0f, 8, [&](int, int y) { return mix(rgb(52, 60, 96), rgb(26, 28, 44), y / (float)h); });
  // Two nested ellipses, a lighter one over a darker one, make a soft pool of light under the lamp
  // at the top centre.
  fillEllipse(img, w * 0.5f, h * 0.36f, w * 0.30f, h * 0.40f, rgb(84, 88, 122));   // lamp light on the wall
  fillEllipse(img, w * 0.5f, h * 0.33f, w * 0.18f, h * 0.26f, rgb(108, 106, 134));
  fillRect(img, (int)(w * 0.5f) - 1, 3, 2, 10, rgb(40, 40, 48));                      // the lamp's cord and shade
  fillPolygon(img, {{w * 0.5f - 14, 22}, {w * 0.5f + 14, 22}, {w * 0.5f + 8, 12}, {w * 0.5f - 8, 12}}, rgb(230, 190, 90));
  // For w=300 the whisperer stands at x=90 facing right and the listener at x=222 facing left, so
  // the two face each other.
  drawProfile(img, w * 0.30f, h * 0.42f, true, rgb(232, 188, 150), rgb(90, 54, 30), rgb(150, 52, 60));
  drawProfile(img, w * 0.74f, h * 0.44f, false, rgb(198, 146, 108), rgb(30, 28, 34), rgb(46, 96, 140));
  // The whisperer's hand cupped at the mouth, towards the listener's ear.
  fillEllipse(img, w * 0.30f + 44, h * 0.42f + 16, 9, 14, rgb(222, 178, 140));
  fillEllipse(img, w * 0.30f + 40, h * 0.42f + 6, 5, 5, rgb(222, 178, 140));
  // The whisper: three short waves from the hand to the ear.
  for (int i = 0; i < 3; ++i)
    drawArc(img, w * 0.30f + 50, h * 0.42f + 12, 10.0f + i * 9, 8.0f + i * 7, -0.9f, 0.9f, 2.2f, rgb(255, 236, 170, 230 - i * 50));
  // A padlock: the secret stays between the two.
  const float lx = w - 40.0f, ly = 20.0f;
  // With y pointing down, the sweep from pi to 2pi draws the upper half of the ellipse. This forms
  // the shackle, from its top at ly+4 down to its ends at ly+14. The body starts at ly+12 and
  // overlaps those ends.
  drawArc(img, lx + 12, ly + 14, 8, 10, 3.1416f, 6.2832f, 3.5f, rgb(200, 200, 210));
  fillRoundRect(img, lx, ly + 12, 24, 20, 3, kGold);
  // The keyhole is a dark dot with a short slot below it.
  fillEllipse(img, lx + 12, ly + 20, 3, 3, rgb(90, 66, 0));
  fillRect(img, (int)lx + 11, (int)ly + 21, 2, 6, rgb(90, 66, 0));
  return img;
}

// The HUD window buttons: a coloured base with a white symbol.
void drawHudSymbol(Image& img, const std::string& what, float dy) {
  // c and m are the image centre. dy moves the symbol down, and the pressed state passes 1 so the
  // symbol sinks with its button.
  float c = img.w / 2.0f, m = img.h / 2.0f + dy;
  Rgba w = kWhite;
  // The symbol is chosen by exact string match. A name not listed draws nothing on the base.
  if (what == "coins") {
    // Three stacked coin ellipses 6 pixels apart. Only the top one (i=2) is full gold; the lower
    // two are darker.
    for (int i = 0; i < 3; ++i) fillEllipse(img, c - 2, m + 9 - i * 6, 12, 5, i == 2 ? kGold : shade(kGold, 0.8f));
    drawTextCentred(img, "$", 10, true, rgb(120, 80, 0), c - 2, m - 3);
    fillEllipse(img, c + 9, m - 6, 7, 7, kGold);
  } else if (what == "garage") {
    fillPolygon(img, {{c - 16, m - 2}, {c, m - 16}, {c + 16, m - 2}}, w);
    fillRect(img, (int)c - 13, (int)m - 2, 26, 16, w);
    for (int i = 0; i < 4; ++i) fillRect(img, (int)c - 9, (int)m + 1 + i * 3, 18, 2, rgb(60, 70, 90));
  } else if (what == "hr") {
    fillEllipse(img, c, m - 8, 6, 6, w);
    fillEllipse(img, c, m + 10, 12, 9, w);
    fillEllipse(img, c - 13, m - 3, 4, 4, rgb(220, 220, 220));
    fillEllipse(img, c + 13, m - 3, 4, 4, rgb(220, 220, 220));
  } else if (what == "marketing") {
    fillPolygon(img, {{c - 14, m - 4}, {c + 8, m - 14}, {c + 8, m + 10}, {c - 14, m + 4}}, w);
    fillRect(img, (int)c - 10, (int)m + 3, 6, 10, w);
    for (int i = 0; i < 3; ++i) drawThickLine(img, c + 12, m - 8 + i * 7, c + 18, m - 11 + i * 8, 2, w);
  } else if (what == "phone") {
    fillRoundRect(img, c - 9, m - 15, 18, 30, 3, w);
    fillRect(img, (int)c - 7, (int)m - 11, 14, 20, rgb(60, 120, 200));
    fillEllipse(img, c, m + 12, 1.5f, 1.5f, rgb(60, 70, 90));
  } else if (what == "settings") {
    // A transparent hub colour is passed to the gear, and a dark disc is then drawn at its centre.
    fillGear(img, c, m, 15, w, rgb(0, 0, 0, 0));
    fillEllipse(img, c, m, 5, 5, rgb(60, 70, 90));
  } else if (what == "shop") {
    fillPolygon(img, {{c - 16, m - 10}, {c + 14, m - 10}, {c + 10, m + 4}, {c - 12, m + 4}}, w);
    drawThickLine(img, c - 18, m - 14, c - 14, m - 10, 2.5f, w);
    fillEllipse(img, c - 8, m + 10, 3, 3, w);
    fillEllipse(img, c + 6, m + 10, 3, 3, w);
  } else if (what == "target") {
    // Concentric discs of radius 15, 10 and 5, alternating white, red and white. The gold line
    // runs from the centre toward the upper right.
    for (int i = 0; i < 3; ++i) fillEllipse(img, c, m, 15.0f - i * 5, 15.0f - i * 5, i % 2 ? rgb(220, 60, 60) : w);
    drawThickLine(img, c, m, c + 16, m - 16, 2.5f, kGold);
  }
}

// These two arrays run in parallel: entry i of kHud names a symbol and entry i of kHudColour is
// its base colour. Both have eight entries, matching the loop of 8 in drawPackInterface.
const char* const kHud[] = {"coins", "garage", "hr", "marketing", "phone", "settings", "shop", "target"};
const Rgba kHudColour[] = {rgb(200, 150, 30), rgb(90, 110, 140), rgb(60, 150, 110), rgb(200, 90, 60),
                           rgb(60, 110, 200), rgb(110, 110, 120), rgb(60, 160, 80), rgb(170, 60, 150)};

// Layer toggle icons, drawn white so the code can tint them.
Image layerIcon(const std::string& what) {
  // A 20 x 20 icon. A name not listed below returns it empty.
  Image img(20, 20);
  Rgba w = kWhite;
  if (what == "chair") {
    fillRect(img, 5, 3, 3, 14, w);
    fillRect(img, 5, 10, 11, 3, w);
    fillRect(img, 13, 10, 3, 7, w);
  } else if (what == "db") {
    drawTextCentred(img, "dB", 10, true, w, 10, 10);
  } else if (what == "degree") {
    drawTextCentred(img, "°C", 10, true, w, 10, 10);
  } else if (what == "dust") {
    // Eight fixed dust specks.
    const int p[][2] = {{4, 5}, {10, 3}, {15, 7}, {7, 11}, {13, 13}, {4, 16}, {16, 16}, {10, 17}};
    for (auto& q : p) fillEllipse(img, (float)q[0], (float)q[1], 1.6f, 1.6f, w);
  } else if (what == "empty") {
    // A circle with a slash through it.
    strokeEllipse(img, 10, 10, 7, 7, w);
    drawLine(img, 5, 15, 15, 5, w);
  } else if (what == "hash") {
    drawTextCentred(img, "#", 13, true, w, 10, 10);
  } else if (what == "heat") {
    fillPolygon(img, {{10, 1}, {16, 10}, {15, 16}, {10, 19}, {5, 16}, {4, 10}, {8, 6}}, w);
    fillPolygon(img, {{10, 9}, {13, 14}, {10, 17}, {7, 14}}, rgb(200, 200, 200));
  } else if (what == "noise") {
    // The speaker's cone has its front edge at x=11. The two rings drawn next are centred there,
    // at radii of about 4 and 7 pixels.
    fillPolygon(img, {{2, 7}, {6, 7}, {11, 3}, {11, 17}, {6, 13}, {2, 13}}, w);
    for (int i = 0; i < 2; ++i) strokeEllipse(img, 11, 10, 4.0f + i * 3, 5.0f + i * 3, w);
    // A fully transparent fill over the left 11 columns, followed by the speaker again. This
    // leaves the speaker lying over the rings' left halves.
    fillRect(img, 0, 0, 11, 20, rgb(0, 0, 0, 0));
    fillPolygon(img, {{2, 7}, {6, 7}, {11, 3}, {11, 17}, {6, 13}, {2, 13}}, w);
  } else if (what == "percent") {
    drawTextCentred(img, "%", 13, true, w, 10, 10);
  } else if (what == "person") {
    fillEllipse(img, 10, 5, 4, 4, w);
    fillEllipse(img, 10, 16, 7, 6, w);
  } else if (what == "shade") {
    // A grey diamond with a white left half, for light and shadow.
    fillPolygon(img, {{10, 1}, {19, 10}, {10, 19}, {1, 10}}, rgb(170, 170, 170));
    fillPolygon(img, {{10, 1}, {10, 19}, {1, 10}}, w);
  } else if (what == "tile") {
    fillPolygon(img, {{10, 4}, {19, 10}, {10, 16}, {1, 10}}, w);
  } else if (what == "walls") {
    // Two wall faces meeting at x=10: a white left face and a grey right face.
    fillPolygon(img, {{1, 6}, {10, 2}, {10, 16}, {1, 19}}, w);
    fillPolygon(img, {{10, 2}, {19, 6}, {19, 19}, {10, 16}}, rgb(190, 190, 190));
  } else if (what.rfind("zoom", 0) == 0) {
    int n = what == "zoomsingle" ? 1 : what == "zoomdouble" ? 2 : what == "zoomtriple" ? 3 : 4;
    strokeEllipse(img, 8, 8, 6, 6, w);
    drawThickLine(img, 12, 12, 18, 18, 2.5f, w);
    // The number is drawn inside the lens, at its centre (8, 8).
    drawTextCentred(img, std::to_string(n), 8, true, w, 8, 8);
  }
  return img;
}

// Job icons over people: a coloured badge with the job letter.
struct JobIcon {
  // name is the atlas key, colour is the badge fill and letter is the text drawn on the badge.
  const char* name;
  Rgba colour;
  const char* letter;
};

// The selection diamond's edge segments, in a warm yellow.
Image cursorSegment(const std::string& which) {
  // c is the bright stroke colour. d is a darker copy drawn 1 pixel lower as a shadow.
  Rgba c = rgb(255, 230, 90), d = rgb(120, 90, 0);
  auto seg = [&](Image& img, float x0, float y0, float x1, float y1) {
    // The shadow stroke goes first, so the bright stroke drawn over it leaves only a 1-pixel dark
    // underline.
    drawThickLine(img, x0, y0 + 1, x1, y1 + 1, 2.2f, d);
    drawThickLine(img, x0, y0, x1, y1, 2.2f, c);
  };
  // The up and down pieces are 40 x 12. Up is a peak meeting at (20, 1.5); down is a valley
  // meeting at (20, 10).
  if (which == "cursor-up" || which == "cursor-down") {
    Image img(40, 12);
    if (which == "cursor-up") {
      seg(img, 1, 10, 20, 1.5f);
      seg(img, 20, 1.5f, 39, 10);
    } else {
      seg(img, 1, 1.5f, 20, 10);
      seg(img, 20, 10, 39, 1.5f);
    }
    return img;
  }
  // Side pieces are 16 x 20. Any name that is not up or down ends up here.
  Image img(16, 20);
  // The prefix test matches both "cursor-left" and "cursor-left-partial". Any other name is
  // treated as a right piece.
  bool left = which.rfind("cursor-left", 0) == 0;
  bool partial = which.find("partial") != std::string::npos;
  // xo is the outer x and xi the inner x. A left piece runs from x=14.5 in to x=2, so it points
  // left like "<"; a right piece mirrors it.
  float xo = left ? 14.5f : 1.5f, xi = left ? 2 : 14;
  seg(img, xo, 2, xi, 8.5f);
  // A partial piece keeps only the upper segment.
  if (!partial) seg(img, xi, 8.5f, xo, 15);
  return img;
}

// Floor tiles, patterned in tile coordinates so neighbours meet without seams.
Image floorTile(const std::string& code) {
  // A 48 x 23 tile, the same diamond size that objectOutline and the plain overlay tile use.
  Image img(48, 23);
  fillTileDiamond(img, [&](int x, int y) {
    // Tile coordinates u (down-left axis) and v (down-right axis), 0..1 across the tile.
    float px = x + 0.5f, py = y + 0.5f;
    // Worked corners: the top (24, 0) gives u=v=0; the bottom (24, 23) gives u=v=1; the left
    // corner (0, 11.5) gives u=1, v=0; the right corner (48, 11.5) gives u=0, v=1.
    float u = (py / 11.5f - (px - 24) / 24) / 2, v = (py / 11.5f + (px - 24) / 24) / 2;
    // The seed comes from the first two characters, so each code needs at least two; all the codes
    // used do. For "B1" it is 66*31+49 = 2095. The noise itself varies by pixel x and y, not by u
    // and v.
    float n = hashNoise(static_cast<uint32_t>(code[0] * 31 + code[1]), x, y);
    // True within w of either end of a unit cell. Lines on a cell border therefore take w from
    // each side, and a line on a tile border is 2w wide once the neighbouring tile adds its half.
    auto edge = [](float t, float w) { return t < w || t > 1 - w; };
    if (code == "B1") return shade(rgb(150, 150, 146), 1 + 0.06f * n);  // concrete
    if (code == "K3") return shade(rgb(70, 90, 130), 1 + 0.12f * n);   // carpet
    if (code == "A1") {                                                 // ceramic: 2 x 2 with grout
      // Scaling by 2 gives 2 x 2 cells per tile. fu and fv are the position inside the current
      // cell.
      float fu = u * 2 - std::floor(u * 2), fv = v * 2 - std::floor(v * 2);
      return edge(fu, 0.06f) || edge(fv, 0.06f) ? rgb(170, 170, 160) : shade(rgb(225, 225, 215), 1 + 0.03f * n);
    }
    if (code == "E2") {  // antistatic carpet: blue-grey with a fine grid
      float fu = u * 4 - std::floor(u * 4), fv = v * 4 - std::floor(v * 4);
      Rgba b = shade(rgb(80, 96, 110), 1 + 0.1f * n);
      return edge(fu, 0.05f) || edge(fv, 0.05f) ? shade(b, 1.25f) : b;
    }
    if (code == "O5") {  // wooden planks along u
      float fv = v * 4 - std::floor(v * 4);
      // Four planks across v. Odd planks are slightly lighter (0.98 against 0.92), so neighbouring
      // boards differ.
      int plank = static_cast<int>(v * 4);
      Rgba b = shade(rgb(176, 122, 70), 0.92f + 0.06f * (plank % 2) + 0.05f * n);
      if (edge(fv, 0.06f)) return shade(b, 0.7f);
      // Odd planks shift their end joint by half a tile along u, so joints stagger. The joint
      // shows where the wrapped u is below 0.04.
      float joint = u + 0.5f * (plank % 2);
      joint -= std::floor(joint);
      return joint < 0.04f ? shade(b, 0.75f) : b;
    }
    if (code == "H1" || code == "G1") {  // pressure plate: steel with diamond studs
      float fu = u * 3 - std::floor(u * 3), fv = v * 3 - std::floor(v * 3);
      Rgba b = code == "H1" ? rgb(150, 156, 165) : rgb(120, 128, 140);
      // Each of the 3 x 3 cells gets a diamond stud where |fu-0.5|+|fv-0.5| < 0.18. The stud test
      // comes before the edge test, so the stud wins.
      bool stud = std::fabs(fu - 0.5f) + std::fabs(fv - 0.5f) < 0.18f;
      return stud ? shade(b, 1.3f) : (edge(fu, 0.04f) || edge(fv, 0.04f)) ? shade(b, 0.7f) : b;
    }
    if (code == "V1" || code == "V2") {  // marble with veins
      Rgba b = code == "V1" ? rgb(236, 234, 230) : rgb(52, 54, 60);
      // A sine wave that is itself bent by a second sine. A vein shows where the wave is near
      // zero, within 0.12.
      float vein = std::sin((u * 5 + v * 2) * 6.2831f + std::sin(v * 9) * 1.5f);
      Rgba c = std::fabs(vein) < 0.12f ? (code == "V1" ? rgb(180, 180, 186) : rgb(120, 120, 130)) : b;
      float fu = u * 2 - std::floor(u * 2), fv = v * 2 - std::floor(v * 2);
      // Marble is cut into 2 x 2 slabs by thin darkened joints, 0.03 wide.
      return edge(fu, 0.03f) || edge(fv, 0.03f) ? shade(c, 0.85f) : c;
    }
    if (code == "D1") return shade(rgb(110, 100, 90), 1 + 0.08f * n);  // plain dark screed
    if (code == "S4") {                                                // pavement slabs
      float fu = u * 2 - std::floor(u * 2), fv = v * 2 - std::floor(v * 2);
      return edge(fu, 0.05f) || edge(fv, 0.05f) ? rgb(110, 110, 108) : shade(rgb(168, 166, 160), 1 + 0.05f * n);
    }
    if (code == "C4") {  // brick pavement, running bond
      // Six rows of bricks along v, three bricks per row along u. Odd rows shift by half a brick
      // to give the running bond.
      int row = static_cast<int>(v * 6);
      float fv = v * 6 - row;
      float fu = u * 3 + 0.5f * (row % 2);
      fu -= std::floor(fu);
      return edge(fv, 0.08f) || edge(fu, 0.04f) ? rgb(120, 100, 90) : shade(rgb(170, 80, 60), 1 + 0.08f * n);
    }
    if (code == "D2") {  // sand: warm grain with faint wind ripples across the tile
      // The ripple runs across both axes and is nudged by the pixel noise, so its stripes waver.
      float ripple = std::sin((u * 3 + v * 1.2f) * 6.2831f + 0.8f * n);
      return shade(rgb(214, 188, 136), 1 + 0.07f * n + 0.04f * ripple);
    }
    // A code not listed becomes plain white.
    return rgb(255, 255, 255);
  });
  return img;
}

// Footprint outline: an inset diamond whose sides toward neighbours of the same item open to the tile edge.
Image objectOutline(int bits) {
  Image full(48, 23);
  const float d = 0.15f;
  // Each bit opens one side and pushes it out to the tile edge: 8 opens u=0, 2 opens u=1, 4 opens
  // v=0 and 1 opens v=1. A closed side stays inset by d=0.15.
  float u0 = bits & 8 ? 0 : d, u1 = bits & 2 ? 1 : 1 - d, v0 = bits & 4 ? 0 : d, v1 = bits & 1 ? 1 : 1 - d;
  // This is the inverse of floorTile's mapping: P(0,0) is the top corner (24, 0) and P(1,1) the
  // bottom (24, 23).
  auto P = [](float u, float v) { return Pt{24 - 24 * u + 24 * v, 11.5f * u + 11.5f * v}; };
  Rgba c = rgb(255, 255, 255);
  auto side = [&](Pt a, Pt b) { drawThickLine(full, a.x, a.y, b.x, b.y, 1.6f, c); };
  // Only closed sides are stroked. The two sides meeting an open side still extend to the tile
  // edge, because its coordinate is 0 or 1.
  if (!(bits & 4)) side(P(u0, v0), P(u1, v0));  // upper-left side (v = v0)
  if (!(bits & 1)) side(P(u0, v1), P(u1, v1));  // lower-right side
  if (!(bits & 8)) side(P(u0, v0), P(u0, v1));  // upper-right side
  if (!(bits & 2)) side(P(u1, v0), P(u1, v1));  // lower-left side
  // ox is the empty left margin to crop away. It is 0 when bits 4 and 2 are both set, 4 when bit 2
  // alone is set, and otherwise 7. With bits=0 the left corner P(0.85, 0.15) lies at x 7.2, so 7
  // columns are empty.
  int ox = (bits & 7) >= 6 ? 0 : (bits & 7) >= 2 ? 4 : 7;
  // oy is the empty top margin. It is 0 when bits 8 and 4 are both set, 1 when only bit 4 is set,
  // and otherwise 3. With bits=0 the top corner P(0.15, 0.15) lies at y 3.45.
  int oy = bits >= 12 ? 0 : bits >= 4 ? 1 : 3;
  Box b = opaqueBounds(full);
  // The crop keeps everything up to the right and bottom of the drawn lines, measured from the
  // offsets. The minimum of 2 x 2 stops an empty or tiny result.
  int w = std::max(2, b.x + b.w - ox), h = std::max(2, b.y + b.h - oy);
  return crop(full, ox, oy, w, h);
}

// One animation frame of a fan: a skewed disc with four blades, for the left or right face of a case.
Image fanFrame(int shape, const std::string& look, int frame) {
  Image img(12, 14);
  // skew shears the disc vertically as x changes, so the disc lies flat on a slanted face of the
  // case.
  float skew = shape % 2 == 0 ? -0.5f : 0.5f;  // even shapes sit on right-hand faces, odd on left-hand ones
  float rx = 5.2f, ry = 6.2f;
  // Shapes 2 and 3 are larger discs. Shapes 4 and 5 keep the width but are flatter.
  if (shape == 2 || shape == 3) {
    rx = 5.6f;
    ry = 6.6f;
  } else if (shape == 4 || shape == 5) {
    ry = 4.5f;
  }
  float cx = 6, cy = 7;
  // Blades repeat every quarter turn, so the next frame, frame 4 at 90 degrees, would match frame
  // 0. Four frames therefore loop without a jump.
  float rot = frame * 0.3927f;  // 22.5 degrees a frame, a quarter turn over four frames
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // u is the horizontal offset from the centre. v removes the shear, so the disc test below
      // works on an upright ellipse.
      float u = x + 0.5f - cx, v = (y + 0.5f - cy) - skew * u;
      float nu = u / rx, nv = v / ry;
      float r = std::sqrt(nu * nu + nv * nv);
      // Pixels outside the ellipse are skipped and keep whatever the new image holds.
      if (r > 1) continue;
      float a = std::atan2(nv, nu) + rot;
      // Adding 62.8318 (ten full turns) keeps the argument of fmod positive. atan2 is at least -pi
      // and rot at most about 1.18, so the sum stays positive. blade is the position inside the
      // blade's quarter-turn sector, from 0 to 1.
      float blade = std::fmod(a + 62.8318f, 1.5707963f) / 1.5707963f;
      // The first 55 percent of each sector is blade. Nothing inside the hub radius of 0.22 counts
      // as blade.
      bool onBlade = blade < 0.55f && r > 0.22f;
      Rgba c;
      if (look == "_rainbow_") {
        // The hue follows the pixel's angle and shifts by 1/16 of the colour wheel per frame, so
        // the colours shift as the fan turns.
        c = onBlade ? hueColour((std::atan2(nv, nu) + 3.14159f) / 6.2832f + frame * 0.0625f) : rgb(40, 40, 46);
      } else if (look == "_glow_") {
        c = onBlade ? rgb(255, 255, 255) : r > 0.85f ? rgb(235, 235, 235) : rgb(120, 120, 120);
      } else {
        c = onBlade ? rgb(210, 210, 210) : rgb(90, 90, 90);
      }
      // The rim and hub colours are applied last and override the blade colours near the edge and
      // the centre.
      if (r > 0.86f) c = look == "_rainbow_" ? rgb(70, 70, 80) : rgb(170, 170, 170);
      if (r < 0.22f) c = rgb(200, 200, 200);
      img.set(x, y, c);
    }
  return img;
}

Image phoneFrame(int w, int h, int part) {
  Image img(w, h);
  Rgba body = rgb(34, 36, 44);
  if (part == 0) {  // top: rounded top corners, speaker and camera
    // The rounded rectangle runs 20 pixels past the bottom of the image. Only the top corners stay
    // rounded; the lower ones fall outside.
    fillRoundRect(img, 0, 0, (float)w, h + 20.0f, 26, body);
    fillRoundRect(img, w / 2.0f - 30, 20, 60, 6, 3, rgb(70, 74, 86));
    fillEllipse(img, w / 2.0f + 46, 23, 4, 4, rgb(50, 70, 110));
    // A dark 4-pixel strip along the bottom, between 20-pixel margins, marks the top edge of the
    // display.
    fillRect(img, 20, h - 4, w - 40, 4, rgb(10, 10, 14));
  } else if (part == 1) {  // bottom: close-button area and home bar
    // Mirrors the top piece: the rectangle starts 20 pixels above the image, so only the bottom
    // corners are rounded.
    fillRoundRect(img, 0, -20, (float)w, h + 20.0f, 26, body);
    // The display reaches 29 pixels into this piece between the 20-pixel side bezels: keep it clear there.
    constexpr int kDisplayReach = 29, kBezel = 20;
    // Every pixel of the display's reach is set to fully transparent, clearing what the body fill
    // drew there.
    for (int y = 0; y < kDisplayReach; ++y)
      for (int x = kBezel; x < w - kBezel; ++x) img.set(x, y, Rgba{0, 0, 0, 0});
    fillRect(img, kBezel, kDisplayReach, w - 2 * kBezel, 4, rgb(10, 10, 14));
    fillRoundRect(img, w / 2.0f - 40, h - 22.0f, 80, 6, 3, rgb(90, 94, 106));
  } else {  // sides: plain bezel with an edge highlight
    fillRect(img, 0, 0, w, h, body);
    // The left piece (part 2) gets a light line at x=1 and a dark 2-pixel edge on its right, next
    // to the display. Any other part is mirrored.
    fillRect(img, part == 2 ? 1 : w - 2, 0, 1, h, rgb(70, 74, 86));
    fillRect(img, part == 2 ? w - 2 : 0, 0, 2, h, rgb(10, 10, 14));
  }
  return img;
}

Image appIcon(const std::string& app) {
  Image img(88, 88);
  // An app name not in this list keeps the grey base and gets no symbol.
  const std::vector<std::pair<std::string, Rgba>> colours = {{"Alerts", rgb(230, 80, 60)}, {"Bank", rgb(40, 150, 90)},
                                                            {"Bills", rgb(230, 160, 40)}, {"IM", rgb(60, 150, 230)},
                                                            {"News", rgb(120, 120, 140)}, {"XO", rgb(150, 80, 200)}};
  Rgba c = rgb(128, 128, 128);
  for (auto& [n, col] : colours)
    if (n == app) c = col;
  fillRoundRect(img, 4, 4, 80, 80, 18, [&](int, int y) { return mix(shade(c, 1.3f), shade(c, 0.8f), y / 88.0f); });
  Rgba w = kWhite;
  if (app == "Alerts") {
    fillPolygon(img, {{44, 18}, {60, 30}, {62, 56}, {68, 62}, {20, 62}, {26, 56}, {28, 30}}, w);
    fillEllipse(img, 44, 66, 6, 5, w);
  } else if (app == "Bank") {
    fillPolygon(img, {{18, 34}, {44, 18}, {70, 34}}, w);
    for (int i = 0; i < 4; ++i) fillRect(img, 23 + i * 12, 38, 6, 22, w);
    fillRect(img, 18, 62, 52, 6, w);
  } else if (app == "Bills") {
    fillRect(img, 24, 16, 40, 56, w);
    for (int i = 0; i < 5; ++i) fillRect(img, 30, 26 + i * 8, i == 4 ? 14 : 28, 3, rgb(150, 110, 30));
  } else if (app == "IM") {
    fillRoundRect(img, 16, 20, 56, 38, 12, w);
    fillPolygon(img, {{28, 54}, {40, 54}, {24, 70}}, w);
    // The dots are drawn in the app's own colour, so they show through the white bubble.
    for (int i = 0; i < 3; ++i) fillEllipse(img, 32.0f + i * 12, 39, 4, 4, c);
  } else if (app == "News") {
    fillRect(img, 16, 20, 56, 48, w);
    fillRect(img, 22, 26, 44, 8, rgb(60, 60, 70));
    fillRect(img, 22, 40, 20, 20, rgb(160, 160, 175));
    for (int i = 0; i < 4; ++i) fillRect(img, 46, 40 + i * 6, 20, 3, rgb(90, 90, 100));
  } else if (app == "XO") {
    // Two vertical and two horizontal grid lines, at offsets 35 and 52. This makes three cells
    // about 17 pixels wide.
    for (int i = 1; i < 3; ++i) {
      fillRect(img, 18 + i * 17, 18, 3, 52, w);
      fillRect(img, 18, 18 + i * 17, 52, 3, w);
    }
    // The X, O, X marks run along the diagonal, at cell centres 27, 44 and 61.
    drawTextCentred(img, "X", 14, true, w, 27, 27);
    drawTextCentred(img, "O", 14, true, w, 44, 44);
    drawTextCentred(img, "X", 14, true, w, 61, 61);
  }
  return img;
}

Image boardTile(const std::string& kind) {
  Image img(32, 32);
  // Any kind containing "win" is gold, unless it is exactly "tileHover", which is checked first.
  bool win = kind.find("win") != std::string::npos;
  Rgba base = kind == "tileHover" ? rgb(220, 235, 255) : win ? rgb(255, 225, 110) : rgb(236, 236, 240);
  fillRect(img, 0, 0, 32, 32, rgb(150, 156, 170));
  fillRect(img, 1, 1, 30, 30, base);
  // The prefix test covers both "tileX" and "tileXwin"; the same holds for O below.
  if (kind.rfind("tileX", 0) == 0) {
    drawThickLine(img, 8, 8, 24, 24, 3.5f, rgb(210, 50, 50));
    drawThickLine(img, 24, 8, 8, 24, 3.5f, rgb(210, 50, 50));
  } else if (kind.rfind("tileO", 0) == 0) {
    fillEllipse(img, 16, 16, 9, 9, rgb(40, 90, 200));
    // The O is a ring: the inner disc is filled again with the tile's base colour.
    fillEllipse(img, 16, 16, 5.5f, 5.5f, base);
  }
  return img;
}

Image achievement(const std::string& key) {
  Image img(64, 64);
  // "locked" is a fixed padlock on grey and returns early. Every other key gets a coloured star
  // badge.
  if (key == "locked") {
    fillRoundRect(img, 2, 2, 60, 60, 10, rgb(60, 62, 68));
    fillRoundRect(img, 18, 30, 28, 22, 4, rgb(150, 150, 156));
    // Three outlines of slightly shrinking radius thicken the shackle. The fill below then covers
    // its lower half with the body's top.
    for (int i = 0; i < 3; ++i) strokeEllipse(img, 32, 29, 9.0f - i * 0.5f, 11.0f - i * 0.5f, rgb(150, 150, 156));
    fillRect(img, 18, 30, 28, 10, rgb(150, 150, 156));
    fillEllipse(img, 32, 40, 3, 3, rgb(60, 62, 68));
    return img;
  }
  uint32_t h = 0;
  // A string hash in unsigned 32-bit arithmetic that wraps on overflow. The same key always gets
  // the same hue, though two keys can share one.
  for (char ch : key) h = h * 31 + static_cast<uint8_t>(ch);
  Rgba c = hueColour((h % 360) / 360.0f, 0.6f, 0.85f);
  fillStar(img, 32, 32, 31, 26, 12, shade(c, 0.6f));
  fillEllipse(img, 32, 32, 24, 24, [&](int, int y) { return mix(shade(c, 1.3f), shade(c, 0.8f), y / 64.0f); });
  fillEllipse(img, 32, 32, 19, 19, rgb(30, 30, 40, 90));
  // The text size follows the key length: up to 3 characters get 14 (for example "EU"), 4 get 12
  // ("KING"), and longer keys get 9 ("BOSON", "NATINT").
  int size = key.size() <= 3 ? 14 : key.size() <= 4 ? 12 : 9;
  drawTextCentred(img, key, size, true, kGold, 32, 32, true);
  return img;
}

}  // namespace

// A small head-and-shoulders portrait.
Image portrait(int size, Rgba background, Rgba skin, Rgba hair, int hairStyle, Rgba shirt, int accessory) {
  Image img(size, size);
  // Coordinates are designed on a 50-pixel square and scaled by s. A size of 50 gives s=1.
  float s = size / 50.0f;
  fillRoundRect(img, 0, 0, (float)size, (float)size, 6 * s, [&](int, int y) { return mix(shade(background, 1.2f), shade(background, 0.8f), y / (float)size); });
  fillEllipse(img, 25 * s, 52 * s, 20 * s, 16 * s, shirt);
  // The neck is a skin-toned square. Its int casts can make it a pixel off at sizes other than 50.
  fillRect(img, (int)(21 * s), (int)(30 * s), (int)(8 * s), (int)(8 * s), shade(skin, 0.85f));
  // Long hair is drawn before the face so that it shows only behind and beside it.
  if (hairStyle == 2) fillEllipse(img, 25 * s, 26 * s, 13 * s, 15 * s, hair);  // long hair behind
  fillEllipse(img, 25 * s, 22 * s, 10 * s, 12 * s, skin);
  fillEllipse(img, 21 * s, 21 * s, 1.4f * s, 1.6f * s, rgb(30, 30, 40));
  fillEllipse(img, 29 * s, 21 * s, 1.4f * s, 1.6f * s, rgb(30, 30, 40));
  drawLine(img, 22 * s, 28 * s, 28 * s, 28 * s, shade(skin, 0.6f));
  // Styles 1 and 2 add a top of hair over the forehead. Style 3 is a flat crew cut. Style 0 and
  // other values draw no top hair.
  if (hairStyle == 1 || hairStyle == 2) fillEllipse(img, 25 * s, 13 * s, 11 * s, 6 * s, hair);
  if (hairStyle == 3) fillRect(img, (int)(15 * s), (int)(8 * s), (int)(20 * s), (int)(5 * s), hair);  // crew cut
  if (accessory == 1) {  // glasses
    strokeEllipse(img, 21 * s, 21 * s, 3.5f * s, 2.8f * s, rgb(20, 20, 20));
    strokeEllipse(img, 29 * s, 21 * s, 3.5f * s, 2.8f * s, rgb(20, 20, 20));
  } else if (accessory == 2) {  // police cap
    fillRect(img, (int)(14 * s), (int)(8 * s), (int)(22 * s), (int)(6 * s), rgb(30, 40, 90));
    fillRect(img, (int)(12 * s), (int)(13 * s), (int)(26 * s), (int)(2 * s), rgb(20, 20, 30));
    fillEllipse(img, 25 * s, 10 * s, 2 * s, 2 * s, kGold);
  } else if (accessory == 3) {  // hood and mask
    // The hood covers the whole head, a pale oval forms the mask, and the eyes are drawn again
    // over the mask in ink.
    fillEllipse(img, 25 * s, 20 * s, 14 * s, 16 * s, rgb(30, 32, 36));
    fillEllipse(img, 25 * s, 23 * s, 9 * s, 10 * s, rgb(230, 230, 230));
    fillEllipse(img, 21 * s, 21 * s, 2 * s, 1.5f * s, kInk);
    fillEllipse(img, 29 * s, 21 * s, 2 * s, 1.5f * s, kInk);
  } else if (accessory == 4) {  // beard
    fillEllipse(img, 25 * s, 29 * s, 8 * s, 5 * s, hair);
  } else if (accessory == 5) {  // headscarf
    // The scarf oval is followed by a smaller face oval drawn over it, leaving the scarf as a
    // frame. A red band crosses the forehead.
    fillEllipse(img, 25 * s, 17 * s, 13 * s, 12 * s, rgb(240, 240, 240));
    fillEllipse(img, 25 * s, 23 * s, 9 * s, 10 * s, skin);
    fillRect(img, (int)(15 * s), (int)(14 * s), (int)(20 * s), (int)(2 * s), rgb(200, 40, 40));
  }
  return img;
}

void drawPackInterface(AtlasBuilder& atlas) {
  {
    // A plain 8 x 8 white square.
    Image w(8, 8);
    fillRect(w, 0, 0, 8, 8, kWhite);
    atlas.add("whiteBox", w);
  }
  atlas.add("logoWhite", logoWhite());
  atlas.add("logoText", logoText());
  atlas.add("logoHW", logoHW());
  atlas.add("logoFan", logoFan());
  {
    Image back(68, 68);
    fillRoundRect(back, 1, 1, 66, 66, 6, [&](int, int y) { return mix(rgb(70, 78, 96), rgb(44, 50, 64), y / 68.0f); });
    strokeRect(back, 3, 3, 62, 62, rgb(96, 106, 128, 120));
    atlas.add("ItemBack", back);
    Image cur(78, 78);
    // Three nested outlines stepping 1 pixel inward, with alpha 255, 195 and 135 from the outside
    // in.
    for (int i = 0; i < 3; ++i) strokeRect(cur, 2 + i, 2 + i, 74 - 2 * i, 74 - 2 * i, rgb(255, 220, 80, 255 - i * 60));
    atlas.add("shopCursor", cur);
    Image pb(100, 100);
    fillRoundRect(pb, 0, 0, 100, 100, 10, [&](int, int y) { return mix(rgb(120, 160, 210), rgb(60, 80, 120), y / 100.0f); });
    fillEllipse(pb, 50, 86, 30, 8, rgb(0, 0, 0, 60));
    atlas.add("personBack100", pb);
  }
  // The jail card uses the prison-bar scene and no title.
  atlas.add("jail", pictureCard(300, 180, rgb(80, 84, 96), rgb(60, 60, 66), "", 1));
  atlas.add("secret", secretPicture(300, 180));
  {
    Image uc(24, 24);
    fillPolygon(uc, {{12, 1}, {23, 21}, {1, 21}}, rgb(250, 200, 30));
    strokePolygon(uc, {{12, 1}, {23, 21}, {1, 21}}, rgb(60, 40, 0));
    drawThickLine(uc, 8, 16, 15, 8, 2.5f, rgb(60, 40, 0));
    fillEllipse(uc, 16, 7, 2.5f, 2.5f, rgb(60, 40, 0));
    atlas.add("underconstruction", uc);
  }
  {
    Image dust(300, 150);
    fillRoundRect(dust, 0, 0, 300, 150, 8, rgb(36, 40, 52));
    // For each column, t runs from 0 to 1. The curve height is 110(1 - e^(-3t)): at t=0 it is 0
    // (y=130), and at t=1 it is about 104.5, giving y=25.
    for (int x = 20; x < 290; ++x) {
      float t = (x - 20) / 270.0f;
      int y = static_cast<int>(130 - 110 * (1 - std::exp(-3 * t)));
      // The area under the curve is filled semi-transparent, and a 2-pixel bright line marks the
      // curve itself.
      fillRect(dust, x, y, 1, 130 - y, rgb(170, 140, 90, 160));
      fillRect(dust, x, y, 1, 2, rgb(240, 200, 120));
    }
    drawLine(dust, 20, 130, 290, 130, rgb(200, 200, 210));
    drawLine(dust, 20, 10, 20, 130, rgb(200, 200, 210));
    atlas.add("dust", dust);
  }
  const std::vector<std::pair<std::string, std::string>> wins = {{"win", "Well done!"}, {"winNA", "North America"},
                                                                 {"winLA", "Latin America"}, {"winEE", "Eastern Europe"},
                                                                 {"winME", "Middle East"}, {"winAsia", "Asia"},
                                                                 {"winAfrica", "Africa"}, {"winAus", "Australia"}};
  int wi = 0;
  // Card wi gets a sky hue of 0.55 + 0.06 wi and a ground hue of 0.3 - 0.03 wi. The eight cards
  // run from 0.55 to 0.97 for the sky and 0.30 to 0.09 for the ground.
  for (auto& [name, title] : wins) {
    Rgba sky = hueColour(0.55f + wi * 0.06f, 0.45f, 0.8f);
    atlas.add(name, pictureCard(400, 180, sky, hueColour(0.3f - wi * 0.03f, 0.5f, 0.5f), title, 3));
    ++wi;
  }

  // HUD window buttons (52 x 52), each with hover and pressed looks.
  for (int i = 0; i < 8; ++i)
    for (int state = 0; state < 3; ++state) {
      // State 0 is normal, 1 hover and 2 pressed. The names come out as, for example,
      // "buttons/coins", "buttons/coins-hover" and "buttons/coins-press".
      Image b(52, 52);
      drawButtonBase(b, kHudColour[i], state, 9);
      drawHudSymbol(b, kHud[i], state == 2 ? 1.0f : 0.0f);
      std::string name = std::string("buttons/") + kHud[i] + (state == 1 ? "-hover" : state == 2 ? "-press" : "");
      atlas.add(name, b);
    }
  // Speed buttons: pause, then one to four arrows.
  for (int sp = 0; sp <= 4; ++sp)
    for (int state = 0; state < 3; ++state) {
      Image b(38, 30);
      drawButtonBase(b, sp == 0 ? rgb(160, 70, 60) : rgb(70, 90, 120), state, 5);
      float dy = state == 2 ? 1.0f : 0.0f;
      if (sp == 0) {
        // Two pause bars, which move down a pixel when pressed.
        fillRect(b, 13, 8 + (int)dy, 4, 14, kWhite);
        fillRect(b, 21, 8 + (int)dy, 4, 14, kWhite);
      } else {
        // Arrows are 7 pixels apart and 8 wide, centred on x=19 of the 38-pixel button. For sp=2,
        // total is 14, the arrows start at x=12 and x=19, and they cover 12 to 27.
        float w = 7, total = sp * w;
        for (int k = 0; k < sp; ++k) {
          float x = 19 - total / 2 + k * w;
          fillPolygon(b, {{x, 8 + dy}, {x + 8, 15 + dy}, {x, 22 + dy}}, kWhite);
        }
      }
      // The names are "buttons/speed0x" to "buttons/speed4x", with an "h" or "p" suffix for hover
      // and pressed.
      std::string name = "buttons/speed" + std::to_string(sp) + "x" + (state == 1 ? "h" : state == 2 ? "p" : "");
      atlas.add(name, b);
    }
  // Layer-toggle backgrounds and icons.
  for (int state = 0; state < 3; ++state) {
    Image b(28, 28);
    drawButtonBase(b, rgb(60, 70, 90), state, 5);
    // One shared base per state. The white icons below are drawn separately and placed over these
    // bases.
    atlas.add(state == 0 ? "icons/button" : state == 1 ? "icons/hover" : "icons/pressed", b);
  }
  for (const char* ic : {"chair", "db", "degree", "dust", "empty", "hash", "heat", "noise", "percent", "person", "shade",
                         "tile", "walls", "zoomdouble", "zoomquad", "zoomsingle", "zoomtriple"})
    atlas.add(std::string("icons/") + ic, layerIcon(ic));

  // Job icons over people.
  const JobIcon jobs[] = {{"underconC", rgb(230, 150, 40), "C"}, {"underconG", rgb(120, 120, 130), "G"},
                          {"underconH", rgb(150, 100, 60), "H"}, {"underconM", rgb(60, 130, 210), "M"},
                          {"underconR", rgb(150, 80, 210), "R"}, {"underconS", rgb(230, 120, 30), "S"},
                          {"underconW", rgb(40, 160, 220), "W"}, {"underconZ", rgb(70, 80, 150), "Z"}};
  // Each badge is 29 pixels, in the job's colour with its letter in white.
  for (const JobIcon& j : jobs) atlas.add(j.name, badge(29, j.colour, j.letter, kWhite));
  for (const char* seg : {"cursor-down", "cursor-left", "cursor-left-partial", "cursor-right", "cursor-right-partial", "cursor-up"})
    atlas.add(seg, cursorSegment(seg));

  // Floors.
  for (const char* code : {"A1", "B1", "C4", "D1", "D2", "E2", "G1", "H1", "K3", "O5", "S4", "V1", "V2"})
    atlas.add(std::string("tiles/") + code, floorTile(code));
  {
    // White, so the colour modulation shows the overlay colour as it is; its lower edges are a little
    // darker, so a tinted floor still shows its tile grid and reads as a floor.
    Image t(48, 23);
    fillTileDiamond(t, [](int x, int y) {
      float px = x + 0.5f, py = y + 0.5f;
      // The same u and v as floorTile. Values past 0.94 are the lower-left and lower-right sides
      // of the diamond.
      float u = (py / 11.5f - (px - 24) / 24) / 2, v = (py / 11.5f + (px - 24) / 24) / 2;
      return u > 0.94f || v > 0.94f ? rgb(212, 212, 212) : kWhite;
    });
    atlas.add("tiles/tile", t);
  }
  // Sixteen outlines, one for each combination of the four neighbour bits. Each is stored under
  // "tiles/object" followed by its bit value.
  for (int bits = 0; bits < 16; ++bits) atlas.add("tiles/object" + std::to_string(bits), objectOutline(bits));

  // Fans.
  for (int shape = 0; shape < 6; ++shape)
    for (const char* look : {"_plain_", "_glow_", "_rainbow_"})
      for (int f = 0; f < 4; ++f)
        atlas.add("fans/type" + std::to_string(shape) + look + std::to_string(f), fanFrame(shape, look, f));

  // Phone.
  atlas.add("phone/phone-top", phoneFrame(373, 50, 0));
  // The side pieces are 20 pixels wide, the same as the bottom piece's kBezel of 20.
  atlas.add("phone/phone-bottom", phoneFrame(373, 80, 1));
  atlas.add("phone/phone-left", phoneFrame(20, 64, 2));
  atlas.add("phone/phone-right", phoneFrame(20, 64, 3));
  for (const char* app : {"Alerts", "Bank", "Bills", "IM", "News", "XO"}) atlas.add(std::string("phone/app") + app, appIcon(app));
  {
    Image pill(25, 25);
    // A red disc with a lighter translucent ellipse above its centre as a highlight.
    fillEllipse(pill, 12.5f, 12.5f, 12.5f, 12.5f, rgb(220, 40, 40));
    fillEllipse(pill, 12.5f, 10, 9, 7, rgb(240, 90, 90, 120));
    atlas.add("phone/pillRed", pill);
  }
  atlas.add("phone/alertError", badge(24, rgb(210, 50, 50), "x", kWhite));
  atlas.add("phone/alertInfo", badge(24, rgb(50, 120, 220), "i", kWhite));
  {
    Image warn(24, 24);
    // A dark triangle, then a yellow one inset about 2 pixels, leaving a dark border.
    fillPolygon(warn, {{12, 1}, {23.5f, 22}, {0.5f, 22}}, rgb(120, 90, 0));
    fillPolygon(warn, {{12, 3}, {21.5f, 21}, {2.5f, 21}}, rgb(250, 200, 30));
    drawTextCentred(warn, "!", 13, true, kInk, 12, 14);
    atlas.add("phone/alertWarn", warn);
  }
  for (const char* t : {"tile", "tileHover", "tileO", "tileOwin", "tileX", "tileXwin"}) atlas.add(std::string("phone/") + t, boardTile(t));
  // The fields map onto portrait's parameters: style is the hair style and acc the accessory.
  struct Contact {
    const char* name;
    Rgba bg, skin, hair;
    int style;
    Rgba shirt;
    int acc;
  };
  const Contact contacts[] = {
      {"anna", rgb(200, 120, 150), rgb(240, 205, 180), rgb(200, 150, 60), 2, rgb(200, 60, 90), 0},
      {"anon", rgb(60, 60, 70), rgb(200, 200, 200), rgb(40, 40, 40), 0, rgb(50, 50, 56), 3},
      {"boris", rgb(120, 140, 170), rgb(235, 200, 175), rgb(90, 60, 40), 3, rgb(60, 70, 90), 4},
      {"cop", rgb(70, 90, 150), rgb(220, 180, 150), rgb(40, 30, 20), 3, rgb(30, 40, 90), 2},
      {"doc", rgb(160, 200, 200), rgb(230, 195, 170), rgb(150, 150, 150), 1, rgb(240, 240, 240), 1},
      {"docME", rgb(160, 190, 170), rgb(190, 140, 100), rgb(30, 25, 20), 1, rgb(240, 240, 240), 1},
      {"fiona", rgb(170, 200, 120), rgb(245, 210, 190), rgb(190, 80, 40), 2, rgb(60, 140, 80), 0},
      {"fish", rgb(60, 130, 200), rgb(250, 160, 60), rgb(250, 160, 60), 0, rgb(40, 100, 170), 0},
      {"hacker", rgb(20, 60, 30), rgb(200, 200, 200), rgb(20, 20, 20), 0, rgb(30, 30, 30), 3},
      {"mefisto", rgb(120, 30, 30), rgb(220, 150, 130), rgb(20, 10, 10), 1, rgb(40, 10, 10), 4},
      {"mike", rgb(150, 170, 200), rgb(225, 185, 150), rgb(110, 80, 50), 1, rgb(60, 110, 180), 0},
      {"pops", rgb(180, 160, 120), rgb(230, 190, 160), rgb(220, 220, 220), 3, rgb(110, 90, 60), 1},
      {"sheikh", rgb(200, 180, 130), rgb(185, 135, 95), rgb(30, 25, 20), 0, rgb(245, 245, 245), 5},
      {"sister", rgb(200, 150, 200), rgb(150, 100, 70), rgb(20, 15, 10), 2, rgb(230, 160, 40), 0},
      {"wei", rgb(190, 90, 80), rgb(235, 205, 165), rgb(15, 15, 20), 1, rgb(40, 40, 50), 1},
  };
  for (const Contact& c : contacts) {
    Image p = portrait(50, c.bg, c.skin, c.hair, c.style, c.shirt, c.acc);
    // The "fish" entry throws away its portrait and draws a fish on the plain background instead:
    // body, tail and eye.
    if (std::string(c.name) == "fish") {
      p = Image(50, 50);
      fillRoundRect(p, 0, 0, 50, 50, 6, c.bg);
      fillEllipse(p, 24, 25, 15, 9, rgb(250, 150, 50));
      fillPolygon(p, {{37, 25}, {47, 16}, {47, 34}}, rgb(240, 120, 40));
      fillEllipse(p, 16, 23, 2.5f, 2.5f, kInk);
    }
    atlas.add(std::string("phone/") + c.name, p);
  }
  // Eighteen badges, the last of which is the special "locked" picture.
  for (const char* a : {"AFRICA", "ASIA", "AU", "BOSON", "EE", "EU", "ICO", "KING", "LA", "ME", "MINER", "NA", "NATINT",
                        "RICH", "SERUM", "SHIFT", "SOLAR", "locked"})
    atlas.add(std::string("ach/") + a, achievement(a));
}
