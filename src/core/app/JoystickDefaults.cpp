// The built-in controller layouts and how a controller takes the one of its GUID.
#include "core/app/JoystickDefaults.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/app/Joystick.h"

// This key is compared first in applyDefaultBindings. A GUID equal to it selects the bindings
// below and also turns on reading the D-pad as buttons.
const char* const kXInputOldKey = "00000000000000000000000000000000";

// Codes follow the scheme in Joystick.h. For example, 302 is axis 1 on its negative side, so UP
// reads axis 1 negative, and RT at 311 is axis 5 positive.
const std::vector<ActionCode> kXInputOldBindings = {
    {"UP", 302}, {"DOWN", 303}, {"LEFT", 300}, {"RIGHT", 301}, {"A", 110},      {"B", 111},       {"Y", 113},
    {"X", 112},  {"LB", 108},   {"RB", 109},   {"RT", 311},    {"RSLEFT", 304}, {"RSRIGHT", 305}, {"PAUSE", 104},
};

// A GUID equal to any of these selects the bindings below and then the labels-only list.
const std::vector<std::string> kXInputKeys = {
    "030000005e0400008e02000000007801", "030000005e040000a102000000007801", "78696e70757400000000000000000000",
    "030003f05e0400008e02000000007200", "78696e70757401000000000000000000",
};

// The D-pad is bound as hat 0 (201 up, 202 right, 204 down, 208 left), matching
// getHatDirectionName. LT at 305 is axis 2 positive.
const std::vector<ActionCode> kXInputBindings = {
    {"UP", 302}, {"DOWN", 303}, {"LEFT", 300}, {"RIGHT", 301}, {"DPUP", 201}, {"DPDOWN", 204},   {"DPLEFT", 208},
    {"DPRIGHT", 202}, {"A", 100}, {"B", 101},  {"Y", 103},     {"X", 102},    {"LT", 305},       {"LB", 104},
    {"RB", 105}, {"RT", 311},   {"RSLEFT", 306}, {"RSRIGHT", 307}, {"PAUSE", 107},
};

// These are applied after the bindings as labels alone, and their actions get no slot code here.
// BACK, the right stick's vertical sides and the stick buttons therefore stay at 0 from this
// function, while the D-pad entries repeat codes that loadBinding already labeled.
const std::vector<ActionCode> kXInputLabelsOnly = {
    {"BACK", 106},  {"RSUP", 308},    {"RSDOWN", 309}, {"LBUTTON", 108}, {"RBUTTON", 109},
    {"DPUP", 201}, {"DPDOWN", 204}, {"DPLEFT", 208}, {"DPRIGHT", 202},
};

