// The reference company for one game month at speed 28800 in 16 ms frames, then its save and load beside plain file I/O.
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without Debian's valgrind headers the callgrind mode cannot measure (its child runs uninstrumented).
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "core/Paths.h"
#include "core/Storage.h"
#include "core/StoragePool.h"
#include "core/mods/ModLoader.h"
#include "objects/catalogue/Object.h"
#include "objects/facility/Facility.h"
#include "objects/facility/FacilityStepTimer.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/world/World.h"
#include "platform/Files.h"
#include "support/ReferenceCompany.h"

namespace {

constexpr double kFrameSeconds = 0.016;
constexpr int kFastestSpeedButton = 4;  // 28800 game seconds a real second
constexpr uint32_t kHeatBudgetMs = 10;
// Frames the callgrind mode measures by default (about three game days); --frames N for another count.
constexpr int kCallgrindFrames = 600;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Milliseconds of CPU time this thread has used: on a shared machine the wall clock also counts the time
// the thread waited for a core, so both are printed.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Bytes the C allocator has handed out and not taken back.
size_t heapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

long peakRssKB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

struct Stats {
  double mean = 0, p95 = 0, max = 0;
  size_t maxAt = 0;
};

Stats statsOf(const std::vector<double>& values) {
  Stats s;
  if (values.empty()) return s;
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  double sum = 0;
  for (double v : values) sum += v;
  s.mean = sum / static_cast<double>(values.size());
  s.p95 = sorted[std::min(sorted.size() - 1, static_cast<size_t>(0.95 * static_cast<double>(sorted.size())))];
  s.max = sorted.back();
  s.maxAt = static_cast<size_t>(std::max_element(values.begin(), values.end()) - values.begin());
  return s;
}

// A world that runs the reference company headless, in a private user folder.
struct Bench {
  explicit Bench(const std::string& home) {
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    forgetUserDir();
    world.modLoaderForTests = &loader;
    world.init(nullptr, nullptr);
  }
  // The phone never stops the clock while the bench runs: every event kind is muted and pops nothing.
  void muteThePhone() {
    reference_company::runUnattended(world, kFastestSpeedButton);
  }
  ModLoader loader;
  World world{reference_company::kSeed};
};

// The facility steps of the frame that just ran: the last line of each facility in the step log.
long stepsOfLastFrame(World& world) {
  std::vector<std::string> lines = world.globalState.clock.simulationLog.lines();
  size_t facilities = world.globalState.buildings.facilities.size();
  long steps = 0;
  for (size_t i = lines.size() >= facilities ? lines.size() - facilities : 0; i < lines.size(); i++)
    steps += std::atol(lines[i].substr(lines[i].rfind(' ') + 1).c_str());
  return steps;
}

// One frame as the game screen runs it: the world's step, the drawn frame's heat drain under its budget for
// the facility on screen, and a save the step asked for. Returns the drain's milliseconds in heatMs.
struct FrameResult {
  double heatDrainMs = 0;
  double autosaveMs = -1;
};

FrameResult runFrame(World& world, const Clock::time_point& programStart) {
  FrameResult result;
  world.update(kFrameSeconds);
  if (world.globalState.clock.speed != kGameSpeeds[kFastestSpeedButton]) world.onButtonSpeed(kFastestSpeedButton);
  if (Facility* shown = world.globalState.getCurrentFacility(); shown && shown->heatUpdater.count() > 0) {
    TickClock ticks = [programStart] { return static_cast<uint32_t>(msSince(programStart)); };
    auto drain = Clock::now();
    shown->processHeatUpdate(kHeatBudgetMs, ticks);
    result.heatDrainMs = msSince(drain);
  }
  if (world.saveMessages.autosaveMessageTimer != 0) {
    auto save = Clock::now();
    world.saveWithMessage(nullptr, static_cast<float>(kFrameSeconds), world.saveMessages.autosaveMessageTimer, true);
    result.autosaveMs = msSince(save);
  }
  return result;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plain I/O of the same bytes: one fwrite and flush to disk of a temporary file renamed into place (as the
// game's save does), and one fread of the whole file.
double plainWriteMs(const std::string& bytes, const std::string& path) {
  auto start = Clock::now();
  std::string part = path + ".part";
  FILE* file = std::fopen(part.c_str(), "wb");
  if (!file) return -1;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fflush(file);
  syncFileToDisk(file);
  std::fclose(file);
  std::rename(part.c_str(), path.c_str());
  return msSince(start);
}

double plainReadMs(const std::string& path, size_t size) {
  auto start = Clock::now();
  std::string buffer(size, '\0');
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return -1;
  size_t got = std::fread(buffer.data(), 1, size, file);
  std::fclose(file);
  double ms = msSince(start);
  return got == size ? ms : -1;
}

// "--load-rss <home>": loads slot 1 of that user folder and prints this process's peak resident memory
// before and after (a fresh process, so that nothing of the month's run counts).
int loadRssMode(const std::string& home) {
  Bench bench(home);
  long before = peakRssKB();
  size_t heapBefore = heapInUse();
  bench.world.load(reference_company::kSlot, nullptr);
  if (!bench.world.globalState.loadError.empty()) {
    std::fprintf(stderr, "load failed: %s\n", bench.world.globalState.loadError.c_str());
    return 1;
  }
  // The tree is gone by now: what the load added to the heap is the company itself.
  std::printf("RSS %ld %ld %zu %zu\n", before, peakRssKB(), (heapInUse() - heapBefore) / 1024,
              storage_pool::reservedBytes() / 1024);
  return 0;
}

// "--callgrind-child <home> <frames>": runs the frames with callgrind's instrumentation on, the company's
// build and everything else off.
int callgrindChild(const std::string& home, int frames) {
  Bench bench(home);
  std::string error;
  if (!reference_company::build(bench.world, &error)) {
    std::fprintf(stderr, "build failed: %s\n", error.c_str());
    return 1;
  }
  bench.muteThePhone();
  auto programStart = Clock::now();
  CALLGRIND_ZERO_STATS;
  CALLGRIND_START_INSTRUMENTATION;
  for (int i = 0; i < frames; i++) runFrame(bench.world, programStart);
  CALLGRIND_STOP_INSTRUMENTATION;
  CALLGRIND_DUMP_STATS_AT("frames");
  return 0;
}

// Runs this program under callgrind and reads the instruction total of the measured frames.
int callgrindMode(const std::string& self, const std::string& home, int frames) {
  std::string out = home + "/callgrind.out";
  std::string command = "valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=" + out + " '" + self +
                        "' --callgrind-child '" + home + "' " + std::to_string(frames) + " > " + home +
                        "/callgrind.log 2>&1";
  std::printf("Running %d frames under callgrind (slow)...\n", frames);
  std::fflush(stdout);
  int status = std::system(command.c_str());
  if (status != 0) {
    std::printf("callgrind run failed (%d); see %s/callgrind.log\n", status, home.c_str());
    return 1;
  }
  // The dump of the measured frames is the file whose "parts" number is highest; take every totals line.
  long long instructions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(home)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("callgrind.out", 0) != 0) continue;
    std::ifstream in(entry.path());
    std::string line;
    bool measured = false;
    while (std::getline(in, line)) {
      if (line.rfind("desc: Trigger:", 0) == 0) measured = line.find("frames") != std::string::npos;
      if (measured && line.rfind("totals:", 0) == 0) {
        instructions = std::atoll(line.substr(line.find(':') + 1).c_str());
        break;
      }
    }
  }
  std::printf("Instructions per frame (callgrind, %d frames at speed 28800): %.2f million (target <= 3.3 million)\n", frames,
              static_cast<double>(instructions) / frames / 1e6);
  std::printf("Profile: %s (callgrind_annotate shows the hot paths)\n", out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string self = std::filesystem::canonical("/proc/self/exe").string();
  if (argc >= 3 && std::strcmp(argv[1], "--load-rss") == 0) return loadRssMode(argv[2]);
  if (argc >= 4 && std::strcmp(argv[1], "--callgrind-child") == 0) return callgrindChild(argv[2], std::atoi(argv[3]));

  bool callgrind = false;
  int frames = 0;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--callgrind") == 0) callgrind = true;
    else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    else {
      std::fprintf(stderr, "usage: world_bench [--callgrind] [--frames N]\n");
      return 2;
    }
  }
  std::string home = (std::filesystem::temp_directory_path() / ("varnhollow-world-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(home);
  struct Cleanup {
    std::string path;
    bool keep = false;
    ~Cleanup() {
      if (keep) return;
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } cleanup{home};
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TZ", "UTC", 0);
  tzset();
  if (callgrind) {
    cleanup.keep = true;
    return callgrindMode(self, home, frames > 0 ? frames : kCallgrindFrames);
  }

  Bench bench(home);
  auto buildStart = Clock::now();
  std::string error;
  if (!reference_company::build(bench.world, &error)) {
    std::fprintf(stderr, "build failed: %s\n", error.c_str());
    return 1;
  }
  World& world = bench.world;
  size_t people = 0, pcs = 0;
  for (const auto& facility : world.globalState.buildings.facilities) {
    people += facility->people.size();
    for (const Item* item : facility->items.items)
      for (const Item* child : item->contents) pcs += child->type() && child->type()->type == itCaseFrame;
  }
  std::printf("Reference company built in %.0f ms: %zu facilities, %zu PCs, %zu people, %zu coins\n", msSince(buildStart),
              world.globalState.buildings.facilities.size(), pcs, people, world.globalState.coinMarket.coins.size());
  bench.muteThePhone();

  // One game month in 16 ms frames (or the frames asked for).
  double start = world.globalState.datum;
  GameTime first(start);
  double end = static_cast<double>(makeTime(first.month() == 12 ? first.year() + 1 : first.year(), first.month() % 12 + 1,
                                            first.day(), first.hour(), 0, 0));
  FacilityStepTimers timers;
  gFacilityStepTimers = &timers;
  std::vector<double> frameMs, frameCpuMs, drainMs;
  std::vector<long> steps;
  double autosaveMs = -1;
  double autosaveCpuMs = -1;
  size_t autosaveFrame = 0, autosaveDoneFrame = 0;
  auto programStart = Clock::now();
  double updateTotalMs = 0;
  while (frames > 0 ? static_cast<int>(frameMs.size()) < frames : world.globalState.datum < end) {
    auto frame = Clock::now();
    double frameCpu = threadCpuMs();
    world.update(kFrameSeconds);
    double updateMs = msSince(frame);
    frameCpuMs.push_back(threadCpuMs() - frameCpu);
    updateTotalMs += updateMs;
    steps.push_back(stepsOfLastFrame(world));
    // What runFrame does after the step, timed apart from it.
    if (world.globalState.clock.speed != kGameSpeeds[kFastestSpeedButton]) world.onButtonSpeed(kFastestSpeedButton);
    double drain = 0;
    if (Facility* shown = world.globalState.getCurrentFacility(); shown && shown->heatUpdater.count() > 0) {
      TickClock ticks = [programStart] { return static_cast<uint32_t>(msSince(programStart)); };
      double heatBefore = timers.heatMs;
      auto drainStart = Clock::now();
      shown->processHeatUpdate(kHeatBudgetMs, ticks);
      drain = msSince(drainStart);
      timers.heatMs = heatBefore;  // the drawn frame's drain is reported on its own
    }
    drainMs.push_back(drain);
    float& timer = world.saveMessages.autosaveMessageTimer;
    if (timer != 0) {
      bool starts = timer == 2 && !world.pendingSave;
      auto save = Clock::now();
      double saveCpu = threadCpuMs();
      world.saveWithMessage(nullptr, static_cast<float>(kFrameSeconds), timer, true);
      if (starts) {
        autosaveMs = msSince(save);
        autosaveCpuMs = threadCpuMs() - saveCpu;
        std::printf("autosave on %s: the frame stalled %.1f ms (CPU %.1f ms)\n",
                    GameTime(world.globalState.datum).asDateString().c_str(), autosaveMs, autosaveCpuMs);
      }
      if (timer == 1) autosaveDoneFrame = frameMs.size();
      if (starts) autosaveFrame = frameMs.size();
    }
    frameMs.push_back(updateMs);
  }
  gFacilityStepTimers = nullptr;
  Stats f = statsOf(frameMs);
  Stats d = statsOf(drainMs);
  long totalSteps = 0;
  for (long s : steps) totalSteps += s;
  std::printf("\nWorld::update at speed 28800, %zu frames of 16 ms (%s to %s):\n", frameMs.size(),
              GameTime(start).asDateString().c_str(), GameTime(world.globalState.datum).asDateString().c_str());
  Stats c = statsOf(frameCpuMs);
  std::printf("  ms per frame: mean %.3f, p95 %.3f, max %.3f (frame %zu) (target: max <= 16)\n", f.mean, f.p95, f.max, f.maxAt);
  std::printf("  CPU ms per frame: mean %.3f, p95 %.3f, max %.3f (frame %zu)\n", c.mean, c.p95, c.max, c.maxAt);
  std::printf("  simulated facility steps per frame: %.1f (all frames %ld)\n",
              static_cast<double>(totalSteps) / static_cast<double>(frameMs.size()), totalSteps);
  double rest = updateTotalMs - timers.heatMs - timers.peopleMs - timers.miningMs - timers.wearMs;
  auto share = [updateTotalMs](double ms) { return updateTotalMs > 0 ? 100 * ms / updateTotalMs : 0; };
  std::printf("  share of the step: heat %.1f%%, persons %.1f%%, mining %.1f%%, wear %.1f%%, checks and the rest %.1f%%\n",
              share(timers.heatMs), share(timers.peopleMs), share(timers.miningMs), share(timers.wearMs), share(rest));
  std::printf("  heat drain of the drawn frame (budget %u ms): mean %.3f, max %.3f ms\n", kHeatBudgetMs, d.mean, d.max);
  if (autosaveMs >= 0)
    std::printf("  autosave frame stall: %.1f ms (CPU %.1f ms) (target < 100)\n", autosaveMs, autosaveCpuMs);
  if (autosaveDoneFrame > autosaveFrame)
    std::printf("  the autosave's file was written by the worker %zu frames later\n", autosaveDoneFrame - autosaveFrame);
  world.finishSaving();

  // Save and load beside plain I/O of the same bytes.
  std::printf("\nSave and load of the company after the month:\n");
  TypeKeys keys = buildTypeKeys(world.registry);
  auto treeStart = Clock::now();
  double treeCpu = threadCpuMs();
  Storage root;
  world.globalState.save(root, keys);
  double treeMs = msSince(treeStart);
  treeCpu = threadCpuMs() - treeCpu;
  std::string path = getSavePath(reference_company::kSlot);
  auto writeStart = Clock::now();
  bool written = root.saveToFile(path);
  double writeMs = msSince(writeStart);
  std::string bytes = readAll(path);
  if (!written || bytes.empty()) {
    std::fprintf(stderr, "the save failed\n");
    return 1;
  }
  World again(reference_company::kSeed);
  ModLoader loader;
  again.modLoaderForTests = &loader;
  again.init(nullptr, nullptr);
  auto loadStart = Clock::now();
  double loadCpu = threadCpuMs();
  again.load(reference_company::kSlot, nullptr);
  double loadMs = msSince(loadStart);
  loadCpu = threadCpuMs() - loadCpu;
  if (!again.globalState.loadError.empty()) {
    std::fprintf(stderr, "the load failed: %s\n", again.globalState.loadError.c_str());
    return 1;
  }
  double fwriteMs = plainWriteMs(bytes, home + "/plain.bin");
  double freadMs = plainReadMs(home + "/plain.bin", bytes.size());
  std::printf("  bytes %zu; tree built in %.1f ms, written in %.1f ms, loaded in %.1f ms\n", bytes.size(), treeMs, writeMs,
              loadMs);
  std::printf("  CPU: tree built in %.1f ms, loaded in %.1f ms\n", treeCpu, loadCpu);
  std::printf("  plain fwrite (with flush to disk and rename) %.1f ms, fread %.1f ms\n", fwriteMs, freadMs);
  std::printf("  save / plain write %.1fx, load / plain read %.1fx (target <= 3x)\n", (treeMs + writeMs) / fwriteMs,
              loadMs / freadMs);

  // Peak memory of a loaded company, measured in a fresh process that only loads it.
  std::string command = "'" + self + "' --load-rss '" + home + "'";
  FILE* child = popen(command.c_str(), "r");
  long before = 0, after = 0;
  size_t companyKB = 0, poolKB = 0;
  if (child) {
    char line[512];
    while (std::fgets(line, sizeof line, child))
      if (std::sscanf(line, "RSS %ld %ld %zu %zu", &before, &after, &companyKB, &poolKB) == 4) break;
    pclose(child);
  }
  std::printf("  peak RSS of a process that loads it: %.1f MB (%.1f MB before the load; save tree bytes %.1f MB, no "
              "textures headless: target <= %.1f MB over the start)\n",
              after / 1024.0, before / 1024.0, bytes.size() / 1048576.0, 2 * bytes.size() / 1048576.0);
  std::printf("  of which the loaded company's own heap %.1f MB, and the save tree's pool %.1f MB (kept for the next tree)\n",
              companyKB / 1024.0, poolKB / 1024.0);
  std::printf("  peak RSS of this bench: %.1f MB\n", peakRssKB() / 1024.0);
  return 0;
}
