// Writes printed labels onto a part: one Marking per character, cut from the mark fonts of "build.png".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "objects/catalogue/Object.h"
#include "objects/catalogue/PictureLookup.h"

struct MarkEnd {
  int x = 0;       // x after the text
  int bottom = 0;  // lowest bottom of the pictures written (the start y when none)
};

class Marker {
public:
  // The lookup is copied, so a Marker may be built from a temporary one; target must outlive the Marker.
  Marker(PictureLookup pictures, std::vector<Marking>& target, int layers, uint8_t r, uint8_t g, uint8_t b);

  PictureLookup pictures;
  std::vector<Marking>& target;  // not owned: the markings of the object being built
  int layers;
  int spacing = 1;
  uint8_t r, g, b;

  // Mark picture name of one character ("." -> "dot", "e" -> "Esmall", ...).
  static std::string char2mark(const std::string& character);
  // Writes the text left to right from (x, y).
  MarkEnd add(const std::string& font, const std::string& text, int x, int y);
  // Writes the text centred on x.
  MarkEnd center(const std::string& font, const std::string& text, int x, int y);

private:
  ImageRef glyph(const std::string& font, char character) const;
  void append(const ImageRef& image, int x, int y);
};
