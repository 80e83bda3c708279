// Five in a row over many seeded games against a scripted player: legal replies, no reply to a win, every game
// ends by move 50, and a seed replays its game.
#include "objects/xo/XOTestSupport.h"

#include <vector>

#include "core/Random.h"
#include "objects/xo/XOScriptedPlayer.h"

namespace {

using namespace xo_test;
using xo_scripted::playerChoice;

// One game's moves: the player's cell and the reply (kNoMove when none came).
struct Played {
  std::vector<int> moves;
  std::vector<int> replies;
  int result = XOGame::resultRunning;
  bool operator==(const Played&) const = default;
};

// Plays one game to its end, checking every step.
Played playGame(uint32_t seed) {
  MersenneTwister hand(seed);
  MersenneTwister engine(seed * 7919u + 1u);
  XOGame game;
  game.reset();
  game.random = &engine;
  Played played;
  while (game.result == XOGame::resultRunning) {
    const int c = playerChoice(game, hand);
    const XOGame before = game;
    game.playerMove(c % 10, c / 10);
    played.moves.push_back(c);
    EXPECT_EQ(game.moveCount, before.moveCount + 1);
    EXPECT_EQ(game.cell(c), XOGame::markPlayer);
    const int computerBefore = countMarks(before, XOGame::markComputer);
    if (game.result == XOGame::resultPlayerWon && game.lastComputerMove == before.lastComputerMove &&
        countMarks(game, XOGame::markComputer) == computerBefore) {
      played.replies.push_back(XOGame::kNoMove);
    } else {
      EXPECT_NE(game.result, XOGame::resultPlayerWon) << "a winning move was answered, seed " << seed;
      const int reply = game.lastComputerMove;
      played.replies.push_back(reply);
      EXPECT_TRUE(reply >= 0 && reply < 100 && reply != c) << "seed " << seed;
      if (reply >= 0 && reply < 100) {
        EXPECT_EQ(before.cell(reply), XOGame::markEmpty) << "seed " << seed;
      }
      EXPECT_EQ(countMarks(game, XOGame::markComputer), computerBefore + 1) << "seed " << seed;
      // Only the two new marks changed.
      int changed = 0;
      for (int i = 0; i < 100; i++) changed += game.cell(i) != before.cell(i) ? 1 : 0;
      EXPECT_EQ(changed, 2) << "seed " << seed << "\n" << picture(game);
    }
    if (game.moveCount > XOGame::kLastMove) {
      ADD_FAILURE() << "the game runs past move 50, seed " << seed;
      break;
    }
  }
  EXPECT_LE(game.moveCount, XOGame::kLastMove);
  if (game.result == XOGame::resultDraw) {
    EXPECT_EQ(game.moveCount, XOGame::kLastMove);
  }
  if (game.result == XOGame::resultPlayerWon || game.result == XOGame::resultComputerWon) {
    const std::array<int, 5> five = game.winningCells;
    for (int cellNumber : five) EXPECT_EQ(game.cell(cellNumber), game.result == XOGame::resultPlayerWon ? 1 : 2);
  }
  played.result = game.result;
  return played;
}

TEST(XOSelfPlay, EverySeededGameIsLegalEndsByMoveFiftyAndReplays) {
  constexpr uint32_t kGames = 100;
  int results[4] = {0, 0, 0, 0};
  for (uint32_t seed = 1; seed <= kGames; seed++) {
    const Played first = playGame(seed);
    results[first.result]++;
    if (seed % 10 == 0) {
      EXPECT_EQ(playGame(seed), first) << "seed " << seed << " played differently the second time";
    }
    if (HasFailure()) return;
  }
  // The scripted player wins some, loses some and draws some, so every end was looked at.
  EXPECT_GT(results[XOGame::resultPlayerWon], 0);
  EXPECT_GT(results[XOGame::resultComputerWon], 0);
  EXPECT_GT(results[XOGame::resultDraw], 0);
  RecordProperty("playerWins", results[1]);
  RecordProperty("computerWins", results[2]);
  RecordProperty("draws", results[3]);
}

}  // namespace
