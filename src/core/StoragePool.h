// The save tree's memory: nodes and their small blocks, carved by size from large blocks kept for reuse.
#pragma once

#include <cstddef>

// A loaded company is a tree of about two hundred thousand nodes, each with a few small blocks (its
// values, its named children, its list). Taken one by one from the C allocator, each costs a header and
// lands on fresh pages that fault in one by one; building or loading such a tree spent most of its time
// there. One BlockPool serves every tree: small blocks from large blocks backed by large pages, by size
// class, and freed blocks kept for the next tree (the month's autosave reuses what the load took).
// Nothing is ever given back to the system.
//
// Any thread may allocate and free (an autosave's worker frees its tree). Under AddressSanitizer every
// block goes to the C++ allocator, so the sanitizer keeps seeing each one (BlockPool has its own tests).
namespace storage_pool {

// Room for bytes; the same size must be handed back to release.
void* allocate(size_t bytes);
void release(void* block, size_t bytes);

// Bytes the pool holds (in use and free), for the benches.
size_t reservedBytes();

// The allocator interface of CompactVector.
struct Blocks {
  static void* allocate(size_t bytes) { return storage_pool::allocate(bytes); }
  static void release(void* block, size_t bytes) { storage_pool::release(block, bytes); }
};

}  // namespace storage_pool
