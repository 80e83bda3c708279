// The game screen's input: keys, mouse and controllers become world actions, game inputs and pointer movement.
#include "core/app/Game.h"

#include <algorithm>
#include <cstdlib>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "objects/facility/Facility.h"

namespace {

// Controllers report as their instance id plus this; the keyboard is source 0.
constexpr int kControllerSource = 100;

// The pointer ramp of a held direction grows by one a frame up to this size.
constexpr int kRampLimit = 30;

// The pointer keeps this far from the window's left and top edges, and one more than twice as far from the others.
constexpr int kPointerMargin = 10;

// The largest raw stick deflection.
constexpr int kStickFull = 32767;

// A code of the controller's binding slots in the order the game inputs are looked up.
struct JoyAction {
  // A member pointer to the field holding the binding code for this input.
  int Joystick::*slot;
  int input;
};

// joy2input returns the first slot whose code matches, so when two slots share a code, the earlier
// entry in this order wins.
const JoyAction kJoyActions[] = {
    {&Joystick::A, inputA},           {&Joystick::B, inputB},           {&Joystick::X, inputX},
    {&Joystick::Y, inputY},           {&Joystick::UP, inputUp},         {&Joystick::DOWN, inputDown},
    {&Joystick::LEFT, inputLeft},     {&Joystick::RIGHT, inputRight},   {&Joystick::DPUP, inputDPUp},
    {&Joystick::DPDOWN, inputDPDown}, {&Joystick::DPLEFT, inputDPLeft}, {&Joystick::DPRIGHT, inputDPRight},
    {&Joystick::RSUP, inputRSUp},     {&Joystick::RSDOWN, inputRSDown}, {&Joystick::RSLEFT, inputRSLeft},
    {&Joystick::RSRIGHT, inputRSRight}, {&Joystick::LT, inputLT},       {&Joystick::RT, inputRT},
    {&Joystick::LB, inputLB},         {&Joystick::RB, inputRB},         {&Joystick::LBUTTON, inputLButton},
    {&Joystick::RBUTTON, inputRButton}, {&Joystick::PAUSE, inputPause}, {&Joystick::BACK, inputBack},
};

bool isCtrl(SDL_Keycode key) { return key == SDLK_LCTRL || key == SDLK_RCTRL; }
bool isShift(SDL_Keycode key) { return key == SDLK_LSHIFT || key == SDLK_RSHIFT; }

// Starts a ramp in the direction unless one already runs that way.
void startRamp(int& ramp, int direction) {
  // A ramp already running the same way keeps its speed. A zero or reversed ramp restarts at the
  // new direction's ±1.
  if ((ramp < 0) != (direction < 0) || ramp == 0) ramp = direction;
}

// Grows the magnitude by one per call up to kRampLimit - 1 (29), where it stays; 0 stays 0. For
// example, 28 becomes 29 and 29 stays 29.
int growRamp(int ramp) {
  if (ramp >= 1 && ramp < kRampLimit - 1) return ramp + 1;
  if (ramp <= -1 && ramp > -(kRampLimit - 1)) return ramp - 1;
  return ramp;
}

}  // namespace

// Bindings 0 to 3 are tested first as left, right, up and down. Escape is then always pause unless
// it is bound to a direction. Bindings 4 to 23 map to binding + 1 (binding 4 is inputA, 5); a 0
// key never matches them.
int Game::key2input(int key) const {
  static const int order[][2] = {{2, inputLeft}, {3, inputRight}, {0, inputUp}, {1, inputDown}};
  for (const auto& [binding, input] : order)
    if (key == keyBindings.keys[binding]) return input;
  if (key == SDLK_ESCAPE) return inputPause;
  for (int binding = 4; binding < inputDPDown; binding++)
    if (key != 0 && key == keyBindings.keys[binding]) return binding + 1;
  return inputNone;
}

// Any key press hands pointer control back from the stick. Ctrl and Shift are recorded before text
// input takes the key, so they are tracked even while typing. In scenario selection, the selector
// sees keys first and Escape returns false to leave. Otherwise the world gets the raw key, then
// its game input from source 0.
bool Game::onKeyDown(const SDL_Event& event) {
  TRACE("Game::onKeyDown");
  const SDL_Keycode key = event.key.keysym.sym;
  stickJoystick = nullptr;
  stickAxisX = stickAxisY = -1;
  if (key == SDLK_F2)
    if (Facility* facility = world.globalState.getCurrentFacility()) facility->dump();
  if (assets && isCtrl(key)) assets->ctrlHeld = true;
  if (assets && isShift(key)) assets->shiftHeld = true;
  if (world.textInput.active) {
    world.textInput.onKeyDown(key);
    return true;
  }
  if (world.screenMode == 1) {
    // The selection's own entry takes keys first; Escape leaves the screen (the world's answer in this mode).
    if (selector.onKeyDown(key)) return true;
    return key != SDLK_ESCAPE;
  }
  world.onKeyDown(key);
  const int input = key2input(key);
  return input != inputNone ? processInputPressed(input, 0) : true;
}

