// Catalogue build cost: ObjectRegistry::init time and heap use, beside the time to load the atlas pages.
#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/gfx/ImageManager.h"
#include "objects/catalogue/AtlasPictures.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "platform/Files.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns a double, so init times below one millisecond still show their fractions.
double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Bytes currently handed out by malloc (glibc's mallinfo2), so the difference before and after a
// run is the heap that run's registry still holds.
size_t heapInUse() { return mallinfo2().uordblks; }

// Decodes each atlas page and uploads it to a software renderer, as start-up does with the real one.
double loadPages(const ImageManager& atlases, const std::string& folder) {
  // The 64 x 64 surface only hosts a software renderer. Each page's texture is created and
  // destroyed at once, so upload cost is timed without keeping any texture.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  Clock::time_point start = Clock::now();
  for (const auto& [page, regions] : atlases.pages) {
    SDL_Surface* surface = IMG_Load((folder + page).c_str());
    // A page that fails to decode is skipped and adds nothing to the timed total.
    if (!surface) continue;
    if (renderer)
      if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface)) SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
  }
  double ms = millisecondsSince(start);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
  return ms;
}

}  // namespace

int main(int, char**) {
  char* base = SDL_GetBasePath();
  std::string folder = std::string(base ? base : "./") + "gfx/main/";
  SDL_free(base);
  // Without the generated atlas list, the registry is built against names only and the atlas
  // timings are not printed.
  bool haveAtlas = fileExists(folder + "atlas_list.txt");

  ImageManager atlases;
  double parseMs = 0, pagesMs = 0;
  if (haveAtlas) {
    Clock::time_point start = Clock::now();
    atlases.loadAtlasList(folder + "atlas_list.txt", folder);
    parseMs = millisecondsSince(start);
    pagesMs = loadPages(atlases, folder);
  }
  PictureLookup lookup = haveAtlas ? atlasPictures(atlases) : namesOnlyPictures();

  const int runs = 20;
  double best = 1e9, total = 0;
  size_t heap = 0, types = 0;
  // Each run builds a fresh registry. heap keeps the last run's figure, taken while that registry
  // is still alive; best is the minimum over the 20 runs.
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
  if (!haveAtlas) {
    std::printf("atlas pages: no generated data set in %s\n", folder.c_str());
    return 0;
  }
  double atlasMs = parseMs + pagesMs;
  std::printf("atlases: parse %.2f ms + page decode and upload %.2f ms = %.2f ms\n", parseMs, pagesMs, atlasMs);
  // The best init time as a share of atlas loading: for example, 3 ms against 30 ms prints 10.0%.
  std::printf("catalogue build against atlas loading: %.1f%% (target: under 20%% of start-up)\n", 100.0 * best / atlasMs);
  return 0;
}
