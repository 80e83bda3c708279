// Persons at work: 50 people on a 46 x 66 floor with 1,200 PCs in racks, one game day at speed 28800 in 16 ms frames;
// with --route, the load and save of one person's saved route through every tile of a 256 x 256 floor; with --crowd,
// the load and first frames of 8,000 people on such a floor.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/catalogue/PictureLookup.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"

namespace {

constexpr int kWidth = 46;
constexpr int kDepth = 66;
constexpr int kRacks = 100;
constexpr int kPCsPerRack = 12;
constexpr int kPersons = 50;
constexpr int kDesks = 24;
constexpr int kBeds = 12;
constexpr double kSpeed = 28800;
constexpr double kFrameSeconds = 0.016;
constexpr double kDay = 86400;
// Every third PC waits for its operating system to be installed (an hour of work).
constexpr int kInstallEvery = 3;
constexpr double kInstallWork = 3600;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// This thread's processor time in milliseconds: on a shared machine it leaves out the time others ran.
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::unique_ptr<Item> makePC(ObjectRegistry& catalogue, bool withSystem) {
  auto pc = std::make_unique<Item>(catalogue.get("caseBlack"));
  for (const char* part : {"mboard-atx4-9-2", "cpu-7-12gen", "psu-700-80-18", "fanRed", "gpu-1060", "hdd-2TB"})
    if (Object* type = catalogue.get(part)) pc->contents.push_back(std::make_unique<Item>(type));
  if (withSystem)
    for (Item* part : pc->contents)
      if (part->type() && part->type()->type == itHDD) {
        part->customData["os"] = "LinuxOS";
        part->customData["boot"] = "1";
      }
  return pc;
}

Item* place(Facility& facility, Object* type, int x, int y, int ori = 0) {
  Item* item = new Item(type);
  item->posX = static_cast<int16_t>(x);
  item->posY = static_cast<int16_t>(y);
  item->ori = static_cast<int16_t>(ori);
  facility.items.push_back(item);
  facility.setItemTiles(item);
  return item;
}

// One person's saved route through every tile of a 256 x 256 floor (65,536 links, as many as the floor has tiles),
// at home so that it keeps it: the save tree's read, the facility's load and its save again, beside the same
// facility saved without the route and with the route 30 times over (refused); the best of five rounds each.
int routeBench(ObjectRegistry& catalogue) {
  constexpr int kSide = 256;
  constexpr int kRounds = 5;
  GlobalState state(4242u);
  GlobalState::setCurrent(&state);
  state.datum = 1590969600.0 + 8 * 3600;
  Facility& hall = *state.addFacility();
  hall.building.name = "Hall";
  hall.setSize(kSide, kSide, 6);
  hall.addBuilding(0, 0, kSide, kSide, 3);
  auto founder = std::make_unique<Person>(personFounder, makeSimContext(state));
  founder->name = "Founder";
  founder->walkTarget = GridLocation{kSide - 1, 0};
  founder->stayHomeUntil = state.datum + 20 * 3600;
  hall.addPerson(std::move(founder));
  const TypeKeys keys = buildTypeKeys(catalogue);
  std::string plainBytes, routeBytes;
  hall.save(keys)->saveToMemory(plainBytes);
  std::unique_ptr<Storage> withRoute = hall.save(keys);
  // Column by column, down and up in turn, from (0, 0) to (255, 0), then the target's own link.
  auto route = std::make_unique<Storage>();
  GridLocation at{0, 0};
  auto link = [&route](GridLocation from, GridLocation to) {
    Storage* node = route->items.add();
    node->setInt("x", from.x);
    node->setInt("y", from.y);
    node->setInt("toX", to.x);
    node->setInt("toY", to.y);
  };
  for (int x = 0; x < kSide; x++)
    for (int i = 0; i < kSide; i++) {
      const GridLocation tile{x, x % 2 == 0 ? i : kSide - 1 - i};
      if (tile != at) link(at, tile);
      at = tile;
    }
  link(at, GridLocation{at.x, at.y + 1});
  const size_t links = route->items.size();
  // The same links 30 times over: more than the floor has tiles, refused as it loads.
  std::string repeatedBytes;
  {
    auto repeated = std::make_unique<Storage>();
    for (int i = 0; i < 30; i++)
      for (size_t j = 0; j < links; j++) repeated->items.add()->values = route->items[j]->values;
    std::unique_ptr<Storage> withRepeated = hall.save(keys);
    withRepeated->getObject(std::string_view("people"))->items[0]->setObject("route", std::move(repeated));
    withRepeated->saveToMemory(repeatedBytes);
  }
  withRoute->getObject(std::string_view("people"))->items[0]->setObject("route", std::move(route));
  withRoute->saveToMemory(routeBytes);

  const SimContext context = makeSimContext(state);
  struct Figures {
    double readMs = 1e300, loadMs = 1e300, saveMs = 1e300;
    size_t routeLinks = 0, savedLinks = 0;
  };
  auto measure = [&](const std::string& bytes) {
    Figures best;
    for (int round = 0; round < kRounds; round++) {
      Storage node;
      auto start = Clock::now();
      if (!node.loadFromMemory(bytes.data(), bytes.size(), "bench")) std::abort();
      best.readMs = std::min(best.readMs, msSince(start));
      Facility loaded;
      start = Clock::now();
      loaded.load(node, catalogue, nullptr, &context);
      best.loadMs = std::min(best.loadMs, msSince(start));
      best.routeLinks = loaded.people.front()->path.size();
      start = Clock::now();
      std::unique_ptr<Storage> saved = loaded.save(keys);
      best.saveMs = std::min(best.saveMs, msSince(start));
      const Storage* savedRoute = saved->getObject(std::string_view("people"))->items[0]->getObject(std::string_view("route"));
      best.savedLinks = savedRoute ? savedRoute->items.size() : 0;
    }
    return best;
  };
  const Figures plain = measure(plainBytes), withLinks = measure(routeBytes), refused = measure(repeatedBytes);
  std::printf("route bench: a %d x %d floor, one person at home with a saved route of %zu links; best of %d\n", kSide,
              kSide, links, kRounds);
  std::printf("save without the route: %zu bytes, tree read %.1f ms, facility load %.1f ms, save %.1f ms\n",
              plainBytes.size(), plain.readMs, plain.loadMs, plain.saveMs);
  std::printf("save with the route: %zu bytes, tree read %.1f ms, facility load %.1f ms (%zu links kept), save %.1f ms "
              "(%zu links written)\n",
              routeBytes.size(), withLinks.readMs, withLinks.loadMs, withLinks.routeLinks, withLinks.saveMs,
              withLinks.savedLinks);
  std::printf("the route 30 times over: %zu bytes, tree read %.1f ms, facility load %.1f ms (refused: %zu links kept)\n",
              repeatedBytes.size(), refused.readMs, refused.loadMs, refused.routeLinks);
  GlobalState::setCurrent(nullptr);
  return 0;
}

// The crowd of a large save: 8,000 employees on a 256 x 256 floor with a door at its west wall, saved at 20:00
// (after their shift) on their way home, each with a saved route of one link to its west neighbour, or with none.
constexpr int kCrowdSide = 256;
constexpr int kCrowd = 8000;
constexpr double kCrowdSavedAt = 1590969600.0 + 20 * 3600;  // a Monday, 20:00 UTC

// Writes the crowd's facility save to the file.
int crowdSave(ObjectRegistry& catalogue, const std::string& path, bool routes) {
  GlobalState state(4242u);
  GlobalState::setCurrent(&state);
  state.datum = kCrowdSavedAt;
  Facility& hall = *state.addFacility();
  hall.building.name = "Hall";
  hall.setSize(kCrowdSide, kCrowdSide, 6);
  hall.addBuilding(0, 0, kCrowdSide, kCrowdSide, 3);
  const GridLocation exit{0, kCrowdSide / 2};
  place(hall, catalogue.get("doorGlass"), exit.x, exit.y, 1);
  for (int i = 0; i < kCrowd; i++) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(state));
    person->name = "Person " + std::to_string(i);
    person->shift = 1;  // 9:00 to 17:00
    person->x = 40 + (i % 100) * 2;
    person->y = 20 + (i / 100) * 2;
    person->walkTarget = exit;
    hall.addPerson(std::move(person));
  }
  std::unique_ptr<Storage> node = hall.save(buildTypeKeys(catalogue));
  if (routes)
    for (Storage* person : node->getObject(std::string_view("people"))->items) {
      auto route = std::make_unique<Storage>();
      Storage* link = route->items.add();
      link->setInt("x", person->getInt("x", -1));
      link->setInt("y", person->getInt("y", -1));
      link->setInt("toX", person->getInt("x", -1) - 1);
      link->setInt("toY", person->getInt("y", -1));
      person->setObject("route", std::move(route));
    }
  const bool saved = node->saveToFile(path, false);
  std::printf("crowd save: %d people on a %d x %d floor, %s; %s\n", kCrowd, kCrowdSide, kCrowdSide,
              routes ? "each with a saved route of one link" : "no saved routes", saved ? path.c_str() : "NOT WRITTEN");
  GlobalState::setCurrent(nullptr);
  return saved ? 0 : 1;
}

