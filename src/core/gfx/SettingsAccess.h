// The few settings the graphics layer reads and writes (volumes), kept apart so the settings tree can be swapped in.
#pragma once

#include <string>

int settingsGetInt(const std::string& key, int defaultValue);
void settingsSetInt(const std::string& key, int value);
// Writes the settings to disk; true when they reached the file.
bool settingsSave();
