// Windows test builds (force-included): the POSIX setenv, unsetenv and timegm the tests use, from the runtime.
#pragma once

#include <cstdlib>

inline int setenv(const char* name, const char* value, int overwrite) {
  if (!overwrite && std::getenv(name)) return 0;
  return _putenv_s(name, value) == 0 ? 0 : -1;
}

// An empty value removes the variable from the runtime's environment.
inline int unsetenv(const char* name) { return _putenv_s(name, "") == 0 ? 0 : -1; }

#include <ctime>

// UTC calendar time to seconds, the runtime's name for it, in 64 bits: on 32-bit Windows time_t and the
// plain _mkgmtime are 32-bit and stop at 2038.
inline __time64_t timegm(std::tm* calendar) { return _mkgmtime64(calendar); }
