// Child program for the crash guard tests: runs the game headless and injects two faults into its frames.
// Usage: app_crash_run <first fault> <second fault>, each "exception" or a signal number. Prints what it saw.
#include "core/Trace.h"
#include "core/app/Main.h"
#include "core/app/StartUp.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

[[gnu::noinline]] void faultyFunction(const std::string& how) {
  TRACE("CrashTest::faultyFunction");
  if (how == "exception") throw std::runtime_error("injected");
  std::raise(std::atoi(how.c_str()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string first = argv[1], second = argv[2];
  int frames = 0;
  bool crashScreenShown = false, continued = false;
  startUpHooks().onMainCreated = [&](Main& main, RunState&) {
    main.frameHook = [&] {
      int frame = ++frames;
      if (frame == 2) faultyFunction(first);
      if (frame == 3) crashScreenShown = main.current == &main.crashScreen;
      if (frame == 4) faultyFunction(second);
      if (frame == 5) {
        continued = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    };
  };
  char name[] = "Varnhollow";
  char* args[] = {name, nullptr};
  int code = SDL_main(1, args);
  std::printf("crashScreen=%d continued=%d code=%d\n", crashScreenShown ? 1 : 0, continued ? 1 : 0, code);
  return 0;
}
