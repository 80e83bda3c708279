// Five in a row: the computer's move finders, from the double-four test to the random fallback.
#include "objects/xo/XOGame.h"

#include "core/Random.h"
#include "core/Trace.h"

namespace {

constexpr int cellOf(int x, int y) { return x + XOGame::kSide * y; }

}  // namespace

int XOGame::findDoubleFourMove(int key, int layer) {
  TRACE("XOGame::findDoubleFourMove");
  boards[layerTry] = boards[static_cast<size_t>(layer)];
  for (int i = 0; i < kCells; i++) {
    if (at(layerTry, i) != markEmpty) continue;
    at(layerTry, i) = static_cast<int8_t>(key);
    if (countFourDirections(key, layerTry, scanExtend) >= 2) return i;
    at(layerTry, i) = markEmpty;
  }
  return kNoMove;
}

int XOGame::findFourThreeMove(int key, int layer) {
  TRACE("XOGame::findFourThreeMove");
  boards[layerTry] = boards[static_cast<size_t>(layer)];
  for (int i = 0; i < kCells; i++) {
    if (at(layerTry, i) != markEmpty) continue;
    at(layerTry, i) = static_cast<int8_t>(key);
    if (scanSixes(key, layerTry, scanFind) != kNoMove && countFourDirections(key, layerTry, scanMark) >= 1) return i;
    at(layerTry, i) = markEmpty;
  }
  return kNoMove;
}

int XOGame::findForkMove(int key, int layer) {
  TRACE("XOGame::findForkMove");
  for (int i = 0; i < kCells; i++) {
    if (at(layer, i) != markEmpty) continue;
    at(layer, i) = static_cast<int8_t>(key);
    // The mark stays on success: the caller puts the computer's mark on the cell.
    if (scanSixes(key, layer, scanCount) >= 2) return i;
    at(layer, i) = markEmpty;
  }
  return kNoMove;
}

int XOGame::findSquareCentre(int key) {
  TRACE("XOGame::findSquareCentre");
  for (int c = 1; c <= 6; c++)
    for (int r = 1; r <= 6; r++) {
      if (cell(cellOf(c, r)) == key && cell(cellOf(c + 2, r)) == key && cell(cellOf(c, r + 2)) == key &&
          cell(cellOf(c + 2, r + 2)) == key && cell(cellOf(c + 1, r + 1)) == markEmpty)
        return cellOf(c + 1, r + 1);
    }
  return kNoMove;
}

int XOGame::findGapMove() {
  TRACE("XOGame::findGapMove");
  const int p = playerMark;
  for (int a = 1; a <= 6; a++)
    for (int b = 1; b <= 8; b++) {
      if (cell(cellOf(a, b)) == p && cell(cellOf(a + 2, b)) == p && cell(cellOf(a + 1, b)) == markEmpty)
        return cellOf(a + 1, b);
      if (cell(cellOf(b, a)) == p && cell(cellOf(b, a + 2)) == p && cell(cellOf(b, a + 1)) == markEmpty)
        return cellOf(b, a + 1);
    }
  return kNoMove;
}

// Three of the player's marks in a 2 x 2 block: the fourth cell, blocks taken column by column.
int XOGame::findBlockMove() {
  TRACE("XOGame::findBlockMove");
  for (int c = 1; c <= 7; c++)
    for (int r = 1; r <= 7; r++) {
      const int block[4] = {cellOf(c, r), cellOf(c, r + 1), cellOf(c + 1, r), cellOf(c + 1, r + 1)};
      int players = 0;
      int empty = kNoMove;
      int empties = 0;
      for (int b : block) {
        if (cell(b) == playerMark) players++;
        if (cell(b) == markEmpty) {
          empties++;
          empty = b;
        }
      }
      if (players == 3 && empties == 1) return empty;
    }
  return kNoMove;
}

// A cell of the player's open twos that touches a player's mark (neighbours by number, across row ends).
int XOGame::findTwoNextToPlayer() {
  TRACE("XOGame::findTwoNextToPlayer");
  markTwoCandidates(playerMark);
  static constexpr int kNeighbours[8] = {-11, -10, -9, -1, 1, 9, 10, 11};
  for (int i = 11; i <= 88; i++) {
    if (candidateCells[static_cast<size_t>(i)] == 0) continue;
    for (int d : kNeighbours)
      if (cell(i + d) == playerMark) return i;
  }
  return kNoMove;
}

// An empty cell next to an occupied one (neighbours by number; the diagonal rows only inside 11 to 87).
bool XOGame::touchesAMark(int i) const {
  if (cell(i) != markEmpty) return false;
  if (i > 0 && cell(i - 1) != markEmpty) return true;
  if (i > 10 && (cell(i - 11) != markEmpty || cell(i - 10) != markEmpty || cell(i - 9) != markEmpty)) return true;
  if (i < 99 && cell(i + 1) != markEmpty) return true;
  return i < 88 && (cell(i + 9) != markEmpty || cell(i + 10) != markEmpty || cell(i + 11) != markEmpty);
}

int XOGame::findRandomMove() {
  TRACE("XOGame::findRandomMove");
  // Drawing goes on until a cell fits; an empty or full board has none (never during a game) and gets no move.
  bool any = false;
  for (int i = 0; i < kCells && !any; i++) any = touchesAMark(i);
  if (!any) return kNoMove;
  for (;;) {
    const int i = randomInt(0, kCells - 1, random);
    if (touchesAMark(i)) return i;
  }
}
