// Files read ahead of need on worker threads (atlas list, atlas pages, sounds), handed over to the loader that asks.
#pragma once

#include "core/gfx/ImageManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <string>

// The start-up knows a few files it will surely need (the atlas list, the loading screen's atlas page, the
// menu's intro sounds) long before it gets to them. It starts decoding them here while it goes on with other work; the
// asset manager then takes the decoded result instead of reading the file itself. Workers only decode
// (no log, no renderer, their calls kept out of the call trace): a failed decode hands over nothing, and
// the loader then reads the file as usual and reports the error the usual way.
class Prefetch {
public:
  Prefetch() = default;
  // Waits for the workers and frees what was never taken.
  ~Prefetch();
  Prefetch(const Prefetch&) = delete;
  Prefetch& operator=(const Prefetch&) = delete;

  // Starts decoding the image file at this path (any format the image loader reads).
  void image(const std::string& path);
  // Starts decoding the sound file at this path into the open audio device's format; nothing while the
  // device is closed. The device must stay open until the sound was taken or clear() ran.
  void sound(const std::string& path);
  // Starts reading the atlas list at this path and every atlas in it (names relative to folder).
  void atlasList(const std::string& listPath, const std::string& folder);
  // The decoded image of this path (the caller owns it), waiting for its worker; none when the path was
  // not asked for, was taken already, or could not be decoded.
  SDL_Surface* takeImage(const std::string& path);
  // The same for a sound.
  Mix_Chunk* takeSound(const std::string& path);
  // The atlases of this list, waiting for the worker; false when the list was not asked for or was taken.
  bool takeAtlasList(const std::string& listPath, AtlasListRead& out);
  // Waits for the workers and frees what was never taken.
  void clear();

private:
  std::map<std::string, std::future<SDL_Surface*>> images;
  std::map<std::string, std::future<Mix_Chunk*>> sounds;
  std::map<std::string, std::future<AtlasListRead>> atlasLists;
};
