// The size-class pool: free lists first, then fresh room from the current large-page block.
#include "core/BlockPool.h"

#include "platform/Memory.h"

#include <new>
#include <thread>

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
    // The rest of the old block (less than the largest class) stays unused.
    char* fresh = nullptr;
    try {
      fresh = static_cast<char*>(allocateLargePageBlock(kLargePageBlockBytes));
    } catch (...) {
      unlock();
      throw;
    }
    next = fresh;
    end = fresh + kLargePageBlockBytes;
    reserved += kLargePageBlockBytes;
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
  freed->next = freeLists[sizeClass];
  freeLists[sizeClass] = freed;
  unlock();
}

size_t BlockPool::reservedBytes() {
  lock();
  size_t bytes = reserved;
  unlock();
  return bytes;
}
