// The graphics-change confirmation: keep the new window settings with A, else go back to safe ones and exit.
#pragma once

#include "core/app/EventHandler.h"

class CachedText;

class GfxChangeScreen : public EventHandler {
public:
  GfxChangeScreen() = default;
  ~GfxChangeScreen() override;

  void init(Camera* camera, AssetManager* assets);
  unsigned draw(Camera* camera, float dt) override;
  bool onKeyDown(const SDL_Event& event) override;
  bool onJoyButtonDown(Joystick* joystick, int button) override;
  bool confirm(bool accepted);

  CachedText* text = nullptr;
  AssetManager* assets = nullptr;
  float countdown = 10.0f;
  int status = 0;  // 0 waiting, 1 accepted, 2 refused or timed out
};
