// The program entry: the command-line log, Steam and SDL start, the configuration cycles and the ordered shut-down.
#include "core/app/StartUp.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "core/gfx/Prefetch.h"
#include "core/menu/AchievementManager.h"
#include "core/mods/ModsFolder.h"
#include "objects/coins/Coin.h"
#include "platform/Memory.h"
#include "platform/steam/SteamClient.h"

#include <SDL_mixer.h>
#include <cstring>
#include <SDL_ttf.h>

namespace {

// The SDL and mixer calls are wrapped in replaceable functions; startUpHooks() hands them out so
// tests can substitute their own.
StartUpHooks defaultHooks() {
  StartUpHooks h;
  h.createWindow = [](const char* title, int x, int y, int w, int hh, Uint32 flags) {
    return SDL_CreateWindow(title, x, y, w, hh, flags);
  };
  h.createRenderer = [](SDL_Window* window, int index, Uint32 flags) { return SDL_CreateRenderer(window, index, flags); };
  h.openAudio = [](int f, Uint16 format, int channels, int chunk) { return Mix_OpenAudio(f, format, channels, chunk); };
  h.allocateChannels = [](int n) { return Mix_AllocateChannels(n); };
  h.desktopMode = [](SDL_DisplayMode* mode) { return SDL_GetDesktopDisplayMode(0, mode) == 0; };
  h.showError = [](const char* title, const char* text) {
    // Without a display (a headless run) there is nobody to show it to; the log has the reason.
    const char* driver = SDL_GetCurrentVideoDriver();
    // When no video driver is active yet, the requested driver is read from the environment
    // instead.
    if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return;
    // Without an X11 or Wayland display variable, the error stays in the log only.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
  };
  return h;
}

}  // namespace

// The hooks are built once, on first use. resetStartUpHooks() rebuilds them from the defaults,
// undoing any replacement.
StartUpHooks& startUpHooks() {
  static StartUpHooks hooks = defaultHooks();
  return hooks;
}

void resetStartUpHooks() { startUpHooks() = defaultHooks(); }

// Opens the log in the user folder and records paths and sizes. Returns true only when the first
// argument is exactly "safemode".
bool logCommandLine(int argc, char** argv) {
  TRACE("logCommandLine");
  SDL_SetHint("SDL_WINDOWS_DISABLE_THREAD_NAMING", "1");
  gAppLog.openFile(getUserDir() + "full.log");
  gAppLog << "Program start: argc = " << argc << ".";
  gAppLog.commitLine();
  gAppLog << "Version = " << VARNHOLLOW_VERSION_MAJOR << "." << VARNHOLLOW_VERSION_MINOR << "."
         << VARNHOLLOW_VERSION_PATCH;
  gAppLog.commitLine();
  // SDL hands back an allocated string, released with SDL_free; a null result is logged as empty.
  char* base = SDL_GetBasePath();
  gAppLog << "SDL_GetBasePath = " << (base ? base : "");
  gAppLog.commitLine();
  SDL_free(base);
  gAppLog << "getDataDir = " << getDataDir();
  gAppLog.commitLine();
  gAppLog << "getUserDir = " << getUserDir();
  gAppLog.commitLine();
  gAppLog << "sizeof(long) = " << sizeof(long);
  gAppLog.commitLine();
  gAppLog << "sizeof(int)  = " << sizeof(int);
  gAppLog.commitLine();
  bool safeMode = argc >= 2 && argv[1] && std::string(argv[1]) == "safemode";
  gAppLog << "Safe mode = " << (safeMode ? "ON" : "OFF");
  gAppLog.commitLine();
  return safeMode;
}

// Returns 3 when Steam started and 0 otherwise; every shutdown path calls SteamAPI_Shutdown only
// for 3. The language is set only when SteamApps() is available, and the user ID is 0 without
// SteamUser().
int initSteam(AchievementManager* achievements, std::string& steamLanguage) {
  TRACE("initSteam");
  gAppLog.log("* * * Calling SteamAPI_Init()...");
  if (!SteamAPI_Init()) {
    gAppLog.log("* * * Steam client not running; achievements stay local.");
    return 0;
  }
  if (ISteamApps* apps = SteamApps()) {
    steamLanguage = apps->GetCurrentGameLanguage();
    gAppLog << "* * * Steam language = " << steamLanguage;
    gAppLog.commitLine();
  }
  gAppLog.log("* * * Getting Steam user ID...");
  uint64_t id = SteamUser() ? SteamUser()->GetSteamID() : 0;
  gAppLog << "* * * STEAM API Initialized. UserID = " << id;
  gAppLog.commitLine();
  achievements->initSteam(std::to_string(id));
  return 3;
}

