// Numbers in the "C" locale on Windows: the MinGW runtime's C99 strtod.
#ifdef _WIN32
#include "platform/CLocaleNumbers.h"

#include <cstdlib>

// The system runtime's own strtod and _strtod_l do not read the hexadecimal "%a" form; MinGW's does.
// The program never changes its C locale (no setlocale call), so "." stays the decimal point.
double strtodInCLocale(const char* text, char** end) { return __mingw_strtod(text, end); }

#endif  // _WIN32
