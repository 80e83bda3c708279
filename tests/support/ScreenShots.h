// Reference pictures for the screen tests: write a canvas as PNG, compare it with tests/data/screens/<name>.png.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace screen_shots {

inline std::string referencePath(const std::string& name) {
  return std::string(VARNHOLLOW_TEST_DATA_DIR) + "/screens/" + name + ".png";
}

// Where a test writes its shots for a look: <build>/screen-shots/<name>.png (the folder is made).
inline std::string shotPath(const std::string& name) {
  const std::string dir = std::string(VARNHOLLOW_BUILD_DIR) + "/screen-shots/";
  std::filesystem::create_directories(dir);
  return dir + name + ".png";
}

// The canvas as RGBA bytes in a surface of its own (the caller frees it).
inline SDL_Surface* asRgba(SDL_Surface* canvas) { return SDL_ConvertSurfaceFormat(canvas, SDL_PIXELFORMAT_RGBA32, 0); }

inline void writePng(SDL_Surface* canvas, const std::string& path) {
  SDL_Surface* shot = asRgba(canvas);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(IMG_SavePNG(shot, path.c_str()), 0) << path;
  SDL_FreeSurface(shot);
}

// How close a shot must come to its reference: a pixel differs when one colour channel is off by more than
// channelTolerance, and at most differentFraction of the pixels may differ. {0, 0} asks for identical pixels.
struct Tolerance {
  int channelTolerance = 24;
  double differentFraction = 0.002;
};

// Writes the shot to shotPath(name), then compares it with the reference picture of that name.
inline void expectMatchesReference(SDL_Surface* canvas, const std::string& name, Tolerance tolerance = {}) {
  writePng(canvas, shotPath(name));
  SDL_Surface* loaded = IMG_Load(referencePath(name).c_str());
  ASSERT_NE(loaded, nullptr) << "no reference " << referencePath(name) << "; the shot is " << shotPath(name);
  SDL_Surface* reference = asRgba(loaded);
  SDL_FreeSurface(loaded);
  SDL_Surface* shot = asRgba(canvas);
  if (reference && shot && reference->w == shot->w && reference->h == shot->h) {
    long different = 0;
    for (int y = 0; y < shot->h; ++y) {
      const Uint8* a = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch;
      const Uint8* b = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
      for (int x = 0; x < shot->w * 4; x += 4)
        for (int c = 0; c < 3; ++c)
          if (std::abs(a[x + c] - b[x + c]) > tolerance.channelTolerance) {
            ++different;
            break;
          }
    }
    EXPECT_LE(static_cast<double>(different) / (shot->w * shot->h), tolerance.differentFraction)
        << name << ": " << different << " pixels differ from the reference; the new shot is " << shotPath(name);
  } else {
    ADD_FAILURE() << name << ": the shot's size differs from the reference's; the new shot is " << shotPath(name);
  }
  SDL_FreeSurface(reference);
  SDL_FreeSurface(shot);
}

}  // namespace screen_shots
