// Game controllers: binding codes and texts, axis states, the built-in layouts and SDL-mapped pads.
#include "core/app/Joystick.h"
#include "core/app/JoystickDefaults.h"

#include "core/CircularLog.h"
#include "core/app/AppTestUtil.h"
#include "core/app/TempHome.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

namespace {

// A controller object without a device, given a GUID text and its defaults.
struct Pad {
  // Builds the controller with no device and lets applyDefaultBindings fill its bindings from the
  // GUID text, writing them into node so that the tests can read back what was stored.
  explicit Pad(const std::string& guid) : pad(Joystick::NoDevice{}) {
    pad.guidString = guid;
    pad.applyDefaultBindings(&node);
  }
  // Receives the default bindings that applyDefaultBindings stores; it stays empty when the GUID
  // matches no layout.
  Storage node;
  Joystick pad;
};

// Counts the log lines that begin with prefix and were written after fromIndex, so a test can
// check how many bindings its setup logged.
int logLinesStartingWith(const std::string& prefix, int fromIndex) {
  int n = 0;
  // Walks back from the newest line and stops at fromIndex, which is itself left out because the
  // mark was taken before the setup; rfind(prefix, 0) == 0 is a starts-with test.
  for (int i = gAppLog.getLastIndex(); gAppLog.isValidIndex(i) && i != fromIndex; i = gAppLog.getPreviousIndex(i))
    if (gAppLog.lines[i].rfind(prefix, 0) == 0) ++n;
  return n;
}

}  // namespace

TEST(Joystick, CodeConversions) {
  // Buttons are coded from 100 up, hats as 200 plus ten per hat plus the direction, and axes as
  // 300 plus two per axis plus one when the value is positive.
  EXPECT_EQ(Joystick::buttonToCode(0), 100);
  // Hat 1 left gives 210 + 8 = 218, and direction 3 stays 203; directions 9, 12 and -1 all come
  // out as 201, the same as plain up.
  struct { int hat, dir, code; } hats[] = {{0, 1, 201}, {1, 8, 218}, {0, 3, 203}, {0, 9, 201}, {0, 12, 201}, {0, -1, 201}};
  for (auto h : hats) EXPECT_EQ(Joystick::hatToCode(h.hat, h.dir), h.code) << h.hat << "," << h.dir;
  EXPECT_EQ(Joystick::axisToCode(0, 0), 300);
  // Axis 1 with a negative value gives 300 + 2 * 1 + 0 = 302; axis 2 with a positive value gives
  // 300 + 4 + 1 = 305.
  EXPECT_EQ(Joystick::axisToCode(1, -5), 302);
  EXPECT_EQ(Joystick::axisToCode(2, 7), 305);
}

TEST(Joystick, BindingNamesWithoutLabels) {
  Joystick pad{Joystick::NoDevice{}};
  // Hat code 203 (two directions at once) and hat code 210 (direction 0) have no name, and axes
  // past y use the letters and then plain numbers, as in 321 = axis 10 "h+" and 322 = axis 11
  // "11-".
  struct { int code; const char* text; } cases[] = {
      {0, "none"}, {107, "button 7"}, {201, "hat 0 up"}, {218, "hat 1 left"}, {203, "none"}, {210, "none"},
      {300, "axis x-"}, {303, "axis y+"}, {321, "axis h+"}, {322, "axis 11-"}};
  for (auto c : cases) EXPECT_EQ(pad.getBindingName(c.code), c.text) << c.code;
}

TEST(Joystick, AxisStatesUseTheThresholdOfTheScreen) {
  Joystick pad{Joystick::NoDevice{}};
  // A value of exactly 13000 is still at rest; only values beyond the threshold count, and they
  // report as plus or minus 2.
  EXPECT_EQ(pad.getAxisState(13000, false), 0);
  EXPECT_EQ(pad.getAxisState(13001, false), 2);
  EXPECT_EQ(pad.getAxisState(-13001, false), -2);
  // With the flag set the threshold drops to 8000.
  EXPECT_EQ(pad.getAxisState(8000, true), 0);
  EXPECT_EQ(pad.getAxisState(-8001, true), -2);
}

