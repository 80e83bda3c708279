// Room-view pictures of pack.png: the wall corner, hardware, racks, furniture, plants, solar panels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Iso.h"
#include "PackParts.h"

namespace {

const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};

// A picture for a footprint c x r tiles and h height units, with its projection.
struct Canvas3 {
  Image img;
  Iso iso;
  float c, r;
  Canvas3(float c_, float r_, float h) : img(static_cast<int>(24 * (c_ + r_)), static_cast<int>(12 * (c_ + r_) + 2 * h)), iso(Iso::forFootprint(c_, r_, h)), c(c_), r(r_) {}
};

// Which visible face shows the front for an orientation: 0 the +x face (lower left), 1 the +y face
// (lower right); 2 and 3 turn the front away, so the visible faces show the back and the side.
bool frontOnX(int o) { return o == 0; }
bool frontOnY(int o) { return o == 1; }

// Little lights in a row along a face, for machines.
void ledsOnX(Image& img, const Iso& iso, float x, float y0, float y1, float z, int n, Rgba c) {
  for (int i = 0; i < n; ++i) {
    Pt p = iso.pt(x, y0 + (y1 - y0) * (i + 0.5f) / n, z);
    fillRect(img, static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, c);
  }
}
void ledsOnY(Image& img, const Iso& iso, float y, float x0, float x1, float z, int n, Rgba c) {
  for (int i = 0; i < n; ++i) {
    Pt p = iso.pt(x0 + (x1 - x0) * (i + 0.5f) / n, y, z);
    fillRect(img, static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, c);
  }
}

// Horizontal stripes (vents, drawers, shelves) across a face.
void stripesX(Image& img, const Iso& iso, float x, float y0, float y1, float z0, float z1, int n, Rgba c) {
  for (int i = 1; i <= n; ++i) {
    float z = z0 + (z1 - z0) * i / (n + 1);
    Pt a = iso.pt(x, y0, z), b = iso.pt(x, y1, z);
    drawLine(img, a.x, a.y, b.x, b.y, c);
  }
}
void stripesY(Image& img, const Iso& iso, float y, float x0, float x1, float z0, float z1, int n, Rgba c) {
  for (int i = 1; i <= n; ++i) {
    float z = z0 + (z1 - z0) * i / (n + 1);
    Pt a = iso.pt(x0, y, z), b = iso.pt(x1, y, z);
    drawLine(img, a.x, a.y, b.x, b.y, c);
  }
}

// ---- The wall corner -----------------------------------------------------------------------------

// Wall faces with panel joints every 24 px along the wall and every 37 px up, so slices tile.
Image baseRoom() {
  Image img(124, 211);
  Rgba leftWall = rgb(196, 190, 176), rightWall = rgb(158, 152, 140), cap = rgb(226, 222, 212);
  auto wallShader = [&](Rgba base, float slope, float ox, float oy) {
    return [=](int x, int y) {
      float along = x + 0.5f - ox;
      float up = (y + 0.5f) - (oy + slope * along);
      float fa = along / 24.0f - std::floor(along / 24.0f);
      float fu = up / 37.0f - std::floor(up / 37.0f);
      Rgba c = shade(base, 1.0f - 0.12f * (up / 160.0f));
      if (fa < 0.05f) c = shade(c, 0.9f);
      if (fu < 0.03f) c = shade(c, 0.92f);
      if (up > 140) c = shade(rgb(110, 100, 90), 1.0f);  // skirting
      return c;
    };
  };
  // Full back walls: left face slopes down to the left, right face down to the right, both 148 high.
  fillPolygon(img, {{62, 0}, {62, 148}, {0, 179}, {0, 31}}, wallShader(leftWall, -0.5f, 62, 0));
  fillPolygon(img, {{62, 0}, {124, 31}, {124, 179}, {62, 148}}, wallShader(rightWall, 0.5f, 62, 0));
  // Wall caps and the corner edge.
  drawThickLine(img, 0, 31.5f, 62, 0.5f, 2, cap);
  drawThickLine(img, 62, 0.5f, 124, 31.5f, 2, cap);
  drawLine(img, 62, 1, 62, 148, shade(rightWall, 0.75f));
  // Wall ends: a thickness band at the outer edges.
  fillRect(img, 0, 31, 3, 150, shade(cap, 0.85f));
  fillRect(img, 121, 31, 3, 150, shade(cap, 0.7f));
  // Low walls below the corner (the cut-away view), same colours, 6 px high.
  auto lowLeft = [&](float x0, float y0) {  // runs down to the left over 24 px
    fillPolygon(img, {{x0 + 24, y0}, {x0 + 24, y0 + 6}, {x0, y0 + 18}, {x0, y0 + 12}}, leftWall);
    drawLine(img, x0, y0 + 12, x0 + 24, y0, cap);
  };
  auto lowRight = [&](float x0, float y0) {  // runs down to the right over 24 px
    fillPolygon(img, {{x0, y0}, {x0 + 24, y0 + 12}, {x0 + 24, y0 + 18}, {x0, y0 + 6}}, rightWall);
    drawLine(img, x0, y0, x0 + 24, y0 + 12, cap);
  };
  lowLeft(56, 193);
  lowLeft(62, 193);
  lowRight(45, 159);
  lowRight(39, 159);
  fillRect(img, 39, 177, 14, 34, rgb(0, 0, 0, 0));
  fillPolygon(img, {{41, 183}, {53, 177}, {53, 205}, {41, 211}}, leftWall);  // low left end
  fillPolygon(img, {{72, 159}, {84, 165}, {84, 193}, {72, 187}}, rightWall);  // low right end
  // Front wall feet: the cut-away front walls, seen from outside below the floor's front edges. The
  // front-left foot follows the tile's lower-left edge (down to the right), the front-right foot its
  // lower-right edge (up to the right); the floor drawn next covers their top edge.
  auto foot = [&](int x0, int firstTileColumn, Rgba face) {
    for (int c = 0; c < 24; ++c) {
      // The floor diamond's lowest row in this tile column (as fillTileDiamond draws it), 12 rows above
      // the foot's own top: the foot starts on that row, which the floor then covers.
      int col = firstTileColumn + c, lowest = 0;
      for (int y = 0; y < 23; ++y) {
        int half = y <= 11 ? 2 * (y + 1) : 2 * (23 - y);
        if (col >= 24 - half && col < 24 + half) lowest = y;
      }
      int top = std::max(0, lowest - 12);
      for (int down = 0; down < 28 && top + down < 40; ++down) {
        Rgba colour = down < 4 ? shade(cap, 0.95f)                  // the cut top of the wall
                      : down > 22 ? shade(face, 0.55f)             // its foot in shadow
                                  : shade(face, 0.8f - 0.006f * down);
        img.set(x0 + c, 171 + top + down, colour);
      }
    }
  };
  foot(12, 0, leftWall);
  foot(88, 24, rightWall);
  return img;
}

// ---- PC cases --------------------------------------------------------------------------------------

struct CaseLook {
  Rgba body;
  Rgba accent;
};

