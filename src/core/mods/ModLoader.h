// The known mods and the merged definitions read from their command and attribute files.
#pragma once

#include "core/mods/ModInfo.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

class ModLoader {
public:
  // The known mods: Workshop mods first, then the lines of "mods/active.txt". A list, so that
  // references handed out by the lookups stay valid while mods are appended.
  std::list<ModInfo> mods;
  std::map<std::string, ModAttributes> items;
  std::map<std::string, ModAttributes> coins;
  std::map<std::string, ModAlgo> algos;
  std::string error;

  // Limits on reading one item or coin: nesting of "include" and files read in all.
  static constexpr int kMaxIncludeDepth = 16;
  static constexpr int kMaxFilesPerDefinition = 256;
  // Local mods taken from "mods/active.txt"; the lines after these are skipped with one log line.
  static constexpr int kMaxActiveMods = 1000;

  ModLoader();

  void resetCommonData();
  void reset();

  // Rebuilds the mod list with names and descriptions; true when no error was recorded.
  bool loadActiveModList(bool withWorkshop);
  void loadSteamMods();
  bool addActiveMod(const std::string& line);
  void loadNameAndDescription(ModInfo& mod);

  ModInfo* findLocalMod(const std::string& dir);
  ModInfo* findSteamMod(uint64_t id);
  // First line of mods/<dir>/steam.txt that is not empty and not a comment; empty when none.
  std::string getSteamItemID(const std::string& dir);

  bool loadMod(ModInfo& mod);
  bool mergeItems(ModInfo& mod);

  static std::string getTypeTag(const std::string& typeName);
  static std::string getSubTypeTag(const std::string& subTypeName);

  // Command and attribute files.
  bool runCommand(ModInfo& mod, const std::string& commandsPath, const std::string& line);
  bool setName(ModInfo& mod, const std::string& value);
  bool setTags(ModInfo& mod, const std::string& value);
  bool loadVersion(ModInfo& mod, const std::string& value);
  bool loadAlgo(ModInfo& mod, const std::string& value);
  bool loadCoin(ModInfo& mod, const std::string& id);
  bool loadItem(ModInfo& mod, const std::string& id);
  bool loadItemAttributes(ModInfo& mod, ModAttributes& list, const std::string& filePath);
  bool parseAttributeLine(ModInfo& mod, ModAttributes& list, const std::string& filePath, const std::string& line);
  static bool isFileBasedAttribute(const std::string& key);
  static void setAttribute(ModAttributes& list, const std::string& key, const std::string& value);

private:
  // Starts reading one item or coin definition from mod path + id + ".txt".
  bool loadDefinition(ModInfo& mod, ModAttributes& list, const std::string& id);

  struct OpenFile {
    std::string identity;  // the file's real path, the same for every spelling of it
    std::string path;      // the path as the mod named it
  };
  std::vector<OpenFile> includeStack;  // attribute files being read, outermost first
  int filesRead = 0;                      // attribute files read for the current definition
};
