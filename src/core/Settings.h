// The settings: one process-wide save tree read once from "settings.storage" and written through a ".temp" copy.
#pragma once

#include "core/Storage.h"

// The settings tree (never null); the first call reads the file (a complete ".temp" copy wins).
Storage* getSettings();
// Writes the tree to the ".temp" copy, then to the settings file; true when the settings file has it.
// durable: wait until the disk holds the files (the first start's defaults do not: see loadAndSetupSettings).
bool saveSettings(Storage* tree, bool durable = true);
// The start-up step of each configuration cycle: reads the settings, clears them in safe mode, and
// fills and saves the defaults when the tree is empty.
Storage* loadAndSetupSettings(bool safeMode);
// Brings every setting read at start into the range its menu can produce: a value beyond the range is
// set to the nearest end, one that is not a number is removed (so its reader's default holds). Each
// change is logged.
void clampSettings(Storage& tree);
// Writes the first-start defaults into the tree.
void setupDefaultSettings(Storage* tree);
// Drops the tree so that the next getSettings reads the files again (tests start from a clean process).
void resetSettings();
