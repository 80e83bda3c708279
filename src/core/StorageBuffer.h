// The one output buffer of every save: bytes gather here and go to the file (or a text) in big blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

class StorageBuffer {
public:
  static constexpr size_t kSize = 1048576;
  // The buffer is written out as soon as it holds more than this many bytes.
  static constexpr size_t kFlushAbove = 0xFFFF9;

  static StorageBuffer& instance();

  StorageBuffer();
  // Writes straight into the caller's memory of capacity bytes, never flushing: a write past its end
  // fails. The memory stays the caller's.
  StorageBuffer(unsigned char* memory, size_t capacity);
  virtual ~StorageBuffer();
  StorageBuffer(const StorageBuffer&) = delete;
  StorageBuffer& operator=(const StorageBuffer&) = delete;

  // Starts a save into the open file or onto the end of the text; the fill drops to 0.
  void begin(FILE* target);
  void begin(std::string* target);
  // Appends bytes, writing the buffer out each time it passes the flush mark; false on a failed write.
  bool write(const void* data, size_t size) {
    if (fill + size <= limit) {
      std::memcpy(buffer + fill, data, size);
      fill += size;
      return true;
    }
    return writeAcrossFlush(data, size);
  }
  // Writes out what is left in the buffer; false on a failed write.
  bool flush();

  // Test seam: when set, asked before each block goes to a file; false makes that write fail as a full
  // disk would. Null in the game.
  bool (*fileWriteFault)() = nullptr;

  unsigned char* buffer = nullptr;
  size_t fill = 0;
  // Writes up to this fill go straight in; the next one flushes first (or fails in the caller's memory).
  size_t limit = kFlushAbove;
  FILE* file = nullptr;
  std::string* text = nullptr;

private:
  bool owned = true;
  bool writeAcrossFlush(const void* data, size_t size);
};
