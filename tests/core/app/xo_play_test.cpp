// A new player's game of five in a row, driven only by SDL events pushed into the real frame loop: a new North America
// game, the phone from the HUD, the game app from the home screen, a game played with the mouse to its end, and
// Play again. Shots go to <build>/screen-shots/.
#include "core/app/PlayThroughRig.h"

#include <gtest/gtest.h>

namespace {

class XOPlay : public PlayThroughRig {
protected:
  XOGame& game() { return phone().game; }
  // The centre of a board cell where the last frame drew the board.
  SDL_Point cellCentre(int cell) {
    return centreOf(phone().gameCellRect(cell, nullptr, phone().gameBoardTop));
  }
  // What the player clicks next: a four of its own is finished, a four of the computer's blocked, else the free
  // cell nearest the middle of the board.
  int nextCell() {
    const int own = game().scanFives(XOGame::markPlayer, XOGame::layerGame, XOGame::scanFind);
    if (own != XOGame::kNoMove) return own;
    const int threat = game().scanFives(XOGame::markComputer, XOGame::layerGame, XOGame::scanFind);
    if (threat != XOGame::kNoMove) return threat;
    int best = -1, bestDistance = 1000;
    for (int c = 0; c < 100; c++) {
      if (game().cell(c) != XOGame::markEmpty) continue;
      const int dx = c % 10 * 2 - 9, dy = c / 10 * 2 - 9;
      if (dx * dx + dy * dy < bestDistance) {
        bestDistance = dx * dx + dy * dy;
        best = c;
      }
    }
    return best;
  }
};

TEST_F(XOPlay, ANewPlayerOpensTheGamePlaysItToTheEndAndPlaysAgain) {
  useSteppedClock(40);
  frames(3);
  clickMenuItem("Play");
  ASSERT_EQ(main->current, &main->game);
  clickScenario(regionNorthAmerica);
  ASSERT_EQ(world().screenMode, 0);

  // The phone from the HUD; the game's icon on its home screen.
  clickHud("Phone");
  for (int i = 0; i < 30 && phone().openProgress > 0; i++) frames(1);
  ASSERT_TRUE(world().isPhoneShown());
  ASSERT_EQ(phone().screen, screenHome);
  const SDL_Point icon = findPoint(phone().screenRect, 12, [&] { return phone().hoveredApp == screenGame; });
  ASSERT_GE(icon.x, 0);
  press(SDL_BUTTON_LEFT, icon);
  frames(1);
  ASSERT_EQ(phone().screen, screenGame);
  EXPECT_EQ(phone().scoreText->text, "Score: 0-0");
  shot("xo_01_empty_board");

  // The game, click by click, until it ends.
  for (int move = 0; move < 50 && game().result == XOGame::resultRunning; move++) {
    const int cell = nextCell();
    ASSERT_GE(cell, 0);
    const SDL_Point at = cellCentre(cell);
    moveTo(at);
    ASSERT_EQ(phone().hoveredTile, cell) << "the pointer at " << at.x << "," << at.y;
    EXPECT_EQ(verb(hintLeftButton), "Place your piece");
    const int before = game().moveCount;
    press(SDL_BUTTON_LEFT, at);
    ASSERT_EQ(game().moveCount, before + 1) << "the click placed nothing";
    EXPECT_EQ(game().cell(cell), XOGame::markPlayer);
  }
  ASSERT_NE(game().result, XOGame::resultRunning) << "the game did not end";
  frames(30);
  shot("xo_02_game_over");
  const int wins = phone().wins, losses = phone().losses;
  EXPECT_EQ(wins + losses, game().result == XOGame::resultDraw ? 0 : 1);
  EXPECT_EQ(phone().scoreText->text, "Score: " + std::to_string(wins) + "-" + std::to_string(losses));

  // A click on the board now does nothing; Play again starts an empty board and keeps the score.
  const XOGame::Cells board = game().boards[XOGame::layerGame];
  int empty = 0;
  while (game().cell(empty) != XOGame::markEmpty) empty++;
  clickAt(cellCentre(empty));
  EXPECT_EQ(game().boards[XOGame::layerGame], board);
  ASSERT_GT(phone().playAgainButton.w, 0) << "no Play again";
  clickAt(centreOf(phone().playAgainButton));
  EXPECT_EQ(game().result, XOGame::resultRunning);
  EXPECT_EQ(game().moveCount, 0);
  EXPECT_EQ(phone().wins, wins);
  EXPECT_EQ(phone().losses, losses);
  frames(1);
  shot("xo_03_play_again");
  // And the new game takes moves.
  moveTo(cellCentre(44));
  press(SDL_BUTTON_LEFT, cellCentre(44));
  EXPECT_EQ(game().moveCount, 1);
  EXPECT_EQ(game().lastComputerMove, 55);
}

}  // namespace
