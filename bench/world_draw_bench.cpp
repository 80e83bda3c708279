// Frame time and render operations of the world screen over the largest generated building full of racks,
// beside a bare SDL loop that makes the same texture copies; on the software renderer, or with --window on
// the video driver's own renderer.
#include "BenchGame.h"
#include "core/GameTime.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/app/Main.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/AchievementManager.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/world/World.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kFrames = 30;
constexpr int kWarmUpFrames = 5;
// The generator's largest building: shape 5 of size class 2 with its widest draw, 46 x 66 tiles.
constexpr int kSizeX = 46, kSizeY = 66;

struct Copy {
  SDL_Texture* texture;
  SDL_Rect src, dst;
};

// While recording, every SDL_RenderCopy of the program is listed (the link wraps the SDL call).
bool recording = false;
std::vector<Copy> recorded;
// While dry, copies are counted but not made: what is left is the game's own work in a frame.
bool dry = false;

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

extern "C" int __real_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst);
extern "C" int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
  if (recording) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    recorded.push_back(Copy{texture, src ? *src : SDL_Rect{0, 0, w, h}, dst ? *dst : SDL_Rect{0, 0, kWidth, kHeight}});
  }
  return dry ? 0 : __real_SDL_RenderCopy(renderer, texture, src, dst);
}

namespace {

// The building of shape 5 at its largest, racks in rows with an aisle after every second row.
Facility* buildFacility(World& world) {
  GlobalState& state = world.globalState;
  state.startNewGame(static_cast<double>(makeTime(2020, 1, 19, 10, 0, 0)), world.registry);
  Facility* facility = state.addFacility();
  facility->setSize(kSizeX, kSizeY, 6);
  facility->addBuilding(14, 0, 32, 66, 3);
  facility->addBuilding(0, 46, 46, 20, 3);
  facility->addDoor(world.registry.get("door"), buildingPricesOf(state));
  facility->updateLights(0, 0, kSizeX, kSizeY);
  state.setCurrentFacility(facility, true);
  const Object* rack = world.registry.get("rack2x1x45U");
  if (!rack) return facility;
  const int cols = rack->getCols(0), rows = rack->getRows(0);
  auto free = [&](int x, int y) {
    for (int i = 0; i < cols; i++)
      for (int j = 0; j < rows; j++) {
        const Tile* t = facility->getTileAt(x + i, y + j);
        if (!t || !t->indoor || t->items[slotFloor]) return false;
      }
    return true;
  };
  for (int y = 1; y + rows <= kSizeY - 1; y += rows) {
    if ((y / rows) % 3 == 2) continue;  // the aisle
    for (int x = 1; x + cols <= kSizeX - 1; x += cols)
      if (free(x, y)) world.setupObject(facility, "rack2x1x45U", 0, x, y, 0);
  }
  return facility;
}

struct Figures {
  double ms = 0;
  int ops = 0;
  size_t copies = 0;
  double bareMs = 0;
  double dryMs = 0;
};

Figures measure(World& world, Camera& camera, SDL_Renderer* renderer) {
  Figures f;
  // A few frames first, so that caches and the renderer's textures are made before anything is timed.
  for (int i = 0; i < kWarmUpFrames; i++) {
    SDL_RenderClear(renderer);
    world.draw(&camera, 0.0f);
    SDL_RenderPresent(renderer);
  }
  // One recorded frame gives the copies the bare loop makes.
  recorded.clear();
  recording = true;
  f.ops = world.draw(&camera, 0.0f);
  recording = false;
  f.copies = recorded.size();
  Uint64 start = SDL_GetPerformanceCounter();
  for (int i = 0; i < kFrames; i++) {
    SDL_RenderClear(renderer);
    world.draw(&camera, 0.0f);
    SDL_RenderPresent(renderer);
  }
  f.ms = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  start = SDL_GetPerformanceCounter();
  for (int i = 0; i < kFrames; i++) {
    SDL_RenderClear(renderer);
    for (const Copy& c : recorded) __real_SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
    SDL_RenderPresent(renderer);
  }
  f.bareMs = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  dry = true;
  start = SDL_GetPerformanceCounter();
  for (int i = 0; i < kFrames; i++) {
    SDL_RenderClear(renderer);
    world.draw(&camera, 0.0f);
    SDL_RenderPresent(renderer);
  }
  f.dryMs = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  dry = false;
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  // --window: a window on the video driver (an X display) and its default renderer, presented each frame.
  const bool windowed = argc > 1 && std::string(argv[1]) == "--window";
  if (startBenchSdl("varnhollow-world-draw-bench", windowed).empty()) return 1;
  SDL_Surface* target = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (windowed) {
    window = SDL_CreateWindow("world draw bench", 0, 0, kWidth, kHeight, 0);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  } else {
    target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(target);
  }
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) {
    std::printf("cannot make a renderer: %s\n", SDL_GetError());
    return 1;
  }
  {
    BenchProgram bench(renderer, kWidth, kHeight);
    AssetManager* assets = bench.assets.get();
    Camera& camera = bench.program->camera;
    gRandom.seedFrom(7);
    auto world = std::make_unique<World>(7u);
    world->init(assets, nullptr);
    world->camera = &camera;
    Facility* facility = buildFacility(*world);
    world->screenMode = 0;
    world->displayLayers.selected[11] = 1;  // the heat colouring
    std::printf("facility %d x %d, %zu floor items; %d frames a case, %s renderer %dx%d\n", facility->getWidth(),
                facility->getHeight(), facility->items.size(), kFrames, info.name, kWidth, kHeight);
    std::printf("%-6s %-5s %10s %8s %8s %10s %7s %12s\n", "zoom", "held", "World::draw", "ops", "copies", "bare loop", "ratio",
                "without copies");
    auto loose = world->setupComponent("rack2x1x45U", 0, 0, 0, 0);
    for (int zoom : {1, 4}) {
      for (bool held : {false, true}) {
        camera.zoom = static_cast<float>(zoom);
        World::centerFacilityCamera(&camera, *facility);
        world->manipulatedObject.reset();
        if (held) world->manipulatedObject.takeItem(loose.get(), heldFromGarage);
        Figures f = measure(*world, camera, renderer);
        std::printf("%-6d %-5s %8.2f ms %8d %8zu %7.2f ms %6.2fx %9.2f ms\n", zoom, held ? "yes" : "no", f.ms, f.ops, f.copies,
                    f.bareMs, f.bareMs > 0 ? f.ms / f.bareMs : 0.0, f.dryMs);
      }
    }
    world->manipulatedObject.reset();
    world.reset();
  }
  SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
  if (window) SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