TEST(Joystick, GetBindingSkipsShouldersAndTriggers) {
  Joystick pad{Joystick::NoDevice{}};
  // Lower-case names and the shoulder or trigger slots come back as spareSlot from getBinding,
  // while actionSlot does reach LB.
  EXPECT_EQ(&pad.getBinding("LB"), &pad.spareSlot);
  EXPECT_EQ(&pad.getBinding("left"), &pad.spareSlot);
  EXPECT_EQ(&pad.getBinding("LEFT"), &pad.LEFT);
  EXPECT_EQ(&pad.getBinding("PAUSE"), &pad.PAUSE);
  EXPECT_EQ(&pad.actionSlot("LB"), &pad.LB);
}

TEST(Joystick, DPadAsButtons) {
  Joystick pad{Joystick::NoDevice{}};
  // getDPadButton returns -1 unless both xinputLayout and dpadAsButtons are set; a centred pad
  // gives -1 even then.
  EXPECT_EQ(pad.getDPadButton(1, 1), -1);
  pad.xinputLayout = pad.dpadAsButtons = true;
  EXPECT_EQ(pad.getDPadButton(1, 1), 101);
  EXPECT_EQ(pad.getDPadButton(-1, 0), 102);
  EXPECT_EQ(pad.getDPadButton(0, 0), -1);
}

TEST(Joystick, OldXInputEntry) {
  int mark = gAppLog.getLastIndex();
  Pad p(kXInputOldKey);
  EXPECT_TRUE(p.pad.xinputLayout);
  EXPECT_TRUE(p.pad.dpadAsButtons);
  EXPECT_TRUE(p.pad.isConfigured);
  EXPECT_EQ(p.pad.A, 110);
  EXPECT_EQ(p.pad.RT, 311);
  EXPECT_EQ(p.pad.PAUSE, 104);
  // The old entry logs 14 bindings, while each new key in the next test logs 19.
  EXPECT_EQ(logLinesStartingWith("JOY ", mark), 14);
  // Labels hat 0 up under code 100, so the label names a button code rather than a hat code.
  p.pad.setDPadLabel(0, -1, "DPUP");
  EXPECT_EQ(p.pad.getBindingName(100), "DPUP");
  EXPECT_EQ(p.pad.getBindingName(110), "A");
  EXPECT_EQ(p.pad.getBindingName(104), "START");
  EXPECT_EQ(p.node.getInt("RT", 0), 311);
}

TEST(Joystick, EveryNewXInputKeyGivesTheSameLayoutAndLabels) {
  for (const std::string& key : kXInputKeys) {
    int mark = gAppLog.getLastIndex();
    Pad p(key);
    EXPECT_TRUE(p.pad.xinputLayout);
    EXPECT_FALSE(p.pad.dpadAsButtons);
    EXPECT_EQ(p.pad.DPUP, 201);
    EXPECT_EQ(p.pad.LT, 305);
    EXPECT_EQ(p.pad.PAUSE, 107);
    EXPECT_EQ(p.pad.BACK, 0);
    // The labels come from the layout, so code 106 keeps its name although BACK is bound to 0.
    EXPECT_EQ(p.pad.getBindingName(106), "BACK") << "labelled although unbound";
    EXPECT_EQ(p.pad.getBindingName(p.pad.UP), "Left Stick ***IMG:UP");
    EXPECT_EQ(p.pad.getBindingName(p.pad.RSLEFT), "Right Stick ***IMG:LEFT");
    EXPECT_EQ(p.pad.getBindingName(p.pad.PAUSE), "START");
    EXPECT_EQ(logLinesStartingWith("JOY ", mark), 19);
  }
}

