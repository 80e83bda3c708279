// Files by UTF-8 path on POSIX: paths go to the C library unchanged; inputs open as bounded regular files.
#ifndef _WIN32
#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The open(2) flags of a standard mode text ("r", "rb", "w+b", "a+", ...).
int openFlags(const char* mode) {
  bool plus = std::strchr(mode, '+') != nullptr;
  switch (mode[0]) {
    case 'w':
      return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    case 'a':
      return (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    default:
      return plus ? O_RDWR : O_RDONLY;
  }
}

// Opens without waiting (a pipe with no writer, or no reader, would block an ordinary open) and keeps the
// descriptor only when it is a regular file; -1 otherwise, with why and errno set.
int openRegularDescriptor(const std::string& path, int flags, FileRefusal& why, struct stat& info) {
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = FileRefusal::Missing;
    return -1;
  }
  if (::fstat(fd, &info) != 0) {
    int code = errno;
    ::close(fd);
    why = FileRefusal::Missing;
    errno = code;
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    why = FileRefusal::NotRegular;
    errno = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
    return -1;
  }
  // A regular file never blocks; reads and writes go on in the ordinary blocking mode.
  int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  why = FileRefusal::None;
  return fd;
}

FILE* streamFor(int fd, const char* mode) {
  FILE* file = ::fdopen(fd, mode);
  if (!file) {
    int code = errno;
    ::close(fd);
    errno = code;
  }
  return file;
}

}  // namespace

FILE* fopenUtf8(const std::string& path, const char* mode) {
  FileRefusal why = FileRefusal::None;
  struct stat info;
  int fd = openRegularDescriptor(path, openFlags(mode), why, info);
  return fd < 0 ? nullptr : streamFor(fd, mode);
}

FILE* fopenNoLinkUtf8(const std::string& path, const char* mode) {
  FileRefusal why = FileRefusal::None;
  struct stat info;
  int fd = openRegularDescriptor(path, openFlags(mode) | O_NOFOLLOW, why, info);
  return fd < 0 ? nullptr : streamFor(fd, mode);
}

bool isLinkUtf8(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool mkdirUtf8(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

bool fileExists(const std::string& path) {
  FILE* f = openRegularFile(path, "rb", INT64_MAX);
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

FILE* openRegularFile(const std::string& path, const char* mode, int64_t maxBytes, FileRefusal* why, int64_t* size,
                      int* error) {
  auto refuse = [&](FileRefusal reason, int code) -> FILE* {
    if (why) *why = reason;
    if (error) *error = code;
    return nullptr;
  };
  FileRefusal reason = FileRefusal::None;
  struct stat info;
  int fd = openRegularDescriptor(path, O_RDONLY, reason, info);
  if (fd < 0) return refuse(reason, errno);
  if (static_cast<int64_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return refuse(FileRefusal::TooLarge, 0);
  }
  FILE* file = streamFor(fd, mode);
  if (!file) return refuse(FileRefusal::Missing, errno);
  if (why) *why = FileRefusal::None;
  if (error) *error = 0;
  if (size) *size = static_cast<int64_t>(info.st_size);
  return file;
}

#endif  // !_WIN32