// Reads the crowd's save, loads the facility and runs its first frames at speed 28800 (the peak memory is
// /usr/bin/time -v's figure of this process); with untilHome it runs on until nobody waits for a route search, then
// until everyone is at home. With recount the tiles count the people standing on them after every frame, as the world
// screen does for the floor it shows; else the counts only grow by the routes planned.
int crowdRun(ObjectRegistry& catalogue, const std::string& path, size_t frames, bool untilHome, bool recount) {
  GlobalState state(4242u);
  GlobalState::setCurrent(&state);
  state.datum = kCrowdSavedAt;
  state.clock.speed = kSpeed;
  Storage node;
  auto start = Clock::now();
  if (!node.loadFile(path, true)) return 1;
  const double readMs = msSince(start);
  Facility& hall = *state.addFacility();
  const SimContext context = makeSimContext(state);
  start = Clock::now();
  hall.load(node, catalogue, nullptr, &context);
  const double loadMs = msSince(start);
  node.clear();
  size_t links = 0;
  for (const auto& person : hall.people) links += person->path.size();
  std::printf("crowd load: %zu people, tree read %.0f ms, facility load %.0f ms, %zu route links kept\n",
              hall.people.size(), readMs, loadMs, links);
  PersonStepTimers timers;
  gPersonStepTimers = &timers;
  auto waiting = [&hall] {
    size_t count = 0;
    for (const auto& person : hall.people) count += person->routeSearchTurn != 0;
    return count;
  };
  auto atHome = [&hall, &state] {
    size_t count = 0;
    for (const auto& person : hall.people) count += person->stayHomeUntil > state.datum;
    return count;
  };
  auto markPersonTiles = [&hall, recount]() {
    if (!recount) return;
    for (Tile& tile : hall.allTiles()) tile.personCount = 0;
    for (const auto& person : hall.people)
      if (Tile* tile = hall.getTileAt(person->tile().x, person->tile().y)) tile->personCount++;
  };
  for (size_t frame = 0; frame < frames; frame++) {
    const long searches = timers.pathSearches;
    const double searchMs = timers.pathSearchMs;
    start = Clock::now();
    state.update(kFrameSeconds);
    const double ms = msSince(start);
    markPersonTiles();
    links = 0;
    for (const auto& person : hall.people) links += person->path.size();
    std::printf("frame %zu: %.0f ms, %ld path searches in %.0f ms (%zu tiles), %zu route links kept, %zu waiting for "
                "a search, %zu at home\n",
                frame + 1, ms, timers.pathSearches - searches, timers.pathSearchMs - searchMs,
                hall.routeSearches.spentThisFrame(), links, waiting(), atHome());
  }
  // Where everyone is and where it goes: a change that only saves memory or time keeps this figure.
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](uint64_t value) {
    for (int i = 0; i < 8; i++) hash = (hash ^ ((value >> (8 * i)) & 0xff)) * 1099511628211ull;
  };
  for (const auto& person : hall.people) {
    mix(std::bit_cast<uint64_t>(person->x));
    mix(std::bit_cast<uint64_t>(person->y));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(person->walkTarget.x)) << 32 | static_cast<uint32_t>(person->walkTarget.y));
    mix(std::bit_cast<uint64_t>(person->stayHomeUntil));
  }
  std::printf("state after the frames: %016llx\n", static_cast<unsigned long long>(hash));
  if (untilHome) {
    // The frames run on, in runs of the same figures: until the line for route searches is empty, then until
    // everyone is at home (at most a game day).
    struct Run {
      size_t frames = 0;
      double ms = 0, slowestMs = 0;
      size_t slowestTiles = 0;
    };
    auto runWhile = [&](auto going, size_t maxFrames) {
      Run run;
      while (going() && run.frames < maxFrames) {
        start = Clock::now();
        state.update(kFrameSeconds);
        const double ms = msSince(start);
        markPersonTiles();
        run.frames++;
        run.ms += ms;
        run.slowestMs = std::max(run.slowestMs, ms);
        run.slowestTiles = std::max(run.slowestTiles, hall.routeSearches.spentThisFrame());
      }
      return run;
    };
    const long searchesBefore = timers.pathSearches;
    const Run routed = runWhile([&] { return waiting() != 0; }, 100000);
    std::printf("nobody waits for a route search after %zu more frames: %.0f ms in all, the slowest %.0f ms, at most %zu "
                "tiles searched in a frame, %ld path searches; %zu at home\n",
                routed.frames, routed.ms, routed.slowestMs, routed.slowestTiles, timers.pathSearches - searchesBefore,
                atHome());
    const Run home = runWhile([&] { return atHome() != hall.people.size(); }, static_cast<size_t>(kDay / (kSpeed * kFrameSeconds)));
    std::printf("everyone at home after %zu more frames: %.0f ms in all, the slowest %.0f ms; %zu at home\n", home.frames,
                home.ms, home.slowestMs, atHome());
  }
  gPersonStepTimers = nullptr;
  GlobalState::setCurrent(nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // --days N runs N game days instead of one; --frames N stops after N frames (for a profiler); --route times a
  // long saved route's load and save instead.
  int days = 1;
  size_t frameLimit = SIZE_MAX;
  // --crowd-save FILE [--no-routes] writes the crowd's save; --crowd FILE [--frames N] [--until-home] [--recount]
  // loads it and runs N frames (3 unless given), then on until everyone has searched its route and is at home.
  std::string crowdPath;
  bool crowdSaving = false, crowdRoutes = true, untilHome = false, recount = false;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--route") {
      ObjectRegistry catalogue;
      catalogue.init(namesOnlyPictures());
      return routeBench(catalogue);
    }
    if ((arg == "--crowd" || arg == "--crowd-save") && i + 1 < argc) {
      crowdSaving = arg == "--crowd-save";
      crowdPath = argv[i + 1];
    }
    if (arg == "--no-routes") crowdRoutes = false;
    if (arg == "--until-home") untilHome = true;
    if (arg == "--recount") recount = true;
  }
  for (int i = 1; i + 1 < argc; i++) {
    if (std::string(argv[i]) == "--days") days = std::max(1, std::atoi(argv[i + 1]));
    if (std::string(argv[i]) == "--frames") frameLimit = static_cast<size_t>(std::max(1, std::atoi(argv[i + 1])));
  }
  if (!crowdPath.empty()) {
    ObjectRegistry catalogue;
    catalogue.init(namesOnlyPictures());
    if (crowdSaving) return crowdSave(catalogue, crowdPath, crowdRoutes);
    return crowdRun(catalogue, crowdPath, frameLimit == SIZE_MAX ? 3 : frameLimit, untilHome, recount);
  }

  ObjectRegistry catalogue;
  catalogue.init(namesOnlyPictures());
  GlobalState state(4242u);
  GlobalState::setCurrent(&state);
  state.datum = 1590969600.0 + 8 * 3600;  // a Monday, 08:00 UTC
  state.clock.speed = kSpeed;
  Facility& facility = *state.addFacility();
  facility.building.name = "Bench";
  facility.setSize(kWidth, kDepth, 6);
  facility.addBuilding(0, 0, kWidth, kDepth, 3);
  place(facility, catalogue.get("doorGlass"), 0, kDepth / 2, 1);

  // Racks in rows over the upper two thirds, desks and beds below, aisles between them.
  int jobs = 0;
  int placed = 0;
  {
    HeatDeferral deferral(facility.heatUpdater);
    for (int y = 2; y < 44 && placed < kRacks; y += 4)
      for (int x = 3; x + 2 < kWidth && placed < kRacks; x += 4, placed++) {
        Item* rack = place(facility, catalogue.get("rack2x1x45U"), x, y);
        for (int i = 0; i < kPCsPerRack; i++) {
          bool install = (placed * kPCsPerRack + i) % kInstallEvery == 0;
          Item* pc = rack->contents.push_back(makePC(catalogue, !install));
          if (install) {
            facility.registerJob(Job(jobInstallLinux, pc, GridLocation{x, y}), kInstallWork);
            jobs++;
          }
        }
        rack->powerUp(true, true, state.datum);
        facility.recomputeHashRate(rack, true);
      }
    for (int i = 0; i < kDesks; i++) {
      Item* desk = place(facility, catalogue.get("deskred"), 3 + (i % 8) * 5, 46 + (i / 8) * 4);
      desk->contents.push_back(makePC(catalogue, true))->powerUp(true, true, state.datum);
    }
    for (int i = 0; i < kBeds; i++) place(facility, catalogue.get("bed"), 3 + (i % 6) * 7, 59 + (i / 6) * 3);
  }
  facility.processHeatUpdate(0, {});

  for (int i = 0; i < kPersons; i++) {
    auto person = std::make_unique<Person>(i == 0 ? personFounder : personEmployee, makeSimContext(state));
    person->name = "Person " + std::to_string(i);
    person->shift = i % 3;
    person->addSkill(skillLinuxUserAdvanced);
    if (i % 2) {
      person->currentResearch = techSupport;  // research that never ends, put first by the player
      person->moveTask(static_cast<int>(person->tasks.size()) - 1, -static_cast<int>(person->tasks.size()) + 1);
    }
    person->timeSinceLastRest = (i * 3571) % 50000;
    Person* added = facility.spawnPerson(std::move(person), state.datum);
    added->stayHomeUntil = 0;  // everyone starts on the floor
  }

  // What the world screen does every frame (not built here): each tile counts the people standing on it.
  auto markPersonTiles = [&facility]() {
    for (Tile& tile : facility.allTiles()) tile.personCount = 0;
    for (const auto& person : facility.people)
      if (Tile* tile = facility.getTileAt(person->tile().x, person->tile().y)) tile->personCount++;
  };
  PersonStepTimers timers;
  gPersonStepTimers = &timers;
  std::vector<double> frameMs;
  std::vector<double> frameCpuMs;
  // Per frame: the work search's and A*'s milliseconds and searches, to tell what makes the slowest frame.
  std::vector<PersonStepTimers> frameTimers;
  long steps = 0;
  double end = state.datum + kDay * days;
  auto all = Clock::now();
  while (state.datum < end && frameMs.size() < frameLimit) {
    PersonStepTimers before = timers;
    auto frame = Clock::now();
    double cpu = threadCpuMs();
    state.update(kFrameSeconds);
    markPersonTiles();
    frameMs.push_back(msSince(frame));
    frameCpuMs.push_back(threadCpuMs() - cpu);
    frameTimers.push_back({timers.workSearchMs - before.workSearchMs, timers.pathSearchMs - before.pathSearchMs,
                           timers.workSearches - before.workSearches, timers.pathSearches - before.pathSearches});
    // "Facility Bench, simulated steps: <n>"
    std::string line = state.clock.simulationLog.lines().back();
    steps += std::stol(line.substr(line.rfind(' ') + 1));
  }
  double totalMs = msSince(all);
  gPersonStepTimers = nullptr;

  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  double mean = totalMs / static_cast<double>(frameMs.size());
  double p95 = sorted[static_cast<size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
  int left = 0;
  for (Item* rack : facility.items)
    rack->recursiveIterate([&left](Item& item) {
      if (item.backlog.get(jobInstallLinux)) left++;
      return true;
    });
  std::printf("persons bench: %d persons, %d PCs in %d racks, %d installs (%d left at the end), %zu frames of %.0f ms "
              "at speed %.0f\n",
              kPersons, placed * kPCsPerRack, placed, jobs, left, frameMs.size(), kFrameSeconds * 1000, kSpeed);
  std::printf("steps per frame: %.2f\n", static_cast<double>(steps) / static_cast<double>(frameMs.size()));
  std::printf("ms per frame: mean %.3f, p95 %.3f, max %.3f\n", mean, p95, sorted.back());
  std::vector<double> sortedCpu = frameCpuMs;
  std::sort(sortedCpu.begin(), sortedCpu.end());
  double cpuTotal = 0;
  for (double ms : frameCpuMs) cpuTotal += ms;
  std::printf("processor ms per frame: mean %.3f, p95 %.3f, max %.3f\n", cpuTotal / static_cast<double>(frameCpuMs.size()),
              sortedCpu[static_cast<size_t>(0.95 * static_cast<double>(sortedCpu.size() - 1))], sortedCpu.back());
  size_t worst = static_cast<size_t>(std::max_element(frameMs.begin(), frameMs.end()) - frameMs.begin());
  const PersonStepTimers& inWorst = frameTimers[worst];
  std::printf("slowest frame: %zu of %zu (work search %.3f ms in %ld searches, A* %.3f ms in %ld searches)\n", worst + 1,
              frameMs.size(), inWorst.workSearchMs, inWorst.workSearches, inWorst.pathSearchMs, inWorst.pathSearches);
  std::printf("work search: %.1f%% (%ld searches), A*: %.1f%% (%ld searches)\n", 100 * timers.workSearchMs / totalMs,
              timers.workSearches, 100 * timers.pathSearchMs / totalMs, timers.pathSearches);
  // Where everyone ended up and what they do: a change that only makes the frames faster keeps this figure.
  uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](uint64_t value) {
    for (int i = 0; i < 8; i++) hash = (hash ^ ((value >> (8 * i)) & 0xff)) * 1099511628211ull;
  };
  for (const auto& person : facility.people) {
    mix(std::bit_cast<uint64_t>(person->x));
    mix(std::bit_cast<uint64_t>(person->y));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(person->walkTarget.x)) << 32 | static_cast<uint32_t>(person->walkTarget.y));
    mix(static_cast<uint64_t>(person->currentJobType));
    mix(std::bit_cast<uint64_t>(person->timeSinceLastRest));
  }
  mix(static_cast<uint64_t>(left));
  std::printf("state after the day: %016llx\n", static_cast<unsigned long long>(hash));
  GlobalState::setCurrent(nullptr);
  return 0;
}
