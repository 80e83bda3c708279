// Tile benchmarks: step cost and walkability over every neighbour of a 46 x 66 floor, and temperature reads with 1% of tiles changing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "BenchFloor.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Spread.h"

// Replacing the global operator new counts every heap allocation in the program, including any
// made inside cost and canWalkInto. A size of 0 is raised to 1 so malloc still returns a distinct
// block.
void* operator new(size_t size) {
  benchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both delete forms are replaced so that every block from the malloc in operator new goes back
// through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed nanoseconds divided by the number of calls gives the average nanoseconds per call.
double nsSince(Clock::time_point start, double calls) {
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
}

}  // namespace

int main() {
  GlobalState state;
  GlobalState::setCurrent(&state);
  bench_floor::Floor floor;
  const TiledGrid& grid = floor.facility;
  // One ignored item, so that the lookup path is live as it is while a person walks through a door.
  floor.facility.ignoredItems[&floor.furniture.front()] = GridLocation{0, 0};

  // --- cost and canWalkInto over every neighbour of every tile -------------------------------------
  const int rounds = 200;
  // The results are summed into sink and printed at the end, so the timed calls have a visible
  // use.
  double sink = 0;
  long calls = 0;
  size_t allocationsBefore = benchAllocations.load();
  auto start = Clock::now();
  // 200 rounds over 46 x 66 tiles with 8 neighbours each make 200 * 3036 * 8 = 4,857,600 calls.
  // Edge tiles also ask about neighbours outside the floor.
  for (int r = 0; r < rounds; r++)
    for (int y = 0; y < bench_floor::kDepth; y++)
      for (int x = 0; x < bench_floor::kWidth; x++)
        for (int dx = -1; dx <= 1; dx++)
          for (int dy = -1; dy <= 1; dy++) {
            if (!dx && !dy) continue;
            sink += grid.cost({x, y}, {x + dx, y + dy});
            calls++;
          }
  double costNs = nsSince(start, static_cast<double>(calls));
  size_t costAllocations = benchAllocations.load() - allocationsBefore;

  long walkable = 0;
  allocationsBefore = benchAllocations.load();
  start = Clock::now();
  for (int r = 0; r < rounds; r++)
    for (int y = 0; y < bench_floor::kDepth; y++)
      for (int x = 0; x < bench_floor::kWidth; x++)
        for (int dx = -1; dx <= 1; dx++)
          for (int dy = -1; dy <= 1; dy++) {
            if (!dx && !dy) continue;
            walkable += grid.canWalkInto({x, y}, {x + dx, y + dy});
          }
  // Divides by the first loop's call count, which is equal because this loop visits the same
  // neighbours the same number of times.
  double walkNs = nsSince(start, static_cast<double>(calls));
  size_t walkAllocations = benchAllocations.load() - allocationsBefore;

  std::printf("floor %d x %d, %zu furniture items, %ld calls each\n", bench_floor::kWidth, bench_floor::kDepth,
              floor.furniture.size(), calls);
  std::printf("cost:        %6.2f ns per call, %zu heap allocations (target: 0 and under 20 ns)\n", costNs,
              costAllocations);
  std::printf("canWalkInto: %6.2f ns per call, %zu heap allocations\n", walkNs, walkAllocations);

  // --- 10^6 temperature reads, 1% of the tiles changing between full reads of the floor -------------
  std::vector<Tile>& tiles = floor.facility.allTiles();
  // Gives every tile four heat.set values before the first read, so reads start from filled data
  // rather than defaults.
  for (size_t i = 0; i < tiles.size(); i++)
    for (int s = 0; s < 4; s++) tiles[i].heat.set(static_cast<int>(i % 46), s, 0.5 * s + static_cast<double>(i % 7));
  const long reads = 1000000;
  // One percent of the tile list, rounded down, is changed before each full sweep of reads.
  const size_t changedPerRound = tiles.size() / 100;
  long done = 0;
  unsigned seed = 12345;
  uint64_t recomputedBefore = Spread::recomputations;
  double changeSeconds = 0;
  start = Clock::now();
  while (done < reads) {
    auto changeStart = Clock::now();
    for (size_t k = 0; k < changedPerRound; k++) {
      // A linear congruential step from a fixed seed, so every run changes the same tiles in the
      // same order. The low 8 bits are dropped before picking a tile.
      seed = seed * 1103515245u + 12345u;
      Tile& tile = tiles[(seed >> 8) % tiles.size()];
      tile.heat.set(1, 1, static_cast<double>(seed % 100) / 10.0);
    }
    // Time spent on the changes is summed separately and subtracted in readNs, so the per-read
    // figure counts only the reads.
    changeSeconds += std::chrono::duration<double>(Clock::now() - changeStart).count();
    for (const Tile& tile : tiles) {
      sink += tile.getTemperature(0.5, true);
      // The millionth read can fall partway through a sweep, so the loop stops there rather than
      // at a sweep's end.
      if (++done == reads) break;
    }
  }
  double totalNs = nsSince(start, static_cast<double>(reads));
  // For example, 40 ns per read overall with 5 s of changes over 10^6 reads gives 40 - 5 = 35 ns.
  double readNs = totalNs - changeSeconds * 1e9 / static_cast<double>(reads);
  std::printf("getTemperature: %6.2f ns per read (%ld reads, %llu sums recomputed, changes excluded; %.2f ns with them)\n",
              readNs, reads, static_cast<unsigned long long>(Spread::recomputations - recomputedBefore), totalNs);

  GlobalState::setCurrent(nullptr);
  std::printf("(checksum %.1f, walkable %ld)\n", sink, walkable);
  // Exits with 1 if either neighbour loop made any heap allocation, so a script can fail on it;
  // the timings do not affect the status.
  return costAllocations == 0 && walkAllocations == 0 ? 0 : 1;
}
