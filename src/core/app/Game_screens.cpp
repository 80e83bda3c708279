// The game screen's full screens over the world: the new-game selection and the game-over ending, and their hint bar.
#include "core/app/Game.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

namespace {

// The full screens' hints go to the world's hint bar: the title, the left button's verb and its second line,
// and the message (a refused click pulses it; the screen played its own sound).
void showScreenHints(MouseActionHints& bar, const ScreenHints& hints) {
  bar.clear();
  bar.setTitle(hints.title);
  bar.setVerb(hintLeftButton, hints.leftAction);
  bar.setDetails(hintLeftButton, hints.leftSubText);
  if (hints.message.empty()) return;
  if (!hints.pulse) {
    bar.setPlain(hints.message);
    return;
  }
  bar.set(hints.message, hintHover);
  bar.startPulse();
}

}  // namespace

void Game::prepareScreens() {
  TRACE("Game::prepareScreens");
  gameOver.reset();
  if (startMode != GAME_START_NEW) return;
  selector.init(assets, world.achievementQueries, assets ? assets->modLoader : nullptr);
  selector.onStart = [this](const ScenarioButton& scenario, const std::set<int>& founderSkills) {
    world.startNewScenario(scenario, founderSkills);
    world.screenMode = 0;
  };
}

bool Game::drawScreens(Camera* c, float dt, unsigned& calls) {
  TRACE("Game::drawScreens");
  if (world.windows.gameOverMode >= 0 && !gameOver.isActive()) gameOver.init(assets, c, world.windows.gameOverMode);
  if (gameOver.isActive()) {
    calls += static_cast<unsigned>(gameOver.draw(dt));
    ScreenHints hints;
    hints.leftAction = gameOver.exitHint();
    showScreenHints(world.mouseHints, hints);
    calls += static_cast<unsigned>(world.drawMouseActions(c, dt));
    return true;
  }
  if (world.screenMode != 1) return false;
  calls += static_cast<unsigned>(selector.draw(c, dt, pointer, leftHeld));
  selector.onMouseAction(pointer, pointerHover);
  showScreenHints(world.mouseHints, selector.hints);
  calls += static_cast<unsigned>(world.drawMouseActions(c, dt));
  return true;
}

bool Game::screenClick(SDL_Point at, int button, bool& taken) {
  TRACE("Game::screenClick");
  taken = true;
  if (gameOver.isActive()) return gameOver.onMouseAction(button);
  if (world.screenMode == 1) {
    const bool stay = selector.onMouseAction(at, button);
    // A refused click starts the message's pulse, which the following frames' hover passes let run down.
    if (selector.hints.pulse) showScreenHints(world.mouseHints, selector.hints);
    return stay;
  }
  taken = false;
  return true;
}

SDL_Point Game::eventPoint(int windowX, int windowY) const {
  if (!camera) return SDL_Point{windowX, windowY};
  float sx = 0.0f, sy = 0.0f;
  if (camera->renderer) SDL_RenderGetScale(camera->renderer, &sx, &sy);
  return camera->windowToRender(windowX, windowY, sx, sy);
}