// A tower: half a tile wide, one tile deep, in a 48 x 48 picture. The front faces +y in orientation 0
// (right-hand face), +x in 1, and turns away in 2 and 3, showing the back panel with its fan.
Image caseTower(const CaseLook& look, int o) {
  Image img(48, 48);
  Iso iso{24, 29};
  bool alongY = o % 2 == 0;  // deep along y
  float x0 = alongY ? 0.0f : 0.3f, y0 = alongY ? 0.3f : 0.0f;
  float x1 = alongY ? 0.5f : 1.0f, y1 = alongY ? 1.0f : 0.5f;
  isoBox(img, iso, x0, y0, 0, x1, y1, 16, BoxLook{look.body});
  if (o == 0 || o == 2) {
    auto f = faceY(iso, y1, x0 + 0.04f, x1 - 0.04f, 1, 15);
    if (o == 0) {
      fillPolygon(img, f, shade(look.body, 0.55f));
      stripesY(img, iso, y1, x0 + 0.06f, x1 - 0.06f, 1, 5, 3, shade(look.accent, 0.9f));
      Pt p = iso.pt(0.1f, y1, 14);
      fillRect(img, (int)p.x - 2, (int)p.y, 2, 2, look.accent);
    } else {
      stripesY(img, iso, y1, x0 + 0.06f, x1 - 0.06f, 1, 5, 4, shade(look.body, 0.4f));
      Pt p = iso.pt(0.4f, y1, 3);
      fillRect(img, (int)p.x, (int)p.y, 3, 2, rgb(40, 40, 40));
    }
  } else {
    auto f = faceX(iso, x1, y0 + 0.04f, y1 - 0.04f, 1, 15);
    if (o == 1) {
      fillPolygon(img, f, shade(look.body, 0.55f));
      stripesX(img, iso, x1, y0 + 0.06f, y1 - 0.06f, 1, 5, 3, shade(look.accent, 0.9f));
      Pt p = iso.pt(x1, 0.4f, 14);
      fillRect(img, (int)p.x, (int)p.y, 2, 2, look.accent);
    } else {
      stripesX(img, iso, x1, y0 + 0.06f, y1 - 0.06f, 1, 5, 4, shade(look.body, 0.4f));
    }
  }
  // Side window on the long visible face.
  if (alongY) {
    auto w = faceX(iso, x1, y0 + 0.12f, y1 - 0.12f, 4, 14);
    fillPolygon(img, w, rgb(90, 140, 180, 110));
  } else {
    auto w = faceY(iso, y1, x0 + 0.12f, x1 - 0.12f, 4, 14);
    fillPolygon(img, w, rgb(90, 140, 180, 110));
  }
  return img;
}

// The same case lying flat as a desktop: 48 x 36.
Image caseDesktop(const CaseLook& look, int o) {
  Image img(48, 36);
  bool alongX = o % 2 == 0;
  float x1 = alongX ? 1.0f : 0.55f, y1 = alongX ? 0.55f : 1.0f;
  // The lying box is about 37 px wide; centre it in the 48 px picture.
  Iso shifted{alongX ? 29.0f : 18.0f, 15.0f};
  isoBox(img, shifted, 0, 0, 0, x1, y1, 6, BoxLook{look.body});
  if (alongX)
    stripesY(img, shifted, y1, 0.1f, 0.9f, 0.5f, 5.5f, 2, shade(look.accent, 0.8f));
  else
    stripesX(img, shifted, x1, 0.1f, 0.9f, 0.5f, 5.5f, 2, shade(look.accent, 0.8f));
  return img;
}

// A disc on a face: on the +x face at x (centre y, z), or on the +y face at y (centre x, z).
std::vector<Pt> discX(const Iso& iso, float x, float yc, float zc, float ry, float rz) {
  std::vector<Pt> pts;
  for (int i = 0; i < 20; ++i) {
    float a = 6.2831853f * i / 20;
    pts.push_back(iso.pt(x, yc + ry * std::cos(a), zc + rz * std::sin(a)));
  }
  return pts;
}
std::vector<Pt> discY(const Iso& iso, float y, float xc, float zc, float rx, float rz) {
  std::vector<Pt> pts;
  for (int i = 0; i < 20; ++i) {
    float a = 6.2831853f * i / 20;
    pts.push_back(iso.pt(xc + rx * std::cos(a), y, zc + rz * std::sin(a)));
  }
  return pts;
}

// ---- Miners ----------------------------------------------------------------------------------------

// An ASIC miner: a silver box, fan grilles on its ends, a green status light.
Image asic(int o) {
  Canvas3 cv(1, 1, 8);
  bool alongX = o % 2 == 0;
  float x0 = alongX ? 0.1f : 0.25f, x1 = alongX ? 0.9f : 0.75f, y0 = alongX ? 0.25f : 0.1f, y1 = alongX ? 0.75f : 0.9f;
  isoBox(cv.img, cv.iso, x0, y0, 0, x1, y1, 8, BoxLook{rgb(176, 180, 188)});
  Rgba grille = rgb(50, 54, 60);
  if (alongX) {
    fillPolygon(cv.img, discX(cv.iso, x1, 0.5f, 4, 0.2f, 3.2f), grille);
    strokePolygon(cv.img, discX(cv.iso, x1, 0.5f, 4, 0.12f, 2), rgb(120, 124, 130));
    stripesY(cv.img, cv.iso, y1, x0 + 0.05f, x1 - 0.05f, 1, 7, 4, rgb(130, 134, 140));
    Pt p = cv.iso.pt(x1 - 0.05f, y1, 6.5f);
    fillRect(cv.img, (int)p.x, (int)p.y, 2, 1, o == 0 ? rgb(60, 255, 90) : rgb(255, 120, 40));
  } else {
    fillPolygon(cv.img, discY(cv.iso, y1, 0.5f, 4, 0.2f, 3.2f), grille);
    strokePolygon(cv.img, discY(cv.iso, y1, 0.5f, 4, 0.12f, 2), rgb(120, 124, 130));
    stripesX(cv.img, cv.iso, x1, y0 + 0.05f, y1 - 0.05f, 1, 7, 4, rgb(130, 134, 140));
    Pt p = cv.iso.pt(x1, y1 - 0.05f, 6.5f);
    fillRect(cv.img, (int)p.x - 2, (int)p.y, 2, 1, o == 1 ? rgb(60, 255, 90) : rgb(255, 120, 40));
  }
  return cv.img;
}

// An FPGA board in a slim upright frame: 48 x 52, the board seen edge-on with its chip and heat sink.
Image fpga(int o) {
  Image img(48, 52);
  Iso iso{24, 33};
  bool alongY = o % 2 == 0;
  float x1 = alongY ? 0.3f : 1.0f, y1 = alongY ? 1.0f : 0.3f;
  isoBox(img, iso, 0, 0, 0, x1, y1, 15, BoxLook{rgb(40, 110, 70)});
  if (alongY) {
    fillPolygon(img, faceX(iso, x1, 0.2f, 0.7f, 4, 11), rgb(30, 30, 34));
    stripesX(img, iso, x1, 0.2f, 0.7f, 4, 11, 4, rgb(150, 150, 160));
  } else {
    fillPolygon(img, faceY(iso, y1, 0.2f, 0.7f, 4, 11), rgb(30, 30, 34));
    stripesY(img, iso, y1, 0.2f, 0.7f, 4, 11, 4, rgb(150, 150, 160));
  }
  return img;
}

// ---- Racks, frames, shelves ------------------------------------------------------------------------

