// The built-in controller layouts, keyed by GUID text: two XInput entries and the device table.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ActionCode {
  const char* action;
  int code;
};

// Entry 1: XInput on the early SDL 2 (pad as buttons 0 to 3).
extern const char* const kXInputOldKey;
extern const std::vector<ActionCode> kXInputOldBindings;
// Entry 2: XInput on later SDL 2 versions.
extern const std::vector<std::string> kXInputKeys;
extern const std::vector<ActionCode> kXInputBindings;
extern const std::vector<ActionCode> kXInputLabelsOnly;

// Entry 3: one row per device: the ten codes after the stick axes, in this column order.
struct DeviceLayout {
  const char* key;
  int A, B, Y, X, LB, RB, RT, RSLEFT, RSRIGHT, PAUSE;
};
extern const std::vector<DeviceLayout> kDeviceLayouts;

// The bindings of a device row, in the order they are applied (UP, DOWN, LEFT, RIGHT first).
std::vector<ActionCode> deviceBindings(const DeviceLayout& row);
