// A save-tree node's text values packed in one block: key and value bytes side by side, a sorted index beside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

// A key or value of a node, looked at in place. It reads like a std::string_view and turns into a
// std::string wherever one is wanted, so map-style callers keep working. Good until the next change to
// the node's values.
class StorageText : public std::string_view {
public:
  StorageText() = default;
  StorageText(std::string_view text) : std::string_view(text) {}
  operator std::string() const { return std::string(data(), size()); }
};

// The values of one node, kept in ascending byte-wise key order as a std::map would, in one allocation:
// a sorted array of offsets followed by the entries themselves, each laid out as a file's value record
// carries it (key length, key bytes, value length, value bytes; lengths are 32-bit little-endian). A
// loaded node takes its records' bytes in one copy, and a save writes them back the same way.
//
// Iterators and StorageText views are good only until the next change to the values. A replaced value
// of a new length leaves its old bytes behind until the block is compacted.
class StorageValues {
public:
  struct Entry {
    StorageText first;
    StorageText second;
  };

  class const_iterator {
  public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = const Entry*;
    using reference = Entry;
    const_iterator() = default;
    const_iterator(const StorageValues* owner_, size_t at_) : owner(owner_), at(at_) {}
    Entry operator*() const { return owner->entryAt(at); }
    const Entry* operator->() const {
      current = owner->entryAt(at);
      return &current;
    }
    const_iterator& operator++() { ++at; return *this; }
    const_iterator operator++(int) { const_iterator old = *this; ++at; return old; }
    const_iterator& operator--() { --at; return *this; }
    const_iterator operator+(difference_type n) const { return const_iterator(owner, at + n); }
    difference_type operator-(const const_iterator& other) const {
      return static_cast<difference_type>(at) - static_cast<difference_type>(other.at);
    }
    bool operator==(const const_iterator& other) const { return at == other.at; }
    bool operator!=(const const_iterator& other) const { return at != other.at; }
    size_t index() const { return at; }

  private:
    const StorageValues* owner = nullptr;
    size_t at = 0;
    mutable Entry current;
  };
  using iterator = const_iterator;

  // What `values[key] = text` assigns through; reading it gives the value (the empty text when missing).
  class Slot {
  public:
    Slot(StorageValues& owner_, std::string_view key_) : owner(owner_), key(key_) {}
    Slot& operator=(std::string_view text) {
      owner.set(key, text);
      return *this;
    }
    Slot& operator=(const std::string& text) { return *this = std::string_view(text); }
    Slot& operator=(const char* text) { return *this = std::string_view(text); }
    operator std::string() const { return std::string(owner.get(key)); }
    operator std::string_view() const { return owner.get(key); }

  private:
    StorageValues& owner;
    std::string key;
  };

  StorageValues() = default;
  ~StorageValues();
  StorageValues(const StorageValues& other);
  StorageValues& operator=(const StorageValues& other);
  StorageValues(StorageValues&& other) noexcept;
  StorageValues& operator=(StorageValues&& other) noexcept;

  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, entryCount); }
  size_t size() const { return entryCount; }
  bool empty() const { return entryCount == 0; }
  void clear();
  // Room for n entries in the index (the bytes grow as they come).
  void reserve(size_t n);
  // Room for n entries and bytes of entry data, for a writer that knows its sizes.
  void reserve(size_t n, size_t bytes);
  // Bytes of entry data in use (replaced entries' leftovers included).
  size_t byteSize() const { return used; }
  // Gives back room well beyond what the entries take.
  void shrinkToFit();

  const_iterator find(std::string_view key) const;
  const_iterator lower_bound(std::string_view key) const { return const_iterator(this, lowerIndex(key)); }
  size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }
  bool contains(std::string_view key) const { return find(key) != end(); }
  // The value under the key into out; false (out untouched) when missing.
  bool lookup(std::string_view key, std::string_view& out) const;

  // Inserts or replaces the value under the key.
  void set(std::string_view key, std::string_view text);
  // The value under the key, or the empty text.
  std::string_view get(std::string_view key) const;
  size_t erase(std::string_view key);
  Slot operator[](std::string_view key) { return Slot(*this, key); }

  // Inserts or replaces from the bytes of a file's value record after its type byte (key length, key,
  // value length, value), whose lengths the caller has checked.
  void setRecord(const uint8_t* record, size_t keyLength, size_t valueLength);
  // The same for a record read from a file after the one that went to entry previous (npos for the node's
  // first record of this read): false, and nothing added, when its key does not sort after that entry's,
  // as a file's keys always do. Otherwise previous becomes the new entry's index. A record whose key sorts
  // after the last entry's is appended, so a node read in order costs no moves.
  static constexpr size_t npos = static_cast<size_t>(-1);
  bool addRecordAfter(const uint8_t* record, size_t keyLength, size_t valueLength, size_t& previous);
  // The bytes of entry i as a file's value record carries them after its type byte.
  std::string_view recordBytes(size_t i) const;
  // Bytes that the records of every entry take in a file (type bytes included).
  size_t fileBytes() const { return liveBytes + entryCount; }

  friend bool operator==(const StorageValues& a, const StorageValues& b);

private:
  Entry entryAt(size_t i) const;
  std::string_view keyAt(size_t i) const;
  size_t lowerIndex(std::string_view key) const;
  uint32_t* index() const { return reinterpret_cast<uint32_t*>(block); }
  char* bytes() const { return block + static_cast<size_t>(indexCap) * sizeof(uint32_t); }
  size_t blockBytes() const { return static_cast<size_t>(indexCap) * 4 + byteCap; }
  // Moves the entries into a new block of the given room.
  void moveTo(size_t newIndexCap, size_t newByteCap);
  // Makes room for one more index entry and extra entry bytes; the block may move.
  void grow(size_t extraEntries, size_t extraBytes);
  // Appends an entry's bytes and returns their offset.
  uint32_t append(std::string_view key, std::string_view text);
  bool holds(const char* at) const;
  uint32_t appendRaw(const void* record, size_t size);
  void insertAt(size_t position, uint32_t offset);
  // Drops the bytes of replaced and erased entries.
  void compact();

  char* block = nullptr;
  uint32_t entryCount = 0;
  uint32_t indexCap = 0;
  uint32_t used = 0;
  uint32_t byteCap = 0;
  // Bytes of live entries (used minus what replaced and erased entries left behind).
  uint32_t liveBytes = 0;
};
