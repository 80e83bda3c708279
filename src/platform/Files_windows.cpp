// Files by UTF-8 path on Windows: paths become UTF-16 here and go to the wide-character calls.
#ifdef _WIN32
#include "platform/Files.h"

#include <windows.h>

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
}  // namespace

FILE* fopenUtf8(const std::string& path, const char* mode) {
  wchar_t widePath[kMaxPathUnits];
  wchar_t wideMode[kMaxModeUnits];
  // Other programs may read and write the file meanwhile (a log viewer, a backup tool).
  if (toWide(path.c_str(), widePath, kMaxPathUnits) && toWide(mode, wideMode, kMaxModeUnits)) {
    if (FILE* file = _wfsopen(widePath, wideMode, _SH_DENYNO)) return file;
  }
  return _fsopen(path.c_str(), mode, _SH_DENYNO);
}

bool mkdirUtf8(const std::string& path) {
  wchar_t widePath[kMaxPathUnits];
  if (toWide(path.c_str(), widePath, kMaxPathUnits)) return CreateDirectoryW(widePath, nullptr) != 0;
  return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool fileExists(const std::string& path) {
  FILE* f = fopenUtf8(path, "rb");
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

#endif  // _WIN32
