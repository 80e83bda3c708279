// The save tree: a node of text values, named children and a child list, and its binary file format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CompactVector.h"
#include "core/StorageMap.h"
#include "core/StoragePool.h"
#include "core/StorageValues.h"

class Camera;
class AssetManager;

// Handed to a load by its caller; the loader sets the total and reports the position once per record.
struct LoadProgress {
  Camera* camera = nullptr;
  AssetManager* assets = nullptr;
  int32_t nextDrawTicks = 0;
  // File size + file size / 2, set by the loader before it reads.
  int64_t total = 0;
  // The position last reported to the callback.
  int64_t done = 0;
  // Called with the read position after each record's type byte; false aborts the load.
  std::function<bool(int32_t position)> callback;
};

class StorageBuffer;
class StorageReader;
class Storage;

// What one load may take: the file's size and the memory its nodes and texts may cost. Each kind of file
// gets limits that suit it, so that a small file of empty records cannot ask for gigabytes.
struct StorageLimits {
  int64_t maxFileBytes = 0;
  // The most memory the load may charge, and per byte of input (plus a floor for tiny files): the
  // smaller of the two holds.
  int64_t maxMemoryBytes = 0;
  int64_t memoryPerInputByte = 32;
  static StorageLimits settings();
  static StorageLimits save();
  // The budget of memory for an input of size bytes.
  int64_t memoryBudget(int64_t size) const;
};

// A node's ordered list of child nodes. The list owns them; the pointers it hands out stay valid (and
// never own) until the node is removed from the list or the list's node is destroyed.
class StorageList {
public:
  class const_iterator {
  public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Storage*;
    using difference_type = std::ptrdiff_t;
    using pointer = Storage* const*;
    using reference = Storage*;
    const_iterator() = default;
    explicit const_iterator(const std::unique_ptr<Storage>* at_) : at(at_) {}
    Storage* operator*() const { return at->get(); }
    const_iterator& operator++() { ++at; return *this; }
    const_iterator operator++(int) { const_iterator old = *this; ++at; return old; }
    const_iterator& operator--() { --at; return *this; }
    const_iterator operator+(difference_type n) const { return const_iterator(at + n); }
    difference_type operator-(const const_iterator& other) const { return at - other.at; }
    bool operator==(const const_iterator& other) const { return at == other.at; }
    bool operator!=(const const_iterator& other) const { return at != other.at; }

  private:
    const std::unique_ptr<Storage>* at = nullptr;
  };
  using iterator = const_iterator;

  StorageList();
  ~StorageList();
  StorageList(StorageList&&) noexcept;
  StorageList& operator=(StorageList&&) noexcept;

  const_iterator begin() const { return const_iterator(nodes.begin()); }
  const_iterator end() const { return const_iterator(nodes.end()); }
  size_t size() const { return nodes.size(); }
  bool empty() const { return nodes.empty(); }
  size_t capacity() const { return nodes.capacity(); }
  void reserve(size_t n) { nodes.reserve(n); }
  Storage* operator[](size_t i) const { return nodes[i].get(); }
  Storage* front() const { return nodes.front().get(); }
  Storage* back() const { return nodes.back().get(); }

  // Appends a new empty node and returns it (owned by the list).
  Storage* add();
  // Appends the node (a null one is dropped) and returns it.
  Storage* push_back(std::unique_ptr<Storage> node);
  // Removes and deletes the node at the position.
  void erase(size_t index);
  void clear();

private:
  CompactVector<std::unique_ptr<Storage>, storage_pool::Blocks> nodes;
};

class Storage {
public:
  // Longest key or value text a file may hold; the writer refuses longer ones so every save reads back.
  static constexpr uint32_t kMaxStringLength = 4095;
  // Deepest nesting of nodes that the reader and the writer accept.
  static constexpr int kMaxDepth = 256;

