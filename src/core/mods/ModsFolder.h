// Preparation of the per-user "mods" folder at start: folders, the active list and the example files.
#pragma once

#include <string>

// Prepares per-user "mods/" from the data folder's "mods/" (called once per process).
void initMods();
// Copies data "mods/" + name to per-user "mods/" + name; true when every byte was written.
bool copyModFile(const std::string& name, bool byteCopy);

// True when a listed name is copied as text: its last "."-piece is exactly "txt".
bool isTextCopyName(const std::string& name);

// The same two steps between given folders (each ending in "/"): the data folder's "mods/" and
// the per-user folder. initMods and copyModFile call these with the program's folders.
void initModsIn(const std::string& dataModsDir, const std::string& userDir);
bool copyModFileIn(const std::string& dataModsDir, const std::string& userDir, const std::string& name, bool byteCopy);