// An enclosed 45U rack: the back layer holds the far walls and the floor, the front layer the near
// posts, the roof and a tinted glass door on the front.
Image rack(int o, bool front, bool enclosed) {
  bool swap = o % 2 == 1;
  Canvas3 cv(swap ? 1.0f : 2.0f, swap ? 2.0f : 1.0f, 45);
  Image& img = cv.img;
  const Iso& iso = cv.iso;
  float X = cv.c, Y = cv.r;
  Rgba body = enclosed ? rgb(52, 56, 66) : rgb(168, 174, 186);
  Rgba post = shade(body, 0.8f);
  const float t = 0.08f;  // post thickness in tiles
  if (!front) {
    // Floor plate and far walls (or far posts for an open frame).
    fillPolygon(img, faceTop(iso, 0, 0, X, Y, 0.5f), shade(body, 0.6f));
    if (enclosed) {
      fillPolygon(img, {iso.pt(0, 0, 45), iso.pt(0, Y, 45), iso.pt(0, Y, 0), iso.pt(0, 0, 0)}, shade(body, 0.5f));
      fillPolygon(img, {iso.pt(0, 0, 45), iso.pt(X, 0, 45), iso.pt(X, 0, 0), iso.pt(0, 0, 0)}, shade(body, 0.62f));
      // Rails with rack-unit holes on the far walls.
      for (int u = 1; u < 15; ++u) {
        Pt a = iso.pt(0.05f, 0.02f, u * 3.0f), b = iso.pt(X - 0.05f, 0.02f, u * 3.0f);
        drawLine(img, a.x, a.y, b.x, b.y, shade(body, 0.75f));
      }
    }
    isoBox(img, iso, 0, 0, 0, t, t, 45, BoxLook{post});
    isoBox(img, iso, X - t, 0, 0, X, t, 45, BoxLook{post});
    isoBox(img, iso, 0, Y - t, 0, t, Y, 45, BoxLook{post});
    if (!enclosed) {
      // The open frame's far rails: cross bars on the back sides and a yellow safety strip at the foot.
      for (float z : {15.0f, 30.0f}) {
        isoBox(img, iso, 0, t, z, t, Y - t, z + 1, BoxLook{post});
        isoBox(img, iso, t, 0, z, X - t, t, z + 1, BoxLook{post});
      }
      isoBox(img, iso, 0, t, 0, t, Y - t, 1.5f, BoxLook{rgb(230, 190, 60)});
      isoBox(img, iso, t, 0, 0, X - t, t, 1.5f, BoxLook{rgb(230, 190, 60)});
    }
    return img;
  }
  // Front layer: near posts, top frame, the door.
  isoBox(img, iso, X - t, Y - t, 0, X, Y, 45, BoxLook{post});
  if (enclosed) {
    isoBox(img, iso, 0, 0, 44, X, Y, 45, BoxLook{body});
  } else {
    isoBox(img, iso, 0, 0, 44, X, t, 45, BoxLook{post});
    isoBox(img, iso, 0, 0, 44, t, Y, 45, BoxLook{post});
    isoBox(img, iso, X - t, 0, 44, X, Y, 45, BoxLook{post});
    isoBox(img, iso, 0, Y - t, 44, X, Y, 45, BoxLook{post});
    isoBox(img, iso, X - t, 0, 0, X, t, 45, BoxLook{post});
    isoBox(img, iso, 0, Y - t, 0, t, Y, 45, BoxLook{post});
    // Near foot rails with the yellow safety strip.
    isoBox(img, iso, X - t, t, 0, X, Y - t, 1.5f, BoxLook{rgb(230, 190, 60)});
    isoBox(img, iso, t, Y - t, 0, X - t, Y, 1.5f, BoxLook{rgb(230, 190, 60)});
    return img;
  }
  // Doors: the front of the rack carries the perforated glass door with a handle; the visible side a panel.
  bool doorOnX = frontOnX(o) || (o == 2), doorOnY = frontOnY(o) || (o == 3);
  (void)doorOnY;
  auto glassX = faceX(iso, X, t, Y - t, 1, 43);
  auto glassY = faceY(iso, Y, t, X - t, 1, 43);
  Rgba glass = rgb(70, 100, 130, 110), panel = rgb(60, 64, 76, 235);
  bool frontIsX = !swap;  // the short face is the front
  fillPolygon(img, glassX, frontIsX ? glass : panel);
  fillPolygon(img, glassY, frontIsX ? panel : glass);
  strokePolygon(img, glassX, shade(body, 0.45f));
  strokePolygon(img, glassY, shade(body, 0.45f));
  if (o < 2) {
    // The handle and a brand plate on the front door.
    for (int row = 0; row < 8; ++row) {
      float z = 5 + row * 5.0f;
      Rgba led = row % 3 == 2 ? rgb(255, 170, 40) : rgb(70, 255, 110);
      if (frontIsX)
        ledsOnX(img, iso, X, t + 0.05f, Y - t - 0.05f, z, 4, led);
      else
        ledsOnY(img, iso, Y, t + 0.05f, X - t - 0.05f, z, 4, led);
    }
    Pt h = frontIsX ? iso.pt(X, Y - 0.15f, 24) : iso.pt(X - 0.15f, Y, 24);
    fillRect(img, (int)h.x - 1, (int)h.y - 4, 2, 8, rgb(200, 200, 210));
  } else {
    // Seen from the back: vent slots over the rear panel.
    if (frontIsX)
      stripesX(img, iso, X, t, Y - t, 3, 42, 12, rgb(30, 32, 40));
    else
      stripesY(img, iso, Y, t, X - t, 3, 42, 12, rgb(30, 32, 40));
  }
  (void)doorOnX;
  return img;
}

Image shelfDouble(int o) {
  bool swap = o % 2 == 1;
  Canvas3 cv(swap ? 1.0f : 2.0f, swap ? 2.0f : 1.0f, 1);
  isoBox(cv.img, cv.iso, 0.02f, 0.02f, 0, cv.c - 0.02f, cv.r - 0.02f, 1, BoxLook{rgb(150, 156, 168)});
  for (int i = 1; i < 8; ++i) {
    float f = i / 8.0f;
    Pt a = swap ? cv.iso.pt(0.05f, f * cv.r, 1) : cv.iso.pt(f * cv.c, 0.05f, 1);
    Pt b = swap ? cv.iso.pt(cv.c - 0.05f, f * cv.r, 1) : cv.iso.pt(f * cv.c, cv.r - 0.05f, 1);
    drawLine(cv.img, a.x, a.y, b.x, b.y, rgb(120, 126, 138));
  }
  return cv.img;
}

// ---- Air conditioner -------------------------------------------------------------------------------

