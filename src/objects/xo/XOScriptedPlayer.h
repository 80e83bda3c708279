// A scripted player for five-in-a-row self-play runs (the self-play tests and the reply benchmark).
#pragma once

#include <cstdint>

#include "core/Random.h"
#include "objects/xo/XOGame.h"

namespace xo_scripted {

// The computer's own choice made for the player: the board seen with the marks swapped.
inline int mirroredChoice(const XOGame& game, MersenneTwister& hand) {
  XOGame mirror = game;
  for (int i = 0; i < XOGame::kCells; i++) {
    const int v = game.cell(i);
    mirror.at(XOGame::layerGame, i) = static_cast<int8_t>(v == 0 ? 0 : 3 - v);
  }
  mirror.moveCount = game.moveCount + 1;
  mirror.random = &hand;
  const int last = game.lastComputerMove;
  return mirror.chooseComputerMove(last % 10, last / 10);
}

// The scripted player completes its own four, plays the computer's own strategy most of the time (three times
// in four), and otherwise a random empty cell: next to a mark when alwaysNear, else most of the time, so that
// games end every way.
inline int playerChoice(XOGame& game, MersenneTwister& hand, bool alwaysNear = false) {
  const int own = game.scanFives(XOGame::markPlayer, XOGame::layerGame, XOGame::scanFind);
  if (own != XOGame::kNoMove) return own;
  if (game.moveCount > 0 && randomInt(0, 3, &hand) != 0) {
    const int c = mirroredChoice(game, hand);
    if (c >= 0 && c < XOGame::kCells && game.cell(c) == XOGame::markEmpty) return c;
  }
  const bool near = alwaysNear || randomInt(0, 4, &hand) != 0;
  for (;;) {
    const int c = randomInt(0, 99, &hand);
    if (game.cell(c) != XOGame::markEmpty) continue;
    if (!near || game.moveCount == 0 || game.touchesAMark(c)) return c;
  }
}

}  // namespace xo_scripted
