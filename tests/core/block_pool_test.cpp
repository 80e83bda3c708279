// The save tree's block pool: blocks never overlap, freed ones come back by size class, threads share it safely.
#include "core/BlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Taken {
  unsigned char* at;
  size_t bytes;
};

TEST(BlockPool, BlocksOfEverySizeAreAlignedAndApart) {
  BlockPool pool;
  std::vector<Taken> taken;
  // Every size up to the largest class, twice, and a few beyond it (those come from the C++ allocator).
  for (int round = 0; round < 2; ++round)
    for (size_t bytes = 0; bytes <= BlockPool::kLargest + 64; bytes += (bytes < 64 ? 1 : 7))
      taken.push_back({static_cast<unsigned char*>(pool.allocate(bytes)), bytes});
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(taken[i].at) % 8, 0u) << taken[i].bytes;
    std::memset(taken[i].at, static_cast<int>(i & 0xFF), taken[i].bytes);
  }
  std::vector<Taken> byAddress = taken;
  std::sort(byAddress.begin(), byAddress.end(), [](const Taken& a, const Taken& b) { return a.at < b.at; });
  for (size_t i = 1; i < byAddress.size(); ++i)
    EXPECT_LE(byAddress[i - 1].at + byAddress[i - 1].bytes, byAddress[i].at) << "blocks overlap";
  for (size_t i = 0; i < taken.size(); ++i)
    for (size_t b = 0; b < taken[i].bytes; ++b) ASSERT_EQ(taken[i].at[b], i & 0xFF) << "block " << i << " was overwritten";
  for (const Taken& t : taken) pool.release(t.at, t.bytes);
  EXPECT_EQ(pool.reservedBytes() % (size_t{2} << 20), 0u);
  EXPECT_GT(pool.reservedBytes(), 0u);
}

TEST(BlockPool, AFreedBlockServesTheNextRequestOfItsClassOnly) {
  BlockPool pool;
  void* a = pool.allocate(44);  // the 48-byte class
  void* b = pool.allocate(100);
  pool.release(a, 44);
  void* other = pool.allocate(64);  // another class: fresh room, not a's block
  EXPECT_NE(other, a);
  EXPECT_EQ(pool.allocate(41), a);  // same class as 44: a's block again
  size_t reserved = pool.reservedBytes();
  // Freed and taken again many times over, a class needs no more room than its largest count at once.
  for (int i = 0; i < 100000; ++i) pool.release(pool.allocate(48), 48);
  EXPECT_EQ(pool.reservedBytes(), reserved);
  pool.release(b, 100);
  pool.release(other, 64);
  pool.release(nullptr, 16);  // nothing to give back
}

TEST(BlockPool, AFullPoolLendsFromTheCxxAllocatorAndTakesItsOwnBlocksBackOnly) {
  BlockPool pool(1);  // one 2 MiB block
  std::vector<void*> taken;
  // 3 MiB in 512-byte blocks: the first 2 MiB from the pool, the rest from the C++ allocator (had any of
  // those gone onto a free list instead of back, the leak check would say so).
  for (int i = 0; i < 6144; ++i) taken.push_back(pool.allocate(512));
  EXPECT_EQ(pool.reservedBytes(), size_t{2} << 20);
  for (void* block : taken) pool.release(block, 512);
  // The pool's own blocks came back to its list and are handed out again, before anything else.
  std::vector<void*> again;
  for (int i = 0; i < 4096; ++i) again.push_back(pool.allocate(512));
  std::sort(taken.begin(), taken.begin() + 4096);
  std::sort(again.begin(), again.end());
  EXPECT_TRUE(std::equal(again.begin(), again.end(), taken.begin()));
  for (void* block : again) pool.release(block, 512);
  EXPECT_EQ(pool.reservedBytes(), size_t{2} << 20);
}

#if defined(__linux__)
// The flags of the mapping that holds the address, as /proc/self/smaps lists them ("rd wr mr ... hg").
std::string blockPoolMappingFlags(const void* at) {
  std::ifstream maps("/proc/self/smaps");
  const auto address = reinterpret_cast<uintptr_t>(at);
  bool inside = false;
  std::string line;
  while (std::getline(maps, line)) {
    uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream range(line);
    if (line.find(':') > line.find(' ') && (range >> std::hex >> from >> dash >> to) && dash == '-') {
      inside = address >= from && address < to;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line.substr(8) + " ";
    }
  }
  return "";
}

TEST(BlockPool, TheFirstBlockIsOfOrdinaryPagesAndTheLaterOnesAskForLargePages) {
  BlockPool pool;
  // The first block, 2 MiB in 512-byte blocks, then one more that opens the second block.
  std::vector<void*> taken;
  for (int i = 0; i < 4097; ++i) taken.push_back(pool.allocate(512));
  ASSERT_EQ(pool.reservedBytes(), size_t{4} << 20);
  std::string first = blockPoolMappingFlags(taken.front());
  std::string second = blockPoolMappingFlags(taken.back());
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(first.find(" hg "), std::string::npos) << first;
  if (std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled")) {
    EXPECT_NE(second.find(" hg "), std::string::npos) << second;
  }
  for (void* block : taken) pool.release(block, 512);
}
#endif

TEST(BlockPool, ThreadsTakingAndFreeingAtOnceNeverShareABlock) {
  BlockPool pool;
  auto work = [&pool](unsigned char mark) {
    std::vector<unsigned char*> mine;
    for (int round = 0; round < 200; ++round) {
      for (size_t i = 0; i < 64; ++i) {
        size_t bytes = 16 + (i * 37) % 500;
        auto* at = static_cast<unsigned char*>(pool.allocate(bytes));
        std::memset(at, mark, bytes);
        mine.push_back(at);
      }
      for (size_t i = 0; i < mine.size(); ++i) {
        size_t bytes = 16 + (i * 37) % 500;
        for (size_t b = 0; b < bytes; b += 15) ASSERT_EQ(mine[i][b], mark) << "a block was handed out twice";
        pool.release(mine[i], bytes);
      }
      mine.clear();
    }
  };
  std::thread other(work, static_cast<unsigned char>(0xA5));
  work(0x5A);
  other.join();
}

}  // namespace
