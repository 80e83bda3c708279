// The game screen's full screens over the world: the new-game selection and the game-over ending, and their hint line.
#include "core/app/Game.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"

namespace {

// Until the hint bar is built: what the pointer is over, one line at the bottom of the screen.
int drawHintLine(Camera* camera, AssetManager* assets, const ScreenHints& hints) {
  std::string line = hints.title;
  if (!hints.leftAction.empty()) line += (line.empty() ? "" : "   ") + std::string("[LMB] ") + hints.leftAction;
  if (!hints.leftSubText.empty()) line += " (" + hints.leftSubText + ")";
  if (!hints.message.empty()) line += (line.empty() ? "" : "   ") + hints.message;
  if (line.empty() || !assets) return 0;
  CachedTextCollection* texts = assets->getCachedTexts(hints.pulse ? "signred" : "menuhint", false);
  CachedText* text = texts ? texts->get(line) : nullptr;
  if (!text) return 0;
  return text->draw(camera->renderWidth / 2 - text->width / 2, camera->renderHeight - text->height - 8);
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
    calls += static_cast<unsigned>(drawHintLine(c, assets, hints));
    return true;
  }
  if (world.screenMode != 1) return false;
  calls += static_cast<unsigned>(selector.draw(c, dt, pointer, leftHeld));
  selector.onMouseAction(pointer, pointerHover);
  calls += static_cast<unsigned>(drawHintLine(c, assets, selector.hints));
  return true;
}

bool Game::screenClick(SDL_Point at, int button, bool& taken) {
  TRACE("Game::screenClick");
  taken = true;
  if (gameOver.isActive()) return gameOver.onMouseAction(button);
  if (world.screenMode == 1) return selector.onMouseAction(at, button);
  taken = false;
  return true;
}

SDL_Point Game::eventPoint(int windowX, int windowY) const {
  if (!camera) return SDL_Point{windowX, windowY};
  float sx = 0.0f, sy = 0.0f;
  if (camera->renderer) SDL_RenderGetScale(camera->renderer, &sx, &sy);
  return camera->windowToRender(windowX, windowY, sx, sy);
}
