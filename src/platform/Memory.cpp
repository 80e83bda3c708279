// The C allocator's start-up tuning on glibc: big blocks from the heap, freed memory kept, one shared heap.
#include "platform/Memory.h"

// Any C library header defines __GLIBC__ on glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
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