TEST(Joystick, DeviceRowsAndExactKeys) {
  int mark = gAppLog.getLastIndex();
  // A device row gives its own button codes and stays off the XInput layout.
  Pad row8("4c056802000000000000504944564944");
  EXPECT_TRUE(row8.pad.isConfigured);
  EXPECT_FALSE(row8.pad.xinputLayout);
  EXPECT_EQ(row8.pad.A, 114);
  EXPECT_EQ(row8.pad.B, 113);
  EXPECT_EQ(row8.pad.Y, 112);
  EXPECT_EQ(row8.pad.X, 115);
  EXPECT_EQ(row8.pad.LB, 110);
  EXPECT_EQ(row8.pad.RB, 111);
  EXPECT_EQ(row8.pad.RT, 109);
  EXPECT_EQ(row8.pad.PAUSE, 103);
  EXPECT_EQ(row8.pad.getBindingName(row8.pad.A), "button 14");
  EXPECT_EQ(logLinesStartingWith("JOY ", mark), 14);
  // The number of built-in device rows, so that a row added or removed shows up here.
  EXPECT_EQ(kDeviceLayouts.size(), 34u);

  // The lookup matches the key exactly: an upper-case spelling finds nothing, binds nothing and
  // stores nothing.
  Pad upper("8F0E1200000000000000504944564944");
  EXPECT_FALSE(upper.pad.isConfigured);
  EXPECT_EQ(upper.pad.A + upper.pad.UP + upper.pad.PAUSE, 0);
  EXPECT_TRUE(upper.node.values.empty());
  Pad unknown("unknown_device");
  EXPECT_FALSE(unknown.pad.isConfigured);
}

TEST(Joystick, LoadBindingKeepsAnExistingCodeButRecordsItsLabel) {
  Storage node;
  Joystick pad{Joystick::NoDevice{}};
  pad.xinputLayout = true;
  pad.A = 105;
  // A binding that already holds a non-zero code keeps it, and the node is not written; the
  // default's label is still recorded under code 100.
  pad.loadBinding(&node, pad.A, "A", 100);
  EXPECT_EQ(pad.A, 105);
  EXPECT_TRUE(node.values.empty());
  EXPECT_EQ(pad.labels[100].first, "A");
}

TEST(Joystick, WithoutHapticsNothingRumbles) {
  Joystick pad{Joystick::NoDevice{}};
  // Without haptics no effect is prepared, and closing leaves effectId at -1.
  EXPECT_EQ(pad.prepareHapticEffect(3, true), 0);
  pad.updateHapticEffects();
  pad.closeHaptic();
  EXPECT_EQ(pad.effectId, -1);
}

// A virtual pad stands for a Linux controller: its GUID is in no table, SDL's mapping gives its layout.
TEST(Joystick, VirtualPadIsConfiguredThroughTheGameControllerMapping) {
  // Gives the test its own settings, so the stored "sticks" entry cannot come from an earlier run.
  TempHome home;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC), 0) << SDL_GetError();
  int index = attachVirtualPad("Test Pad");
  ASSERT_GE(index, 0) << SDL_GetError();
  {
    Joystick pad(index);
    EXPECT_GE(pad.instance, 0);
    EXPECT_EQ(pad.guidString.size(), 32u);
    EXPECT_TRUE(pad.isConfigured);
    EXPECT_EQ(pad.A, 100);
    EXPECT_EQ(pad.B, 101);
    EXPECT_EQ(pad.UP, 302);
    EXPECT_EQ(pad.DOWN, 303);
    EXPECT_EQ(pad.PAUSE, 106);
    EXPECT_EQ(pad.RT, 311);
    // The virtual pad reports six axes and one hat, and the state arrays are sized to match.
    EXPECT_EQ(pad.axisStates.size(), 6u);
    EXPECT_EQ(pad.hatStates.size(), 1u);
    EXPECT_EQ(pad.getBindingName(pad.A), "A");
    // The bindings taken from SDL's mapping are saved under the pad's GUID in the settings.
    Storage* node = getSettings()->getObject("sticks", true)->getObject(pad.guidString, false);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getInt("A", 0), 100);
  }
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

TEST(Joystick, ADeviceThatCannotOpenIsUnconfigured) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
  // Index 99 is not an attached device, so opening it fails and leaves the controller with no
  // instance and no axis states.
  Joystick pad(99);
  EXPECT_EQ(pad.name, "Cannot open joystick device");
  EXPECT_EQ(pad.instance, -1);
  EXPECT_FALSE(pad.isConfigured);
  EXPECT_TRUE(pad.axisStates.empty());
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
