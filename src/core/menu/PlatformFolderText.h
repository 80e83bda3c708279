// Texts that name the per-user folder: the folder as this platform has it, not a Windows location.
#pragma once

#include <string>

// The per-user folder without its trailing separator.
std::string getPlatformUserFolder();
// The text with the Windows per-user folder and file browser replaced by this platform's.
std::string withPlatformFolders(std::string text);
