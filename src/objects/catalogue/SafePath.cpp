// Joining a mod or save file name to its folder without letting it climb out.
#include "objects/catalogue/SafePath.h"

#include "platform/PathText.h"

#include <filesystem>

bool pathInsideFolder(const std::string& folder, const std::string& name, std::string& out) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos) return false;
  std::filesystem::path relative = pathFromUtf8(name);
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return false;
  for (const auto& step : relative)
    if (step == "..") return false;
  std::filesystem::path joined = pathFromUtf8(folder) / relative;
  // A link inside the folder may still point outside it: compare the resolved paths when they resolve.
  std::error_code error;
  std::filesystem::path realFolder = std::filesystem::weakly_canonical(pathFromUtf8(folder.empty() ? "." : folder), error);
  std::filesystem::path realFile = error ? joined : std::filesystem::weakly_canonical(joined, error);
  if (!error) {
    if (realFolder.filename().empty()) realFolder = realFolder.parent_path();
    auto p = realFile.begin();
    for (auto f = realFolder.begin(); f != realFolder.end(); ++f, ++p)
      if (p == realFile.end() || *f != *p) return false;
  }
  out = genericUtf8FromPath(joined);  // "/" between the parts on every system
  return true;
}
