// Interim settings tree, settings file and paths until the storage branch lands.
#include "core/app/interim/Paths.h"
#include "core/app/interim/Settings.h"
#include "core/app/interim/Storage.h"

#include "core/CircularLog.h"
#include "platform/Files.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

std::string Storage::getString(const std::string& key, const std::string& def) const {
  auto it = values.find(key);
  return it == values.end() ? def : it->second;
}

// A missing or empty value gives the default; any other text goes through atoi. So "12abc" reads
// as 12, and "abc" reads as 0, not as the default.
int Storage::getInt(const std::string& key, int def) const {
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return def;
  return std::atoi(it->second.c_str());
}

double Storage::getDouble(const std::string& key, double def) const {
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return def;
  double v = 0;
  // Text that does not parse as a number gives the default, unlike getInt.
  if (std::sscanf(it->second.c_str(), "%lf", &v) != 1) return def;
  return v;
}

Storage* Storage::getObject(const std::string& key, bool create) {
  auto it = objects.find(key);
  if (it != objects.end()) return it->second.get();
  if (!create) return nullptr;
  // A child is created only when create is true and none exists, so an existing child is never
  // replaced.
  auto& slot = objects[key];
  slot = std::make_unique<Storage>();
  return slot.get();
}

void Storage::clear() {
  values.clear();
  objects.clear();
}

namespace {
// Writes four bytes, least significant first; for example, 5 becomes 05 00 00 00.
void putInt(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void putString(std::string& out, const std::string& s) {
  putInt(out, static_cast<uint32_t>(s.size()));
  out += s;
}
// Node format: byte 1 followed by key and value for each value, byte 2 followed by key and nested
// node for each child, and byte 99 to close the node. The std::map order puts the keys in sorted
// order.
void writeNode(std::string& out, const Storage& node) {
  for (const auto& [k, v] : node.values) {
    out += '\1';
    putString(out, k);
    putString(out, v);
  }
  for (const auto& [k, child] : node.objects) {
    out += '\2';
    putString(out, k);
    writeNode(out, *child);
  }
  out += static_cast<char>(99);
}
bool readNode(Storage& node) {
  for (;;) {
    int type = std::fgetc(node.file);
    // End of file (EOF from fgetc) or any other type byte fails the read, but entries already read
    // stay in the node.
    if (type == 99) return true;
    std::string key, value;
    if (type == 1) {
      if (!node.readString(key) || !node.readString(value)) return false;
      node.values[key] = value;
    } else if (type == 2) {
      if (!node.readString(key)) return false;
      auto child = std::make_unique<Storage>();
      // The child borrows the parent's open file while it reads and gives it back afterwards, so
      // only the root owns the handle.
      child->file = node.file;
      if (!readNode(*child)) return false;
      child->file = nullptr;
      node.objects[key] = std::move(child);
    } else {
      return false;
    }
  }
}
}  // namespace

bool Storage::readString(std::string& out) {
  unsigned char b[4];
  if (!file || std::fread(b, 1, 4, file) != 4) return false;
  uint32_t n = b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t(b[3]) << 24);
  // Lengths above 4095 fail the whole load. A length of 0 skips the read and leaves the string
  // empty.
  if (n > 4095) {
    appLog.log("ERROR: FOUND STRING LONGER THAN 4095 bytes");
    return false;
  }
  out.assign(n, '\0');
  return n == 0 || std::fread(out.data(), 1, n, file) == n;
}

bool Storage::saveToFile(const std::string& path) const {
  // The whole file is built in memory first; the save succeeds only if every byte is written and
  // the close succeeds.
  std::string out;
  putString(out, header);
  writeNode(out, *this);
  FILE* f = fopenUtf8(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

bool Storage::loadFile(const std::string& path, bool) {
  file = fopenUtf8(path, "rb");
  if (!file) return false;
  // The header string comes first in the file, then the root node.
  bool ok = readString(header) && readNode(*this);
  std::fclose(file);
  file = nullptr;
  return ok;
}

std::string getUserDir() {
  char* p = SDL_GetPrefPath("Tessaroq", "Varnhollow");
  // A null pref path gives an empty directory, so the user files are then looked up relative to
  // the working directory.
  std::string dir = p ? p : "";
  SDL_free(p);
  return dir;
}

std::string getDataDir(const std::string& relative) {
  char* p = SDL_GetBasePath();
  std::string dir = p ? p : "./";
  SDL_free(p);
  return dir + relative;
}

std::string getSavePath(int slot) {
  // Slot -1 is the autosave; any other slot, for example 3, gives "slot3.storage".
  if (slot == -1) return getUserDir() + "autosave.storage";
  return getUserDir() + "slot" + std::to_string(slot) + ".storage";
}

std::string getSettingsPath() { return getUserDir() + "settings.storage"; }

namespace {
std::unique_ptr<Storage>& settingsTree() {
  static std::unique_ptr<Storage> tree;
  return tree;
}
}  // namespace

// Only the first call reads the file. Its result is ignored, so a missing or unreadable file
// leaves an empty or partly read tree, and later calls return that same tree.
Storage* getSettings() {
  auto& tree = settingsTree();
  if (!tree) {
    tree = std::make_unique<Storage>();
    tree->loadFile(getSettingsPath(), false);
  }
  return tree.get();
}

bool saveSettings(Storage* settings) { return settings && settings->saveToFile(getSettingsPath()); }

Storage* loadAndSetupSettings(bool safeMode) {
  Storage* s = getSettings();
  // Safe mode empties only the tree in memory; the file changes at the next saveSettings.
  if (safeMode) s->clear();
  return s;
}

void resetSettingsForTest() { settingsTree().reset(); }
