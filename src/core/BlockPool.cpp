// The size-class pool: free lists first, then fresh room from the current large-page block.
#include "core/BlockPool.h"

#include "platform/Memory.h"

#include <algorithm>
#include <new>
#include <thread>

BlockPool::BlockPool(size_t mostBlocks_) : blocks(new uintptr_t[mostBlocks_ > 0 ? mostBlocks_ : 1]), mostBlocks(mostBlocks_) {}

// The blocks themselves stay with the process (see allocateLargePageBlock).
BlockPool::~BlockPool() { delete[] blocks; }

void BlockPool::lock() {
  while (busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

void* BlockPool::allocate(size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  size_t sizeClass = classOf(bytes);
  lock();
  if (FreeBlock* block = freeLists[sizeClass]) {
    freeLists[sizeClass] = block->next;
    unlock();
    return block;
  }
  size_t size = sizeClass * kGrain;
  if (static_cast<size_t>(end - next) < size) {
    if (blockCount == mostBlocks) {
      full = true;
      unlock();
      return ::operator new(bytes);
    }
    // The rest of the old block (less than the largest class) stays unused. The first block holds the
    // small trees every start reads (the settings, the save slots' headers) before the first menu frame:
    // it is not worth the wait for a large page; a company's tree fills the later ones.
    char* fresh = nullptr;
    try {
      fresh = static_cast<char*>(allocateLargePageBlock(kLargePageBlockBytes, blockCount > 0));
    } catch (...) {
      unlock();
      throw;
    }
    next = fresh;
    end = fresh + kLargePageBlockBytes;
    reserved += kLargePageBlockBytes;
    uintptr_t address = reinterpret_cast<uintptr_t>(fresh);
    size_t at = std::upper_bound(blocks, blocks + blockCount, address) - blocks;
    std::copy_backward(blocks + at, blocks + blockCount, blocks + blockCount + 1);
    blocks[at] = address;
    blockCount++;
  }
  void* block = next;
  next += size;
  unlock();
  return block;
}

void BlockPool::release(void* block, size_t bytes) {
  if (!block) return;
  if (bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  size_t sizeClass = classOf(bytes);
  FreeBlock* freed = static_cast<FreeBlock*>(block);
  lock();
  if (full && !owns(block)) {
    unlock();
    ::operator delete(block);
    return;
  }
  freed->next = freeLists[sizeClass];
  freeLists[sizeClass] = freed;
  unlock();
}

bool BlockPool::owns(const void* block) const {
  uintptr_t start = reinterpret_cast<uintptr_t>(block) & ~(uintptr_t{kLargePageBlockBytes} - 1);
  return std::binary_search(blocks, blocks + blockCount, start);
}

size_t BlockPool::reservedBytes() {
  lock();
  size_t bytes = reserved;
  unlock();
  return bytes;
}
