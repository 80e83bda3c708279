// Five in a row: the computer's reply time on dense boards with the most search candidates, and the worst reply over
// many seeded self-play games (the reply is computed in the frame of the click; the target is under 2 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/Random.h"
#include "objects/xo/XOGame.h"
#include "objects/xo/XOScriptedPlayer.h"

namespace {

// This thread's processor time: the machine may be shared, and others' time is left out.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
  }
};

double microseconds(double d) { return d; }

// The reply to the last move on a copy of the game (the reply's scans write into the record), timed alone.
double timeReply(const XOGame& game, int x, int y, int& reply) {
  XOGame copy = game;
  const auto start = Clock::now();
  reply = copy.chooseComputerMove(x, y);
  return microseconds(Clock::now() - start);
}

// Cells of both sides' threes in five: what the four-threat search and the double-four scans try.
int candidates(XOGame& game) {
  game.boards[XOGame::layerSearch] = game.boards[XOGame::layerGame];
  int n = 0;
  for (int key : {1, 2}) {
    game.markFourCandidates(key);
    for (int8_t c : game.candidateCells) n += c;
  }
  return n;
}

// A random board of `marks` marks a side where neither side has a four or an open three, so that a reply runs
// through every strategy up to the searches; false when the draw did not give one.
bool denseBoard(XOGame& game, int marks, MersenneTwister& random) {
  game.reset();
  for (int side : {1, 2})
    for (int placed = 0; placed < marks;) {
      const int c = randomInt(0, 99, &random);
      if (game.cell(c) != 0) continue;
      game.at(XOGame::layerGame, c) = static_cast<int8_t>(side);
      placed++;
    }
  for (int key : {1, 2}) {
    if (game.scanFives(key, 0, XOGame::scanFind) != XOGame::kNoMove) return false;
    if (game.scanSixes(key, 0, XOGame::scanFind) != XOGame::kNoMove) return false;
  }
  game.moveCount = marks;
  return game.findWinner() == 0;
}

struct Figures {
  double worst = 0;
  double total = 0;
  int count = 0;
  void add(double us) {
    worst = std::max(worst, us);
    total += us;
    count++;
  }
};

}  // namespace

int main(int argc, char** argv) {
  int games = 2000;
  int boards = 20000;
  for (int i = 1; i + 1 < argc; i++) {
    if (std::strcmp(argv[i], "--games") == 0) games = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--boards") == 0) boards = std::atoi(argv[i + 1]);
  }

  // 1. Dense boards: many random boards of 12 to 30 marks a side without fours or open threes; the 20 with the
  //    most candidate cells are timed, each reply repeated.
  MersenneTwister random(12345u);
  struct Dense {
    XOGame game;
    int candidates = 0;
  };
  std::vector<Dense> found;
  for (int i = 0; i < boards; i++) {
    Dense d;
    if (!denseBoard(d.game, randomInt(12, 30, &random), random)) continue;
    d.candidates = candidates(d.game);
    found.push_back(d);
  }
  std::sort(found.begin(), found.end(), [](const Dense& a, const Dense& b) { return a.candidates > b.candidates; });
  if (found.size() > 20) found.resize(20);
  Figures dense;
  int mostCandidates = found.empty() ? 0 : found.front().candidates;
  for (const Dense& d : found) {
    double best = 1e9;
    int reply = 0;
    for (int r = 0; r < 20; r++) best = std::min(best, timeReply(d.game, 0, 0, reply));
    dense.add(best);
  }
  std::printf("dense boards: %d timed (of %zu drawn without fours or open threes), up to %d candidate cells\n",
              dense.count, static_cast<size_t>(boards), mostCandidates);
  std::printf("  reply: mean %.1f us, worst %.1f us (fastest of 20 runs each)\n", dense.count ? dense.total / dense.count : 0.0,
              dense.worst);

  // 2. Self-play: a scripted player (its own four; else, three times in four, the computer's own strategy seen
  //    from its side; else a random cell near the marks) against the computer; every reply timed.
  Figures play;
  XOGame worstBoard;
  worstBoard.reset();
  int results[4] = {0, 0, 0, 0};
  for (int g = 0; g < games; g++) {
    MersenneTwister hand(static_cast<uint32_t>(g + 1));
    MersenneTwister engine(static_cast<uint32_t>(g + 1) * 7919u + 1u);
    XOGame game;
    game.reset();
    game.random = &engine;
    while (game.result == XOGame::resultRunning) {
      const int c = xo_scripted::playerChoice(game, hand, true);
      const XOGame before = game;
      const auto start = Clock::now();
      game.playerMove(c % 10, c / 10);
      const double took = microseconds(Clock::now() - start);
      if (took > play.worst) {
        worstBoard = before;
        worstBoard.at(XOGame::layerGame, c) = XOGame::markPlayer;
        worstBoard.moveCount++;
      }
      play.add(took);
    }
    results[game.result]++;
  }
  std::printf("self-play: %d games (player %d, computer %d, draws %d), %d moves\n", games, results[1], results[2], results[3],
              play.count);
  std::printf("  move and reply: mean %.1f us, worst %.1f us\n", play.count ? play.total / play.count : 0.0, play.worst);
  std::printf("  the slowest reply answered move %d on this board:\n", worstBoard.moveCount);
  for (int y = 0; y < 10; y++) {
    std::printf("    ");
    for (int x = 0; x < 10; x++) std::printf("%c", ".XO"[worstBoard.cell(x + 10 * y)]);
    std::printf("\n");
  }
  std::printf("target: under 2000 us\n");
  return 0;
}
