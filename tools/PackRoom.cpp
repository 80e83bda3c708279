// Room-view pictures of pack.png: the wall corner, PC cases, miners, racks, the air conditioner; the room atlas list.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Iso.h"
#include "PackParts.h"
#include "RoomKit.h"

namespace {

using namespace room;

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
