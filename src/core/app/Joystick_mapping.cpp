// Linux controllers: a pad SDL knows through its GameController mappings takes the layout of its mapping.
#include "core/app/Joystick.h"

#include "core/CircularLog.h"
#include "core/Trace.h"

namespace {

// The binding code of one SDL mapping bind; positive chooses the axis side.
int bindToCode(const SDL_GameControllerButtonBind& bind, bool positive) {
  // An unbound entry gives 0, which applyGameControllerMapping counts as no binding. For an axis
  // bind, the side comes from positive, not from the mapping.
  switch (bind.bindType) {
    case SDL_CONTROLLER_BINDTYPE_BUTTON: return Joystick::buttonToCode(bind.value.button);
    case SDL_CONTROLLER_BINDTYPE_HAT: return Joystick::hatToCode(bind.value.hat.hat, bind.value.hat.hat_mask);
    case SDL_CONTROLLER_BINDTYPE_AXIS: return Joystick::axisToCode(bind.value.axis, positive ? 1 : 0);
    default: return 0;
  }
}

}  // namespace

// Returns false, leaving flags and slots untouched, when the device is not a game controller,
// cannot be opened, or its mapping binds no action.
bool Joystick::applyGameControllerMapping(Storage* node, int deviceIndex) {
  TRACE("Joystick::applyGameControllerMapping");
  if (!SDL_IsGameController(deviceIndex)) return false;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return false;
  // A button that the mapping places on an axis is read as that axis's positive side.
  auto button = [&](SDL_GameControllerButton b) {
    return bindToCode(SDL_GameControllerGetBindForButton(controller, b), true);
  };
  auto axis = [&](SDL_GameControllerAxis a, bool positive) {
    return bindToCode(SDL_GameControllerGetBindForAxis(controller, a), positive);
  };
  // The same actions and order as the XInput layout, and every other action the mapping names.
  const std::pair<const char*, int> bindings[] = {
      {"UP", axis(SDL_CONTROLLER_AXIS_LEFTY, false)},
      {"DOWN", axis(SDL_CONTROLLER_AXIS_LEFTY, true)},
      {"LEFT", axis(SDL_CONTROLLER_AXIS_LEFTX, false)},
      {"RIGHT", axis(SDL_CONTROLLER_AXIS_LEFTX, true)},
      {"DPUP", button(SDL_CONTROLLER_BUTTON_DPAD_UP)},
      {"DPDOWN", button(SDL_CONTROLLER_BUTTON_DPAD_DOWN)},
      {"DPLEFT", button(SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
      {"DPRIGHT", button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)},
      {"A", button(SDL_CONTROLLER_BUTTON_A)},
      {"B", button(SDL_CONTROLLER_BUTTON_B)},
      {"Y", button(SDL_CONTROLLER_BUTTON_Y)},
      {"X", button(SDL_CONTROLLER_BUTTON_X)},
      {"LT", axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, true)},
      {"LB", button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER)},
      {"RB", button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)},
      {"RT", axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, true)},
      {"RSLEFT", axis(SDL_CONTROLLER_AXIS_RIGHTX, false)},
      {"RSRIGHT", axis(SDL_CONTROLLER_AXIS_RIGHTX, true)},
      {"RSUP", axis(SDL_CONTROLLER_AXIS_RIGHTY, false)},
      {"RSDOWN", axis(SDL_CONTROLLER_AXIS_RIGHTY, true)},
      {"LBUTTON", button(SDL_CONTROLLER_BUTTON_LEFTSTICK)},
      {"RBUTTON", button(SDL_CONTROLLER_BUTTON_RIGHTSTICK)},
      {"BACK", button(SDL_CONTROLLER_BUTTON_BACK)},
      {"PAUSE", button(SDL_CONTROLLER_BUTTON_START)},
  };
  // The controller is closed only after the table above is filled, since every lookup needs it
  // open.
  SDL_GameControllerClose(controller);
  int bound = 0;
  for (const auto& [action, code] : bindings) bound += code != 0;
  if (bound == 0) return false;
  gAppLog.log("Configuring from the SDL game controller mapping");
  // dpadAsButtons stays false, so the D-pad labels the constructor sets next add nothing. The
  // D-pad is labeled through its mapped codes instead.
  xinputLayout = true;  // show the labels of the named buttons
  dpadAsButtons = false;
  isConfigured = true;
  // Unmapped actions keep slot 0. For example, if LEFTY is axis 1, UP gets 302 and DOWN gets 303.
  for (const auto& [action, code] : bindings)
    if (code != 0) loadBinding(node, actionSlot(action), action, code);
  return true;
}
