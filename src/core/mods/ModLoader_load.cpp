// Loading one mod: its "commands.txt", then merging its items into the loader's shared map.
#include "core/mods/ModLoader.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/mods/ModErrors.h"
#include "core/mods/ModPaths.h"
#include "core/mods/ModServices.h"

bool ModLoader::loadMod(ModInfo& mod) {
  TRACE("ModLoader::loadMod");
  // mergeItems walks mod.items, so it is emptied first: loading the same mod twice starts from
  // nothing rather than adding to the last run.
  mod.items.clear();
  std::string commandsPath = mod.path + "commands.txt";
  // Only a mod with workshopId 0 is checked here; for any other mod the commands file is read
  // without this test.
  if (mod.workshopId == 0 && !isSafeModFileName(mod.path, "commands.txt")) {
    // A link in the mod's place that leads out of its folder.
    error = modErrorText(kCheckUnsafeFileName, "File name outside the mod folder:", " commands.txt") + "\n" + mod.path;
    return false;
  }
  // Each line goes to runCommand, and its result becomes the callback's result, so a false from it
  // stops the reading.
  int handled = modsvc::loadTextFile(commandsPath, 1000, fileLimits::kModFile, [this, &mod, &commandsPath](const std::string& line) {
    return runCommand(mod, commandsPath, line);
  });
  // An error set by a command is kept instead of the generic message below, even when the file
  // itself was read.
  if (!error.empty()) return false;
  if (handled < 0) {
    error = translate("Cannot load mod file") + "\n" + commandsPath;
    return false;
  }
  return mergeItems(mod);
}

bool ModLoader::mergeItems(ModInfo& mod) {
  TRACE("ModLoader::mergeItems");
  for (const auto& [id, list] : mod.items) {
    if (items.count(id)) {
      error = translate("ItemID already defined in another mod") + " " + id + "\n" + mod.path + "commands.txt";
      return false;
    }
    ModAttributes& merged = items[id];
    for (const auto& [key, value] : list.pairs) {
      setAttribute(merged, key, value);
      modsvc::devTrace("MOD MERGE items[" + id + "][" + key + "]=" + value);
    }
  }
  return true;
}
