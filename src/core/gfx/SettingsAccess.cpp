// Settings access of the graphics layer: an in-memory stand-in until the settings tree is merged in.
#include "core/gfx/SettingsAccess.h"

#include <map>

namespace {
std::map<std::string, int>& values() {
  static std::map<std::string, int> v;
  return v;
}
}  // namespace

int settingsGetInt(const std::string& key, int defaultValue) {
  auto it = values().find(key);
  return it == values().end() ? defaultValue : it->second;
}

void settingsSetInt(const std::string& key, int value) { values()[key] = value; }

bool settingsSave() { return true; }
