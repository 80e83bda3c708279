// The settings tree: the once-per-process read with ".temp" recovery, the two-step save and the defaults.
#include "core/Settings.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "platform/Files.h"

#include <SDL.h>

#include <memory>

namespace {
// Lives until process exit (or resetSettings); a unique_ptr so that it is freed then.
std::unique_ptr<Storage> settingsTree;
bool settingsLoaded = false;

// Reads the settings file into the tree. A file that is there but cannot be read whole is kept beside it
// as "settings.storage.damaged" (one copy, replacing an older one) before any save writes over it.
void loadSettingsFile(Storage& tree, const std::string& path) {
  TRACE("loadSettingsFile");
  if (tree.loadFile(path, true, StorageLimits::settings())) return;
  if (!fileExists(path)) return;  // missing, or not a file at all: nothing to keep
  std::string damagedPath = path + ".damaged";
  std::string bytes;
  bool kept = false;
  if (readRegularFile(path, StorageLimits::settings().maxFileBytes, bytes)) {
    std::string partPath = damagedPath + ".part";
    if (FILE* out = fopenUtf8(partPath, "wb")) {
      bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
      written = std::fclose(out) == 0 && written;
      kept = written && renameFileUtf8(partPath, damagedPath);
      if (!kept) removeFileUtf8(partPath);
    }
  } else {
    // Too large to copy: moved aside whole instead.
    kept = renameFileUtf8(path, damagedPath);
  }
  gAppLog << (kept ? "ERROR: The damaged settings file was kept as " : "ERROR: Could not keep the damaged settings file as ")
         << damagedPath;
  gAppLog.commitLine();
}
}  // namespace

void resetSettings() {
  settingsTree.reset();
  settingsLoaded = false;
}

Storage* getSettings() {
  TRACE("getSettings");
  if (!settingsTree) settingsTree = std::make_unique<Storage>();
  if (!settingsLoaded) {
    std::string path = getSettingsPath();
    std::string tempPath = path + ".temp";
    if (fileExists(tempPath)) {
      // A complete ".temp" copy is the newer settings: a save stopped before the settings file had them.
      if (settingsTree->loadFile(tempPath, true, StorageLimits::settings())) {
        if (settingsTree->saveToFile(path)) removeFileUtf8(tempPath);
      } else {
        loadSettingsFile(*settingsTree, path);
      }
    } else {
      loadSettingsFile(*settingsTree, path);
    }
    settingsLoaded = true;
  }
  return settingsTree.get();
}

bool saveSettings(Storage* tree, bool durable) {
  TRACE("saveSettings");
  if (!tree) return false;
  std::string path = getSettingsPath();
  std::string tempPath = path + ".temp";
  if (!tree->saveToFile(tempPath, durable)) {
    removeFileUtf8(tempPath);
    return false;
  }
  if (!tree->saveToFile(path, durable)) return false;
  removeFileUtf8(tempPath);
  return true;
}

Storage* loadAndSetupSettings(bool safeMode) {
  TRACE("loadAndSetupSettings");
  gAppLog.log("Loading settings from file:");
  gAppLog.log(getSettingsPath());
  Storage* tree = getSettings();
  if (safeMode) tree->clear();
  clampSettings(*tree);
  if (!tree->values.empty() || !tree->objects.empty() || !tree->items.empty()) {
    gAppLog.log("Settings loaded.");
  } else {
    gAppLog.log("Empty settings - setting up defaults");
    setupDefaultSettings(tree);
    gAppLog.log("Saving the defaults");
    // Written without waiting for the disk, off the first start's path: a file a power cut loses only means
    // the defaults again at the next start, and a damaged one is reported and replaced by them.
    saveSettings(tree, false);
    gAppLog.log("Defaults saved.");
  }
  return tree;
}

void setupDefaultSettings(Storage* tree) {
  TRACE("setupDefaultSettings");
  tree->setInt("showFPS2", 0);
  gAppLog.log("Checking display mode");
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    mode.w = 1280;
    mode.h = 720;
  }
  gAppLog << "DM: w = " << mode.w << ", h = " << mode.h;
  gAppLog.commitLine();
  tree->setInt("windowW", 1280);
  tree->setInt("windowH", 720);
  tree->setInt("windowBorder", 1);
  tree->setString("fullscreen", "0");
  tree->setString("fullscreenModified", "0");
  tree->setInt("musicVolume2", 60);
  tree->setInt("sfxVolume2", 60);
}
