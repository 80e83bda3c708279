// One opened game controller: opening, binding codes and their texts, axis states and the rumble device.
#include "core/app/Joystick.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/Settings.h"

namespace {

std::string noneText() { return translate("none", "joystick button. Used when no button is selected."); }

}  // namespace

// If opening fails, joystick stays null and name holds only a message. The instance stays -1, and
// no bindings or rumble are set up.
Joystick::Joystick(int deviceIndex) {
  TraceScope trace("core/Joystick", __LINE__, "Joystick::Joystick");
  joystick = SDL_JoystickOpen(deviceIndex);
  if (!joystick) {
    name = "Cannot open joystick device";
    return;
  }
  gAppLog << "Opened Joystick. SDL index = " << deviceIndex;
  gAppLog.commitLine();
  guid = SDL_JoystickGetGUID(joystick);
  char buffer[1024] = {0};
  SDL_JoystickGetGUIDString(guid, buffer, sizeof buffer);
  guidString = buffer;
  // The GUID text is the settings key below, so an empty one falls back to a fixed name.
  if (guidString.empty()) guidString = "unknown_device";
  const char* sdlName = SDL_JoystickName(joystick);
  name = sdlName ? sdlName : "";
  // A game-controller name, when SDL has one, replaces the raw joystick name.
  if (SDL_IsGameController(deviceIndex)) {
    const char* controllerName = SDL_GameControllerNameForIndex(deviceIndex);
    if (controllerName) name = controllerName;
  }
  gAppLog << "Joystick GUID : " << guidString << ", name = " << name;
  gAppLog.commitLine();

  // The settings node for this GUID under "sticks" is created when missing. The bindings applied
  // below write their codes into it.
  Storage* node = getSettings()->getObject("sticks", true)->getObject(guidString, true);
  applyDefaultBindings(node);
  // The SDL mapping is tried only when no built-in layout matched the GUID.
  if (!isConfigured) applyGameControllerMapping(node, deviceIndex);
  // These labels are stored only when the D-pad is read as buttons 0 to 3 (see getDPadButton).
  if (xinputLayout) {
    setDPadLabel(-1, 0, "DPLEFT");
    setDPadLabel(1, 0, "DPRIGHT");
    setDPadLabel(0, -1, "DPUP");
    setDPadLabel(0, 1, "DPDOWN");
  }
  int axes = SDL_JoystickNumAxes(joystick);
  // Initial axis states use the menu threshold, not the game one.
  for (int a = 0; a < axes; ++a) axisStates.push_back(getAxisState(SDL_JoystickGetAxis(joystick, a), false));
  int buttons = SDL_JoystickNumButtons(joystick);
  int hats = SDL_JoystickNumHats(joystick);
  for (int h = 0; h < hats; ++h) hatStates.push_back(SDL_JoystickGetHat(joystick, h));
  int balls = SDL_JoystickNumBalls(joystick);
  instance = SDL_JoystickInstanceID(joystick);
  // Rumble is opened only when the vibration strength is above zero.
  if (vibrationStrength > 0) setupHaptic();
  gAppLog << "Joystick #" << instance << " [" << name << "] axes:" << axes << " buttons:" << buttons
         << " hats:" << hats << " balls:" << balls << " haptic:" << (haptic ? "yes" : "no")
         << " isConfigured = " << (isConfigured ? 1 : 0);
  gAppLog.commitLine();
}

Joystick::~Joystick() {
  TraceScope trace("core/Joystick", __LINE__, "Joystick::~Joystick");
  gAppLog << "Joystick destructor called. Instance = " << instance;
  gAppLog.commitLine();
  closeHaptic();
  if (joystick) SDL_JoystickClose(joystick);
  joystick = nullptr;
  gAppLog.log("Joystick destructor DONE.");
}

int Joystick::buttonToCode(int button) { return 100 + button; }

// Directions above 8 become 1, and so do negative ones through the unsigned cast. For example, hat
// 1 direction 4 gives 200 + 10 + 4 = 214.
int Joystick::hatToCode(int hat, int direction) {
  unsigned d = static_cast<unsigned>(direction);
  return 200 + 10 * hat + (d <= 8 ? static_cast<int>(d) : 1);
}

// Axis 2 with a positive value gives 300 + 4 + 1 = 305. A value of zero counts as the negative
// side.
int Joystick::axisToCode(int axis, int value) { return 300 + 2 * axis + (value > 0 ? 1 : 0); }

int Joystick::getAxisState(int value, bool inGame) const {
  int t = inGame ? gameSensitivity : menuSensitivity;
  // Returns -2, 0 or 2. With the menu threshold 13000, a value of -13000 is still 0 and -13001 is
  // -2.
  if (value < -t) return -2;
  if (value > t) return 2;
  return 0;
}

