// The five-in-a-row app drawn on a software canvas: score and Restart, the highlighted cells and their pulse, the end of a
// game, Play again, the achievement and the sounds, and a reference shot of a won game.
#include <map>
#include <set>

#include "PhoneCanvasRig.h"
#include "support/ScreenShots.h"

namespace {

using phone_test::PhoneCanvasRig;

class PhoneGame : public PhoneCanvasRig {
protected:
  static constexpr const char* kWin = Phone::kWinSound;
  static constexpr const char* kLose = Phone::kLoseSound;

  void SetUp() override {
    PhoneCanvasRig::SetUp();
    phone().achieve = [this](const std::string& code) {
      asked.push_back(code);
      return held.insert(code).second;
    };
    openPhone(screenGame);
    settle();
  }
  XOGame& game() { return phone().game; }

  // The centre of a board cell as the last frame laid it out.
  SDL_Point cellCentre(int cell) {
    const SDL_Rect r = phone().gameCellRect(cell, nullptr, phone().gameBoardTop);
    return SDL_Point{r.x + r.w / 2, r.y + r.h / 2};
  }
  // The pointer handed to the phone as the game screen hands it to the window in front, the hints cleared first.
  void pointer(SDL_Point p, int button) {
    hints.clear();
    phonePointer(p, button);
  }
  // A left click as the player makes it: a frame with the pointer there, the hover pass and the click.
  void clickAt(SDL_Point p) {
    frame(p, 0);
    pointer(p, hintHover);
    pointer(p, hintLeftClick);
  }
  void clickCell(int cell) { clickAt(cellCentre(cell)); }
  // Puts a position on the board as if it had been played.
  void setBoard(const char* const rows[10], int moves) {
    game().newGame();
    for (int y = 0; y < 10; y++)
      for (int x = 0; x < 10; x++) {
        const char c = rows[y][x];
        game().at(XOGame::layerGame, x + 10 * y) = c == 'X' ? 1 : c == 'O' ? 2 : 0;
      }
    game().moveCount = moves;
  }
  // A win in one click at (4, 1): the player holds (0, 1) to (3, 1).
  void winOnce() {
    static const char* const rows[10] = {"..........", "XXXX......", "OOO.......", "..........", "..........",
                                         "......O...", "..........", "..........", "..........", ".........."};
    setBoard(rows, 4);
    clickCell(14);
    ASSERT_EQ(game().result, XOGame::resultPlayerWon);
  }
  // A loss: the computer holds (5, 6) to (8, 6) and the player plays far away.
  void loseOnce() {
    static const char* const rows[10] = {"..........", "..........", "X.........", "..........", "X.........",
                                         "..........", ".....OOOO.", "..........", "X.........", ".........."};
    setBoard(rows, 4);
    game().lastComputerMove = 68;
    clickCell(0);
    ASSERT_EQ(game().result, XOGame::resultComputerWon);
  }
  // The pixels of a cell's 32 x 32 block on the canvas, as one string (equal blocks show the same picture).
  std::string cellPixels(int cell) {
    const SDL_Rect r = phone().gameCellRect(cell, nullptr, phone().gameBoardTop);
    std::string out;
    for (int y = r.y; y < r.y + r.h; y++)
      for (int x = r.x; x < r.x + r.w; x++) {
        const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        out.append(reinterpret_cast<const char*>(&p), 4);
      }
    return out;
  }
  // The cells whose block looks like the given cell's.
  std::set<int> cellsLike(int model) {
    const std::string look = cellPixels(model);
    std::set<int> same;
    for (int i = 0; i < 100; i++)
      if (cellPixels(i) == look) same.insert(i);
    return same;
  }
  std::set<int> winningSet() { return std::set<int>(game().winningCells.begin(), game().winningCells.end()); }
  // Walks the display below the board until the drawing reports the restart control under the pointer.
  SDL_Point findPlayAgain() {
    const SDL_Rect d = phone().screenRect;
    for (int y = phone().gameBoardTop + 320; y < d.y + d.h; y += 2) {
      frame({d.x + d.w / 2, y}, 0);
      if (phone().restartHover) return {d.x + d.w / 2, y};
    }
    return {-1, -1};
  }

