// Start-up time: process start to the first presented menu frame, beside SDL start plus the atlas pages alone.
//
// Both figures come from fresh child processes of this same program, so both pay the same process start
// (loading the binary and its shared libraries) and start on cold memory. The parent takes the time just
// before it starts a child; the child reports the moment it is done on the same clock. Rounds alternate
// which of the two runs first, and the medians are printed beside every round's figures. The game is done
// when its first menu frame was presented (where the program starts the work it keeps until then); the
// time its second frame began, after that work, is printed beside.
#include "core/CircularLog.h"
#include "core/app/Main.h"
#include "core/app/StartUp.h"
#include "core/gfx/AssetManager.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

double monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// What a child prints on its one output line: when it was done and how long it took from main (and, for
// the game, when its second frame began).
void report(double doneMs, double fromMainMs, int pages, double secondFrameMs = -1) {
  std::printf("done %.3f main %.3f pages %d second %.3f\n", doneMs, fromMainMs, pages, secondFrameMs);
  std::fflush(stdout);
}

// The game as the player starts it, stopped right after its first menu frame was presented.
int runGame() {
  double entered = monotonicMs();
  std::string home =
      (std::filesystem::temp_directory_path() / ("vh-startup-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);

  double doneMs = -1;
  double secondFrameMs = -1;
  int frames = 0;
  startUpHooks().onMainCreated = [&](Main& main, RunState&) {
    // The start-up's own after-first-frame work (the audio device, the coins' read-ahead, the other fonts)
    // runs right after frame 1 was presented: the moment the player sees the menu is its start.
    main.afterFirstFrame = [&doneMs, work = std::move(main.afterFirstFrame)] {
      doneMs = monotonicMs();
      if (work) work();
    };
    main.frameHook = [&] {
      // The hook of frame 2 runs once that work is done.
      if (++frames == 2) {
        secondFrameMs = monotonicMs();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    };
  };
  char name[] = "Varnhollow";
  char* argv[] = {name, nullptr};
  int code = SDL_main(1, argv);
  gAppLog.closeFile();
  std::filesystem::remove_all(home);
  if (code != 0 || doneMs < 0 || secondFrameMs < 0) return 1;
  report(doneMs, doneMs - entered, 0, secondFrameMs);
  return 0;
}

// The baseline: SDL and SDL_ttf start, a window and renderer, and every atlas page loaded, nothing else.
int runBaseline() {
  double entered = monotonicMs();
  SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER |
           SDL_INIT_EVENTS | SDL_INIT_SENSOR);
  TTF_Init();
  SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  int pages = 0;
  double doneMs = -1;
  {
    AssetManager assets(renderer, false);
    assets.imageManager.initData();
    for (const auto& [page, regions] : assets.imageManager.pages) {
      Texture* t = assets.getTexture("main/" + page);
      pages += t && t->texture ? 1 : 0;
    }
    SDL_RenderPresent(renderer);
    doneMs = monotonicMs();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  if (pages == 0) return 1;
  report(doneMs, doneMs - entered, pages);
  return 0;
}

struct ChildRun {
  bool ok = false;
  double fromStartMs = 0;  // from just before the process was started to the child's "done"
  double fromMainMs = 0;
  int pages = 0;
  // The game's second frame, from just before the process was started (the baseline has none).
  double secondFromStartMs = 0;
};

// Starts this program again with the given mode and reads its report from a pipe.
ChildRun runChild(const char* self, const char* mode) {
  ChildRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(mode), nullptr};
  pid_t pid = 0;
  double started = monotonicMs();
  int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string output;
  char buffer[4096];
  ssize_t n = 0;
  while (spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) != 0) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    output.append(buffer, size_t(n));
  }
  close(fds[0]);
  if (spawned != 0) return run;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The game prints its own log chatter on stdout too: the report is the last line starting with "done ".
  size_t at = output.rfind("done ");
  double doneMs = 0, secondMs = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
      std::sscanf(output.c_str() + at, "done %lf main %lf pages %d second %lf", &doneMs, &run.fromMainMs, &run.pages,
                  &secondMs) != 4)
    return run;
  run.fromStartMs = doneMs - started;
  run.secondFromStartMs = secondMs - started;
  run.ok = true;
  return run;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (argc >= 2 && std::strcmp(argv[1], "--game") == 0) return runGame();
  if (argc >= 2 && std::strcmp(argv[1], "--baseline") == 0) return runBaseline();

  int rounds = argc >= 3 && std::strcmp(argv[1], "--rounds") == 0 ? std::max(1, std::atoi(argv[2])) : 5;
  std::string self = std::filesystem::canonical("/proc/self/exe").string();
  std::vector<double> games, baselines, ratios, seconds;
  std::printf("Both figures from process start; each run is a fresh process of this program.\n");
  std::printf("round  game: first menu frame (from main)   baseline: SDL + atlas pages (from main)   ratio"
              "   game: second frame\n");
  for (int round = 0; round < rounds; ++round) {
    ChildRun game, baseline;
    // Alternate the order so that a machine getting busier or quieter weighs on both alike.
    if (round % 2 == 0) {
      game = runChild(self.c_str(), "--game");
      baseline = runChild(self.c_str(), "--baseline");
    } else {
      baseline = runChild(self.c_str(), "--baseline");
      game = runChild(self.c_str(), "--game");
    }
    if (!game.ok || !baseline.ok) {
      std::printf("round %d failed (%s)\n", round + 1, game.ok ? "baseline" : "game");
      return 1;
    }
    double ratio = game.fromStartMs / baseline.fromStartMs;
    games.push_back(game.fromStartMs);
    baselines.push_back(baseline.fromStartMs);
    ratios.push_back(ratio);
    seconds.push_back(game.secondFromStartMs);
    std::printf("%5d  %8.1f ms (%6.1f ms)                  %8.1f ms (%6.1f ms), %d pages      %.2f    %8.1f ms\n",
                round + 1, game.fromStartMs, game.fromMainMs, baseline.fromStartMs, baseline.fromMainMs,
                baseline.pages, ratio, game.secondFromStartMs);
  }
  std::printf("median: process start -> first presented menu frame: %.1f ms\n", median(games));
  std::printf("median: process start -> SDL start + atlas pages alone: %.1f ms\n", median(baselines));
  std::printf("median ratio (target at most 1.0): %.2f\n", median(ratios));
  std::printf("median: process start -> second frame (after the work that waits for the first): %.1f ms\n",
              median(seconds));
  return 0;
}