// A floor-standing air conditioner: a tall white cabinet with a louvred outlet on top, a big round fan
// grille on its front, intake slats on its side and a cool blue band; powered, it blows cold air.
Image hvac(int mode) {  // 0 still / unpowered look, 1 off, 2 powered (blue light)
  Canvas3 cv(1, 1, 40);
  Image& img = cv.img;
  const Iso& iso = cv.iso;
  const float a = 0.12f, b = 0.88f;
  Rgba body = rgb(232, 236, 240), dark = rgb(56, 62, 74);
  Rgba accent = mode == 2 ? rgb(70, 170, 255) : mode == 1 ? rgb(70, 90, 110) : rgb(110, 150, 190);
  isoBox(img, iso, a, a, 0, b, b, 40, BoxLook{body});
  // Plinth and the blue band below the outlet.
  fillPolygon(img, faceX(iso, b, a, b, 0, 2), shade(dark, 1.2f));
  fillPolygon(img, faceY(iso, b, a, b, 0, 2), dark);
  fillPolygon(img, faceX(iso, b, a, b, 30, 31.5f), shade(accent, 0.85f));
  fillPolygon(img, faceY(iso, b, a, b, 30, 31.5f), accent);
  // The outlet: a dark slot with slanted louvres on both faces and on the top.
  fillPolygon(img, faceX(iso, b, a + 0.06f, b - 0.06f, 33, 38.5f), dark);
  fillPolygon(img, faceY(iso, b, a + 0.06f, b - 0.06f, 33, 38.5f), shade(dark, 0.85f));
  stripesX(img, iso, b, a + 0.06f, b - 0.06f, 33, 38.5f, 3, rgb(170, 178, 190));
  stripesY(img, iso, b, a + 0.06f, b - 0.06f, 33, 38.5f, 3, rgb(150, 158, 170));
  fillPolygon(img, faceTop(iso, a + 0.12f, a + 0.12f, b - 0.12f, b - 0.12f, 40), rgb(150, 158, 170));
  for (int i = 1; i < 5; ++i) {
    float t = a + 0.12f + (b - a - 0.24f) * i / 5;
    Pt p0 = iso.pt(t, a + 0.12f, 40), p1 = iso.pt(t, b - 0.12f, 40);
    drawLine(img, p0.x, p0.y, p1.x, p1.y, shade(dark, 1.3f));
  }
  // The front fan grille: a dark disc with a ring and spokes, the mark of a cooling unit.
  const float fc = 0.5f, fz = 15, rx = 0.3f, rz = 10;
  fillPolygon(img, discY(iso, b, fc, fz, rx + 0.04f, rz + 1.2f), rgb(196, 202, 210));
  fillPolygon(img, discY(iso, b, fc, fz, rx, rz), dark);
  strokePolygon(img, discY(iso, b, fc, fz, rx * 0.62f, rz * 0.62f), rgb(120, 130, 145));
  for (int k = 0; k < 6; ++k) {
    float ang = k * 1.0472f + 0.3f;
    Pt p0 = iso.pt(fc, b, fz), p1 = iso.pt(fc + rx * 0.95f * std::cos(ang), b, fz + rz * 0.95f * std::sin(ang));
    drawLine(img, p0.x, p0.y, p1.x, p1.y, rgb(150, 160, 175));
  }
  Pt hub = iso.pt(fc, b, fz);
  fillEllipse(img, hub.x, hub.y, 2, 2, accent);
  // Intake slats on the side.
  for (int i = 0; i < 9; ++i) {
    float z = 5 + i * 2.6f;
    fillPolygon(img, faceX(iso, b, a + 0.14f, b - 0.14f, z, z + 1.1f), rgb(168, 176, 188));
  }
  // The display beside the outlet.
  Rgba light = mode == 2 ? rgb(120, 220, 255) : mode == 1 ? rgb(50, 56, 66) : rgb(120, 130, 140);
  fillPolygon(img, faceY(iso, b, 0.55f, 0.8f, 26, 28.5f), light);
  if (mode == 2) {
    // Cold air pouring from the outlet and the foot.
    for (int i = 0; i < 5; ++i) {
      Pt p = iso.pt(b + 0.05f + 0.06f * i, 0.5f + 0.08f * i, 37 - i * 1.2f);
      fillEllipse(img, p.x, p.y, 4.5f - 0.5f * i, 1.6f, rgb(140, 215, 255, 90 - 12 * i));
      Pt q = iso.pt(0.5f + 0.08f * i, b + 0.06f + 0.07f * i, 37 - i * 1.2f);
      fillEllipse(img, q.x, q.y, 4.5f - 0.5f * i, 1.6f, rgb(140, 215, 255, 90 - 12 * i));
    }
    for (int i = 0; i < 3; ++i) {
      Pt p = iso.pt(0.6f + 0.12f * i, 0.98f, 1 + i * 0.4f);
      fillEllipse(img, p.x, p.y, 6.0f - i, 1.5f, rgb(140, 215, 255, 80));
    }
  }
  return img;
}

// ---- Furniture -------------------------------------------------------------------------------------

// An office chair on the working side of a desk: a dark star foot, a post, a padded seat and a
// backrest on the side away from the desk. (cx, cy) is the seat centre; (bx, by) points away from the desk.
void officeChair(Image& img, const Iso& iso, float cx, float cy, float bx, float by, Rgba pad) {
  Rgba metal = rgb(70, 72, 80);
  Pt foot = iso.pt(cx, cy, 0);
  fillEllipse(img, foot.x, foot.y, 9, 4.5f, rgb(0, 0, 0, 60));
  for (int k = 0; k < 5; ++k) {
    float ang = k * 1.2566f + 0.4f;
    Pt tip = iso.pt(cx + 0.2f * std::cos(ang), cy + 0.2f * std::sin(ang), 0.5f);
    drawThickLine(img, foot.x, foot.y - 1, tip.x, tip.y, 1.5f, metal);
  }
  isoBox(img, iso, cx - 0.03f, cy - 0.03f, 0.5f, cx + 0.03f, cy + 0.03f, 5, BoxLook{metal});
  isoBox(img, iso, cx - 0.2f, cy - 0.2f, 5, cx + 0.2f, cy + 0.2f, 6.5f, BoxLook{pad});
  float x0 = bx != 0 ? cx + bx * 0.17f : cx - 0.2f, x1 = bx != 0 ? cx + bx * 0.24f : cx + 0.2f;
  float y0 = by != 0 ? cy + by * 0.17f : cy - 0.2f, y1 = by != 0 ? cy + by * 0.24f : cy + 0.2f;
  isoBox(img, iso, std::min(x0, x1), std::min(y0, y1), 6.5f, std::max(x0, x1), std::max(y0, y1), 14, BoxLook{pad});
}

