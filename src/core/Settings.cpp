// The settings tree: the once-per-process read with ".temp" recovery, the two-step save and the defaults.
#include "core/Settings.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "platform/Files.h"

#include <SDL.h>

namespace {
Storage* settingsTree = nullptr;
bool settingsLoaded = false;
}  // namespace

void resetSettings() {
  delete settingsTree;
  settingsTree = nullptr;
  settingsLoaded = false;
}

Storage* getSettings() {
  TRACE("getSettings");
  if (!settingsTree) settingsTree = new Storage();
  if (!settingsLoaded) {
    std::string path = getSettingsPath();
    std::string tempPath = path + ".temp";
    settingsTree->file = fopenUtf8(tempPath, "rb");
    if (settingsTree->file) {
      // A complete ".temp" copy is the newer settings: a save stopped before the settings file had them.
      bool ok = settingsTree->readString(settingsTree->header) && settingsTree->readNode();
      std::fclose(settingsTree->file);
      settingsTree->file = nullptr;
      if (ok) {
        if (settingsTree->saveToFile(path)) removeFileUtf8(tempPath);
      } else {
        gAppLog.log("ERROR: Loading storage failed: " + tempPath);
        settingsTree->loadFile(path, true);
      }
    } else {
      settingsTree->loadFile(path, true);
    }
    settingsLoaded = true;
  }
  return settingsTree;
}

bool saveSettings(Storage* tree) {
  TRACE("saveSettings");
  if (!tree) return false;
  std::string path = getSettingsPath();
  std::string tempPath = path + ".temp";
  if (!tree->saveToFile(tempPath)) {
    removeFileUtf8(tempPath);
    return false;
  }
  if (!tree->saveToFile(path)) return false;
  removeFileUtf8(tempPath);
  return true;
}

Storage* loadAndSetupSettings(bool safeMode) {
  TRACE("loadAndSetupSettings");
  gAppLog.log("Loading settings from file:");
  gAppLog.log(getSettingsPath());
  Storage* tree = getSettings();
  if (safeMode) tree->clear();
  if (!tree->values.empty() || !tree->objects.empty() || !tree->items.empty()) {
    gAppLog.log("Settings loaded.");
  } else {
    gAppLog.log("Empty settings - setting up defaults");
    setupDefaultSettings(tree);
    gAppLog.log("Saving the defaults");
    saveSettings(tree);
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
