// Save and load speed of the save tree (about 100k nodes, 1M values) beside plain fwrite/fread of the same bytes.
#include "core/Storage.h"
#include "platform/Files.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// 1000 facilities of 100 items, each item with ten values: 100,101 nodes and 1,000,000 values.
Storage* buildTree() {
  Storage* root = new Storage();
  root->setHeader("2014-10-10 Bench Mining Co");
  for (int f = 0; f < 1000; ++f) {
    Storage* facility = root->items.add();
    for (int i = 0; i < 100; ++i) {
      Storage* item = facility->items.add();
      int n = f * 100 + i;
      item->setInt("id", n);
      item->setString("type", "gpu_model_" + std::to_string(n % 37));
      item->setDouble("wear", n * 0.001);
      item->setDouble("heat", 20.5 + n % 13);
      item->setInt("power", 150 + n % 200);
      item->setBool("on", n % 3 != 0);
      item->setDouble("hash", 1e6 / (n + 1));
      item->setInt("x", n % 64);
      item->setInt("y", n / 64);
      item->setString("name", "Rig " + std::to_string(n));
    }
  }
  return root;
}

template <typename F>
double best(int runs, F run) {
  double bestTime = 1e30;
  for (int i = 0; i < runs; ++i) {
    auto start = Clock::now();
    run();
    double t = seconds(start);
    if (t < bestTime) bestTime = t;
  }
  return bestTime;
}

struct LoadTimes {
  double first = 0;
  double best = 1e30;
};

// Times loads into fresh trees; freeing a loaded tree is not part of its load. The first run pays for
// the memory the allocator has to fetch from the system, as a game's one load does.
template <typename F>
LoadTimes timeLoads(int runs, F load) {
  LoadTimes times;
  for (int i = 0; i < runs; ++i) {
    Storage* back = new Storage();
    auto start = Clock::now();
    load(*back);
    double t = seconds(start);
    delete back;
    if (i == 0) times.first = t;
    if (t < times.best) times.best = t;
  }
  return times;
}

// The least any reader of the format does: walk every record once, checking lengths, building nothing.
// Its time is the floor under a load that has to visit each of the million records.
struct RecordWalk {
  const uint8_t* cur;
  const uint8_t* end;
  bool count(uint32_t& out) {
    if (end - cur < 4) return false;
    std::memcpy(&out, cur, 4);
    cur += 4;
    return true;
  }
  bool text() {
    uint32_t length = 0;
    if (!count(length) || length > Storage::kMaxStringLength || static_cast<uint32_t>(end - cur) < length) return false;
    cur += length;
    return true;
  }
  bool node() {
    for (;;) {
      if (cur == end) return false;
      uint32_t n = 0;
      switch (*cur++) {
        case 1:
          if (!text() || !text()) return false;
          break;
        case 2:
          if (!text() || !node()) return false;
          break;
        case 3:
          if (!count(n)) return false;
          for (uint32_t i = 0; i < n; ++i)
            if (!node()) return false;
          break;
        case 99:
          return true;
        default:
          return false;
      }
    }
  }
};

// Drops the file's pages from the page cache, so the next read comes from the disk.
void dropFromCache(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  fdatasync(fd);
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

void row(const char* what, double bytes, double time, double baseline) {
  std::printf("%-34s %9.1f MB/s  %8.2f ms", what, bytes / time / 1e6, time * 1e3);
  if (baseline > 0) std::printf("   %.2fx the plain time", time / baseline);
  std::printf("\n");
}
}  // namespace

