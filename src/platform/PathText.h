// Standard-library paths from UTF-8 text and back, the same on every system.
#pragma once

#include <filesystem>
#include <string>

// On Windows a std::filesystem::path made from a plain string reads it in the runtime's narrow code
// page, not as UTF-8, and turns it back the same way (failing for characters outside it); the game's
// paths are UTF-8, so they cross over through these.
std::filesystem::path pathFromUtf8(const std::string& text);
std::string utf8FromPath(const std::filesystem::path& path);
// The same with "/" between the parts.
std::string genericUtf8FromPath(const std::filesystem::path& path);
