// The game screen's full screens over the world: the new-game selection and the game-over ending.
#include "core/app/Game.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"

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
  if (world.gameOverMode >= 0 && !gameOver.isActive()) gameOver.init(assets, c, world.gameOverMode);
  if (gameOver.isActive()) {
    calls += static_cast<unsigned>(gameOver.draw(dt));
    // The ending closes an open text entry.
    if (world.textInput.active) world.textInput.stop();
  } else if (world.screenMode == 1) {
    calls += static_cast<unsigned>(selector.draw(c, dt, pointer, leftHeld));
  } else {
    return false;
  }
  // The hover pass of the screen in front fills the hint bar.
  world.onMouseAction(pointer, 0);
  calls += static_cast<unsigned>(world.drawMouseActions(c, dt));
  return true;
}

SDL_Point Game::eventPoint(int windowX, int windowY) const {
  if (!camera) return SDL_Point{windowX, windowY};
  float sx = 0.0f, sy = 0.0f;
  if (camera->renderer) SDL_RenderGetScale(camera->renderer, &sx, &sy);
  return camera->windowToRender(windowX, windowY, sx, sy);
}