  std::vector<std::string> asked;
  std::set<std::string> held;
};

TEST_F(PhoneGame, AFreshPhoneShowsTheScoreAndNoRestartUntilTheFirstMove) {
  frame();
  ASSERT_NE(phone().scoreText, nullptr);
  EXPECT_EQ(phone().scoreText->text, "Score: 0-0");
  const SDL_Rect d = phone().screenRect;
  // Restart would stand at the right end of the score line.
  auto restartShown = [&] {
    for (int x = d.x + d.w - 60; x < d.x + d.w - 6; x += 4) {
      frame({x, d.y + 40 + phone().scoreText->height / 2}, 0);
      if (phone().restartHover) return true;
    }
    return false;
  };
  EXPECT_FALSE(restartShown());
  clickCell(44);
  EXPECT_EQ(game().moveCount, 1);
  EXPECT_EQ(game().lastComputerMove, 55);
  EXPECT_EQ(soundCount("UI_Click_Tap_Hybrid_Muffled_mono.wav"), 1) << "placing a piece plays the minor button sound";
  EXPECT_TRUE(restartShown());
  // Restart clears the board; the hint names it.
  pointer({0, 0}, hintHover);
  EXPECT_EQ(hints.actionVerbs[hintLeftButton], "Start a new game");
  pointer({0, 0}, hintLeftClick);
  EXPECT_EQ(game().moveCount, 0);
  EXPECT_EQ(game().cell(44), 0);
}

TEST_F(PhoneGame, TheHoveredEmptyCellIsRecordedOnlyWhileTheGameRuns) {
  frame(cellCentre(23), 0);
  EXPECT_EQ(phone().hoveredTile, 23);
  pointer(cellCentre(23), hintHover);
  EXPECT_EQ(hints.actionVerbs[hintLeftButton], "Place your piece");
  clickCell(44);
  frame(cellCentre(44), 0);
  EXPECT_EQ(phone().hoveredTile, -1) << "an occupied cell is not offered";
  winOnce();
  frame(cellCentre(23), 0);
  EXPECT_EQ(phone().hoveredTile, -1);
}

TEST_F(PhoneGame, AfterAWinOrALossExactlyTheFiveAreHighlightedAndAfterADrawTheLastReply) {
  winOnce();
  game().pulse = 0;
  frame();
  EXPECT_EQ(cellsLike(game().winningCells[0]), winningSet());
  for (int i : winningSet()) EXPECT_EQ(phone().gameTileImage(i), gameTileXwin);
  // The other player cells and every computer cell keep their plain pictures.
  EXPECT_EQ(phone().gameTileImage(20), gameTileO);

  loseOnce();
  game().pulse = 0;
  frame();
  EXPECT_EQ(cellsLike(game().winningCells[0]), winningSet());
  for (int i : winningSet()) EXPECT_EQ(phone().gameTileImage(i), gameTileOwin);
  EXPECT_EQ(phone().gameTileImage(20), gameTileX);

  // A draw: the full board without five, the player's last move at (0, 0) and the reply at (9, 9).
  game().newGame();
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 10; x++) game().at(XOGame::layerGame, x + 10 * y) = (x + 2 * y) % 4 < 2 ? 1 : 2;
  game().at(XOGame::layerGame, 0) = 0;
  game().at(XOGame::layerGame, 99) = 0;
  game().moveCount = 49;
  clickCell(0);
  ASSERT_EQ(game().result, XOGame::resultDraw);
  frame();
  EXPECT_EQ(cellsLike(99), std::set<int>{99});
  EXPECT_EQ(phone().gameTileImage(99), gameTileOwin);
  EXPECT_EQ(game().pulse, 0.0f) << "a draw does not pulse";
  EXPECT_EQ(phone().wins, 1) << "a draw counts nothing";
  EXPECT_EQ(phone().losses, 1);
}

