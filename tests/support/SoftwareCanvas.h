// A software canvas for the tests that draw: a surface, its renderer, the asset manager with the game's fonts
// and art, a camera, and a hidden window through which the pointer is moved when the test asks for one.
#pragma once

#include <SDL.h>

#include <memory>

#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/GameFonts.h"
#include "support/SdlForTests.h"

namespace sdl_for_tests {

inline bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class SoftwareCanvas {
public:
  enum class Pointer { none, window };

  // Opens the canvas of that size; with a window, the video subsystem starts too.
  void openCanvas(int width, int height, Pointer pointer) {
    start(pointer == Pointer::window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS);
    if (pointer == Pointer::window) window = SDL_CreateWindow("canvas", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    assets = std::make_unique<AssetManager>(renderer, false);
    camera = std::make_unique<Camera>(renderer, width, height);
    assets->camera = camera.get();
    assets->imageManager.initData();
    loadGameFonts(assets.get(), camera.get());
  }
  // Lets go of the canvas; whatever drew with its assets must be gone first.
  void closeCanvas() {
    assets.reset();
    camera.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    renderer = nullptr;
    surface = nullptr;
    window = nullptr;
  }

  // Moves the pointer to the point of the canvas's window.
  void pointAt(SDL_Point at) {
    SDL_WarpMouseInWindow(window, at.x, at.y);
    SDL_PumpEvents();
  }
  // The canvas in one colour, the game's background unless another is asked for.
  void clear(SDL_Color colour = SDL_Color{44, 41, 39, 255}) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
    SDL_RenderClear(renderer);
  }
  SDL_Color pixel(int x, int y) const {
    const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    SDL_Color c{0, 0, 0, 255};
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
  }

  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<AssetManager> assets;
  std::unique_ptr<Camera> camera;
};

}  // namespace sdl_for_tests
