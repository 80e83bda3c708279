// The save buffer: one megabyte allocated on first use, filled by the writer and emptied in blocks.
#include "core/StorageBuffer.h"

#include <cstring>

StorageBuffer& StorageBuffer::instance() {
  static StorageBuffer buffer;
  return buffer;
}

StorageBuffer::StorageBuffer() : buffer(new unsigned char[kSize]) {}

// Caller memory: nothing is freed here, and limit equals the capacity, so any write past it goes
// to writeAcrossFlush and fails.
StorageBuffer::StorageBuffer(unsigned char* memory, size_t capacity) : buffer(memory), limit(capacity), owned(false) {}

StorageBuffer::~StorageBuffer() {
  if (owned) delete[] buffer;
}

// Any bytes not yet flushed from an earlier save are discarded.
void StorageBuffer::begin(FILE* target) {
  fill = 0;
  file = target;
  text = nullptr;
}

void StorageBuffer::begin(std::string* target) {
  fill = 0;
  file = nullptr;
  text = target;
}

bool StorageBuffer::writeAcrossFlush(const void* data, size_t size) {
  if (!owned) return false;
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    // Copies at most up to kFlushAbove + 1 (1048570 bytes, inside the 1 MiB buffer) before each
    // flush. Example: at fill 1048560 a 100-byte write copies 10, flushes, then copies 90.
    size_t room = kFlushAbove + 1 - fill;
    size_t n = size < room ? size : room;
    std::memcpy(buffer + fill, bytes, n);
    fill += n;
    bytes += n;
    size -= n;
    if (fill > kFlushAbove && !flush()) return false;
  }
  return true;
}

bool StorageBuffer::flush() {
  if (!owned) return true;
  if (fill == 0) return true;
  bool ok = true;
  if (file) {
    ok = (!fileWriteFault || fileWriteFault()) && std::fwrite(buffer, 1, fill, file) == fill;
  } else if (text) {
    text->append(reinterpret_cast<const char*>(buffer), fill);
  } else {
    ok = false;
  }
  // The fill resets even when the write failed, so those bytes are lost and the caller must treat
  // the save as failed.
  fill = 0;
  return ok;
}
