// The pointer over the five-in-a-row app: Restart and Play again start a new board, a click on a cell places a piece.
#include "objects/phone/Phone.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/widgets/MouseActionHints.h"

void Phone::onMouseActionGame(int button, MouseActionHints& hints) {
  TRACE("Phone::onMouseActionGame");
  const bool click = button == hintLeftClick;
  if (restartHover) {
    hints.setVerb(hintLeftButton, translate("Start a new game", "minigame. imperative. restart game"));
    if (!click) return;
    if (assets) assets->playSoundButtonClick();
    restartGame();
    return;
  }
  if (hoveredTile < 0) return;
  hints.setVerb(hintLeftButton, translate("Place your piece", "minigame. imperative. Placing pieces like in Go game."));
  if (!click) return;
  if (assets) assets->playSoundButtonMinor();
  placeTile();
}
