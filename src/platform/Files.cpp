// Files on every system: the refusal texts and whole-file reading on top of the system's bounded open.
#include "platform/Files.h"

#include <cerrno>
#include <cstring>

std::string describeRefusal(FileRefusal why, int error) {
  switch (why) {
    case FileRefusal::None:
      return "read";
    case FileRefusal::Missing:
      return std::string("missing or unreadable (") + std::strerror(error) + ")";
    case FileRefusal::NotRegular:
      return "not a regular file";
    case FileRefusal::TooLarge:
      return "larger than this kind of file may be";
    case FileRefusal::ReadFailed:
      return std::string("reading failed (") + std::strerror(error) + ")";
  }
  return "refused";
}

bool readRegularFile(const std::string& path, int64_t maxBytes, std::string& out, FileRefusal* why, int* error) {
  out.clear();
  int64_t size = 0;
  FILE* file = openRegularFile(path, "rb", maxBytes, why, &size, error);
  if (!file) return false;
  // The size at opening is a hint for the first allocation only; what arrives is what counts.
  out.reserve(static_cast<size_t>(size));
  char block[65536];
  bool ok = true;
  for (;;) {
    size_t got = std::fread(block, 1, sizeof block, file);
    if (got > 0) {
      if (static_cast<int64_t>(out.size() + got) > maxBytes) {
        if (why) *why = FileRefusal::TooLarge;
        ok = false;
        break;
      }
      out.append(block, got);
    }
    if (got < sizeof block) {
      if (std::ferror(file)) {
        if (why) *why = FileRefusal::ReadFailed;
        if (error) *error = errno;
        ok = false;
      }
      break;
    }
  }
  std::fclose(file);
  if (!ok) out.clear();
  return ok;
}
