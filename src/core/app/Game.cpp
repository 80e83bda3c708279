// The in-game screen's entry points: start modes and slots handed over by the frame loop.
#include "core/app/Game.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/gfx/Camera.h"

bool Game::init(Camera* c, AssetManager* a, JoystickTable* j, int mode, int s) {
  TRACE("Game::init");
  camera = c;
  assets = a;
  joysticks = j;
  startMode = (mode == GAME_START_NEW || mode == GAME_START_DEMO_ROOM) ? mode : GAME_START_LOAD;
  slot = s;
  worldScreenMode = startMode == GAME_START_NEW ? 1 : 0;
  gAppLog << "Game::init: mode = " << startMode << ", slot = " << slot;
  gAppLog.commitLine();
  if (!starter) {
    gAppLog.log("Game::init: the game world is not part of this build yet");
    return false;
  }
  return starter(*this, startMode, slot);
}

unsigned Game::draw(Camera* c, float) {
  TRACE("Game::draw");
  SDL_SetRenderDrawColor(c->renderer, 44, 41, 39, 255);
  SDL_RenderClear(c->renderer);
  return 1;
}

bool Game::onKeyDown(const SDL_Event& event) { return event.key.keysym.sym != SDLK_ESCAPE; }

void Game::onJoyConnected(Joystick*, bool) { TRACE("Game::onJoyConnected"); }

bool Game::closeGame() { return mayClose; }

void Game::openPauseWindow() { ++pauseWindowOpened; }
