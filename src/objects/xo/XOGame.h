// The phone's five-in-a-row game: a 10 x 10 board, the result, the move count and the computer's reply.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class MersenneTwister;

// A plain record held by value in the phone: no drawing, no sound, nothing allocated. Cells are numbered
// x + 10 * y. The player moves first; every accepted move that does not win is answered at once.
struct XOGame {
  // A cell's content; the same 0 and 1 are the unmarked and marked entries of the mark arrays.
  enum Mark : int { markEmpty = 0, markPlayer = 1, markComputer = 2 };
  enum Result : int { resultRunning = 0, resultPlayerWon = 1, resultComputerWon = 2, resultDraw = 3 };
  enum Board : int { kSide = 10, kCells = 100, kNoMove = 100, kLayers = 3, kFive = 5, kFiveWindowCount = 192 };
  // The board layers: the game itself, and the two work boards of the computer's search.
  enum Layer : int { layerGame = 0, layerTry = 1, layerSearch = 2 };
  // The depth limit of the search for a chain of fours; the move that ends a game without five.
  enum Limits : int { kMaxDepth = 7, kLastMove = 50 };
  // What a scan does with what it finds. Find returns the first cell; Mark marks threat cells (for
  // countFourDirections: skips fours completed on a marked cell); Count counts directions; Extend returns a
  // cell that extends a weaker pattern (for countFourDirections: every four counts).
  enum ScanMode : int { scanFind = 0, scanMark = 1, scanCount = 2, scanExtend = 3 };

  using Cells = std::array<int8_t, kCells>;

  // --- the game (XOGame.cpp) ---
  // The first start: an empty board, no result, no moves, no reply yet, no pulse.
  void reset();
  // A new board; the winning cells of the last game stay.
  void newGame();
  // The player's mark at column x, row y, and the computer's answer unless the move won; an occupied cell
  // changes nothing.
  void playerMove(int x, int y);
  // The mark (1 or 2) of a five in a row on the game board, its cells kept in winningCells; 0 for none.
  int findWinner();
  // The computer's reply to the player's move at (x, y) (moveCount already counts it).
  int chooseComputerMove(int x, int y);

  // --- scans over one layer for one side (XOGame_scans.cpp) ---
  int scanFives(int key, int layer, int mode);
  int scanSixes(int key, int layer, int mode);
  int countFourDirections(int key, int layer, int mode);
  // Threat cells of the side on the game board: both empty cells of every three in five, the inner empty cell
  // of every open three.
  void markThreats(int key);
  // Candidates on the search board: the empty cells of every three in five / inner empty cells of every open two.
  void markFourCandidates(int key);
  void markTwoCandidates(int key);

  // --- move finders, each a cell or kNoMove (XOGame_finders.cpp) ---
  int findDoubleFourMove(int key, int layer);
  int findFourThreeMove(int key, int layer);
  int findForkMove(int key, int layer);
  int findSquareCentre(int key);
  int findGapMove();
  int findBlockMove();
  int findTwoNextToPlayer();
  int findRandomMove();
  bool touchesAMark(int i) const;
  // --- the search for a chain of fours on the search board (XOGame_search.cpp) ---
  // The chain's first move, or kNoMove. The plain search rescans the board at every step; the counted one,
  // used whenever neither side has a four at the start, keeps the marks of each window of five instead.
  int searchFours(int key, int depth);
  int searchFoursPlain(int key, int depth);
  int searchFoursCounted(int key, int depth);
  void countSearchWindows();
  void placeCounted(int cell, int mark);
  void clearCounted(int cell);
  int fourThrough(int cell, int key) const;
  // Positions the counted search has searched in vain, kept between calls (the answer depends only on the
  // board, the side and the depth left, and a search that failed with more depth left fails with less).
  struct FailedSearch {
    std::array<uint64_t, 4> marks{};  // the player's and the computer's cells, two words each
    int8_t key = 0;                   // 0: an empty slot
    int8_t depthLeft = 0;
  };
  enum FailedSearches : int { kFailedSearches = 1024 };
  bool searchedInVain(int key, int depthLeft) const;
  void rememberFailedSearch(int key, int depthLeft);
  void saveCandidates(int depth) { candidateSnapshots[static_cast<size_t>(depth)] = candidateCells; }
  void restoreCandidates(int depth) { candidateCells = candidateSnapshots[static_cast<size_t>(depth)]; }

  int8_t& at(int layer, int cell) { return boards[static_cast<size_t>(layer)][static_cast<size_t>(cell)]; }
  int cell(int c) const { return boards[layerGame][static_cast<size_t>(c)]; }

  // --- the record ---
  std::array<Cells, kMaxDepth> candidateSnapshots{};  // candidateCells saved per search depth
  Cells candidateCells{};                              // marked by the candidate markers
  Cells threatCells{};                                 // marked by markThreats
  int result = resultRunning;
  int computerMark = markComputer;
  int playerMark = markPlayer;
  int moveCount = 0;                  // player moves accepted since the game started
  int lastComputerMove = kNoMove;     // the computer's latest reply
  std::array<int, kFive> winningCells{};  // the five of the latest win found
  std::array<Cells, kLayers> boards{};
  // The search board's marks of each side in each window of five (index: mark, then window in scan order).
  std::array<std::array<int8_t, kFiveWindowCount>, kLayers> windowMarks{};
  std::array<uint64_t, 4> searchMarks{};  // the search board's cells of each side as bits (see FailedSearch)
  uint64_t searchHash = 0;                  // a hash of the search board
  std::array<FailedSearch, kFailedSearches> failedSearches{};
  float pulse = 0;  // seconds: the app's end-of-game animation, counted down by the phone
  // The generator the random fallback draws from (not owned); null draws from the shared one.
  MersenneTwister* random = nullptr;
};
