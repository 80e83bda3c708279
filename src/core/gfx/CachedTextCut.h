// Texts cut with an ellipsis to the lines they may take at a wrap width, for boxes of a fixed size.
#pragma once

#include <string>

class CachedTextCollection;

// The ellipsis a cut text ends with.
inline constexpr const char* kTextEllipsis = "\xE2\x80\xA6";

// The text itself when the collection lays it out in at most maxLines lines at the wrap width; else its longest head
// that, with the ellipsis after it, takes at most maxLines lines: ending after a whole word where that word stands
// on the last line, without the spaces and punctuation it ends with. Empty when maxLines is below 1, and the
// ellipsis alone when no head fits.
std::string cutTextToLines(CachedTextCollection& texts, const std::string& text, int wrapWidth, int maxLines);
