// The mod list: local mods from "mods/active.txt", Workshop subscriptions, names and lookups.
#include "core/mods/ModLoader.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/mods/ModErrors.h"
#include "core/mods/ModPaths.h"
#include "core/mods/ModServices.h"
#include "core/mods/ModSteam.h"

ModLoader::ModLoader() {
  TRACE("ModLoader::ModLoader");
  reset();
}

// Clears the merged definitions and the error but keeps the mod list, unlike reset().
void ModLoader::resetCommonData() {
  TRACE("ModLoader::resetCommonData");
  error.clear();
  items.clear();
  coins.clear();
  algos.clear();
}

void ModLoader::reset() {
  TRACE("ModLoader::reset");
  resetCommonData();
  mods.clear();
}

bool ModLoader::loadActiveModList(bool withWorkshop) {
  TRACE("ModLoader::loadActiveModList");
  reset();
  // Workshop mods are added before the local ones, so they come first in mods.
  if (withWorkshop) loadSteamMods();
  int taken = 0;
  long skipped = 0;
  modsvc::loadTextFile(modsvc::userDir() + "mods/active.txt", 4000, fileLimits::kModList,
                       [this, &taken, &skipped](const std::string& line) {
                         // Only the first kMaxActiveMods lines reach addActiveMod. Later ones are
                         // counted and answered with true, so reading goes on and the skipped
                         // count covers every one of them.
                         if (taken >= kMaxActiveMods) {
                           skipped += 1;
                           return true;
                         }
                         taken += 1;
                         return addActiveMod(line);
                       });

  // Names and descriptions are read only after the list is complete, for Workshop and local mods
  // alike. An empty name sets error through setName.
  for (ModInfo& mod : mods) loadNameAndDescription(mod);
  if (skipped > 0) {
    gAppLog << "ERROR: mods/active.txt lists more than " << kMaxActiveMods << " mods; " << skipped
           << " more lines skipped.";
    gAppLog.commitLine();
  }
  return error.empty();
}

bool ModLoader::addActiveMod(const std::string& line) {
  TRACE("ModLoader::addActiveMod");
  // A line names a folder inside "mods/", by the rule every file name of a mod follows; a folder reached
  // through a link would take the mod's files from anywhere, and is refused too.
  std::string folder = modsvc::userDir() + "mods/";
  if (!isPlainRelativeName(line)) {
    // The error text reads, for example, "790: <translated message> ../x", followed on the next
    // line by the path of active.txt.
    error = modErrorText(kCheckUnsafeFileName, "File name outside the mod folder:", " " + line) + "\n" + folder + "active.txt";
    gAppLog.log("ERROR: " + error);
    return false;
  }
  if (!hasNoLinkBelow(folder, line)) {
    error = modErrorText(kCheckLinkedModFolder, "Mod folder is a link:", " " + line) + "\n" + folder + "active.txt";
    gAppLog.log("ERROR: " + error);
    return false;
  }
  ModInfo mod;
  mod.dir = line;
  mod.path = folder + line + "/";
  mods.push_back(mod);
  return true;
}

void ModLoader::loadNameAndDescription(ModInfo& mod) {
  TRACE("ModLoader::loadNameAndDescription");
  // Only local mods have commands.txt checked with isSafeModFileName. Workshop mods read it from
  // their install folder directly.
  if (mod.workshopId == 0 && !isSafeModFileName(mod.path, "commands.txt")) return;
  modsvc::loadTextFile(mod.path + "commands.txt", 1000, fileLimits::kModFile, [this, &mod](const std::string& line) {
    auto [key, value] = modsvc::splitKeyValue(line);
    if (key == "name") return setName(mod, value);
    if (key == "description") mod.description = value;
    return true;
  });
}

void ModLoader::loadSteamMods() {
  TRACE("ModLoader::loadSteamMods");
  uint32_t count = modsteam::getNumSubscribedItems();
  gAppLog << "STEAM.WORKSHOP GetNumSubscribedItems = " << count;
  gAppLog.commitLine();
  if (count == 0) return;
  std::vector<uint64_t> ids(count);
  uint32_t filled = modsteam::getSubscribedItems(ids.data(), count);
  // The count the call reports is clamped to the vector's size, so ids is never read past its end.
  if (filled > count) filled = count;
  for (uint32_t i = 0; i < filled; i += 1) {
    uint64_t id = ids[i];
    uint32_t state = modsteam::getItemState(id);
    gAppLog << "STEAM.WORKSHOP #" << i << ", ID " << id << ", state: " << state;
    gAppLog.commitLine();
    if (!modsteam::isUsableItemState(state)) continue;
    std::string folder;
    if (!modsteam::getItemInstallInfo(id, folder)) continue;
    gAppLog << "STEAM.WORKSHOP #" << i << ", path: " << folder;
    gAppLog.commitLine();
    if (folder.empty()) continue;
    // A separator is added so that path + file name works, matching ModInfo::path ending in a
    // separator.
    if (folder.back() != '/' && folder.back() != '\\') folder += "/";
    ModInfo mod;
    mod.workshopId = id;
    mod.path = folder;
    mods.push_back(mod);
  }
}

ModInfo* ModLoader::findLocalMod(const std::string& dir) {
  TRACE("ModLoader::findLocalMod");
  for (ModInfo& mod : mods)
    if (mod.workshopId == 0 && mod.dir == dir) return &mod;
  return nullptr;
}

ModInfo* ModLoader::findSteamMod(uint64_t id) {
  TRACE("ModLoader::findSteamMod");
  for (ModInfo& mod : mods)
    if (mod.workshopId == id) return &mod;
  return nullptr;
}

std::string ModLoader::getSteamItemID(const std::string& dir) {
  TRACE("ModLoader::getSteamItemID");
  std::string id;
  modsvc::loadTextFile(modsvc::userDir() + "mods/" + dir + "/steam.txt", 1000, fileLimits::kSmallText, [&id](const std::string& line) {
    // The callback keeps the line it is given and returns false, so only the first line handed
    // over is kept.
    id = line;
    return false;
  });
  return id;
}
