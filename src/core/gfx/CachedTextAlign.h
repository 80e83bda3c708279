// Right-aligned wrapped texts: every line of a text ends where its widest line ends, for lists against a right edge.
#pragma once

#include <string>

class CachedText;
class CachedTextCollection;

// Moves every line of the text so that all end where the widest ends (the widest then starts at x 0).
// Applying it again changes nothing.
void alignLinesRight(CachedText& text);

// The collection's text wrapped at the width with its lines right-aligned, kept under a key of its own
// ("//WRAPR:" + the width + ":/" + the text); null without a font.
CachedText* getRightAligned(CachedTextCollection& texts, const std::string& text, int wrapWidth);
