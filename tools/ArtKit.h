// Shared drawing pieces of the interface art: bevelled buttons, badges, simple symbols.
#pragma once

#include <string>

#include "Canvas.h"

// A rounded, bevelled panel filling the image; state 0 idle, 1 hover (lighter), 2 pressed (darker, sunk).
void drawButtonBase(Image& img, Rgba colour, int state, int radius = 6);
void fillRoundRect(Image& img, float x, float y, float w, float h, float r, Rgba c);
void fillRoundRect(Image& img, float x, float y, float w, float h, float r, const Shader& s);
// A round badge with a letter or short text on it.
Image badge(int size, Rgba colour, const std::string& text, Rgba textColour);
// A regular star polygon.
void fillStar(Image& img, float cx, float cy, float r1, float r2, int points, Rgba c, float rotation = -1.5708f);
// A cog wheel.
void fillGear(Image& img, float cx, float cy, float r, Rgba c, Rgba hole);
// A gently shaded sphere-like disc.
void fillBall(Image& img, float cx, float cy, float r, Rgba c);
// Hue 0..1 to a saturated colour.
Rgba hueColour(float hue, float sat = 1.0f, float val = 1.0f);
