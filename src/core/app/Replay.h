// The replay screen: plays a recording back with a small on-screen display; any click or button leaves.
#pragma once

#include "core/app/EventHandler.h"

#include <string>

class AssetManager;
class CachedText;

class Replay : public EventHandler {
public:
  Replay() = default;
  ~Replay() override;

  // Starts playing the replay file at path: the recorder reads it, the upper text names the file, the time
  // text shows the keys and the time played. False (logged by the recorder) when the file cannot be opened.
  bool start(Camera* camera, AssetManager* assets, const std::string& path);

  unsigned draw(Camera* camera, float dt) override;
  // Leaving the screen, whichever way, ends the playback: its file closes and the shared textures get their
  // own tints back.
  void setFocus(bool gains) override;
  bool onKeyDown(const SDL_Event& event) override;
  bool onMouseDownLeft(const SDL_Event&) override { return false; }
  bool onJoyButtonDown(Joystick*, int) override { return false; }
  bool onJoyAxis(Joystick*, int, int, int) override { return fastForward(); }
  bool onJoyHat(Joystick*, int, int, int) override { return fastForward(); }
  bool fastForward();

  CachedText* timeText = nullptr;
  CachedText* upperText = nullptr;
  int displayMode = 0;  // 0 full, 1 time only, 2 nothing
  bool needsUpdate = false;
};
