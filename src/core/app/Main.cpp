// The application object: building and tearing down the screens, fonts and text styles, and the guarded run.
#include "core/app/Main.h"

#include "core/CircularLog.h"
#include "core/CrashReport.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "platform/CrashGuard.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/menu/AchievementManager.h"

#include <SDL_mixer.h>

#include <memory>

namespace {

const SDL_Color kWhite{255, 255, 255, 255};
const SDL_Color kBlack{0, 0, 0, 255};
const SDL_Color kGold{255, 215, 0, 255};
const SDL_Color kSilver{250, 250, 230, 255};
const SDL_Color kGray{170, 170, 170, 255};
const SDL_Color kRed{255, 0, 0, 255};

struct FontRow {
  const char* name;
  const char* file;
  int baseSize;
  int outline;
};

// font name, file, base size, outline
const FontRow kFonts[] = {
    {"main.ttf", "main.ttf", 32, 2}, {"sign", "main.ttf", 16, 2},       {"chat", "main.ttf", 16, 0},
    {"twentyone", "main.ttf", 21, 0}, {"thin", "regular.ttf", 12, 0}, {"thin16", "regular.ttf", 16, 0},
    {"thin20", "regular.ttf", 20, 0},
};

struct StyleRow {
  const char* name;
  const char* font;
  SDL_Color color;
  int shadow;
};

// style, font, colour, shadow
const StyleRow kStyles[] = {
    {"sign", "sign", kWhite, 0},
    {"thin12", "thin", kWhite, 0},
    {"thin12silver", "thin", kSilver, 0},
    {"thin12black", "thin", kBlack, 0},
    {"thin16black", "thin16", kBlack, 0},
    {"thin16gold", "thin16", kGold, 0},
    {"thin16silver", "thin16", kSilver, 0},
    {"thin16gray", "thin16", kGray, 0},
    {"thin20black", "thin20", kBlack, 0},
    {"signgold", "sign", kGold, 0},
    {"signred", "sign", kRed, 0},
    {"menuhint", "sign", kWhite, 1},
    {"silverhint", "chat", kSilver, 0},
    {"twentyone1", "twentyone", kWhite, 1},
    {"twentyonesilver", "twentyone", kSilver, 0},
    {"twentyone0", "chat", kWhite, 0},
    {"contextMenu", "chat", kWhite, 1},
    {"chatGray", "chat", kGray, 0},
};

}  // namespace

void prepareMainFonts(AssetManager* assets) {
  TRACE("prepareMainFonts");
  if (!assets) return;
  for (const FontRow& f : kFonts) assets->prepareFont(f.name, f.file, f.baseSize * assets->fontScale / 100, f.outline);
}

Main::Main(SDL_Renderer* r, int windowWidth, int windowHeight, JoystickTable* j, bool v, AssetManager* a)
    : camera(r, windowWidth, windowHeight), assets(a), renderer(r), joysticks(j), vsync(v) {
  TRACE("Main::Main");
  if (assets) assets->camera = &camera;
}

Main::~Main() {
  TRACE("Main::~Main");
  delete overlayText;
  delete fpsText;
}

void Main::init() {
  TRACE("Main::init");
  lastTicks = clock.ticks();
  int fontScale = assets->fontScale;
  for (const FontRow& f : kFonts) assets->loadFont(f.name, f.file, f.baseSize * fontScale / 100, f.outline);
  for (const StyleRow& s : kStyles) {
    auto* collection = new CachedTextCollection();
    collection->init(&camera, assets->getFont(s.font), s.color, s.shadow);
    if (!assets->addCachedTexts(s.name, collection)) delete collection;
  }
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
  }
  return true;
}

void Main::switchEventHandler(EventHandler* screen) {
  TRACE("Main::switchEventHandler");
  if (current) current->setFocus(false);
  current = screen;
  if (screen) screen->setFocus(true);
}

Joystick* Main::getStick(int instance) {
  TRACE("Main::getStick");
  if (!joysticks) return nullptr;
  auto it = joysticks->find(instance);
  return it == joysticks->end() ? nullptr : it->second;
}
