// Floor physics and save benchmarks: the heat drain of 100 racks of 12 PCs on a 46 x 66 floor, noise per change, save and load.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/PictureLookup.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"

namespace {

constexpr int kWidth = 46;
constexpr int kDepth = 66;
constexpr int kRacks = 100;
constexpr int kPCsPerRack = 12;
// Each frame's budget is passed to processHeatUpdate; the drain loop below repeats frames until
// the queue is empty.
constexpr uint32_t kFrameBudgetMs = 10;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// A part the catalogue does not know is left out of the PC, so a PC may hold fewer than five
// parts.
std::unique_ptr<Item> makePC(ObjectRegistry& catalogue) {
  auto pc = std::make_unique<Item>(catalogue.get("caseBlack"));
  for (const char* part : {"mboard-atx4-9-2", "cpu-7-12gen", "psu-700-80-18", "fanRed", "gpu-1060"})
    if (Object* type = catalogue.get(part)) pc->contents.push_back(std::make_unique<Item>(type));
  return pc;
}

}  // namespace

int main() {
  ObjectRegistry catalogue;
  catalogue.init(namesOnlyPictures());
  GlobalState state;
  state.datum = 1600000000.0;
  GlobalState::setCurrent(&state);
  Facility facility;
  facility.companyContext = companyContextSource(state);
  facility.setSize(kWidth, kDepth, 6);
  facility.addBuilding(0, 0, kWidth, kDepth, 1);
  Object* rackType = catalogue.get("rack2x1x45U");
  if (!rackType) {
    std::printf("no rack type in the catalogue\n");
    return 1;
  }
  {
    HeatDeferral deferral(facility.heatUpdater);
    int placed = 0;
    // The same layout as the task bench: 11 racks a row and 100 racks over 10 rows.
    for (int y = 1; y + 1 < kDepth && placed < kRacks; y += 3)
      for (int x = 1; x + 2 < kWidth && placed < kRacks; x += 4, placed++) {
        Item* rack = new Item(rackType);
        for (int i = 0; i < kPCsPerRack; i++) rack->contents.push_back(makePC(catalogue));
        rack->posX = static_cast<int16_t>(x);
        rack->posY = static_cast<int16_t>(y);
        rack->ori = static_cast<int16_t>(placed % 4);
        facility.items.push_back(rack);
        facility.setItemTiles(rack);
        rack->powerUp(true, true, state.datum);
        facility.recomputeHashRate(rack, true);
      }
  }
  size_t queued = facility.heatUpdater.count();
  auto start = Clock::now();
  // The clock rounds down to whole milliseconds: 9.7 ms elapsed reads as 9.
  TickClock ticks = [start] { return static_cast<uint32_t>(msSince(start)); };
  int frames = 0;
  double worst = 0;
  size_t mostTiles = 0;
  while (facility.heatUpdater.count() > 0) {
    size_t before = facility.heatUpdater.count();
    auto frame = Clock::now();
    facility.processHeatUpdate(kFrameBudgetMs, ticks);
    worst = std::max(worst, msSince(frame));
    // The min keeps the difference at 0 if the queue grew during a frame, instead of letting the
    // unsigned value wrap.
    mostTiles = std::max(mostTiles, before - std::min(before, facility.heatUpdater.count()));
    frames++;
  }
  double total = msSince(start);
  // Tiles per 10 ms are queued / total * 10: for example, 6,000 tiles drained in 30 ms gives
  // 2,000.
  std::printf("heat drain: %zu queued tiles, %d frames of %u ms, %.2f ms in all, worst frame %.2f ms, "
              "%.0f tiles per 10 ms (most in one frame %zu)\n",
              queued, frames, kFrameBudgetMs, total, worst, queued / total * 10, mostTiles);

  // Noise over the whole grid for one changed rack (heat only queued).
  Item* rack = facility.items.at(0);
  const int rounds = 200;
  auto noiseStart = Clock::now();
  {
    // While deferral is in scope, spreadHeatNoise only queues heat, so the timed loop measures the
    // noise work alone. The queue is emptied after the block.
    HeatDeferral deferral(facility.heatUpdater);
    for (int i = 0; i < rounds; i++) facility.spreadHeatNoise(rack, false);
  }
  std::printf("noise per item change: %.3f ms\n", msSince(noiseStart) / rounds);
  facility.processHeatUpdate(0, {});

  // Save, load and plain I/O of the same bytes: the first round (fresh pages from the system for all
  // three), then the fastest of the rounds (memory the allocator already holds, and the machine is shared).
  TypeKeys keys = buildTypeKeys(catalogue);
  const int saveRounds = 5;
  double firstSave = 0, firstLoad = 0, firstIo = 0;
  double saveMs = 1e30, loadMs = 1e30, ioMs = 1e30;
  std::string bytes;
  // The first of five rounds is kept separately. The other figures are the minimum over all
  // rounds, each taken separately for save, load and I/O.
  for (int round = 0; round < saveRounds; round++) {
    bytes.clear();
    auto saveStart = Clock::now();
    // The save node is owned here and released before the load timing starts, so freeing it is not
    // counted in either figure.
    std::unique_ptr<Storage> node(facility.save(keys));
    node->saveToMemory(bytes);
    double save = msSince(saveStart);
    node.reset();
    double load = 0;
    auto loadStart = Clock::now();
    {
      Storage loadedNode;
      loadedNode.loadFromMemory(bytes.data(), bytes.size(), "bench");
      Facility loaded;
      loaded.load(loadedNode, catalogue, nullptr);
      // The load time is taken inside the block, so destroying the loaded facility and node is
      // left out of it.
      load = msSince(loadStart);
    }
    std::string path = "/tmp/varnhollow_floor_bench.bin";
    auto ioStart = Clock::now();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    // The read buffer is sized to the saved bytes. The byte count from fread is not checked,
    // because only the time is used.
    std::string back(bytes.size(), '\0');
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      size_t got = std::fread(back.data(), 1, back.size(), f);
      (void)got;
      std::fclose(f);
    }
    double io = msSince(ioStart);
    std::remove(path.c_str());
    if (round == 0) {
      firstSave = save;
      firstLoad = load;
      firstIo = io;
    }
    saveMs = std::min(saveMs, save);
    loadMs = std::min(loadMs, load);
    ioMs = std::min(ioMs, io);
  }
  std::printf("facility save %.2f ms, load %.2f ms, %zu bytes; plain write+read of the same bytes %.2f ms\n",
              firstSave, firstLoad, bytes.size(), firstIo);
  std::printf("fastest of %d rounds: facility save %.2f ms, load %.2f ms; plain write+read %.2f ms\n", saveRounds,
              saveMs, loadMs, ioMs);
  GlobalState::setCurrent(nullptr);
  return 0;
}
