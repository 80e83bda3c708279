// Fuzzes replay playback: any bytes play to their end or stop as damaged with a log line, never a crash.
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Recorder.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

// The stream is read through fmemopen on a small software canvas; each input gets a fresh asset manager
// (audio off), so nothing an input loaded stays for the next one. A fast-forward starts at the third frame.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_ARGB8888);
  static SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<uint8_t> bytes(data, data + size);
  FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
  if (!stream) return 0;
  {
    AssetManager assets(renderer, false);
    Camera camera(renderer, 64, 36);
    gRecorder.startPlayback(stream, &assets, &camera);
    for (int frame = 0; frame < 100000 && gRecorder.state == Recorder::kPlaying; frame++) {
      if (frame == 2) gRecorder.skipFrames = 300;
      gRecorder.play(&camera);
    }
    gRecorder.stop();
  }
  return 0;
}
