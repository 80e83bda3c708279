// Frame time and render operations of the world screen over the largest generated building full of racks,
// beside a bare SDL loop that makes the same texture copies.
#include "core/GameTime.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/app/Main.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/AchievementManager.h"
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
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kFrames = 30;
// The generator's largest building: shape 5 of size class 2 with its widest draw, 46 x 66 tiles.
constexpr int kSizeX = 46, kSizeY = 66;

struct Copy {
  SDL_Texture* texture;
  SDL_Rect src, dst;
};

// While recording, every SDL_RenderCopy of the program is listed (the link wraps the SDL call).
bool recording = false;
std::vector<Copy> recorded;

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

extern "C" int __real_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst);
extern "C" int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst) {
  if (recording) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    recorded.push_back(Copy{texture, src ? *src : SDL_Rect{0, 0, w, h}, dst ? *dst : SDL_Rect{0, 0, kWidth, kHeight}});
  }
  return __real_SDL_RenderCopy(renderer, texture, src, dst);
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
  facility->addDoor(world.registry.get("door"), &state);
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
};

Figures measure(World& world, Camera& camera, SDL_Renderer* renderer) {
  Figures f;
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
  }
  f.ms = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  start = SDL_GetPerformanceCounter();
  for (int i = 0; i < kFrames; i++) {
    SDL_RenderClear(renderer);
    for (const Copy& c : recorded) __real_SDL_RenderCopy(renderer, c.texture, &c.src, &c.dst);
  }
  f.bareMs = seconds(SDL_GetPerformanceCounter() - start) * 1000.0 / kFrames;
  return f;
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  const std::string home = (std::filesystem::temp_directory_path() / "varnhollow-world-draw-bench").string();
  std::filesystem::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
    std::printf("cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    AchievementManager achievements;
    JoystickTable joysticks;
    auto assets = std::make_unique<AssetManager>(renderer, false);
    assets->achievementManager = &achievements;
    auto program = std::make_unique<Main>(renderer, kWidth, kHeight, &joysticks, false, assets.get());
    loadGameSettings(assets.get(), getSettings());
    assets->imageManager.initData();
    program->init();
    Camera& camera = program->camera;
    gRandom.seedFrom(7);
    auto world = std::make_unique<World>(7u);
    world->init(assets.get(), nullptr);
    world->camera = &camera;
    Facility* facility = buildFacility(*world);
    world->screenMode = 0;
    world->displayLayers.selected[11] = 1;  // the heat colouring
    std::printf("facility %d x %d, %zu floor items; %d frames a case, software renderer %dx%d\n", facility->getWidth(),
                facility->getHeight(), facility->items.size(), kFrames, kWidth, kHeight);
    std::printf("%-6s %-5s %10s %8s %8s %10s %7s\n", "zoom", "held", "World::draw", "ops", "copies", "bare loop", "ratio");
    auto loose = world->setupComponent("rack2x1x45U", 0, 0, 0, 0);
    for (int zoom : {1, 4}) {
      for (bool held : {false, true}) {
        camera.zoom = static_cast<float>(zoom);
        World::centerFacilityCamera(&camera, *facility);
        world->manipulatedObject.reset();
        if (held) world->manipulatedObject.takeItem(loose.get(), heldFromGarage);
        Figures f = measure(*world, camera, renderer);
        std::printf("%-6d %-5s %8.2f ms %8d %8zu %7.2f ms %6.2fx\n", zoom, held ? "yes" : "no", f.ms, f.ops, f.copies, f.bareMs,
                    f.bareMs > 0 ? f.ms / f.bareMs : 0.0);
      }
    }
    world->manipulatedObject.reset();
    world.reset();
    program.reset();
    assets.reset();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
