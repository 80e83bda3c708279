// A tile coordinate on a facility's grid, with the order and hash the maps of locations use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct GridLocation {
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const GridLocation& other) const { return x == other.x && y == other.y; }
  bool operator!=(const GridLocation& other) const { return !(*this == other); }
  // Column first, then row.
  bool operator<(const GridLocation& other) const { return x < other.x || (x == other.x && y < other.y); }
};

// (y x 256) xor x, for unordered maps of locations.
struct GridLocationHash {
  size_t operator()(const GridLocation& location) const {
    return static_cast<size_t>((static_cast<uint32_t>(location.y) * 256u) ^ static_cast<uint32_t>(location.x));
  }
};

template <>
struct std::hash<GridLocation> : GridLocationHash {};
