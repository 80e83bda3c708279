// The board's windows of five and of six, listed once at compile time in the order every scan visits them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace xo {

enum Direction : uint8_t { dirHorizontal = 0, dirVertical = 1, dirDownRight = 2, dirUpRight = 3, kDirections = 4 };

// The cells of one window in window order (left to right, top to bottom, from the top-left cell downwards, or
// from the bottom-left cell upwards), and its direction.
template <int Length>
struct Window {
  std::array<uint8_t, Length> cells{};
  uint8_t direction = dirHorizontal;
};

constexpr uint8_t cellAt(int x, int y) { return static_cast<uint8_t>(x + 10 * y); }

// Windows of length L along (dx, dy) starting at (x, y).
template <int L>
constexpr Window<L> windowFrom(int x, int y, int dx, int dy, Direction direction) {
  Window<L> w;
  for (int j = 0; j < L; j++) w.cells[static_cast<size_t>(j)] = cellAt(x + j * dx, y + j * dy);
  w.direction = direction;
  return w;
}

// For each start s: for each line t the horizontal window in row t starting at column s, then the vertical
// one in column t starting at row s; then for each k the down-right window from (k, s) and the up-right
// window from (k, s + L - 1). Five: s and k from 0 to 5; six: from 0 to 4.
template <int L>
constexpr auto buildWindows() {
  constexpr int starts = 10 - L + 1;
  std::array<Window<L>, starts * 10 * 2 + starts * starts * 2> windows{};
  size_t n = 0;
  for (int s = 0; s < starts; s++) {
    for (int t = 0; t < 10; t++) {
      windows[n++] = windowFrom<L>(s, t, 1, 0, dirHorizontal);
      windows[n++] = windowFrom<L>(t, s, 0, 1, dirVertical);
    }
    for (int k = 0; k < starts; k++) {
      windows[n++] = windowFrom<L>(k, s, 1, 1, dirDownRight);
      windows[n++] = windowFrom<L>(k, s + L - 1, 1, -1, dirUpRight);
    }
  }
  return windows;
}

inline constexpr auto kFives = buildWindows<5>();
inline constexpr auto kSixes = buildWindows<6>();
inline constexpr int kFiveWindows = static_cast<int>(kFives.size());
static_assert(kFiveWindows == 192 && kSixes.size() == 150);

// The windows of five through each cell, in scan order (at most 20: five per direction).
struct CellWindows {
  std::array<uint8_t, 20> windows{};
  int count = 0;
};

constexpr std::array<CellWindows, 100> buildCellWindows() {
  std::array<CellWindows, 100> out{};
  for (int w = 0; w < kFiveWindows; w++)
    for (uint8_t c : kFives[static_cast<size_t>(w)].cells) {
      CellWindows& entry = out[c];
      entry.windows[static_cast<size_t>(entry.count++)] = static_cast<uint8_t>(w);
    }
  return out;
}

inline constexpr auto kFivesThrough = buildCellWindows();

}  // namespace xo
