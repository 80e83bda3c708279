// Checks that a file name from a mod file resolves inside the mod's folder.
#include "core/mods/ModPaths.h"

#include "core/Trace.h"
#include "platform/Files.h"
#include "platform/PathText.h"

#include <filesystem>
#include <system_error>

bool isPlainRelativeName(const std::string& name) {
  if (name.empty()) return false;
  if (name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter ("C:...")
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

namespace {

// The real folder a path leads to, resolving the links of the parts that exist.
std::filesystem::path resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path result = std::filesystem::weakly_canonical(path, error);
  if (error) return path.lexically_normal();
  return result;
}

}  // namespace

bool isSafeModFileName(const std::string& modPath, const std::string& name) {
  TRACE("isSafeModFileName");
  if (!isPlainRelativeName(name)) return false;
  // A mod's files are checked one after the other: its folder is resolved once for the run of them.
  static thread_local std::string lastModPath;
  static thread_local std::string lastRootText;
  if (modPath != lastModPath || lastRootText.empty()) {
    lastRootText = genericUtf8FromPath(resolved(pathFromUtf8(modPath)).lexically_normal());
    while (lastRootText.size() > 1 && lastRootText.back() == '/') lastRootText.pop_back();
    lastModPath = modPath;
  }
  std::filesystem::path target = resolved(pathFromUtf8(modPath + name));
  const std::string& rootText = lastRootText;
  auto targetText = genericUtf8FromPath(target.lexically_normal());
  if (targetText.size() <= rootText.size()) return false;
  return targetText.compare(0, rootText.size(), rootText) == 0 && targetText[rootText.size()] == '/';
}

bool hasNoLinkBelow(const std::string& root, const std::string& relative) {
  TRACE("hasNoLinkBelow");
  size_t start = 0;
  while (start < relative.size()) {
    size_t end = relative.find_first_of("/\\", start);
    if (end == std::string::npos) end = relative.size();
    if (end > start && isLinkUtf8(root + relative.substr(0, end))) return false;
    start = end + 1;
  }
  return true;
}
