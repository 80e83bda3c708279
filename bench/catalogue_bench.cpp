// Catalogue build cost: ObjectRegistry::init time and heap use, beside the time to load the atlas pages.
#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "objects/catalogue/ObjectRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Region {
  int w = 0, h = 0;
};
using Pages = std::map<std::string, std::map<std::string, Region>>;

// The atlas files of the generated data set: region names and sizes, and each page picture decoded.
// Returns false when the data set is not there.
bool loadAtlases(const std::string& folder, Pages& pages, double& parseMs, double& decodeMs) {
  std::ifstream list(folder + "atlas_list.txt");
  if (!list) return false;
  std::vector<std::string> names;
  for (std::string line; std::getline(list, line);)
    if (!line.empty() && line[0] != '[') names.push_back(line);
  Clock::time_point start = Clock::now();
  std::vector<std::string> pictures;
  for (const std::string& name : names) {
    std::ifstream atlas(folder + name + ".atlas");
    std::string line, page, region;
    while (std::getline(atlas, line)) {
      if (line.empty()) continue;
      if (line[0] != ' ') {
        region.clear();
        if (line.size() > 4 && line.substr(line.size() - 4) == ".png") {
          page = line;
          pictures.push_back(folder + line);
        } else if (line.find(':') == std::string::npos) {
          region = line;
        }
      } else if (!region.empty() && line.find("size:") != std::string::npos) {
        Region& r = pages[page][region];
        std::sscanf(line.c_str() + line.find("size:") + 5, "%d, %d", &r.w, &r.h);
      }
    }
  }
  parseMs = millisecondsSince(start);
  start = Clock::now();
  for (const std::string& path : pictures)
    if (SDL_Surface* surface = IMG_Load(path.c_str())) SDL_FreeSurface(surface);
  decodeMs = millisecondsSince(start);
  return true;
}

size_t heapInUse() { return mallinfo2().uordblks; }

}  // namespace

int main(int, char**) {
  std::string folder = std::string(SDL_GetBasePath() ? SDL_GetBasePath() : "./") + "gfx/main/";
  Pages pages;
  double parseMs = 0, decodeMs = 0;
  bool haveAtlas = loadAtlases(folder, pages, parseMs, decodeMs);
  PictureLookup lookup = namesOnlyPictures();
  if (haveAtlas)
    lookup = [&pages](const std::string& page, const std::string& name) {
      ImageRef image;
      auto p = pages.find(page);
      if (p != pages.end()) {
        auto r = p->second.find(name);
        if (r != p->second.end()) image.w = r->second.w, image.h = r->second.h;
      }
      return image;
    };

  const int runs = 20;
  double best = 1e9, total = 0;
  size_t heap = 0, types = 0;
  for (int i = 0; i < runs; i++) {
    size_t before = heapInUse();
    ObjectRegistry registry;
    Clock::time_point start = Clock::now();
    registry.init(lookup);
    double ms = millisecondsSince(start);
    best = std::min(best, ms);
    total += ms;
    heap = heapInUse() - before;
    types = registry.objects.size();
  }
  std::printf("ObjectRegistry::init: %zu types, best %.2f ms, mean %.2f ms over %d runs, heap %.2f MB\n", types, best,
              total / runs, runs, heap / 1048576.0);
  if (haveAtlas) {
    double atlasMs = parseMs + decodeMs;
    std::printf("atlas pages: parse %.2f ms + decode %.2f ms = %.2f ms\n", parseMs, decodeMs, atlasMs);
    std::printf("catalogue vs atlas load: %.1f%% (target under 20%% of start-up)\n", 100.0 * best / atlasMs);
  } else {
    std::printf("atlas pages: no generated data set in %s\n", folder.c_str());
  }
  return 0;
}
