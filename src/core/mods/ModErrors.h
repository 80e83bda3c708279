// Numbered error texts of the mod code: the check's number, ": ", the translated message, the tail.
#pragma once

#include <string>

// Checks of the mod files added for safety; their numbers stand beside those of the item checks.
constexpr int kCheckUnsafeFileName = 790;   // a file name leading out of the mod folder
constexpr int kCheckIncludeCycle = 791;     // an attribute file including itself
constexpr int kCheckNumberRange = 792;      // a number too large or too small to hold
constexpr int kCheckTooManyIncludes = 793;  // too many attribute files for one definition
constexpr int kCheckLinkedModFolder = 794;  // a local mod's folder reached through a link

std::string modErrorText(int check, const std::string& message, const std::string& tail);
