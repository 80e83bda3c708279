// The data and per-user folders from SDL, the per-user file names, and the numbered text-file reader.
#include "core/Paths.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "platform/Files.h"

#include <SDL.h>
#include <cstring>

namespace {
std::string dataDir;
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
  char* pref = SDL_GetPrefPath("Tessaroq", "Varnhollow");
  if (!pref) return std::string();
  std::string dir = pref;
  SDL_free(pref);
  return dir;
}

std::string getSavePath(int slot) {
  if (slot == -1) return getUserDir() + "autosave.storage";
  return getUserDir() + "slot" + std::to_string(slot) + ".storage";
}

std::string getSettingsPath() { return getUserDir() + "settings.storage"; }

int loadTextFile(const std::string& path, char* buffer, int bufferSize, bool trimRight,
                 const std::function<bool(const std::string& line)>& callback) {
  TRACE("loadTextFile");
  unsigned n = ++textFileCounter;
  gAppLog << "[File #" << n << "] Load: " << path;
  gAppLog.commitLine();
  // A buffer that cannot hold one byte and its terminator would never advance through the file.
  FILE* f = (buffer && bufferSize >= 2) ? fopenUtf8(path, "r") : nullptr;
  if (!f) {
    gAppLog << "[File #" << n << "] ERROR. Cannot open file.";
    gAppLog.commitLine();
    return -1;
  }
  int count = 0;
  while (std::fgets(buffer, bufferSize, f)) {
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