// key, A, B, Y, X, LB, RB, RT, RSLEFT, RSRIGHT, PAUSE
const std::vector<DeviceLayout> kDeviceLayouts = {
    {"8f0e1200000000000000504944564944", 100, 101, 103, 102, 104, 106, 107, 306, 307, 109},
    {"341a3608000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"ffff0000000000000000504944564944", 100, 101, 103, 102, 104, 105, 107, 304, 305, 109},
    {"6d0416c2000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"0d0f6e00000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"6d0419c2000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"88880803000000000000504944564944", 102, 101, 103, 100, 104, 105, 107, 306, 307, 111},
    {"4c056802000000000000504944564944", 114, 113, 112, 115, 110, 111, 109, 304, 305, 103},
    {"25090500000000000000504944564944", 102, 101, 103, 100, 106, 107, 105, 304, 305, 108},
    {"4c05c405000000000000504944564944", 101, 102, 103, 100, 104, 105, 309, 304, 305, 109},
    {"6d0418c2000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"36280100000000000000504944564944", 100, 103, 102, 101, 104, 105, 113, 306, 307, 114},
    {"4f0400b3000000000000504944564944", 100, 102, 103, 101, 104, 106, 107, 304, 305, 110},
    {"ff113133000000000000504944564944", 102, 103, 101, 100, 106, 107, 109, 304, 305, 105},
    {"8f0e0300000000000000504944564944", 102, 101, 100, 103, 106, 107, 105, 306, 307, 109},
    {"8f0e0d31000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"10080300000000000000504944564944", 102, 101, 100, 103, 106, 107, 105, 308, 309, 109},
    {"79000600000000000000504944564944", 102, 101, 100, 103, 104, 105, 107, 304, 305, 109},
    {"d6206dca000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"4f0415b3000000000000504944564944", 100, 102, 103, 101, 104, 106, 107, 304, 305, 109},
    {"6f0e1e01000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"10080100000000000000504944564944", 102, 101, 100, 103, 106, 107, 105, 306, 307, 109},
    {"49190204000000000000504944564944", 100, 101, 104, 103, 106, 107, 109, 306, 307, 111},
    {"4f0423b3000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"0d0f4900000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"79004318000000000000504944564944", 101, 102, 103, 100, 104, 107, 309, 310, 311, 109},
    {"79000018000000000000504944564944", 101, 102, 103, 100, 104, 105, 107, 304, 305, 109},
    {"2509e803000000000000504944564944", 101, 100, 102, 103, 104, 105, 107, 304, 305, 109},
    {"300f1001000000000000504944564944", 102, 103, 101, 100, 104, 106, 107, 306, 307, 109},
    {"63252305000000000000504944564944", 102, 101, 100, 103, 104, 105, 107, 304, 305, 109},
    {"20380900000000000000504944564944", 100, 101, 104, 103, 106, 107, 109, 306, 307, 111},
    {"02200090000000000000504944564944", 100, 101, 104, 103, 106, 107, 109, 306, 307, 111},
    {"4c05cc09000000000000504944564944", 101, 102, 103, 100, 104, 105, 308, 304, 305, 109},
    {"4c05a00b000000000000504944564944", 101, 102, 103, 100, 104, 105, 308, 304, 305, 109},
};

// Every row shares the left stick on axes 0 and 1. LT, the D-pad, the right stick's vertical
// sides, BACK and the stick buttons are not bound from a row.
std::vector<ActionCode> deviceBindings(const DeviceLayout& r) {
  return {{"UP", 302}, {"DOWN", 303}, {"LEFT", 300},        {"RIGHT", 301},          {"A", r.A},
          {"B", r.B},  {"Y", r.Y},    {"X", r.X},           {"LB", r.LB},            {"RB", r.RB},
          {"RT", r.RT}, {"RSLEFT", r.RSLEFT}, {"RSRIGHT", r.RSRIGHT}, {"PAUSE", r.PAUSE}};
}

// Matching order is the single key, then the XInput key list, then the device table, and the first
// hit wins. With no hit, nothing is loaded and isConfigured is false, which lets the constructor
// try the SDL mapping instead.
void Joystick::applyDefaultBindings(Storage* node) {
  TRACE("Joystick::applyDefaultBindings");
  // Both flags are reset first, so a device-table match, which sets neither, ends with both false.
  xinputLayout = false;
  dpadAsButtons = false;
  const std::vector<ActionCode>* bindings = nullptr;
  // This vector holds the built row for the rest of the call, so the bindings pointer into it
  // stays valid.
  std::vector<ActionCode> deviceRow;
  const char* logLine = nullptr;
  bool labelsAfter = false;
  if (guidString == kXInputOldKey) {
    xinputLayout = dpadAsButtons = true;
    bindings = &kXInputOldBindings;
    logLine = "Configuring XInput compatible on SDL2.0.3 Windows";
  } else {
    for (const std::string& key : kXInputKeys)
      if (guidString == key) {
        xinputLayout = true;
        bindings = &kXInputBindings;
        logLine = "Configuring XInput compatible on SDL2 Windows";
        labelsAfter = true;
        break;
      }
  }
  if (!bindings) {
    for (const DeviceLayout& row : kDeviceLayouts)
      if (guidString == row.key) {
        deviceRow = deviceBindings(row);
        bindings = &deviceRow;
        break;
      }
  }
  if (!bindings) {
    isConfigured = false;
    return;
  }
  isConfigured = true;
  // Device rows leave logLine null, so only the two XInput entries write a log line here.
  if (logLine) gAppLog.log(logLine);
  // actionSlot also reaches LB, RB, LT and RT. loadBinding keeps any slot that is already nonzero,
  // so a second call changes no code.
  for (const ActionCode& b : *bindings) loadBinding(node, actionSlot(b.action), b.action, b.code);
  // This runs after the bindings, so these labels overwrite any label loadBinding stored for the
  // same code.
  if (labelsAfter)
    for (const ActionCode& b : kXInputLabelsOnly) labels[b.code] = {getActionLabel(b.action), b.action};
}