// A workstation: a 2 x 2 desk with a monitor and a keyboard, and an office chair on its working side
// (+x in orientation 0, +y in 1, -x in 2, -y in 3). The back layer holds the far legs, the top, the
// monitor and, when the working side is behind the desk, the chair; the front layer the near leg, the
// top's front edge and the chair on the viewer's side, drawn over a person seated there.
Image deskLayer(int o, bool front, Rgba top, Rgba legs) {
  Canvas3 cv(2, 2, 12);
  Image& img = cv.img;
  const Iso& iso = cv.iso;
  const float l = 0.1f;
  Rgba pad = shade(legs, 0.9f);
  // The working side's direction and the chair's seat centre.
  float dx = o == 0 ? 1.0f : o == 2 ? -1.0f : 0.0f, dy = o == 1 ? 1.0f : o == 3 ? -1.0f : 0.0f;
  // Behind the desk the chair stands a little closer, so its backrest stays inside the picture.
  float reach = o >= 2 ? 1.1f : 1.2f;
  float cx = 1.0f + dx * reach, cy = 1.0f + dy * reach;
  if (!front) {
    if (o >= 2) officeChair(img, iso, cx, cy, dx, dy, pad);
    // Far legs, modesty panel and the desk top.
    isoBox(img, iso, 0.1f, 0.1f, 0, 0.1f + l, 0.1f + l, 11, BoxLook{legs});
    isoBox(img, iso, 1.8f, 0.1f, 0, 1.8f + l, 0.1f + l, 11, BoxLook{legs});
    isoBox(img, iso, 0.1f, 1.8f, 0, 0.1f + l, 1.8f + l, 11, BoxLook{legs});
    if (o % 2 == 0)
      isoBox(img, iso, 0.1f, 0.12f, 4, 1.9f, 0.16f, 11, BoxLook{shade(legs, 1.1f)});
    else
      isoBox(img, iso, 0.12f, 0.1f, 4, 0.16f, 1.9f, 11, BoxLook{shade(legs, 1.1f)});
    isoBox(img, iso, 0.05f, 0.05f, 11, 1.95f, 1.95f, 12, BoxLook{top});
    // Keyboard toward the working side, monitor on the far side facing it.
    float kx = 1.0f + dx * 0.45f, ky = 1.0f + dy * 0.45f;
    float kw = dx != 0 ? 0.14f : 0.4f, kd = dy != 0 ? 0.14f : 0.4f;
    isoBox(img, iso, kx - kw, ky - kd, 12, kx + kw, ky + kd, 12.6f, BoxLook{rgb(60, 62, 70)});
    // The monitor stands mid-desk so that it stays inside the picture's 12 height units of headroom.
    float mx = 1.0f - dx * 0.3f, my = 1.0f - dy * 0.3f;
    float mw = dx != 0 ? 0.05f : 0.4f, md = dy != 0 ? 0.05f : 0.4f;
    isoBox(img, iso, mx - 0.06f, my - 0.06f, 12, mx + 0.06f, my + 0.06f, 14, BoxLook{rgb(50, 52, 60)});
    isoBox(img, iso, mx - mw, my - md, 14, mx + mw, my + md, 19.5f, BoxLook{rgb(40, 42, 50)});
    // The screen shows on the monitor's face toward the viewer when the working side is in front.
    auto screen = [](int x, int y) { return (x + 2 * y) % 7 == 0 ? rgb(200, 240, 255) : mix(rgb(110, 200, 255), rgb(40, 100, 190), (y % 10) / 10.0f); };
    if (o == 0) fillPolygon(img, faceX(iso, mx + mw, my - md + 0.05f, my + md - 0.05f, 14.8f, 19), screen);
    if (o == 1) fillPolygon(img, faceY(iso, my + md, mx - mw + 0.05f, mx + mw - 0.05f, 14.8f, 19), screen);
  } else {
    // The near leg and the front edge of the top, drawn over whatever stands at the desk.
    isoBox(img, iso, 1.8f, 1.8f, 0, 1.8f + l, 1.8f + l, 11, BoxLook{legs});
    fillPolygon(img, faceX(iso, 1.95f, 0.05f, 1.95f, 11, 12), shade(top, 0.8f));
    fillPolygon(img, faceY(iso, 1.95f, 0.05f, 1.95f, 11, 12), shade(top, 0.65f));
    if (o < 2) officeChair(img, iso, cx, cy, dx, dy, pad);
  }
  return img;
}

Image bed(int o, bool full) {
  bool swap = o % 2 == 1;
  Canvas3 cv(swap ? 2.0f : 3.0f, swap ? 3.0f : 2.0f, 12);
  float X = cv.c, Y = cv.r;
  Rgba frame = rgb(130, 90, 60), sheet = rgb(236, 236, 240), blanket = rgb(70, 110, 170);
  isoBox(cv.img, cv.iso, 0.1f, 0.1f, 0, X - 0.1f, Y - 0.1f, 4, BoxLook{frame});
  isoBox(cv.img, cv.iso, 0.15f, 0.15f, 4, X - 0.15f, Y - 0.15f, 6, BoxLook{sheet});
  // Headboard at the far end, pillow and blanket; the head end turns with the orientation.
  bool headAtX0 = o == 0 || o == 1;
  if (!swap) {
    float hx = headAtX0 ? 0.1f : X - 0.3f;
    isoBox(cv.img, cv.iso, hx, 0.1f, 0, hx + 0.2f, Y - 0.1f, 11, BoxLook{frame});
    float px = headAtX0 ? 0.35f : X - 0.85f;
    isoBox(cv.img, cv.iso, px, 0.3f, 6, px + 0.5f, Y - 0.3f, 7.5f, BoxLook{rgb(250, 250, 252)});
    float bx0 = headAtX0 ? 1.0f : 0.15f, bx1 = headAtX0 ? X - 0.15f : X - 1.0f;
    isoBox(cv.img, cv.iso, bx0, 0.15f, 6, bx1, Y - 0.15f, full ? 8 : 6.8f, BoxLook{blanket});
    if (full) {
      Pt head = cv.iso.pt(px + 0.25f, Y / 2, 9);
      fillBall(cv.img, head.x, head.y, 5, rgb(225, 185, 150));
      fillEllipse(cv.img, head.x, head.y - 3, 5, 2.5f, rgb(90, 60, 40));
    }
  } else {
    float hy = headAtX0 ? 0.1f : Y - 0.3f;
    isoBox(cv.img, cv.iso, 0.1f, hy, 0, X - 0.1f, hy + 0.2f, 11, BoxLook{frame});
    float py = headAtX0 ? 0.35f : Y - 0.85f;
    isoBox(cv.img, cv.iso, 0.3f, py, 6, X - 0.3f, py + 0.5f, 7.5f, BoxLook{rgb(250, 250, 252)});
    float by0 = headAtX0 ? 1.0f : 0.15f, by1 = headAtX0 ? Y - 0.15f : Y - 1.0f;
    isoBox(cv.img, cv.iso, 0.15f, by0, 6, X - 0.15f, by1, full ? 8 : 6.8f, BoxLook{blanket});
    if (full) {
      Pt head = cv.iso.pt(X / 2, py + 0.25f, 9);
      fillBall(cv.img, head.x, head.y, 5, rgb(225, 185, 150));
      fillEllipse(cv.img, head.x, head.y - 3, 5, 2.5f, rgb(90, 60, 40));
    }
  }
  return cv.img;
}

// Furniture built from one box plus face details, on a footprint c x r with the picture height h.
enum class Furn { Wardrobe, Sofa, Nightstand, Tv, Bookcase, Freezer };

