// Five in a row: the pattern scans over windows of five and six, and the threat and candidate markers.
// The scans run thousands of times in one reply, so they carry no call trace of their own.
#include "objects/xo/XOGame.h"

#include "objects/xo/XOWindows.h"

namespace {

// What one window holds for a side: its marks, its empty cells (in window order), and whether the other side
// is in it.
template <size_t L>
struct WindowCount {
  int own = 0;
  int empty = 0;
  bool blocked = false;
  // Only the first `empty` entries are filled, in window order.
  std::array<int, L> empties{};
};

// Counting stops at the first cell of the other side, so the counts of a blocked window are
// partial; every caller skips a blocked window.
template <size_t L>
WindowCount<L> countWindow(const XOGame::Cells& board, const uint8_t* cells, int key) {
  WindowCount<L> count;
  for (size_t j = 0; j < L; j++) {
    const int v = board[cells[j]];
    if (v == key) {
      count.own++;
    } else if (v == XOGame::markEmpty) {
      count.empties[static_cast<size_t>(count.empty++)] = cells[j];
    } else {
      count.blocked = true;
      return count;
    }
  }
  return count;
}

}  // namespace

// Three own and two empty cells are a three in five: scanMark marks both empty cells as threats
// and scanExtend returns the first; four own and one empty return the completion cell, but only in
// scanFind. For example, own marks on a window's first four cells and an empty fifth return the
// fifth cell. scanCount finds nothing here.
int XOGame::scanFives(int key, int layer, int mode) {
  const Cells& board = boards[static_cast<size_t>(layer)];
  for (const auto& w : xo::kFives) {
    const WindowCount<5> count = countWindow<5>(board, w.cells.data(), key);
    if (count.blocked) continue;
    if (count.own == 3 && count.empty == 2) {
      if (mode == scanMark) {
        threatCells[static_cast<size_t>(count.empties[0])] = 1;
        threatCells[static_cast<size_t>(count.empties[1])] = 1;
      } else if (mode == scanExtend) {
        return count.empties[0];
      }
    } else if (count.own == 4 && count.empty == 1 && mode == scanFind) {
      return count.empties[0];
    }
  }
  return kNoMove;
}

// Only six-cell windows with both end cells empty count; the inner four are tested. In scanExtend,
// two own and two empty inner cells return the second empty cell; otherwise three own and one
// empty inner cell form an open three, whose direction is flagged, whose empty cell scanFind
// returns and scanMark marks.
int XOGame::scanSixes(int key, int layer, int mode) {
  const Cells& board = boards[static_cast<size_t>(layer)];
  std::array<bool, xo::kDirections> flags{};
  for (const auto& w : xo::kSixes) {
    if (board[w.cells[0]] != markEmpty || board[w.cells[5]] != markEmpty) continue;
    const WindowCount<4> inner = countWindow<4>(board, w.cells.data() + 1, key);
    if (inner.blocked) continue;
    if (mode == scanExtend) {
      if (inner.own == 2 && inner.empty == 2) return inner.empties[1];
      continue;
    }
    if (inner.own == 3 && inner.empty == 1) {
      flags[w.direction] = true;
      if (mode == scanFind) return inner.empties[0];
      if (mode == scanMark) threatCells[static_cast<size_t>(inner.empties[0])] = 1;
    }
  }
  // scanCount returns how many directions hold at least one open three, not how many open threes
  // there are.
  if (mode != scanCount) return kNoMove;
  int directions = 0;
  for (bool set : flags) directions += set ? 1 : 0;
  return directions;
}

int XOGame::countFourDirections(int key, int layer, int mode) {
  const Cells& board = boards[static_cast<size_t>(layer)];
  std::array<bool, xo::kDirections> found{};
  for (const auto& w : xo::kFives) {
    // Once a direction has a four, its later windows are skipped, so the result is a count of
    // directions.
    if (found[w.direction]) continue;
    const WindowCount<5> count = countWindow<5>(board, w.cells.data(), key);
    if (count.blocked || count.own != 4 || count.empty != 1) continue;
    if (mode == scanMark && threatCells[static_cast<size_t>(count.empties[0])] != 0) continue;
    found[w.direction] = true;
  }
  int directions = 0;
  for (bool set : found) directions += set ? 1 : 0;
  return directions;
}

void XOGame::markThreats(int key) {
  // Threats are cleared first, so they always belong to one side only.
  threatCells = {};
  scanFives(key, layerGame, scanMark);
  scanSixes(key, layerGame, scanMark);
}

void XOGame::markFourCandidates(int key) {
  // Each call replaces the candidates; the search keeps earlier ones through saveCandidates and
  // restoreCandidates.
  candidateCells = {};
  const Cells& board = boards[layerSearch];
  for (const auto& w : xo::kFives) {
    const WindowCount<5> count = countWindow<5>(board, w.cells.data(), key);
    if (count.blocked || count.own != 3 || count.empty != 2) continue;
    candidateCells[static_cast<size_t>(count.empties[0])] = 1;
    candidateCells[static_cast<size_t>(count.empties[1])] = 1;
  }
}

void XOGame::markTwoCandidates(int key) {
  // Both inner empty cells of every open two on the search board become candidates.
  candidateCells = {};
  const Cells& board = boards[layerSearch];
  for (const auto& w : xo::kSixes) {
    if (board[w.cells[0]] != markEmpty || board[w.cells[5]] != markEmpty) continue;
    const WindowCount<4> inner = countWindow<4>(board, w.cells.data() + 1, key);
    if (inner.blocked || inner.own != 2 || inner.empty != 2) continue;
    candidateCells[static_cast<size_t>(inner.empties[0])] = 1;
    candidateCells[static_cast<size_t>(inner.empties[1])] = 1;
  }
}
