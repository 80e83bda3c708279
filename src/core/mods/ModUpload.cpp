// The mods page's upload action: checks, loading the mod, its tags, then creation or update on the Workshop.
#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/mods/ModLoader.h"
#include "core/mods/Workshop.h"

#include <cstdint>

namespace {

// The id in "steam.txt": leading blanks, then decimal digits; 0 when there is none or it does not fit.
uint64_t readItemId(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') i += 1;
  uint64_t id = 0;
  size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i += 1, digits += 1) {
    uint64_t digit = static_cast<uint64_t>(text[i] - '0');
    if (id > (UINT64_MAX - digit) / 10) return 0;
    id = id * 10 + digit;
  }
  return digits > 0 ? id : 0;
}

}  // namespace

std::string startModUpload(ModLoader& loader, Workshop& workshop, const std::string& folder) {
  TRACE("startModUpload");
  if (folder == "demo")
    return translate("ERROR: Cannot upload example mod. Please create your own mod in a different directory.",
                     "directory = folder on disk");
  gAppLog << "MENU: Uploading workshop for " << folder;
  gAppLog.commitLine();
  ModInfo* mod = loader.findLocalMod(folder);
  if (!mod) return translate("ERROR: cannot find mod.");
  loader.resetCommonData();
  if (!loader.loadMod(*mod)) return loader.error;
  if (mod->tags.empty()) mod->setDefaultTags();
  if (!loader.coins.empty()) mod->tags.insert("Coin");
  workshop.modLoader = &loader;
  uint64_t id = readItemId(loader.getSteamItemID(folder));
  if (id != 0) workshop.updateItem(folder, id);
  else workshop.createNewItem(folder);
  auto entry = workshop.uploads.find(folder);
  return entry != workshop.uploads.end() ? entry->second.status : translate("Uploading...");
}
