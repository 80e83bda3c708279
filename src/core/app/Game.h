// The in-game screen's entry points as the frame loop uses them; the world behind it arrives with the game itself.
#pragma once

#include "core/app/EventHandler.h"
#include "core/app/Joystick.h"

#include <functional>

// How a game starts: 0 load a save slot, 1 new game, 2 demo room (any other value counts as 0).
enum GameStartMode : int {
  GAME_START_LOAD = 0,
  GAME_START_NEW = 1,
  GAME_START_DEMO_ROOM = 2,
};

class Game : public EventHandler {
public:
  Game() = default;
  ~Game() override = default;

  // Starts a game in the slot (-1 the autosave); false leaves the menu current.
  bool init(Camera* camera, AssetManager* assets, JoystickTable* joysticks, int mode, int slot);
  unsigned draw(Camera* camera, float dt) override;
  bool onKeyDown(const SDL_Event& event) override;
  void onJoyConnected(Joystick* joystick, bool connected);
  // The world's answer to a quit request: true when the game may close at once.
  bool closeGame();
  // The world's screen mode: 0 facility view, 1 scenario selection.
  int screenMode() const { return worldScreenMode; }
  // Opens the world's pause window (focus loss with "autoPause").
  void openPauseWindow();

  // Until the world is part of the build, a start is handed to this hook (tests set it); without one
  // the start fails with a log line and the menu stays.
  std::function<bool(Game& game, int mode, int slot)> starter;

  Camera* camera = nullptr;
  AssetManager* assets = nullptr;
  JoystickTable* joysticks = nullptr;
  int startMode = GAME_START_LOAD;
  int slot = 0;
  int worldScreenMode = 0;
  int pauseWindowOpened = 0;
  bool mayClose = true;
};
