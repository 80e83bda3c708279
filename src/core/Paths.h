// Where files live: the program's data folder, the per-user folder and its fixed names, and text-file reading.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The program's folder (where SDL says the executable is, else "./") followed by relative.
std::string getDataDir(const std::string& relative = std::string());
// The per-user folder with a trailing separator (created when missing); empty when SDL cannot tell it.
// SDL is asked once a run; the answer is kept.
std::string getUserDir();
// Drops the kept per-user folder so the next getUserDir asks SDL again (tests that move XDG_DATA_HOME).
void forgetUserDir();
// The per-user file of a save slot: "autosave.storage" for -1, else "slot<N>.storage".
std::string getSavePath(int slot);
// The per-user "settings.storage".
std::string getSettingsPath();

// Hands every line of a text file that is not empty and does not start with '#' to the callback,
// reading pieces of at most bufferSize - 1 bytes into buffer; with trimRight, trailing blanks, tabs and
// line breaks are cut first. The callback returns false to stop. Returns the lines handed over (the
// refused one not counted), or -1 when the file cannot be opened. Only a regular file of at most maxBytes
// bytes is read (a pipe, folder or device in its place, or a larger file, counts as one that cannot be
// opened, with a log line saying why).
int loadTextFile(const std::string& path, char* buffer, int bufferSize, bool trimRight,
                 const std::function<bool(const std::string& line)>& callback, int64_t maxBytes);
