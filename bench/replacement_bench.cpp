// Bulk hardware replacement on the reference company: the count after a click, a run over every GPU of the ten
// halls in 5 ms frames, and garage lookups with 100 and 10,000 items of a type beside the plain section walk.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/mods/ModLoader.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/GlobalState.h"
#include "objects/items/Item.h"
#include "objects/shop/GarageIndex.h"
#include "objects/shop/HardwareReplacement.h"
#include "objects/shop/Shop.h"
#include "objects/world/World.h"
#include "core/Paths.h"
#include "support/ReferenceCompany.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

uint32_t tickMs() {
  static const Clock::time_point origin = Clock::now();
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - origin).count());
}

// Microseconds a lookup and removal of one item costs in a garage of n items of the type: with the index, and
// with the section walk; the fastest of the rounds (the machine is shared).
void garageLookups(ObjectRegistry& registry, int n) {
  Object* gpu = registry.get("gpu-1070");
  const int taken = std::min(n, 100);
  double indexed = 1e9, walked = 1e9;
  for (int round = 0; round < 5; round++) {
    for (int mode = 0; mode < 2; mode++) {
      Shop garage(true);
      for (int i = 0; i < n; i++) garage.addItem(std::make_unique<Item>(gpu), false);
      GarageIndex index;
      index.build(garage, 1.0);
      const Clock::time_point start = Clock::now();
      for (int i = 0; i < taken; i++) {
        Item* found = mode == 0 ? index.find(*gpu, nullptr) : garage.findItemForReplacement(*gpu, registry, 1.0);
        if (mode == 0) index.removed(found);
        garage.removeItem(found);
      }
      const double us = msSince(start) * 1000.0 / taken;
      (mode == 0 ? indexed : walked) = std::min(mode == 0 ? indexed : walked, us);
    }
  }
  std::printf("garage of %6d: lookup and removal %.3f us indexed, %.3f us by the section walk\n", n, indexed, walked);
}

}  // namespace

int main() {
  char pattern[] = "/tmp/varnhollow-replace-bench-XXXXXX";
  const char* home = mkdtemp(pattern);
  if (!home) return 1;
  setenv("XDG_DATA_HOME", home, 1);
  forgetUserDir();
  ModLoader loader;
  auto world = std::make_unique<World>(reference_company::kSeed);
  world->modLoaderForTests = &loader;
  world->init(nullptr, nullptr);
  std::string error;
  if (!reference_company::build(*world, &error)) {
    std::printf("cannot build the reference company: %s\n", error.c_str());
    return 1;
  }
  GlobalState& company = world->globalState;
  company.finance.usd = 1e9;
  Item oldCard(world->registry.get("gpu-1060"));
  Item newCard(world->registry.get("gpu-1070"));
  oldCard.price = 300;
  newCard.price = 400;
  HardwareReplacementInfo info;
  info.itemToReplace = &oldCard;
  info.replacement = &newCard;
  info.allFacilities = true;
  WindowContext windows = world->windowContext();
  ReplacementContext run = windows.host.replacementContext();

  // The count after a click, every facility in scope: the first builds the index, the later ones use it.
  Clock::time_point start = Clock::now();
  updateHardwareReplacementInfo(info, run);
  const double first = msSince(start);
  const int clicks = 50;
  start = Clock::now();
  for (int i = 0; i < clicks; i++) updateHardwareReplacementInfo(info, run);
  const double later = msSince(start) / clicks;
  HardwareReplacementInfo walked = info;
  start = Clock::now();
  countReplacementByWalk(walked, run);
  const double walk = msSince(start);
  std::printf("count, all %zu facilities, %d matched: first click %.2f ms (index built), later clicks %.3f ms, the "
              "plain walk %.2f ms (target under 5 ms)\n",
              company.buildings.facilities.size(), info.matched, first, later, walk);

  // Every GPU of the ten halls, in frames of 5 ms.
  if (!startReplacement(info, run).empty()) return 1;
  std::vector<double> frames;
  long steps = 0;
  double slowestStep = 0;
  start = Clock::now();
  while (info.state == 1) {
    const Clock::time_point frame = Clock::now();
    const uint32_t frameTicks = tickMs();
    int taken = 0;
    // The driver's own loop, with the slowest single step noted beside it.
    while (info.state == 1) {
      const Clock::time_point step = Clock::now();
      replaceHardwareStep(info, run);
      slowestStep = std::max(slowestStep, msSince(step));
      taken += 1;
      if (tickMs() - frameTicks > 5) break;
    }
    steps += taken;
    frames.push_back(msSince(frame));
  }
  const double total = msSince(start);
  const double worst = *std::max_element(frames.begin(), frames.end());
  std::printf("run: %d replaced, %ld steps in %zu frames, %.0f steps a second, worst frame %.2f ms, slowest step "
              "%.3f ms (target 5 ms plus one step)\n",
              info.replaced, steps, frames.size(), steps / (total / 1000.0), worst, slowestStep);

  garageLookups(world->registry, 100);
  garageLookups(world->registry, 10000);
  world.reset();
  std::filesystem::remove_all(home);
  return 0;
}
