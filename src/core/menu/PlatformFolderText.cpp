// Texts that name the per-user folder: a Windows location in a (translated) text becomes this platform's folder.
#include "core/menu/PlatformFolderText.h"

#include "core/Paths.h"
#include "core/TextUtil.h"

std::string getPlatformUserFolder() {
  std::string folder = getUserDir();
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

std::string withPlatformFolders(std::string text) {
  replaceAll(text, "%APPDATA%\\Tessaroq\\Varnhollow", getPlatformUserFolder());
  replaceAll(text, "%APPDATA%\\Tessaroq\\", getPlatformUserFolder());
  replaceAll(text, "Windows Explorer", "your file manager");
  return text;
}
