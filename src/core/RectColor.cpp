// Rectangle and colour helpers.
#include "core/RectColor.h"

#include "core/Trace.h"

#include <cmath>

namespace {
// Truncates toward zero into a byte; values beyond the byte's range stop at its ends.
Uint8 toByte(double value) {
  // Written as !(value > 0) so that not-a-number also gives 0.
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  return static_cast<Uint8>(value);
}

// The shared palette of the overlay views, by an index from 0 to 80.
void paletteColor(double v, SDL_Color& color) {
  // The red channel spans about 1 to 255; green and blue span about -1 to 199, and toByte stops
  // their lowest values at 0.
  double s = (v + 3100) * 0.2 * 0.3;
  color.r = toByte(std::sin(s) * 127 + 128);
  color.g = toByte(std::sin(s + 2) * 100 + 99);
  color.b = toByte(std::sin(s + 3.3) * 100 + 99);
}
}  // namespace

void setRect(SDL_Rect& rect, int x, int y, int w, int h) {
  TRACE("setRect");
  rect.x = x;
  rect.y = y;
  rect.w = w;
  rect.h = h;
}

void growRect(SDL_Rect& rect, int n) {
  TRACE("growRect");
  rect.x -= n;
  rect.y -= n;
  rect.w += 2 * n;
  rect.h += 2 * n;
}

void scaleRect(SDL_Rect& rect, float factor) {
  TRACE("scaleRect");
  // Truncates toward zero; width 10 with factor 1.5 gives 15, and x moves left by (15 - 10) / 2 =
  // 2, so the odd extra pixel goes to the right.
  int w = static_cast<int>(static_cast<float>(rect.w) * factor);
  rect.x -= (w - rect.w) / 2;
  rect.w = w;
  int h = static_cast<int>(static_cast<float>(rect.h) * factor);
  rect.y -= (h - rect.h) / 2;
  rect.h = h;
}

void setColor(SDL_Color& color, int r, int g, int b, int a) {
  TRACE("setColor");
  // The casts keep the low 8 bits (256 becomes 0) rather than stopping at 255 as toByte does.
  color.r = static_cast<Uint8>(r);
  color.g = static_cast<Uint8>(g);
  color.b = static_cast<Uint8>(b);
  color.a = static_cast<Uint8>(a);
}

uint32_t packColor(int r, int g, int b, int a) {
  TRACE("packColor");
  return (static_cast<uint32_t>(r) & 0xFFu) | ((static_cast<uint32_t>(g) & 0xFFu) << 8) |
         ((static_cast<uint32_t>(b) & 0xFFu) << 16) | ((static_cast<uint32_t>(a) & 0xFFu) << 24);
}

void cycleColor(SDL_Color& color, double f1, double f2, double f3, double p1, double p2, double p3,
                double centre, double width, double t) {
  TRACE("cycleColor");
  // The amplitude is at most centre, so the low end stays at or above 0, and at most 255 - centre;
  // centre 200 with width 100 gives 100, then 55, so each channel runs from 145 to 255.
  double amplitude = centre < width ? centre : width;
  if (centre + amplitude > 255) amplitude = 255 - centre;
  color.r = toByte(std::sin(f1 * t + p1) * amplitude + centre);
  color.g = toByte(std::sin(f2 * t + p2) * amplitude + centre);
  color.b = toByte(std::sin(f3 * t + p3) * amplitude + centre);
}

void getNoiseColor(double noise, SDL_Color& color) {
  TRACE("getNoiseColor");
  // Noise 30 gives 20; noise 10 gives -20, raised to 15; noise 70 gives 100, lowered to 80.
  double v = (noise - 20) * 2;
  if (v < 15) v = 15;
  if (v > 80) v = 80;
  paletteColor(v, color);
}

void getTemperatureColor(double temperature, SDL_Color& color) {
  TRACE("getTemperatureColor");
  int v;
  // Below 22 the index is the temperature plus 15, truncated, and not below 0 (10 gives 25, -20
  // gives 0); from 22 up, each 2 degrees adds 1 from 37 (22 gives 37, 50 gives 51), capped at 80
  // from 108 up.
  if (temperature < 22) {
    double shifted = temperature + 15;
    v = shifted < 0 ? 0 : static_cast<int>(shifted);
  } else {
    double scaled = (temperature - 22) * 0.5 + 37;
    v = scaled > 80 ? 80 : static_cast<int>(scaled);
  }
  paletteColor(v, color);
}
