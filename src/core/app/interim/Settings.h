// Interim settings access until the storage branch lands.
#pragma once

#include "core/app/interim/Storage.h"

Storage* getSettings();
bool saveSettings(Storage* settings);
Storage* loadAndSetupSettings(bool safeMode);
std::string getSettingsPath();
// Tests: forget the tree so that the next getSettings reads the file again.
void resetSettingsForTest();
