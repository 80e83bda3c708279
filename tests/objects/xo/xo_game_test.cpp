// Five in a row on small fixture boards: first replies, gaps, blocks, wins, the draw, two fives, occupied cells.
#include "objects/xo/XOTestSupport.h"

#include <set>

#include "core/Random.h"

namespace {

using namespace xo_test;

TEST(XOGame, ResetAndNewGameClearTheBoardButNewGameKeepsTheLastFive) {
  XOGame game;
  game.reset();
  EXPECT_EQ(countMarks(game, XOGame::markEmpty), 100);
  EXPECT_EQ(game.lastComputerMove, XOGame::kNoMove);
  EXPECT_EQ(game.result, XOGame::resultRunning);
  game.playerMove(4, 4);
  game.winningCells = {1, 2, 3, 4, 5};
  game.result = XOGame::resultPlayerWon;
  game.pulse = 0.5f;
  game.newGame();
  EXPECT_EQ(countMarks(game, XOGame::markEmpty), 100);
  EXPECT_EQ(game.moveCount, 0);
  EXPECT_EQ(game.result, XOGame::resultRunning);
  EXPECT_EQ(game.pulse, 0.0f);
  EXPECT_EQ(game.lastComputerMove, XOGame::kNoMove);
  EXPECT_EQ(game.winningCells, (std::array<int, 5>{1, 2, 3, 4, 5}));
}

TEST(XOGame, FirstReplyIsTheDiagonalNeighbourEvenAcrossTheRowEnds) {
  struct Case {
    int x, y, reply;
  };
  const Case cases[] = {
      {4, 4, 55},  // below-right
      {4, 6, 53},  // from the lower half: above-left
      {9, 0, 20},  // from the last column: column 0 two rows down
      {0, 9, 79},  // from the first column: the last column two rows up
      {0, 5, 61},  // row 5 still counts as the upper half
  };
  for (const Case& c : cases) {
    XOGame game;
    game.reset();
    game.playerMove(c.x, c.y);
    EXPECT_EQ(game.lastComputerMove, c.reply) << c.x << "," << c.y;
    EXPECT_EQ(game.cell(c.reply), XOGame::markComputer);
    EXPECT_EQ(game.moveCount, 1);
    EXPECT_EQ(game.result, XOGame::resultRunning);
  }
}

TEST(XOGame, SecondMoveFillsAOneCellGapInsideTheRingOnly) {
  struct Case {
    Picture board;
    int gap;  // kNoMove: the gap rule finds nothing
  };
  const Case cases[] = {
      {{"..........", "..........", "..........", "..........", "...X.X....",
        "......O...", "..........", "..........", "..........", ".........."},
       cellAt(4, 4)},
      {{"..........", "..........", "........X.", "..........", "........X.",
        "......O...", "..........", "..........", "..........", ".........."},
       cellAt(8, 3)},
      // Rows 1 and 8, columns 1 and 8 are the last ones that count.
      {{"..........", ".X.X......", "..........", "..........", "..........",
        "......O...", "..........", "..........", "..........", ".........."},
       cellAt(2, 1)},
      // The outer ring is left alone.
      {{"...X.X....", "..........", "..........", "..........", "..........",
        "......O...", "..........", "..........", "..........", ".........."},
       XOGame::kNoMove},
      {{"..........", "..........", "..........", ".........X", "..........",
        ".........X", "..O.......", "..........", "..........", ".........."},
       XOGame::kNoMove},
      {{"..........", "..........", "..........", "..........", "..........",
        "......O...", "..........", "..........", "..........", "X.X......."},
       XOGame::kNoMove},
  };
  for (const Case& c : cases) {
    XOGame game = gameOf(c.board, 2);
    EXPECT_EQ(game.findGapMove(), c.gap) << picture(game);
    if (c.gap != XOGame::kNoMove) {
      EXPECT_EQ(game.chooseComputerMove(0, 0), c.gap) << picture(game);
    }
  }
}

TEST(XOGame, FromTheFourthMoveAPlayerFourIsBlockedAtItsFirstCompletionCell) {
  // A vertical four completed at (1, 3) in the windows starting at row 3 comes before the horizontal four
  // whose first window starts at column 4, although horizontal windows come first within one start.
  const Picture fours{"..........", "..........", ".....XXXX.", "..........", ".X........",
                      ".X........", ".X....O...", ".X....O...", "......O...", ".........."};
  XOGame game = gameOf(fours, 8);
  EXPECT_EQ(game.chooseComputerMove(1, 7), cellAt(1, 3));
  // With a four of its own the computer completes it instead: its column's first window starts at row 4.
  XOGame own = gameOf(fours, 8);
  own.at(XOGame::layerGame, cellAt(6, 5)) = XOGame::markComputer;
  EXPECT_EQ(own.chooseComputerMove(1, 7), cellAt(6, 4));
  // On the third move the four is not looked at by this rule.
  XOGame early = gameOf(fours, 3);
  EXPECT_EQ(early.scanFives(XOGame::markPlayer, XOGame::layerGame, XOGame::scanFind), cellAt(1, 3));
}

TEST(XOGame, AWinningMoveGetsNoReply) {
  XOGame game = gameOf({"..........", "..........", "..XXXX....", "..OOO.....", "..........",
                        ".......O..", "..........", "..........", "..........", ".........."},
                       4);
  game.lastComputerMove = cellAt(7, 5);
  game.playerMove(6, 2);
  EXPECT_EQ(game.result, XOGame::resultPlayerWon);
  EXPECT_EQ(game.lastComputerMove, cellAt(7, 5));
  EXPECT_EQ(countMarks(game, XOGame::markComputer), 4) << picture(game);
  EXPECT_EQ(game.winningCells, (std::array<int, 5>{22, 23, 24, 25, 26}));
  EXPECT_EQ(game.moveCount, 5);
}

// A full board without five in a row: (x + 2y) mod 4 below 2 is the player's. Rows alternate XXOO and OOXX,
// columns alternate, both diagonals run in pairs.
XOGame fullBoardWithoutFive() {
  XOGame game;
  game.reset();
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 10; x++)
      game.at(XOGame::layerGame, cellAt(x, y)) = (x + 2 * y) % 4 < 2 ? XOGame::markPlayer : XOGame::markComputer;
  return game;
}

