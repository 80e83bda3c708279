// The search for a chain of fours: the counted search answers exactly as the plain one on random boards without fours.
#include "objects/xo/XOTestSupport.h"

#include "core/Random.h"

namespace {

using namespace xo_test;

// A random board with the given marks a side and no four of either side; false when the draw made one.
bool randomBoard(XOGame& game, int marks, MersenneTwister& random) {
  game.reset();
  for (int side : {1, 2})
    for (int placed = 0; placed < marks;) {
      const int c = randomInt(0, 99, &random);
      if (game.cell(c) != 0) continue;
      game.at(XOGame::layerGame, c) = static_cast<int8_t>(side);
      placed++;
    }
  for (int key : {1, 2})
    if (game.scanFives(key, XOGame::layerGame, XOGame::scanFind) != XOGame::kNoMove) return false;
  return true;
}

TEST(XOSearch, TheCountedSearchAnswersAsThePlainOne) {
  MersenneTwister random(4242u);
  int boards = 0, chains = 0;
  for (int attempt = 0; attempt < 3000 && boards < 300; attempt++) {
    XOGame game;
    if (!randomBoard(game, randomInt(6, 22, &random), random)) continue;
    boards++;
    for (int key : {1, 2}) {
      XOGame plain = game, counted = game;
      plain.boards[XOGame::layerSearch] = plain.boards[XOGame::layerGame];
      counted.boards[XOGame::layerSearch] = counted.boards[XOGame::layerGame];
      const int expected = plain.searchFoursPlain(key, 0);
      EXPECT_EQ(counted.searchFours(key, 0), expected) << "side " << key << "\n" << picture(game);
      chains += expected != XOGame::kNoMove ? 1 : 0;
    }
  }
  EXPECT_EQ(boards, 300);
  EXPECT_GT(chains, 20) << "the boards hold chains to find";
}

TEST(XOSearch, WithAFourOnTheBoardThePlainSearchRuns) {
  // The computer's four stands; the player's search then rescans the board at every step.
  XOGame game = gameOf({"..........", ".XX.X.....", "..........", "..OOOO....", "..........",
                        "..........", "..........", "..........", "..........", ".........."},
                       4);
  game.boards[XOGame::layerSearch] = game.boards[XOGame::layerGame];
  XOGame plain = game;
  EXPECT_EQ(game.searchFours(XOGame::markPlayer, 0), plain.searchFoursPlain(XOGame::markPlayer, 0));
}

}  // namespace
