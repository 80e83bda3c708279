// The real-estate window's first opening in a new game: the 37 to 40 offered buildings generated and the window
// opened, timed and counted in allocated bytes, over fresh markets (the target is one 16 ms frame).
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/Random.h"
#include "objects/company/RealEstateMarket.h"
#include "objects/facility/Facility.h"
#include "objects/world/World.h"

namespace {

// Every byte operator new has handed out, counted by malloc_usable_size so the allocator's
// rounding is included; it only grows.
std::atomic<long long> allocatedBytes{0};
// Bytes handed out and not yet freed, so its change across one opening is what that opening leaves
// allocated.
std::atomic<long long> liveBytes{0};

}  // namespace

// Replaces the global operator new so that plain new is counted; a zero-byte request asks malloc
// for one byte so a distinct pointer comes back.
void* operator new(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const long long n = static_cast<long long>(malloc_usable_size(p));
  allocatedBytes.fetch_add(n, std::memory_order_relaxed);
  liveBytes.fetch_add(n, std::memory_order_relaxed);
  return p;
}
// Subtracts the same usable size that new added, so liveBytes comes back to its start once
// everything allocated is freed; null is skipped.
void operator delete(void* p) noexcept {
  if (p) liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
// The sized form ignores the size and goes through the unsized delete, so both forms subtract the
// usable size.
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
  int rounds = 30;
  // A --rounds value below 1, or one that is not a number, gives one round.
  for (int i = 1; i + 1 < argc; i++)
    if (std::string(argv[i]) == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
  World world(20101u);
  world.init(nullptr, nullptr);
  for (auto& button : world.scenarioSelector.scenarios.buttons)
    if (button->region.id == regionNorthAmerica) world.startNewScenario(*button);
  world.preferencesUI.close();
  std::vector<double> ms;
  std::vector<long long> bytes;
  std::vector<long long> kept;
  size_t offers = 0;
  for (int r = 0; r < rounds; r++) {
    // Emptying the offers and closing the window turns the next show into a first opening that
    // generates a new market.
    world.globalState.buildings.realEstateOffers.clear();
    world.realEstateUI.close();
    // Seeding with 1000 + r gives each round its own market and the same markets on every run.
    gRandom = MersenneTwister(static_cast<uint32_t>(1000 + r));
    const long long allocated = allocatedBytes.load();
    const long long live = liveBytes.load();
    const Clock::time_point start = Clock::now();
    world.realEstateUI.show(&world.globalState, world.assets, SDL_Point{640, 360}, world.registry);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    bytes.push_back(allocatedBytes.load() - allocated);
    kept.push_back(liveBytes.load() - live);
    offers = world.globalState.buildings.realEstateOffers.size();
  }
  // With 30 rounds the median is index 15 and p90 is index 27 of the sorted figures.
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  std::sort(bytes.begin(), bytes.end());
  std::sort(kept.begin(), kept.end());
  std::printf("first opening of the real-estate window (%d fresh markets, the last with %zu offers)\n", rounds, offers);
  std::printf("  ms: median %.3f, p90 %.3f, max %.3f (target: under 16)\n", sorted[sorted.size() / 2],
              sorted[sorted.size() * 9 / 10], sorted.back());
  std::printf("  bytes allocated: median %lld (%.1f KiB), max %lld\n", bytes[bytes.size() / 2], bytes[bytes.size() / 2] / 1024.0,
              bytes.back());
  std::printf("  bytes kept by the market: median %lld (%.1f KiB)\n", kept[kept.size() / 2], kept[kept.size() / 2] / 1024.0);
  return 0;
}