TEST(XOGame, TheFiftiethMoveEndsTheGame) {
  // Without five: a draw.
  XOGame drawn = fullBoardWithoutFive();
  ASSERT_EQ(drawn.findWinner(), 0);
  ASSERT_EQ(countMarks(drawn, XOGame::markPlayer), 50);
  drawn.at(XOGame::layerGame, cellAt(0, 0)) = XOGame::markEmpty;  // the player's last cell
  drawn.at(XOGame::layerGame, cellAt(9, 9)) = XOGame::markEmpty;  // the computer's last cell
  drawn.moveCount = 49;
  drawn.playerMove(0, 0);
  EXPECT_EQ(drawn.lastComputerMove, cellAt(9, 9));
  EXPECT_EQ(drawn.result, XOGame::resultDraw);
  EXPECT_EQ(drawn.moveCount, 50);

  // The same, but the reply completes five in row 1: (2, 1) and (3, 1) become the computer's, and two of its
  // cells far away become the player's.
  XOGame won = fullBoardWithoutFive();
  won.at(XOGame::layerGame, cellAt(2, 1)) = XOGame::markComputer;
  won.at(XOGame::layerGame, cellAt(3, 1)) = XOGame::markComputer;
  won.at(XOGame::layerGame, cellAt(2, 8)) = XOGame::markPlayer;
  won.at(XOGame::layerGame, cellAt(8, 9)) = XOGame::markPlayer;
  won.at(XOGame::layerGame, cellAt(4, 1)) = XOGame::markEmpty;  // the computer's last cell
  won.at(XOGame::layerGame, cellAt(0, 0)) = XOGame::markEmpty;  // the player's last cell
  won.moveCount = 49;
  won.playerMove(0, 0);
  EXPECT_EQ(won.lastComputerMove, cellAt(4, 1)) << picture(won);
  EXPECT_EQ(won.result, XOGame::resultComputerWon) << picture(won);
  EXPECT_EQ(won.winningCells, (std::array<int, 5>{10, 11, 12, 13, 14}));
}

TEST(XOGame, AMoveMakingTwoFivesKeepsTheFirstInScanOrder) {
  // (4, 5) completes a row from column 2 (windows starting at 2) and a column from row 1 (starting at 1):
  // the column's window comes first.
  XOGame game = gameOf({"..........", "....X.....", "....X...O.", "....X...O.", "....X...O.",
                        "..XX.XX.O.", "..........", "..........", "..........", ".........."},
                       8);
  game.playerMove(4, 5);
  EXPECT_EQ(game.result, XOGame::resultPlayerWon);
  EXPECT_EQ(game.winningCells, (std::array<int, 5>{14, 24, 34, 44, 54}));
}

TEST(XOGame, AMoveOnAnOccupiedCellChangesNothing) {
  XOGame game;
  game.reset();
  game.playerMove(4, 4);
  const XOGame before = game;
  for (int c : {44, 55}) {
    game.playerMove(c % 10, c / 10);
    EXPECT_EQ(game.boards, before.boards);
    EXPECT_EQ(game.moveCount, 1);
    EXPECT_EQ(game.lastComputerMove, 55);
    EXPECT_EQ(game.result, XOGame::resultRunning);
  }
  game.playerMove(10, 3);  // off the board
  EXPECT_EQ(game.boards, before.boards);
}

}  // namespace