  Storage() = default;
  ~Storage();
  // Nodes come from the tree's pool (see StoragePool).
  static void* operator new(size_t bytes) { return storage_pool::allocate(bytes); }
  static void operator delete(void* node, size_t bytes) { storage_pool::release(node, bytes); }
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // Deletes every list item and named child and empties the values; header and progress stay.
  void clear();

  std::string getString(std::string_view key, const std::string& def = std::string()) const;
  int getInt(std::string_view key, int def) const;
  bool getBool(std::string_view key, bool def) const;
  double getDouble(std::string_view key, double def) const;
  // The named child (owned by this node); when missing, a new empty one (create) or null (the node stays
  // unchanged).
  Storage* getObject(std::string_view key, bool create = false);
  // The named child for reading, null when missing.
  const Storage* getObject(std::string_view key) const;

  void setString(std::string_view key, std::string_view text);
  void setInt(std::string_view key, int value);
  void setBool(std::string_view key, bool value);
  void setDouble(std::string_view key, double value);
  void setFloat(std::string_view key, float value);
  // Takes ownership of child; a child already under the key is deleted (with a warning on stdout).
  void setObject(std::string_view key, std::unique_ptr<Storage> child);

  // Writes header and tree beside the target first and renames it over the target only when complete;
  // durable also waits until the disk holds the new file.
  bool saveToFile(const std::string& path, bool durable = true);
  // Appends the file's bytes (header and tree) to out; false when the tree cannot be written.
  bool saveToMemory(std::string& out);
  // Reads header and tree into this node (adding to what it holds); true when both were read. Only a
  // regular file within the limits' size is read, and a tree that would cost more memory than they
  // allow is refused part way.
  bool loadFile(const std::string& path, bool reportMissing, const StorageLimits& limits = StorageLimits::save());
  // The same from bytes in memory; name stands for the path in the failure log line.
  bool loadFromMemory(const void* data, size_t size, const std::string& name,
                      const StorageLimits& limits = StorageLimits::save());

  // Reading steps on an open file (header first, then the root node), for callers that open the file
  // themselves; they leave the file positioned just after what they read.
  bool readString(FILE* from, std::string& out);
  bool readNode(FILE* from, const StorageLimits& limits = StorageLimits::save());

  // The text a file holds before its root node (a save slot's label); empty on every other node.
  const std::string& header() const;
  void setHeader(std::string_view text);
  // The progress a load of this node from a file reports to (see LoadProgress); null for none.
  LoadProgress* progress() const { return head ? head->progress : nullptr; }
  void setProgress(LoadProgress* progress);

  // Kept in ascending byte-wise key order; see StorageValues and StorageMap for what a change does to
  // iterators.
  StorageValues values;
  StorageMap<std::unique_ptr<Storage>> objects;
  StorageList items;

private:
  // What only a file's root node carries; the tree's other nodes (nearly all of them) leave it null.
  struct Head {
    std::string header;
    LoadProgress* progress = nullptr;
  };
  Head& ensureHead();

  friend class StorageReader;
  static bool writeByte(StorageBuffer& out, uint8_t byte);
  static bool writeInt(StorageBuffer& out, uint32_t value);
  static bool writeString(StorageBuffer& out, std::string_view text);
  bool writeNode(StorageBuffer& out, int depth) const;
  // Bytes the node's records take in a file (its end record included); 0 when it cannot be written.
  size_t fileBytes(int depth) const;
  bool writeAll(StorageBuffer& out) const;

  std::unique_ptr<Head> head;
};

// Formats a double as the hexadecimal floating-point text ("0x1.8p+1"), the same in every locale.
std::string formatHexDouble(double value);
// The same into text (room for 40 bytes), without a terminator; returns its length.
size_t formatHexDouble(double value, char* text);
// Reads decimal or hexadecimal floating-point text the way "%lf" does in the C locale; false when
// nothing converts.
bool parseDouble(std::string_view text, double& out);
// Reads an optionally signed decimal int after leading white space, stopping at the first other
// character (out of range clamps); false when no digit comes.
bool parseStoredInt(std::string_view text, int& out);