// Key releases are not held back by text input or the screen mode, so ramps and modifiers are
// always let go. Releasing Shift also resets the shelf detour.
bool Game::onKeyUp(const SDL_Event& event) {
  const SDL_Keycode key = event.key.keysym.sym;
  if (assets && isCtrl(key)) assets->ctrlHeld = false;
  if (isShift(key)) {
    if (assets) assets->shiftHeld = false;
    world.shelfDetour = World::ShelfDetour();
  }
  const int input = key2input(key);
  return input != inputNone ? processInputReleased(input) : true;
}

// Every controller input (source above 0) goes to the world's controller handling and never starts
// pointer ramps. From the keyboard, Pause and B escape, the directions start ramps, and A clicks
// at the mouse once per hold. Without a camera, A uses the last event's pointer.
bool Game::processInputPressed(int input, int source) {
  TRACE("Game::processInputPressed");
  if (source > 0) return world.onControllerInput(input);
  switch (input) {
    case inputPause:
    case inputB: return world.esc();
    case inputUp:
    case inputDPUp: startRamp(pointerDY, -1); break;
    case inputDown:
    case inputDPDown: startRamp(pointerDY, 1); break;
    case inputLeft:
    case inputDPLeft: startRamp(pointerDX, -1); break;
    case inputRight:
    case inputDPRight: startRamp(pointerDX, 1); break;
    case inputA:
      if (aHeld) break;
      aHeld = true;
      return world.onMouseDownLeft(camera ? camera->getMousePosition() : pointer);
    default: break;
  }
  return true;
}

// A release stops only a ramp moving in its own direction: letting go of Left after Right took
// over keeps the pointer moving right.
bool Game::processInputReleased(int input) {
  switch (input) {
    case inputA: aHeld = false; break;
    case inputUp:
    case inputDPUp: if (pointerDY < 0) pointerDY = 0; break;
    case inputDown:
    case inputDPDown: if (pointerDY > 0) pointerDY = 0; break;
    case inputLeft:
    case inputDPLeft: if (pointerDX < 0) pointerDX = 0; break;
    case inputRight:
    case inputDPRight: if (pointerDX > 0) pointerDX = 0; break;
    default: break;
  }
  return true;
}

int Game::joy2input(const Joystick& joystick, int code) {
  for (const JoyAction& action : kJoyActions)
    if (joystick.*action.slot == code) return action.input;
  return inputNone;
}

namespace {

// The input of a controller code, with the pad-as-buttons directions of an unbound code.
int joyInput(const Joystick& joystick, int code) {
  // A bound code wins; an unbound one may still be a pad direction reported as a button.
  int input = Game::joy2input(joystick, code);
  if (input != inputNone) return input;
  const int directions[][3] = {{0, -1, inputUp}, {0, 1, inputDown}, {-1, 0, inputLeft}, {1, 0, inputRight}};
  for (const auto& [dx, dy, direction] : directions)
    if (code == joystick.getDPadButton(dx, dy)) return direction;
  return inputNone;
}

}  // namespace

// An axis press that means a direction makes that joystick and axis the pointer stick read by
// moveMouseWithStick. The input then goes on with the instance id plus 100 as its source.
bool Game::processJoyPressed(Joystick* joystick, int code, bool isAxis, int axis) {
  TRACE("Game::processJoyPressed");
  if (!joystick) return true;
  const int input = joyInput(*joystick, code);
  if (input == inputNone) return true;
  if (isAxis && (input == inputUp || input == inputDown)) {
    stickJoystick = joystick;
    stickAxisY = axis;
  } else if (isAxis && (input == inputLeft || input == inputRight)) {
    stickJoystick = joystick;
    stickAxisX = axis;
  }
  return processInputPressed(input, joystick->getInstance() + kControllerSource);
}

// Drops a stick axis only when the release comes from the same joystick and axis, and drops the
// joystick once neither axis remains.
bool Game::processJoyReleased(Joystick* joystick, int code, bool isAxis, int axis) {
  if (!joystick) return true;
  const int input = joyInput(*joystick, code);
  if (input == inputNone) return true;
  if (isAxis && joystick == stickJoystick) {
    if ((input == inputUp || input == inputDown) && axis == stickAxisY) stickAxisY = -1;
    if ((input == inputLeft || input == inputRight) && axis == stickAxisX) stickAxisX = -1;
    if (stickAxisX == -1 && stickAxisY == -1) stickJoystick = nullptr;
  }
  return processInputReleased(input);
}

bool Game::onJoyButtonDown(Joystick* joystick, int button) {
  return processJoyPressed(joystick, Joystick::buttonToCode(button), false, 0);
}

bool Game::onJoyButtonUp(Joystick* joystick, int button) {
  return processJoyReleased(joystick, Joystick::buttonToCode(button), false, 0);
}

// A value of 0 releases the code of the previous direction. A sign flip first releases the old
// direction, then presses the new one: -20000 to 15000 releases the negative code and presses the
// positive one. A change of the same sign presses the same code again.
bool Game::onJoyAxis(Joystick* joystick, int axis, int previous, int value) {
  TRACE("Game::onJoyAxis");
  if (value == 0) return processJoyReleased(joystick, Joystick::axisToCode(axis, previous), true, axis);
  if (previous != 0 && (previous < 0) != (value < 0)) processJoyReleased(joystick, Joystick::axisToCode(axis, previous), true, axis);
  return processJoyPressed(joystick, Joystick::axisToCode(axis, value), true, axis);
}

