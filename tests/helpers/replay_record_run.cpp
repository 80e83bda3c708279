// Child program for the replay round trip: records a short scripted game screen (the demo room at 1920 x 1080,
// the picture size a replay refers to) with a fixed seed, pushed events and fixed frame times, in a fresh
// per-user folder. Usage: replay_record_run <replay file> <call log file>. Writes the recorder's log of the
// calls it recorded, one a line, and prints the frames, records and bytes.
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/app/Main.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Recorder.h"
#include "core/menu/MenuIds.h"
#include "objects/world/World.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr uint32_t kSeed = 20101;
constexpr uint32_t kFrameMs = 8;

void push(Uint32 type, int x, int y, SDL_Keycode key = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string home = (std::filesystem::temp_directory_path() / "vh-replay-home-XXXXXX").string();
  if (!mkdtemp(home.data())) return 3;
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 4;
  IMG_Init(IMG_INIT_PNG);
  SDL_Window* window = SDL_CreateWindow("replay", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<std::string> calls;
  int frames = 0;
  {
    AssetManager assets(renderer, false);
    loadGameSettings(&assets, getSettings());
    assets.imageManager.initData();
    JoystickTable joysticks;
    Main main(renderer, kW, kH, &joysticks, false, &assets);
    gRandom.seedFrom(kSeed);
    main.game.world.globalState.seedRandom(kSeed);
    // Every frame lasts at least 8 ms of the loop's clock (each reading moves it on by one millisecond, the
    // wait for the 16 ms budget adds the rest), so that no frame is slow and every frame is presented.
    uint32_t ticks = 1000;
    main.clock.ticks = [&ticks] { return ++ticks; };
    main.clock.delay = [&ticks](uint32_t ms) { ticks += ms; };
    main.init();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    main.current = &main.menu;
    main.menu.currentMenu = MENU_ACTION_DEMO_ROOM;
    main.menu.currentItem = 0;
    main.loop();

    gRecorder.callLog = &calls;
    if (!gRecorder.startRecording(argv[1])) return 5;
    auto frame = [&] {
      ticks += kFrameMs;
      main.loop();
      frames++;
    };
    // The script: the room at rest, the pointer over the floor, the game sped up, a click, time passing.
    for (int i = 0; i < 20; i++) frame();
    for (int i = 0; i < 10; i++) {
      push(SDL_MOUSEMOTION, 700 + 30 * i, 500 + 12 * i);
      frame();
    }
    push(SDL_KEYDOWN, 0, 0, SDLK_3);
    push(SDL_KEYUP, 0, 0, SDLK_3);
    for (int i = 0; i < 40; i++) frame();
    push(SDL_MOUSEBUTTONDOWN, 960, 540);
    push(SDL_MOUSEBUTTONUP, 960, 540);
    for (int i = 0; i < 50; i++) frame();
    gRecorder.stop();
    gRecorder.callLog = nullptr;
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_DestroyWindow(window);
  std::ofstream log(argv[2]);
  for (const std::string& c : calls) log << c << "\n";
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(argv[1], ec);
  std::printf("frames=%d records=%zu bytes=%llu\n", frames, calls.size(), static_cast<unsigned long long>(bytes));
  std::filesystem::remove_all(home, ec);
  return 0;
}
