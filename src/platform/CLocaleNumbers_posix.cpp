// Numbers in the "C" locale on POSIX: strtod_l with a "C" locale made once.
#ifndef _WIN32
#include "platform/CLocaleNumbers.h"

#include <cstdlib>
#include <locale.h>

double strtodInCLocale(const char* text, char** end) {
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return cLocale ? strtod_l(text, end, cLocale) : strtod(text, end);
}

#endif  // !_WIN32