// A hat clears stick control. The vertical and horizontal parts are handled in turn, and a press
// in a part is handled instead of a release in that part. A false result from the vertical part
// returns before the horizontal part is read.
bool Game::onJoyHat(Joystick* joystick, int hat, int previous, int value) {
  TRACE("Game::onJoyHat");
  stickJoystick = nullptr;
  stickAxisX = stickAxisY = -1;
  const int vertical = SDL_HAT_UP | SDL_HAT_DOWN, horizontal = SDL_HAT_LEFT | SDL_HAT_RIGHT;
  bool result = true;
  if (value & vertical)
    result = processJoyPressed(joystick, Joystick::hatToCode(hat, value & vertical), false, 0);
  else if (previous & vertical)
    result = processJoyReleased(joystick, Joystick::hatToCode(hat, previous & vertical), false, 0);
  if (!result) return false;
  if (value & horizontal) return processJoyPressed(joystick, Joystick::hatToCode(hat, value & horizontal), false, 0);
  if (previous & horizontal) return processJoyReleased(joystick, Joystick::hatToCode(hat, previous & horizontal), false, 0);
  return result;
}

// Each frame the ramps grow, and a held stick scales a ramp by its deflection, so the stick moves
// the pointer only while a ramp runs on that axis. With ramp 20 and deflection 16384,
// 16384*20/32767 gives 10, and the pointer moves 10/2 = 5 px.
void Game::moveMouseWithStick() {
  pointerDX = growRamp(pointerDX);
  pointerDY = growRamp(pointerDY);
  int dx = pointerDX, dy = pointerDY;
  if (stickJoystick) {
    auto raw = [&](int axis) {
      auto it = stickJoystick->axisValues.find(axis);
      return it == stickJoystick->axisValues.end() ? 0 : std::abs(it->second);
    };
    if (stickAxisX != -1) dx = raw(stickAxisX) * pointerDX / kStickFull;
    if (stickAxisY != -1) dy = raw(stickAxisY) * pointerDY / kStickFull;
  }
  if ((dx == 0 && dy == 0) || !camera || !camera->window) return;
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(camera->window, &w, &h);
  SDL_GetMouseState(&x, &y);
  // The mouse is clamped into the window, then moved by half the speed. The margins keep x between
  // 10 and w-21: with w = 800, x stays within 10 to 779.
  x = std::clamp(x, 0, std::max(0, w - 1)) + dx / 2;
  y = std::clamp(y, 0, std::max(0, h - 1)) + dy / 2;
  x = x <= kPointerMargin ? kPointerMargin : std::min(x, w - 2 * kPointerMargin - 1);
  y = y <= kPointerMargin ? kPointerMargin : std::min(y, h - 2 * kPointerMargin - 1);
  SDL_WarpMouseInWindow(camera->window, x, y);
}

// The pointer is kept in render coordinates for the A input's fallback, and the held flag for the
// pressed finger cursor.
bool Game::onMouseDownLeft(const SDL_Event& event) {
  TRACE("Game::onMouseDownLeft");
  pointer = eventPoint(event.button.x, event.button.y);
  leftHeld = true;
  return world.onMouseDownLeft(pointer);
}

bool Game::onMouseDownRight(const SDL_Event& event) {
  TRACE("Game::onMouseDownRight");
  pointer = eventPoint(event.button.x, event.button.y);
  return world.onMouseDownRight(pointer);
}

// A release only updates the pointer and the held flag; the world is not called.
bool Game::onMouseUpLeft(const SDL_Event& event) {
  pointer = eventPoint(event.button.x, event.button.y);
  leftHeld = false;
  return true;
}

// Every motion records the pointer. During a middle-button drag, the mouse's x movement is
// subtracted from viewX and its y movement added to viewY.
void Game::onMouseMove(const SDL_Event& event) {
  pointer = eventPoint(event.motion.x, event.motion.y);
  // A middle-button drag pans the view.
  if (camera && (event.motion.state & SDL_BUTTON_MMASK) != 0) {
    camera->viewX -= event.motion.xrel;
    camera->viewY += event.motion.yrel;
  }
}

// Text goes to the active text input first, then to the selector in scenario selection, and is
// otherwise dropped.
void Game::onTextInput(const SDL_Event& event) {
  if (world.textInput.active)
    world.textInput.addText(event.text.text);
  else if (world.screenMode == 1)
    selector.onTextInput(event.text.text);
}

// Only the facility view (mode 0) takes the wheel; horizontal and vertical counts are summed into
// one step count.
void Game::onMouseWheel(const SDL_Event& event) {
  TRACE("Game::onMouseWheel");
  const int steps = event.wheel.x + event.wheel.y;
  // A wheel event whose counts cancel out (or a fine-grained one without whole steps) does nothing.
  if (world.screenMode != 0 || steps == 0) return;
  world.onMouseWheel(camera, steps);
}
