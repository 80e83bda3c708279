// The save tree: a node of text values, named children and a child list, and its binary file format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/StorageMap.h"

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

class Storage {
public:
  // Longest key or value text a file may hold; the writer refuses longer ones so every save reads back.
  static constexpr uint32_t kMaxStringLength = 4095;
  // Deepest nesting of nodes that the reader and the writer accept.
  static constexpr int kMaxDepth = 256;

  Storage() = default;
  virtual ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  // Deletes every list item and named child and empties the values; header and progress stay.
  void clear();

  std::string getString(const std::string& key, const std::string& def = std::string()) const;
  int getInt(const std::string& key, int def) const;
  bool getBool(const std::string& key, bool def) const;
  double getDouble(const std::string& key, double def) const;
  // The named child; when missing, a new empty one (create) or null (the node stays unchanged).
  Storage* getObject(const std::string& key, bool create = false);
  // The named child for reading, null when missing.
  const Storage* getObject(std::string_view key) const;

  void setString(const std::string& key, const std::string& text);
  void setInt(const std::string& key, int value);
  void setBool(const std::string& key, bool value);
  void setDouble(const std::string& key, double value);
  void setFloat(const std::string& key, float value);
  // Takes ownership of child; a child already under the key is deleted (with a warning on stdout).
  void setObject(const std::string& key, Storage* child);

  // Writes header and tree beside the target first and renames it over the target only when complete.
  bool saveToFile(const std::string& path);
  // Appends the file's bytes (header and tree) to out; false when the tree cannot be written.
  bool saveToMemory(std::string& out);
  // Reads header and tree into this node (adding to what it holds); true when both were read.
  bool loadFile(const std::string& path, bool reportMissing);
  // The same from bytes in memory; name stands for the path in the failure log line.
  bool loadFromMemory(const void* data, size_t size, const std::string& name);

  // Reading steps on the open file in `file` (header first, then the root node), for callers that
  // open the file themselves; they leave the file positioned just after what they read.
  bool readString(std::string& out);
  bool readNode();

  // Kept in ascending byte-wise key order; see StorageMap for what an insert does to iterators.
  StorageMap<std::string> values;
  StorageMap<Storage*> objects;
  std::vector<Storage*> items;
  FILE* file = nullptr;
  std::string header;
  LoadProgress* progress = nullptr;

private:
  friend class StorageReader;
  static bool writeByte(StorageBuffer& out, uint8_t byte);
  static bool writeInt(StorageBuffer& out, uint32_t value);
  static bool writeString(StorageBuffer& out, const std::string& text);
  bool writeNode(StorageBuffer& out, int depth) const;
  bool writeAll(StorageBuffer& out) const;
};

// Formats a double as the hexadecimal floating-point text ("0x1.8p+1"), the same in every locale.
std::string formatHexDouble(double value);
// Reads decimal or hexadecimal floating-point text the way "%lf" does in the C locale; false when
// nothing converts.
bool parseDouble(const std::string& text, double& out);
// Reads an optionally signed decimal int after leading white space, stopping at the first other
// character (out of range clamps); false when no digit comes.
bool parseStoredInt(const std::string& text, int& out);
