// Lookups in a mod's key/value lists and the default Workshop tags of a mod.
#include "core/mods/ModInfo.h"

#include "core/Trace.h"
#include "core/mods/ModLoader.h"

// index maps each key to the position of its first pair, covering the first `indexed` pairs. Pairs
// appended since then are added on each call. A stored position whose pair no longer has that key
// makes the second attempt rebuild the index from scratch.
const std::pair<std::string, std::string>* ModAttributes::lookup(const std::string& key) const {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Pairs erased or replaced behind the index's back: start it again.
    if (indexed > pairs.size() || attempt == 1) {
      index.clear();
      indexed = 0;
    }
    // emplace keeps an existing entry, so a repeated key stays mapped to its first pair.
    for (; indexed < pairs.size(); ++indexed) index.emplace(pairs[indexed].first, indexed);
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    if (pairs[it->second].first == key) return &pairs[it->second];
  }
  return nullptr;
}

const std::string* ModAttributes::find(const std::string& key) const {
  const auto* pair = lookup(key);
  return pair ? &pair->second : nullptr;
}

std::string* ModAttributes::find(const std::string& key) {
  const auto* pair = lookup(key);
  return pair ? const_cast<std::string*>(&pair->second) : nullptr;
}

// A subtype's tag is preferred, and the type's tag is used only when the subtype gives none.
// Identical tags collapse in the set.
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
