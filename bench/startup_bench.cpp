// Start-up time: process start to the first presented menu frame, beside SDL start plus the atlas pages alone.
#include "core/CircularLog.h"
#include "core/app/Main.h"
#include "core/app/StartUp.h"
#include "core/gfx/AssetManager.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Milliseconds since the process was started by the kernel (10 ms resolution), or -1.
double msSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  const char* p = text.c_str() + close + 2;
  // Field 22 (starttime) counted from field 3, which follows the closing parenthesis.
  for (int field = 3; field < 22 && *p; ++p)
    if (*p == ' ') ++field;
  double startTicks = std::strtod(p, nullptr);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
  return nowMs - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

}  // namespace

int main() {
  Clock::time_point entered = Clock::now();
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string home = (std::filesystem::temp_directory_path() / ("vh-startup-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);

  double firstFrameMs = -1, firstFrameFromEntryMs = -1;
  int frames = 0;
  startUpHooks().onMainCreated = [&](Main& main, RunState&) {
    main.frameHook = [&] {
      // The hook of frame 2 runs right after frame 1 was presented.
      if (++frames == 2) {
        firstFrameMs = msSinceProcessStart();
        firstFrameFromEntryMs = msSince(entered);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    };
  };
  char name[] = "Varnhollow";
  char* argv[] = {name, nullptr};
  int code = SDL_main(1, argv);
  appLog.closeFile();
  if (code != 0 || firstFrameMs < 0) {
    std::printf("start-up failed (exit code %d)\n", code);
    return 1;
  }

  // Baseline: SDL and SDL_ttf start, a window and renderer, and the atlas pages loaded, nothing else.
  Clock::time_point t0 = Clock::now();
  SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER |
           SDL_INIT_EVENTS | SDL_INIT_SENSOR);
  TTF_Init();
  SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  int pages = 0;
  {
    AssetManager assets(renderer, false);
    assets.imageManager.initData();
    for (const auto& [page, regions] : assets.imageManager.pages) {
      Texture* t = assets.getTexture("main/" + page);
      pages += t && t->texture ? 1 : 0;
    }
    SDL_RenderPresent(renderer);
  }
  double baselineMs = msSince(t0);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  std::filesystem::remove_all(home);

  std::printf("process start -> first presented menu frame: %.1f ms (from main: %.1f ms)\n", firstFrameMs,
              firstFrameFromEntryMs);
  std::printf("SDL start + %d atlas pages alone:            %.1f ms\n", pages, baselineMs);
  std::printf("ratio (target at most 1.5): %.2f\n", baselineMs > 0 ? firstFrameMs / baselineMs : 0.0);
  return 0;
}