TEST_F(PhoneGame, TheWinningCellsShrinkFromOnePointThreeTimesDuringTheFirstThreeTenths) {
  winOnce();
  EXPECT_EQ(game().pulse, 1.0f);
  const int first = game().winningCells[0];
  auto size = [&](int cell) { return phone().gameCellRect(cell, nullptr, phone().gameBoardTop).w; };
  EXPECT_EQ(size(first), 41);  // 32 x 1.3
  EXPECT_EQ(size(20), 32) << "other cells keep their size";
  const SDL_Point centre = cellCentre(first);
  frame(kNowhere, 0.15f);  // the phone counts the pulse down
  EXPECT_NEAR(game().pulse, 0.85f, 1e-5);
  EXPECT_EQ(size(first), 36);
  const SDL_Point still = cellCentre(first);
  EXPECT_NEAR(still.x, centre.x, 1);
  EXPECT_NEAR(still.y, centre.y, 1);
  frame(kNowhere, 0.15f);
  EXPECT_EQ(size(first), 32);
  for (int i = 0; i < 60; i++) frame(kNowhere, 0.02f);
  EXPECT_EQ(game().pulse, 0.0f) << "never below 0";
  // Drawn big, the first winning cell (whose left neighbour is drawn before it) covers pixels left of its place.
  const SDL_Rect plain = phone().gameCellRect(first, nullptr, phone().gameBoardTop);
  auto leftOfIt = [&] {
    std::string out;
    for (int y = plain.y + 4; y < plain.y + plain.h - 4; y++) {
      const Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + plain.x - 2];
      out.append(reinterpret_cast<const char*>(&p), 4);
    }
    return out;
  };
  frame();
  const std::string settled = leftOfIt();
  game().pulse = 1.0f;
  frame(kNowhere, 0);
  EXPECT_NE(leftOfIt(), settled);
}

TEST_F(PhoneGame, ClicksOnTheBoardAfterTheEndChangeNothingAndPlayAgainKeepsTheScore) {
  winOnce();
  const XOGame::Cells board = game().boards[XOGame::layerGame];
  clickCell(55);
  clickCell(99);
  phone().hoveredTile = 55;
  phone().placeTile();
  EXPECT_EQ(game().boards[XOGame::layerGame], board);
  EXPECT_EQ(game().result, XOGame::resultPlayerWon);
  EXPECT_EQ(phone().wins, 1);

  const SDL_Point again = findPlayAgain();
  ASSERT_GE(again.y, 0) << "no Play again below the board";
  clickAt(again);
  EXPECT_EQ(game().result, XOGame::resultRunning);
  EXPECT_EQ(game().moveCount, 0);
  EXPECT_EQ(phone().wins, 1);
  frame();
  EXPECT_EQ(phone().scoreText->text, "Score: 1-0");
  EXPECT_EQ(phone().playAgainButton.w, 0) << "a running game shows the description, not the button";
}

TEST_F(PhoneGame, TheThirdWinAsksForTheAchievementAndPlaysNoWinSoundWhenItGrantsIt) {
  winOnce();
  winOnce();
  EXPECT_EQ(soundCount(kWin), 2);
  EXPECT_TRUE(asked.empty()) << "two wins ask for nothing";
  winOnce();
  EXPECT_EQ(asked, std::vector<std::string>{"NATINT"});
  EXPECT_EQ(soundCount(kWin), 2) << "the achievement's own pop-up stands for the jingle";
  winOnce();
  EXPECT_EQ(asked.size(), 2u) << "every later win asks again";
  EXPECT_EQ(soundCount(kWin), 3) << "already held: the jingle plays";
  EXPECT_EQ(phone().wins, 4);
}

TEST_F(PhoneGame, WithTheAchievementAlreadyHeldTheThirdWinPlaysTheJingle) {
  held.insert("NATINT");
  winOnce();
  winOnce();
  winOnce();
  EXPECT_EQ(soundCount(kWin), 3);
}

TEST_F(PhoneGame, ALossPlaysItsSoundAndCounts) {
  loseOnce();
  EXPECT_EQ(soundCount(kLose), 1);
  EXPECT_EQ(soundCount(kWin), 0);
  EXPECT_EQ(phone().losses, 1);
  EXPECT_EQ(game().pulse, 1.0f);
  frame();
  EXPECT_EQ(phone().scoreText->text, "Score: 0-1");
}

TEST_F(PhoneGame, AWonGameLooksAsItShould) {
  static const char* const rows[10] = {"..........", "....O.....", "...XXXX...", "...OOX.O..", "..O.X.O...",
                                       ".....O....", "...X......", "..........", "..........", ".........."};
  setBoard(rows, 7);
  game().lastComputerMove = 55;
  clickCell(27);
  ASSERT_EQ(game().result, XOGame::resultPlayerWon);
  for (int i = 0; i < 60; i++) frame(kNowhere, 0.02f);
  frame(cellCentre(99), 0);
  screen_shots::expectMatchesReference(surface, "phone_xo_won");
}

}  // namespace
