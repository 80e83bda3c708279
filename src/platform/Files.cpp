// Files by UTF-8 path on POSIX: paths go to the C library unchanged.
#include "platform/Files.h"

#include <sys/stat.h>
#include <sys/types.h>

FILE* fopenUtf8(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

bool mkdirUtf8(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

bool fileExists(const std::string& path) {
  FILE* f = fopenUtf8(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}
