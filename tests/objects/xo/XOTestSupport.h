// Shared by the five-in-a-row tests: boards drawn as ten rows of text, and the cell and mark counts of a game.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "objects/xo/XOGame.h"

namespace xo_test {

// Ten rows of ten characters: '.' empty, 'X' the player's mark, 'O' the computer's.
using Picture = std::array<const char*, 10>;

inline void draw(XOGame& game, const Picture& rows, int layer = XOGame::layerGame) {
  for (int y = 0; y < 10; y++) {
    const std::string row = rows[static_cast<size_t>(y)];
    ASSERT_EQ(row.size(), 10u) << "row " << y;
    for (int x = 0; x < 10; x++) {
      const char c = row[static_cast<size_t>(x)];
      game.at(layer, x + 10 * y) = c == 'X' ? XOGame::markPlayer : c == 'O' ? XOGame::markComputer : XOGame::markEmpty;
    }
  }
}

// A fresh game showing the picture after the given number of player moves.
inline XOGame gameOf(const Picture& rows, int moveCount) {
  XOGame game;
  game.reset();
  draw(game, rows);
  game.moveCount = moveCount;
  return game;
}

inline std::string picture(const XOGame& game) {
  std::string out;
  for (int y = 0; y < 10; y++) {
    for (int x = 0; x < 10; x++) out += ".XO"[game.cell(x + 10 * y)];
    out += '\n';
  }
  return out;
}

inline int countMarks(const XOGame& game, int mark) {
  int n = 0;
  for (int i = 0; i < XOGame::kCells; i++) n += game.cell(i) == mark ? 1 : 0;
  return n;
}

constexpr int cellAt(int x, int y) { return x + 10 * y; }

}  // namespace xo_test
