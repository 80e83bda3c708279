// The application object: building and tearing down the screens, and the guarded run.
#include "core/app/Main.h"

#include "core/CircularLog.h"
#include "core/CrashReport.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "core/gfx/Recorder.h"
#include "platform/CrashGuard.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/GameFonts.h"
#include "core/menu/AchievementManager.h"

#include <SDL_mixer.h>

#include <memory>

namespace {

const SDL_Color kWhite{255, 255, 255, 255};

}  // namespace

Main::Main(SDL_Renderer* r, int windowWidth, int windowHeight, JoystickTable* j, bool v, AssetManager* a)
    : camera(r, windowWidth, windowHeight), assets(a), renderer(r), joysticks(j), vsync(v) {
  TRACE("Main::Main");
  if (assets) assets->camera = &camera;
}

Main::~Main() {
  TRACE("Main::~Main");
  // A playback draws on this camera: it ends with it.
  if (gRecorder.camera == &camera) {
    if (gRecorder.state == Recorder::kPlaying) gRecorder.stop();
    gRecorder.camera = nullptr;
  }
  delete overlayText;
  delete fpsText;
}

void Main::init() {
  TRACE("Main::init");
  lastTicks = clock.ticks();
  // Fonts the first menu frame does not draw with are built after it (see registerGameFonts).
  registerGameFonts(assets, &camera);
  fpsText = new CachedText(&camera, assets->getFont("thin"), SDL_Color{222, 222, 200, 255}, "");
  overlayText = new CachedText(&camera, assets->getFont("thin"), kWhite, "");
  gAppLog << "Main start(): Camera viewport size: " << camera.renderWidth << "x" << camera.renderHeight;
  gAppLog.commitLine();
  menu.init(&camera, assets);
  gAppLog.log("Updating joystick menu...");
  menu.updateJoystickMenu(joysticks);
  current = &menu;
  initCrashScreen(&crashScreen, &camera, assets);
  if (assets->audioEnabled) Mix_Volume(-1, menu.sfxVolume * 128 / 100);
  assets->sfxVolume = menu.sfxVolume;
  assets->setMusicVolume(menu.musicVolume);
  presentedFrames = skippedFrames = 0;
  sleepSum = sleepCount = budget = 0;
  lastTicks = clock.ticks();
}

bool Main::run(bool needConfirmGfxChange) {
  TRACE("Main::run");
  crashCounter = kCrashCounter;
  init();
  if (needConfirmGfxChange) {
    gfxChangeScreen.init(&camera, assets);
    current = &gfxChangeScreen;
  }
  CrashReportContext report;
  report.setCrashMessage = [this](const std::string& where) { return setCrashMessage(&crashScreen, where); };
  report.showCrashScreen = [this] { current = &crashScreen; };
  report.folder = getUserDir();
  while (running) {
    // The trace stack as it stands here; a fault skips the closing of the frame's scopes.
    int stackIndex = gCallStack.index;
    bool stackWrapped = gCallStack.wrapped;
    bool result = true;
    FrameFault fault = runGuardedFrame([this] { return loop(); }, result);
    if (fault.happened) {
      gAppLog << "Fault in a frame: " << fault.description;
      gAppLog.commitLine();
      if (!writeCrashDump(crashCounter, report)) passFaultOn(fault);
      gCallStack.index = stackIndex;
      gCallStack.wrapped = stackWrapped;
      continue;
    }
    if (!result) return false;
    if (afterFirstFrame) {
      std::function<void()> once = std::move(afterFirstFrame);
      afterFirstFrame = nullptr;
      once();
    }
  }
  return true;
}

void Main::switchEventHandler(EventHandler* screen) {
  TRACE("Main::switchEventHandler");
  if (current) current->setFocus(false);
  current = screen;
  if (screen) screen->setFocus(true);
}

bool Main::startReplay(const std::string& path) {
  TRACE("Main::startReplay");
  if (!replay.start(&camera, assets, path)) return false;
  // Already in front: switching again would take the focus away and end the playback just started.
  if (current != &replay) switchEventHandler(&replay);
  return true;
}

Joystick* Main::getStick(int instance) {
  TRACE("Main::getStick");
  if (!joysticks) return nullptr;
  auto it = joysticks->find(instance);
  return it == joysticks->end() ? nullptr : it->second;
}
