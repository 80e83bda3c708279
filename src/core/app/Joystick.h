// One opened game controller: identity, the 24 action bindings, code conversions and texts, axis states, rumble.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Storage;

// Binding code: 0 none, 100 + button, 200 + 10 x hat + direction, 300 + 2 x axis (+1 positive side).
class Joystick {
public:
  static constexpr int kMenuSensitivity = 13000;
  static constexpr int kGameSensitivity = 8000;

  explicit Joystick(int deviceIndex);
  virtual ~Joystick();
  Joystick(const Joystick&) = delete;
  Joystick& operator=(const Joystick&) = delete;

  int getInstance() const { return instance; }
  static int buttonToCode(int button);
  static int hatToCode(int hat, int direction);
  static int axisToCode(int axis, int value);
  int getAxisState(int value, bool inGame) const;
  int& getBinding(const std::string& action);
  // The slot of any of the 24 actions (LB, RB, LT and RT included); spareSlot for other names.
  int& actionSlot(const std::string& action);
  std::string getBindingName(int code) const;
  static std::string getHatDirectionName(int direction);
  static std::string getActionLabel(const std::string& action);
  void updateLabels();
  int getDPadButton(int x, int y) const;
  void setDPadLabel(int x, int y, const std::string& action);
  void loadBinding(Storage* node, int& slot, const std::string& action, int code);
  // The built-in layout of guidString (the controller table); sets the flags and the bindings.
  void applyDefaultBindings(Storage* node);
  // This platform's addition: a controller SDL knows through its GameController mappings gets the
  // layout of the mapping when the table has no entry for its GUID.
  bool applyGameControllerMapping(Storage* node, int deviceIndex);
  void setupHaptic();
  int prepareHapticEffect(int kind, bool lengthOnly);
  void updateHapticEffects();
  void closeHaptic();
  void vibrate(int kind);

  SDL_Haptic* haptic = nullptr;
  uint32_t hapticFeatures = 0;
  int effectId = -1;
  int effectKind = 0;
  uint32_t effectStopTime = 0;
  std::vector<int> axisStates;
  std::map<int, int> axisValues;
  std::vector<int> hatStates;
  std::map<int, std::pair<std::string, std::string>> labels;  // code -> (label, action)
  SDL_Joystick* joystick = nullptr;
  int LEFT = 0, RIGHT = 0, UP = 0, DOWN = 0;
  int A = 0, B = 0, X = 0, Y = 0;
  int LB = 0, RB = 0;
  int LT = 0, RT = 0;
  int RSLEFT = 0, RSRIGHT = 0, RSUP = 0, RSDOWN = 0;
  int LBUTTON = 0, RBUTTON = 0;
  int DPLEFT = 0, DPRIGHT = 0, DPUP = 0, DPDOWN = 0;
  int BACK = 0;
  int PAUSE = 0;
  int spareSlot = 0;
  std::string name;
  SDL_JoystickGUID guid{};
  int instance = -1;
  std::string guidString;
  bool xinputLayout = false;
  bool dpadAsButtons = false;
  bool isConfigured = false;
  bool preventBounce = false;
  int menuSensitivity = kMenuSensitivity;
  int gameSensitivity = kGameSensitivity;
  int vibrationStrength = 50;

  // A controller object with no device behind it (tests and tools): nothing is opened.
  struct NoDevice {};
  explicit Joystick(NoDevice) {}
};

// The joystick table of the run: SDL instance id to its owned controller.
using JoystickTable = std::map<int, Joystick*>;
