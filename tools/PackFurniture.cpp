// Room-view pictures of pack.png: furniture, plants, lamps, wall doors and pictures, solar panels, the quantum fabricator.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Iso.h"
#include "RoomKit.h"

namespace room {

namespace {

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

}  // namespace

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

}  // namespace room