Image furniture(Furn kind, int o) {
  float c = 1, r = 1;
  if (kind == Furn::Wardrobe || kind == Furn::Sofa) c = 3;
  if (kind == Furn::Tv || kind == Furn::Bookcase || kind == Furn::Freezer) c = 2;
  bool swap = o % 2 == 1;
  Canvas3 cv(swap ? r : c, swap ? c : r, 45);
  Image& img = cv.img;
  const Iso& iso = cv.iso;
  float X = cv.c, Y = cv.r;
  // The front is a long face for wide furniture: +y in orientation 0, +x in 1 (the back shows in 2 and 3).
  bool frontY = !swap;
  bool showFront = o < 2;
  switch (kind) {
    case Furn::Wardrobe: {
      Rgba wood = rgb(150, 100, 60);
      isoBox(img, iso, 0.05f, 0.1f, 0, X - 0.05f, Y - 0.1f, 44, BoxLook{wood});
      if (showFront) {
        for (int d = 1; d < 3; ++d) {
          Pt a = frontY ? iso.pt(X * d / 3, Y - 0.1f, 43) : iso.pt(X - 0.05f, Y * d / 3, 43);
          Pt b = frontY ? iso.pt(X * d / 3, Y - 0.1f, 1) : iso.pt(X - 0.05f, Y * d / 3, 1);
          drawLine(img, a.x, a.y, b.x, b.y, shade(wood, 0.5f));
          fillRect(img, (int)a.x + (frontY ? -3 : 2), (int)((a.y + b.y) / 2), 1, 4, rgb(220, 200, 120));
        }
      }
      break;
    }
    case Furn::Sofa: {
      Rgba cloth = rgb(170, 70, 60);
      isoBox(img, iso, 0.1f, 0.1f, 0, X - 0.1f, Y - 0.1f, 8, BoxLook{cloth});
      // Backrest on the far side, armrests at both ends.
      if (frontY) {
        float by = showFront ? 0.1f : Y - 0.35f;
        isoBox(img, iso, 0.1f, by, 8, X - 0.1f, by + 0.25f, 17, BoxLook{cloth});
        isoBox(img, iso, 0.1f, 0.1f, 8, 0.35f, Y - 0.1f, 12, BoxLook{shade(cloth, 0.95f)});
        isoBox(img, iso, X - 0.35f, 0.1f, 8, X - 0.1f, Y - 0.1f, 12, BoxLook{shade(cloth, 0.95f)});
      } else {
        float bx = showFront ? 0.1f : X - 0.35f;
        isoBox(img, iso, bx, 0.1f, 8, bx + 0.25f, Y - 0.1f, 17, BoxLook{cloth});
        isoBox(img, iso, 0.1f, 0.1f, 8, X - 0.1f, 0.35f, 12, BoxLook{shade(cloth, 0.95f)});
        isoBox(img, iso, 0.1f, Y - 0.35f, 8, X - 0.1f, Y - 0.1f, 12, BoxLook{shade(cloth, 0.95f)});
      }
      break;
    }
    case Furn::Nightstand: {
      Rgba wood = rgb(160, 110, 70);
      isoBox(img, iso, 0.2f, 0.2f, 0, 0.8f, 0.8f, 10, BoxLook{wood});
      bool fy = o % 2 == 0;
      if (fy)
        stripesY(img, iso, 0.8f, 0.25f, 0.75f, 0, 10, 1, shade(wood, 0.5f));
      else
        stripesX(img, iso, 0.8f, 0.25f, 0.75f, 0, 10, 1, shade(wood, 0.5f));
      Pt lamp = iso.pt(0.5f, 0.5f, 10);
      fillRect(img, (int)lamp.x, (int)lamp.y - 8, 1, 8, rgb(80, 80, 80));
      fillPolygon(img, {{lamp.x - 5, lamp.y - 8}, {lamp.x - 3, lamp.y - 15}, {lamp.x + 3, lamp.y - 15}, {lamp.x + 5, lamp.y - 8}}, rgb(250, 230, 160));
      break;
    }
    case Furn::Tv: {
      // A low cabinet with a flat screen on it.
      Rgba cab = rgb(70, 60, 56);
      isoBox(img, iso, 0.1f, 0.2f, 0, X - 0.1f, Y - 0.2f, 8, BoxLook{cab});
      if (frontY) {
        isoBox(img, iso, 0.3f, 0.45f, 8, X - 0.3f, 0.55f, 26, BoxLook{rgb(30, 30, 34)});
        if (showFront) fillPolygon(img, faceY(iso, 0.55f, 0.36f, X - 0.36f, 10, 25), [&](int, int y) { return mix(rgb(60, 120, 200), rgb(20, 40, 90), (y % 40) / 40.0f); });
      } else {
        isoBox(img, iso, 0.45f, 0.3f, 8, 0.55f, Y - 0.3f, 26, BoxLook{rgb(30, 30, 34)});
        if (showFront) fillPolygon(img, faceX(iso, 0.55f, 0.36f, Y - 0.36f, 10, 25), [&](int, int y) { return mix(rgb(60, 120, 200), rgb(20, 40, 90), (y % 40) / 40.0f); });
      }
      break;
    }
    case Furn::Bookcase: {
      Rgba wood = rgb(120, 80, 50);
      isoBox(img, iso, 0.05f, 0.3f, 0, X - 0.05f, Y - 0.3f, 40, BoxLook{wood});
      if (showFront) {
        const Rgba books[] = {rgb(180, 50, 50), rgb(50, 90, 170), rgb(60, 140, 70), rgb(210, 170, 50), rgb(120, 60, 140)};
        for (int s = 0; s < 4; ++s) {
          float z0 = 2 + s * 9.5f, z1 = z0 + 7;
          for (int b = 0; b < 10; ++b) {
            float f0 = 0.08f + b * 0.084f * (frontY ? X : Y) / 1.0f / (frontY ? X : Y), f1 = f0 + 0.07f;
            float a0 = f0 * (frontY ? X : Y), a1 = f1 * (frontY ? X : Y);
            Rgba bc = books[(b * 3 + s) % 5];
            float zt = z1 - ((b + s) % 3);
            if (frontY)
              fillPolygon(img, faceY(iso, Y - 0.3f, a0, a1, z0, zt), bc);
            else
              fillPolygon(img, faceX(iso, X - 0.05f, a0, a1, z0, zt), bc);
          }
        }
      }
      break;
    }
    case Furn::Freezer: {
      Rgba white = rgb(236, 240, 244);
      isoBox(img, iso, 0.1f, 0.15f, 0, X - 0.1f, Y - 0.15f, 16, BoxLook{white});
      fillPolygon(img, faceTop(iso, 0.2f, 0.25f, X - 0.2f, Y - 0.25f, 16), rgb(180, 210, 235));
      if (showFront) {
        if (frontY)
          stripesY(img, iso, Y - 0.15f, 0.2f, X - 0.2f, 12, 15, 1, rgb(150, 160, 170));
        else
          stripesX(img, iso, X - 0.1f, 0.2f, Y - 0.2f, 12, 15, 1, rgb(150, 160, 170));
      }
      break;
    }
  }
  return img;
}

