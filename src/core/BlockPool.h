// Small blocks by size class, carved from large-page blocks and kept on free lists for reuse.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// A pool of small blocks: sizes are rounded up to 8-byte classes (the alignment every block gets, enough
// for the save tree's nodes and blocks of pointers and 32-bit numbers) up to kLargest; a freed block goes on
// its class's list and is handed out again before any fresh memory. Fresh memory is carved from 2 MiB
// blocks of large pages (the first block of ordinary pages) taken from the system as needed and never
// given back, up to a number of blocks;
// beyond it (a damaged file of endless empty nodes, say) and for bigger sizes, blocks come from the C++
// allocator and go back to it. Any thread may allocate and free; a spin lock guards the lists for the
// few instructions each call takes.
class BlockPool {
public:
  static constexpr size_t kGrain = 8;
  static constexpr size_t kLargest = 1024;
  // 256 MiB, some ten times what a large company's tree takes.
  static constexpr size_t kMostBlocks = 128;

  explicit BlockPool(size_t mostBlocks = kMostBlocks);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // Room for bytes; the same size must be handed back to release.
  void* allocate(size_t bytes);
  void release(void* block, size_t bytes);
  // Bytes taken from the system so far (blocks in use and free).
  size_t reservedBytes();

private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr size_t kClasses = kLargest / kGrain;
  static size_t classOf(size_t bytes) { return bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain; }
  void lock();
  void unlock() { busy.clear(std::memory_order_release); }
  // Whether the address lies in one of the pool's own blocks (called under the lock).
  bool owns(const void* block) const;

  std::atomic_flag busy = ATOMIC_FLAG_INIT;
  FreeBlock* freeLists[kClasses + 1] = {};
  char* next = nullptr;
  char* end = nullptr;
  size_t reserved = 0;
  // The pool's blocks by address, for telling its own blocks from the C++ allocator's once it is full.
  uintptr_t* blocks = nullptr;
  size_t blockCount = 0;
  size_t mostBlocks = 0;
  bool full = false;
};
