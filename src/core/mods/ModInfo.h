// One known mod, the ordered key/value list of one mod item or coin, and one derived algorithm.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The definition of one item or coin as read from its attribute files, pairs in file order.
class ModAttributes {
public:
  // In file order. Pairs may be appended or erased directly (a lookup catches up); a list replaced
  // as a whole by one of the same length must be followed by reindex().
  std::vector<std::pair<std::string, std::string>> pairs;

  // The value of the first pair with exactly this key, or null. Through an index of the keys, so that
  // reading a file of n keys costs n lookups, not n times n comparisons.
  const std::string* find(const std::string& key) const;
  std::string* find(const std::string& key);
  bool has(const std::string& key) const { return find(key) != nullptr; }
  size_t size() const { return pairs.size(); }
  bool empty() const { return pairs.empty(); }
  void reindex() const { index.clear(); indexed = 0; }

private:
  // Position of each key's first pair, for the first `indexed` pairs.
  mutable std::unordered_map<std::string, size_t> index;
  mutable size_t indexed = 0;
  const std::pair<std::string, std::string>* lookup(const std::string& key) const;
};

// An algorithm a mod declares as factor x the hash rate of an existing one.
class ModAlgo {
public:
  std::string base;
  double factor = 1.0;
};

class ModInfo {
public:
  bool enabled = true;
  uint64_t workshopId = 0;
  std::string path;  // the mod's folder, ending in "/"
  std::string dir;   // folder name under "mods/" for a local mod; empty for a Workshop mod
  std::string name;
  std::string description;
  std::set<std::string> tags;
  std::map<std::string, ModAttributes> items;

  // Fills the Workshop tags from the item types and subtypes ("Other" when nothing matches).
  void setDefaultTags();
};
