// Shaded isometric boxes and face quads.
#include "Iso.h"

std::vector<Pt> faceTop(const Iso& iso, float x0, float y0, float x1, float y1, float z) {
  return {iso.pt(x0, y0, z), iso.pt(x0, y1, z), iso.pt(x1, y1, z), iso.pt(x1, y0, z)};
}

std::vector<Pt> faceX(const Iso& iso, float x, float y0, float y1, float z0, float z1) {
  return {iso.pt(x, y0, z1), iso.pt(x, y1, z1), iso.pt(x, y1, z0), iso.pt(x, y0, z0)};
}

std::vector<Pt> faceY(const Iso& iso, float y, float x0, float x1, float z0, float z1) {
  return {iso.pt(x0, y, z1), iso.pt(x1, y, z1), iso.pt(x1, y, z0), iso.pt(x0, y, z0)};
}

// Only the +x face at x1, the +y face at y1 and the top at z1 are drawn, since the x0, y0 and
// bottom faces are hidden; the top is filled after the sides so its edges cover theirs.
void isoBox(Image& img, const Iso& iso, float x0, float y0, float z0, float x1, float y1, float z1, const BoxLook& look) {
  auto left = faceX(iso, x1, y0, y1, z0, z1);
  auto right = faceY(iso, y1, x0, x1, z0, z1);
  auto top = faceTop(iso, x0, y0, x1, y1, z1);
  // Faces get a gentle vertical gradient: lighter at the top edge.
  float topY = iso.pt(x1, y1, z1).y, botY = iso.pt(x1, y1, z0).y;
  // Makes one shader per side face, keeping that face's light f by value so the left and right
  // faces differ while sharing the same gradient.
  auto grad = [&](float f) {
    return [&, f](int, int y) {
      float t = botY > topY ? (y - topY) / (botY - topY) : 0.0f;
      return shade(look.colour, f * (1.06f - 0.14f * t));
    };
  };
  fillPolygon(img, left, grad(look.left));
  fillPolygon(img, right, grad(look.right));
  fillPolygon(img, top, shade(look.colour, look.top));
  if (look.outline) {
    Rgba o = shade(look.colour, look.outlineShade);
    o.a = 255;
    strokePolygon(img, left, o);
    strokePolygon(img, right, o);
    strokePolygon(img, top, o);
  }
}

// The inset moves the top and bottom corners in by inset and the side corners by twice that,
// keeping the 2:1 slope of the edges.
std::vector<Pt> tileDiamond(float inset) {
  return {{24.0f, 0.0f + inset}, {48.0f - 2 * inset, 11.5f}, {24.0f, 23.0f - inset}, {0.0f + 2 * inset, 11.5f}};
}

void fillTileDiamond(Image& img, const Shader& shader) {
  for (int y = 0; y < 23; ++y) {
    // Row 0 gives half 2 (x 22..25), row 11 gives 24 (the full 48 px), row 12 drops to 22 and row
    // 22 back to 2.
    int half = y <= 11 ? 2 * (y + 1) : 2 * (23 - y);
    for (int x = 24 - half; x < 24 + half; ++x) img.blend(x, y, shader(x, y));
  }
}
