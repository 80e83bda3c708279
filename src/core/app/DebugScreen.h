// The crash screen: what happened and where the report is, then any input opens the per-user folder and exits.
#pragma once

#include "core/app/EventHandler.h"

#include <string>

class CachedText;

class DebugScreen : public EventHandler {
public:
  static constexpr int kCountdownFrames = 600;

  DebugScreen() = default;
  ~DebugScreen() override;

  unsigned draw(Camera* camera, float dt) override;
  bool onMouseDownLeft(const SDL_Event& event) override;
  bool onMouseDownRight(const SDL_Event& event) override;
  bool onKeyDown(const SDL_Event& event) override;
  bool onJoyButtonDown(Joystick* joystick, int button) override;
  // The one input handler: ignored during the countdown, then opens the per-user folder and leaves.
  bool onInput();

  CachedText* message = nullptr;
  CachedText* prompt = nullptr;
  AssetManager* assets = nullptr;
  SDL_Texture* picture = nullptr;
  int countdown = kCountdownFrames;
};

// The error-report address named in the crash message.
extern const char* const kCrashReportAddress;

void initCrashScreen(DebugScreen* screen, Camera* camera, AssetManager* assets);
bool setCrashMessage(DebugScreen* screen, const std::string& where);
