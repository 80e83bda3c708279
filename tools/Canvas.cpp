// The rasteriser: filled polygons and ellipses, lines, gradients, blits and outlines on RGBA images.
#include "Canvas.h"

#include <algorithm>
#include <cmath>

// Draws into RGBA buffers stored four bytes per pixel, row after row, and every shape routine
// sends its pixels through Image::blend, so pixels outside the image are dropped and partial alpha
// is composited source-over. Fills take either a flat colour or a Shader called once per covered
// pixel; the flat-colour overloads wrap the colour in a constant lambda. The colour helpers clamp
// each channel to 0..255 and truncate floats. The post-passes outlineAlpha and speckle read the
// finished image and rewrite pixels with set, so they belong after the shapes are drawn.
static uint8_t clamp8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.0f); }

Rgba rgb(int r, int g, int b, int a) {
  return Rgba{static_cast<uint8_t>(std::clamp(r, 0, 255)), static_cast<uint8_t>(std::clamp(g, 0, 255)),
              static_cast<uint8_t>(std::clamp(b, 0, 255)), static_cast<uint8_t>(std::clamp(a, 0, 255))};
}

Rgba shade(Rgba c, float f) { return Rgba{clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f), c.a}; }

Rgba mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Rgba{clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t),
              clamp8(a.a + (b.a - a.a) * t)};
}

Rgba withAlpha(Rgba c, int a) {
  c.a = static_cast<uint8_t>(std::clamp(a, 0, 255));
  return c;
}

// Pixels start as all zero bytes, which is transparent black, even though a default Rgba has alpha
// 255.
Image::Image(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_ * 4, 0) {}

Rgba Image::get(int x, int y) const {
  // Reads outside the image return transparent black, so neighbour tests see the area past the
  // border as empty.
  if (x < 0 || y < 0 || x >= w || y >= h) return Rgba{0, 0, 0, 0};
  const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
  return Rgba{p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::blend(int x, int y, Rgba c) {
  // A colour with alpha 0 changes nothing, and an opaque one replaces the pixel outright without
  // the division below.
  if (x < 0 || y < 0 || x >= w || y >= h || c.a == 0) return;
  if (c.a == 255) {
    set(x, y, c);
    return;
  }
  Rgba d = get(x, y);
  float sa = c.a / 255.0f, da = d.a / 255.0f;
  // The output alpha is sa + da(1 − sa), and it is above zero because sa is at least 1/255 here;
  // for example sa 0.5 over da 1 gives 1.
  float oa = sa + da * (1 - sa);
  // Each channel is weighted by its alpha share and divided by oa, so the stored colour is not
  // premultiplied; the +0.5 rounds because clamp8 truncates.
  auto ch = [&](uint8_t s, uint8_t dd) { return clamp8((s * sa + dd * da * (1 - sa)) / oa + 0.5f); };
  set(x, y, Rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clamp8(oa * 255.0f + 0.5f)});
}

void fillRect(Image& img, int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) img.blend(i, j, c);
}

void strokeRect(Image& img, int x, int y, int w, int h, Rgba c) {
  if (w <= 0 || h <= 0) return;
  for (int i = x; i < x + w; ++i) {
    img.blend(i, y, c);
    // The h > 1 and w > 1 guards stop a one-pixel-high or one-pixel-wide rectangle from blending
    // the same pixel twice, which would deepen a translucent colour.
    if (h > 1) img.blend(i, y + h - 1, c);
  }
  for (int j = y + 1; j < y + h - 1; ++j) {
    img.blend(x, j, c);
    if (w > 1) img.blend(x + w - 1, j, c);
  }
}

void fillPolygon(Image& img, const std::vector<Pt>& pts, const Shader& shader) {
  if (pts.size() < 3) return;
  float minY = pts[0].y, maxY = pts[0].y;
  for (const Pt& p : pts) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Rows are clipped to the image before any scanning, so polygons far off-canvas cost nothing per
  // row.
  int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  int y1 = std::min(img.h - 1, static_cast<int>(std::ceil(maxY)));
  std::vector<float> xs;
  for (int y = y0; y <= y1; ++y) {
    // Each row is sampled at its pixel centre.
    float sy = y + 0.5f;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      const Pt& a = pts[i];
      const Pt& b = pts[(i + 1) % pts.size()];
      // An edge counts only when the scanline lies in its half-open range [lower y, upper y), so a
      // vertex shared by two edges is crossed once and a horizontal edge never; the pushed value
      // is where the edge crosses the scanline.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    // The sorted crossings pair into inside spans under the even-odd rule, and an odd leftover
    // crossing is ignored.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Pixel x is filled when its centre x + 0.5 lies in [xs[k], xs[k+1]); for crossings 2.3 and
      // 5.5 this gives xa = ceil(1.8) = 2 and xb = ceil(5.0) − 1 = 4.
      int xa = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5f)));
      int xb = std::min(img.w - 1, static_cast<int>(std::ceil(xs[k + 1] - 0.5f)) - 1);
      for (int x = xa; x <= xb; ++x) img.blend(x, y, shader(x, y));
    }
  }
}

void fillPolygon(Image& img, const std::vector<Pt>& pts, Rgba c) {
  fillPolygon(img, pts, [c](int, int) { return c; });
}

