// The save tree's one block pool, or the C++ allocator under AddressSanitizer.
#include "core/StoragePool.h"

#include "core/BlockPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VARNHOLLOW_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNHOLLOW_POOL_OFF 1
#endif
#endif

namespace storage_pool {
namespace {
// Never destroyed: trees held by other static objects may be freed after this file's statics are gone.
BlockPool& pool() {
  static BlockPool* instance = new BlockPool;
  return *instance;
}
}  // namespace

void* allocate(size_t bytes) {
#ifdef VARNHOLLOW_POOL_OFF
  return ::operator new(bytes);
#else
  return pool().allocate(bytes);
#endif
}

void release(void* block, size_t bytes) {
#ifdef VARNHOLLOW_POOL_OFF
  (void)bytes;
  ::operator delete(block);
#else
  pool().release(block, bytes);
#endif
}

size_t reservedBytes() { return pool().reservedBytes(); }

}  // namespace storage_pool