// A potted plant: pot, stem and a crown of leaves; style 0 office plant, 1 the illegal plant, 2 a palm.
Image plant(int style) {
  Canvas3 cv(1, 1, 45);
  Image& img = cv.img;
  const Iso& iso = cv.iso;
  Rgba pot = style == 2 ? rgb(150, 110, 80) : rgb(190, 100, 60);
  isoBox(img, iso, 0.32f, 0.32f, 0, 0.68f, 0.68f, 6, BoxLook{pot});
  Pt base = iso.pt(0.5f, 0.5f, 6);
  if (style == 2) {
    // The palm: a ringed trunk leaning a little, and a crown of drooping fronds with leaflets.
    for (int i = 0; i < 36; ++i) {
      float lean = i * i * 0.0015f;
      Rgba bark = i % 4 == 0 ? rgb(110, 80, 50) : rgb(150, 110, 70);
      fillRect(img, (int)(base.x - 2 + lean), (int)base.y - i, i < 20 ? 4 : 3, 1, bark);
    }
    Pt top{base.x + 36 * 36 * 0.0015f, base.y - 36};
    for (int k = 0; k < 9; ++k) {
      float ang = -3.14159f + k * 3.14159f / 8 + (k % 2) * 0.15f;
      float len = k % 2 ? 15.0f : 19.0f;
      Rgba green = k % 3 == 0 ? rgb(50, 130, 55) : k % 3 == 1 ? rgb(70, 160, 70) : rgb(90, 175, 80);
      Pt prev = top;
      for (int s = 1; s <= 8; ++s) {
        float t = s / 8.0f;
        Pt p{top.x + std::cos(ang) * len * t, top.y + std::sin(ang) * len * 0.45f * t - 6 * t + 12 * t * t};
        drawThickLine(img, prev.x, prev.y, p.x, p.y, 2.2f - t, green);
        // Leaflets hanging from the frond.
        if (s % 2 == 0) {
          drawLine(img, p.x, p.y, p.x - 2, p.y + 4, shade(green, 0.85f));
          drawLine(img, p.x, p.y, p.x + 2, p.y + 4, shade(green, 0.85f));
        }
        prev = p;
      }
    }
    fillEllipse(img, top.x, top.y + 1, 3, 2, rgb(110, 80, 40));
  } else if (style == 1) {
    for (int i = 0; i < 40; ++i) fillRect(img, (int)base.x, (int)base.y - i, 1, 1, rgb(60, 110, 40));
    for (int k = 0; k < 6; ++k) {
      float y = base.y - 8 - k * 6;
      for (int side = -1; side <= 1; side += 2) {
        for (int f = 0; f < 3; ++f) {
          float a = side * (0.4f + f * 0.45f);
          drawThickLine(img, base.x, y, base.x + std::sin(a) * (12 - k), y - std::cos(a) * (6 - k * 0.5f), 2, rgb(70, 160, 60));
        }
      }
    }
  } else {
    // The office plant: a full, rounded crown of broad leaves over the pot, lit from the upper left.
    const Rgba leaf = rgb(56, 150, 70);
    for (int i = 0; i < 14; ++i) fillRect(img, (int)base.x, (int)base.y - i, 1, 1, rgb(90, 70, 40));
    struct Clump {
      float dx, dy, r;
    };
    const Clump clumps[] = {{-9, -16, 8}, {9, -16, 8}, {0, -14, 8}, {-6, -26, 9}, {7, -27, 9}, {0, -36, 8}, {-10, -34, 6}, {10, -36, 6}, {1, -44, 6}};
    for (const Clump& k : clumps) {
      Pt c{base.x + k.dx, base.y + k.dy};
      fillEllipse(img, c.x, c.y, k.r + 1, k.r * 0.85f + 1, shade(leaf, 0.45f));
    }
    for (const Clump& k : clumps) {
      Pt c{base.x + k.dx, base.y + k.dy};
      fillEllipse(img, c.x, c.y, k.r, k.r * 0.85f, [&](int x, int y) {
        float lx = (x + 0.5f - c.x) / k.r, ly = (y + 0.5f - c.y) / k.r;
        float light = 1.15f - 0.35f * (lx + ly);
        float n = hashNoise(91, x, y);
        return shade(leaf, std::clamp(light + 0.12f * n, 0.6f, 1.45f));
      });
      // A leaf vein catching the light.
      drawLine(img, c.x - k.r * 0.4f, c.y - k.r * 0.2f, c.x + k.r * 0.1f, c.y - k.r * 0.5f, shade(leaf, 1.5f));
    }
  }
  return img;
}

Image lamp() {
  Canvas3 cv(1, 1, 45);
  Pt base = cv.iso.pt(0.5f, 0.5f, 0);
  fillEllipse(cv.img, base.x, base.y, 7, 3.5f, rgb(60, 60, 66));
  fillRect(cv.img, (int)base.x - 1, (int)base.y - 70, 2, 70, rgb(90, 90, 96));
  fillPolygon(cv.img, {{base.x - 10, base.y - 64}, {base.x - 6, base.y - 80}, {base.x + 6, base.y - 80}, {base.x + 10, base.y - 64}}, rgb(250, 235, 180));
  fillEllipse(cv.img, base.x, base.y - 64, 10, 3, rgb(255, 245, 200));
  return cv.img;
}

// Doors on a back wall: A runs down to the left (left wall), B down to the right (right wall).
Image wallDoor(int side, bool prison) {
  Image img(48, 100);
  float s = side == 0 ? -0.5f : 0.5f;
  auto P = [&](float x, float y) { return Pt{x, y + (side == 0 ? (48 - x) : x) * 0.5f}; };
  (void)s;
  Rgba frame = prison ? rgb(80, 84, 90) : rgb(210, 214, 220);
  fillPolygon(img, {P(0, 0), P(48, 0), P(48, 76), P(0, 76)}, frame);
  if (prison) {
    fillPolygon(img, {P(4, 4), P(44, 4), P(44, 76), P(4, 76)}, rgb(110, 114, 122));
    for (int x = 8; x < 44; x += 6) {
      Pt a = P((float)x, 6), b = P((float)x, 74);
      drawThickLine(img, a.x, a.y, b.x, b.y, 2, rgb(50, 52, 58));
    }
    Pt h = P(38, 40);
    fillRect(img, (int)h.x, (int)h.y, 3, 6, rgb(200, 190, 90));
  } else {
    fillPolygon(img, {P(4, 4), P(44, 4), P(44, 76), P(4, 76)}, rgb(150, 200, 230, 150));
    Pt a = P(24, 4), b = P(24, 76);
    drawLine(img, a.x, a.y, b.x, b.y, frame);
    Pt h1 = P(21, 40), h2 = P(27, 40);
    fillRect(img, (int)h1.x, (int)h1.y, 1, 8, rgb(90, 90, 96));
    fillRect(img, (int)h2.x, (int)h2.y, 1, 8, rgb(90, 90, 96));
  }
  return img;
}

Image wallPicture(int side, Rgba art) {
  Image img(96, 60);
  // The frame follows the wall's 1:2 slope, like the wall it hangs on.
  auto P = [&](float x, float y) { return Pt{x, y + (side == 0 ? (76 - x) : (x - 20)) * 0.5f}; };
  fillPolygon(img, {P(20, 1), P(76, 1), P(76, 30), P(20, 30)}, rgb(120, 84, 40));
  fillPolygon(img, {P(23, 4), P(73, 4), P(73, 27), P(23, 27)}, [&](int x, int y) {
    float t = std::sin(x * 0.15f) * 0.5f + 0.5f;
    return mix(art, rgb(250, 240, 220), t * 0.5f + (y % 7 == 0 ? 0.1f : 0));
  });
  return img;
}

Image solar(Rgba cells, int o) {
  bool swap = o % 2 == 1;
  Canvas3 cv(swap ? 2.0f : 3.0f, swap ? 3.0f : 2.0f, 12);
  float X = cv.c, Y = cv.r;
  Rgba metal = rgb(170, 174, 182);
  // Legs, then a tilted panel rising toward the back.
  isoBox(cv.img, cv.iso, 0.3f, 0.3f, 0, 0.4f, 0.4f, 11, BoxLook{metal});
  isoBox(cv.img, cv.iso, X - 0.4f, 0.3f, 0, X - 0.3f, 0.4f, 11, BoxLook{metal});
  isoBox(cv.img, cv.iso, 0.3f, Y - 0.4f, 0, 0.4f, Y - 0.3f, 4, BoxLook{metal});
  isoBox(cv.img, cv.iso, X - 0.4f, Y - 0.4f, 0, X - 0.3f, Y - 0.3f, 4, BoxLook{metal});
  std::vector<Pt> panel = swap ? std::vector<Pt>{cv.iso.pt(0.1f, 0.1f, 12), cv.iso.pt(0.1f, Y - 0.1f, 12), cv.iso.pt(X - 0.1f, Y - 0.1f, 4), cv.iso.pt(X - 0.1f, 0.1f, 4)}
                               : std::vector<Pt>{cv.iso.pt(0.1f, 0.1f, 12), cv.iso.pt(0.1f, Y - 0.1f, 4), cv.iso.pt(X - 0.1f, Y - 0.1f, 4), cv.iso.pt(X - 0.1f, 0.1f, 12)};
  fillPolygon(cv.img, panel, [&](int x, int y) {
    bool grid = (x + 2 * y) % 9 == 0 || (x - 2 * y + 400) % 9 == 0;
    return grid ? shade(cells, 1.6f) : cells;
  });
  strokePolygon(cv.img, panel, rgb(220, 224, 230));
  return cv.img;
}

