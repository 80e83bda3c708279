// Item benchmarks: hash rate and power of a rack of twelve full PCs, and saving and loading 10k items.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/GlobalState.h"
#include "objects/items/Item.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Makes an item of the registry type named by key and appends it to parent's contents; the parent
// owns it and the returned pointer stays valid while it does.
Item* part(ObjectRegistry& registry, Item& parent, const char* key) {
  return parent.contents.push_back(std::make_unique<Item>(registry.get(key)));
}

// Case, board, CPU, two RAM modules, two GPUs, drive, power supply, fan: ten items, CPU and GPUs mining.
Item* fullPC(ObjectRegistry& registry) {
  // The caller owns the returned PC: main wraps it in a unique_ptr.
  Item* pc = new Item(registry.get("caseBlack"));
  pc->name = "PC";
  Item* board = part(registry, *pc, "mboard-atx4-9-2");
  // The CPU mines BTC and both GPUs mine ETH, so the hash rate has two coins.
  part(registry, *board, "cpu-7-12gen")->mining.miningTarget = "BTC";
  part(registry, *board, "ram-ddr4-16gb");
  part(registry, *board, "ram-ddr4-16gb");
  part(registry, *board, "gpu-1060")->mining.miningTarget = "ETH";
  part(registry, *board, "gpu-1060")->mining.miningTarget = "ETH";
  Item* drive = part(registry, *pc, "hdd-2TB");
  drive->customData["os"] = "LinuxOS";
  drive->customData["boot"] = "1";
  drive->backlog.set(3, 10);
  drive->backlog.entries[0].spent = 10;
  part(registry, *pc, "psu-700-80-18");
  part(registry, *pc, "fanRed");
  return pc;
}

}  // namespace

int main() {
  ObjectRegistry registry;
  registry.init(namesOnlyPictures());
  GlobalState state;
  // A fixed datum, passed to powerUp and canPowerUpPC, so each run starts from the same time.
  state.datum = 1600000000.0;
  // The market starts with the built-in coins, BTC (SHA-256d) and ETH (Ethash) among them.
  GlobalState::setCurrent(&state);

  // A rack of twelve full PCs placed by the rack search, all switched on.
  std::unique_ptr<Item> rack(new Item(registry.get("rack2x1x45U")));
  // On a refused place the reason is printed and the run ends with status 1.
  for (int i = 0; i < 12; i++) {
    Item* pc = fullPC(registry);
    PlacementCheck check = rack->findRackSpace(pc->object, nullptr);
    if (!check.allowed) {
      std::printf("rack full after %d PCs: %s\n", i, check.reason.c_str());
      return 1;
    }
    pc->posX = check.posX;
    pc->posH = check.posH;
    // Ownership passes to the rack at the place the search found.
    rack->contents.push_back(std::unique_ptr<Item>(pc));
  }
  rack->powerUp(true, true, state.datum);

  const int calls = 20000;
  // Maps a coin name to its algorithm through the market, as computeTotalHashRate needs.
  const CoinAlgorithmLookup algorithms = [&state](const std::string& coin) { return state.coinMarket.getAlgoForCoin(coin); };
  Mining facility;
  auto start = Clock::now();
  for (int i = 0; i < calls; i++) {
    // Reset before every call, so the printed totals are those of one call rather than a sum.
    facility.reset();
    rack->computeTotalHashRate(&facility, algorithms);
  }
  double hashSeconds = secondsSince(start);
  std::printf("rack of 12 PCs (%d items): computeTotalHashRate %.2f us/call; BTC %.6g TH/s, ETH %.6g TH/s, %.3f kW\n",
              rack->getChildrenCount() + 1, hashSeconds / calls * 1e6, facility.hashRateCoinTHs["BTC"],
              facility.hashRateCoinTHs["ETH"], facility.kWafterPER);

  long long watts = 0;
  start = Clock::now();
  // The sum over all calls divided by calls gives one call's watts; long long leaves room for
  // 20000 sums.
  for (int i = 0; i < calls; i++) watts += rack->maxPowerNeedW();
  double powerSeconds = secondsSince(start);
  std::printf("rack of 12 PCs: maxPowerNeedW %.2f us/call (%lld W)\n", powerSeconds / calls * 1e6, watts / calls);

  std::string reasons;
  start = Clock::now();
  for (int i = 0; i < calls; i++)
    for (Item* pc : rack->contents) reasons += pc->canPowerUpPC(state.datum);
  double startSeconds = secondsSince(start);
  std::printf("rack of 12 PCs: canPowerUpPC of all twelve %.2f us/call (%s)\n", startSeconds / calls * 1e6,
              reasons.empty() ? "all start" : "refused");

  // 1000 PCs of ten items each: 10k items in a facility list, saved, written, read and rebuilt.
  std::vector<std::unique_ptr<Item>> floor;
  for (int i = 0; i < 1000; i++) {
    floor.emplace_back(fullPC(registry));
    // Forty PCs a row: e.g. i=41 is placed at posX 1, posY 1.
    floor.back()->posX = static_cast<int16_t>(i % 40);
    floor.back()->posY = static_cast<int16_t>(i / 40);
  }
  // Built once, outside the timed rounds, and used by every save.
  TypeKeys keys = buildTypeKeys(registry);
  const int rounds = 5;
  double saveSeconds = 0, writeSeconds = 0, readSeconds = 0, buildSeconds = 0;
  size_t bytesSize = 0;
  int loadedItems = 0;
  for (int round = 0; round < rounds; round++) {
    start = Clock::now();
    // A fresh root each round, so the rounds do not add to one tree.
    Storage root;
    Storage* list = root.getObject("items", true);
    for (const auto& item : floor) list->items.push_back(item->save(false, keys));
    saveSeconds += secondsSince(start);

    start = Clock::now();
    std::string bytes;
    root.saveToMemory(bytes);
    writeSeconds += secondsSince(start);
    bytesSize = bytes.size();

    start = Clock::now();
    Storage loadedRoot;
    loadedRoot.loadFromMemory(bytes.data(), bytes.size(), "bench");
    readSeconds += secondsSince(start);

    start = Clock::now();
    std::vector<std::unique_ptr<Item>> loaded;
    // Each saved node is rebuilt into an item owned by loaded.
    for (Storage* node : loadedRoot.getObject("items")->items) loaded.emplace_back(new Item(*node, registry));
    buildSeconds += secondsSince(start);
    loadedItems = 0;
    // Each PC counts itself plus nine children (board, drive, power supply and fan under the case;
    // CPU, two RAM modules and two GPUs under the board), ten items each.
    for (const auto& item : loaded) loadedItems += 1 + item->getChildrenCount();
  }
  std::printf("10k-item tree (%d items loaded, %zu bytes): Item::save %.1f ms, write %.1f ms, read %.1f ms, "
              "Item from node %.1f ms; save+load total %.1f ms\n",
              loadedItems, bytesSize, saveSeconds / rounds * 1e3, writeSeconds / rounds * 1e3,
              readSeconds / rounds * 1e3, buildSeconds / rounds * 1e3,
              (saveSeconds + writeSeconds + readSeconds + buildSeconds) / rounds * 1e3);
  // Clears the current state before state is destroyed at the end of main.
  GlobalState::setCurrent(nullptr);
  return 0;
}
