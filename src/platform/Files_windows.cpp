// Files by UTF-8 path on Windows: paths become UTF-16 here and go to the wide-character calls.
#ifdef _WIN32
#include "platform/Files.h"

#include <windows.h>

#include <cerrno>
#include <direct.h>
#include <io.h>
#include <share.h>

namespace {
constexpr int kMaxPathUnits = 4096;  // with the terminator
constexpr int kMaxModeUnits = 8;

// UTF-8 to UTF-16 into out (units, terminator included); false when the text is not valid UTF-8 or too long.
bool toWide(const char* text, wchar_t* out, int units) {
  return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out, units) > 0;
}

// True when the open stream is a file on a disk (not a device such as CON or NUL, not a pipe); its size
// in bytes goes to size.
bool isRegularStream(FILE* file, int64_t& size) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  size = (static_cast<int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return true;
}

// Opens with the runtime's mode text, shared with other programs (a log viewer, a backup tool may read
// and write the file meanwhile). A folder is refused before the open and whatever is not a file on a
// disk after it: null then, with why and errno (EISDIR or ENXIO; the runtime's errno for a failed open).
FILE* openRegularStream(const std::string& path, const char* mode, FileRefusal& why, int64_t& size) {
  wchar_t widePath[kMaxPathUnits];
  wchar_t wideMode[kMaxModeUnits];
  FILE* file = nullptr;
  if (toWide(path.c_str(), widePath, kMaxPathUnits) && toWide(mode, wideMode, kMaxModeUnits)) {
    DWORD attributes = GetFileAttributesW(widePath);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      why = FileRefusal::NotRegular;
      errno = EISDIR;
      return nullptr;
    }
    file = _wfsopen(widePath, wideMode, _SH_DENYNO);
  } else {
    // Not UTF-8: the bytes go to the system as they are, in its own code page.
    file = _fsopen(path.c_str(), mode, _SH_DENYNO);
  }
  if (!file) {
    why = FileRefusal::Missing;
    return nullptr;
  }
  if (!isRegularStream(file, size)) {
    std::fclose(file);
    why = FileRefusal::NotRegular;
    errno = ENXIO;
    return nullptr;
  }
  why = FileRefusal::None;
  return file;
}
}  // namespace

FILE* fopenUtf8(const std::string& path, const char* mode) {
  FileRefusal why = FileRefusal::None;
  int64_t size = 0;
  return openRegularStream(path, mode, why, size);
}

bool isLinkUtf8(const std::string& path) {
  // Only symbolic links and junctions: other reparse points (a synced folder's placeholders) are files.
  wchar_t widePath[kMaxPathUnits];
  if (!toWide(path.c_str(), widePath, kMaxPathUnits)) return false;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(widePath, &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

FILE* fopenNoLinkUtf8(const std::string& path, const char* mode) {
  if (isLinkUtf8(path)) {
#ifdef ELOOP
    errno = ELOOP;
#else
    errno = EACCES;
#endif
    return nullptr;
  }
  return fopenUtf8(path, mode);
}

bool mkdirUtf8(const std::string& path) {
  wchar_t widePath[kMaxPathUnits];
  if (toWide(path.c_str(), widePath, kMaxPathUnits)) return CreateDirectoryW(widePath, nullptr) != 0;
  return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool fileExists(const std::string& path) {
  FILE* f = openRegularFile(path, "rb", INT64_MAX);
  if (!f) return false;
  std::fclose(f);
  return true;
}

// The C library's rename refuses an existing target on Windows; MoveFileEx replaces it in one step.
bool renameFileUtf8(const std::string& from, const std::string& to) {
  wchar_t wideFrom[kMaxPathUnits];
  wchar_t wideTo[kMaxPathUnits];
  const DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (toWide(from.c_str(), wideFrom, kMaxPathUnits) && toWide(to.c_str(), wideTo, kMaxPathUnits))
    return MoveFileExW(wideFrom, wideTo, flags) != 0;
  return MoveFileExA(from.c_str(), to.c_str(), flags) != 0;
}

bool removeFileUtf8(const std::string& path) {
  wchar_t widePath[kMaxPathUnits];
  if (toWide(path.c_str(), widePath, kMaxPathUnits)) return DeleteFileW(widePath) != 0;
  return DeleteFileA(path.c_str()) != 0;
}

bool syncFileToDisk(FILE* file) {
  int fd = _fileno(file);
  if (fd < 0) return false;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) return false;
  if (FlushFileBuffers(handle)) return true;
  // Consoles and pipes cannot be flushed to a disk; they are as safe as they get.
  DWORD error = GetLastError();
  return error == ERROR_INVALID_HANDLE || error == ERROR_INVALID_FUNCTION;
}

FILE* openRegularFile(const std::string& path, const char* mode, int64_t maxBytes, FileRefusal* why, int64_t* size,
                      int* error) {
  auto refuse = [&](FileRefusal reason, int code) -> FILE* {
    if (why) *why = reason;
    if (error) *error = code;
    return nullptr;
  };
  FileRefusal reason = FileRefusal::None;
  int64_t bytes = 0;
  FILE* file = openRegularStream(path, mode, reason, bytes);
  if (!file) return refuse(reason, errno);
  if (bytes > maxBytes) {
    std::fclose(file);
    return refuse(FileRefusal::TooLarge, 0);
  }
  if (why) *why = FileRefusal::None;
  if (error) *error = 0;
  if (size) *size = bytes;
  return file;
}

#endif  // _WIN32
