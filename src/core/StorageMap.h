// The save tree's ordered maps: entries kept sorted by key in one flat array, with the map calls the game uses.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "core/CompactVector.h"
#include "core/StoragePool.h"

// A node's values and named children. Keys stay in ascending byte-wise order, as in a std::map, but the
// entries live side by side in one block (whose size and capacity it holds, so an empty map costs one
// pointer): a loaded node costs one allocation for all its entries instead of one per entry, and a
// file's records (written in key order) append at the back.
//
// Unlike a std::map, adding or erasing an entry moves the entries behind it: iterators and references
// into the map are only good until the next insert or erase. Change an entry's value through its
// iterator, never its key.
template <typename V>
class StorageMap {
public:
  using key_type = std::string;
  using mapped_type = V;
  using value_type = std::pair<std::string, V>;
  using iterator = typename CompactVector<value_type, storage_pool::Blocks>::iterator;
  using const_iterator = typename CompactVector<value_type, storage_pool::Blocks>::const_iterator;
  using size_type = size_t;

  StorageMap() = default;
  StorageMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) (*this)[entry.first] = entry.second;
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() { entries.clear(); }
  void reserve(size_t n) { entries.reserve(n); }

  iterator lower_bound(std::string_view key) { return entries.begin() + lowerIndex(key); }
  const_iterator lower_bound(std::string_view key) const { return entries.begin() + lowerIndex(key); }

  iterator find(std::string_view key) {
    iterator it = lower_bound(key);
    return it != end() && it->first == key ? it : end();
  }
  const_iterator find(std::string_view key) const {
    const_iterator it = lower_bound(key);
    return it != end() && it->first == key ? it : end();
  }
  size_t count(std::string_view key) const { return find(key) != end() ? 1 : 0; }
  bool contains(std::string_view key) const { return find(key) != end(); }

  // The value under the key; a default value is inserted when the key is missing.
  V& operator[](std::string_view key) {
    iterator it = lower_bound(key);
    if (it == end() || it->first != key) it = entries.emplace(it, std::string(key), V());
    return it->second;
  }

  // Inserts when the key is missing; an existing entry is left as it is (second false).
  template <typename K, typename... Args>
  std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
    std::string_view view(key);
    if (entries.empty() || entries.back().first < view) {
      entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                           std::forward_as_tuple(std::forward<Args>(args)...));
      return {entries.end() - 1, true};
    }
    iterator it = lower_bound(view);
    if (it != end() && it->first == view) return {it, false};
    it = entries.emplace(it, std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                         std::forward_as_tuple(std::forward<Args>(args)...));
    return {it, true};
  }

  // Inserts or replaces the value under the key.
  template <typename K, typename M>
  std::pair<iterator, bool> insert_or_assign(K&& key, M&& value) {
    std::string_view view(key);
    if (!entries.empty() && !(entries.back().first < view)) {
      iterator it = lower_bound(view);
      if (it != end() && it->first == view) {
        it->second = std::forward<M>(value);
        return {it, false};
      }
    }
    return emplace(std::forward<K>(key), std::forward<M>(value));
  }

  // For a reader of a file's named children: inserts (or replaces) the value under key when key sorts after
  // the key at index previous (npos for the node's first child of this read), as a file's keys always do,
  // and sets previous to the entry's index; false, and nothing changed, otherwise.
  static constexpr size_t npos = static_cast<size_t>(-1);
  bool putAfter(std::string&& key, V&& value, size_t& previous) {
    size_t at;
    if (previous == npos) {
      at = lowerIndex(key);
    } else {
      if (!(entries[previous].first < key)) return false;
      at = previous + 1 == entries.size() ? entries.size() : lowerIndex(key);
    }
    previous = at;
    if (at < entries.size() && entries[at].first == key) {
      entries[at].second = std::move(value);
    } else {
      entries.emplace(entries.begin() + at, std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                      std::forward_as_tuple(std::move(value)));
    }
    return true;
  }

  size_t erase(std::string_view key) {
    iterator it = find(key);
    if (it == end()) return 0;
    entries.erase(it);
    return 1;
  }
  iterator erase(const_iterator it) { return entries.erase(it); }

  friend bool operator==(const StorageMap& a, const StorageMap& b) { return a.entries == b.entries; }

private:
  size_t lowerIndex(std::string_view key) const {
    // Records arrive in key order, so most lookups while loading land at the back.
    if (entries.empty() || entries.back().first < key) return entries.size();
    auto it = std::lower_bound(entries.begin(), entries.end(), key,
                               [](const value_type& entry, std::string_view k) { return entry.first < k; });
    return static_cast<size_t>(it - entries.begin());
  }

  CompactVector<value_type, storage_pool::Blocks> entries;
};
