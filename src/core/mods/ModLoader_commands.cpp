// The commands of a mod's "commands.txt": name, description, tags, minversion, algo, coin and item.
#include "core/mods/ModLoader.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/mods/ModErrors.h"
#include "core/mods/ModPaths.h"
#include "core/mods/ModServices.h"

namespace {

// The program's own version, compared with a mod's "minversion".
constexpr int kVersion[3] = {4, 1, 3};

}  // namespace

bool ModLoader::runCommand(ModInfo& mod, const std::string& commandsPath, const std::string& line) {
  TRACE("ModLoader::runCommand");
  auto [key, value] = modsvc::splitKeyValue(line);
  modsvc::devTrace("MOD COMMAND " + key + "=" + value);
  if (key == "name") return setName(mod, value);
  if (key == "description") {
    mod.description = value;
    return true;
  }
  if (key == "tags") return setTags(mod, value);
  if (key == "minversion") return loadVersion(mod, value);
  if (key == "algo") return loadAlgo(mod, value);
  if (key == "coin") return loadCoin(mod, value);
  if (key == "item") return loadItem(mod, value);
  // An unknown key fails the whole command line, with the key put in place of [CMD].
  error = replacedAll(translate("Unknown command [CMD]"), "[CMD]", key) + "\n" + commandsPath;
  return false;
}

bool ModLoader::setName(ModInfo& mod, const std::string& value) {
  TRACE("ModLoader::setName");
  if (value.empty()) {
    error = translate("Empty mod name in commands.txt") + "\n" + mod.path;
    return false;
  }
  mod.name = value;
  return true;
}

bool ModLoader::setTags(ModInfo& mod, const std::string& value) {
  TRACE("ModLoader::setTags");
  // Tags add to those already set, and repeats merge in the set.
  for (const std::string& tag : modsvc::splitString(value, ",")) mod.tags.insert(tag);
  return true;
}

bool ModLoader::loadVersion(ModInfo& mod, const std::string& value) {
  TRACE("ModLoader::loadVersion");
  modsvc::devTrace("MOD loading version: " + value);
  // An empty minversion is accepted as no requirement.
  if (value.empty()) return true;
  std::vector<std::string> pieces = modsvc::splitString(value, ".");
  if (pieces.size() != 3) {
    error = translate("Invalid minversion= line in commands.txt") + "\n" + mod.path;
    return false;
  }
  int wanted[3] = {0, 0, 0};
  for (int i = 0; i < 3; i += 1) {
    // A piece that readIntOrZero rejects is reported as out of range.
    if (!modsvc::readIntOrZero(pieces[i], wanted[i])) {
      error = modErrorText(kCheckNumberRange, "Number out of range:", " " + value) + "\n" + mod.path;
      return false;
    }
  }
  // The parts are compared from the left, and the first that differs decides. With the version
  // 4.1.3 here, "4.0.9" passes at the second part, "4.2.0" fails there, and "4.1.3" passes after
  // all three are equal.
  for (int i = 0; i < 3; i += 1) {
    if (wanted[i] < kVersion[i]) return true;
    if (wanted[i] > kVersion[i]) {
      error = replacedAll(translate("Mod requires game version [NUMBER] or above."), "[NUMBER]", value) + "\n" + mod.path;
      return false;
    }
  }
  return true;
}

bool ModLoader::loadAlgo(ModInfo& mod, const std::string& value) {
  TRACE("ModLoader::loadAlgo");
  // The value is "name,base,factor". A factor that is not a number falls back to 1.0, while an
  // out-of-range factor is an error.
  std::vector<std::string> pieces = modsvc::splitString(value, ",");
  if (pieces.size() != 3) {
    error = translate("Invalid algo in commands.txt") + "\n" + mod.path;
    return false;
  }
  double factor = 1.0;
  switch (modsvc::readDouble(pieces[2], factor)) {
    case modsvc::DoubleRead::Ok: break;
    case modsvc::DoubleRead::NotANumber: factor = 1.0; break;
    case modsvc::DoubleRead::OutOfRange:
      error = modErrorText(kCheckNumberRange, "Number out of range:", " " + pieces[2]) + "\n" + mod.path;
      return false;
  }
  // operator[] means a later algo with the same name overwrites the earlier one, even from another
  // mod.
  ModAlgo& algo = algos[pieces[0]];
  algo.base = pieces[1];
  algo.factor = factor;
  return true;
}

bool ModLoader::loadDefinition(ModInfo& mod, ModAttributes& list, const std::string& id) {
  // Clearing the stack and counter makes the include limits apply to each definition separately.
  includeStack.clear();
  filesRead = 0;
  return loadItemAttributes(mod, list, mod.path + id + ".txt");
}

bool ModLoader::loadCoin(ModInfo& mod, const std::string& id) {
  TRACE("ModLoader::loadCoin");
  modsvc::devTrace("MOD loading coin: " + id);
  if (id.empty()) {
    error = translate("Empty coin= line in commands.txt") + "\n" + mod.path;
    return false;
  }
  // coins is shared by all mods, so a coin id already loaded by any mod is refused.
  if (coins.count(id)) {
    error = translate("Duplicate coin:") + " " + id + "\n" + mod.path;
    return false;
  }
  if (!isSafeModFileName(mod.path, id + ".txt")) {
    error = modErrorText(kCheckUnsafeFileName, "File name outside the mod folder:", " " + id) + "\n" + mod.path;
    return false;
  }
  // coins[id] creates the entry only after every check has passed. A failed read still leaves that
  // entry in place.
  return loadDefinition(mod, coins[id], id);
}

bool ModLoader::loadItem(ModInfo& mod, const std::string& id) {
  TRACE("ModLoader::loadItem");
  modsvc::devTrace("MOD loading item: " + id);
  if (id.empty()) {
    error = translate("Empty item= line in commands.txt") + "\n" + mod.path;
    return false;
  }
  // Item ids are checked only against this mod's items, so different mods may use the same id.
  if (mod.items.count(id)) {
    error = translate("Duplicate item in commands.txt. Item:") + " " + id + "\n" + mod.path;
    return false;
  }
  if (!isSafeModFileName(mod.path, id + ".txt")) {
    error = modErrorText(kCheckUnsafeFileName, "File name outside the mod folder:", " " + id) + "\n" + mod.path;
    return false;
  }
  return loadDefinition(mod, mod.items[id], id);
}