// The quantum fabricator: a round base with a glass dome and a glowing core.
Image quantum(int o, int layer) {  // layer 0 back, 1 front, 2..4 powered fronts
  Canvas3 cv(2, 2, 12);
  Pt c = cv.iso.pt(1, 1, 0);
  if (layer == 0) {
    fillEllipse(cv.img, c.x, c.y, 44, 22, rgb(60, 64, 80));
    fillEllipse(cv.img, c.x, c.y - 3, 44, 22, rgb(110, 116, 140));
    fillEllipse(cv.img, c.x, c.y - 3, 30, 15, rgb(40, 44, 60));
    Pt col = cv.iso.pt(o % 2 ? 0.2f : 1.0f, o % 2 ? 1.0f : 0.2f, 0);
    fillRect(cv.img, (int)col.x - 4, (int)col.y - 22, 8, 20, rgb(90, 96, 120));
  } else {
    fillEllipse(cv.img, c.x, c.y - 14, 26, 16, rgb(170, 220, 255, 70));
    strokeEllipse(cv.img, c.x, c.y - 14, 26, 16, rgb(200, 235, 255, 160));
    fillEllipse(cv.img, c.x - 8, c.y - 22, 6, 3, rgb(255, 255, 255, 90));
    if (layer >= 2) {
      int phase = layer - 2;
      fillBall(cv.img, c.x, c.y - 12, 6.0f + phase, rgb(150, 90, 255));
      for (int k = 0; k < 6; ++k) {
        float a = k * 1.047f + phase * 0.35f;
        fillEllipse(cv.img, c.x + std::cos(a) * 16, c.y - 12 + std::sin(a) * 7, 1.5f, 1.5f, rgb(220, 180, 255));
      }
    }
  }
  return cv.img;
}

}  // namespace

void drawRoomObjects(AtlasBuilder& atlas) {
  atlas.add("BaseRoom", baseRoom());
  const std::pair<const char*, CaseLook> cases[] = {{"Black", {rgb(48, 50, 56), rgb(120, 200, 255)}},
                                                    {"Blue", {rgb(50, 90, 170), rgb(200, 230, 255)}},
                                                    {"Green", {rgb(60, 140, 80), rgb(220, 255, 200)}}};
  for (auto& [name, look] : cases)
    for (int o = 0; o < 4; ++o) {
      atlas.add(std::string("mining/case") + name + kLetters[o], caseTower(look, o));
      atlas.add(std::string("mining/case") + name + kLetters[o + 4], caseDesktop(look, o));
    }
  for (int o = 0; o < 4; ++o) atlas.add(std::string("mining/asic") + kLetters[o], asic(o));
  for (int o = 0; o < 2; ++o) atlas.add(std::string("mining/fpga") + kLetters[o], fpga(o));
  for (int o = 0; o < 4; ++o) {
    atlas.add(std::string("mining/rack2x1back") + kLetters[o], rack(o, false, true));
    atlas.add(std::string("mining/rack2x1front") + kLetters[o], rack(o, true, true));
    atlas.add(std::string("mining/frame2x1front") + kLetters[o], rack(o, true, false));
  }
  for (int o = 0; o < 2; ++o) {
    atlas.add(std::string("mining/frame2x1back") + kLetters[o], rack(o, false, false));
    atlas.add(std::string("mining/shelfDouble") + kLetters[o], shelfDouble(o));
  }
  atlas.add("mining/hvac", hvac(0));
  atlas.add("mining/hvacoff", hvac(1));
  atlas.add("mining/hvacBlue", hvac(2));
  {
    Image small(24, 24);
    fillRoundRect(small, 3, 1, 18, 22, 3, rgb(226, 228, 232));
    for (int y = 5; y < 16; y += 3) fillRect(small, 6, y, 12, 1, rgb(140, 144, 150));
    fillRect(small, 8, 18, 8, 2, rgb(80, 180, 255));
    atlas.add("mining/hvac-small", small);
  }
  for (int o = 0; o < 4; ++o) {
    std::string L = kLetters[o];
    atlas.add("furn/desk" + L + "back", deskLayer(o, false, rgb(200, 170, 120), rgb(90, 90, 96)));
    atlas.add("furn/desk" + L + "front", deskLayer(o, true, rgb(200, 170, 120), rgb(90, 90, 96)));
    atlas.add("furn/deskred" + L + "back", deskLayer(o, false, rgb(190, 60, 50), rgb(40, 40, 44)));
    atlas.add("furn/deskred" + L + "front", deskLayer(o, true, rgb(190, 60, 50), rgb(40, 40, 44)));
    atlas.add("furn/bed" + L, bed(o, false));
    atlas.add("furn/bed" + L + "full", bed(o, true));
    atlas.add("furn/nightstand" + L, furniture(Furn::Nightstand, o));
    atlas.add("furn/sofa" + L, furniture(Furn::Sofa, o));
    atlas.add("furn/tv" + L, furniture(Furn::Tv, o));
    atlas.add("furn/bookcase" + L, furniture(Furn::Bookcase, o));
    atlas.add("furn/freezer" + L, furniture(Furn::Freezer, o));
  }
  for (int o = 0; o < 2; ++o) {
    std::string L = kLetters[o];
    atlas.add("furn/wardrobe" + L, furniture(Furn::Wardrobe, o));
    atlas.add("furn/doorPrison" + L, wallDoor(o, true));
    atlas.add("furn/doorGlass" + L, wallDoor(o, false));
    atlas.add("furn/pictureRed" + L, wallPicture(o, rgb(200, 60, 50)));
    atlas.add("furn/pictureBlue" + L, wallPicture(o, rgb(50, 90, 200)));
    atlas.add("furn/solar-blue" + L, solar(rgb(40, 70, 150), o));
    atlas.add("furn/solar-green" + L, solar(rgb(30, 110, 70), o));
    atlas.add("furn/solar-pink" + L, solar(rgb(170, 60, 130), o));
    atlas.add("furn/quantum" + L + "back", quantum(o, 0));
    atlas.add("furn/quantum" + L, quantum(o, 1));
    for (int k = 0; k < 3; ++k) atlas.add("furn/quantum" + L + std::string(1, static_cast<char>('a' + k)), quantum(o, 2 + k));
  }
  atlas.add("furn/lamp", lamp());
  atlas.add("furn/plant", plant(0));
  atlas.add("furn/plantb", plant(1));
  atlas.add("furn/planto", plant(2));
}
