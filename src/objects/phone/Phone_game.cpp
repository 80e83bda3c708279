// The phone's five-in-a-row app: the score, the board with its hover and winning pulse, the result, Restart and Play again.
#include "objects/phone/Phone.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The tile pictures, in the order of GameTile.
const char* const kTileNames[gameTiles] = {"phone/tile", "phone/tileHover", "phone/tileX",
                                            "phone/tileXwin", "phone/tileO", "phone/tileOwin"};

// Layout of the app, in pixels from the display's edges.
enum GameLayout : int {
  kScoreX = 6,         // the score from the left, Restart from the right
  kScoreY = 40,        // both below the display's top
  kBoardX = 5,         // the board from the left
  kTileStep = 32,      // one cell to the next
  kTextBelowBoard = 13,
  kDescriptionX = 10,
  kButtonInset = 5,    // Play again from the sides
  kButtonBottom = 3,   // and from the display's bottom
  kLabelWrap = 310,
  kResultWrap = 330,
};
// Winning cells start this much larger and shrink while the pulse falls from 1.0 to this.
constexpr float kEnlargedUntil = 0.7f;

}  // namespace

// Maps a finished game's result to its translated line; any other result, such as a running game,
// gives an empty string.
std::string Phone::gameResultText(int result) {
  switch (result) {
    case XOGame::resultPlayerWon: return translate("You win!!!", "minigame: player won. Alternative: Your victory!");
    case XOGame::resultComputerWon: return translate("You lose!!!", "minigame: player lost. Alternative: Your loss!");
    case XOGame::resultDraw: return translate("It's a draw", "minigame: ended in a draw");
    default: return std::string();
  }
}

// Picks the picture index for cell i from its mark and the game's state; empty cells always get
// the plain tile, and the hover picture is chosen later by drawScreenGame.
int Phone::gameTileImage(int i) const {
  const int mark = game.cell(i);
  bool winning = false;
  // A linear scan of winningCells; when it is empty, no cell counts as winning.
  for (int w : game.winningCells) winning = winning || w == i;
  if (mark == XOGame::markPlayer) return game.result == XOGame::resultPlayerWon && winning ? gameTileXwin : gameTileX;
  if (mark == XOGame::markComputer) {
    if (game.result == XOGame::resultComputerWon && winning) return gameTileOwin;
    const bool lastShown = game.result == XOGame::resultRunning || game.result == XOGame::resultDraw;
    // While the game runs or ends in a draw, the computer's last move uses the win picture so that
    // it stands out; after any win, only the winning line does.
    return lastShown && i == game.lastComputerMove ? gameTileOwin : gameTileO;
  }
  return gameTileEmpty;
}

// The cell's column is i % kSide and its row is i / kSide, kTileStep apart; its size comes from
// the picture, or kTileStep when the picture is missing.
SDL_Rect Phone::gameCellRect(int i, const AtlasImage* image, int boardTop) const {
  const int w = image ? image->w : kTileStep, h = image ? image->h : kTileStep;
  const SDL_Rect r{screenRect.x + kBoardX + kTileStep * (i % XOGame::kSide), boardTop + kTileStep * (i / XOGame::kSide), w, h};
  const bool winning = gameTileImage(i) == gameTileXwin || gameTileImage(i) == gameTileOwin;
  // A winning cell stays at normal size once prepare has run pulse down to kEnlargedUntil.
  if (!winning || game.pulse <= kEnlargedUntil) return r;
  // For example, with pulse 1.0 the factor is 1.3, so a 32 px tile becomes 41 px and moves 4 px
  // left and up, staying centred on its cell.
  const float factor = game.pulse - kEnlargedUntil + 1.0f;
  const int bigW = static_cast<int>(static_cast<float>(w) * factor), bigH = static_cast<int>(static_cast<float>(h) * factor);
  return SDL_Rect{r.x + w / 2 - bigW / 2, r.y + h / 2 - bigH / 2, bigW, bigH};
}

