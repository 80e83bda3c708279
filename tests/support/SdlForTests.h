// Starts SDL for a test that draws: the asked subsystems, and the font and picture libraries once per run.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sdl_for_tests {

inline void start(Uint32 subsystems) {
  SDL_InitSubSystem(subsystems);
  static const bool libraries = [] {
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    return true;
  }();
  (void)libraries;
}

}  // namespace sdl_for_tests
