// Plain shapes through the camera's crop rectangle: a filled rectangle, an outline and an atlas image.
#pragma once

#include <SDL.h>

class Camera;
struct AtlasImage;

// Fills the rectangle in the colour through the crop rectangle; returns the render count.
int fillRect(Camera& camera, const SDL_Rect& rect, SDL_Color colour);
// Draws the outline of the rectangle in the colour through the crop rectangle; returns the render count.
int outlineRect(Camera& camera, const SDL_Rect& rect, SDL_Color colour);
// Draws an atlas image in its own size at (x, y) through the crop rectangle; returns the render count.
int drawAtlasImage(Camera& camera, const AtlasImage* image, int x, int y);
