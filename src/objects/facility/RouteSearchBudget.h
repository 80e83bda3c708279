// How much route searching one facility does in a frame, counted in tiles, and the line of people it put off.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// The route searches of one facility's people share a budget per frame, counted in the tiles the searches take out
// of their frontier, never in time, so that a game runs the same way every time it is played. A search is bounded
// by what is left of the budget; one that would go past it stops there, and its person waits where it stands and
// searches in a later frame. Those people stand in a line: they step first, in the order they were put off, and
// the first search of every frame runs to its end whatever it costs, so the line always moves.
// Not saved: a load starts with the whole budget and nobody in the line.
class RouteSearchBudget {
public:
  // Eight searches over every tile of the largest floor a save may hold (256 x 256): some seven times what fifty
  // people take in their busiest frame on a 46 x 66 hall (all planning their way from the door at once, 72,353
  // tiles), while a crowd of thousands on a large floor, who would each search most of it in the same frame, spreads
  // its searches over many frames of a bounded length (bench/README.md, persons_bench --crowd).
  static constexpr size_t kTilesPerFrame = size_t{1} << 19;

  // The game's budget, or another (a test's smaller one; never below the largest floor's tile count, so that the
  // frame's first search, which runs to its end, keeps within it).
  explicit RouteSearchBudget(size_t tilesPerFrame = kTilesPerFrame) : perFrame(tilesPerFrame) {}

  // The frame that began at the company's time frameStart (the step's context time): a frame other than the one
  // under way starts with the whole budget.
  void openFrame(double frameStart);
  // A search may start in this frame.
  bool mayStart() const { return spent < perFrame; }
  // The bound of the search about to start, for PathSearch::run: none (0) for the frame's first, else what is
  // left of the budget.
  size_t searchBound() const { return spent == 0 ? 0 : perFrame - spent; }
  // A search took that many tiles out of its frontier.
  void spend(size_t tiles) { spent += tiles; }
  // The tiles taken out by the frame's searches so far.
  size_t spentThisFrame() const { return spent; }
  // A place in the line behind everyone already in it (never 0).
  uint64_t nextTurn() { return ++turns; }

private:
  size_t perFrame;
  double frame = std::numeric_limits<double>::quiet_NaN();  // no frame yet: the first one opens
  size_t spent = 0;
  uint64_t turns = 0;
};
