// Label writing: looks each character's mark picture up and lays it beside the previous one.
#include "objects/catalogue/Marker.h"

#include <utility>

Marker::Marker(PictureLookup pictures, std::vector<Marking>& target, int layers, uint8_t r, uint8_t g, uint8_t b)
    : pictures(std::move(pictures)), target(target), layers(layers), r(r), g(g), b(b) {}

// Five characters map to picture words; any other is used unchanged, so for font f the character
// '7' becomes region "f-7".
std::string Marker::char2mark(const std::string& character) {
  if (character == ".") return "dot";
  if (character == "\"") return "quote";
  if (character == "+") return "plus";
  if (character == ":") return "colon";
  if (character == "e") return "Esmall";
  return character;
}

ImageRef Marker::glyph(const std::string& font, char character) const {
  std::string region = font + "-" + char2mark(std::string(1, character));
  // Without a lookup the glyph is an empty picture, but page and region are always set so the miss
  // stays named.
  ImageRef image = pictures ? pictures("build.png", region) : ImageRef{};
  image.page = "build.png";
  image.region = region;
  return image;
}

void Marker::append(const ImageRef& image, int x, int y) {
  Marking marking;
  marking.layers = static_cast<uint8_t>(layers);
  marking.gfx = image;
  marking.offsetX = x;
  marking.offsetY = y;
  marking.r = r;
  marking.g = g;
  marking.b = b;
  target.push_back(marking);
}

MarkEnd Marker::add(const std::string& font, const std::string& text, int x, int y) {
  MarkEnd end{x, y};
  for (char character : text) {
    if (character != ' ') {
      ImageRef image = glyph(font, character);
      if (image.hasPicture()) {
        append(image, end.x, y);
        if (y + image.h > end.bottom) end.bottom = y + image.h;
        end.x += image.w;
      }
    }
    // Spacing is added after every character, spaces and glyphs without a picture included, so the
    // returned x holds one trailing gap.
    end.x += spacing;
  }
  return end;
}

MarkEnd Marker::center(const std::string& font, const std::string& text, int x, int y) {
  int width = 0;
  for (size_t i = 0; i < text.size(); i++) {
    if (i > 0) width += spacing;
    if (text[i] == ' ') continue;
    ImageRef image = glyph(font, text[i]);
    if (image.hasPicture()) width += image.w;
  }
  // Two passes: the first sums glyph widths plus one gap between characters, the second writes
  // from x minus half of it. With spacing 1 and two 5-pixel glyphs the width is 11 and writing
  // starts at x - 5.
  MarkEnd end{x - width / 2, y};
  for (size_t i = 0; i < text.size(); i++) {
    if (i > 0) end.x += spacing;
    if (text[i] == ' ') continue;
    ImageRef image = glyph(font, text[i]);
    if (!image.hasPicture()) continue;
    append(image, end.x, y);
    if (y + image.h > end.bottom) end.bottom = y + image.h;
    end.x += image.w;
  }
  return end;
}
