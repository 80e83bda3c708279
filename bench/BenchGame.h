// What the benches that draw the game screen share: a headless SDL start and the program objects around a World.
#pragma once

#include "core/Settings.h"
#include "core/app/Main.h"
#include "core/gfx/AssetManager.h"
#include "core/menu/AchievementManager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// Starts SDL for a bench: dummy audio and, unless `windowed`, dummy video with the software renderer; the
// per-user folder is a private one under the temporary folder (emptied first when `fresh`). Returns that
// folder, or an empty text with the reason printed.
inline std::string startBenchSdl(const char* folderName, bool windowed = false, bool fresh = false) {
  if (!windowed) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string home = (std::filesystem::temp_directory_path() / folderName).string();
  if (fresh) std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
    std::printf("cannot start SDL: %s\n", SDL_GetError());
    return {};
  }
  IMG_Init(IMG_INIT_PNG);
  return home;
}

// The program around a World: achievements, joysticks, the asset manager and an initialised Main with the
// game settings applied (destroyed in the reverse order, Main before the assets).
struct BenchProgram {
  AchievementManager achievements;
  JoystickTable joysticks;
  std::unique_ptr<AssetManager> assets;
  std::unique_ptr<Main> program;

  BenchProgram(SDL_Renderer* renderer, int width, int height)
      : assets(std::make_unique<AssetManager>(renderer, false)) {
    assets->achievementManager = &achievements;
    program = std::make_unique<Main>(renderer, width, height, &joysticks, false, assets.get());
    loadGameSettings(assets.get(), getSettings());
    assets->imageManager.initData();
    program->init();
  }
};