namespace {

using namespace xo_test;

// The strategy steps that can answer, each with one position in which it is the first to answer.
enum Step : int {
  stepGap = 2,
  stepOwnFour,
  stepBlockFour,
  stepOpenFour,
  stepOwnDoubleFour,
  stepOwnFourThree,
  stepBlockOpenThree,
  stepPlayerDoubleFour,
  stepPlayerFourThree,
  stepOwnChain,
  stepPlayerChain,
  stepOwnFork,
  stepPlayerFork,
  stepPlayerSquare,
  stepOwnSquare,
  stepBlock2x2,
  stepLateGap,
  stepTwoNextToPlayer,
  stepExtendTwo,
  stepBlockThreeInFive,
};

struct StepCase {
  const char* name;
  Step step;
  int moves;
  int reply;
  Picture board;
};

// What the step's own finder names on the board, with the preparation the reply gives it.
int finderAnswer(XOGame game, Step step) {
  const int p = XOGame::markPlayer, c = XOGame::markComputer;
  switch (step) {
    case stepGap:
    case stepLateGap: return game.findGapMove();
    case stepOwnFour: return game.scanFives(c, 0, XOGame::scanFind);
    case stepBlockFour: return game.scanFives(p, 0, XOGame::scanFind);
    case stepOpenFour: return game.scanSixes(c, 0, XOGame::scanFind);
    case stepOwnDoubleFour: return game.findDoubleFourMove(c, 0);
    case stepOwnFourThree: game.markThreats(p); return game.findFourThreeMove(c, 0);
    case stepBlockOpenThree: return game.scanSixes(p, 0, XOGame::scanFind);
    case stepPlayerDoubleFour: return game.findDoubleFourMove(p, 0);
    case stepPlayerFourThree: game.markThreats(c); return game.findFourThreeMove(p, 0);
    case stepOwnChain: game.boards[2] = game.boards[0]; return game.searchFours(c, 0);
    case stepPlayerChain: game.boards[2] = game.boards[0]; return game.searchFours(p, 0);
    case stepOwnFork: return game.findForkMove(c, 0);
    case stepPlayerFork: return game.findForkMove(p, 0);
    case stepPlayerSquare: return game.findSquareCentre(p);
    case stepOwnSquare: return game.findSquareCentre(c);
    case stepBlock2x2: return game.findBlockMove();
    case stepTwoNextToPlayer: game.boards[2] = game.boards[0]; return game.findTwoNextToPlayer();
    case stepExtendTwo: return game.scanSixes(c, 0, XOGame::scanExtend);
    case stepBlockThreeInFive: return game.scanFives(p, 0, XOGame::scanExtend);
  }
  return XOGame::kNoMove;
}

const StepCase kStepCases[] = {
    {"gap in a column on move 2", stepGap, 2, 43,
     {"..........", "..........", "..........", "...X......", "....O.....", "...X......", "..........", "..........", "..........", ".........."}},
    {"own four completed", stepOwnFour, 5, 48,
     {"..........", "..........", "..........", "..........", "..........", ".......O..", ".....XO...", ".....O....", "....OXXX..", "...X......"}},
    {"player four blocked", stepBlockFour, 11, 47,
     {"..........", "..........", "...OXOO...", "...OXO....", "..OXXXX...", "...XO.....", "...OO.....", "...X....X.", "....O.....", "...XX....."}},
    {"open three made an open four", stepOpenFour, 4, 66,
     {"..........", "..........", "..........", "..........", "..........", ".......O..", ".....X....", ".....O....", "....OXXX..", ".........."}},
    {"own double four", stepOwnDoubleFour, 10, 72,
     {".O........", ".X........", "..X.......", ".OXO......", "..........", "O..X......", ".O..X.....", "XO.O.O.X..", ".XXO......", "...X......"}},
    {"own four with an open three", stepOwnFourThree, 5, 73,
     {"..........", "...X......", "..XX......", ".XOO......", "..X.......", "...O......", "...O......", "..........", "..........", ".........."}},
    {"player open three blocked", stepBlockOpenThree, 10, 35,
     {"..........", "..........", "O..O.....X", "...XX.X...", "...X...O..", "..O...OXX.", ".......XOO", "X.....O...", ".......O..", "X........."}},
    {"player double four taken", stepPlayerDoubleFour, 11, 35,
     {"..........", ".....X....", "....X.OOO.", "...O...XXX", "....OX.XO.", ".....XO...", "....O.....", "OXOX......", "..X.......", ".........."}},
    {"player four with an open three taken", stepPlayerFourThree, 9, 52,
     {"..........", "..........", "O..O.....X", "...XX.....", "...X...O..", "......OXX.", ".......XOO", "X.....O...", ".......O..", "X........."}},
    {"own chain of fours", stepOwnChain, 11, 35,
     {"X.........", "......O...", ".......X.X", ".......OOO", "O......X.X", ".......X..", ".XOO....O.", ".OX....X..", ".XXO......", ".........."}},
    {"player chain of fours taken", stepPlayerChain, 7, 45,
     {".....X....", ".....X....", "..........", "X....XO...", "O......X.X", "........O.", "......OOXO", "..........", "..........", ".........."}},
    {"own fork of open threes", stepOwnFork, 13, 47,
     {"......O...", "....OXXO..", "..O..OXO..", "X..X......", "....X.....", ".O.O......", "..OX......", "X.XXO....O", ".......XX.", "......OX.."}},
    {"player fork taken", stepPlayerFork, 7, 45,
     {"........OO", "..XO.X...X", ".XOX.X....", "O.O.......", "X.........", "..........", "..........", "..........", "..........", ".........."}},
    {"player square centre taken", stepPlayerSquare, 15, 55,
     {"XO.......O", "X......OXO", "X...O.....", "O..OXX....", "O...XOX...", ".X....O...", "O.O.XOXX..", "..........", "...X..O...", ".......XX."}},
    {"own square centre", stepOwnSquare, 4, 33,
     {"..........", ".X...X....", "..O.O.....", "..........", "..O.O.....", ".X...X....", "..........", "..........", "..........", ".........."}},
    {"2 x 2 block completed", stepBlock2x2, 10, 48,
     {"..........", "..........", ".......O..", "......OX..", ".X.....X..", "O.O....XXX", "O........O", "O........X", "XO......OX", ".......X.."}},
    {"gap filled later in the game", stepLateGap, 3, 28,
     {"..........", "........X.", ".........O", "........X.", "..........", "..........", "..........", ".....O....", "......X...", ".........."}},
    {"player open two next to a mark", stepTwoNextToPlayer, 2, 84,
     {"..........", "..........", "..........", "..........", "..........", "..........", "..........", ".....O....", ".....XX...", ".........."}},
    {"own open two extended", stepExtendTwo, 3, 57,
     {"..........", "..........", "..........", "..........", "..........", "..........", ".....X....", ".....O....", "....OXX...", ".........."}},
    {"player three in five blocked", stepBlockThreeInFive, 5, 83,
     {"..........", "..X.......", "..O.......", "..........", "..........", "........X.", "........OO", ".......O..", "XXX.......", ".........."}},
};

TEST(XOGameStrategy, EachStepIsTheFirstToAnswerInItsPosition) {
  for (const StepCase& c : kStepCases) {
    XOGame game = gameOf(c.board, c.moves);
    EXPECT_EQ(finderAnswer(game, c.step), c.reply) << c.name << "\n" << picture(game);
    XOGame replying = game;
    EXPECT_EQ(replying.chooseComputerMove(0, 0), c.reply) << c.name << "\n" << picture(game);
    // The steps before it found nothing: one move number fewer than it needs, or a later step, answers otherwise.
  }
}

TEST(XOGameStrategy, StepsWaitForTheirMoveNumber) {
  // The own-four position on move 3: completing fours starts on move 4; the open-three rule answers instead.
  XOGame early = gameOf(kStepCases[1].board, 3);
  EXPECT_NE(early.chooseComputerMove(0, 0), 48);
  // The square centre needs move 4; on move 3 the fork or later rules answer, never the centre by this rule.
  XOGame square = gameOf(kStepCases[14].board, 3);
  EXPECT_EQ(square.findSquareCentre(XOGame::markComputer), 33);
  // The double four needs move 6.
  XOGame dbl = gameOf(kStepCases[4].board, 5);
  EXPECT_NE(dbl.chooseComputerMove(0, 0), 72);
}

TEST(XOGameStrategy, TheRandomFallbackDrawsFromTheGivenGeneratorNextToAMark) {
  const Picture lonely{"X.........", ".O........", "..........", "..........", "..........",
                       "..........", "..........", "..........", "..........", ".........X"};
  std::set<int> replies;
  for (uint32_t seed = 1; seed <= 30; seed++) {
    MersenneTwister first(seed), second(seed);
    XOGame a = gameOf(lonely, 2), b = gameOf(lonely, 2);
    a.random = &first;
    b.random = &second;
    const int reply = a.chooseComputerMove(9, 9);
    EXPECT_EQ(b.chooseComputerMove(9, 9), reply) << "seed " << seed;
    EXPECT_TRUE(a.touchesAMark(reply)) << reply;
    replies.insert(reply);
  }
  EXPECT_GT(replies.size(), 3u) << "the fallback is drawn, not fixed";
  XOGame empty;
  empty.reset();
  EXPECT_EQ(empty.findRandomMove(), XOGame::kNoMove) << "no cell fits an empty board";
}

}  // namespace