int main() {
  // Freed memory stays with the allocator, so that only the first load pays for fresh pages (as a
  // game's first load does) and the later rows measure reading and building alone.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  std::string dir = (std::filesystem::temp_directory_path() / "varnhollow-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  std::string path = dir + "/bench.storage";
  std::string plainPath = dir + "/plain.bin";

  auto buildStart = Clock::now();
  Storage* tree = buildTree();
  std::printf("Built 100,101 nodes / 1,000,000 values in %.0f ms\n", seconds(buildStart) * 1e3);

  const int runs = 5;
  bool ok = true;
  double saveTime = best(runs, [&] { ok = tree->saveToFile(path) && ok; });
  std::string bytes;
  ok = tree->saveToMemory(bytes) && ok;
  double size = static_cast<double>(bytes.size());
  std::printf("File size %.1f MB\n\n", size / 1e6);

  double fwriteTime = best(runs, [&] {
    FILE* f = fopenUtf8(plainPath, "wb");
    if (!f) std::exit(1);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  });
  double fwriteSyncTime = best(runs, [&] {
    FILE* f = fopenUtf8(plainPath, "wb");
    if (!f) std::exit(1);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    syncFileToDisk(f);
    std::fclose(f);
  });
  LoadTimes loadTime = timeLoads(runs, [&](Storage& back) { ok = back.loadFile(path, true) && ok; });
  std::vector<char> readBuffer(bytes.size());
  double freadTime = best(runs, [&] {
    FILE* f = fopenUtf8(plainPath, "rb");
    if (!f) std::exit(1);
    size_t got = std::fread(readBuffer.data(), 1, readBuffer.size(), f);
    std::fclose(f);
    if (got != readBuffer.size()) std::exit(1);
  });
  double toMemoryTime = best(runs, [&] {
    std::string out;
    out.reserve(bytes.size());
    ok = tree->saveToMemory(out) && ok;
  });
  LoadTimes fromMemoryTime =
      timeLoads(runs, [&](Storage& back) { ok = back.loadFromMemory(bytes.data(), bytes.size(), "bench") && ok; });
  double walkTime = best(runs, [&] {
    RecordWalk walk{reinterpret_cast<const uint8_t*>(bytes.data()), reinterpret_cast<const uint8_t*>(bytes.data()) + bytes.size()};
    ok = walk.text() && walk.node() && ok;
  });
  // Reading from the disk (dropped from the page cache first), on memory the allocator already holds.
  std::vector<double> coldRead, coldLoad;
  for (int i = 0; i < runs; ++i) {
    dropFromCache(plainPath);
    coldRead.push_back(best(1, [&] {
      FILE* f = fopenUtf8(plainPath, "rb");
      if (!f) std::exit(1);
      if (std::fread(readBuffer.data(), 1, readBuffer.size(), f) != readBuffer.size()) std::exit(1);
      std::fclose(f);
    }));
    dropFromCache(path);
    coldLoad.push_back(timeLoads(1, [&](Storage& back) { ok = back.loadFile(path, true) && ok; }).first);
  }
  std::sort(coldRead.begin(), coldRead.end());
  std::sort(coldLoad.begin(), coldLoad.end());
  // Once the allocator keeps freed memory (after the big buffers above), loads run on warm memory.
  LoadTimes warmLoadTime = timeLoads(runs, [&](Storage& back) { ok = back.loadFile(path, true) && ok; });

  row("plain fwrite", size, fwriteTime, 0);
  row("plain fwrite + fsync", size, fwriteSyncTime, 0);
  row("Storage::saveToFile (with fsync)", size, saveTime, fwriteSyncTime);
  row("Storage::saveToMemory", size, toMemoryTime, fwriteTime);
  row("plain fread", size, freadTime, 0);
  row("Storage::loadFile, first run", size, loadTime.first, freadTime);
  row("Storage::loadFile, best of 5", size, loadTime.best, freadTime);
  row("Storage::loadFile, warm memory", size, warmLoadTime.best, freadTime);
  row("Storage::loadFromMemory, warm", size, fromMemoryTime.best, freadTime);
  row("walking the records alone", size, walkTime, freadTime);
  row("plain fread, from disk (median)", size, coldRead[runs / 2], 0);
  row("Storage::loadFile, from disk", size, coldLoad[runs / 2], coldRead[runs / 2]);

  delete tree;
  std::filesystem::remove_all(dir);
  if (!ok) std::printf("A save or load FAILED\n");
  return ok ? 0 : 1;
}
