// Attribute files of mod items and coins: key=value lines, "*" overrides, includes and file keys.
#include "core/mods/ModLoader.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/mods/ModErrors.h"
#include "core/mods/ModPaths.h"
#include "core/mods/ModServices.h"
#include "platform/PathText.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// One spelling for every path that names the same file, so that an include cycle is seen.
std::string fileIdentity(const std::string& path) {
  // weakly_canonical resolves links and "." and ".." in the part of the path that exists. If that
  // fails, the lexically normal form is used instead, so "a/./b/../c.txt" becomes "a/c.txt". Both
  // are given with generic separators.
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(pathFromUtf8(path), error);
  if (error) return genericUtf8FromPath(pathFromUtf8(path).lexically_normal());
  return genericUtf8FromPath(canonical);
}

}  // namespace

bool ModLoader::loadItemAttributes(ModInfo& mod, ModAttributes& list, const std::string& filePath) {
  TRACE("ModLoader::loadItemAttributes");
  // The identity is compared with every file still open, so an include that reaches an open file
  // by another spelling or through a link is still seen as a cycle.
  std::string identity = fileIdentity(filePath);
  auto open = [&identity](const OpenFile& file) { return file.identity == identity; };
  if (std::find_if(includeStack.begin(), includeStack.end(), open) != includeStack.end()) {
    error = modErrorText(kCheckIncludeCycle, "Include cycle:", " " + filePath) + "\n" +
            (includeStack.empty() ? filePath : includeStack.back().path);
    return false;
  }
  // The depth limit counts open files, and filesRead counts every file read for the definition,
  // including the first. loadDefinition resets both before each item or coin.
  if (static_cast<int>(includeStack.size()) >= kMaxIncludeDepth || filesRead >= kMaxFilesPerDefinition) {
    error = modErrorText(kCheckTooManyIncludes, "Too many included files:", " " + filePath) + "\n" +
            (includeStack.empty() ? filePath : includeStack.back().path);
    return false;
  }
  filesRead += 1;
  // The file is pushed before reading and popped afterwards, so the stack holds exactly the chain
  // of files being read while nested includes recurse through parseAttributeLine.
  includeStack.push_back({identity, filePath});
  int handled = modsvc::loadTextFile(filePath, 1000, fileLimits::kModFile, [this, &mod, &list, &filePath](const std::string& line) {
    return parseAttributeLine(mod, list, filePath, line);
  });
  includeStack.pop_back();
  // A negative count from loadTextFile is reported as a file that cannot be loaded. A false
  // returned by a line only leaves the error set by parseAttributeLine.
  if (handled < 0) {
    error = translate("Cannot load file") + "\n" + filePath;
    return false;
  }
  return true;
}

bool ModLoader::parseAttributeLine(ModInfo& mod, ModAttributes& list, const std::string& filePath,
                                   const std::string& line) {
  TRACE("ModLoader::parseAttributeLine");
  auto [key, value] = modsvc::splitKeyValue(line);
  if (key.empty()) {
    std::string message = translate("Missing key for value [VALUE]");
    size_t at = message.find("[VALUE]");
    if (at != std::string::npos) message.replace(at, 7, "\n" + value);
    error = message + "\n" + filePath;
    return false;
  }
  // The duplicate check sees keys from included files too, since all of them fill the same list. A
  // leading '*' skips the check. For example, "*price=5" after an include that set price replaces
  // its value.
  if (key[0] != '*' && list.has(key)) {
    std::string message = translate("Duplicate key [KEY]");
    size_t at = message.find("[KEY]");
    if (at != std::string::npos) message.replace(at, 5, key);
    error = message + "\n" + filePath;
    return false;
  }
  if (key[0] == '*') key.erase(0, 1);
  if (key == "include") {
    // Each comma-separated piece is checked and then loaded into the same list in order. The first
    // failure stops the rest.
    for (const std::string& piece : modsvc::splitString(value, ",")) {
      if (!isSafeModFileName(mod.path, piece)) {
        error = modErrorText(kCheckUnsafeFileName, "File name outside the mod folder:", " " + piece) + "\n" + filePath;
        return false;
      }
      if (!loadItemAttributes(mod, list, mod.path + piece)) return false;
    }
    return true;
  }
  // Values of these keys are file names inside the mod, stored with the mod path in front once
  // they have passed the same check as includes.
  if (isFileBasedAttribute(key)) {
    if (!isSafeModFileName(mod.path, value)) {
      error = modErrorText(kCheckUnsafeFileName, "File name outside the mod folder:", " " + value) + "\n" + filePath;
      return false;
    }
    setAttribute(list, key, mod.path + value);
    return true;
  }
  setAttribute(list, key, value);
  return true;
}

bool ModLoader::isFileBasedAttribute(const std::string& key) {
  std::vector<std::string> parts = modsvc::splitString(key, ".");
  const std::string& first = parts[0];
  if (first == "rigBuildGfx" || first == "hashes" || first == "prices") return true;
  // For example, "component.x.gfx" and "animationOn.frames" are file keys, while "component.x" is
  // not.
  if ((first == "component" || first == "mark") && parts.size() >= 3 && parts[2] == "gfx") return true;
  if ((first == "animationOff" || first == "animationOn") && parts.size() >= 2 && parts[1] == "frames") return true;
  return false;
}

// A key already present keeps its original position and only its value changes. A new key is
// appended at the end.
void ModLoader::setAttribute(ModAttributes& list, const std::string& key, const std::string& value) {
  if (std::string* existing = list.find(key)) {
    *existing = value;
    return;
  }
  list.pairs.emplace_back(key, value);
}