void drawLine(Image& img, float x0, float y0, float x1, float y1, Rgba c) {
  int ax = static_cast<int>(std::floor(x0)), ay = static_cast<int>(std::floor(y0));
  int bx = static_cast<int>(std::floor(x1)), by = static_cast<int>(std::floor(y1));
  // The walk uses an integer error term over the floored endpoints, with dy kept negative so that
  // err = dx + dy weighs both axes; both endpoints are drawn.
  int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
  int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  int err = dx + dy;
  while (true) {
    img.blend(ax, ay, c);
    if (ax == bx && ay == by) break;
    int e2 = 2 * err;
    // A diagonal move steps both x and y in the same pass.
    if (e2 >= dy) {
      err += dy;
      ax += sx;
    }
    if (e2 <= dx) {
      err += dx;
      ay += sy;
    }
  }
}

void drawThickLine(Image& img, float x0, float y0, float x1, float y1, float width, Rgba c) {
  float dx = x1 - x0, dy = y1 - y0;
  float len = std::sqrt(dx * dx + dy * dy);
  // Endpoints that nearly coincide have no direction for a normal, so a round dot of the line's
  // width is drawn instead.
  if (len < 0.001f) {
    fillEllipse(img, x0, y0, width / 2, width / 2, c);
    return;
  }
  // The unit normal is scaled to half the width; from (0,0) to (10,0) with width 4 it gives (0,2),
  // so the quad runs from y −2 to 2.
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  fillPolygon(img, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

void strokePolygon(Image& img, const std::vector<Pt>& pts, Rgba c) {
  for (size_t i = 0; i < pts.size(); ++i) {
    const Pt& a = pts[i];
    const Pt& b = pts[(i + 1) % pts.size()];
    drawLine(img, a.x, a.y, b.x, b.y, c);
  }
}

void fillEllipse(Image& img, float cx, float cy, float rx, float ry, const Shader& shader) {
  if (rx <= 0 || ry <= 0) return;
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Offsets are normalised by the radii, so a pixel is inside when its centre falls in the
      // unit circle.
      float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
      if (u * u + v * v <= 1.0f) img.blend(x, y, shader(x, y));
    }
}

void fillEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba c) {
  fillEllipse(img, cx, cy, rx, ry, [c](int, int) { return c; });
}

void strokeEllipse(Image& img, float cx, float cy, float rx, float ry, Rgba c) {
  // Sample count grows with the radii, 4 per unit of rx + ry, with at least 16; rx = ry = 10 gives
  // 80 points.
  int steps = std::max(16, static_cast<int>((rx + ry) * 4));
  for (int i = 0; i < steps; ++i) {
    float a = 6.2831853f * i / steps;
    img.blend(static_cast<int>(std::floor(cx + std::cos(a) * rx)), static_cast<int>(std::floor(cy + std::sin(a) * ry)), c);
  }
}

void fillGradientV(Image& img, int x, int y, int w, int h, Rgba top, Rgba bottom) {
  for (int j = 0; j < h; ++j) {
    // With t = j / (h − 1), the first row is exactly top and the last exactly bottom; a one-row
    // gradient uses top.
    Rgba c = mix(top, bottom, h > 1 ? static_cast<float>(j) / (h - 1) : 0.0f);
    for (int i = 0; i < w; ++i) img.blend(x + i, y + j, c);
  }
}

void blit(Image& dst, const Image& src, int x, int y) {
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) dst.blend(x + i, y + j, src.get(i, j));
}

void copyInto(Image& dst, const Image& src, int x, int y) {
  // Unlike blit, source pixels with alpha 0 also overwrite dst.
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) dst.set(x + i, y + j, src.get(i, j));
}

Image crop(const Image& src, int x, int y, int w, int h) {
  // Areas of the crop that fall outside src come out transparent, because get returns transparent
  // black there.
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(i, j, src.get(x + i, y + j));
  return out;
}

Box opaqueBounds(const Image& img) {
  // The start values are past any real pixel, so x1 staying −1 afterwards means no pixel had alpha
  // above zero.
  int x0 = img.w, y0 = img.h, x1 = -1, y1 = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.px[(static_cast<size_t>(y) * img.w + x) * 4 + 3] > 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return Box{};
  return Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void outlineAlpha(Image& img, Rgba c) {
  // Edges are judged on this copy, so pixels recoloured earlier in the pass do not create new
  // edges next to them.
  Image src = img;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (src.get(x, y).a < 128) continue;
      // An edge pixel has alpha of at least 128 and either a four-neighbour below 128 or a place
      // on the image border.
      bool edge = src.get(x - 1, y).a < 128 || src.get(x + 1, y).a < 128 || src.get(x, y - 1).a < 128 ||
                  src.get(x, y + 1).a < 128 || x == 0 || y == 0 || x == img.w - 1 || y == img.h - 1;
      // The pixel moves toward c by c.a / 255 while keeping its own alpha, because both ends of
      // the mix share that alpha.
      if (edge) img.set(x, y, mix(src.get(x, y), withAlpha(c, src.get(x, y).a), c.a / 255.0f));
    }
}

float hashNoise(uint32_t seed, int x, int y) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The low 16 bits are mapped linearly, so 0 gives −1 and 65535 gives 1.
  return (h & 0xFFFF) / 32767.5f - 1.0f;
}

void speckle(Image& img, uint32_t seed, float amp) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      Rgba c = img.get(x, y);
      if (c.a == 0) continue;
      // The factor is 1 ± amp, so amp 0.1 scales each channel by 0.9 to 1.1; transparent pixels
      // are skipped and alpha is kept.
      img.set(x, y, shade(c, 1.0f + amp * hashNoise(seed, x, y)));
    }
}
