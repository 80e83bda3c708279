// What the room pictures share: the footprint canvas, which face shows the front, lights and stripes on faces,
// and the furniture pictures the room atlas lists.
#pragma once

#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Iso.h"

namespace room {

inline const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};

// A picture for a footprint c x r tiles and h height units, with its projection.
struct Canvas3 {
  Image img;
  Iso iso;
  float c, r;
  Canvas3(float c_, float r_, float h) : img(static_cast<int>(24 * (c_ + r_)), static_cast<int>(12 * (c_ + r_) + 2 * h)), iso(Iso::forFootprint(c_, r_, h)), c(c_), r(r_) {}
};

// Which visible face shows the front for an orientation: 0 the +x face (lower left), 1 the +y face
// (lower right); 2 and 3 turn the front away, so the visible faces show the back and the side.
inline bool frontOnX(int o) { return o == 0; }
inline bool frontOnY(int o) { return o == 1; }

// Little lights in a row along a face, for machines.
inline void ledsOnX(Image& img, const Iso& iso, float x, float y0, float y1, float z, int n, Rgba c) {
  for (int i = 0; i < n; ++i) {
    Pt p = iso.pt(x, y0 + (y1 - y0) * (i + 0.5f) / n, z);
    fillRect(img, static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, c);
  }
}
inline void ledsOnY(Image& img, const Iso& iso, float y, float x0, float x1, float z, int n, Rgba c) {
  for (int i = 0; i < n; ++i) {
    Pt p = iso.pt(x0 + (x1 - x0) * (i + 0.5f) / n, y, z);
    fillRect(img, static_cast<int>(p.x), static_cast<int>(p.y), 1, 1, c);
  }
}

// Horizontal stripes (vents, drawers, shelves) across a face.
inline void stripesX(Image& img, const Iso& iso, float x, float y0, float y1, float z0, float z1, int n, Rgba c) {
  for (int i = 1; i <= n; ++i) {
    float z = z0 + (z1 - z0) * i / (n + 1);
    Pt a = iso.pt(x, y0, z), b = iso.pt(x, y1, z);
    drawLine(img, a.x, a.y, b.x, b.y, c);
  }
}
inline void stripesY(Image& img, const Iso& iso, float y, float x0, float x1, float z0, float z1, int n, Rgba c) {
  for (int i = 1; i <= n; ++i) {
    float z = z0 + (z1 - z0) * i / (n + 1);
    Pt a = iso.pt(x0, y, z), b = iso.pt(x1, y, z);
    drawLine(img, a.x, a.y, b.x, b.y, c);
  }
}

// ---- Furniture (PackFurniture.cpp) ----
// Furniture built from one box plus face details.
enum class Furn { Wardrobe, Sofa, Nightstand, Tv, Bookcase, Freezer };

// A desk's back or front layer (the chair stands in the layer of its side), beds, box furniture, plants
// (0 office, 1 palm, 2 outdoor), the lamp, wall doors and pictures, solar panels, the quantum fabricator.
Image deskLayer(int o, bool front, Rgba top, Rgba legs);
Image bed(int o, bool full);
Image furniture(Furn kind, int o);
Image plant(int style);
Image lamp();
Image wallDoor(int side, bool prison);
Image wallPicture(int side, Rgba art);
Image solar(Rgba cells, int o);
Image quantum(int o, int layer);  // layer 0 back, 1 front, 2..4 powered fronts

}  // namespace room
