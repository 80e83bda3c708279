// The C allocator's start-up tuning on glibc (big blocks from the heap, freed memory kept, one shared heap),
// and blocks of large pages.
#include "platform/Memory.h"

// Any C library header defines __GLIBC__ on glibc.
#include <cstdlib>

#include <cstdint>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

void keepFreedBlocksForReuse() {
#if defined(__GLIBC__)
  // Blocks up to 32 MiB (the most glibc takes here) come from the heap rather than from their own mapping.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // Up to 64 MiB free at the top of the heap stays mapped for the next allocations.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // Worker threads allocate from the same heap, so what they decode and the main thread frees is reused.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void* allocateLargePageBlock(size_t bytes, bool askLargePages) {
#if defined(__linux__)
  // A mapping one large page longer than asked, cut down to an aligned run: only an aligned run of a
  // whole large page can be backed by one.
  size_t length = bytes + kLargePageBlockBytes;
  void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
  uintptr_t aligned = (start + kLargePageBlockBytes - 1) & ~(uintptr_t{kLargePageBlockBytes} - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  uintptr_t end = start + length;
  if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
  void* block = reinterpret_cast<void*>(aligned);
  // Only a hint: where large pages are off, the block is backed by small ones as any other memory.
  if (askLargePages) madvise(block, bytes, MADV_HUGEPAGE);
  return block;
#else
  (void)askLargePages;
  return ::operator new(bytes, std::align_val_t{kLargePageBlockBytes});
#endif
}
