// Isometric projection helpers: one tile is 48 x 23 px on screen, one height unit is 2 px.
#pragma once

#include <vector>

#include "Canvas.h"

// Maps world points (x, y in tiles, z in height units) into a picture. The world's +x runs down-left on
// screen and +y down-right; (0, 0, 0) lands on (originX, originY), the top corner of the floor footprint.
struct Iso {
  float originX = 0, originY = 0;
  Pt pt(float x, float y, float z) const { return Pt{originX - 24 * x + 24 * y, originY + 12 * x + 12 * y - 2 * z}; }
  // The frame of a picture for a footprint c x r (tiles) and h height units: the picture is 24(c + r) wide
  // and 12(c + r) + 2h high, as the room view places item pictures.
  static Iso forFootprint(float c, float /*r*/, float h) { return Iso{24 * c, 2 * h}; }
};

struct BoxLook {
  Rgba colour;
  float top = 1.08f, left = 0.86f, right = 0.66f;  // light per face: top, +x face (left), +y face (right)
  bool outline = true;
  float outlineShade = 0.45f;
};

// A box from (x0, y0, z0) to (x1, y1, z1) with its three visible faces shaded.
void isoBox(Image& img, const Iso& iso, float x0, float y0, float z0, float x1, float y1, float z1, const BoxLook& look);
// The quads of the visible faces, for detail drawing.
std::vector<Pt> faceTop(const Iso& iso, float x0, float y0, float x1, float y1, float z);
// The +x face (seen at the lower left) at x, spanning y0..y1 and z0..z1.
std::vector<Pt> faceX(const Iso& iso, float x, float y0, float y1, float z0, float z1);
// The +y face (seen at the lower right) at y, spanning x0..x1 and z0..z1.
std::vector<Pt> faceY(const Iso& iso, float y, float x0, float x1, float z0, float z1);
// Fills the 48 x 23 floor diamond row by row in 2:1 steps (rows 0..11 widen by 4 px, rows 12..22 narrow),
// so diamonds placed 24 px apart horizontally and 12 px vertically meet without gaps or overlaps.
void fillTileDiamond(Image& img, const Shader& shader);
// A flat floor diamond of the whole 48 x 23 tile (corners (0, 11), (24, 0), (47, 11), (24, 22)).
std::vector<Pt> tileDiamond(float inset = 0);