// SDL starts first, then TTF. Either failure is logged, shown through the error hook, and returns
// false.
bool initSDL() {
  TRACE("initSDL");
  gAppLog.log("Calling SDL_Init()");
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER |
               SDL_INIT_EVENTS | SDL_INIT_SENSOR) != 0) {
    gAppLog << "Unable to Init SDL: " << SDL_GetError();
    gAppLog.commitLine();
    startUpHooks().showError("Cannot init SDL", SDL_GetError());
    return false;
  }
  gAppLog.log("SDL init OK");
  printSDLVersion();
  if (TTF_Init() != 0) {
    gAppLog << "Unable to Init TTF: " << TTF_GetError();
    gAppLog.commitLine();
    startUpHooks().showError("Cannot init TTF", TTF_GetError());
    return false;
  }
  gAppLog.log("TTF init OK");
  return true;
}

// Logs the compiled and the linked versions side by side, so a runtime library that differs from
// the headers shows in the log.
void printSDLVersion() {
  SDL_version compiled;
  SDL_VERSION(&compiled);
  SDL_version linked;
  SDL_GetVersion(&linked);
  gAppLog << "SDL version compiled: " << int(compiled.major) << "." << int(compiled.minor) << "."
         << int(compiled.patch) << ", linked: " << int(linked.major) << "." << int(linked.minor) << "."
         << int(linked.patch);
  gAppLog.commitLine();
  SDL_version ttfCompiled;
  SDL_TTF_VERSION(&ttfCompiled);
  const SDL_version* ttfLinked = TTF_Linked_Version();
  gAppLog << "TTF version compiled: " << int(ttfCompiled.major) << "." << int(ttfCompiled.minor) << "."
         << int(ttfCompiled.patch) << ", linked: " << int(ttfLinked->major) << "." << int(ttfLinked->minor) << "."
         << int(ttfLinked->patch);
  gAppLog.commitLine();
}

// Joysticks are freed before SDL_Quit, and Steam shuts down before the libraries. The table is
// emptied here but deleted by the caller.
void shutDown(RunState& run) {
  TRACE("shutDown");
  gAppLog.log("Freeing joysticks START");
  for (auto& [id, stick] : *run.joysticks) delete stick;
  run.joysticks->clear();
  gAppLog.log("Freeing joysticks DONE");
  if (run.steamState == 3) {
    gAppLog.log("* * * Shutting down Steam API...");
    SteamAPI_Shutdown();
  }
  gAppLog.log("Shutting down...");
  TTF_Quit();
  Mix_Quit();
  SDL_Quit();
  gAppLog.log("Shutdown complete.");
}

extern "C" int SDL_main(int argc, char** argv) {
  TRACE("SDL_main");
  keepFreedBlocksForReuse();
  RunState run;
  run.safeMode = logCommandLine(argc, argv);
  // The atlas list and the loading screen's atlas page start decoding now, beside SDL's start and the
  // first cycle's set-up.
  Prefetch prefetch;
  prefetch.atlasList(ImageManager::mainListPath(), ImageManager::mainFolder());
  prefetch.image(getDataDir("gfx/") + kLoadingScreenPage);
  // run keeps a pointer to this local prefetcher, valid until SDL_main returns.
  run.prefetch = &prefetch;
  AchievementManager* achievements = new AchievementManager();
  run.achievements = achievements;
  // Coins grant their achievement through the manager while it exists.
  Coin::achievementHook = [achievements](const std::string& id) { achievements->achieve(id); };
  run.steamState = initSteam(achievements, run.steamLanguage);
  if (!initSDL()) {
    // Undoes only what was started before SDL: Steam, the hook and the manager.
    if (run.steamState == 3) SteamAPI_Shutdown();
    Coin::achievementHook = nullptr;
    delete achievements;
    return 1;
  }
  initMods();
  JoystickTable* joysticks = new JoystickTable();
  run.joysticks = joysticks;
  // Cycles repeat until run.quit is set. A code of 0 or more ends the program at once with that
  // code, after the same frees and shutdowns that shutDown() performs.
  while (!run.quit) {
    int code = runConfigurationCycle(run);
    if (code >= 0) {
      for (auto& [id, stick] : *joysticks) delete stick;
      delete joysticks;
      if (run.steamState == 3) SteamAPI_Shutdown();
      TTF_Quit();
      Mix_Quit();
      SDL_Quit();
      Coin::achievementHook = nullptr;
      delete achievements;
      return code;
    }
  }
  // The normal end goes through shutDown(), which empties the joystick table that is deleted here.
  shutDown(run);
  delete joysticks;
  Coin::achievementHook = nullptr;
  delete achievements;
  return 0;
}
