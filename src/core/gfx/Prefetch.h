// Files decoded ahead of need on worker threads (atlas pages, sounds), handed over to the loader that asks for them.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <string>

// The start-up knows a few files it will surely need (the loading screen's atlas page, the menu's intro
// sounds) long before it gets to them. It starts decoding them here while it goes on with other work; the
// asset manager then takes the decoded result instead of reading the file itself. Workers only decode
// (no log, no call trace, no renderer): a failed decode hands over nothing, and the loader then reads the
// file as usual and reports the error the usual way.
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
  // The decoded image of this path (the caller owns it), waiting for its worker; none when the path was
  // not asked for, was taken already, or could not be decoded.
  SDL_Surface* takeImage(const std::string& path);
  // The same for a sound.
  Mix_Chunk* takeSound(const std::string& path);
  // Waits for the workers and frees what was never taken.
  void clear();

private:
  std::map<std::string, std::future<SDL_Surface*>> images;
  std::map<std::string, std::future<Mix_Chunk*>> sounds;
};
