// The C allocator's start-up tuning: freed big blocks stay with the process for the next allocations.
#pragma once

#include <cstddef>

// Start-up decodes images and sounds into big buffers and frees them right after the upload. By default
// each such buffer is a fresh mapping of the system's pages, and touching them costs one page fault per
// page; kept in the heap instead, the buffers that come next (glyph pages, textures, sound data) reuse
// pages already in place. All threads share one heap, so a buffer a worker decoded is reused alike.
// Safe to call more than once; does nothing where the C library has no such settings.
void keepFreedBlocksForReuse();

// A block of `bytes` (a multiple of kLargePageBlockBytes) that stays with the process to its end, aligned
// to kLargePageBlockBytes and backed by the system's large pages where it has them (one page fault then maps what would
// otherwise take hundreds). Without askLargePages it is backed by ordinary pages: the first touch of a large
// page can wait milliseconds while the system frees room for one, which a small tree is not worth.
// Throws std::bad_alloc when the system has no memory left.
inline constexpr size_t kLargePageBlockBytes = size_t{2} << 20;
void* allocateLargePageBlock(size_t bytes, bool askLargePages = true);
