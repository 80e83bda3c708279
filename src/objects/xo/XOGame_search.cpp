// Five in a row: the depth-limited search for a chain of fours on the search board, plain and with window counts.
#include "objects/xo/XOGame.h"

#include "core/Trace.h"
#include "objects/xo/XOWindows.h"

namespace {

// A fixed random word per cell and mark for the search board's hash (splitmix64 of the index).
constexpr uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
constexpr std::array<uint64_t, 300> buildCellWords() {
  std::array<uint64_t, 300> words{};
  for (size_t i = 0; i < words.size(); i++) words[i] = mix(i + 1);
  return words;
}
constexpr auto kCellWords = buildCellWords();

// The bit of a cell in the four words: two words per side.
void flipMark(std::array<uint64_t, 4>& marks, int cell, int mark) {
  marks[static_cast<size_t>((mark - 1) * 2 + cell / 64)] ^= uint64_t{1} << (cell % 64);
}

}  // namespace

// Each step makes a four with a cell of a three in five; the other side must block at the completion cell. Two
// fours at once, or a chain that ends in them within the depth limit, win: the first move is returned.
int XOGame::searchFours(int key, int depth) {
  TRACE("XOGame::searchFours");
  // Without a four of either side on the board, a new four can only pass through the cells just played, and
  // the counted search gives the same answer in a fraction of the time.
  const int other = 3 - key;
  if (scanFives(key, layerSearch, scanFind) != kNoMove || scanFives(other, layerSearch, scanFind) != kNoMove)
    return searchFoursPlain(key, depth);
  countSearchWindows();
  return searchFoursCounted(key, depth);
}

int XOGame::searchFoursPlain(int key, int depth) {
  if (depth >= kMaxDepth) return kNoMove;
  const int other = 3 - key;
  markFourCandidates(key);
  for (int i = 0; i < kCells; i++) {
    if (candidateCells[static_cast<size_t>(i)] == 0 || at(layerSearch, i) != markEmpty) continue;
    saveCandidates(depth);
    at(layerSearch, i) = static_cast<int8_t>(key);
    const int block = scanFives(key, layerSearch, scanFind);
    if (block != kNoMove) {
      at(layerSearch, block) = static_cast<int8_t>(other);
      if (scanFives(key, layerSearch, scanFind) != kNoMove) return i;  // two fours at once
      if (scanFives(other, layerSearch, scanFind) == kNoMove && searchFoursPlain(key, depth + 1) != kNoMove) return i;
      at(layerSearch, block) = markEmpty;
    }
    at(layerSearch, i) = markEmpty;
    restoreCandidates(depth);
  }
  return kNoMove;
}

void XOGame::countSearchWindows() {
  windowMarks = {};
  searchMarks = {};
  searchHash = 0;
  for (int c = 0; c < kCells; c++) {
    const int v = at(layerSearch, c);
    if (v == markEmpty) continue;
    flipMark(searchMarks, c, v);
    searchHash ^= kCellWords[static_cast<size_t>(c * 3 + v)];
  }
  for (int w = 0; w < xo::kFiveWindows; w++)
    for (uint8_t c : xo::kFives[static_cast<size_t>(w)].cells) {
      const int v = at(layerSearch, c);
      if (v != markEmpty) windowMarks[static_cast<size_t>(v)][static_cast<size_t>(w)]++;
    }
}

void XOGame::placeCounted(int cell, int mark) {
  at(layerSearch, cell) = static_cast<int8_t>(mark);
  flipMark(searchMarks, cell, mark);
  searchHash ^= kCellWords[static_cast<size_t>(cell * 3 + mark)];
  const xo::CellWindows& through = xo::kFivesThrough[static_cast<size_t>(cell)];
  for (int k = 0; k < through.count; k++) windowMarks[static_cast<size_t>(mark)][through.windows[static_cast<size_t>(k)]]++;
}

void XOGame::clearCounted(int cell) {
  const int mark = at(layerSearch, cell);
  at(layerSearch, cell) = markEmpty;
  flipMark(searchMarks, cell, mark);
  searchHash ^= kCellWords[static_cast<size_t>(cell * 3 + mark)];
  const xo::CellWindows& through = xo::kFivesThrough[static_cast<size_t>(cell)];
  for (int k = 0; k < through.count; k++) windowMarks[static_cast<size_t>(mark)][through.windows[static_cast<size_t>(k)]]--;
}

// The completion cell of the first four of the side among the windows through the cell, in scan order.
int XOGame::fourThrough(int cell, int key) const {
  const int other = 3 - key;
  const xo::CellWindows& through = xo::kFivesThrough[static_cast<size_t>(cell)];
  for (int k = 0; k < through.count; k++) {
    const size_t w = through.windows[static_cast<size_t>(k)];
    if (windowMarks[static_cast<size_t>(key)][w] != 4 || windowMarks[static_cast<size_t>(other)][w] != 0) continue;
    for (uint8_t c : xo::kFives[w].cells)
      if (boards[layerSearch][c] == markEmpty) return c;
  }
  return kNoMove;
}

bool XOGame::searchedInVain(int key, int depthLeft) const {
  const FailedSearch& entry = failedSearches[static_cast<size_t>((searchHash ^ static_cast<uint64_t>(key)) % kFailedSearches)];
  return entry.key == key && entry.depthLeft >= depthLeft && entry.marks == searchMarks;
}

void XOGame::rememberFailedSearch(int key, int depthLeft) {
  FailedSearch& entry = failedSearches[static_cast<size_t>((searchHash ^ static_cast<uint64_t>(key)) % kFailedSearches)];
  entry.marks = searchMarks;
  entry.key = static_cast<int8_t>(key);
  entry.depthLeft = static_cast<int8_t>(depthLeft);
}

int XOGame::searchFoursCounted(int key, int depth) {
  if (depth >= kMaxDepth) return kNoMove;
  if (searchedInVain(key, kMaxDepth - depth)) return kNoMove;
  const int other = 3 - key;
  // The candidates: both empty cells of every three in five of the side.
  candidateCells = {};
  for (int w = 0; w < xo::kFiveWindows; w++) {
    if (windowMarks[static_cast<size_t>(key)][static_cast<size_t>(w)] != 3 ||
        windowMarks[static_cast<size_t>(other)][static_cast<size_t>(w)] != 0)
      continue;
    for (uint8_t c : xo::kFives[static_cast<size_t>(w)].cells)
      if (boards[layerSearch][c] == markEmpty) candidateCells[c] = 1;
  }
  for (int i = 0; i < kCells; i++) {
    if (candidateCells[static_cast<size_t>(i)] == 0 || at(layerSearch, i) != markEmpty) continue;
    saveCandidates(depth);
    placeCounted(i, key);
    // No four stood on the board before this move, so the first four passes through it.
    const int block = fourThrough(i, key);
    if (block != kNoMove) {
      placeCounted(block, other);
      if (fourThrough(i, key) != kNoMove) return i;  // two fours at once
      if (fourThrough(block, other) == kNoMove && searchFoursCounted(key, depth + 1) != kNoMove) return i;
      clearCounted(block);
    }
    clearCounted(i);
    restoreCandidates(depth);
  }
  rememberFailedSearch(key, kMaxDepth - depth);
  return kNoMove;
}
