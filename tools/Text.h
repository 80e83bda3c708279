// Label text drawn into pictures with SDL_ttf from the system's DejaVu fonts.
#pragma once

#include <string>

#include "Canvas.h"

// Opens SDL_ttf; false when the label fonts cannot be found (labels are then left out).
bool textInit();
void textShutdown();
// The text in one colour, anti-aliased; an empty image when the font is missing.
Image renderText(const std::string& text, int pointSize, bool bold, Rgba colour);
// Draws the text centred on (cx, cy), with a one-pixel dark shadow when shadow is set.
void drawTextCentred(Image& img, const std::string& text, int pointSize, bool bold, Rgba colour, float cx, float cy,
                     bool shadow = false);
void drawTextAt(Image& img, const std::string& text, int pointSize, bool bold, Rgba colour, int x, int y);
// One glyph cut to the capital-letter band of the font, so every glyph of a size shares one height.
Image renderMarkGlyph(const std::string& ch, int capHeight, bool bold);
