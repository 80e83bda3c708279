// The in-game screen: holds the world, starts a game in one of three modes, draws each frame and hands input to the world.
#pragma once

#include "core/KeyBindings.h"
#include "core/Storage.h"
#include "core/app/EventHandler.h"
#include "core/app/Joystick.h"
#include "objects/screens/GameOverScreen.h"
#include "objects/screens/ScenarioSelector.h"
#include "objects/world/World.h"

#include <functional>

// How a game starts: 0 load a save slot, 1 new game, 2 demo room (any other value counts as 0).
enum GameStartMode : int {
  GAME_START_LOAD = 0,
  GAME_START_NEW = 1,
  GAME_START_DEMO_ROOM = 2,
};

// The game inputs, named after the controller actions; 0 none.
enum GameInput : int {
  inputNone = 0, inputUp = 1, inputDown = 2, inputLeft = 3, inputRight = 4, inputA = 5, inputB = 6, inputX = 7, inputY = 8,
  inputLB = 9, inputLT = 10, inputRB = 11, inputRT = 12, inputRSLeft = 13, inputRSRight = 14, inputRSUp = 15, inputRSDown = 16,
  inputLButton = 17, inputRButton = 18, inputBack = 19, inputPause = 20, inputDPLeft = 21, inputDPRight = 22, inputDPUp = 23,
  inputDPDown = 24,
};

class Game : public EventHandler {
public:
  Game();
  ~Game() override;

  // Starts a game in the slot (-1 the autosave); true makes the game screen current.
  bool init(Camera* camera, AssetManager* assets, JoystickTable* joysticks, int mode, int slot);
  unsigned draw(Camera* camera, float dt) override;
  int drawAchievement(Camera* camera);
  // --- input (Game_input.cpp): keys, mouse and controllers become world actions and game inputs ---
  bool onKeyDown(const SDL_Event& event) override;
  bool onKeyUp(const SDL_Event& event) override;
  bool onMouseDownLeft(const SDL_Event& event) override;
  bool onMouseDownRight(const SDL_Event& event) override;
  bool onMouseUpLeft(const SDL_Event& event) override;
  void onMouseMove(const SDL_Event& event) override;
  void onTextInput(const SDL_Event& event) override;
  void onMouseWheel(const SDL_Event& event) override;
  bool onJoyButtonDown(Joystick* joystick, int button) override;
  bool onJoyButtonUp(Joystick* joystick, int button) override;
  bool onJoyAxis(Joystick* joystick, int axis, int previous, int value) override;
  bool onJoyHat(Joystick* joystick, int hat, int previous, int value) override;
  // A pressed game input; source 0 the keyboard, a controller's instance id + 100 otherwise. False leaves.
  bool processInputPressed(int input, int source);
  bool processInputReleased(int input);
  // The game input a controller's binding code stands for (0 none).
  static int joy2input(const Joystick& joystick, int code);
  bool processJoyPressed(Joystick* joystick, int code, bool isAxis, int axis);
  bool processJoyReleased(Joystick* joystick, int code, bool isAxis, int axis);
  // Moves the pointer by the held direction keys' ramps or the held stick (every frame).
  void moveMouseWithStick();
  int getCursorShape() override;
  // Losing the screen (back to the menu, or another screen) fades the game's song out.
  void setFocus(bool gains) override;
  void onJoyConnected(Joystick* joystick, bool connected);
  // The world's answer to a quit request: true when the game may close at once.
  bool closeGame();
  // The world's screen mode: 0 facility view, 1 scenario selection.
  int screenMode() const { return world.screenMode; }
  // Opens the world's pause window (focus loss with "autoPause").
  void openPauseWindow();
  // The keyboard key as a game input (0 when it is none).
  int key2input(int key) const;
  // True when the player asked to quit while a game loaded: the program ends.
  bool quitRequested() const { return world.quitRequested; }
  // The loading screen of a saved game: false when the player asks to quit (the load stops).
  bool drawLoadingScreen(int32_t position);

  // Tests replace the start (mode, slot) with their own; the real start runs when it is empty.
  std::function<bool(Game& game, int mode, int slot)> starter;

  World world;
  // The full screens over the world (Game_screens.cpp): the new-game selection and the game-over ending.
  ScenarioSelector selector;
  GameOverScreen gameOver;
  // Sets the screens up for a new start of the game screen.
  void prepareScreens();
  // Draws the screen that replaces the world this frame, if any; false when the world draws.
  bool drawScreens(Camera* camera, float dt, unsigned& calls);
  // The pointer in render coordinates and the left button, as the last mouse events left them.
  SDL_Point eventPoint(int windowX, int windowY) const;
  SDL_Point pointer{-1, -1};
  bool leftHeld = false;
  // The pointer's ramps of held direction inputs (pixels per frame x 2, signed) and the A input's hold.
  int pointerDX = 0;
  int pointerDY = 0;
  bool aHeld = false;
  // The stick that moves the pointer and its axes (-1 none); not owned.
  Joystick* stickJoystick = nullptr;
  int stickAxisX = -1;
  int stickAxisY = -1;
  bool achievementSoundPlayed = false;
  Camera* camera = nullptr;        // not owned
  AssetManager* assets = nullptr;  // not owned
  KeyBindings keyBindings;
  LoadProgress loadProgress;
  int startMode = GAME_START_LOAD;
  int slot = 0;
};
