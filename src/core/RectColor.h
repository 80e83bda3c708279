// Rectangle and colour set-up, the noise and temperature overlay colours, and a sine colour cycle.
#pragma once

#include <SDL.h>
#include <cstdint>

void setRect(SDL_Rect& rect, int x, int y, int w, int h);
// Grows the rectangle by n on every side.
void growRect(SDL_Rect& rect, int n);
// Scales width and height by the factor about the rectangle's centre.
void scaleRect(SDL_Rect& rect, float factor);

void setColor(SDL_Color& color, int r, int g, int b, int a);
// r + g << 8 + b << 16 + a << 24, each cut to its low 8 bits.
uint32_t packColor(int r, int g, int b, int a);
// Sets r, g and b to centre + amplitude x sin(f x t + p) each; alpha is left alone.
void cycleColor(SDL_Color& color, double f1, double f2, double f3, double p1, double p2, double p3,
                double centre, double width, double t);
// Overlay colours of the noise and temperature views: set r, g and b, leave alpha alone.
void getNoiseColor(double noise, SDL_Color& color);
void getTemperatureColor(double temperature, SDL_Color& color);