// The shoulder and trigger slots are reachable only through here. getBinding returns spareSlot for
// those names, and any unknown name writes into that one shared slot.
int& Joystick::actionSlot(const std::string& a) {
  if (a == "LB") return LB;
  if (a == "RB") return RB;
  if (a == "LT") return LT;
  if (a == "RT") return RT;
  return getBinding(a);
}

int& Joystick::getBinding(const std::string& a) {
  if (a == "LEFT") return LEFT;
  if (a == "RIGHT") return RIGHT;
  if (a == "UP") return UP;
  if (a == "DOWN") return DOWN;
  if (a == "A") return A;
  if (a == "B") return B;
  if (a == "X") return X;
  if (a == "Y") return Y;
  if (a == "RSLEFT") return RSLEFT;
  if (a == "RSRIGHT") return RSRIGHT;
  if (a == "RSUP") return RSUP;
  if (a == "RSDOWN") return RSDOWN;
  if (a == "LBUTTON") return LBUTTON;
  if (a == "RBUTTON") return RBUTTON;
  if (a == "DPLEFT") return DPLEFT;
  if (a == "DPRIGHT") return DPRIGHT;
  if (a == "DPUP") return DPUP;
  if (a == "DPDOWN") return DPDOWN;
  if (a == "BACK") return BACK;
  if (a == "PAUSE") return PAUSE;
  return spareSlot;
}

std::string Joystick::getHatDirectionName(int direction) {
  switch (direction) {
    case 1: return "up";
    case 2: return "right";
    case 4: return "down";
    case 8: return "left";
    default: return "invalid";
  }
}

// Example: 305 gives axis 5 / 2 = 2, letter z, and odd means "+", so the result is "axis z+". 204
// gives "hat 0 down". A hat code with an unknown direction digit reads as none, and axes above 10
// show as numbers.
std::string Joystick::getBindingName(int code) const {
  if (code == 0) return noneText();
  std::string text;
  if (code < 200) {
    text = "button " + std::to_string(code - 100);
  } else if (code < 300) {
    std::string direction = getHatDirectionName(code % 10);
    if (direction == "invalid") return noneText();
    text = "hat " + std::to_string((code - 200) / 10) + " " + direction;
  } else {
    static const char* const kAxisLetters[] = {"x", "y", "z", "a", "b", "c", "d", "e", "f", "g", "h"};
    int axis = (code - 300) / 2;
    text = std::string("axis ") + (axis <= 10 ? kAxisLetters[axis] : std::to_string(axis)) +
           (code % 2 ? "+" : "-");
  }
  // With the XInput layout, a label stored for the code replaces the generic text.
  if (xinputLayout) {
    auto it = labels.find(code);
    if (it != labels.end()) return it->second.first;
  }
  return text;
}

std::string Joystick::getActionLabel(const std::string& a) {
  const char* context = "per Nintendo Switch guidelines";
  // Stick actions add an image marker after the translated stick name. Right-stick actions drop
  // their first two letters, so RSUP gets the marker of UP.
  if (a == "LEFT" || a == "RIGHT" || a == "UP" || a == "DOWN") return translate("Left Stick", context) + " ***IMG:" + a;
  if (a == "RSLEFT" || a == "RSRIGHT" || a == "RSUP" || a == "RSDOWN")
    return translate("Right Stick", context) + " ***IMG:" + a.substr(2);
  if (a == "PAUSE") return "START";
  return a;
}

void Joystick::updateLabels() {
  for (auto& [code, label] : labels) label.first = getActionLabel(label.second);
}

// The vertical direction is checked first, so a diagonal maps to the up or down button. The codes
// 100 to 103 are buttons 0 to 3, and the result is -1 unless both flags are set.
int Joystick::getDPadButton(int x, int y) const {
  if (!xinputLayout || !dpadAsButtons) return -1;
  if (y < 0) return 100;
  if (y > 0) return 101;
  if (x < 0) return 102;
  if (x > 0) return 103;
  return -1;
}

void Joystick::setDPadLabel(int x, int y, const std::string& action) {
  TraceScope trace("core/Joystick", __LINE__, "Joystick::setDPadLabel");
  int code = getDPadButton(x, y);
  if (code != -1) labels[code] = {getActionLabel(action), action};
}

// With the XInput layout, the label is recorded even when the slot already holds a code. A nonzero
// slot is never overwritten. Only a newly filled slot is logged and written to the settings node,
// when one is given.
void Joystick::loadBinding(Storage* node, int& slot, const std::string& action, int code) {
  if (xinputLayout) {
    std::string label = getActionLabel(action);
    if (!label.empty()) labels[code] = {label, action};
  }
  if (slot != 0) return;
  gAppLog << "JOY " << action << " = " << code;
  gAppLog.commitLine();
  if (node) node->setInt(action, code);
  slot = code;
}

void Joystick::vibrate(int) { TraceScope trace("core/Joystick", __LINE__, "Joystick::vibrate"); }
