// The screen interface: every screen takes the frame loop's events through these operations and draws once a frame.
#pragma once

#include <SDL.h>

class AssetManager;
class Camera;
class Joystick;

// The mouse cursor a screen asks for.
enum CursorShape : int {
  CURSOR_NONE = 0,
  CURSOR_POINTER = 1,
  CURSOR_HAND = 2,
  CURSOR_GRAB = 3,
  CURSOR_FINGER = 6,
  CURSOR_FINGER_CLICKED = 7,
  CURSOR_LEFT = 8,
  CURSOR_RIGHT = 9,
  CURSOR_UP = 10,
  CURSOR_DOWN = 11,
  CURSOR_WIN = 12,
};

// The image and hot spot of a cursor shape (any unknown shape is drawn as the pointer).
struct CursorImage {
  const char* image;
  int hotX;
  int hotY;
};
CursorImage getCursorImage(int shape);

// A false result of a bool operation asks the frame loop to leave the screen.
class EventHandler {
public:
  EventHandler() = default;
  virtual ~EventHandler() = default;
  EventHandler(const EventHandler&) = delete;
  EventHandler& operator=(const EventHandler&) = delete;

  virtual void setFocus(bool gains) { (void)gains; }
  virtual unsigned draw(Camera* camera, float dt) = 0;
  virtual void onWindowResize(int width, int height) { (void)width, (void)height; }
  virtual void onMouseWheel(const SDL_Event& event) { (void)event; }
  virtual void onMouseMove(const SDL_Event& event) { (void)event; }
  virtual bool onMouseDownLeft(const SDL_Event& event) { (void)event; return true; }
  virtual bool onMouseDownRight(const SDL_Event& event) { (void)event; return true; }
  virtual bool onMouseUpLeft(const SDL_Event& event) { (void)event; return true; }
  virtual void onTextInput(const SDL_Event& event) { (void)event; }
  virtual bool onKeyDown(const SDL_Event& event) { (void)event; return true; }
  virtual bool onKeyUp(const SDL_Event& event) { (void)event; return true; }
  virtual bool onJoyButtonDown(Joystick* joystick, int button) { (void)joystick, (void)button; return true; }
  virtual bool onJoyButtonUp(Joystick* joystick, int button) { (void)joystick, (void)button; return true; }
  virtual bool onJoyAxis(Joystick* joystick, int axis, int previous, int value) {
    (void)joystick, (void)axis, (void)previous, (void)value;
    return true;
  }
  virtual bool onJoyHat(Joystick* joystick, int hat, int previous, int value) {
    (void)joystick, (void)hat, (void)previous, (void)value;
    return true;
  }
  virtual int getCursorShape() { return CURSOR_POINTER; }

  // Draws the cursor the screen asks for at the mouse position; the number of render calls (0 or 1).
  int drawCursor(AssetManager* assets, Camera* camera, float dt);

  // A held direction and its repeat counter (the menu's auto-repeat).
  int stickDirection = 0;
  int stickRepeat = 0;
};
