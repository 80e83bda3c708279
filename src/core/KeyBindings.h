// Keyboard bindings: the 34 keycodes of the game's controls and their settings keys.
#pragma once

class Storage;

// One control's row: the settings key it is stored under (null: never stored) and its default keycode (0: unbound).
struct KeyBindingSlot {
  const char* settingsKey;
  int defaultKey;
};

class KeyBindings {
public:
  static constexpr int kSlots = 34;
  // The default keys of every slot.
  KeyBindings();

  // Reads every stored binding from the settings tree; a missing entry keeps the slot's key.
  void load(const Storage* settings);
  // The slot takes the keycode of the key name stored under the settings key, when there is one.
  void loadKey(int slot, const Storage* settings, const char* settingsKey);

  // Keycodes by slot, 0 for unbound.
  int keys[kSlots] = {};
};

// The 34 slots in order: the game inputs UP to DPDOWN (18 BACK and 19 PAUSE are never stored), then
// the world screen's speed, layer, save and founder keys.
extern const KeyBindingSlot keyBindingSlots[KeyBindings::kSlots];