// Besides drawing, this records hoveredTile, restartHover, gameBoardTop and playAgainButton, which
// the pointer handling reads.
int Phone::drawScreenGame() {
  TRACE("Phone::drawScreenGame");
  if (!assets || !camera) return 0;
  const int left = screenRect.x, top = screenRect.y, width = screenRect.w, height = screenRect.h;
  const SDL_Point mouse{mouseX, mouseY};
  AtlasImage* images[gameTiles];
  // The pictures are looked up each frame; a missing one stays null, and its cells are then laid
  // out at kTileStep but not drawn.
  for (int t = 0; t < gameTiles; t++) images[t] = assets->getAtlasImage("pack.png", kTileNames[t]);
  int count = 0;

  int scoreHeight = 0;
  if (CachedText* score = ownedText(scoreText, "chat", kOffWhite)) {
    score->shadowOffset = 1;
    const std::string line = translate("Score:", "minigame score, ex: 5-3") + " " + std::to_string(wins) + "-" + std::to_string(losses);
    // The text is replaced only when the score line changes, so an unchanged score reuses its
    // cached text.
    if (score->text != line) score->setText(line);
    count += score->draw(left + kScoreX, top + kScoreY);
    scoreHeight = score->height;
  }
  // Restart appears only after a move has been made. It is right-aligned kScoreX from the
  // display's right edge, level with the score.
  if (game.moveCount > 0) {
    if (CachedText* restart = collectionText("signgold", translate("Restart", "minigame. imperative, starts a new game"), kLabelWrap)) {
      const SDL_Rect box{left + width - kScoreX - restart->width, top + kScoreY, restart->width, restart->height};
      count += restart->draw(box.x, box.y);
      if (SDL_PointInRect(&mouse, &box)) restartHover = true;
    }
  }

  const int boardTop = top + kScoreY + scoreHeight + gameGap;
  gameBoardTop = boardTop;
  for (int i = 0; i < XOGame::kCells; i++) {
    int image = gameTileImage(i);
    const SDL_Rect r = gameCellRect(i, images[image], boardTop);
    // Hover applies only to empty cells of a running game and tests the cell's own rectangle.
    if (game.result == XOGame::resultRunning && image == gameTileEmpty && SDL_PointInRect(&mouse, &r)) {
      hoveredTile = i;
      image = gameTileHover;
    }
    if (const AtlasImage* drawn = images[image]) {
      const SDL_Rect source{drawn->x, drawn->y, drawn->w, drawn->h};
      if (drawn->texture) camera->renderCropped(drawn->texture, &source, &r);
    }
  }
  count += 100;

  // The text starts below kSide rows of the X tile's height, or of kTileStep when that picture is
  // missing.
  const int tileHeight = images[gameTileX] ? images[gameTileX]->h : kTileStep;
  const int textTop = boardTop + XOGame::kSide * tileHeight + kTextBelowBoard;
  // While playing, only the description is shown; the result and Play again come after the game
  // ends.
  if (game.result == XOGame::resultRunning) {
    const std::string gameDescription =
        translate("Place your piece on a board. The goal is to connect 5 in a row, column or diagonal.", "minigame description");
    if (CachedText* about = collectionText("thin16silver", gameDescription, kLabelWrap)) count += about->draw(left + kDescriptionX, textTop);
    return count;
  }
  CachedText* outcome = collectionText("contextMenu", gameResultText(game.result), kResultWrap);
  int buttonTop = textTop;
  if (outcome) {
    // The result starts at scale 2.0 when pulse is 1.0 and shrinks to normal size as pulse falls
    // to 0.
    count += outcome->drawScaled(left + width / 2 - outcome->width / 2, textTop, 1.0f + game.pulse);
    buttonTop += outcome->height + gameGap;
  }
  ButtonDraw3D button(camera, screenRect, mouseX, mouseY);
  CachedText* again = collectionText("contextMenu", translate("Play again", "minigame. imperative, starts a new game"), kLabelWrap);
  // Play again spans from below the result to kButtonBottom above the display's bottom, inset
  // kButtonInset on each side.
  playAgainButton = SDL_Rect{left + kButtonInset, buttonTop, width - 2 * kButtonInset, top + height - kButtonBottom - buttonTop};
  count += button.draw(playAgainButton.x, playAgainButton.y, playAgainButton.w, playAgainButton.h, again, &restartHover);
  return count;
}

// Starts a new board only; wins and losses are kept.
void Phone::restartGame() {
  TRACE("Phone::restartGame");
  game.newGame();
}

void Phone::placeTile() {
  TRACE("Phone::placeTile");
  // This needs a running game and a hovered cell within the board; the index is split into column
  // and row the same way as in gameCellRect.
  if (game.result != XOGame::resultRunning || hoveredTile < 0 || hoveredTile >= XOGame::kCells) return;
  game.playerMove(hoveredTile % XOGame::kSide, hoveredTile / XOGame::kSide);
  if (game.result == XOGame::resultPlayerWon) {
    game.pulse = 1.0f;
    wins++;
    // Short-circuiting means achieve is called only at kWinsForAchievement wins or more. The win
    // sound plays only when the achievement was not granted.
    const bool granted = wins >= kWinsForAchievement && achieve && achieve("NATINT");
    if (!granted && assets) assets->playSound(kWinSound, 0, kMostSoundCopies);
  } else if (game.result == XOGame::resultComputerWon) {
    game.pulse = 1.0f;
    if (assets) assets->playSound(kLoseSound, 0, kMostSoundCopies);
    // A draw changes neither counter and starts no pulse.
    losses++;
  }
}
