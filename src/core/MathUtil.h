// Small number helpers: absolute value, sign, minimum and maximum, index and slot constants.
#pragma once

#include <cstdint>

// The absolute value; the most negative value comes back unchanged.
int32_t absInt(int32_t value);
// The value with its sign bit cleared.
float absDouble(float value);
// 1 above 0, -1 below 0, else 0 (also for not-a-number).
double sign(double value);
int32_t maxOf(int32_t a, int32_t b);
int32_t maxOf(int32_t a, int32_t b, int32_t c);
int32_t maxOf(int32_t a, int32_t b, int32_t c, int32_t d);
int32_t minOf(int32_t a, int32_t b);
int32_t minOf(int32_t a, int32_t b, int32_t c, int32_t d);
// A number counted from 1 as an index counted from 0.
int32_t toIndex(int32_t n);
// The slot number that marks the absence of a save slot.
int32_t noSaveSlot();
