// The data and per-user folders from SDL, the per-user file names, and the numbered text-file reader.
#include "core/Paths.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "platform/Files.h"

#include <SDL.h>
#include <cstring>
#include <mutex>

namespace {
std::string dataDir;
// The per-user folder as SDL gave it; empty until asked. Saves and logs may ask from other threads.
std::string userDir;
std::mutex userDirMutex;
unsigned textFileCounter = 0;
}  // namespace

std::string getDataDir(const std::string& relative) {
  if (dataDir.empty()) {
    char* base = SDL_GetBasePath();
    if (base) {
      dataDir = base;
      SDL_free(base);
    }
    if (dataDir.empty()) dataDir = "./";
  }
  return dataDir + relative;
}

std::string getUserDir() {
  // The folder cannot move while the game runs: SDL is asked (and creates it) once. A failed answer is
  // asked again on the next call.
  std::lock_guard<std::mutex> lock(userDirMutex);
  if (!userDir.empty()) return userDir;
  char* pref = SDL_GetPrefPath("Tessaroq", "Varnhollow");
  if (!pref) return std::string();
  userDir = pref;
  SDL_free(pref);
  return userDir;
}

void forgetUserDir() {
  std::lock_guard<std::mutex> lock(userDirMutex);
  userDir.clear();
}

std::string getSavePath(int slot) {
  if (slot == -1) return getUserDir() + "autosave.storage";
  return getUserDir() + "slot" + std::to_string(slot) + ".storage";
}

std::string getSettingsPath() { return getUserDir() + "settings.storage"; }

int loadTextFile(const std::string& path, char* buffer, int bufferSize, bool trimRight,
                 const std::function<bool(const std::string& line)>& callback, int64_t maxBytes) {
  TRACE("loadTextFile");
  unsigned n = ++textFileCounter;
  gAppLog << "[File #" << n << "] Load: " << path;
  gAppLog.commitLine();
  // A buffer that cannot hold one byte and its terminator would never advance through the file.
  FileRefusal why = FileRefusal::Missing;
  int error = 0;
  FILE* f = (buffer && bufferSize >= 2) ? openRegularFile(path, "r", maxBytes, &why, nullptr, &error) : nullptr;
  if (!f) {
    gAppLog << "[File #" << n << "] ERROR. Cannot open file.";
    gAppLog.commitLine();
    if (why != FileRefusal::Missing) {
      gAppLog << "[File #" << n << "] The file is " << describeRefusal(why, error) << " (at most " << maxBytes
             << " bytes).";
      gAppLog.commitLine();
    }
    return -1;
  }
  int count = 0;
  int64_t taken = 0;
  while (std::fgets(buffer, bufferSize, f)) {
    // A file that grew past the limit after it was opened is read no further than the limit.
    long position = std::ftell(f);
    taken = position >= 0 ? position : taken + static_cast<int64_t>(std::strlen(buffer));
    if (taken > maxBytes) {
      gAppLog << "[File #" << n << "] ERROR. The file grew past " << maxBytes << " bytes; the rest is not read.";
      gAppLog.commitLine();
      break;
    }
    size_t length = std::strlen(buffer);
    if (trimRight) {
      while (length > 0) {
        char c = buffer[length - 1];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
        length -= 1;
      }
    }
    if (length == 0 || buffer[0] == '#') continue;
    if (!callback(std::string(buffer, length))) break;
    count += 1;
  }
  std::fclose(f);
  gAppLog << "[File #" << n << "] Loaded " << count << " lines.";
  gAppLog.commitLine();
  return count;
}
