// Five in a row: starting a board, the player's move with the computer's answer, the winner and the reply's strategy list.
#include "objects/xo/XOGame.h"

#include "core/Trace.h"
#include "objects/xo/XOWindows.h"

// Clears everything newGame leaves, including the work boards, the window counts, the search hash,
// the failed-search cache and the marks of both sides.
void XOGame::reset() {
  TRACE("XOGame::reset");
  newGame();
  candidateSnapshots = {};
  candidateCells = {};
  threatCells = {};
  computerMark = markComputer;
  playerMark = markPlayer;
  boards = {};
  winningCells = {};
  windowMarks = {};
  searchMarks = {};
  searchHash = 0;
  failedSearches = {};
}

// Only the game layer is cleared; the work boards, winningCells and the failed-search cache keep
// their contents.
void XOGame::newGame() {
  TRACE("XOGame::newGame");
  boards[layerGame] = {};
  result = resultRunning;
  moveCount = 0;
  pulse = 0;
  lastComputerMove = kNoMove;
}

void XOGame::playerMove(int x, int y) {
  TRACE("XOGame::playerMove");
  // Out-of-range and occupied cells are ignored without counting a move.
  if (x < 0 || x >= kSide || y < 0 || y >= kSide) return;
  const int c = x + kSide * y;
  if (cell(c) != markEmpty) return;
  // Only player moves are counted, so kLastMove 50 means 50 player moves plus up to 50 replies, at
  // most 100 marks.
  moveCount++;
  at(layerGame, c) = static_cast<int8_t>(playerMark);
  // A reply comes only when the player's move made no five; kNoMove (100) and other out-of-range
  // replies place nothing.
  if (findWinner() == 0) {
    const int reply = chooseComputerMove(x, y);
    if (reply >= 0 && reply < kCells) {
      lastComputerMove = reply;
      at(layerGame, reply) = static_cast<int8_t>(computerMark);
    }
  }
  // The winner is looked up again after the reply; a draw is declared only when neither side has
  // five.
  const int winner = findWinner();
  if (winner == computerMark)
    result = resultComputerWon;
  else if (winner == playerMark)
    result = resultPlayerWon;
  else if (moveCount >= kLastMove)
    result = resultDraw;
}

// Windows are taken in kFives order, and within each window the player's mark is tested before the
// computer's; the first full window found fills winningCells.
int XOGame::findWinner() {
  for (const auto& w : xo::kFives) {
    for (int mark : {playerMark, computerMark}) {
      bool full = true;
      for (uint8_t c : w.cells) full = full && cell(c) == mark;
      if (!full) continue;
      for (size_t j = 0; j < kFive; j++) winningCells[j] = w.cells[j];
      return mark;
    }
  }
  return 0;
}

int XOGame::chooseComputerMove(int x, int y) {
  TRACE("XOGame::chooseComputerMove");
  const int n = moveCount;
  const int player = playerMark;
  const int computer = computerMark;
  int c = kNoMove;
  // The first reply: the diagonal neighbour below-right, or above-left from the lower half.
  if (n == 1) {
    const int placed = x + kSide * y;
    return y <= 5 ? placed + 11 : placed - 11;
  }
  if (n == 2 && (c = findGapMove()) != kNoMove) return c;
  if (n >= 4) {
    if ((c = scanFives(computer, layerGame, scanFind)) != kNoMove) return c;  // win
    if ((c = scanFives(player, layerGame, scanFind)) != kNoMove) return c;    // block the player's four
  }
  if (n >= 3 && (c = scanSixes(computer, layerGame, scanFind)) != kNoMove) return c;  // open four
  if (n >= 6 && (c = findDoubleFourMove(computer, layerGame)) != kNoMove) return c;
  // Threat cells hold the player's threats while the computer's four-three is sought, and the
  // computer's while the player's is sought; countFourDirections in scanMark mode skips fours
  // completed on those cells.
  markThreats(player);
  if (n >= 5 && (c = findFourThreeMove(computer, layerGame)) != kNoMove) return c;
  if (n >= 3 && (c = scanSixes(player, layerGame, scanFind)) != kNoMove) return c;  // block an open three
  if (n >= 6 && (c = findDoubleFourMove(player, layerGame)) != kNoMove) return c;
  markThreats(computer);
  if (n >= 5 && (c = findFourThreeMove(player, layerGame)) != kNoMove) return c;
  // The search board starts each reply as a fresh copy of the game board.
  boards[layerSearch] = boards[layerGame];
  if (n >= 4) {
    if ((c = searchFours(computer, 0)) != kNoMove) return c;
    if ((c = searchFours(player, 0)) != kNoMove) return c;
  }
  if (n >= 3) {
    if ((c = findForkMove(computer, layerGame)) != kNoMove) return c;
    if ((c = findForkMove(player, layerGame)) != kNoMove) return c;
  }
  if (n >= 4) {
    if ((c = findSquareCentre(player)) != kNoMove) return c;
    if ((c = findSquareCentre(computer)) != kNoMove) return c;
  }
  if (n >= 3) {
    if ((c = findBlockMove()) != kNoMove) return c;
    if ((c = findGapMove()) != kNoMove) return c;
  }
  if ((c = findTwoNextToPlayer()) != kNoMove) return c;
  if ((c = scanSixes(computer, layerGame, scanExtend)) != kNoMove) return c;  // extend an open two
  if ((c = scanFives(player, layerGame, scanExtend)) != kNoMove) return c;    // block a three in five
  return findRandomMove();
}
