// The application object of one configuration cycle: camera, screens, the frame loop and its pacing.
#pragma once

#include "core/app/DebugScreen.h"
#include "core/app/Game.h"
#include "core/app/GfxChangeScreen.h"
#include "core/app/Joystick.h"
#include "core/app/Replay.h"
#include "core/gfx/Camera.h"
#include "core/menu/Menu.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class AssetManager;
class CachedText;

// Where the frame loop takes its time from and how it waits; tests drive both.
struct FrameClock {
  std::function<uint32_t()> ticks = [] { return SDL_GetTicks(); };
  std::function<void(uint32_t)> delay = [](uint32_t ms) { SDL_Delay(ms); };
};

struct DebugCapture {
  int capturedX = 0;
  int capturedY = 0;
  int mode = 0;  // 0 off, 1 log overlay, 2 measuring
};

// A pending axis change of a controller that filters bouncing input.
struct AxisRecord {
  int instance = 0;
  uint8_t axis = 0;
  int value = 0;
  int state = 2;  // 0 wait one more frame, 1 deliver at the end of this frame, 2 idle
};

class Main {
public:
  static constexpr int kCrashCounter = 50;
  static constexpr int kFrameBudgetMs = 16;

  Main(SDL_Renderer* renderer, int windowWidth, int windowHeight, JoystickTable* joysticks, bool vsync,
       AssetManager* assets);
  virtual ~Main();
  Main(const Main&) = delete;
  Main& operator=(const Main&) = delete;

  void init();
  bool run(bool needConfirmGfxChange);
  bool loop();
  void switchEventHandler(EventHandler* screen);
  // Makes the replay screen current, playing the replay file at path; false when it cannot be opened.
  // Nothing in the game calls it (no menu entry or switch starts a replay); tests and the bench do.
  bool startReplay(const std::string& path);
  Joystick* getStick(int instance);

  // Parts of one frame.
  bool handleEvent(const SDL_Event& event, bool& leave);
  void deliverAxisRecords(bool& leave);
  void pace();
  void measure(unsigned renderCalls);
  void drawFps();

  Camera camera;
  AssetManager* assets = nullptr;
  Menu menu;
  Game game;
  Replay replay;
  DebugScreen crashScreen;
  GfxChangeScreen gfxChangeScreen;
  EventHandler* current = nullptr;
  SDL_Renderer* renderer = nullptr;
  JoystickTable* joysticks = nullptr;
  CachedText* overlayText = nullptr;
  DebugCapture debugCapture;
  int crashCounter = 1;
  CachedText* fpsText = nullptr;
  uint32_t sleepMs = 0;
  uint32_t periodMs = 0;
  uint32_t periodFrames = 0;
  bool vsync = false;
  bool running = true;
  float fps = 60.0f;
  uint32_t presentedFrames = 0;
  uint32_t skippedFrames = 0;
  int sleepSum = 0;
  int sleepCount = 0;
  int budget = 0;
  uint32_t lastTicks = 0;
  int frameMs = 0;
  std::vector<AxisRecord> axisRecords;

  FrameClock clock;
  // The pointer buttons the platform counts as held (SDL_BUTTON masks); tests stand in for the platform.
  std::function<uint32_t()> heldButtons = [] { return SDL_GetMouseState(nullptr, nullptr); };
  // Frames a restart has waited so far for the held buttons to be let go.
  int restartHoldFrames = 0;
  // Called at the start of every frame inside the crash guard (tests inject faults here).
  std::function<void()> frameHook;
  // Called once, right after the first frame was presented: work the first menu frame does not need waits
  // for it, so that it never competes with the start for the processor.
  std::function<void()> afterFirstFrame;
  unsigned lastRenderCalls = 0;
};

void updateDebugOverlay(DebugCapture& capture, Camera* camera, CachedText* overlayText);
