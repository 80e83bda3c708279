// Files by UTF-8 path on POSIX: paths go to the C library unchanged.
#ifndef _WIN32
#include "platform/Files.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

FILE* fopenUtf8(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

bool mkdirUtf8(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

bool fileExists(const std::string& path) {
  FILE* f = fopenUtf8(path, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool renameFileUtf8(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool removeFileUtf8(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool syncFileToDisk(FILE* file) {
  int fd = fileno(file);
  if (fd < 0) return false;
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    // Files on systems that cannot sync (pipes, some special file systems) are as safe as they get.
    return errno == EINVAL || errno == EROFS;
  }
  return true;
}

#endif  // !_WIN32
