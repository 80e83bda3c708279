// Bevelled buttons, badges and symbol shapes shared by the atlas pages.
#include "ArtKit.h"

#include <cmath>

#include "Text.h"

void fillRoundRect(Image& img, float x, float y, float w, float h, float r, const Shader& s) {
  // Visits every pixel the float rectangle touches. dx and dy are the pixel centre's distance
  // outside the rectangle shrunk by r on each side, so d is the distance to the nearest inner
  // corner point, and the pixel is drawn when d <= r.
  for (int j = static_cast<int>(std::floor(y)); j < static_cast<int>(std::ceil(y + h)); ++j)
    for (int i = static_cast<int>(std::floor(x)); i < static_cast<int>(std::ceil(x + w)); ++i) {
      float px = i + 0.5f, py = j + 0.5f;
      float dx = std::max(0.0f, std::max(x + r - px, px - (x + w - r)));
      float dy = std::max(0.0f, std::max(y + r - py, py - (y + h - r)));
      float d = std::sqrt(dx * dx + dy * dy);
      if (d <= r) {
        Rgba c = s(i, j);
        // The outermost pixel ring is faded by how far it reaches past the edge: with r = 6, a
        // pixel at d = 5.5 keeps half its alpha.
        if (d > r - 1) c.a = static_cast<uint8_t>(c.a * (r - d));
        img.blend(i, j, c);
      }
    }
}

void fillRoundRect(Image& img, float x, float y, float w, float h, float r, Rgba c) {
  fillRoundRect(img, x, y, w, h, r, [c](int, int) { return c; });
}

void drawButtonBase(Image& img, Rgba colour, int state, int radius) {
  // Hover lightens the colour by 1.25 and pressed darkens it to 0.8 before the bevel is drawn.
  Rgba base = state == 1 ? shade(colour, 1.25f) : state == 2 ? shade(colour, 0.8f) : colour;
  float w = static_cast<float>(img.w), h = static_cast<float>(img.h);
  // A dark rim, the whole rounded rectangle at 0.35 brightness, shows one pixel wide around the
  // inset face.
  fillRoundRect(img, 0, 0, w, h, static_cast<float>(radius), shade(base, 0.35f));
  // Top is light and bottom dark when idle or hovered; pressed swaps them so the face looks sunk.
  Rgba top = state == 2 ? shade(base, 0.85f) : shade(base, 1.25f);
  Rgba bottom = state == 2 ? shade(base, 1.1f) : shade(base, 0.8f);
  fillRoundRect(img, 1, 1, w - 2, h - 2, radius - 1.0f, [&](int, int y) { return mix(top, bottom, y / h); });
  // A thin highlight along the top edge (on the bottom edge when pressed).
  int hy = state == 2 ? img.h - 3 : 2;
  // The highlight skips the rounded corners by starting and ending one radius in from each side.
  for (int x = radius; x < img.w - radius; ++x) img.blend(x, hy, rgb(255, 255, 255, 60));
}

Image badge(int size, Rgba colour, const std::string& text, Rgba textColour) {
  Image img(size, size);
  float c = size / 2.0f;
  // A dark outer disc leaves a 1.5-pixel ring around the gradient face drawn over it.
  fillEllipse(img, c, c, c, c, shade(colour, 0.45f));
  fillEllipse(img, c, c, c - 1.5f, c - 1.5f, [&](int, int y) { return mix(shade(colour, 1.3f), shade(colour, 0.85f), y / (float)size); });
  // Text height scales as 9/16 of the badge size with a floor of 7: a 20-pixel badge gets 11.
  if (!text.empty()) drawTextCentred(img, text, std::max(7, size * 9 / 16), true, textColour, c, c, true);
  return img;
}

void fillStar(Image& img, float cx, float cy, float r1, float r2, int points, Rgba c, float rotation) {
  std::vector<Pt> pts;
  // 2 * points vertices, a half-step of pi / points apart, alternating between r1 at even indices
  // and r2 at odd ones; with the default rotation of -pi/2 the first r1 point lies straight above
  // the centre, since image rows grow downward.
  for (int i = 0; i < points * 2; ++i) {
    float a = rotation + 3.14159265f * i / points;
    float r = i % 2 ? r2 : r1;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  fillPolygon(img, pts, c);
}

void fillGear(Image& img, float cx, float cy, float r, Rgba c, Rgba hole) {
  std::vector<Pt> pts;
  const int teeth = 8;
  // Eight teeth of four vertices each: two at full radius form the tooth top, two at 0.75 r form
  // the gap.
  for (int i = 0; i < teeth * 4; ++i) {
    float a = 6.2831853f * i / (teeth * 4);
    float rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.75f;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  fillPolygon(img, pts, c);
  // The hole is painted over in the given colour, not cut out.
  fillEllipse(img, cx, cy, r * 0.32f, r * 0.32f, hole);
}

void fillBall(Image& img, float cx, float cy, float r, Rgba c) {
  fillEllipse(img, cx, cy, r, r, [&](int x, int y) {
    // Brightness falls with distance from a highlight point 0.35 r up and left of the centre: 1.3
    // times the colour there, 0.8 times at one radius away.
    float dx = (x + 0.5f - (cx - r * 0.35f)) / r, dy = (y + 0.5f - (cy - r * 0.35f)) / r;
    return shade(c, 1.3f - 0.5f * std::sqrt(dx * dx + dy * dy));
  });
}

Rgba hueColour(float hue, float sat, float val) {
  // Hue wraps, so 1.25 and -0.75 both act as 0.25.
  hue = hue - std::floor(hue);
  float h6 = hue * 6;
  // The hue circle is split into six sectors; in each, one channel is val, one is p and one ramps
  // via q or t. Example: hue 0.5 with full saturation and value gives sector 3, f = 0, and so (0,
  // 255, 255).
  int i = static_cast<int>(h6) % 6;
  float f = h6 - std::floor(h6);
  float p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
  float r = 0, g = 0, b = 0;
  switch (i) {
    case 0: r = val; g = t; b = p; break;
    case 1: r = q; g = val; b = p; break;
    case 2: r = p; g = val; b = t; break;
    case 3: r = p; g = q; b = val; break;
    case 4: r = t; g = p; b = val; break;
    default: r = val; g = p; b = q; break;
  }
  return rgb(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(b * 255));
}
