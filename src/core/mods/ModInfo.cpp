// Lookups in a mod's key/value lists and the default Workshop tags of a mod.
#include "core/mods/ModInfo.h"

#include "core/Trace.h"
#include "core/mods/ModLoader.h"

const std::string* ModAttributes::find(const std::string& key) const {
  for (const auto& pair : pairs)
    if (pair.first == key) return &pair.second;
  return nullptr;
}

std::string* ModAttributes::find(const std::string& key) {
  for (auto& pair : pairs)
    if (pair.first == key) return &pair.second;
  return nullptr;
}

void ModInfo::setDefaultTags() {
  TRACE("ModInfo::setDefaultTags");
  for (const auto& [id, list] : items) {
    std::string tag;
    if (const std::string* subtype = list.find("subtype")) tag = ModLoader::getSubTypeTag(*subtype);
    if (tag.empty())
      if (const std::string* type = list.find("type")) tag = ModLoader::getTypeTag(*type);
    if (!tag.empty()) tags.insert(tag);
  }
  if (tags.empty()) tags.insert("Other");
}
