// The engine services the mod code uses (folders, text files, text splitting, number reading), in one place.
#pragma once

#include "platform/Files.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace modsvc {

// The per-user folder, ending in a separator.
std::string userDir();
// The program data folder followed by the relative path.
std::string dataDir(const std::string& relative);
// Reads a text file line by line (pieces of at most bufferSize - 1 bytes), trailing blanks removed,
// empty and "#" lines skipped; stops when the callback returns false. Lines handled, or -1.
int loadTextFile(const std::string& path, int bufferSize, int64_t maxBytes,
                 const std::function<bool(const std::string&)>& perLine);

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
std::pair<std::string, std::string> splitKeyValue(const std::string& line);

// Decimal integer with leading spaces and an optional "-": false when not a number or out of int range.
bool readInt(const std::string& text, int& out);
// As readInt, but a text that is not a number gives 0 (it is still false when out of range).
bool readIntOrZero(const std::string& text, int& out);
// Result of reading a decimal at the start of a text.
enum class DoubleRead { Ok, NotANumber, OutOfRange };
// Reads the number at the start of the text (the rest ignored); out of range covers overflow,
// underflow to a denormal and infinities; out is only written on Ok.
DoubleRead readDouble(const std::string& text, double& out);

// Developer traces of the mod code ("MOD COMMAND ..."), written to standard output while enabled.
extern bool gDevTraces;
void devTrace(const std::string& line);

}  // namespace modsvc
