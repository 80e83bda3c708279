// RGBA pixel buffers and the small rasteriser the art generators draw with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

Rgba rgb(int r, int g, int b, int a = 255);
// Multiplies the colour channels by f (clamped), keeping alpha.
Rgba shade(Rgba c, float f);
// Linear blend from a to b by t in 0..1.
Rgba mix(Rgba a, Rgba b, float t);
Rgba withAlpha(Rgba c, int a);

struct Pt {
  float x = 0, y = 0;
};

class Image {
public:
  Image() = default;
  Image(int w, int h);
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // RGBA, row after row

  Rgba get(int x, int y) const;
  void set(int x, int y, Rgba c);
  // Source-over blend of c onto the pixel (ignored outside the image).
  void blend(int x, int y, Rgba c);
  bool operator==(const Image& o) const { return w == o.w && h == o.h && px == o.px; }
};

using Shader = std::function<Rgba(int x, int y)>;

void fillRect(Image& img, int x, int y, int w, int h, Rgba c);
void strokeRect(Image& img, int x, int y, int w, int h, Rgba c);
// Scanline fill sampled at pixel centres (even-odd rule).
void fillPolygon(Image& img, const std::vector<Pt>& pts, Rgba c);
void fillPolygon(Image& img, const std::vector<Pt>& pts, const Shader& shader);
// Closed outline, one pixel wide.
void strokePolygon(Image& img, const std::vector<Pt>& pts, Rgba c);
void drawLine(Image& img, float x0, float y0, float x1, float y1, Rgba c);
void drawThickLine(Image& img, float x0, float y0, float x1, float y1, float width, Rgba c);
void fillEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba c);
void fillEllipse(Image& img, float cx, float cy, float rx, float ry, const Shader& shader);
void strokeEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba c);
// Vertical gradient over a rectangle.
void fillGradientV(Image& img, int x, int y, int w, int h, Rgba top, Rgba bottom);
// Draws src onto dst with its top-left at (x, y), blending.
void blit(Image& dst, const Image& src, int x, int y);
// Copies src over dst pixels (no blending).
void copyInto(Image& dst, const Image& src, int x, int y);
Image crop(const Image& src, int x, int y, int w, int h);
// Smallest rectangle holding every pixel with alpha > 0; w = 0 when the image is empty.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};
Box opaqueBounds(const Image& img);
// Darkens the outer edge of every opaque area by one pixel: a cheap outline.
void outlineAlpha(Image& img, Rgba c);
// Deterministic per-pixel noise in -1..1 from a seed and a position.
float hashNoise(uint32_t seed, int x, int y);
// Adds a speckle of amplitude amp (0..1) to every opaque pixel.
void speckle(Image& img, uint32_t seed, float amp);
