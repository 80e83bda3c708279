// Shared set-up of the graphics tests: SDL and the font library once, software canvases, font bytes from Debian.
#pragma once

#include "core/CircularLog.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace gfxtest {

inline void ensureSdl() {
  static bool done = false;
  if (done) return;
  done = true;
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
}

inline const char* kNotoRegular = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
inline const char* kNotoBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
inline const char* kNotoThai = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";
inline const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The whole file; kept for the life of the process so fonts can read it lazily.
inline const std::vector<unsigned char>& fileBytes(const std::string& path) {
  static std::map<std::string, std::vector<unsigned char>> cache;  // map: references stay valid
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::ifstream in(path, std::ios::binary);
  return cache[path] = std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// A software renderer drawing into an ARGB surface of the given size.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Canvas(int w, int h) {
    ensureSdl();
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  Uint32 pixel(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
  }
};

// Writes a file with the given bytes.
inline void writeFile(const std::string& path, const std::string& content) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(content.data(), 1, content.size(), f);
  std::fclose(f);
}

// A mono 16-bit WAV of the given number of samples at 22050 Hz; returns the path.
inline std::string writeWav(const std::string& path, int samples) {
  std::string d;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) d += char((v >> (8 * i)) & 0xFF); };
  auto u16 = [&](uint16_t v) { d += char(v & 0xFF); d += char(v >> 8); };
  d += "RIFF";
  u32(36 + uint32_t(samples) * 2);
  d += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  d += "data";
  u32(uint32_t(samples) * 2);
  for (int i = 0; i < samples; ++i) u16(uint16_t((i % 50) * 300));
  writeFile(path, d);
  return path;
}

// The log lines committed since a mark.
struct LogMark {
  int start = gAppLog.writeIndex;
  bool wrappedAtStart = gAppLog.wrapped;
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    int i = start;
    while (i != gAppLog.writeIndex) {
      out.push_back(gAppLog.lines[i]);
      i = (i + 1) % CircularLog::kLines;
    }
    return out;
  }
  bool contains(const std::string& text) const {
    for (const std::string& l : lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace gfxtest
