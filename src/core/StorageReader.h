// Reads the save-tree file format from bytes in memory or from an open file, refusing damaged input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class Storage;
struct LoadProgress;
struct StorageLimits;

class StorageReader {
public:
  // Reads the bytes in place; they must outlive the reader.
  StorageReader(const void* data, size_t size, LoadProgress* progress);
  // Reads the file from its current position in blocks of chunkSize bytes; on destruction the file is
  // put back just after the last byte taken, so the next reader (or the caller) goes on from there.
  StorageReader(FILE* file, LoadProgress* progress, size_t chunkSize = 65536);
  ~StorageReader();
  StorageReader(const StorageReader&) = delete;
  StorageReader& operator=(const StorageReader&) = delete;

  // One length-prefixed text; out stays unchanged on failure.
  bool readString(std::string& out);
  // The same without a copy: the text stays in the reader's buffer, good until the next read.
  bool readView(std::string_view& out);
  // From now on, refuses the input once its nodes and texts would cost more memory than the limits
  // allow for an input of this size (without a call, a load is bounded only by the input's own bytes).
  void applyLimits(const StorageLimits& limits);
  // The records of one node up to its end record; depth is the node's distance from the root.
  bool readNode(Storage& node, int depth);

  // True when the input holds nothing more: a file's root node must end at its last byte.
  bool atEnd();
  // Bytes of memory the read has charged so far (see applyLimits).
  int64_t charged() const { return memoryCharged; }

  // Offset of the next byte, counted from where the reader started (plus the file's start position).
  int64_t position() const;

private:
  bool readByte(uint8_t& out);
  // Counts bytes of memory against the budget; false (with one log line) when they do not fit.
  bool charge(int64_t bytes);
  bool readUint32(uint32_t& out);
  // Makes at least n bytes available at cur; false when the input ends first.
  bool ensure(size_t n) { return static_cast<size_t>(end - cur) >= n || refill(n); }
  // Reads the next block of the file behind the bytes not yet taken.
  bool refill(size_t n);
  // Gives a node's values their room at its first value record, of firstSize bytes from cur (in the buffer).
  void reserveValues(Storage& node, int depth, size_t firstSize);
  // Bytes still to come, or -1 when the file's size cannot be told.
  int64_t bytesLeft() const;

  const uint8_t* origin = nullptr;
  const uint8_t* cur = nullptr;
  const uint8_t* end = nullptr;
  FILE* file = nullptr;
  LoadProgress* progress = nullptr;
  std::vector<uint8_t> chunk;
  size_t chunkSize = 0;
  // Input offset of the byte at the start of the current chunk (memory: of data).
  int64_t chunkStart = 0;
  int64_t inputEnd = -1;
  bool inputDone = false;
  // Room the next node's values take at their first record (when the records behind it are not yet in
  // the buffer), and its named children at their first: what the node completed last at the same depth held.
  struct Hint {
    size_t count = 1;
    size_t bytes = 0;
    size_t objects = 0;
  };
  static constexpr int kHintDepths = 16;
  Hint hints[kHintDepths];
  int64_t memoryBudget = INT64_MAX;
  int64_t memoryCharged = 0;
};
