// Keyboard bindings from the settings tree: the key names stored under the controls' settings keys.
#include "core/KeyBindings.h"

#include "core/KeyNames.h"
#include "core/Storage.h"
#include "core/Trace.h"

#include <string>

void KeyBindings::load(const Storage* settings) {
  TRACE("KeyBindings::load");
  for (int slot = 0; slot < kSlots; ++slot) {
    if (keyBindingSlots[slot].settingsKey) loadKey(slot, settings, keyBindingSlots[slot].settingsKey);
  }
}

void KeyBindings::loadKey(int slot, const Storage* settings, const char* settingsKey) {
  TRACE("KeyBindings::loadKey");
  if (!settings || !settingsKey || slot < 0 || slot >= kSlots) return;
  std::string name = settings->getString(settingsKey, std::string());
  if (!name.empty()) keys[slot] = gKeyNameTable.getCode(name);
}
